// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/access.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QWindow>

#include "toolkit/stringgrid.h"
#include "toolkit/widgets.h"

namespace ondulis {

namespace {

constexpr char kRoleProperty[] = "ondulisAccessibleRole";

// A label's text as one line: captions broken with "\r\n" are read as one phrase.
QString spokenText(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t.simplified();
}

// A drawn control read as the role it stands for; a pressable one offers the press action.
class RoleInterface : public QAccessibleWidget {
public:
    // The role stands until the widget is given one.
    RoleInterface(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QAccessible::Role role() const override {
        const QAccessible::Role given = accessibleRole(widget());
        return given != QAccessible::NoRole ? given : QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (const auto* label = qobject_cast<const QLabel*>(widget()))
                return spokenText(label->text());
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (pressable()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override {
        if (name != pressAction() || !pressable()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        // Queued: the press may open a message box, and the screen reader's call must not wait
        // for it to be answered.
        QWidget* w = widget();
        QMetaObject::invokeMethod(
            w, [w] { pressControl(w); }, Qt::QueuedConnection);
    }

private:
    bool pressable() const {
        const auto* label = qobject_cast<const Label*>(widget());
        return label && label->pressable() && label->isEnabled();
    }
};

// One row of a grid, read as an item of the grid's list.
class GridItemInterface : public QAccessibleInterface {
public:
    GridItemInterface(StringGrid* grid, int row) : grid_(grid), row_(row) {}

    bool isValid() const override { return grid_ && row_ < grid_->rowCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(grid_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (!isValid() || t != QAccessible::Name) return QString();
        return grid_->accessibleItemName(row_);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid() || !inView()) return QRect();
        const QRect cell = grid_->cellRect(row_);
        return QRect(grid_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) return s;
        s.selectable = true;
        s.focusable = true;
        const bool current = row_ == grid_->row();
        s.selected = current;
        s.focused = current && grid_->hasFocus();
        s.invisible = !grid_->isVisible();
        s.offscreen = !inView();
        return s;
    }
    int row() const { return row_; }
    const StringGrid* grid() const { return grid_; }

private:
    bool inView() const {
        return row_ >= grid_->topRow() && grid_->cellRect(row_).top() < grid_->viewport()->height();
    }
    QPointer<StringGrid> grid_;
    int row_;
};

// A grid is a list: its title names it, each day below is an item.
class GridInterface : public QAccessibleWidget {
public:
    explicit GridInterface(StringGrid* grid) : QAccessibleWidget(grid, QAccessible::List) {}
    ~GridInterface() override {
        for (QAccessible::Id id : std::as_const(items_))
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return grid()->cell(0);
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return std::max(0, grid()->rowCount() - 1); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        const int row = index + 1;
        if (const auto found = items_.constFind(row); found != items_.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto* item = new GridItemInterface(grid(), row);
        items_.insert(row, QAccessible::registerAccessibleInterface(item));
        return item;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child && child->role() == QAccessible::ListItem)
            if (const auto* item = static_cast<const GridItemInterface*>(child);
                item->grid() == grid())
                return item->row() - 1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = grid()->viewport()->mapFromGlobal(QPoint(x, y));
        for (int row = grid()->topRow(); row < grid()->rowCount(); ++row)
            if (grid()->cellRect(row).contains(at)) return child(row - 1);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return grid()->hasFocus() && grid()->rowCount() > 1 ? child(grid()->row() - 1) : nullptr;
    }

private:
    StringGrid* grid() const { return static_cast<StringGrid*>(widget()); }
    mutable QHash<int, QAccessible::Id> items_;
};

QAccessibleInterface* interfaceFor(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (auto* grid = qobject_cast<StringGrid*>(widget)) return new GridInterface(grid);
    // A label is asked for already while it is being made, before it can be given a role: its
    // interface reads the role when asked.
    if (qobject_cast<Label*>(widget)) return new RoleInterface(widget, QAccessible::StaticText);
    if (!widget->property(kRoleProperty).isValid()) return nullptr;
    return new RoleInterface(widget, QAccessible::Client);
}

} // namespace

void installAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    (void)installed;
}

namespace {

// Two lines around the control, black outside and white inside: one of them shows on any ground.
class Ring : public QWidget {
public:
    explicit Ring(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("focusFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int w = width(), h = height();
        for (int i = 0; i < 2; ++i) {
            const QColor c = i == 0 ? Qt::black : Qt::white;
            p.fillRect(QRect(i, i, w - 2 * i, 1), c);
            p.fillRect(QRect(i, h - 1 - i, w - 2 * i, 1), c);
            p.fillRect(QRect(i, i, 1, h - 2 * i), c);
            p.fillRect(QRect(w - 1 - i, i, 1, h - 2 * i), c);
        }
    }
};

// Keys that take the keyboard user from one control to another, or press one. In a text field
// only those that leave it count: there the others edit the text.
bool keyboardNavigation(QObject* receiver, int key) {
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Space:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return !qobject_cast<QLineEdit*>(receiver);
    default:
        return false;
    }
}

} // namespace

void setAccessibleRole(QWidget* widget, QAccessible::Role role) {
    installAccessibleInterfaces();
    widget->setProperty(kRoleProperty, static_cast<int>(role));
}

QAccessible::Role accessibleRole(const QWidget* widget) {
    const QVariant role = widget->property(kRoleProperty);
    return role.isValid() ? static_cast<QAccessible::Role>(role.toInt()) : QAccessible::NoRole;
}

void announceChange(QWidget* widget) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent name(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    QAccessibleEvent description(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

void announceCurrentRow(StringGrid* grid) {
    installAccessibleInterfaces();
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(grid);
    QAccessibleInterface* item = list ? list->child(grid->row() - 1) : nullptr;
    if (!item) return;
    QAccessibleEvent focus(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

FocusFrame::FocusFrame(QWidget* window)
    : QObject(window), window_(window), ring_(new Ring(window)) {
    qApp->installEventFilter(this);
}

FocusFrame::~FocusFrame() {
    qApp->removeEventFilter(this);
}

QWidget* FocusFrame::framed() const {
    return ring_ && ring_->isVisible() ? framed_.data() : nullptr;
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event) {
    if (!ring_) return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        if (keyboardNavigation(watched, static_cast<QKeyEvent*>(event)->key())) {
            keyboardUse_ = true;
            scheduleUpdate();
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (keyboardUse_) {
            keyboardUse_ = false;
            scheduleUpdate();
        }
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        scheduleUpdate();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        if (framed_ && watched->isWidgetType() &&
            (watched == framed_ || static_cast<QWidget*>(watched)->isAncestorOf(framed_)))
            scheduleUpdate();
        break;
    case QEvent::ZOrderChange:
        // Something raised over the frame: it goes on top again.
        if (watched != ring_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->parentWidget() == ring_->parentWidget())
            scheduleUpdate();
        break;
    default:
        break;
    }
    return false;
}

void FocusFrame::scheduleUpdate() {
    if (updatePending_) return;
    updatePending_ = true;
    QMetaObject::invokeMethod(this, &FocusFrame::update, Qt::QueuedConnection);
}

void FocusFrame::update() {
    updatePending_ = false;
    if (!ring_) return;
    QWidget* focus = QApplication::focusWidget();
    // A whole panel (a child of the window itself) holding the focus gets no frame.
    const bool frame = keyboardUse_ && focus && focus->window() == window_ && focus != window_ &&
                       focus->parentWidget() != window_ && focus->isVisible();
    if (!frame) {
        ring_->hide();
        framed_ = nullptr;
        return;
    }
    // Inside the panel that holds the control, so that the panel's own stacking keeps it over
    // the control and no other panel hides it.
    QWidget* panel = focus;
    while (panel->parentWidget() != window_)
        panel = panel->parentWidget();
    if (ring_->parentWidget() != panel) ring_->setParent(panel);
    const QRect around =
        QRect(focus->mapTo(panel, QPoint(0, 0)), focus->size()).adjusted(-2, -2, 2, 2);
    ring_->setGeometry(around);
    ring_->setMask(QRegion(ring_->rect()) - QRegion(ring_->rect().adjusted(2, 2, -2, -2)));
    ring_->raise();
    ring_->show();
    framed_ = focus;
}

} // namespace ondulis
