// The windows on screens of high density and on small screens: every
// picture a window shows is drawn for the screen's pixel ratio, the main
// window opened again and again shows one menu bar arrow, and every window
// opens within the available screen, title bar included, with every control
// in sight or within reach of its scroll bars, and every result box shows
// the beginning of its text. CTest runs this
// class at 100 % on the test screen and again at 150 % on a 1366×768 screen
// and at 200 % on a 1920×1080 one, parts of it at 175 % and 200 % on the
// 1366×768 one (tests/CMakeLists.txt).
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/screen_scroll_ui.h"
#include "common/ui/window_registry_ui.h"
#include "tests/app/window_contract.h"
#include "tests/app/window_states.h"
#include "tests/support/test_support.h"
#include "tests/support/window_readers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Close enough to the screen's ratio: a picture drawn at 1× shows at half
// its pixels at 200 %.
bool drawnFor(qreal pictureRatio, qreal screenRatio)
{
    return pictureRatio >= screenRatio - 0.01;
}

// The pictures the window shows that are drawn for a lower pixel ratio
// than its screen's.
QStringList softPictures(QWidget* window)
{
    const qreal ratio = window->devicePixelRatioF();
    QStringList soft;
    const auto shown = [&](QWidget* control) { return control->isVisibleTo(window); };
    QList<QWidget*> all = window->findChildren<QWidget*>();
    all.prepend(window);
    for (QWidget* control : all) {
        if (!shown(control) && control != window)
            continue;
        const QString name = control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                                             : control->objectName();
        const QBrush background = control->palette().brush(control->backgroundRole());
        if (control->autoFillBackground() && !background.texture().isNull()
            && !drawnFor(background.texture().devicePixelRatio(), ratio))
            soft << u"%1: background tile at %2×"_s.arg(name).arg(background.texture().devicePixelRatio());
        if (auto* label = qobject_cast<QLabel*>(control)) {
            const QPixmap pixmap = label->pixmap();
            if (!pixmap.isNull() && !drawnFor(pixmap.devicePixelRatio(), ratio))
                soft << u"%1: picture at %2×"_s.arg(name).arg(pixmap.devicePixelRatio());
        }
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            const QIcon icon = button->icon();
            if (icon.isNull())
                continue;
            const QPixmap drawn = icon.pixmap(button->iconSize(), ratio);
            if (!drawnFor(drawn.devicePixelRatio(), ratio))
                soft << u"%1: icon at %2×"_s.arg(name).arg(drawn.devicePixelRatio());
        }
    }
    return soft;
}

// The main window narrowed as the user drags its border, until its menus
// do not fit and the menu bar shows its arrow for the rest; the arrow.
QToolButton* narrowPastItsMenus(QMainWindow* window)
{
    QMenuBar* bar = window->menuBar();
    window->resize(bar->sizeHint().width() / 2, window->height());
    QCoreApplication::processEvents();
    return bar->findChild<QToolButton*>(u"qt_menubar_ext_button"_s);
}


// The part of a text box its text is drawn in.
QRect textArea(const QLineEdit* box)
{
    QStyleOptionFrame frame;
    frame.initFrom(box);
    frame.rect = box->rect();
    frame.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box) : 0;
    frame.state |= QStyle::State_Sunken;
    return box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box).marginsRemoved(box->textMargins());
}

// A result box's text as its user sees it where it does not show from its
// beginning (ruling of the result boxes, common/ui/form_window_ui.h): its
// cursor away from 0, or, drawn, its first character left of the box's text
// area, the text scrolled to show its tail. The cursor at 0 stands centred
// on the first character's left edge.
QString notFromItsBeginning(QLineEdit* box)
{
    if (box->cursorPosition() != 0)
        return u"cursor at %1"_s.arg(box->cursorPosition());
    const int textLeft = textArea(box).left();
    const int first = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    if (first < textLeft)
        return u"first character drawn at %1, left of the text from %2"_s.arg(first).arg(textLeft);
    return QString();
}

// The result boxes of the window that show a text, but one the keyboard is
// in: those its form names as results and those of the result kind.
QList<QLineEdit*> shownResults(QWidget* window)
{
    const QStringList named = window_contract::resultsOf(window);
    QList<QLineEdit*> results;
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (box->isVisibleTo(window) && !box->text().isEmpty() && !box->hasFocus()
            && !qobject_cast<const QComboBox*>(box->parentWidget())
            && (isResultBox(box) || named.contains(box->objectName())))
            results << box;
    }
    return results;
}

// The result boxes of the window that do not show their texts from their
// beginning, as the run left them, wherever they stand.
QStringList resultsNotFromTheirBeginning(QWidget* window)
{
    QStringList found;
    for (QLineEdit* box : shownResults(window)) {
        if (const QString how = notFromItsBeginning(box); !how.isEmpty())
            found << u"%1 \"%2\": %3"_s.arg(box->objectName(), box->text(), how);
    }
    return found;
}

// The part of a control that the controls holding it leave shown, in the
// coordinates of root: a main window's central widget takes the window's
// size, and what it cuts the window cuts.
QRect shownPart(const QWidget* control, const QWidget* root)
{
    const auto* main = qobject_cast<const QMainWindow*>(root);
    QRect part(control->mapTo(root, QPoint(0, 0)), control->size());
    for (const QWidget* holder = control->parentWidget(); holder && holder != root; holder = holder->parentWidget()) {
        if (!main || holder != main->centralWidget())
            part &= QRect(holder->mapTo(root, QPoint(0, 0)), holder->size());
    }
    return part;
}

// A window's inside size as it is made, before the program fits it to a
// screen.
QSize madeSize(const QString& window)
{
    for (const WindowEntry& entry : windowEntries()) {
        if (entry.className == window) {
            const std::unique_ptr<QWidget> made(entry.create());
            return made->size();
        }
    }
    return QSize();
}

// The shown controls of a window that lie, whole or in part, outside what
// the window shows: outside the window where it does not scroll, outside
// the scroll area's view once its bars are moved to them where it does
// (what the keyboard reaches is seen as the window's own scrolling leaves
// it, tabShowsEveryControlWhole), and any that lies wholly outside the
// window's content. What the form itself puts beyond the window's edges (a
// caption's box a pixel or two past them) is left out: made, the window's
// inside size as made. A control larger than the view is reached through
// the controls it holds.
QStringList controlsOutOfReach(QWidget* window, const QSize& made)
{
    QScrollArea* scroll = screenScrollArea(window);
    QWidget* content = scroll ? scroll->widget() : window;
    const QRect designed = scroll ? content->rect() : QRect(QPoint(0, 0), made);
    QStringList out;
    for (QWidget* control : content->findChildren<QWidget*>()) {
        if (control->isWindow() || !control->isVisibleTo(window))
            continue;
        QRect part = shownPart(control, content);
        const QString name = control->objectName().isEmpty()
            ? u"%1 in %2"_s.arg(QString::fromLatin1(control->metaObject()->className()), control->parentWidget()->objectName())
            : control->objectName();
        if (!part.isEmpty() && !part.intersects(designed)) {
            out << u"%1 at %2,%3 wholly outside the content %4×%5"_s.arg(name)
                       .arg(part.x())
                       .arg(part.y())
                       .arg(designed.width())
                       .arg(designed.height());
            continue;
        }
        part &= designed;
        if (part.isEmpty())
            continue;
        QRect seen = window->rect();
        QRect at = part;
        if (scroll) {
            QWidget* view = scroll->viewport();
            if (part.width() > view->width() || part.height() > view->height())
                continue;
            scroll->ensureVisible(part.center().x(), part.center().y(), part.width() / 2 + 1, part.height() / 2 + 1);
            seen = view->rect();
            at = QRect(content->mapTo(view, part.topLeft()), part.size());
        }
        if (!seen.contains(at)) {
            out << u"%1 at %2,%3 %4×%5 outside %6×%7"_s.arg(name)
                       .arg(at.x())
                       .arg(at.y())
                       .arg(at.width())
                       .arg(at.height())
                       .arg(seen.width())
                       .arg(seen.height());
        }
    }
    return out;
}

// Where a control lies in a scrolled window's view, in the view's
// coordinates, when it is out of it: a control that fits the view lies whole
// in it; one longer than the view, in that direction, fills it.
QString outOfView(const QScrollArea* scroll, const QWidget* control)
{
    const QWidget* view = scroll->viewport();
    const QRect at(control->mapTo(view, QPoint(0, 0)), control->size());
    const auto within = [](int from, int length, int viewLength) {
        return length <= viewLength ? from >= 0 && from + length <= viewLength
                                    : from <= 0 && from + length >= viewLength;
    };
    if (within(at.x(), at.width(), view->width()) && within(at.y(), at.height(), view->height()))
        return QString();
    return u"%1 at %2,%3 %4×%5 in the view %6×%7"_s.arg(control->objectName())
        .arg(at.x())
        .arg(at.y())
        .arg(at.width())
        .arg(at.height())
        .arg(view->width())
        .arg(view->height());
}

// Tab pressed round the window's whole tab order from where its focus
// stands, each control seen as the window's own scrolling leaves it once
// the key is done with: the controls that then lie outside the view.
QStringList tabbedOutOfView(QWidget* window)
{
    QScrollArea* scroll = screenScrollArea(window);
    QStringList out;
    QSet<QWidget*> reached;
    const int most = int(window->findChildren<QWidget*>().size()) + 2;
    for (int i = 0; i < most && QApplication::focusWidget(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        QWidget* focus = QApplication::focusWidget();
        if (!focus || reached.contains(focus))
            break;
        reached << focus;
        if (scroll->widget()->isAncestorOf(focus))
            out << outOfView(scroll, focus);
    }
    out.removeAll(QString());
    return out;
}

} // namespace

class ScreenScaleTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        testing_support::closeAllWindows();
        testing_support::takeMessages();
    }

    // Every picture of every window, its icons and background tiles
    // included, holds the pixels of the screen's ratio, as it opens and
    // after a computation.
    void picturesAreDrawnForThePixelRatio_data() { window_readers::addEveryWindowRows(); }
    void picturesAreDrawnForThePixelRatio()
    {
        QFETCH(QString, window);
        QWidget* w = testing_support::open(window);
        QVERIFY(w);
        QCoreApplication::processEvents();
        QStringList soft = softPictures(w);
        // The pictures a result shows, too.
        window_readers::computeOnce(w);
        soft += softPictures(w);
        soft.removeDuplicates();
        QVERIFY2(soft.isEmpty(), qPrintable(u"at %1×: "_s.arg(w->devicePixelRatioF()) + soft.join(u'\n')));
    }

    // The main window opened again and again, as all day long, and narrowed
    // past its menus each time: every opening's menu bar shows the one arrow
    // icon of the program. Qt names each pixmap an icon draws in its pixmap
    // cache and keeps the name, so an arrow of its own for every opening
    // left a name and a picture behind at each: a second icon shows from
    // the second opening on, so a few openings tell it.
    void reopenedMainWindowShowsOneArrow()
    {
        QSet<qint64> arrows;
        for (int opening = 0; opening < 5; ++opening) {
            auto* w = qobject_cast<QMainWindow*>(testing_support::open(window_readers::kMainWindow));
            QVERIFY(w);
            QCoreApplication::processEvents();
            QToolButton* arrow = narrowPastItsMenus(w);
            QVERIFY2(arrow && arrow->isVisibleTo(w), "the menu bar shows no arrow");
            w->repaint();
            arrows << arrow->icon().cacheKey();
            testing_support::closeAllWindows();
        }
        QCOMPARE(arrows.size(), 1);
    }

    // Every result box shows its text from its beginning after a run with
    // the values the window holds (an empty box whose keys allow it given a
    // 1): its cursor at 0 as the run leaves it, also where the window's
    // content scrolls and the box stands out of view, undrawn. In every
    // window as it opens, and in every state (each solid and figure, the
    // states a pick reveals) of the windows that scroll on this screen.
    void resultBoxesShowTheirBeginning_data() { window_states::addStateRows(); }
    void resultBoxesShowTheirBeginning()
    {
        // The windows whose openings fit the screen, which scroll in none of
        // their states either: their states are left to the screens where
        // they scroll.
        static QSet<QString> fitting;
        const window_states::State state = window_states::stateOfRow();
        if (!state.reach.isEmpty() && fitting.contains(state.window))
            QSKIP("the window fits the screen");
        QWidget* w = window_states::open(state);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
        if (state.reach.isEmpty() && !screenScrollArea(w))
            fitting << state.window;
        for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
            if (box->isVisibleTo(w) && box->isEnabledTo(w) && !box->isReadOnly() && box->text().isEmpty()
                && box->property("allowedKeys").toString().contains(u'1')) {
                box->setFocus();
                testing_support::typeKeys(window_readers::keyTarget(box), u"1"_s);
            }
        }
        // The run: "Считать", or the last key typed where the window
        // computes as its boxes change.
        window_readers::computeOnce(w);
        QCoreApplication::processEvents();
        const QStringList found = resultsNotFromTheirBeginning(w);
        QVERIFY2(found.isEmpty(), qPrintable(u"at %1×: "_s.arg(w->devicePixelRatioF()) + found.join(u'\n')));
    }

    // A result wider than its box shows its beginning after the run that
    // writes it, as the run leaves it and drawn once the window is scrolled
    // to it: the user's steps ("list#entry" an entry picked by its place,
    // "box=text" a text typed, a menu path), then "Считать", and the boxes
    // whose results come out wider than the boxes.
    void wideResultsShowTheirBeginning_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("wide");
        QTest::newRow("pipe joints") << u"Форма45"_s
                                     << QStringList { u"Комбо8#2"_s, u"Текст5=50"_s, u"Текст1=172"_s, u"Текст18=52"_s,
                                            u"Текст3=35"_s }
                                     << QStringList { u"Текст8"_s };
        QTest::newRow("torus") << u"Tela"_s
                               << QStringList { u"wr_0"_s, u"wr_4"_s, u"Комбо2#9"_s, u"Текст1(0)=381"_s, u"Текст1(1)=10"_s }
                               << QStringList { u"Текст2(2)"_s };
    }
    void wideResultsShowTheirBeginning()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, wide);
        QWidget* w = testing_support::open(window);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QStringList menu;
        for (const QString& step : steps) {
            if (const qsizetype entry = step.indexOf(u'#'); entry > 0)
                testing_support::pickEntry(child<QComboBox>(w, step.left(entry)), step.mid(entry + 1).toInt());
            else if (const qsizetype typed = step.indexOf(u'='); typed > 0)
                testing_support::retype(child<QWidget>(w, step.left(typed)), step.mid(typed + 1));
            else if (menu << step; menu.size() == 2)
                window_states::reach(w, menu);
        }
        QVERIFY(window_readers::computeOnce(w));
        QStringList found;
        QScrollArea* scroll = screenScrollArea(w);
        for (const QString& name : wide) {
            auto* box = child<QLineEdit>(w, name);
            QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) > textArea(box).width(),
                qPrintable(u"%1 \"%2\" fits its box"_s.arg(name, box->text())));
            if (const QString how = notFromItsBeginning(box); !how.isEmpty())
                found << u"%1 \"%2\" after the run: %3"_s.arg(name, box->text(), how);
            if (scroll)
                scroll->ensureWidgetVisible(box, 0, 0);
            QCoreApplication::processEvents();
            if (const QString how = notFromItsBeginning(box); !how.isEmpty())
                found << u"%1 \"%2\" in view: %3"_s.arg(name, box->text(), how);
        }
        QVERIFY2(found.isEmpty(), qPrintable(u"at %1×: "_s.arg(w->devicePixelRatioF()) + found.join(u'\n')));
    }

    // Every window opens within the available screen, its frame and title
    // bar included: a window the program places lies within it, and one it
    // leaves to the window manager to place fits in it (the offscreen
    // platform has no window manager to place it).
    void windowsOpenWithinTheScreen_data() { window_readers::addEveryWindowRows(); }
    void windowsOpenWithinTheScreen()
    {
        QFETCH(QString, window);
        QWidget* w = testing_support::open(window);
        QVERIFY(w);
        QCoreApplication::processEvents();
        const QRect available = w->screen()->availableGeometry();
        QRect outer = outerGeometry(w);
        const bool placed = w->testAttribute(Qt::WA_Moved);
        if (!placed)
            outer.moveTopLeft(available.topLeft());
        QVERIFY2(available.contains(outer),
            qPrintable(u"window %1,%2 %3×%4 (%5) on the available %6,%7 %8×%9 at %10×"_s.arg(outer.x())
                           .arg(outer.y())
                           .arg(outer.width())
                           .arg(outer.height())
                           .arg(placed ? u"placed"_s : u"left to the window manager"_s)
                           .arg(available.x())
                           .arg(available.y())
                           .arg(available.width())
                           .arg(available.height())
                           .arg(w->devicePixelRatioF())));
    }

    // Every control a window shows lies within it or, where the screen
    // cannot hold the window whole and its content scrolls, comes into
    // view as the content is scrolled to it: as the window opens, after a
    // computation and after a click on each of its options, and with every
    // solid and every figure.
    void everyControlIsWithinReach_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("reach");
        for (const QString& window : window_readers::everyWindow())
            QTest::newRow(qPrintable(window)) << window << QStringList();
        for (const auto& [window, reach] : window_contract::solidAndFigureChoices())
            QTest::newRow(qPrintable(window + u'/' + reach.join(u'/'))) << window << reach;
    }
    void everyControlIsWithinReach()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, reach);
        const QSize made = madeSize(window);
        QWidget* w = testing_support::open(window);
        QVERIFY(w);
        QCoreApplication::processEvents();
        if (!reach.isEmpty())
            window_states::reach(w, reach);
        window_readers::computeOnce(w);
        QStringList out = controlsOutOfReach(w, made);
        // What each option shows (an example written out in words).
        for (QRadioButton* option : w->findChildren<QRadioButton*>()) {
            if (!option->isVisibleTo(w) || option->isChecked())
                continue;
            QTest::mouseClick(option, Qt::LeftButton);
            QCoreApplication::processEvents();
            testing_support::takeMessages();
            out += controlsOutOfReach(w, made);
        }
        out.removeDuplicates();
        QVERIFY2(out.isEmpty(),
            qPrintable(u"window %1×%2 at %3×: "_s.arg(w->width()).arg(w->height()).arg(w->devicePixelRatioF())
                + out.join(u'\n')));
    }

    // In a window whose content scrolls, every control Tab reaches lies
    // whole in the view while it has the focus, as the window's own
    // scrolling leaves it: as the window opens and in every state a pick
    // brings it to (each solid and figure chosen, the lists a standard
    // shows).
    void tabShowsEveryControlWhole_data() { window_states::addStateRows(); }
    void tabShowsEveryControlWhole()
    {
        const window_states::State state = window_states::stateOfRow();
        QWidget* w = window_states::open(state);
        QVERIFY(w);
        if (!screenScrollArea(w))
            QSKIP("the window fits the screen");
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCoreApplication::processEvents();
        const QStringList out = tabbedOutOfView(w);
        QVERIFY2(out.isEmpty(), qPrintable(u"at %1×: "_s.arg(w->devicePixelRatioF()) + out.join(u'\n')));
    }
};

LARBEN_TEST_MAIN(ScreenScaleTest)

#include "test_screen_scale.moc"
