// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small widget layer the window is built from.
#include <QAccessible>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace ondulis {

class Timer : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ enabled WRITE setEnabled)
    Q_PROPERTY(int Interval READ interval)
public:
    Timer(QObject* parent, const QString& name, int intervalMs);
    bool enabled() const { return timer_.isActive(); }
    // Switching on a running timer changes nothing; off then on starts the interval anew, except
    // from its own handler: the next tick is then due one interval after this one was, so the
    // handler's drawing does not stretch the period.
    void setEnabled(bool on);
    int interval() const { return interval_; }
    // How many times it has been switched off: a handler that lets events run can tell
    // whether someone else switched it off meanwhile.
    quint64 switchOffs() const { return switchOffs_; }
signals:
    void timeout();

private:
    void tick();
    quint64 switchOffs_ = 0;
    QTimer timer_;
    int interval_ = 0;
    bool inTick_ = false;
    QElapsedTimer clock_;
    qint64 due_ = 0;     // when the coming tick is due, ns on clock_
    qint64 tickDue_ = 0; // when the running tick was due
};

class Panel : public QFrame {
    Q_OBJECT
public:
    Panel(QWidget* parent, const QString& name, const QRect& bounds, const QColor& color);
    void setColor(const QColor& color);
    QColor color() const;
    void setLoweredBevel(bool lowered);
};

class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption);
    void setTextColor(const QColor& color);
    QColor textColor() const;
    // An opaque label fills its background with this colour.
    void setBackground(const QColor& color);
    void setCentred(bool horizontally, bool vertically);
    // Joins the Tab chain (never taking the focus from a click), Enter or Space press it, and a
    // screen reader reads it as the role given, with a press action.
    void makePressable(QAccessible::Role role);
    bool pressable() const { return pressable_; }
signals:
    void clicked();
    void mouseDown();
    void mouseUp();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool pressed_ = false;
    bool pressable_ = false;
};

class PaintBox : public QWidget {
    Q_OBJECT
public:
    PaintBox(QWidget* parent, const QString& name, const QRect& bounds);
    std::function<void(QPainter&)> onPaint;
signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A white one-pixel rectangle outline with a clear inside; mouse events pass through.
class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(QWidget* parent, const QString& name);
    void place(int left, int top, int width, int height);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class Image : public QWidget {
    Q_OBJECT
public:
    Image(QWidget* parent, const QString& name, const QRect& bounds);
    void setPicture(const QImage& picture, bool stretch);
    const QImage& picture() const { return picture_; }
signals:
    void clicked();
    void mouseDown();
    void mouseUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    bool stretch_ = true;
    bool pressed_ = false;
};

// Never shown: exists so that its click can be run from code.
class Button : public QPushButton {
    Q_OBJECT
public:
    Button(QWidget* parent, const QString& name);
};

class Edit : public QLineEdit {
    Q_OBJECT
public:
    Edit(QWidget* parent, const QString& name, const QRect& bounds, const QString& text,
         const QFont& font);

protected:
    // A line edit lays its whole text out as glyphs (tens of bytes a character): while it is
    // hidden it keeps the text but shows none, so a name of megabytes loaded into a closed
    // panel costs its characters only.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

// The window's own look: a fixed light palette, font and style that no desktop theme, colour
// scheme or system font reaches. Set on the window itself (never application-wide, so message
// boxes and the tray menu keep the desktop's look); children inherit palette and font, the
// style is given to each (QWidget::setStyle is not inherited): call it again on a subtree made
// later.
void setOwnLook(QWidget* window);
void giveOwnStyle(QWidget* root);

// Presses a clickable control (a caption label, a picture, a paint box or a push button) through
// its click signal, as the mouse does; false when it is none of them.
bool pressControl(QObject* control);

// The 1 x 34 grey strip stretched over every panel-button.
const QImage& buttonStrip();

struct PanelButton {
    Panel* panel = nullptr;
    Image* image = nullptr;
    Label* label = nullptr;
};

// pbuttonN (ground #301111), ibuttonN (the strip, stretched), lbuttonN (white "Sans" 13 px
// caption, centred, takes the click).
PanelButton makePanelButton(QWidget* parent, int number, const QRect& bounds,
                            const QString& caption, const QString& hint);

} // namespace ondulis
