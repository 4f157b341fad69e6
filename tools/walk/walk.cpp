// Developer tool: a seeded random walk over every window of the program, as
// a user goes: a window opened through the registry, numbers and texts typed
// and pasted into its inputs and editable lists, Backspace, Delete, End,
// Home, Ctrl+A and Ctrl+Z there, entries picked from opened lists (by the
// arrow keys) and clicked in list boxes, options, check boxes, pictures and
// buttons clicked ("Считать" among them) at their middle or at a point across
// their shown part (the button pressed, the events run, then released at the
// same point of the screen), the items of the window's menu bar chosen with
// the mouse and those of a text box's context menu, Tab, Shift+Tab, Enter,
// Space and Escape pressed where the focus is, the window closed and opened
// again, now and then every input given a number that reads and "Считать"
// pressed, then the window closed with every window it opened (one
// episode), and the next window.
// Before its random steps a walk takes a tour, an episode for each: every
// window as it opens, every item of its menu bar (every solid), every state
// beyond its opening (every figure, every state a pick reveals), in each the
// inputs given numbers and "Считать" pressed, with other numbers where a
// message or no result shows, then every entry of every list on view picked,
// each followed by "Считать". The states are found by the tests' search
// (tools/walk/walk_states.h) and kept in a file; a walk of several parts
// deals the episodes among them.
//   larben_walk states --states FILE
//   larben_walk generate --seed S --actions N [--states FILE --part K/J]
//               --log FILE --dump FILE
//   larben_walk replay --log FILE --dump FILE
// generate writes the actions it takes to the log (tools/walk/walk_log.h);
// replay takes the actions of a log, on this build or another one. After
// each action both write to the dump every text a user sees: each open
// window's title and controls (inputs, lists with their current entry and
// the number of entries, list boxes, captions, options and check boxes with
// their marks, buttons, every tooltip, the pictures of picture boxes and the
// icons of keys by their size and a digest of their pixels, and the place of
// each caption standing over a picture, such as a sketch's dimension labels),
// the messages that action showed (recorded, not shown), where the focus is
// and register X of the main window. The same
// log gives the same dump on the same build; tools/walk.sh compares the
// dumps of two builds. An action whose window or control is not shown or
// not enabled is skipped, and the dump says so.
// The walker is also built into another commit's tree: its own header is
// found beside it, the program's headers in the tree built.
#include "walk_log.h"
#ifdef LARBEN_WALK_STATES
#include "walk_states.h"
#endif

#include "app/about/about_window.h"
#include "app/program_windows_ui.h"
#include "app/single_instance.h"
#include "common/settings_file.h"
#include "common/ui/application_ui.h"
#include "common/ui/messages_ui.h"
#include "common/ui/sketch_print_ui.h"
#include "common/ui/window_registry_ui.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QVariant>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace {

using walk::Action;

// The given names of the main window and its register X.
const QString kMainWindow = u"Форма1"_s;
const QString kRegisterX = u"Поле1"_s;
const QString kAngleBesideX = u"ГМС"_s;

// ---------------------------------------------------------------- events

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QWidget* shownWindow(const QString& key)
{
    QWidget* w = existingWindow(key);
    return w && w->isVisible() ? w : nullptr;
}

// The control of that name the window shows and enables; the first one
// where several bear the name.
QWidget* shownControl(QWidget* window, const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    for (QWidget* c : window->findChildren<QWidget*>(name)) {
        if (c->isVisibleTo(window) && c->isEnabled())
            return c;
    }
    return nullptr;
}

void activate(QWidget* window)
{
    if (QApplication::activeWindow() == window)
        return;
    window->raise();
    window->activateWindow();
    QCoreApplication::processEvents();
}

struct KeyName {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
const KeyName kKeys[] = {
    {"Backspace", Qt::Key_Backspace, Qt::NoModifier}, {"Delete", Qt::Key_Delete, Qt::NoModifier},
    {"End", Qt::Key_End, Qt::NoModifier},             {"Home", Qt::Key_Home, Qt::NoModifier},
    {"Up", Qt::Key_Up, Qt::NoModifier},               {"Down", Qt::Key_Down, Qt::NoModifier},
    {"Ctrl+A", Qt::Key_A, Qt::ControlModifier},       {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
    {"Tab", Qt::Key_Tab, Qt::NoModifier},             {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
    {"Enter", Qt::Key_Return, Qt::NoModifier},        {"Space", Qt::Key_Space, Qt::NoModifier},
    {"Escape", Qt::Key_Escape, Qt::NoModifier},
};

const KeyName* keyNamed(const QString& name)
{
    for (const KeyName& k : kKeys) {
        if (name == QLatin1StringView(k.name))
            return &k;
    }
    return nullptr;
}

void pressKey(QWidget* target, const KeyName& k)
{
    QTest::keyClick(target, k.key, k.modifiers);
}

// Types the text key by key, as the keyboard sends it.
void typeText(QWidget* target, const QString& text)
{
    for (QChar c : text) {
        const int key = c.unicode() >= 0x20 && c.unicode() < 0x7f ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

bool takesText(QWidget* c)
{
    if (auto* e = qobject_cast<QLineEdit*>(c))
        return !e->isReadOnly();
    if (auto* box = qobject_cast<QComboBox*>(c))
        return box->isEditable();
    return false;
}

void focusControl(QWidget* c)
{
    if (!c->hasFocus())
        c->setFocus(Qt::MouseFocusReason);
}

// The point of a click: "x,y" in thousandths of the control's shown part
// (the whole control where none of it is shown); empty: the middle, or an
// option's or check box's mark.
QPoint clickPoint(QWidget* c, const QString& where)
{
    if (where.isEmpty()) {
        const bool marked = qobject_cast<QRadioButton*>(c) || qobject_cast<QCheckBox*>(c);
        return marked ? QPoint(6, c->height() / 2) : c->rect().center();
    }
    QRect shown = c->visibleRegion().boundingRect();
    if (shown.isEmpty())
        shown = c->rect();
    const QStringList parts = where.split(u',');
    const int x = parts.value(0).toInt();
    const int y = parts.value(1).toInt();
    return shown.topLeft() + QPoint(shown.width() * x / 1000, shown.height() * y / 1000);
}

// A click as a hand makes it: the button pressed, the events that brings
// run, then released at the same point of the screen, wherever the control
// stands by then.
void pressAndRelease(QWidget* c, QPoint at)
{
    const QPoint screen = c->mapToGlobal(at);
    const QPointer<QWidget> pressed(c);
    QTest::mousePress(c, Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
    if (pressed)
        QTest::mouseRelease(c, Qt::LeftButton, Qt::NoModifier, c->mapFromGlobal(screen));
}

// Closes the menus and lists left open (an item that did not act).
void closePopups()
{
    for (int i = 0; i < 8; ++i) {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            break;
        popup->close();
        QCoreApplication::processEvents();
    }
}

// A menu item in a path: its objectName, else its text.
const QString kMenuStep = u" > "_s;

QString itemName(const QAction* a)
{
    return a->objectName().isEmpty() ? a->text() : a->objectName();
}

QMenuBar* menuBarOf(QWidget* window)
{
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        if (bar->isVisibleTo(window))
            return bar;
    }
    return nullptr;
}

// The main window's "Выход" ends the program: the walk leaves it out.
bool endsProgram(const QString& window, const QAction* a)
{
    return window == kMainWindow && a->objectName() == u"Выход";
}

// The paths of the menu bar's items a user can choose.
void menuPaths(const QString& window, const QList<QAction*>& items, const QString& prefix, QStringList& out)
{
    for (const QAction* a : items) {
        if (a->isSeparator() || !a->isVisible() || !a->isEnabled() || endsProgram(window, a))
            continue;
        const QString path = prefix.isEmpty() ? itemName(a) : prefix + kMenuStep + itemName(a);
        if (const QMenu* sub = a->menu())
            menuPaths(window, sub->actions(), path, out);
        else
            out << path;
    }
}

QAction* itemNamed(const QList<QAction*>& items, const QString& name)
{
    for (QAction* a : items) {
        if (!a->isSeparator() && itemName(a) == name)
            return a;
    }
    return nullptr;
}

// Opens the menus along the path with the mouse, from the menu bar, and
// clicks the last item. False when an item is missing, hidden or off.
bool chooseFromMenuBar(const QString& key, QWidget* window, const QString& path)
{
    QMenuBar* bar = menuBarOf(window);
    if (!bar)
        return false;
    const QStringList names = path.split(kMenuStep);
    QWidget* on = bar;
    QList<QAction*> items = bar->actions();
    bool chosen = false;
    for (qsizetype i = 0; i < names.size(); ++i) {
        QAction* a = itemNamed(items, names[i]);
        if (!a || !a->isVisible() || !a->isEnabled() || endsProgram(key, a))
            break;
        auto* menu = qobject_cast<QMenu*>(on);
        const QPoint at = (menu ? menu->actionGeometry(a) : bar->actionGeometry(a)).center();
        QTest::mouseMove(on, at);
        QTest::mouseClick(on, Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
        if (i + 1 == names.size()) {
            chosen = true;
            break;
        }
        QMenu* sub = a->menu();
        if (!sub || !sub->isVisible())
            break;
        on = sub;
        items = sub->actions();
    }
    closePopups();
    return chosen;
}

// The items of a text box's context menu, by their objectNames.
const QList<QString> kContextItems = {u"edit-undo"_s, u"edit-redo"_s, u"edit-cut"_s,  u"edit-copy"_s,
                                      u"edit-paste"_s, u"edit-delete"_s, u"select-all"_s};

// The item of a text box's context menu by its objectName; where Qt names
// none, by its place among the items (the order of kContextItems).
QAction* contextItem(QMenu* menu, const QString& name)
{
    if (QAction* named = itemNamed(menu->actions(), name); named && named->objectName() == name)
        return named;
    QList<QAction*> items;
    for (QAction* a : menu->actions()) {
        if (!a->isSeparator())
            items << a;
    }
    return items.value(kContextItems.indexOf(name));
}

// A text box: an input, a result, an editable list.
QLineEdit* textBoxOf(QWidget* c)
{
    if (auto* box = qobject_cast<QComboBox*>(c))
        return box->lineEdit();
    auto* e = qobject_cast<QLineEdit*>(c);
    return e && !qobject_cast<QComboBox*>(e->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(e->parentWidget())
        ? e
        : nullptr;
}

// A right click in the text box, and a click on the item of the context
// menu it opens; an item that is off closes the menu.
bool chooseFromContextMenu(QWidget* c, const QString& item)
{
    QLineEdit* box = textBoxOf(c);
    if (!box)
        return false;
    const QPoint at = box->rect().center();
    QTest::mouseClick(box, Qt::RightButton, Qt::NoModifier, at);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &event);
    QCoreApplication::processEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    if (QAction* a = contextItem(menu, item); a && a->isVisible() && a->isEnabled())
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(a).center());
    QCoreApplication::processEvents();
    closePopups();
    return true;
}

// Opens the drop-down list with Alt+Down, walks to the entry with the arrow
// keys from the top or, nearer the bottom, from the bottom, and takes it
// with Enter. False when the list did not open.
bool pickFromOpenedList(QComboBox* box, int index)
{
    QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* list = box->view();
    if (!list->isVisible())
        return false;
    const int last = box->count() - 1;
    const bool fromTop = index <= last - index;
    QTest::keyClick(list, fromTop ? Qt::Key_Home : Qt::Key_End);
    for (int i = fromTop ? 0 : last; i != index; i += fromTop ? 1 : -1)
        QTest::keyClick(list, fromTop ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    if (list->isVisible())
        box->hidePopup();
    return true;
}

// The entry at the index where it holds the text (an entry a list holds
// twice is picked by its place), else the first entry of the text, else the
// one at the index; -1 for none.
int entryOf(const QStringList& entries, const QString& text, int index)
{
    if (index >= 0 && index < entries.size() && entries[index] == text)
        return index;
    const int found = int(entries.indexOf(text));
    if (found >= 0)
        return found;
    return index >= 0 && index < entries.size() ? index : -1;
}

// The texts of a drop-down list's or a list box's entries in their order.
template <class List>
QStringList entries(const List* list)
{
    QStringList all;
    for (int i = 0; i < list->count(); ++i) {
        if constexpr (std::is_same_v<List, QComboBox>)
            all << list->itemText(i);
        else
            all << list->item(i)->text();
    }
    return all;
}

// ---------------------------------------------------------------- actions

QList<ShownMessage> g_messages;
// The messages shown since the walk began.
int g_messagesShown = 0;

void closeOthers(bool alsoMain)
{
    QStringList keys;
    for (const WindowEntry& e : windowEntries())
        keys << e.className;
    keys.sort();
    for (const QString& key : keys) {
        if (key == kMainWindow && !alsoMain)
            continue;
        if (QWidget* w = shownWindow(key))
            w->close();
    }
    settle();
}

// Runs the action; false when it was skipped (its window or control not
// shown or not enabled, its entry missing).
bool perform(const Action& a)
{
    if (a.kind == u"open") {
        if (!isWindowAvailable(a.window))
            return false;
        openWindow(a.window);
        settle();
        return true;
    }
    if (a.kind == u"close") {
        closeOthers(false);
        if (!shownWindow(kMainWindow)) {
            openWindow(kMainWindow);
            settle();
        }
        return true;
    }
    QWidget* window = shownWindow(a.window);
    if (!window)
        return false;
    activate(window);
    if (a.kind == u"reopen") {
        window->close();
        settle();
        openWindow(a.window);
        settle();
        return true;
    }
    if (a.kind == u"menu") {
        const bool chosen = chooseFromMenuBar(a.window, window, a.text);
        settle();
        return chosen;
    }
    if (a.kind == u"focuskey") {
        const KeyName* k = keyNamed(a.text);
        if (!k)
            return false;
        QWidget* focus = window->focusWidget();
        pressKey(focus && focus->isVisible() ? focus : window, *k);
        settle();
        return true;
    }
    QWidget* c = shownControl(window, a.control);
    if (!c)
        return false;
    if (a.kind == u"type" || a.kind == u"paste") {
        if (!takesText(c))
            return false;
        focusControl(c);
        if (a.kind == u"type") {
            typeText(c, a.text);
        } else {
            QGuiApplication::clipboard()->setText(a.text);
            QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier);
        }
    } else if (a.kind == u"key") {
        const KeyName* k = keyNamed(a.text);
        if (!k)
            return false;
        focusControl(c);
        pressKey(c, *k);
    } else if (a.kind == u"pick") {
        auto* box = qobject_cast<QComboBox*>(c);
        const int index = box ? entryOf(entries(box), a.text, a.index) : -1;
        if (index < 0 || !pickFromOpenedList(box, index))
            return false;
    } else if (a.kind == u"row") {
        auto* list = qobject_cast<QListWidget*>(c);
        const int row = list ? entryOf(entries(list), a.text, a.index) : -1;
        if (row < 0)
            return false;
        QListWidgetItem* item = list->item(row);
        list->scrollToItem(item);
        const QPoint at = list->visualItemRect(item).intersected(list->viewport()->rect()).center();
        pressAndRelease(list->viewport(), at);
    } else if (a.kind == u"click") {
        pressAndRelease(c, clickPoint(c, a.text));
    } else if (a.kind == u"context") {
        if (!chooseFromContextMenu(c, a.text))
            return false;
    } else if (a.kind == u"dblclick") {
        QTest::mouseDClick(c, Qt::LeftButton, Qt::NoModifier, c->rect().center());
    } else {
        return false;
    }
    settle();
    return true;
}

// ---------------------------------------------------------------- dump

quint32 fnv(const QStringList& texts)
{
    quint32 h = 2166136261u;
    for (const QString& t : texts) {
        for (QChar c : t) {
            h = (h ^ c.unicode()) * 16777619u;
        }
        h = (h ^ 0xffffu) * 16777619u;
    }
    return h;
}

QString listSummary(const QStringList& all)
{
    return u" [%1 entries #%2]"_s.arg(all.size()).arg(uint(fnv(all)), 8, 16, QChar(u'0'));
}

// The text a user sees of the control, or a null string for a control that
// shows none (a frame, a page).
QString shownText(QWidget* c)
{
    if (auto* box = qobject_cast<QComboBox*>(c))
        return box->currentText() + listSummary(entries(box));
    if (auto* e = qobject_cast<QLineEdit*>(c)) {
        QWidget* parent = e->parentWidget();
        if (qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent))
            return QString();
        return e->text();
    }
    if (auto* list = qobject_cast<QListWidget*>(c)) {
        const QListWidgetItem* item = list->currentItem();
        return u"row %1 \"%2\""_s.arg(list->currentRow()).arg(item ? item->text() : QString())
            + listSummary(entries(list));
    }
    if (auto* b = qobject_cast<QAbstractButton*>(c)) {
        if (b->isCheckable() && !qobject_cast<QPushButton*>(c))
            return (b->isChecked() ? u"[x] "_s : u"[ ] "_s) + b->text();
        return b->text() + (b->isCheckable() && b->isChecked() ? u" (down)"_s : QString());
    }
    if (auto* l = qobject_cast<QLabel*>(c))
        return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(c))
        return g->title();
    if (auto* p = qobject_cast<QPlainTextEdit*>(c))
        return p->toPlainText();
    return QString();
}

// A picture by its size in pixels and a digest of its pixels: the same
// picture drawn at the same size reads alike on both builds. Digests are
// kept by the pixmap's cache key (a changed pixmap takes a new key).
QString pictureId(const QPixmap& pixmap, qint64 key)
{
    static QHash<qint64, QString> known;
    if (auto found = known.constFind(key); found != known.cend())
        return *found;
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    quint32 h = 2166136261u;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (qsizetype i = 0; i < qsizetype(image.width()) * 4; ++i)
            h = (h ^ row[i]) * 16777619u;
    }
    const QString id = u"%1x%2 #%3"_s.arg(image.width()).arg(image.height()).arg(uint(h), 8, 16, QChar(u'0'));
    known.insert(key, id);
    return id;
}

// The picture a picture box or a key shows; a null string for none.
QString shownPicture(QWidget* c)
{
    if (auto* l = qobject_cast<QLabel*>(c)) {
        const QPixmap pixmap = l->pixmap();
        return pixmap.isNull() ? QString() : pictureId(pixmap, pixmap.cacheKey());
    }
    if (auto* b = qobject_cast<QAbstractButton*>(c); b && !b->icon().isNull()) {
        const QPixmap pixmap = b->icon().pixmap(b->iconSize(), b->devicePixelRatioF());
        return pictureId(pixmap, pixmap.cacheKey());
    }
    return QString();
}

class Dump {
public:
    explicit Dump(FILE* file) : m_file(file) { }

    void step(int number, int episode, const Action& a, bool done, const QString& episodeWindow)
    {
        QString out = u"@%1\t%2\t%3\n"_s.arg(number).arg(episode).arg(walk::describe(a));
        if (!done)
            out += u"!skipped\t\t\n"_s;
        for (const ShownMessage& m : g_messages)
            out += line(u"!message"_s, m.title, m.text);
        g_messages.clear();

        QStringList keys;
        for (const WindowEntry& e : windowEntries())
            keys << e.className;
        keys.sort();
        for (const QString& key : keys) {
            QWidget* w = shownWindow(key);
            if (!w)
                continue;
            if (key == kMainWindow && episodeWindow != kMainWindow)
                out += registerX(w);
            else
                out += window(key, w);
        }
        QWidget* focus = QApplication::focusWidget();
        if (focus && qobject_cast<QComboBox*>(focus->parentWidget()))
            focus = focus->parentWidget();
        QString focusWindow;
        for (const QString& key : keys) {
            if (focus && existingWindow(key) == focus->window())
                focusWindow = key;
        }
        out += line(u"!focus"_s, focusWindow, focus ? nameOf(focus) : QString());
        const QByteArray bytes = out.toUtf8();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), m_file);
        std::fflush(m_file);
    }

private:
    static QString line(const QString& a, const QString& b, const QString& c)
    {
        return walk::escapeField(a) + u'\t' + walk::escapeField(b) + u'\t' + walk::escapeField(c) + u'\n';
    }

    // The given name; an unnamed control is named after its parent and kind.
    static QString nameOf(QWidget* c)
    {
        if (!c->objectName().isEmpty())
            return c->objectName();
        QWidget* parent = c->parentWidget();
        return (parent ? nameOf(parent) : QString()) + u'/' + QString::fromLatin1(c->metaObject()->className());
    }

    static QString registerX(QWidget* main)
    {
        QString out;
        for (const QString& name : {kRegisterX, kAngleBesideX}) {
            if (QWidget* c = main->findChild<QWidget*>(name); c && c->isVisibleTo(main))
                out += line(u"!X"_s, name, shownText(c));
        }
        return out;
    }

    // Each caption standing over a picture box (a sketch's dimension
    // labels): its place and size within the smallest picture it stands on.
    static void captionPlaces(QWidget* w, const QList<QWidget*>& shown, QList<std::pair<QString, QString>>& rows)
    {
        QList<std::pair<QLabel*, QRect>> pictures;
        for (QWidget* c : shown) {
            if (auto* l = qobject_cast<QLabel*>(c); l && !l->pixmap().isNull())
                pictures.append({l, QRect(l->mapTo(w, QPoint(0, 0)), l->size())});
        }
        if (pictures.isEmpty())
            return;
        for (QWidget* c : shown) {
            auto* l = qobject_cast<QLabel*>(c);
            if (!l || !l->pixmap().isNull() || l->text().isEmpty())
                continue;
            const QRect place(l->mapTo(w, QPoint(0, 0)), l->size());
            const std::pair<QLabel*, QRect>* under = nullptr;
            for (const auto& picture : pictures) {
                const qint64 area = qint64(picture.second.width()) * picture.second.height();
                if (picture.second.intersects(place)
                    && (!under || area < qint64(under->second.width()) * under->second.height()))
                    under = &picture;
            }
            if (!under)
                continue;
            const QPoint at = place.topLeft() - under->second.topLeft();
            rows.append({nameOf(l) + u" (place)"_s, u"%1,%2 %3x%4 on %5"_s.arg(at.x()).arg(at.y())
                                                        .arg(place.width()).arg(place.height())
                                                        .arg(nameOf(under->first))});
        }
    }

    static QString window(const QString& key, QWidget* w)
    {
        QList<std::pair<QString, QString>> rows;
        QList<QWidget*> shown;
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (c->objectName().startsWith(u"qt_") || !c->isVisibleTo(w))
                continue;
            shown << c;
            if (const QString tip = c->toolTip(); !tip.isEmpty())
                rows.append({nameOf(c) + u" (tooltip)"_s, tip});
            if (const QString picture = shownPicture(c); !picture.isNull())
                rows.append({nameOf(c) + u" (picture)"_s, picture});
            QString text = shownText(c);
            if (text.isNull())
                continue;
            if (!c->isEnabled())
                text += u" (off)"_s;
            rows.append({nameOf(c), text});
        }
        captionPlaces(w, shown, rows);
        std::stable_sort(rows.begin(), rows.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        QString out = line(key, u"(title)"_s, w->windowTitle());
        for (const auto& [name, text] : rows)
            out += line(key, name, text);
        return out;
    }

    FILE* m_file;
};

// ---------------------------------------------------------------- walk

// The window's "Считать" on view and enabled; null where it has none.
QPushButton* computeKeyOf(QWidget* window)
{
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        if (!b->objectName().isEmpty() && !b->objectName().startsWith(u"qt_") && b->isVisibleTo(window)
            && b->isEnabled() && b->text() == u"Считать")
            return b;
    }
    return nullptr;
}

class RandomWalk {
public:
    explicit RandomWalk(quint32 seed) : m_rng(seed) { }

    int below(int n) { return n <= 1 ? 0 : int(m_rng() % quint32(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T>
    const T& oneOf(const QList<T>& list) { return list[below(int(list.size()))]; }

    QString windowKey()
    {
        const auto& all = windowEntries();
        return all[size_t(below(int(all.size())))].className;
    }

    // The next few actions in the window: one, or a run of keys that cuts
    // a text.
    QList<Action> next(const QString& key, QWidget* window)
    {
        if (chance(1))
            return {{u"reopen"_s, key, QString(), QString(), -1}};
        if (chance(9)) {
            static const QList<QString> keys = {u"Tab"_s, u"Tab"_s, u"Tab"_s, u"Shift+Tab"_s, u"Enter"_s,
                                                u"Space"_s, u"Escape"_s};
            return {{u"focuskey"_s, key, QString(), oneOf(keys), -1}};
        }
        QList<QWidget*> controls;
        for (QWidget* c : window->findChildren<QWidget*>()) {
            if (c->objectName().isEmpty() || c->objectName().startsWith(u"qt_") || !c->isVisibleTo(window)
                || !c->isEnabled())
                continue;
            if (takesText(c) || qobject_cast<QComboBox*>(c) || qobject_cast<QListWidget*>(c)
                || qobject_cast<QAbstractButton*>(c) || c->inherits("ClickableLabel"))
                controls << c;
            // Results: a double click sends them to register X.
            else if (auto* e = qobject_cast<QLineEdit*>(c); e && !qobject_cast<QComboBox*>(e->parentWidget()))
                controls << c;
        }
        // An item of the menu bar (the solids of the solids window are
        // chosen there).
        if (QMenuBar* bar = menuBarOf(window); bar && chance(8)) {
            QStringList paths;
            menuPaths(key, bar->actions(), QString(), paths);
            if (!paths.isEmpty())
                return {{u"menu"_s, key, QString(), oneOf(paths), -1}};
        }
        if (controls.isEmpty())
            return {{u"focuskey"_s, key, QString(), u"Tab"_s, -1}};
        // As a user goes about a calculation: now and then every input
        // given a number that reads, then "Считать"; "Считать" more often
        // than the other buttons.
        QWidget* compute = computeKeyOf(window);
        const auto press = [&](QWidget* button) { return Action {u"click"_s, key, button->objectName(), {}, -1}; };
        if (chance(6)) {
            QList<Action> run;
            for (QWidget* c : controls) {
                if (auto* e = qobject_cast<QLineEdit*>(c); e && !e->isReadOnly())
                    run << Action {u"key"_s, key, c->objectName(), u"Ctrl+A"_s, -1}
                        << Action {u"type"_s, key, c->objectName(), readingNumber(), -1};
            }
            if (compute)
                run << press(compute);
            if (!run.isEmpty())
                return run;
        }
        if (compute && chance(8))
            return {press(compute)};
        QWidget* c = oneOf(controls);
        // The exit button ends the episode: it is pressed less often.
        if (auto* b = qobject_cast<QPushButton*>(c); b && b->text().contains(u"Выход") && chance(80))
            c = oneOf(controls);
        const QString name = c->objectName();
        const auto act = [&](const QString& kind, const QString& text = QString(), int index = -1) {
            return Action {kind, key, name, text, index};
        };
        if (textBoxOf(c) && chance(5))
            return {act(u"context"_s, oneOf(kContextItems))};
        if (takesText(c) && chance(75))
            return editing(act, c);
        if (auto* box = qobject_cast<QComboBox*>(c)) {
            if (box->count() > 0 && chance(80)) {
                const int i = below(box->count());
                return {act(u"pick"_s, box->itemText(i), i)};
            }
            return {act(u"key"_s, chance(50) ? u"Down"_s : u"Up"_s)};
        }
        if (auto* list = qobject_cast<QListWidget*>(c)) {
            if (list->count() > 0 && chance(80)) {
                const int i = below(list->count());
                return {act(u"row"_s, list->item(i)->text(), i)};
            }
            return {act(u"key"_s, chance(50) ? u"Down"_s : u"Up"_s)};
        }
        if (qobject_cast<QLineEdit*>(c))
            return {act(u"dblclick"_s)};
        if (qobject_cast<QLabel*>(c) && chance(10))
            return {act(u"dblclick"_s)};
        // At the middle (an option at its mark), or at a point across it.
        return {act(u"click"_s, chance(50) ? QString() : u"%1,%2"_s.arg(below(1000)).arg(below(1000)))};
    }

    // A number as the locale writes it: a whole one, or one with a fraction.
    QString readingNumber()
    {
        if (chance(60))
            return QString::number(1 + below(120));
        return QString::number(below(50)) + QLocale().decimalPoint() + QString::number(1 + below(9));
    }

private:
    template <class Act>
    QList<Action> editing(const Act& act, QWidget* c)
    {
        static const QList<QString> numbers = {
            u"0"_s,    u"1"_s,     u"2"_s,    u"5"_s,     u"10"_s,    u"20"_s,   u"57"_s,        u"100"_s,
            u"12,5"_s, u"0,5"_s,   u"1.5"_s,  u"-3"_s,    u",5"_s,    u"3,"_s,   u"1e3"_s,       u"13,7"_s,
            u" 180"_s, u"42,0"_s,  u"1,2,3"_s, u"857.0060"_s, u"0,73124,3"_s, u"99999"_s, u"0,001"_s, u"7,25"_s};
        static const QList<QString> others = {u"abc"_s, u"x"_s, u"Ж"_s, u"-"_s, u" "_s, u","_s, u"."_s, u"М"_s};
        // Texts copied from a table: of two lines, with a tab.
        static const QList<QString> copied = {u"12\n5"_s, u"7\t8"_s};
        const int what = below(100);
        if (what < 30) {
            QString digits;
            for (int i = below(3); i >= 0; --i)
                digits += QChar(u'0' + below(10));
            return {act(u"type"_s, digits)};
        }
        if (what < 45)
            return {act(u"type"_s, oneOf(numbers))};
        if (what < 50)
            return {act(u"type"_s, oneOf(others))};
        if (what < 62) {
            // Over the whole text, or where the cursor is.
            QList<Action> run;
            if (chance(70))
                run << act(u"key"_s, u"Ctrl+A"_s);
            QString text = chance(75) ? oneOf(numbers) : chance(80) ? oneOf(others) : oneOf(copied);
            // An entry of the list, maybe with a blank at one end.
            if (auto* box = qobject_cast<QComboBox*>(c); box && box->count() > 0 && chance(60)) {
                text = box->itemText(below(box->count()));
                if (chance(50))
                    text = chance(50) ? text + u' ' : u' ' + text;
            }
            return run << act(u"paste"_s, text);
        }
        if (what < 80) {
            // The text cut from its end.
            QList<Action> run {act(u"key"_s, u"End"_s)};
            for (int i = below(4); i >= 0; --i)
                run << act(u"key"_s, u"Backspace"_s);
            return run;
        }
        static const QList<QString> keys = {u"Backspace"_s, u"Delete"_s, u"Home"_s, u"End"_s, u"Ctrl+Z"_s,
                                            u"Ctrl+A"_s};
        return {act(u"key"_s, oneOf(keys))};
    }

    std::mt19937 m_rng;
};

// ---------------------------------------------------------------- main

// The offscreen platform's notes on what it cannot do (raise, grab the
// keyboard) are left out of the walker's messages.
void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(u"This plugin does not support"))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

int usage()
{
    std::fprintf(stderr, "usage: larben_walk states --states FILE\n"
                         "       larben_walk generate --seed S --actions N [--states FILE --part K/J]\n"
                         "                            --log FILE --dump FILE\n"
                         "       larben_walk replay --log FILE --dump FILE\n");
    return 2;
}

class Walker {
public:
    Walker(FILE* dump, FILE* log) : m_dump(dump), m_log(log) { }

    void run(const Action& a)
    {
        if (a.kind == u"open") {
            ++m_episode;
            m_episodeWindow = a.window;
        }
        if (m_log) {
            const QByteArray line = (walk::formatAction(a) + u'\n').toUtf8();
            std::fwrite(line.constData(), 1, size_t(line.size()), m_log);
        }
        const bool done = perform(a);
        m_dump.step(++m_step, m_episode, a, done, m_episodeWindow);
    }

    int steps() const { return m_step; }

private:
    Dump m_dump;
    FILE* m_log;
    int m_step = 0;
    int m_episode = 0;
    QString m_episodeWindow;
};

// ---------------------------------------------------------------- tour

// The window's named text boxes on view that take typed numbers, by name.
QStringList numberInputs(QWidget* window)
{
    QStringList names;
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        if (e->objectName().isEmpty() || e->objectName().startsWith(u"qt_") || !e->isVisibleTo(window)
            || !e->isEnabled() || e->isReadOnly() || !textBoxOf(e))
            continue;
        const QVariant allowed = e->property("allowedKeys");
        if (!allowed.isValid() || allowed.toString().contains(u'1'))
            names << e->objectName();
    }
    names.removeDuplicates();
    return names;
}

// True where the window shows a result: one of its result boxes on view
// holds a text, or it has none.
bool resultsShow(QWidget* window)
{
    bool boxes = false;
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        if (!e->isVisibleTo(window) || !e->isReadOnly() || !textBoxOf(e))
            continue;
        if (!e->text().isEmpty())
            return true;
        boxes = true;
    }
    return !boxes;
}

// The numbers of a try: the inputs falling from 60 by 8, rising from 12 by
// 8, all 10, falling from 100 by quarters, rising from 1 fourfold, then any
// that read.
constexpr int kTries = 12;

QString triedNumber(int attempt, int input, RandomWalk& random)
{
    const int step = input % 5;
    switch (attempt) {
    case 0:
        return QString::number(60 - 8 * step);
    case 1:
        return QString::number(12 + 8 * step);
    case 2:
        return u"10"_s;
    case 3:
        return QString::number(std::max(1, 100 >> (2 * step)));
    case 4:
        return QString::number(1 << (2 * step));
    default:
        return random.readingNumber();
    }
}

// The step of a state (tests/app/window_states.h): "list=entry" an entry
// picked or a row clicked, any other name a control clicked.
Action stateStep(const QString& key, const QString& step)
{
    const qsizetype pick = step.indexOf(u'=');
    if (pick < 0)
        return {u"click"_s, key, step, QString(), -1};
    const QString name = step.left(pick);
    const QString entry = step.mid(pick + 1);
    QWidget* window = shownWindow(key);
    QWidget* c = window ? shownControl(window, name) : nullptr;
    if (auto* list = qobject_cast<QListWidget*>(c))
        return {u"row"_s, key, name, entry, int(entries(list).indexOf(entry))};
    auto* box = qobject_cast<QComboBox*>(c);
    return {u"pick"_s, key, name, entry, box ? int(entries(box).indexOf(entry)) : -1};
}

class Tour {
public:
    // The tour's part `part` (from 1) of `parts`.
    Tour(Walker& walker, RandomWalk& random, int part, int parts)
        : m_walker(walker), m_random(random), m_part(part - 1), m_parts(parts) { }

    // The window as it opens, each item of its menu bar, each of its states
    // (steps from the opening) but those a menu item reaches: an episode
    // each, dealt among the parts in turn from the part of `first` (the
    // solids' and figures' many states shared by all). Every part opens the
    // window to read its menu bar; the part of the opening computes and
    // picks there.
    void window(const QString& key, const QList<QStringList>& states, int first)
    {
        const auto ours = [&](int episode) { return episode % m_parts == m_part; };
        m_walker.run({u"open"_s, key, QString(), QString(), -1});
        if (ours(first)) {
            compute(key);
            pickEveryEntry(key);
        }
        QStringList paths;
        QSet<QString> menus;
        if (QWidget* w = shownWindow(key)) {
            if (QMenuBar* bar = menuBarOf(w))
                menuPaths(key, bar->actions(), QString(), paths);
            for (const QMenu* menu : w->findChildren<QMenu*>())
                menus << menu->objectName();
        }
        m_walker.run({u"close"_s, key, QString(), QString(), -1});
        int episode = first;
        for (const QString& path : paths) {
            if (ours(++episode))
                visit(key, {path}, {});
        }
        for (const QStringList& steps : states) {
            if (!menus.contains(steps.front()) && ours(++episode))
                visit(key, {}, steps);
        }
    }

private:
    void visit(const QString& key, const QString& menuPath, const QStringList& steps)
    {
        m_walker.run({u"open"_s, key, QString(), QString(), -1});
        if (!menuPath.isEmpty())
            m_walker.run({u"menu"_s, key, QString(), menuPath, -1});
        for (const QString& step : steps)
            m_walker.run(stateStep(key, step));
        compute(key);
        pickEveryEntry(key);
        m_walker.run({u"close"_s, key, QString(), QString(), -1});
    }

    // Every entry of every list the state shows, picked in turn (from the
    // opened list, or clicked in a list box), list after list as the window
    // stands after the picks of the one before; the entry a list shows at
    // its turn is left, as is a list a pick before hid or turned off. After
    // each pick the window computes (computeAfterPick); once no numbers
    // showed a result after a pick of a list, its later picks only press
    // "Считать" (a list whose every entry wants numbers of its own tried
    // twelve times over costs the tour thousands of actions).
    void pickEveryEntry(const QString& key)
    {
        QWidget* window = shownWindow(key);
        if (!window)
            return;
        QStringList lists;
        for (QWidget* c : window->findChildren<QWidget*>()) {
            if (!c->objectName().isEmpty() && !c->objectName().startsWith(u"qt_") && c->isVisibleTo(window)
                && c->isEnabled() && (qobject_cast<QComboBox*>(c) || qobject_cast<QListWidget*>(c)))
                lists << c->objectName();
        }
        lists.removeDuplicates();
        for (const QString& name : lists) {
            int current = -1;
            bool numbers = true;
            for (int i = 0;; ++i) {
                window = shownWindow(key);
                if (!window)
                    return;
                QWidget* c = shownControl(window, name);
                auto* box = qobject_cast<QComboBox*>(c);
                auto* rows = qobject_cast<QListWidget*>(c);
                const QStringList all = box ? entries(box) : rows ? entries(rows) : QStringList();
                if (i >= all.size())
                    break;
                if (i == 0)
                    current = box ? box->currentIndex() : rows->currentRow();
                if (i == current)
                    continue;
                const int messages = g_messagesShown;
                m_walker.run({box ? u"pick"_s : u"row"_s, key, name, all[i], i});
                ++m_picked;
                numbers = computeAfterPick(key, messages, numbers);
            }
        }
    }

    // "Считать" pressed after a pick; where `numbers`, the inputs given
    // numbers as compute() gives them where the pick or the press showed a
    // message (more than `messages` shown) or no result shows. False where
    // those numbers showed none.
    bool computeAfterPick(const QString& key, int messages, bool numbers)
    {
        QWidget* window = shownWindow(key);
        const QPushButton* computeKey = window ? computeKeyOf(window) : nullptr;
        if (computeKey)
            m_walker.run({u"click"_s, key, computeKey->objectName(), QString(), -1});
        window = shownWindow(key);
        if (!numbers || !window || (g_messagesShown == messages && resultsShow(window)))
            return numbers;
        return compute(key);
    }

    // Every input given a number, then "Считать"; tried again with other
    // numbers where a message or no result shows. False where no try showed
    // a result.
    bool compute(const QString& key)
    {
        for (int attempt = 0; attempt < kTries; ++attempt) {
            QWidget* window = shownWindow(key);
            if (!window)
                return true;
            const QStringList inputs = numberInputs(window);
            const QPushButton* computeKey = computeKeyOf(window);
            if (inputs.isEmpty() && !computeKey)
                return true;
            const QString computeName = computeKey ? computeKey->objectName() : QString();
            const int messages = g_messagesShown;
            for (int i = 0; i < inputs.size(); ++i) {
                m_walker.run({u"key"_s, key, inputs[i], u"Ctrl+A"_s, -1});
                m_walker.run({u"type"_s, key, inputs[i], triedNumber(attempt, i, m_random), -1});
            }
            if (!computeName.isEmpty())
                m_walker.run({u"click"_s, key, computeName, QString(), -1});
            window = shownWindow(key);
            if (!window || (g_messagesShown == messages && resultsShow(window))) {
                ++m_computed;
                return true;
            }
        }
        ++m_notComputed;
        return false;
    }

public:
    // The tour's computations that showed a result, and those that did not.
    int computed() const { return m_computed; }
    int notComputed() const { return m_notComputed; }
    // The entries the tour picked.
    int picked() const { return m_picked; }

private:
    Walker& m_walker;
    RandomWalk& m_random;
    int m_part;
    int m_parts;
    int m_computed = 0;
    int m_notComputed = 0;
    int m_picked = 0;
};

// The states of the file (window, then the steps), one a line.
QList<QStringList> readStates(const char* name)
{
    QList<QStringList> states;
    QFile file(QString::fromLocal8Bit(name));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return states;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
        states << line.split(u'\t');
    return states;
}

int generate(quint32 seed, int actions, FILE* log, FILE* dumpFile, const QList<QStringList>& states, int part,
             int parts)
{
    std::fprintf(log, "# larben walk: seed %u, %d actions, part %d of %d\n", seed, actions, part, parts);
    RandomWalk random(seed);
    Walker walker(dumpFile, log);
    // The tour first: the episodes of this part.
    Tour tour(walker, random, part, parts);
    const auto& all = windowEntries();
    for (size_t i = 0; i < all.size(); ++i) {
        const QString& key = all[i].className;
        QList<QStringList> of;
        for (const QStringList& state : states) {
            if (state.size() > 1 && state.front() == key)
                of << state.mid(1);
        }
        tour.window(key, of, int(i));
    }
    std::fprintf(stderr,
                 "walk: the tour took %d actions; %d entries picked; %d computations showed results, %d did not\n",
                 walker.steps(), tour.picked(), tour.computed(), tour.notComputed());
    while (walker.steps() < actions - 1) {
        const QString key = random.windowKey();
        walker.run({u"open"_s, key, QString(), QString(), -1});
        const int length = 20 + random.below(130);
        for (int i = 0; i < length && walker.steps() < actions - 1;) {
            QWidget* window = shownWindow(key);
            if (!window)
                break;
            for (const Action& a : random.next(key, window)) {
                if (walker.steps() >= actions - 1)
                    break;
                walker.run(a);
                ++i;
            }
        }
        walker.run({u"close"_s, key, QString(), QString(), -1});
    }
    return 0;
}

int replay(FILE* log, FILE* dumpFile)
{
    QFile in;
    if (!in.open(log, QIODevice::ReadOnly | QIODevice::Text))
        return 2;
    Walker walker(dumpFile, nullptr);
    int number = 0;
    while (!in.atEnd()) {
        const QString line = QString::fromUtf8(in.readLine()).chopped(1);
        ++number;
        Action a;
        QString error;
        if (walk::parseAction(line, a, &error)) {
            walker.run(a);
        } else if (!error.isEmpty()) {
            std::fprintf(stderr, "log line %d: %s\n", number, qPrintable(error));
            return 2;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return usage();
    const QByteArray mode(argv[1]);
    quint32 seed = 1;
    int actions = 20000;
    const char* logName = nullptr;
    const char* dumpName = nullptr;
    const char* statesName = nullptr;
    int part = 1;
    int parts = 1;
    for (int i = 2; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--seed"))
            seed = quint32(std::strtoul(argv[i + 1], nullptr, 10));
        else if (!std::strcmp(argv[i], "--actions"))
            actions = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--log"))
            logName = argv[i + 1];
        else if (!std::strcmp(argv[i], "--dump"))
            dumpName = argv[i + 1];
        else if (!std::strcmp(argv[i], "--states"))
            statesName = argv[i + 1];
        else if (!std::strcmp(argv[i], "--part") && std::sscanf(argv[i + 1], "%d/%d", &part, &parts) == 2)
            continue;
        else
            return usage();
    }
    const bool states = mode == "states";
    // The search of the states started by "states", in a process of its own.
#ifdef LARBEN_WALK_STATES
    const bool searching = walk::isTheStatesSearch(argv[1]);
#else
    const bool searching = false;
#endif
    if (!searching
        && (states ? !statesName
                   : (mode != "generate" && mode != "replay") || !logName || !dumpName || actions < 2 || parts < 1
                        || part < 1 || part > parts))
        return usage();
#ifndef LARBEN_WALK_STATES
    if (states) {
        std::fprintf(stderr, "this walker does not find the states: it is built where the tests are not\n");
        return 2;
    }
#endif
    const bool walking = !states && !searching;
    FILE* log = walking ? std::fopen(logName, mode == "generate" ? "w" : "r") : nullptr;
    FILE* dumpFile = walking ? std::fopen(dumpName, "w") : nullptr;
    if (walking && (!log || !dumpFile)) {
        std::fprintf(stderr, "cannot open %s or %s\n", logName, dumpName);
        return 2;
    }

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Letters are filled from their outlines, as Qt fills large ones, not
    // taken from the glyphs a font engine keeps drawn: what an engine keeps
    // depends on the glyph it drew first, and Qt drops the engines no font
    // holds on a timer, so a sketch's letters drawn after such a drop in one
    // run and before it in the other differed by a few levels at their edges
    // (a replay slowed down moved which pictures differ). Filled from their
    // outlines they depend on the letters, font, size and place alone, the
    // same in every run; any change of a drawing still changes its pixels.
    qputenv("QT_MAX_CACHED_GLYPH_SIZE", "1");
    prepareRuntimeFolder();
    qInstallMessageHandler(quietPlatform);
    QApplication app(argc, argv);
    setUpApplication();
    // A settings file of its own, empty at the start: both builds start alike.
    QTemporaryDir settings;
    SettingsFile::setFolder(settings.path());
    // Printing is cancelled in its dialog; a mail link opens nothing.
    setPrintDialogHook([](QPrinter&) { return false; });
    setMailOpener([](const QUrl&) { });
    registerProgramWindows();
#ifdef LARBEN_WALK_STATES
    if (searching)
        return walk::searchStates(argc, argv);
    if (states)
        return walk::writeStates(argv[0], statesName);
#endif
    setMessageHook([](const ShownMessage& m) {
        g_messages.append(m);
        ++g_messagesShown;
    });
    openWindow(kMainWindow);
    settle();

    const int status = mode == "generate"
        ? generate(seed, actions, log, dumpFile, statesName ? readStates(statesName) : QList<QStringList>(), part,
                   parts)
        : replay(log, dumpFile);
    std::fclose(log);
    std::fclose(dumpFile);
    closeOthers(true);
    return status;
}
