// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keyboard and screen readers: the roles the drawn controls are read as, and the focus frame
// that shows where the keyboard is.
#include <QAccessible>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace ondulis {

// Makes the window's own widgets known to screen readers (once per process): before the first
// of them is made, since Qt asks for a widget's interface while it is being made.
void installAccessibleInterfaces();

// A screen reader reads the widget as that role (a push button, a chart, a status bar) instead
// of what its class draws like. Set it before anything asks for the widget's accessible
// interface: the interface is made once.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);
QAccessible::Role accessibleRole(const QWidget* widget);

// Tells a screen reader that the text it reads for the widget changed: a name or description
// it already read is read again.
void announceChange(QWidget* widget);

// Says the text through a screen reader: the focus moves to a message of that role inside the
// widget (Qt 6.4 has no announcement, and a screen reader does not read a name that changes).
// The keyboard focus stays where it is.
void announce(QWidget* owner, const QString& text,
              QAccessible::Role role = QAccessible::StaticText);

// A screen reader (or another assistive technology) listens to the desktop's accessibility
// events. Answered from the registry's last reply, asked again at each call; false until the
// first reply came.
bool screenReaderListening();

class StringGrid;

// The grid's current row becomes the screen reader's focus (the grid has the keyboard).
void announceCurrentRow(StringGrid* grid);

// Shows a frame around the focused control of one window once a key has moved the focus (Tab,
// the arrows, Enter on a button that opens a panel), and hides it at the next mouse press: a
// mouse user never sees it, as with :focus-visible on the web. Whole panels that hold the focus
// get no frame.
class FocusFrame : public QObject {
    Q_OBJECT
public:
    explicit FocusFrame(QWidget* window);
    ~FocusFrame() override;
    // The last input that moved the focus came from the keyboard.
    bool keyboardUse() const { return keyboardUse_; }
    // The frame's widget, shown while it frames a control.
    QWidget* ring() const { return ring_; }
    // What the frame stands around now (null while hidden).
    QWidget* framed() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scheduleUpdate();
    void update();

    QWidget* window_;
    QPointer<QWidget> ring_;
    QPointer<QWidget> framed_;
    bool keyboardUse_ = false;
    bool updatePending_ = false;
};

// The keys of a dialog: Enter confirms, Escape cancels. False for any other key, which the
// caller passes on.
template <typename Confirm, typename Cancel>
bool dialogKey(const QKeyEvent* event, Confirm&& confirm, Cancel&& cancel) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        confirm();
        return true;
    case Qt::Key_Escape:
        cancel();
        return true;
    default:
        return false;
    }
}

} // namespace ondulis
