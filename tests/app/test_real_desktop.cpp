// The windows' life on a real X desktop with a window manager, as the
// offscreen tests cannot see it: which window has the keyboard after a pin
// or the menu puts a window on top, whether a minimised window comes back in
// its normal state when something asks for it, where the line calculator
// comes back after its icon, the windows' outer sizes with a real frame, a
// dialog above the windows that stay on top and the focus given back after
// it, a stored width beyond the screen, and every window's frame within the
// screen, scaled, also beside a panel, with scroll bars only where it does
// not fit, opening at its beginning.
// What the window manager and the X server hold is read from the X server
// itself, and every wait for the window manager lasts until it has answered
// (within a deadline generous enough for a machine busy with builds), never
// a fixed time. The test runs through tools/with-desktop.sh (a private Xvfb
// with openbox); run elsewhere it is skipped, unless LARBEN_REAL_DESKTOP
// asks for the desktop, which makes its absence a failure.
#include "app/calculator/calculator_window.h"
#include "common/settings_file.h"
#include "common/ui/screen_scroll_ui.h"
#include "common/ui/sketch_print_ui.h"
#include "common/ui/topmost_ui.h"
#include "common/ui/twips_ui.h"
#include "common/ui/window_frame_ui.h"
#include "common/ui/window_registry_ui.h"
#include "linecalc/line_calculator_window.h"
#include "linecalc/tray_icon_ui.h"
#include "tests/app/calculator/calculator_controls.h"
#include "tests/app/made_sizes.h"
#include "tests/app/scrolled_view.h"
#include "app/help/help_readers.h"
#include "blanks/spring_blank_readers.h"
#include "fasteners/nuts/nuts_readers.h"
#include "fasteners/scheme/designation_scheme_readers.h"
#include "fasteners/washers/washers_readers.h"
#include "geometry/figures/figures_readers.h"
#include "geometry/solids/solids_readers.h"
#include "linecalc/line_calculator_readers.h"
#include "rolled/stock/clamps_readers.h"
#include "tolerances/roughness_readers.h"
#include "tests/support/test_support.h"

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The deadline for the window manager's answer to a request. A wait ends as
// soon as the answer is there; on a machine busy with many builds the
// answer may take seconds.
constexpr int kWmAnswer = 30000;
// A frame that stays where it is over a quarter of this has come to rest.
constexpr int kSettle = 400;

xcb_connection_t* connection()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow()
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

xcb_atom_t atom(const char* name)
{
    xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection(), 0, uint16_t(strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(connection(), cookie, nullptr), &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a window's property (empty when it has none).
std::vector<uint32_t> xProperty(xcb_window_t window, const char* name)
{
    xcb_get_property_cookie_t cookie
        = xcb_get_property(connection(), 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(connection(), cookie, nullptr), &free);
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

xcb_window_t nativeOf(const QWidget* w)
{
    return xcb_window_t(w->winId());
}

// The window the window manager calls active.
xcb_window_t activeWindow()
{
    const std::vector<uint32_t> values = xProperty(rootWindow(), "_NET_ACTIVE_WINDOW");
    return values.empty() ? xcb_window_t(XCB_WINDOW_NONE) : values.front();
}

// Whether the X server's keyboard focus is in the window (it or one of its
// children has it): where a typed key goes.
bool hasKeyboardFocus(const QWidget* w)
{
    std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&free)> focus(
        xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr), &free);
    if (!focus)
        return false;
    xcb_window_t at = focus->focus;
    while (at != XCB_WINDOW_NONE && at != rootWindow()) {
        if (at == nativeOf(w))
            return true;
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
            xcb_query_tree_reply(connection(), xcb_query_tree(connection(), at), nullptr), &free);
        if (!tree)
            return false;
        at = tree->parent;
    }
    return false;
}

// The window manager has given the keyboard to a window of its choice, not
// the one that went away: its answer to a window leaving the screen (the X
// server itself only hands the keyboard back to the pointer's root).
bool keyboardPlacedElsewhere(const QWidget* gone)
{
    std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&free)> focus(
        xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr), &free);
    return focus && focus->focus != XCB_NONE && focus->focus != XCB_INPUT_FOCUS_POINTER_ROOT
        && focus->focus != rootWindow() && !hasKeyboardFocus(gone);
}

// The place and size of the window's frame on the screen as the X server
// has it (the window manager's frame around the window).
QRect framePlace(const QWidget* w)
{
    xcb_window_t at = nativeOf(w);
    for (;;) {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
            xcb_query_tree_reply(connection(), xcb_query_tree(connection(), at), nullptr), &free);
        if (!tree)
            return QRect();
        if (tree->parent == rootWindow() || tree->parent == XCB_WINDOW_NONE)
            break;
        at = tree->parent;
    }
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> geometry(
        xcb_get_geometry_reply(connection(), xcb_get_geometry(connection(), at), nullptr), &free);
    if (!geometry)
        return QRect();
    const int border = geometry->border_width;
    return QRect(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border);
}

// Active by every account: Qt's, the window manager's and the keyboard's.
bool isActiveEverywhere(const QWidget* w)
{
    return w->isActiveWindow() && activeWindow() == nativeOf(w) && hasKeyboardFocus(w);
}

bool hasWmState(const QWidget* w, const char* state)
{
    const std::vector<uint32_t> states = xProperty(nativeOf(w), "_NET_WM_STATE");
    return std::find(states.begin(), states.end(), atom(state)) != states.end();
}

// The window manager keeps the window above the others as far as the window
// asks for it: its answer to the window's on-top switch.
bool wmFollowsOnTop(const QWidget* w)
{
    return hasWmState(w, "_NET_WM_STATE_ABOVE") == isTopmost(w);
}

// The window manager manages the window: it is among the windows it lists.
bool isManaged(const QWidget* w)
{
    const std::vector<uint32_t> clients = xProperty(rootWindow(), "_NET_CLIENT_LIST");
    return std::find(clients.begin(), clients.end(), nativeOf(w)) != clients.end();
}

// Above every other window the window manager manages: last in its
// stacking order, bottom to top.
bool isTopmostOnScreen(const QWidget* w)
{
    const std::vector<uint32_t> stacking = xProperty(rootWindow(), "_NET_CLIENT_LIST_STACKING");
    return !stacking.empty() && stacking.back() == nativeOf(w);
}

// Shown in its normal state as the window manager has it (ICCCM WM_STATE
// NormalState, not hidden) and as Qt has it.
bool isNormalOnScreen(const QWidget* w)
{
    const std::vector<uint32_t> wmState = xProperty(nativeOf(w), "WM_STATE");
    return w->isVisible() && !w->isMinimized() && !wmState.empty() && wmState.front() == 1
        && !hasWmState(w, "_NET_WM_STATE_HIDDEN");
}

// Whether the window manager has taken the window off the screen as
// minimised (its WM_STATE iconic): Qt marks a window minimised at once, before
// the window manager has answered, and a window brought back before that
// answer is minimised after it.
bool isMinimisedByTheWindowManager(const QWidget* w)
{
    const std::vector<uint32_t> wmState = xProperty(nativeOf(w), "WM_STATE");
    return !wmState.empty() && wmState.front() == 3;
}

// Shows a bare probe window and says whether the window manager takes it
// over within a moment.
bool managesAProbe()
{
    QWidget probe;
    probe.resize(40, 40);
    probe.show();
    const bool managed = QTest::qWaitFor([&probe] { return isManaged(&probe); }, 1000);
    probe.hide();
    return managed;
}

// A panel along the bottom of the screen, as a desktop's task bar stands,
// of this height in the X server's pixels: a dock window that reserves its
// strip of the screen, which the window manager then leaves out of the work
// area it gives the windows (and Qt reads as the screen's available area).
// It stands as long as the test's connection to the X server.
void showPanel(int height)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection())).data;
    const xcb_window_t panel = xcb_generate_id(connection());
    xcb_create_window(connection(), XCB_COPY_FROM_PARENT, panel, screen->root, 0,
        int16_t(screen->height_in_pixels - height), screen->width_in_pixels, uint16_t(height), 0,
        XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(
        connection(), XCB_PROP_MODE_REPLACE, panel, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);
    // Left, right, top, bottom, then the reserved strips' ends: the bottom
    // one the screen's width.
    const std::array<uint32_t, 12> strut { 0, 0, 0, uint32_t(height), 0, 0, 0, 0, 0, 0, 0,
        uint32_t(screen->width_in_pixels - 1) };
    xcb_change_property(connection(), XCB_PROP_MODE_REPLACE, panel, atom("_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL,
        32, uint32_t(strut.size()), strut.data());
    xcb_change_property(
        connection(), XCB_PROP_MODE_REPLACE, panel, atom("_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32, 4, strut.data());
    xcb_map_window(connection(), panel);
    xcb_flush(connection());
}

// The height of the screen's work area on the X server: what the window
// manager leaves beside the panels.
int workAreaHeight()
{
    const std::vector<uint32_t> area = xProperty(rootWindow(), "_NET_WORKAREA");
    return area.size() >= 4 ? int(area[3]) : 0;
}

// Asks the window manager for something about the window as a pager does
// on the user's behalf: the program is not asked.
void askWindowManager(const QWidget* w, const char* request, std::array<uint32_t, 5> data)
{
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = nativeOf(w);
    event.type = atom(request);
    std::copy(data.begin(), data.end(), event.data.data32);
    xcb_send_event(connection(), 0, rootWindow(),
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, reinterpret_cast<const char*>(&event));
    xcb_flush(connection());
}

// Moves a window as the user does by its title bar (and, given a width, sets
// its inside width as by dragging its border).
void moveAsUser(const QWidget* w, QPoint to, int insideWidth = 0)
{
    // North-west gravity, x and y (and the width) given, from a pager.
    const uint32_t given = 1 | (1 << 8) | (1 << 9) | (insideWidth > 0 ? 1 << 10 : 0) | (2 << 12);
    askWindowManager(w, "_NET_MOVERESIZE_WINDOW", { given, uint32_t(to.x()), uint32_t(to.y()), uint32_t(insideWidth), 0 });
}

// Activates a window as the user does by a click on it.
void activateAsUser(const QWidget* w)
{
    askWindowManager(w, "_NET_ACTIVE_WINDOW", { 2, XCB_CURRENT_TIME, 0, 0, 0 });
}

// Whether a place on the X server, in its pixels, is the window's place
// as the program has it, in logical pixels (one for one at 100 %; within
// the rounding of scaled places otherwise).
bool sameOnX(const QRect& onX, const QWidget* w, const QRect& logical)
{
    const qreal ratio = w->devicePixelRatioF();
    // A frame's border of a pixel or two of the X server is a fraction of a
    // logical pixel, rounded either way on each side.
    const int slack = ratio == 1.0 ? 0 : int(std::ceil(2 * ratio));
    const QRect scaled = QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toRect();
    return std::abs(onX.left() - scaled.left()) <= slack && std::abs(onX.top() - scaled.top()) <= slack
        && std::abs(onX.width() - scaled.width()) <= slack && std::abs(onX.height() - scaled.height()) <= slack;
}

// The window's frame has come to rest (the window manager framed it and the
// window took its size for that frame) and the program knows where it is:
// what a user sees before reaching for the window.
[[nodiscard]] bool settles(QWidget* w)
{
    QRect last;
    return QTest::qWaitFor(
        [w, &last] {
            QTest::qWait(kSettle / 4);
            const QRect now = framePlace(w);
            const bool still = now == last && sameOnX(now, w, w->frameGeometry());
            last = now;
            return still;
        },
        kWmAnswer);
}

// Shown, framed by the window manager and active, within the time the
// window manager gets.
[[nodiscard]] bool becomesActive(QWidget* w)
{
    return QTest::qWaitFor([w] { return w->isVisible() && isActiveEverywhere(w); }, kWmAnswer);
}

void clickAt(QWidget* control)
{
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

// Opens the menu of the menu bar that holds the item and clicks the item.
void chooseMenuItem(QWidget* window, const QAction* item)
{
    QMenuBar* bar = static_cast<QMainWindow*>(window)->menuBar();
    for (QAction* top : bar->actions()) {
        QMenu* menu = top->menu();
        if (!menu)
            continue;
        for (QAction* action : menu->actions()) {
            if (action != item)
                continue;
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(top).center());
            QTRY_VERIFY(menu->isVisible());
            QTest::mouseMove(menu, menu->actionGeometry(action).center());
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
            QTRY_VERIFY(!menu->isVisible());
            return;
        }
    }
    QFAIL(qPrintable(u"no menu item "_s + item->text()));
}

// The main window if it stands.
QWidget* mainWindow()
{
    return existingWindow(calculator_controls::kMainWindow);
}

// The pin that puts the window on top, of the windows that have one.
QWidget* pin(QWidget* w)
{
    const QString key = w->objectName(); // a window is named by its registry key
    if (key == nuts_controls::kWindow)
        return nuts_controls::topmostPin(w);
    if (key == washers_controls::kWindow)
        return washers_controls::topmostPin(w);
    return calculator_controls::topmostPin(w);
}

// The nuts, on top from their opening, dragged over the middle of the
// window as the user drags them; then the user reaches for the window: it
// is active, the nuts stay above it. False where the window manager does
// not answer so.
[[nodiscard]] bool coverWithTheNuts(QWidget* owner)
{
    QWidget* nuts = openWindow(nuts_controls::kWindow);
    if (!becomesActive(nuts) || !isTopmost(nuts) || !QTest::qWaitFor([nuts] { return wmFollowsOnTop(nuts); }, kWmAnswer)
        || !settles(nuts))
        return false;
    const QRect ownerPlace = framePlace(owner);
    const QRect before = framePlace(nuts);
    moveAsUser(nuts, ownerPlace.center() - QPoint(before.width() / 2, before.height() / 2));
    if (!QTest::qWaitFor([&] { return framePlace(nuts).contains(ownerPlace.center()); }, kWmAnswer) || !settles(nuts))
        return false;
    activateAsUser(owner);
    return becomesActive(owner) && isTopmostOnScreen(nuts);
}

// The screen's available area in the X server's pixels.
QRect availableOnX(const QWidget* w)
{
    const QRect available = w->screen()->availableGeometry();
    const qreal ratio = w->devicePixelRatioF();
    return QRectF(QPointF(available.topLeft()) * ratio, QSizeF(available.size()) * ratio).toAlignedRect();
}

// Closes every dialog the program opens as soon as it stands on the
// screen above the others and holds the keyboard, as the user answers it.
class DialogAnswerer : public QObject {
public:
    explicit DialogAnswerer(QObject* parent)
        : QObject(parent)
    {
        m_timer.callOnTimeout(this, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || !isManaged(dialog) || !isTopmostOnScreen(dialog)
                || !isActiveEverywhere(dialog))
                return;
            ++m_answered;
            dialog->reject();
        });
        m_timer.start(50);
    }
    int answered() const { return m_answered; }

private:
    QTimer m_timer;
    int m_answered = 0;
};

// A window that opens a dialog: what the user does in it first and the key
// that opens the dialog.
struct DialogOpening {
    QString window;
    std::function<void(QWidget*)> before;
    std::function<QPushButton*(QWidget*)> key;
};

} // namespace

Q_DECLARE_METATYPE(DialogOpening)

class RealDesktopTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != u"xcb"_s) {
            if (qEnvironmentVariableIsSet("LARBEN_REAL_DESKTOP"))
                QFAIL("no X desktop: run through tools/with-desktop.sh");
            QSKIP("needs an X desktop with a window manager: tools/with-desktop.sh");
        }
        // The window manager has taken the screen and manages the windows
        // shown on it: a window shown while it is still starting may be
        // left alone, so a probe window is shown until one is managed.
        QTRY_VERIFY_WITH_TIMEOUT(!xProperty(rootWindow(), "_NET_SUPPORTING_WM_CHECK").empty(), kWmAnswer);
        QTRY_VERIFY_WITH_TIMEOUT(managesAProbe(), kWmAnswer);
        // LARBEN_DESKTOP_PANEL asks for a panel of that many pixels along the
        // bottom: the windows are placed on what it leaves, once the window
        // manager and Qt know of it. A panel stands above the windows, so
        // only the placing check runs beside it.
        if (const int panel = qEnvironmentVariableIntValue("LARBEN_DESKTOP_PANEL"); panel > 0) {
            const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection())).data;
            const int height = screen->height_in_pixels;
            showPanel(panel);
            QTRY_COMPARE_WITH_TIMEOUT(workAreaHeight(), height - panel, kWmAnswer);
            const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
            QTRY_VERIFY_WITH_TIMEOUT(
                std::abs(QGuiApplication::primaryScreen()->availableGeometry().height() * ratio - (height - panel)) <= ratio,
                kWmAnswer);
        }
    }

    void init()
    {
        m_regime.beginRow();
        TrayIcon::setAvailableForTesting(std::nullopt);
    }

    void cleanup()
    {
        if (QWidget* w = existingWindow(line_calculator_controls::kWindow))
            w->close();
        testing_support::closeAllWindows();
        TrayIcon::setAvailableForTesting(std::nullopt);
        m_regime.endRow();
    }

    // Putting a window on top leaves it active, with the keyboard, in its
    // place and size; the window manager keeps it above the others.
    void onTopKeepsTheKeyboard_data()
    {
        QTest::addColumn<QString>("window");
        // The switch: "pin", "menu item" or "key" (the line calculator's).
        QTest::addColumn<QString>("switchControl");
        // Clicks on the switch until the window is on top again.
        QTest::addColumn<int>("clicks");
        const QString main = calculator_controls::kMainWindow;
        QTest::newRow("main window's pin") << main << u"pin"_s << 1;
        QTest::newRow("main window's menu item") << main << u"menu item"_s << 1;
        QTest::newRow("nuts' pin off and on") << nuts_controls::kWindow << u"pin"_s << 2;
        QTest::newRow("washers' pin off and on") << washers_controls::kWindow << u"pin"_s << 2;
        QTest::newRow("line calculator's key off and on") << line_calculator_controls::kWindow << u"key"_s << 2;
    }
    void onTopKeepsTheKeyboard()
    {
        QFETCH(QString, window);
        QFETCH(QString, switchControl);
        QFETCH(int, clicks);
        openWindow(calculator_controls::kMainWindow);
        QVERIFY(becomesActive(mainWindow()));
        QWidget* w = openWindow(window);
        QVERIFY(becomesActive(w));
        QVERIFY(settles(w));
        const QRect place = framePlace(w);
        for (int i = 0; i < clicks; ++i) {
            if (switchControl == u"menu item"_s)
                chooseMenuItem(w, calculator_controls::topmostItem(w));
            else if (switchControl == u"key"_s)
                clickAt(line_calculator_controls::topmostKey(w));
            else
                clickAt(pin(w));
            QTRY_VERIFY_WITH_TIMEOUT(wmFollowsOnTop(w), kWmAnswer);
            QVERIFY2(isActiveEverywhere(w), "the window lost the keyboard");
        }
        QVERIFY(isTopmost(w));
        QTRY_VERIFY_WITH_TIMEOUT(hasWmState(w, "_NET_WM_STATE_ABOVE"), kWmAnswer);
        QCOMPARE(framePlace(w), place);
        QVERIFY(isActiveEverywhere(w));
    }

    // Taken off the top, the window is among the others again.
    void pinOffLeavesTheTop()
    {
        QWidget* w = openWindow(nuts_controls::kWindow);
        QVERIFY(becomesActive(w));
        QTRY_VERIFY_WITH_TIMEOUT(hasWmState(w, "_NET_WM_STATE_ABOVE"), kWmAnswer);
        clickAt(pin(w));
        QTRY_VERIFY_WITH_TIMEOUT(!hasWmState(w, "_NET_WM_STATE_ABOVE"), kWmAnswer);
        QVERIFY(isActiveEverywhere(w));
    }

    // A window minimised by the user comes back in its normal state, in
    // front and active, when its menu item is chosen again.
    void menuItemBringsBackAMinimisedWindow()
    {
        openWindow(calculator_controls::kMainWindow);
        QVERIFY(becomesActive(mainWindow()));
        chooseMenuItem(mainWindow(), calculator_controls::nutsItem(mainWindow()));
        QWidget* nuts = existingWindow(nuts_controls::kWindow);
        QVERIFY(nuts);
        QVERIFY(becomesActive(nuts));
        QLineEdit* count = nuts_controls::count(nuts);
        testing_support::retype(count, u"500"_s);
        nuts->showMinimized();
        QTRY_VERIFY_WITH_TIMEOUT(isMinimisedByTheWindowManager(nuts), kWmAnswer);
        QVERIFY(becomesActive(mainWindow()));

        chooseMenuItem(mainWindow(), calculator_controls::nutsItem(mainWindow()));
        QCOMPARE(existingWindow(nuts_controls::kWindow), nuts);
        QTRY_VERIFY_WITH_TIMEOUT(isNormalOnScreen(nuts), kWmAnswer);
        QVERIFY(becomesActive(nuts));
        QCOMPARE(count->text(), u"500"_s);
    }

    // With the main window minimised, a result's double click shows it in
    // its normal state with the value in register X.
    void resultBringsBackTheMinimisedMainWindow()
    {
        openWindow(calculator_controls::kMainWindow);
        QWidget* main = mainWindow();
        QVERIFY(becomesActive(main));
        QWidget* nuts = openWindow(nuts_controls::kWindow);
        QVERIFY(becomesActive(nuts));
        main->showMinimized();
        QTRY_VERIFY_WITH_TIMEOUT(isMinimisedByTheWindowManager(main), kWmAnswer);

        QLineEdit* mass = nuts_controls::massResult(nuts);
        QVERIFY(!mass->text().isEmpty());
        QTest::mouseDClick(mass, Qt::LeftButton, Qt::NoModifier, mass->rect().center());
        QWidget* shown = mainWindow();
        QVERIFY(shown);
        QTRY_VERIFY_WITH_TIMEOUT(isNormalOnScreen(shown), kWmAnswer);
        QVERIFY(becomesActive(shown));
        QCOMPARE(calculator_controls::registerX(shown)->text(), mass->text());
    }

    // Without a notification area the line calculator's hide key minimises
    // it; the main window's line calculator key brings it back in its normal
    // state.
    void lineKeyBringsBackTheMinimisedLineCalculator()
    {
        TrayIcon::setAvailableForTesting(false);
        auto* line = static_cast<LineCalculatorWindow*>(openWindow(line_calculator_controls::kWindow));
        QVERIFY(becomesActive(line));
        clickAt(line_calculator_controls::hideKey(line));
        QTRY_VERIFY_WITH_TIMEOUT(isMinimisedByTheWindowManager(line), kWmAnswer);

        openWindow(calculator_controls::kMainWindow);
        QVERIFY(becomesActive(mainWindow()));
        clickAt(calculator_controls::key(mainWindow(), u"lineCalculator"));
        QTRY_VERIFY_WITH_TIMEOUT(isNormalOnScreen(line), kWmAnswer);
        QVERIFY(becomesActive(line));
        QTRY_VERIFY(!mainWindow());
    }

    // Hidden behind its icon, the line calculator comes back where the user
    // left it: from the icon, from the main window's line calculator key, and when
    // the notification area goes away.
    void lineCalculatorComesBackInItsPlace_data()
    {
        QTest::addColumn<QString>("back");
        QTest::addColumn<bool>("movedByUser");
        QTest::newRow("icon, placed by the window manager") << u"icon"_s << false;
        QTest::newRow("icon, moved by the user") << u"icon"_s << true;
        QTest::newRow("line key, moved by the user") << u"line key"_s << true;
        QTest::newRow("notification area gone") << u"area gone"_s << true;
    }
    void lineCalculatorComesBackInItsPlace()
    {
        QFETCH(QString, back);
        QFETCH(bool, movedByUser);
        TrayIcon::setAvailableForTesting(true);
        // As the user gets there: the main window's key shows the line
        // calculator beside it and closes the main window, whose place is
        // free then.
        openWindow(calculator_controls::kMainWindow);
        QVERIFY(becomesActive(mainWindow()));
        clickAt(calculator_controls::key(mainWindow(), u"lineCalculator"));
        auto* line = static_cast<LineCalculatorWindow*>(existingWindow(line_calculator_controls::kWindow));
        QVERIFY(line);
        QVERIFY(becomesActive(line));
        QTRY_VERIFY(!mainWindow());
        QVERIFY(settles(line));
        if (movedByUser) {
            const QRect before = framePlace(line);
            const QPoint to = before.topLeft() + QPoint(37, 41);
            moveAsUser(line, to);
            QTRY_VERIFY_WITH_TIMEOUT(framePlace(line).topLeft() != before.topLeft(), kWmAnswer);
            QVERIFY(settles(line));
        }
        const QRect place = framePlace(line);
        line_calculator_controls::expression(line)->setFocus();
        testing_support::typeKeys(line_calculator_controls::expression(line), u"2+2\r"_s);

        clickAt(line_calculator_controls::hideKey(line));
        QTRY_VERIFY(!line->isVisible());
        QVERIFY(line->trayIcon()->isShown());
        // The user's next click comes after the window manager has let the
        // window go and given the keyboard to a window of its choice, and
        // the program has seen the keyboard leave it.
        QTRY_VERIFY_WITH_TIMEOUT(!isManaged(line) && keyboardPlacedElsewhere(line)
                && QGuiApplication::focusWindow() != line->windowHandle(),
            kWmAnswer);
        if (back == u"icon"_s) {
            emit line->trayIcon()->systemIcon()->activated(QSystemTrayIcon::Trigger);
        } else if (back == u"line key"_s) {
            openWindow(calculator_controls::kMainWindow);
            QVERIFY(becomesActive(mainWindow()));
            clickAt(calculator_controls::key(mainWindow(), u"lineCalculator"));
        } else {
            TrayIcon::setAvailableForTesting(false);
        }
        QTRY_VERIFY_WITH_TIMEOUT(line->isVisible() && isNormalOnScreen(line), kWmAnswer);
        QVERIFY(becomesActive(line));
        QVERIFY(settles(line));
        QCOMPARE(framePlace(line), place);
        QVERIFY(!line->trayIcon()->isShown());
        QCOMPARE(line_calculator_controls::result(line)->text(), u"4"_s);
    }

    // A dialog holds the keyboard of the whole program: it stands above
    // every window, also when a window that stays on top covers the window
    // it comes from.
    void dialogStandsAboveOnTopWindows_data()
    {
        QTest::addColumn<DialogOpening>("opening");
        // Whether the dialog is a message (a message box shows for it in
        // place of its record).
        QTest::addColumn<bool>("message");
        using namespace spring_blank_controls;
        const auto nothing = [](QWidget*) {};
        QTest::newRow("print dialog of the washers, pin off")
            << DialogOpening { washers_controls::kWindow, [](QWidget* w) { clickAt(pin(w)); },
                   washers_controls::printButton }
            << false;
        const auto springTyped = [](QWidget* w) {
            testing_support::retype(outerDiameter(w), u"20"_s);
            testing_support::retype(wireDiameter(w), u"2"_s);
            testing_support::retype(springLength(w), u"50"_s);
            testing_support::retype(pitch(w), u"6"_s);
        };
        QTest::newRow("print dialog of the spring") << DialogOpening { kWindow, springTyped, printButton } << false;
        QTest::newRow("message of the spring") << DialogOpening { kWindow, nothing, printButton } << true;
    }
    void dialogStandsAboveOnTopWindows()
    {
        QFETCH(DialogOpening, opening);
        QFETCH(bool, message);
        std::optional<testing_support::RealMessageBoxes> messageBoxes;
        if (message)
            messageBoxes.emplace();
        QWidget* owner = openWindow(opening.window);
        QVERIFY(becomesActive(owner));
        opening.before(owner);
        QVERIFY(!isTopmost(owner));
        QTRY_VERIFY_WITH_TIMEOUT(wmFollowsOnTop(owner), kWmAnswer);
        QVERIFY(settles(owner));

        QVERIFY(coverWithTheNuts(owner));

        // The dialog's loop runs the checks, then the dialog is closed.
        bool shown = false;
        bool above = false;
        bool active = false;
        QTimer::singleShot(0, this, [&] {
            QDialog* dialog = nullptr;
            shown = QTest::qWaitFor(
                [&] {
                    dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                    return dialog && dialog->isVisible() && isManaged(dialog);
                },
                kWmAnswer);
            if (!shown)
                return;
            above = QTest::qWaitFor([dialog] { return isTopmostOnScreen(dialog); }, kWmAnswer);
            active = becomesActive(dialog);
            dialog->reject();
        });
        clickAt(opening.key(owner));
        QVERIFY2(shown, "no dialog");
        QVERIFY2(above, "the dialog is under a window that stays on top");
        QVERIFY2(active, "the dialog does not hold the keyboard");
    }

    // A stored width wider than the screen is taken for a damaged record:
    // the window opens at its least width, whole on the screen, and keeps
    // that width. A user gets such a width by dragging the window half off
    // the left edge and widening it to the right edge.
    void widthBeyondTheScreen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<qint64>("position");
        // The stored width, twips; 0: as the user leaves it.
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("leastWidth");
        QTest::newRow("main window, 500000 stored") << calculator_controls::kMainWindow << SettingsPos::MainWidth << 500000.0 << 7860;
        QTest::newRow("main window, widened by the user") << calculator_controls::kMainWindow << SettingsPos::MainWidth << 0.0 << 7860;
        QTest::newRow("line calculator, 300000 stored")
            << line_calculator_controls::kWindow << SettingsPos::LineCalcWidth << 300000.0 << 3500;
        QTest::newRow("line calculator, widened by the user")
            << line_calculator_controls::kWindow << SettingsPos::LineCalcWidth << 0.0 << 3500;
    }
    void widthBeyondTheScreen()
    {
        QFETCH(QString, window);
        QFETCH(qint64, position);
        QFETCH(double, stored);
        QFETCH(int, leastWidth);
        QFile::remove(SettingsFile::path());
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        if (stored > 0.0) {
            SettingsFile::writeDouble(position, stored);
        } else {
            QWidget* w = openWindow(window);
            QVERIFY(becomesActive(w));
            QVERIFY(settles(w));
            const QRect before = framePlace(w);
            const QPoint halfOff(screen.left() - before.width() / 2, before.top());
            moveAsUser(w, halfOff, screen.right() + 1 - halfOff.x() - (before.width() - w->width()));
            QTRY_VERIFY_WITH_TIMEOUT(framePlace(w) != before, kWmAnswer);
            QVERIFY(settles(w));
            QVERIFY(framePlace(w).width() > screen.width());
            w->close();
            QTRY_VERIFY(!existingWindow(window));
            QVERIFY(SettingsFile::readDouble(position) > toTwips(screen.width()));
        }
        QWidget* w = openWindow(window);
        QVERIFY(becomesActive(w));
        QVERIFY(settles(w));
        QCOMPARE(framePlace(w).width(), tw(leastWidth));
        QVERIFY(screen.contains(framePlace(w)));
        w->close();
        QTRY_VERIFY(!existingWindow(window));
        QCOMPARE(tw(SettingsFile::readDouble(position)), tw(leastWidth));
    }

    // Outer sizes, title bar and border included, in the frame the window
    // manager gives (15 twips a pixel).
    void outerSizes_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<bool>("fixed");
        QTest::newRow("washers 8600 x 6300") << washers_controls::kWindow << QSize(573, 420) << true;
        QTest::newRow("help 10300 x 6980") << help_controls::kWindow << QSize(687, 465) << true;
        // The clamps' height 7215 only; its width is its form's.
        QTest::newRow("clamps, height 7215") << clamps_controls::kWindow << QSize(-1, 481) << true;
        QTest::newRow("main window 7860 x 3650") << calculator_controls::kMainWindow << QSize(524, 243) << false;
    }
    void outerSizes()
    {
        QFETCH(QString, window);
        QFETCH(QSize, outer);
        QFETCH(bool, fixed);
        QWidget* w = openWindow(window);
        QVERIFY(becomesActive(w));
        const int insideWidth = w->width();
        if (outer.width() < 0) {
            QTRY_COMPARE_WITH_TIMEOUT(framePlace(w).height(), outer.height(), kWmAnswer);
            QCOMPARE(w->width(), insideWidth);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(framePlace(w).size(), outer, kWmAnswer);
        }
        // A fixed border keeps it.
        QCOMPARE(w->minimumSize() == w->maximumSize(), fixed);
    }

    // A printed page shows the window's own content in the frame the
    // window manager gives: no control is cut by the edge of the printed
    // part (the standard pictures beside the washer's sketch, a caption
    // below it), so the part's cut edges show only the page's white. Every
    // window that prints a part of itself.
    void printedPartCutsNoControl_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("washers") << washers_controls::kWindow;
        QTest::newRow("nuts") << nuts_controls::kWindow;
        QTest::newRow("clamps") << clamps_controls::kWindow;
        // The spring blank prints the whole window: no edge cuts it.
    }
    void printedPartCutsNoControl()
    {
        QFETCH(QString, window);
        QTemporaryDir folder;
        setPrintDialogHook([&](QPrinter& printer) {
            printer.setOutputFileName(folder.filePath(u"page.pdf"_s));
            return true;
        });
        const auto restore = qScopeGuard([] { setPrintDialogHook({}); });
        QWidget* w = openWindow(window);
        QVERIFY(becomesActive(w));
        QVERIFY(settles(w));
        QPushButton* printKey = nullptr;
        for (QPushButton* key : w->findChildren<QPushButton*>()) {
            if (key->text().remove(u'&') == u"Печатать"_s && key->isVisible())
                printKey = key;
        }
        QVERIFY(printKey);
        const qint64 before = lastPrintedPicture().cacheKey();
        QTest::mouseClick(printKey, Qt::LeftButton);
        testing_support::takeMessages();
        const QImage page = lastPrintedPicture().convertToFormat(QImage::Format_RGB32);
        QVERIFY(!page.isNull() && page.cacheKey() != before);
        const QSize shown = page.deviceIndependentSize().toSize();
        QVERIFY(shown.width() <= w->width() && shown.height() <= w->height());
        // The edges that cut through the window, two pixels deep.
        QStringList marks;
        const auto look = [&](const QRect& strip, const QString& edge) {
            for (int y = strip.top(); y <= strip.bottom(); ++y) {
                for (int x = strip.left(); x <= strip.right(); ++x) {
                    if (page.pixel(x, y) != qRgb(255, 255, 255)) {
                        marks << u"%1 edge: ink at %2,%3"_s.arg(edge).arg(x).arg(y);
                        return;
                    }
                }
            }
        };
        const qreal ratio = page.devicePixelRatio();
        const int depth = int(std::ceil(2 * ratio));
        if (shown.width() < w->width())
            look(QRect(page.width() - depth, 0, depth, page.height()), u"right"_s);
        if (shown.height() < w->height())
            look(QRect(0, page.height() - depth, page.width(), depth), u"bottom"_s);
        QVERIFY2(marks.isEmpty(), qPrintable(marks.join(u'\n')));
    }

    // The keyboard focus comes back to the very control that had it when a
    // dialog closes: over a window that stays on top (the window itself, or
    // the nuts over it), the print dialog and the message after it, or the
    // message that asks for the inputs. The nuts and the washers hide no
    // key for their printed look; the nuts hide their print key, which has
    // the focus.
    void focusComesBackAfterADialogOverOnTopWindows_data()
    {
        QTest::addColumn<QString>("window");
        // Whether the window itself stays on top; else the nuts, on top,
        // stand over it.
        QTest::addColumn<bool>("onTop");
        QTest::newRow("nuts on top, print dialog") << nuts_controls::kWindow << true;
        QTest::newRow("washers under the nuts, print dialog") << washers_controls::kWindow << false;
        QTest::newRow("spring under the nuts, message") << spring_blank_controls::kWindow << false;
    }
    void focusComesBackAfterADialogOverOnTopWindows()
    {
        QFETCH(QString, window);
        QFETCH(bool, onTop);
        const testing_support::RealMessageBoxes messageBoxes;
        QWidget* owner = openWindow(window);
        QVERIFY(becomesActive(owner));
        if (window == washers_controls::kWindow)
            clickAt(pin(owner));
        QCOMPARE(isTopmost(owner), onTop);
        QTRY_VERIFY_WITH_TIMEOUT(wmFollowsOnTop(owner), kWmAnswer);
        QVERIFY(settles(owner));
        if (!onTop)
            QVERIFY(coverWithTheNuts(owner));
        QPushButton* key = nullptr;
        for (QPushButton* button : owner->findChildren<QPushButton*>()) {
            if (button->text().remove(u'&') == u"Печатать"_s && button->isVisible())
                key = button;
        }
        QVERIFY(key);
        // The user tabs to the key and presses Space.
        key->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), key);
        const DialogAnswerer answerer(this);
        QTest::keyClick(key, Qt::Key_Space);
        QVERIFY2(answerer.answered() > 0, "no dialog");
        QVERIFY(becomesActive(owner));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), key, kWmAnswer);
    }

    // A window opens within the screen's available area with the frame the
    // window manager draws: one that fits with that frame at its designed
    // size, unscrolled; one that does not with its content scrolling
    // within what the area leaves, and a scroll bar only in the direction
    // that does not fit (the window may come out a fraction of a pixel short
    // of its size at a scale whose device pixels make no whole logical
    // pixel); a window that scrolls opens at its beginning unless its focus
    // lies wholly out of view there (scrolled_view::openedAway). CTest runs
    // this at 125, 150, 175 and 200 % on a 1366×768 desktop and on a
    // 1920×1080 one, where the tall windows do not fit, or fit only with the
    // real frame, and at 150, 175 and 200 % on the 1366×768 one with a
    // 40-px panel along its bottom. The rows: every window; the column
    // designed: the window's inside size as it is made; tall: one of the
    // tallest windows or one that would not fit with the usual frame, which
    // keeps its inside size as made, scrolled or not.
    void windowsOpenWithinTheScreen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("designed");
        QTest::addColumn<bool>("tall");
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        const QStringList tallest { solids_controls::kWindow, roughness_controls::kWindow,
            designation_scheme_controls::kWindow, figures_controls::kWindow };
        for (const WindowEntry& entry : windowEntries()) {
            const QSize designed = made_sizes::madeSize(entry.className);
            QVERIFY2(designed.isValid(), qPrintable(entry.className));
            const QSize usual = designed + QSize(2 * kUsualBorder, kUsualTitleBar + kUsualBorder);
            const bool tall = tallest.contains(entry.className) || usual.width() > available.width()
                || usual.height() > available.height();
            QTest::newRow(qPrintable(entry.className)) << entry.className << designed << tall;
        }
    }
    void windowsOpenWithinTheScreen()
    {
        // The placing reads places, sizes, the scroll bars and the focus,
        // never what the windows draw: their drawing is dropped.
        m_regime.undrawn();
        QFETCH(QString, window);
        QFETCH(QSize, designed);
        QFETCH(bool, tall);
        QWidget* w = openWindow(window);
        QVERIFY(becomesActive(w));
        QVERIFY(settles(w));
        const QRect frame = framePlace(w);
        const QRect available = availableOnX(w);
        QScrollArea* scroll = screenScrollArea(w);
        const auto shown = [&] {
            QString bars;
            if (scroll) {
                bars = u", bars%1%2"_s.arg(scroll->horizontalScrollBar()->isVisible() ? u" across"_s : QString(),
                    scroll->verticalScrollBar()->isVisible() ? u" down"_s : QString());
            }
            return u"frame %1,%2 %3×%4 on the available %5,%6 %7×%8, inside %9×%10, designed %11×%12%13"_s
                .arg(frame.x())
                .arg(frame.y())
                .arg(frame.width())
                .arg(frame.height())
                .arg(available.x())
                .arg(available.y())
                .arg(available.width())
                .arg(available.height())
                .arg(w->width())
                .arg(w->height())
                .arg(designed.width())
                .arg(designed.height())
                .arg(bars);
        };
        // A pixel more on the far edges for the rounding of scaled places.
        QVERIFY2(available.adjusted(0, 0, 1, 1).contains(frame), qPrintable(shown()));
        const QMargins real = w->windowHandle()->frameMargins();
        const QSize room = w->screen()->availableGeometry().size() - QSize(real.left() + real.right(), real.top() + real.bottom());
        // The tall windows at their designed inside size, scrolled or not:
        // each side as made or, where the window keeps its outer size, grown
        // by what the real frame differs from the usual one (a pixel either
        // way for the rounding of a scaled frame).
        const QSize inside = scroll ? scroll->widget()->size() + (w->size() - scroll->size()) : w->size();
        const QSize byFrame = QSize(2 * kUsualBorder, kUsualTitleBar + kUsualBorder)
            - QSize(real.left() + real.right(), real.top() + real.bottom());
        const auto asDesigned = [](int side, int made, int frameDelta) {
            return std::abs(side - made) <= 1 || std::abs(side - (made + frameDelta)) <= 1;
        };
        QVERIFY2(!tall
                || (asDesigned(inside.width(), designed.width(), byFrame.width())
                    && asDesigned(inside.height(), designed.height(), byFrame.height())),
            qPrintable(shown() + u", content %1×%2"_s.arg(inside.width()).arg(inside.height())));
        // The inside the window is meant to have: as made or, where it keeps
        // its outer size, grown by the frame's difference; it fits where the
        // area holds it with the real frame.
        const auto meantSide = [](int side, int made, int frameDelta) {
            return frameDelta != 0 && side == made + frameDelta ? side : made;
        };
        const QSize meant(meantSide(inside.width(), designed.width(), byFrame.width()),
            meantSide(inside.height(), designed.height(), byFrame.height()));
        const bool fits = meant.width() <= room.width() && meant.height() <= room.height();
        QVERIFY2((scroll == nullptr) == fits,
            qPrintable(shown() + u", meant inside %1×%2"_s.arg(meant.width()).arg(meant.height())));
        if (fits)
            return;
        const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
        const bool across = scroll->horizontalScrollBar()->isVisible();
        const bool down = scroll->verticalScrollBar()->isVisible();
        QVERIFY2(!across || meant.width() + (down ? bar : 0) > room.width(), qPrintable(shown()));
        QVERIFY2(!down || meant.height() + (across ? bar : 0) > room.height(), qPrintable(shown()));
        // At its beginning, but where its focus is out of view there.
        const QString away = scrolled_view::openedAway(w);
        QVERIFY2(away.isEmpty(), qPrintable(shown() + u": "_s + away));
    }

private:
    testing_support::RowRegime m_regime;
};

LARBEN_TEST_MAIN(RealDesktopTest)
#include "test_real_desktop.moc"
