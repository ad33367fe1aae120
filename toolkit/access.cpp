// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/access.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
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

// Whether an assistive technology listens: the accessibility registry lists the events a screen
// reader asked for (the desktop's own programs ask for none). Each look answers with what the
// registry said last and asks it again, all without waiting on the bus.
class ListenerWatch : public QObject {
public:
    ListenerWatch() {
        const QByteArray given = qgetenv("AT_SPI_BUS_ADDRESS");
        if (!given.isEmpty()) {
            connectTo(QString::fromLocal8Bit(given));
            return;
        }
        QDBusMessage ask = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
            QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
        ask.setAutoStartService(false);
        auto* reply =
            new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(ask), this);
        connect(reply, &QDBusPendingCallWatcher::finished, this, [this, reply] {
            const QDBusPendingReply<QString> address = *reply;
            reply->deleteLater();
            if (address.isValid()) connectTo(address.value());
        });
    }
    ~ListenerWatch() override {
        if (connected_) QDBusConnection::disconnectFromBus(kConnection);
    }
    bool listening() {
        ask();
        return listening_;
    }

private:
    static constexpr QLatin1String kConnection{"ondulis-assistive-technology"};

    void connectTo(const QString& address) {
        // "disabled:" (set when the accessibility bus did not answer) is no bus.
        if (!address.startsWith(QLatin1String("unix:"))) return;
        connected_ = QDBusConnection::connectToBus(address, kConnection).isConnected();
        ask();
    }
    void ask() {
        if (!connected_ || asking_) return;
        asking_ = true;
        const QString registry = QStringLiteral("org.a11y.atspi.Registry");
        const QDBusMessage call =
            QDBusMessage::createMethodCall(registry, QStringLiteral("/org/a11y/atspi/registry"),
                                           registry, QStringLiteral("GetRegisteredEvents"));
        auto* reply =
            new QDBusPendingCallWatcher(QDBusConnection(kConnection).asyncCall(call), this);
        connect(reply, &QDBusPendingCallWatcher::finished, this, [this, reply] {
            asking_ = false;
            const QDBusMessage answer = reply->reply();
            reply->deleteLater();
            if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty()) return;
            // a(ss): a listener's bus name and the event it asked for, one pair each.
            const QDBusArgument list = answer.arguments().constFirst().value<QDBusArgument>();
            bool any = false;
            list.beginArray();
            while (!list.atEnd()) {
                QString listener, event;
                list.beginStructure();
                list >> listener >> event;
                list.endStructure();
                any = true;
            }
            list.endArray();
            listening_ = any;
        });
    }
    bool connected_ = false;
    bool asking_ = false;
    bool listening_ = false;
};

ListenerWatch*& listenerWatch() {
    static ListenerWatch* watch = nullptr;
    return watch;
}

// The watch starts with the bridge: before it the buses may not answer, and a screen reader
// that comes later turns the bridge on.
class BridgeObserver : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        if (active && !listenerWatch()) listenerWatch() = new ListenerWatch;
    }
};

// What a panel said last (announce()): one object per panel, made anew for each message, so that
// a screen reader takes the focus moving to it as news.
QHash<const QWidget*, QAccessible::Id>& announcements() {
    static QHash<const QWidget*, QAccessible::Id> ids;
    return ids;
}

// A message inside a widget, read when the focus moves to it.
class MessageInterface : public QAccessibleInterface {
public:
    MessageInterface(QWidget* owner, QAccessible::Role role, const QString& text)
        : owner_(owner), role_(role), text_(text) {}
    bool isValid() const override { return owner_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(owner_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? text_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        return owner_ ? QRect(owner_->mapToGlobal(QPoint(0, 0)), owner_->size()) : QRect();
    }
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.focused = owner_ && owner_->window()->isActiveWindow();
        s.invisible = !owner_ || !owner_->isVisible();
        return s;
    }

private:
    QPointer<QWidget> owner_;
    QAccessible::Role role_;
    QString text_;
};

QAccessibleInterface* announcementOf(const QWidget* owner) {
    const auto found = announcements().constFind(owner);
    return found == announcements().constEnd() ? nullptr : QAccessible::accessibleInterface(*found);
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

    int childCount() const override {
        return QAccessibleWidget::childCount() + (announcementOf(widget()) ? 1 : 0);
    }
    QAccessibleInterface* child(int index) const override {
        QAccessibleInterface* message = announcementOf(widget());
        if (message && index == QAccessibleWidget::childCount()) return message;
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child && child == announcementOf(widget())) return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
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

// A text field read as one whatever its echo mode: a hidden field is no password field.
class FieldInterface : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit FieldInterface(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !edit()->isReadOnly();
        s.readOnly = edit()->isReadOnly();
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return edit()->text();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value)
            edit()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    // QAccessibleTextInterface
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !edit()->hasSelectedText()) return;
        *start = edit()->selectionStart();
        *end = edit()->selectionEnd();
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) edit()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override {
        const QString t = edit()->text();
        if (end < 0 || end > t.size()) end = int(t.size());
        return start < 0 || start > end ? QString() : t.mid(start, end - start);
    }
    int characterCount() const override { return int(edit()->text().size()); }
    QRect characterRect(int offset) const override {
        const QFontMetrics m(edit()->font());
        const QString t = edit()->text();
        const int x = m.horizontalAdvance(t.left(offset));
        const int w = offset < t.size() ? m.horizontalAdvance(t.at(offset)) : 0;
        const QRect r(QPoint(x + 2, 0), QSize(w, edit()->height()));
        return QRect(edit()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return QString();
    }
    // QAccessibleEditableTextInterface
    void deleteText(int start, int end) override {
        QString t = edit()->text();
        edit()->setText(t.remove(start, end - start));
    }
    void insertText(int offset, const QString& text) override {
        QString t = edit()->text();
        edit()->setText(t.insert(offset, text));
    }
    void replaceText(int start, int end, const QString& text) override {
        QString t = edit()->text();
        edit()->setText(t.replace(start, end - start, text));
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
};

QAccessibleInterface* interfaceFor(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (auto* grid = qobject_cast<StringGrid*>(widget)) return new GridInterface(grid);
    // A field that hides its text while hidden is still no password field.
    if (auto* edit = qobject_cast<Edit*>(widget)) return new FieldInterface(edit);
    // A panel groups controls; as a frame, a screen reader would take it for a window.
    if (qobject_cast<Panel*>(widget)) return new RoleInterface(widget, QAccessible::Grouping);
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
        static BridgeObserver observer;
        QAccessible::installActivationObserver(&observer);
        observer.accessibilityActiveChanged(QAccessible::isActive());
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

void announce(QWidget* owner, const QString& text, QAccessible::Role role) {
    installAccessibleInterfaces();
    if (text.isEmpty()) return;
    if (const auto old = announcements().take(owner); old != 0) {
        QAccessible::deleteAccessibleInterface(old);
    } else {
        // Forgotten with the widget.
        QObject::connect(owner, &QObject::destroyed, [owner] {
            if (const auto id = announcements().take(owner))
                QAccessible::deleteAccessibleInterface(id);
        });
    }
    auto* message = new MessageInterface(owner, role, text);
    announcements().insert(owner, QAccessible::registerAccessibleInterface(message));
    QAccessibleEvent focus(message, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

bool screenReaderListening() {
    return QAccessible::isActive() && listenerWatch() && listenerWatch()->listening();
}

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
