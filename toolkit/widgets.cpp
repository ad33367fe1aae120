// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/widgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <limits>

#include "toolkit/access.h"
#include "toolkit/colors.h"
#include "toolkit/paint.h"

namespace ondulis {

Timer::Timer(QObject* parent, const QString& name, int intervalMs)
    : QObject(parent), interval_(intervalMs) {
    setObjectName(name);
    timer_.setInterval(intervalMs);
    timer_.setTimerType(Qt::PreciseTimer);
    clock_.start();
    connect(&timer_, &QTimer::timeout, this, &Timer::tick);
}

void Timer::tick() {
    tickDue_ = due_;
    due_ = clock_.nsecsElapsed() + qint64(interval_) * 1000000;
    // A shortened wait (below) is for one tick only; a timer left running repeats in full.
    if (timer_.isActive() && timer_.interval() != interval_) timer_.start(interval_);
    inTick_ = true;
    emit timeout();
    inTick_ = false;
}

void Timer::setEnabled(bool on) {
    if (!on) {
        ++switchOffs_;
        timer_.stop();
        return;
    }
    if (timer_.isActive()) return;
    const qint64 now = clock_.nsecsElapsed();
    due_ = now + qint64(interval_) * 1000000;
    // Late beyond a whole interval, the next tick comes at once and the rhythm starts from it.
    if (inTick_) due_ = std::max(now, tickDue_ + qint64(interval_) * 1000000);
    timer_.start(static_cast<int>((due_ - now + 500000) / 1000000));
}

Panel::Panel(QWidget* parent, const QString& name, const QRect& bounds, const QColor& color)
    : QFrame(parent) {
    setObjectName(name);
    setGeometry(bounds);
    setFrameStyle(QFrame::NoFrame);
    setColor(color);
}

void Panel::setColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    setAutoFillBackground(true);
}

QColor Panel::color() const {
    return palette().color(QPalette::Window);
}

void Panel::setLoweredBevel(bool lowered) {
    setFrameStyle(lowered ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    setLineWidth(1);
}

Label::Label(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption)
    : QLabel(parent) {
    installAccessibleInterfaces();
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setGeometry(bounds);
    setText(caption);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Label::setTextColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

QColor Label::textColor() const {
    return palette().color(QPalette::WindowText);
}

void Label::setBackground(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    // Translucency also switched the system background off: both go, or nothing is filled.
    setAttribute(Qt::WA_TranslucentBackground, false);
    setAttribute(Qt::WA_NoSystemBackground, false);
    setAutoFillBackground(true);
}

void Label::setCentred(bool horizontally, bool vertically) {
    setAlignment((horizontally ? Qt::AlignHCenter : Qt::AlignLeft) |
                 (vertically ? Qt::AlignVCenter : Qt::AlignTop));
}

// The press effects follow any button; only the left button clicks.
void Label::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    emit mouseDown();
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseUp();
    if (event->button() == Qt::LeftButton) {
        const bool wasPressed = pressed_;
        pressed_ = false;
        if (wasPressed && rect().contains(event->position().toPoint())) emit clicked();
    }
    event->accept();
}

void Label::makePressable(QAccessible::Role role) {
    pressable_ = true;
    setFocusPolicy(Qt::TabFocus);
    setAccessibleRole(this, role);
}

void Label::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (pressable_ && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        if (!event->isAutoRepeat()) emit clicked();
        event->accept();
        return;
    }
    // Everything else goes to the panel: Escape closes it, the chart steps its day.
    event->ignore();
}

PaintBox::PaintBox(QWidget* parent, const QString& name, const QRect& bounds) : QWidget(parent) {
    setObjectName(name);
    setGeometry(bounds);
}

void PaintBox::paintEvent(QPaintEvent*) {
    if (!onPaint) return;
    QPainter painter(this);
    onPaint(painter);
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

Shape::Shape(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::place(int left, int top, int width, int height) {
    setGeometry(left, top, width, height);
    raise();
}

void Shape::paintEvent(QPaintEvent*) {
    // Four filled one-pixel bands rather than a stroked rectangle: at a fractional device pixel
    // ratio a one-pixel pen centred on the widget's first row or column can fall just outside
    // the device pixels the widget owns, and the top and left lines vanish.
    QPainter painter(this);
    const int w = width(), h = height();
    for (const QRect& band :
         {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 0, 1, h), QRect(w - 1, 0, 1, h)})
        painter.fillRect(band, colors::White);
}

Image::Image(QWidget* parent, const QString& name, const QRect& bounds) : QWidget(parent) {
    setObjectName(name);
    setGeometry(bounds);
}

void Image::setPicture(const QImage& picture, bool stretch) {
    picture_ = picture;
    stretch_ = stretch;
    update();
}

void Image::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    if (stretch_)
        painter.drawImage(rect(), picture_);
    else
        painter.drawImage(0, 0, picture_);
}

// The press effects follow any button; only the left button clicks.
void Image::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    emit mouseDown();
    event->accept();
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseUp();
    if (event->button() == Qt::LeftButton) {
        const bool wasPressed = pressed_;
        pressed_ = false;
        if (wasPressed && rect().contains(event->position().toPoint())) emit clicked();
    }
    event->accept();
}

Button::Button(QWidget* parent, const QString& name) : QPushButton(parent) {
    setObjectName(name);
    hide();
}

Edit::Edit(QWidget* parent, const QString& name, const QRect& bounds, const QString& text,
           const QFont& font)
    : QLineEdit(parent) {
    setObjectName(name);
    setGeometry(bounds);
    setFont(font);
    // QLineEdit cuts at 32767 characters by default; a name is kept whole.
    setMaxLength(std::numeric_limits<int>::max());
    setEchoMode(NoEcho);
    setText(text);
}

void Edit::showEvent(QShowEvent* event) {
    setEchoMode(Normal);
    QLineEdit::showEvent(event);
}

void Edit::hideEvent(QHideEvent* event) {
    QLineEdit::hideEvent(event);
    setEchoMode(NoEcho);
}

namespace {

// The light palette Qt gives a desktop without a theme, which the panels were drawn against.
QPalette ownPalette() {
    struct Role {
        QPalette::ColorRole role;
        QRgb active, disabled;
    };
    static constexpr Role kRoles[] = {
        {QPalette::WindowText, 0xff000000, 0xffbebebe},
        {QPalette::Button, 0xffefefef, 0xffefefef},
        {QPalette::Light, 0xffffffff, 0xffffffff},
        {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
        {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
        {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
        {QPalette::Text, 0xff000000, 0xffbebebe},
        {QPalette::BrightText, 0xffffffff, 0xffffffff},
        {QPalette::ButtonText, 0xff000000, 0xffbebebe},
        {QPalette::Base, 0xffffffff, 0xffefefef},
        {QPalette::Window, 0xffefefef, 0xffefefef},
        {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
        {QPalette::Highlight, 0xff308cc6, 0xff919191},
        {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
        {QPalette::Link, 0xff0000ff, 0xff0000ff},
        {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
        {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
        {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText, 0xff000000, 0xff000000},
        {QPalette::PlaceholderText, 0x80000000, 0x80000000},
    };
    QPalette p;
    for (const Role& r : kRoles) {
        const QColor active = QColor::fromRgba(r.active);
        p.setColor(QPalette::Active, r.role, active);
        p.setColor(QPalette::Inactive, r.role, active);
        p.setColor(QPalette::Disabled, r.role, QColor::fromRgba(r.disabled));
    }
    return p;
}

QStyle* ownStyle() {
    static QStyle* const style = [] {
        QStyle* s = QStyleFactory::create(QStringLiteral("Fusion"));
        s->setParent(qApp);
        return s;
    }();
    return style;
}

} // namespace

void setOwnLook(QWidget* window) {
    window->setPalette(ownPalette());
    // Every property set, so that nothing of the desktop's font (weight, style, hinting) shows
    // through; 12 pixels is the plain default the panels were drawn with.
    QFont font(QStringLiteral("Sans Serif"));
    setPixelHeight(font, 12);
    font.setResolveMask(QFont::AllPropertiesResolved);
    window->setFont(font);
    giveOwnStyle(window);
}

void giveOwnStyle(QWidget* root) {
    if (root->style() != ownStyle()) root->setStyle(ownStyle());
    for (QWidget* w : root->findChildren<QWidget*>())
        // Popups (the calendar's month menu) are windows of their own and follow the desktop.
        if (!w->isWindow() && w->style() != ownStyle()) w->setStyle(ownStyle());
}

const QImage& buttonStrip() {
    static const QImage strip = [] {
        static constexpr int kGrey[34] = {125, 0,   89, 150, 147, 143, 140, 137, 132, 129, 123, 120,
                                          117, 115, 58, 56,  55,  55,  57,  60,  64,  71,  61,  79,
                                          81,  89,  97, 109, 119, 132, 141, 86,  0,   125};
        QImage img(1, 34, QImage::Format_Indexed8);
        img.setColorCount(256);
        for (int g = 0; g < 256; ++g)
            img.setColor(g, qRgb(g, g, g));
        for (int y = 0; y < 34; ++y)
            img.setPixel(0, y, static_cast<uint>(kGrey[y]));
        return img;
    }();
    return strip;
}

PanelButton makePanelButton(QWidget* parent, int number, const QRect& bounds,
                            const QString& caption, const QString& hint) {
    PanelButton b;
    const QString n = QString::number(number);
    b.panel = new Panel(parent, QStringLiteral("pbutton") + n, bounds, colors::ButtonGround);
    b.image = new Image(b.panel, QStringLiteral("ibutton") + n,
                        QRect(0, 0, bounds.width(), bounds.height()));
    b.image->setPicture(buttonStrip(), true);
    b.image->setAttribute(Qt::WA_TransparentForMouseEvents);
    b.label = new Label(b.panel, QStringLiteral("lbutton") + n,
                        QRect(0, 0, bounds.width(), bounds.height()), caption);
    b.label->setCentred(true, true);
    b.label->setFont(pixelFont(QStringLiteral("Sans"), 13));
    b.label->setTextColor(colors::White);
    b.label->setToolTip(hint);
    b.panel->setFocusPolicy(Qt::NoFocus);
    // The label takes the keyboard as it takes the click; its hint is the description.
    b.label->makePressable(QAccessible::Button);
    return b;
}

bool pressControl(QObject* control) {
    if (auto* label = qobject_cast<Label*>(control))
        emit label->clicked();
    else if (auto* image = qobject_cast<Image*>(control))
        emit image->clicked();
    else if (auto* box = qobject_cast<PaintBox*>(control))
        emit box->clicked();
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->click();
    else
        return false;
    return true;
}

} // namespace ondulis
