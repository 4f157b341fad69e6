#include "tests/support/test_support.h"
#include "tests/support/window_readers.h"

#include "common/ui/application_ui.h"
#include "common/ui/send_to_x_ui.h"
#include "common/ui/window_registry_ui.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>
#include <QWindow>
#include <QLocale>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace testing_support {

namespace {
// Filled by the hook that recordMessages installs and emptied only by takeMessages.
QList<ShownMessage> g_messages;

using window_readers::kMainWindow;

// Stands in for the main window in tests that do not link it: register X
// and nothing else.
QWidget* createMainWindowStandIn()
{
    auto* window = new QWidget();
    window->setObjectName(kMainWindow);
    auto* x = new QLineEdit(window);
    x->setObjectName(window_readers::kRegisterXName);
    // The angle switch (ticked: radians) and the angle text beside X.
    auto* radians = new QCheckBox(window);
    radians->setObjectName(window_readers::kRadiansSwitchName);
    auto* angle = new QLabel(window);
    angle->setObjectName(window_readers::kAngleBesideXName);
    // The angle label stays hidden until an angle is sent to X.
    angle->hide();
    return window;
}
} // namespace

void setUp()
{
    // The program's font and wheel guard; the locale is the tests' own.
    setUpApplication();
    setUpCore();
    recordMessages();
    registerWindow(kMainWindow, createMainWindowStandIn);
    // The receivers look the main window up through openWindow on every send rather than holding a
    // widget, so they reach whatever the registry gives for kMainWindow at that moment; with no
    // window, the send is dropped.
    setRegisterXReceiver([](const QString& text) {
        if (QWidget* main = openWindow(kMainWindow)) {
            window_readers::registerX(main)->setText(text);
            // Plain text in X hides an angle that an earlier send left beside it.
            window_readers::angleBesideX(main)->hide();
        }
    });
    setAngleToXReceiver([](const AngleForX& a) {
        if (QWidget* main = openWindow(kMainWindow)) {
            // X gets the value in the unit the switch selects, while the label shows the angle's
            // own text.
            window_readers::registerX(main)->setText(a.valueFor(window_readers::radiansSwitch(main)->isChecked()));
            window_readers::angleBesideX(main)->setText(a.text);
            window_readers::angleBesideX(main)->show();
        }
    });
}

void recordMessages()
{
    setMessageHook([](const ShownMessage& m) { g_messages.append(m); });
}

NoRepaints::NoRepaints(FirstDrawing first)
    : m_first(first)
{
    // A filter on qApp sees the events of every object, so it must be removed when the object
    // ends; undrawn() ties that to one row.
    qApp->installEventFilter(this);
}

NoRepaints::~NoRepaints() { qApp->removeEventFilter(this); }

bool NoRepaints::eventFilter(QObject* watched, QEvent* event)
{
    // UpdateRequest is the event that makes a window repaint; swallowing it drops every repaint
    // the controls ask for.
    if (event->type() == QEvent::UpdateRequest)
        return true;
    // A window the platform shows is drawn whole at once; it is on the
    // screen all the same (mapped, as Qt marks it), undrawn.
    auto* window = qobject_cast<QWindow*>(watched);
    // With the first drawing kept, or for an object that is not a QWindow, Expose goes on as
    // usual.
    if (event->type() != QEvent::Expose || m_first != FirstDrawing::dropped || !window)
        return false;
    // Finds the top-level widget whose native window received the Expose.
    const QWidgetList tops = QApplication::topLevelWidgets();
    const auto shown
        = std::find_if(tops.begin(), tops.end(), [window](const QWidget* w) { return w->windowHandle() == window; });
    if (shown == tops.end())
        return false;
    (*shown)->setAttribute(Qt::WA_Mapped, window->isExposed());
    // Consuming the Expose keeps the widget from painting itself as it comes onto the screen.
    return true;
}

void RowRegime::beginRow()
{
    // m_keptBy names the check that called keepWindows. When check "a" kept windows in its first
    // row, its second row finds them still open; the first row of check "b" closes them and clears
    // the keep.
    if (m_keptBy != QTest::currentTestFunction()) {
        closeAllWindows();
        m_keptBy.clear();
    }
    takeMessages();
}

void RowRegime::endRow()
{
    // The keep is not cleared here, so the same check's next row still finds it in beginRow.
    if (m_keptBy != QTest::currentTestFunction())
        closeAllWindows();
    takeMessages();
    // Dropping the NoRepaints removes its filter, so undrawn() covers one row only.
    m_noRepaints.reset();
}

RealMessageBoxes::RealMessageBoxes()
{
    // An empty hook stops the recording, and the destructor puts the recorder back.
    setMessageHook({});
}

RealMessageBoxes::~RealMessageBoxes()
{
    recordMessages();
}

QList<ShownMessage> takeMessages()
{
    QList<ShownMessage> out;
    // The swap hands over the whole list and leaves the shared one empty.
    out.swap(g_messages);
    return out;
}

QStringList takeMessageTexts()
{
    QStringList texts;
    for (const ShownMessage& m : takeMessages())
        texts << m.text;
    return texts;
}

QObject* requireChild(const QObject* parent, const QString& name)
{
    if (!parent)
        qFatal("no window to look for control %s in", qPrintable(name));
    // A parent that bears the name itself is returned, so child<> also accepts the control it was
    // handed.
    if (parent->objectName() == name)
        return const_cast<QObject*>(parent);
    QObject* found = parent->findChild<QObject*>(name);
    if (!found)
        qFatal("control %s not found in %s", qPrintable(name), qPrintable(parent->objectName()));
    return found;
}

QWidget* open(const QString& className)
{
    QWidget* w = openWindow(className);
    if (!w)
        qFatal("window %s is not available", qPrintable(className));
    return w;
}

QWidget* openAfresh(const QString& className)
{
    closeAllWindows();
    return open(className);
}

void closeAllWindows()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            w->close();
    }
    // deleteLater only posts a DeferredDelete; sending those events here deletes the closed
    // windows before the next check looks for them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void typeKeys(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        // Backspace and Return get their own keys. Printable ASCII gets the code of its upper-case
        // form, since Qt's letter keys equal those codes: 'a' is sent as 0x41 with the text "a".
        // Any other character goes as Key_unknown and reaches the widget by its text alone.
        int key = Qt::Key_unknown;
        if (c == u'\b')
            key = Qt::Key_Backspace;
        else if (c == u'\r')
            key = Qt::Key_Return;
        else if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            key = QChar(c).toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

void retype(QWidget* field, const QString& text)
{
    QTest::keyClick(field, Qt::Key_End);
    // Only 12 characters are erased after End, so a 15-character text keeps its first 3.
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(field, Qt::Key_Backspace);
    typeKeys(field, text);
}

void chooseFromMenu(QWidget* window, const QStringList& path)
{
    // The cast requires a QMainWindow; the path's first name is a QMenu found among the window's
    // children.
    QMenuBar* bar = static_cast<QMainWindow*>(window)->menuBar();
    auto* menu = window->findChild<QMenu*>(path.front());
    QVERIFY2(menu, qPrintable(path.front()));
    // The click lands on the menu's title in the bar, which opens the menu.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    for (int i = 1; i < path.size(); ++i) {
        QAction* action = nullptr;
        for (QAction* candidate : menu->actions()) {
            // When several actions share the name, the last one wins.
            if (candidate->objectName() == path[i])
                action = candidate;
        }
        QVERIFY2(action, qPrintable(path[i]));
        // The pointer moves first so that the item becomes the active one before it is clicked.
        QTest::mouseMove(menu, menu->actionGeometry(action).center());
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
        if (QMenu* sub = action->menu()) {
            QTRY_VERIFY(sub->isVisible());
            menu = sub;
        }
    }
    // The last click takes the item and closes the menu it was in; QTRY waits for that.
    QTRY_VERIFY(!menu->isVisible());
}

QStringList entries(const QComboBox* box)
{
    QStringList all;
    for (int i = 0; i < box->count(); ++i)
        all << box->itemText(i);
    return all;
}

QStringList entries(const QListWidget* list)
{
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
        all << list->item(i)->text();
    return all;
}

void pasteText(QLineEdit* field, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    field->selectAll();
    field->paste();
}

void clickEntry(QListWidget* list, int row)
{
    QListWidgetItem* item = list->item(row);
    // QVERIFY2 returns from this helper only, and the calling check goes on after a failure.
    QVERIFY2(item, qPrintable(u"%1 has no entry %2"_s.arg(list->objectName()).arg(row)));
    list->scrollToItem(item);
    // An entry wider than the list is clicked where it shows.
    const QPoint at = list->visualItemRect(item).intersected(list->viewport()->rect()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void clickOption(QRadioButton* option)
{
    // x = 6 aims at the mark near the button's left edge, halfway down.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

void clickEntry(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Exactly one match is needed, so a duplicated text fails as well.
    QVERIFY2(found.size() == 1, qPrintable(u"%1 has no one entry \"%2\""_s.arg(list->objectName(), text)));
    clickEntry(list, list->row(found.front()));
}

void chooseEntryByKeys(QListWidget* list, int row)
{
    QVERIFY2(row >= 0 && row < list->count(),
             qPrintable(u"%1 has no entry %2"_s.arg(list->objectName()).arg(row)));
    if (list->currentRow() < 0)
        QTest::keyClick(list, Qt::Key_Home);
    while (list->currentRow() < row)
        QTest::keyClick(list, Qt::Key_Down);
    while (list->currentRow() > row)
        QTest::keyClick(list, Qt::Key_Up);
}

void pickEntry(QComboBox* box, int index)
{
    QVERIFY2(index >= 0 && index < box->count(),
             qPrintable(u"%1 has no entry %2"_s.arg(box->objectName()).arg(index)));
    // The style gives the arrow's rectangle, so the click opens the list even where a click on an
    // editable box's text would only place the cursor.
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.subControls = QStyle::SC_All;
    const QPoint arrow
        = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box).center();
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, arrow);
    QAbstractItemView* list = box->view();
    QVERIFY2(list->isVisible(), qPrintable(box->objectName() + u" did not open"_s));

    QWidget* viewport = list->viewport();
    const auto moveTo = [viewport](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    };
    // The open list takes no click until the pointer has moved away from
    // where the click that opened it was: the pointer comes in from the
    // list's far corner. The entry under it becomes current and may scroll
    // the list, so the entry is brought into view only after that.
    const QPoint clickedAt = viewport->mapFromGlobal(box->mapToGlobal(arrow));
    const QRect area = viewport->rect();
    // For example, a click that opened the list right of and below the viewport's center makes the
    // pointer come in at its top-left corner.
    moveTo(QPoint(clickedAt.x() > area.center().x() ? area.left() : area.right(),
                  clickedAt.y() > area.center().y() ? area.top() : area.bottom()));
    // modelColumn and rootModelIndex are used so that the index matches what the view shows.
    const QModelIndex entry = box->model()->index(index, box->modelColumn(), box->rootModelIndex());
    list->scrollTo(entry);
    const QPoint target = list->visualRect(entry).intersected(area).center();
    moveTo(target);
    // Moving the pointer onto the entry makes it current; this is checked before the click so that
    // a miss reports which entry it was.
    QVERIFY2(list->currentIndex().row() == index,
             qPrintable(u"the pointer is not on entry %1 of %2"_s.arg(index).arg(box->objectName())));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, target);
    QVERIFY2(!list->isVisible(), qPrintable(box->objectName() + u" stayed open"_s));
}

void pickEntry(QComboBox* box, const QString& text)
{
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(index >= 0, qPrintable(u"%1 has no entry \"%2\""_s.arg(box->objectName(), text)));
    pickEntry(box, index);
}

void turnWheel(QWidget* widget, int notches)
{
    QWidget* target = widget;
    // A scroll area takes the wheel on its viewport, not on its frame.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        target = area->viewport();
    const QPointF at = QPointF(target->rect().center());
    // 120 is one notch of angleDelta, so 2 notches send (0, 240) and -1 sends (0, -120).
    QWheelEvent wheel(at, QPointF(target->mapToGlobal(at.toPoint())), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

} // namespace testing_support
