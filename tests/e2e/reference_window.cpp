// SPDX-License-Identifier: GPL-3.0-or-later
// A small Qt window that shows what a screen reader reads of each accessible role and event:
// the screen-reader test reads it to tell a reader that reads nothing from a program it cannot
// read, and its options try what a drawn window could be exposed as.
//
//     ondulis_reference_window [--window=ROLE] [--panel=ROLE] [--frameless] [--day-role=ROLE]
//                              [--saved=alert|focus-ROLE|child-ROLE] [--hide-after=MS]
//
// ROLE: window, client, dialog, border, pane, grouping, label, item, alert or status. Without
// options it is what Qt gives a plain window with a grouping panel. In Tab order it holds a text
// field "Name field", a push button "First button", a drawn button (a label read as a push
// button) "Drawn button", a chart "Chart of day 1" whose name and description follow the day
// (Page Up, Page Down; with --day-role each new day also takes the focus as a child of that
// role reading "Day N: 50 percent"), a list "Days" and a drawn list "Drawn days" whose items
// are interfaces of their own. Space on the push button or Enter on the drawn one says
// "Saved.": an alert shown (the default), the focus on a label of that role, or the focus on a
// child of the panel of that role; the window hides MS later (1000). Escape quits.
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QAccessible::Role roleNamed(const QString& name, QAccessible::Role otherwise) {
    static const QHash<QString, QAccessible::Role> roles = {
        {QStringLiteral("label"), QAccessible::StaticText},
        {QStringLiteral("item"), QAccessible::ListItem},
        {QStringLiteral("alert"), QAccessible::AlertMessage},
        {QStringLiteral("status"), QAccessible::StatusBar},
        {QStringLiteral("window"), QAccessible::Window},
        {QStringLiteral("client"), QAccessible::Client},
        {QStringLiteral("dialog"), QAccessible::Dialog},
        {QStringLiteral("border"), QAccessible::Border},
        {QStringLiteral("pane"), QAccessible::Pane},
        {QStringLiteral("grouping"), QAccessible::Grouping}};
    return roles.value(name, otherwise);
}

constexpr char kRole[] = "referenceRole";

QAccessible::Role roleOf(const QString& name) {
    return roleNamed(name, QAccessible::StaticText);
}

// A widget read as the role it was given.
class RoleInterface : public QAccessibleWidget {
public:
    explicit RoleInterface(QWidget* w)
        : QAccessibleWidget(w, QAccessible::Role(w->property(kRole).toInt())) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (widget()->isWindow() && widget()->isActiveWindow()) s.active = true;
        return s;
    }
    int childCount() const override { return QAccessibleWidget::childCount() + (extra() ? 1 : 0); }
    QAccessibleInterface* child(int index) const override {
        if (extra() && index == QAccessibleWidget::childCount()) return extra();
        return QAccessibleWidget::child(index);
    }
    QAccessibleInterface* extra() const {
        return reinterpret_cast<QAccessibleInterface*>(
            widget()->property("referenceChild").value<quintptr>());
    }
    QStringList actionNames() const override {
        return role() == QAccessible::PushButton ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override {
        if (name == pressAction())
            QMetaObject::invokeMethod(widget(), "press", Qt::QueuedConnection);
    }
};

// An object without a widget of its own, inside a widget: a day of the chart, a message.
class VirtualChild : public QAccessibleInterface {
public:
    VirtualChild(QWidget* owner, QAccessible::Role role, const QString& name)
        : owner_(owner), role_(role), name_(name) {}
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
        return t == QAccessible::Name ? name_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        return owner_ ? QRect(owner_->mapToGlobal(QPoint(0, 0)), owner_->size()) : QRect();
    }
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.focused = owner_ && owner_->hasFocus();
        return s;
    }

private:
    QPointer<QWidget> owner_;
    QAccessible::Role role_;
    QString name_;
};

// Focus goes to a new child of the widget that reads the text.
void focusChildSaying(QWidget* owner, QAccessible::Role role, const QString& text) {
    auto* child = new VirtualChild(owner, role, text);
    QAccessible::registerAccessibleInterface(child);
    owner->setProperty("referenceChild", QVariant::fromValue(quintptr(child)));
    QAccessibleEvent focus(child, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

class DrawnList;

class DrawnItem : public QAccessibleInterface {
public:
    DrawnItem(DrawnList* list, int row) : list_(list), row_(row) {}
    bool isValid() const override { return list_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    int row() const { return row_; }

private:
    QPointer<DrawnList> list_;
    int row_;
};

// A list that paints its rows itself, as the program's grids do.
class DrawnList : public QWidget {
    Q_OBJECT
public:
    explicit DrawnList(QWidget* parent) : QWidget(parent) {
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(QStringLiteral("Drawn days"));
        setMinimumHeight(60);
    }
    int current = 0;
    QStringList rows{QStringLiteral("Drawn day one"), QStringLiteral("Drawn day two"),
                     QStringLiteral("Drawn day three")};
    void announce();

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        for (int i = 0; i < rows.size(); ++i) {
            if (i == current) p.fillRect(QRect(0, i * 20, width(), 20), Qt::darkBlue);
            p.setPen(i == current ? Qt::white : Qt::black);
            p.drawText(QRect(4, i * 20, width(), 20), rows.at(i));
        }
    }
    void keyPressEvent(QKeyEvent* e) override {
        const int was = current;
        if (e->key() == Qt::Key_Down)
            current = std::min(current + 1, int(rows.size()) - 1);
        else if (e->key() == Qt::Key_Up)
            current = std::max(current - 1, 0);
        else if (e->key() == Qt::Key_End)
            current = int(rows.size()) - 1;
        else
            return QWidget::keyPressEvent(e);
        if (current != was) {
            update();
            announce();
        }
    }
    void focusInEvent(QFocusEvent* e) override {
        QWidget::focusInEvent(e);
        announce();
    }
};

class DrawnListInterface : public QAccessibleWidget {
public:
    explicit DrawnListInterface(DrawnList* list) : QAccessibleWidget(list, QAccessible::List) {}
    int childCount() const override { return int(list()->rows.size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        if (!ids_.contains(index))
            ids_.insert(index,
                        QAccessible::registerAccessibleInterface(new DrawnItem(list(), index)));
        return QAccessible::accessibleInterface(ids_.value(index));
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        return c && c->role() == QAccessible::ListItem ? static_cast<const DrawnItem*>(c)->row()
                                                       : -1;
    }
    QAccessibleInterface* focusChild() const override {
        return list()->hasFocus() ? child(list()->current) : nullptr;
    }
    DrawnList* list() const { return static_cast<DrawnList*>(widget()); }

private:
    mutable QHash<int, QAccessible::Id> ids_;
};

QWindow* DrawnItem::window() const {
    return list_ ? list_->window()->windowHandle() : nullptr;
}
QAccessibleInterface* DrawnItem::parent() const {
    return QAccessible::queryAccessibleInterface(list_.data());
}
QString DrawnItem::text(QAccessible::Text t) const {
    return t == QAccessible::Name && list_ ? list_->rows.value(row_) : QString();
}
QRect DrawnItem::rect() const {
    if (!list_) return {};
    return QRect(list_->mapToGlobal(QPoint(0, row_ * 20)), QSize(list_->width(), 20));
}
QAccessible::State DrawnItem::state() const {
    QAccessible::State s;
    s.selectable = s.focusable = true;
    if (list_ && row_ == list_->current) {
        s.selected = true;
        s.focused = list_->hasFocus();
    }
    return s;
}

void DrawnList::announce() {
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(this)->child(current);
    QAccessibleEvent focus(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

// A label that takes Tab and Enter, read as a push button.
class DrawnButton : public QLabel {
    Q_OBJECT
public:
    DrawnButton(const QString& text, QWidget* parent) : QLabel(text, parent) {
        setFocusPolicy(Qt::TabFocus);
        setProperty(kRole, int(QAccessible::PushButton));
    }
    Q_INVOKABLE void press() { emit pressed(); }
signals:
    void pressed();

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Space)
            press();
        else
            QLabel::keyPressEvent(e);
    }
    void paintEvent(QPaintEvent* e) override {
        QLabel::paintEvent(e);
        if (hasFocus()) QPainter(this).drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// A drawn chart whose name says the day shown.
QAccessible::Role roleOf(const QString& name);

class Chart : public QWidget {
public:
    QString dayRole;
    explicit Chart(QWidget* parent) : QWidget(parent) {
        setFocusPolicy(Qt::StrongFocus);
        setProperty(kRole, int(QAccessible::Chart));
        setMinimumHeight(30);
        name();
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_PageUp)
            ++day_;
        else if (e->key() == Qt::Key_PageDown)
            --day_;
        else
            return QWidget::keyPressEvent(e);
        name();
        if (!dayRole.isEmpty())
            focusChildSaying(this, roleOf(dayRole), QStringLiteral("Day %1: 50 percent").arg(day_));
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawText(rect(), accessibleName());
        if (hasFocus()) p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    void name() {
        // Qt sends the name change itself.
        setAccessibleName(QStringLiteral("Chart of day %1").arg(day_));
        setAccessibleDescription(QStringLiteral("Powers on day %1").arg(day_));
        update();
    }
    int day_ = 1;
};

// A field that shows no text while hidden (its glyphs cost memory), as the program's do.
class HiddenField : public QLineEdit {
public:
    HiddenField(const QString& text, QWidget* parent) : QLineEdit(parent) {
        setEchoMode(NoEcho);
        setText(text);
    }

protected:
    void showEvent(QShowEvent* e) override {
        setEchoMode(Normal);
        QLineEdit::showEvent(e);
    }
    void hideEvent(QHideEvent* e) override {
        QLineEdit::hideEvent(e);
        setEchoMode(NoEcho);
    }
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

bool fieldInterface = false;

QAccessibleInterface* factory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (fieldInterface)
        if (auto* field = qobject_cast<QLineEdit*>(w)) return new FieldInterface(field);
    if (auto* list = qobject_cast<DrawnList*>(w)) return new DrawnListInterface(list);
    if (w->property(kRole).isValid()) return new RoleInterface(w);
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("reference"));
    QAccessible::installFactory(factory);
    QString windowRole, panelRole = QStringLiteral("grouping"), dayRole,
                        saved = QStringLiteral("alert"), wrapperRole;
    bool frameless = false;
    int hideAfter = 1000;
    for (const QString& a : QApplication::arguments().mid(1)) {
        const QString value = a.section(QLatin1Char('='), 1);
        if (a.startsWith(QLatin1String("--window=")))
            windowRole = value;
        else if (a.startsWith(QLatin1String("--panel=")))
            panelRole = value;
        else if (a.startsWith(QLatin1String("--day-role=")))
            dayRole = value;
        else if (a.startsWith(QLatin1String("--saved=")))
            saved = value;
        else if (a.startsWith(QLatin1String("--hide-after=")))
            hideAfter = value.toInt();
        else if (a == QLatin1String("--frameless"))
            frameless = true;
    }
    QWidget window(nullptr, frameless ? Qt::FramelessWindowHint | Qt::Tool : Qt::Window);
    if (!windowRole.isEmpty())
        window.setProperty(kRole, int(roleNamed(windowRole, QAccessible::Window)));
    window.setWindowTitle(QStringLiteral("Reference window"));
    window.setAccessibleName(QStringLiteral("Reference window"));
    auto* outer = new QVBoxLayout(&window);
    auto* panel = new QWidget(&window);
    panel->setProperty(kRole, int(roleNamed(panelRole, QAccessible::Grouping)));
    panel->setAccessibleName(QStringLiteral("Reference panel"));
    outer->addWidget(panel);
    auto* layout = new QVBoxLayout(panel);
    auto* name = new QLineEdit(panel);
    name->setAccessibleName(QStringLiteral("Name field"));
    layout->addWidget(name);
    auto* button = new QPushButton(QStringLiteral("First button"), panel);
    layout->addWidget(button);
    // The drawn button sits in a wrapper, as the program's picture and caption do.
    auto* wrapper = new QWidget(panel);
    if (!wrapperRole.isEmpty()) wrapper->setProperty(kRole, int(roleOf(wrapperRole)));
    auto* drawn = new DrawnButton(QStringLiteral("Drawn button"), wrapper);
    drawn->setAccessibleName(drawn->text());
    (new QVBoxLayout(wrapper))->addWidget(drawn);
    layout->addWidget(wrapper);
    auto* chart = new Chart(panel);
    chart->dayRole = dayRole;
    layout->addWidget(chart);
    auto* list = new QListWidget(panel);
    list->setAccessibleName(QStringLiteral("Days"));
    list->addItems(
        {QStringLiteral("Day one"), QStringLiteral("Day two"), QStringLiteral("Day three")});
    list->setCurrentRow(0);
    layout->addWidget(list);
    layout->addWidget(new DrawnList(panel));
    auto* message = new QLabel(panel);
    message->setProperty(
        kRole,
        int(roleOf(saved == QLatin1String("alert") ? saved : saved.section(QLatin1Char('-'), 1))));
    message->hide();
    layout->addWidget(message);
    // What the buttons say before the window goes: an alert shown, the focus on a label that
    // reads it, or the focus on a child of the panel that reads it.
    auto say = [&] {
        const QString text = QStringLiteral("Saved.");
        if (saved.startsWith(QLatin1String("child-"))) {
            focusChildSaying(panel, roleOf(saved.mid(6)), text);
        } else {
            message->setText(text);
            message->setAccessibleName(text);
            message->show();
            if (saved.startsWith(QLatin1String("focus-"))) {
                message->setFocusPolicy(Qt::StrongFocus);
                message->setFocus();
            } else {
                QAccessibleEvent event(message, QAccessible::Alert);
                QAccessible::updateAccessibility(&event);
            }
        }
        QTimer::singleShot(hideAfter, &window, [&] { window.hide(); });
    };
    QObject::connect(button, &QPushButton::clicked, &window, say);
    QObject::connect(drawn, &DrawnButton::pressed, &window, say);
    // F2 shows a second panel, hidden until then, whose field hides its text while hidden.
    auto* second = new QWidget(&window);
    second->setProperty(kRole, int(roleNamed(panelRole, QAccessible::Grouping)));
    second->setAccessibleName(QStringLiteral("Second panel"));
    auto* year = new HiddenField(QStringLiteral("1900"), second);
    year->setAccessibleName(QStringLiteral("Year field"));
    (new QVBoxLayout(second))->addWidget(year);
    outer->addWidget(second);
    second->hide();
    auto* swap = new QAction(&window);
    swap->setShortcut(Qt::Key_F2);
    QObject::connect(swap, &QAction::triggered, &window, [=] {
        panel->hide();
        second->show();
        year->setFocus();
    });
    window.addAction(swap);
    auto* quit = new QAction(&window);
    quit->setShortcut(Qt::Key_Escape);
    QObject::connect(quit, &QAction::triggered, &app, &QApplication::quit);
    window.addAction(quit);
    window.show();
    window.activateWindow();
    name->setFocus();
    return QApplication::exec();
}

#include "reference_window.moc"
