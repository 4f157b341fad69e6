// The windows on screens of high density and on small screens: every
// picture a window shows is drawn for the screen's pixel ratio, the main
// window opened again and again shows one menu bar arrow, and every window
// opens within the available screen, title bar included, with every control
// in sight or within reach of its scroll bars, and every result box shows
// the beginning of its text; where the window scrolls, it opens at its
// beginning unless its focus lies wholly out of view there, the keyboard
// brings each control into view with its caption and room (short of it
// where going on would cut a written result at its beginning), a mouse
// press never moves the view, the first key typed into a box brings it
// whole into view, and at a fractional ratio every caption shows whole and
// uncovered. CTest runs this class at 100 % on the test screen and again at
// 150 % on a 1366×768 screen and at 200 % on a 1920×1080 one, the checks of
// the windows that scroll and of the result boxes also at 175 and 200 % on
// the 1366×768 screen and the captions at 175 % there, the openings at 150
// and 175 % on the 1920×1080 one and at 150, 175 and 200 % on the 1366×768
// one less a panel (tests/CMakeLists.txt).
#include "common/ui/clickable_label_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/screen_scroll_ui.h"
#include "common/ui/sketch_print_ui.h"
#include "common/ui/topmost_ui.h"
#include "common/ui/window_frame_ui.h"
#include "common/ui/window_registry_ui.h"
#include "tests/app/made_sizes.h"
#include "tests/app/scrolled_view.h"
#include "tests/app/window_captions.h"
#include "tests/app/window_contract.h"
#include "tests/app/window_states.h"
#include "tests/support/one_pass.h"
#include "tests/support/test_support.h"
#include "tests/support/window_readers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

using namespace Qt::StringLiterals;
using namespace scrolled_view;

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
    QList<QLineEdit*> results = window_readers::shownResultBoxes(window);
    results.removeIf([](const QLineEdit* box) { return box->hasFocus(); });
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

using made_sizes::madeSize;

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

// What the view of a scrolled window should show of a control the keyboard
// reached: the control seen (seenIn), its caption with it where the view
// holds both, and around them the room of scrolledMargin() where the view
// and the content have it, each side as much as half of what the view
// leaves them; and whether it shows that across and down.
struct ShownRoom {
    QRect whole;
    const QLabel* caption = nullptr;
    QRect wanted;
    bool across = false;
    bool down = false;
};

ShownRoom shownRoom(const QScrollArea* scroll, QWidget* focus)
{
    const QWidget* control = scrolledControl(focus);
    const QRect seen = seenPart(scroll);
    const QRect whole = placeInContent(scroll, control);
    QRect shown = whole;
    const QLabel* caption = scrolledCaption(control);
    if (caption) {
        const QRect withCaption = whole | placeInContent(scroll, caption);
        if (withCaption.width() <= seen.width() && withCaption.height() <= seen.height())
            shown = withCaption;
        else
            caption = nullptr;
    }
    const int margin = scrolledMargin();
    const QRect content = scroll->widget()->rect();
    QRect wanted = shown;
    if (shown.width() <= seen.width()) {
        const int room = std::min(margin, (seen.width() - shown.width()) / 2);
        wanted.setLeft(std::max(content.left(), shown.left() - room));
        wanted.setRight(std::min(content.right(), shown.right() + room));
    }
    if (shown.height() <= seen.height()) {
        const int room = std::min(margin, (seen.height() - shown.height()) / 2);
        wanted.setTop(std::max(content.top(), shown.top() - room));
        wanted.setBottom(std::min(content.bottom(), shown.bottom() + room));
    }
    const auto lengthIn = [](int from, int to, int seenFrom, int seenTo, int length, int seenLength) {
        return length > seenLength || (from >= seenFrom && to <= seenTo);
    };
    return { whole, caption, wanted,
        seenAlong(whole.x(), whole.width(), seen.x(), seen.width())
            && lengthIn(wanted.left(), wanted.right(), seen.left(), seen.right(), shown.width(), seen.width()),
        seenAlong(whole.y(), whole.height(), seen.y(), seen.height())
            && lengthIn(wanted.top(), wanted.bottom(), seen.top(), seen.bottom(), shown.height(), seen.height()) };
}

// What the view of a scrolled window lacks of a control the keyboard
// reached (shownRoom), empty where it lacks nothing.
QString shownShort(const QScrollArea* scroll, QWidget* focus)
{
    const ShownRoom room = shownRoom(scroll, focus);
    if (room.across && room.down)
        return QString();
    const QString name = scrolledControl(focus)->objectName();
    const QRect seen = seenPart(scroll);
    if (!seenIn(room.whole, seen))
        return u"%1 at %2 in the view at %3"_s.arg(name, placeText(room.whole), placeText(seen));
    return u"%1 at %2%3 with its room at %4 in the view at %5"_s.arg(name, placeText(room.whole),
        room.caption
            ? u", its caption %1 at %2"_s.arg(room.caption->text(), placeText(placeInContent(scroll, room.caption)))
            : QString(),
        placeText(room.wanted), placeText(seen));
}

// The result boxes with a text that the view of a scrolled window cuts at
// their beginning: the left edge out of view, some of the box in it, where
// the box shows the tail of its text as if it were whole.
QStringList resultsCutAtTheirBeginning(QWidget* window, const QScrollArea* scroll)
{
    const QRect seen = seenPart(scroll);
    QStringList cut;
    for (const QLineEdit* box : window_readers::shownResultBoxes(window)) {
        const QRect at = placeInContent(scroll, box);
        if (scroll->widget()->isAncestorOf(box) && at.intersects(seen) && at.left() < seen.left())
            cut << u"after a run %1 «%2» at %3 cut at its beginning by the view at %4"_s.arg(box->objectName(),
                box->text(), placeText(at), placeText(seen));
    }
    return cut;
}

// The scroll bars' places.
QPoint scrolledBy(const QScrollArea* scroll)
{
    return QPoint(scroll->horizontalScrollBar()->value(), scroll->verticalScrollBar()->value());
}

// The result boxes with a text of a scrolled window's content, at their
// places in it.
QList<std::pair<const QLineEdit*, QRect>> writtenResultPlaces(QWidget* window, const QScrollArea* scroll)
{
    QList<std::pair<const QLineEdit*, QRect>> places;
    for (const QLineEdit* box : window_readers::shownResultBoxes(window)) {
        if (scroll->widget()->isAncestorOf(box))
            places.append({ box, placeInContent(scroll, box) });
    }
    return places;
}

// How a run moved the view of a scrolled window from where it stood
// before, empty where it moved the least that shows the beginning of each
// result box with a text that the view cut there: across to the first
// beginning cut, where it stands down, or nowhere.
QString movedMoreThanTheLeast(QWidget* window, const QScrollArea* scroll, const QPoint& from)
{
    const QRect before(from, scroll->viewport()->size());
    QPoint least = from;
    for (const auto& [box, at] : writtenResultPlaces(window, scroll)) {
        if (at.intersects(before) && at.left() < before.left())
            least.setX(std::min(least.x(), at.left()));
    }
    const QPoint moved = scrolledBy(scroll);
    if (moved == least)
        return QString();
    return u"after a run the view moved from %1,%2 to %3,%4, where the least that shows the beginning of each "
           "result box it cut takes it to %5,%6"_s.arg(from.x())
               .arg(from.y())
               .arg(moved.x())
               .arg(moved.y())
               .arg(least.x())
               .arg(least.y());
}

// What a keyboard move (key) to the focus leaves wrong in a scrolled
// window whose result boxes show a text, before the view as it stood
// before the key, empty where nothing: the view may stop short of the
// control's whole with its room across (shownShort) no sooner than where
// going on would cut one of those boxes at its beginning or leave out the
// beginning of one it showed, with the control partly in view, its focus
// mark seen (focusMarkSeen); it may do either only where no place of the
// view across does neither with the control so seen, and then shows the
// control whole. Where no result box shows a text, shownShort.
QString movedPastTheResults(
    QWidget* window, const QScrollArea* scroll, QWidget* focus, const QRect& before, const QString& key)
{
    const QList<std::pair<const QLineEdit*, QRect>> results = writtenResultPlaces(window, scroll);
    const QString shortOf = shownShort(scroll, focus);
    if (results.isEmpty())
        return shortOf;
    QSet<const QLineEdit*> shownBefore;
    for (const auto& [box, at] : results) {
        if (at.intersects(before) && at.left() >= before.left())
            shownBefore << box;
    }
    const QRect seen = seenPart(scroll);
    const QWidget* control = scrolledControl(focus);
    const int most = scroll->horizontalScrollBar()->maximum();
    const auto viewAt = [&seen](int across) { return QRect(QPoint(across, seen.y()), seen.size()); };
    // The result boxes the view across at this value cuts at their
    // beginning or leaves the beginning out of, where it showed it.
    const auto spoilt = [&](int across) {
        const QRect view = viewAt(across);
        QStringList names;
        for (const auto& [box, at] : results) {
            if (at.bottom() < view.top() || at.top() > view.bottom())
                continue;
            if (at.left() < view.left() && at.right() >= view.left())
                names << u"%1 «%2» at %3 cut at its beginning"_s.arg(box->objectName(), box->text(), placeText(at));
            else if (shownBefore.contains(box) && (at.left() < view.left() || at.left() > view.right()))
                names << u"%1 «%2» at %3 shown no more"_s.arg(box->objectName(), box->text(), placeText(at));
        }
        return names;
    };
    const auto markSeenAt = [&](int across) { return focusMarkSeen(control, scroll->widget(), viewAt(across)); };
    const QString where = u"after a run, %1 to %2 at %3, the view from %4 to %5"_s.arg(
        key, control->objectName(), placeText(placeInContent(scroll, control)), placeText(before), placeText(seen));
    if (const QStringList now = spoilt(seen.x()); !now.isEmpty()) {
        for (int across = 0; across <= most; ++across) {
            if (spoilt(across).isEmpty() && markSeenAt(across))
                return where + u": "_s + now.join(u"; "_s)
                    + u", though the view across at %1 keeps them, %2 partly in view with its focus mark seen"_s
                          .arg(across)
                          .arg(control->objectName());
        }
        return shortOf;
    }
    if (shortOf.isEmpty())
        return QString();
    const ShownRoom room = shownRoom(scroll, focus);
    if (!room.down || !markSeenAt(seen.x()))
        return where + u": "_s + shortOf;
    const int on = seen.x() + (room.wanted.left() < seen.left() ? -1 : 1);
    if (on >= 0 && on <= most && spoilt(on).isEmpty())
        return where + u": "_s + shortOf + u", though going on across to %1 keeps the results"_s.arg(on);
    return QString();
}

// Whether the user types a number into the box: an empty text box (no
// result box, no list's text) whose key filter lets digits through.
bool takesANumber(const QWidget* focus)
{
    const auto* box = qobject_cast<const QLineEdit*>(focus);
    return box && box->text().isEmpty() && !box->isReadOnly() && !isResultBox(box)
        && !qobject_cast<const QComboBox*>(box->parentWidget())
        && box->property("allowedKeys").toString().contains(u'9');
}

// Tab pressed round the window's whole tab order from where its focus
// stands, each control seen as the window's own scrolling leaves it once
// the key is done with: the controls it then shows short (shownShort; where
// result boxes show a text, movedPastTheResults). On the way the user fills
// the empty boxes that take a number, the one the keyboard starts in too (9
// in the first, 1 in the others: a first size larger than those after it,
// which most runs take) and runs «Считать» by Space where Tab reaches it:
// the result boxes that the view then cuts at their beginning
// (resultsCutAtTheirBeginning), and a move of the view other than the least
// that shows their beginning (movedMoreThanTheLeast). After the run, Tab
// goes on round the order, and Shift+Tab back round it.
QStringList tabbedOutOfView(QWidget* window)
{
    QScrollArea* scroll = screenScrollArea(window);
    QPushButton* run = window_readers::computeKey(window);
    QStringList out;
    QSet<QWidget*> reached;
    bool filled = false;
    const auto fill = [&](QWidget* focus) {
        if (run && takesANumber(focus)) {
            testing_support::typeKeys(focus, filled ? u"1"_s : u"9"_s);
            filled = true;
        }
    };
    // The box the window opens with the keyboard in is the first filled.
    if (QWidget* opening = QApplication::focusWidget(); opening && scroll->widget()->isAncestorOf(opening))
        fill(opening);
    const int most = int(window->findChildren<QWidget*>().size()) + 2;
    // Once a key moved the focus: the control it moved to, null where it
    // left the content or came back to where the round went.
    const auto moved = [&](Qt::Key key, QSet<QWidget*>& round) -> QWidget* {
        const QRect before = seenPart(scroll);
        QTest::keyClick(QApplication::focusWidget(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QCoreApplication::processEvents();
        QWidget* focus = QApplication::focusWidget();
        if (!focus || round.contains(focus))
            return nullptr;
        round << focus;
        if (!scroll->widget()->isAncestorOf(focus))
            return focus;
        out << movedPastTheResults(window, scroll, focus, before, key == Qt::Key_Tab ? u"Tab"_s : u"Shift+Tab"_s);
        return focus;
    };
    bool ran = false;
    for (int i = 0; i < most && QApplication::focusWidget(); ++i) {
        QWidget* focus = moved(Qt::Key_Tab, reached);
        if (!focus)
            break;
        if (!scroll->widget()->isAncestorOf(focus))
            continue;
        if (run && takesANumber(focus) && !ran) {
            fill(focus);
        } else if (focus == run && !ran) {
            const QPoint from = scrolledBy(scroll);
            QTest::keyClick(run, Qt::Key_Space);
            QCoreApplication::processEvents();
            // A run that refused its values gives the keyboard to the box
            // it names, and the view moves to that box.
            const bool refused = !testing_support::takeMessages().isEmpty();
            out << resultsCutAtTheirBeginning(window, scroll);
            if (!refused)
                out << movedMoreThanTheLeast(window, scroll, from);
            ran = true;
        }
    }
    QSet<QWidget*> back;
    for (int i = 0; ran && i < most && QApplication::focusWidget(); ++i) {
        if (!moved(Qt::Key_Backtab, back))
            break;
    }
    out.removeAll(QString());
    return out;
}

// A control a click works: a key, a check box, an option or a picture (the
// pin apart, which puts the window above the others).
bool worksByClick(const QWidget* control)
{
    return qobject_cast<const QPushButton*>(control) || qobject_cast<const QCheckBox*>(control)
        || qobject_cast<const QRadioButton*>(control)
        || (qobject_cast<const ClickableLabel*>(control) && !dynamic_cast<const TopmostPin*>(control));
}

// The controls of a scrolled window's content that a click works, shown
// and enabled, that a check in the state tries (window_states::triedIn).
QList<QWidget*> clickedControls(QWidget* window, const window_states::State& state)
{
    QList<QWidget*> controls;
    for (QWidget* control : screenScrollArea(window)->widget()->findChildren<QWidget*>()) {
        if (worksByClick(control) && control->isVisibleTo(window) && control->isEnabledTo(window)
            && window_states::triedIn(state, control))
            controls << control;
    }
    return controls;
}

// The part of a control that takes a click, in its own coordinates: a check
// box or an option takes it on its box and its text only.
QRect clickArea(const QWidget* control)
{
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    const bool check = qobject_cast<const QCheckBox*>(control) != nullptr;
    if (!button || (!check && !qobject_cast<const QRadioButton*>(control)))
        return control->rect();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QStyle::SubElement area = check ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect;
    return button->style()->subElementRect(area, &option, button) & control->rect();
}

// A place of the scroll bars that shows a control at an edge of the view,
// and the direction the view is scrolled in across that edge.
struct EdgePlace {
    QPoint scrolled;
    Qt::Orientation along;
};

// The places of the scroll bars at which the view starts at each of the
// values `along` gives in each direction it scrolls across (from the
// control's first pixel, middle and end that way and the view's length),
// or as near to them as the bars go, centred on the control the other way.
QList<EdgePlace> placesAlong(const QScrollArea* scroll, const QWidget* control,
    const std::function<QList<int>(int first, int middle, int end, int view)>& along)
{
    const QRect at = placeInContent(scroll, control);
    const QSize view = scroll->viewport()->size();
    const QScrollBar* across = scroll->horizontalScrollBar();
    const QScrollBar* down = scroll->verticalScrollBar();
    const auto within = [](const QScrollBar* bar, int value) { return std::clamp(value, 0, bar->maximum()); };
    const QPoint centred(within(across, at.center().x() - view.width() / 2),
        within(down, at.center().y() - view.height() / 2));
    QList<EdgePlace> places;
    const auto add = [&places](const QPoint& scrolled, Qt::Orientation direction) {
        for (const EdgePlace& place : std::as_const(places)) {
            if (place.scrolled == scrolled && place.along == direction)
                return;
        }
        places.append({ scrolled, direction });
    };
    if (across->maximum() > 0) {
        for (const int value : along(at.left(), at.center().x(), at.right() + 1, view.width()))
            add(QPoint(within(across, value), centred.y()), Qt::Horizontal);
    }
    if (down->maximum() > 0) {
        for (const int value : along(at.top(), at.center().y(), at.bottom() + 1, view.height()))
            add(QPoint(centred.x(), within(down, value)), Qt::Vertical);
    }
    return places;
}

// The places of the scroll bars that show a control at the edges of the
// view it scrolls across (or as near to them as the bars go), centred the
// other way: whole, against its far edge and against its near one, and cut
// halfway by its far edge.
QList<EdgePlace> edgePlaces(const QScrollArea* scroll, const QWidget* control)
{
    return placesAlong(scroll, control, [](int first, int middle, int end, int view) {
        return QList<int> { end - view, first, middle - view };
    });
}

// Points of the part of a control the view shows that takes a click, in the
// window's coordinates: a little within each of its edges across the
// direction the view scrolls in,
// on the line through its middle; only those where the control is what
// the window has under them.
QList<QPoint> pressPoints(const QScrollArea* scroll, QWidget* window, QWidget* control, Qt::Orientation along)
{
    const QWidget* view = scroll->viewport();
    const QRect area = clickArea(control).translated(control->mapTo(scroll->widget(), QPoint(0, 0)));
    const QRect part = (shownPart(control, scroll->widget()) & area).translated(scroll->widget()->pos()) & view->rect();
    if (part.isEmpty())
        return {};
    const QPoint centre = part.center();
    const int inX = std::min(2, part.width() / 4);
    const int inY = std::min(2, part.height() / 4);
    const QList<QPoint> points = along == Qt::Horizontal
        ? QList<QPoint> { QPoint(part.left() + inX, centre.y()), QPoint(part.right() - inX, centre.y()) }
        : QList<QPoint> { QPoint(centre.x(), part.top() + inY), QPoint(centre.x(), part.bottom() - inY) };
    QList<QPoint> inWindow;
    for (const QPoint& point : points) {
        const QPoint at = view->mapTo(window, point);
        const QWidget* under = window->childAt(at);
        if (under && (under == control || control->isAncestorOf(under)) && !inWindow.contains(at))
            inWindow << at;
    }
    return inWindow;
}

void scrollTo(const QScrollArea* scroll, const QPoint& place)
{
    scroll->horizontalScrollBar()->setValue(place.x());
    scroll->verticalScrollBar()->setValue(place.y());
}

// The controls of a scrolled window's content that act on a mouse press,
// shown and enabled: the list boxes, where a press chooses the entry under
// it (in every state, which fills them anew), and the lists that take no
// typed text, where it opens them, those a check in the state tries
// (window_states::triedIn).
QList<QWidget*> pressedControls(QWidget* window, const window_states::State& state)
{
    QList<QWidget*> controls;
    for (QWidget* control : screenScrollArea(window)->widget()->findChildren<QWidget*>()) {
        const auto* list = qobject_cast<const QComboBox*>(control);
        const bool acts = qobject_cast<const QListWidget*>(control)
            || (list && !list->isEditable() && window_states::triedIn(state, control));
        if (acts && control->isVisibleTo(window) && control->isEnabledTo(window))
            controls << control;
    }
    return controls;
}

// The point of the window a press acts at on a control that acts on the
// press, in the part the view shows of it: a list box's entry other than
// its chosen one, a list's middle; where the control is what the window
// has under it; none elsewhere.
std::optional<QPoint> actingPoint(const QScrollArea* scroll, QWidget* window, QWidget* control)
{
    const QWidget* view = scroll->viewport();
    const auto pointIn = [&](const QWidget* part, const QRect& at) -> std::optional<QPoint> {
        const QRect shown = QRect(part->mapTo(view, at.topLeft()), at.size())
            & (shownPart(part, scroll->widget()).translated(scroll->widget()->pos()) & view->rect());
        if (shown.height() < 3 || shown.width() < 3)
            return std::nullopt;
        const QPoint point = view->mapTo(window, shown.center());
        const QWidget* under = window->childAt(point);
        if (!under || (under != control && !control->isAncestorOf(under)))
            return std::nullopt;
        return point;
    };
    auto* box = qobject_cast<QListWidget*>(control);
    if (!box)
        return pointIn(control, control->rect());
    for (int row = 0; row < box->count(); ++row) {
        if (row == box->currentRow())
            continue;
        if (const std::optional<QPoint> point = pointIn(box->viewport(), box->visualItemRect(box->item(row))))
            return point;
    }
    return std::nullopt;
}

// The controls of a scrolled window that act on a mouse press
// (pressedControls), each pressed with the results written (a list box's
// choice writes them again), the view at the places that show it at the
// view's edges (edgePlaces) and at those that cut a result box with a text
// at its beginning halfway, where the control is then pressed at all; the
// events run before the button comes up: the presses that moved the view.
// Each list a press opened is shut by Escape. A control another state of
// the window showed at the same place was tried there where a press acted
// on it (a list box with another entry than its chosen one).
QStringList pressesThatScrolled(QWidget* window, const window_states::State& state)
{
    static QSet<QString> tried;
    QStringList out;
    for (qsizetype index = 0;; ++index) {
        QWidget* control = pressedControls(window, state).value(index);
        if (!control)
            break;
        QScrollArea* scroll = screenScrollArea(window);
        const QString where
            = u"%1 %2 %3"_s.arg(state.window, control->objectName(), placeText(placeInContent(scroll, control)));
        if (tried.contains(where))
            continue;
        QList<QPoint> places;
        for (const EdgePlace& place : edgePlaces(scroll, control))
            places << place.scrolled;
        const QRect at = placeInContent(scroll, control);
        const QSize view = scroll->viewport()->size();
        const int down = std::clamp(at.center().y() - view.height() / 2, 0, scroll->verticalScrollBar()->maximum());
        for (const auto& [box, result] : writtenResultPlaces(window, scroll)) {
            const int across = result.center().x();
            if (across > 0 && across <= scroll->horizontalScrollBar()->maximum()
                && !places.contains(QPoint(across, down)))
                places << QPoint(across, down);
        }
        for (const QPoint& place : std::as_const(places)) {
            control = pressedControls(window, state).value(index);
            if (!control)
                break;
            scrollTo(scroll, place);
            const std::optional<QPoint> point = actingPoint(scroll, window, control);
            if (!point)
                continue;
            tried << where;
            QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, *point);
            QCoreApplication::processEvents();
            const QPoint pressed = scrolledBy(scroll);
            QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, *point);
            if (QWidget* opened = QApplication::activePopupWidget())
                QTest::keyClick(opened, Qt::Key_Escape);
            QCoreApplication::processEvents();
            testing_support::takeMessages();
            if (pressed != place)
                out << u"%1 pressed at %2,%3, the view at %4,%5: the press scrolled the view to %6,%7"_s
                           .arg(control->objectName())
                           .arg(point->x())
                           .arg(point->y())
                           .arg(place.x())
                           .arg(place.y())
                           .arg(pressed.x())
                           .arg(pressed.y());
        }
    }
    return out;
}

// Whether a key closes its window.
bool closesItsWindow(const QWidget* control)
{
    const auto* key = qobject_cast<const QPushButton*>(control);
    return key && key->text() == u"Выход"_s;
}

// What a click on the control did, watched from before its press: a key
// and a picture tell of it, a check box changes its tick, an option is
// chosen, and «Выход» closes its window; where keepOpen is true, the window
// is kept open, and asked to close is enough.
class ClickWatch : public QObject {
public:
    ClickWatch(QWidget* control, bool keepOpen)
        : m_control(control), m_window(control->window()),
          m_clicks(control, qobject_cast<ClickableLabel*>(control) ? SIGNAL(clicked()) : SIGNAL(clicked(bool))),
          m_closes(closesItsWindow(control)), m_keepOpen(keepOpen)
    {
        if (auto* check = qobject_cast<QCheckBox*>(control))
            m_ticked = check->isChecked();
        if (keepOpen)
            m_window->installEventFilter(this);
    }

    // What the click failed to do; empty where it did all.
    QString missed() const
    {
        if (m_clicks.count() != 1)
            return u"clicked %1 times"_s.arg(m_clicks.count());
        if (m_closes) {
            const bool closed = m_keepOpen ? m_askedToClose : !(m_window && m_window->isVisible());
            return closed ? QString() : u"the window stays open"_s;
        }
        if (!m_control)
            return u"gone"_s;
        if (auto* check = qobject_cast<QCheckBox*>(m_control.data()); check && check->isChecked() == m_ticked)
            return u"tick unchanged"_s;
        if (auto* option = qobject_cast<QRadioButton*>(m_control.data()); option && !option->isChecked())
            return u"not chosen"_s;
        return QString();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        m_askedToClose = true;
        event->ignore();
        return true;
    }

private:
    QPointer<QWidget> m_control;
    QPointer<QWidget> m_window;
    QSignalSpy m_clicks;
    bool m_closes;
    bool m_keepOpen;
    bool m_ticked = false;
    bool m_askedToClose = false;
};

// The visible windows but this one, closed: what a click opened.
void closeOthers(const QWidget* window)
{
    bool closed = false;
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible()) {
            other->close();
            closed = true;
        }
    }
    if (closed)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window made active.
QWidget* activated(QWidget* w)
{
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        qWarning("the window is not active");
    QCoreApplication::processEvents();
    return w;
}

// The window opened afresh, brought to the state and made active.
QWidget* openActive(const window_states::State& state)
{
    QWidget* w = testing_support::openAfresh(state.window);
    window_states::reach(w, state.reach);
    return activated(w);
}

// The boxes of a scrolled window's content the user types into, shown and
// enabled, that a check in the state tries (window_states::triedIn): every
// text box but a result box, and every list that takes typed text.
QList<QWidget*> typedBoxes(QWidget* window, const window_states::State& state)
{
    QList<QWidget*> boxes;
    for (QWidget* control : screenScrollArea(window)->widget()->findChildren<QWidget*>()) {
        const auto* list = qobject_cast<const QComboBox*>(control);
        const auto* box = qobject_cast<const QLineEdit*>(control);
        const bool typed = list ? list->isEditable()
                                : box && !box->isReadOnly() && !isResultBox(box)
                && !qobject_cast<const QComboBox*>(box->parentWidget());
        if (typed && control->isVisibleTo(window) && control->isEnabledTo(window)
            && window_states::triedIn(state, control))
            boxes << control;
    }
    return boxes;
}

// The places of the scroll bars at which the view's edge cuts a control
// halfway, by its far edge and by its near one, in each direction the view
// scrolls in, centred the other way; where the bars cannot cut it so, none.
QList<QPoint> cutPlaces(const QScrollArea* scroll, const QWidget* control)
{
    const QRect at = placeInContent(scroll, control);
    const QSize view = scroll->viewport()->size();
    QList<QPoint> places;
    const QList<EdgePlace> halfway = placesAlong(scroll, control,
        [](int, int middle, int, int viewLength) { return QList<int> { middle - viewLength, middle }; });
    for (const EdgePlace& place : halfway) {
        const QRect seen(place.scrolled, view);
        if (!places.contains(place.scrolled) && !seenIn(at, seen) && at.intersects(seen))
            places << place.scrolled;
    }
    return places;
}

// The point of the window at the middle of what the view shows of the part
// of a box the text is typed in (a list's own text box), where the box is
// what the window has under it; none elsewhere.
std::optional<QPoint> typingPoint(const QScrollArea* scroll, QWidget* window, QWidget* box)
{
    const QWidget* typed = window_readers::editOf(box) ? window_readers::editOf(box) : box;
    const QRect part
        = shownPart(typed, scroll->widget()).translated(scroll->widget()->pos()) & scroll->viewport()->rect();
    if (part.isEmpty())
        return std::nullopt;
    const QPoint at = scroll->viewport()->mapTo(window, part.center());
    const QWidget* under = window->childAt(at);
    if (!under || (under != box && !box->isAncestorOf(under)))
        return std::nullopt;
    return at;
}

// What the view of a scrolled window lacks of a box typed into, empty where
// it lacks nothing: the box whole, and its caption with it where the view
// holds both.
QString typedShort(const QScrollArea* scroll, const QWidget* box)
{
    const QRect seen = seenPart(scroll);
    const QRect whole = placeInContent(scroll, box);
    if (!seenIn(whole, seen))
        return u"the box at %1 in the view at %2"_s.arg(placeText(whole), placeText(seen));
    if (const QLabel* caption = scrolledCaption(box)) {
        const QRect withCaption = whole | placeInContent(scroll, caption);
        if (withCaption.width() <= seen.width() && withCaption.height() <= seen.height() && !seen.contains(withCaption))
            return u"the box at %1, its caption %2 at %3, in the view at %4"_s.arg(placeText(whole), caption->text(),
                placeText(placeInContent(scroll, caption)), placeText(seen));
    }
    return QString();
}

// The windows whose openings fit the screen, which scroll in none of their
// states either (a window's size is its form's, whatever it shows): a
// check over the states of the windows that scroll leaves their states to
// the screens where they scroll, without opening them. The openings come
// first among the rows (window_states::addStateRows()).
QSet<QString>& windowsThatFit()
{
    static QSet<QString> fitting;
    return fitting;
}

// Notes whether the window, just opened, fits the screen; true where it
// does.
bool notedFitting(const window_states::State& state, const QWidget* w)
{
    const bool fits = !screenScrollArea(w);
    if (state.reach.isEmpty() && fits)
        windowsThatFit() << state.window;
    return fits;
}

// True for a state beyond the opening of a window whose opening fits.
bool stateOfAWindowThatFits(const window_states::State& state)
{
    return !state.reach.isEmpty() && windowsThatFit().contains(state.window);
}

// The window brought to the state: a solid or a figure chosen in the
// window the row before left open, as its user chooses one after another
// (each choice shows its own inputs in place of the last one's), any other
// state reached from a fresh opening.
QWidget* openInState(const window_states::State& state)
{
    const bool choosesAnew = state.window == solids_controls::kWindow || state.window == figures_controls::kWindow;
    if (!state.reach.isEmpty() && choosesAnew)
        return window_states::bringTo(existingWindow(state.window), state, testing_support::openAfresh);
    QWidget* w = testing_support::openAfresh(state.window);
    window_states::reach(w, state.reach);
    return w;
}

// Whether this run judges where the writes of the result boxes' trials
// leave their cursors (window_readers::resultsWrittenAwayFromTheirBeginning),
// which hangs on no scale: CTest says so (LARBEN_WRITTEN_CURSORS=1) on the
// least screen of its runs, 1366×768 at 200 %, where every window that
// scrolls on another screen scrolls too (tests/CMakeLists.txt).
bool judgesWrittenCursors() { return qEnvironmentVariableIntValue("LARBEN_WRITTEN_CURSORS") == 1; }

// The window brought to the state where it scrolls on this screen; null
// where it fits (a state beyond the opening of a window that fits is not
// opened).
QWidget* openWhereItScrolls(const window_states::State& state)
{
    if (stateOfAWindowThatFits(state))
        return nullptr;
    QWidget* w = openInState(state);
    return !w || notedFitting(state, w) ? nullptr : w;
}

// Whether the screen's pixel ratio is fractional: there text is laid out
// at device pixels that are no whole multiple of the logical ones, and a
// caption may need a pixel more than at a whole ratio, which lays it out as
// at 1 (the looks' entries measure the captions there).
bool fractionalRatio(qreal ratio) { return ratio != std::floor(ratio); }

// The captions cut or covered in the window as it shows now, described.
QStringList captionsCutOrCovered(QWidget* w, const QString& after)
{
    QStringList found;
    for (const QString& f : window_captions::unintended(window_captions::cutAndCoveredTexts(w)))
        found << f + u" ("_s + after + u')';
    return found;
}

} // namespace

class ScreenScaleTest : public QObject {
    Q_OBJECT

private slots:
    // The checks of places and clicks read nothing a window draws: each
    // drops its windows' repaints as it starts (testing_support::RowRegime).
    // Those of the pictures and the result boxes, whose text a box scrolls as
    // it draws it, draw as the program does. The checks over the states that
    // choose a solid or a figure in the window the row before left open
    // (openInState()) keep it open from row to row of the check.
    void init() { m_regime.beginRow(); }
    void cleanup() { m_regime.endRow(); }
    void cleanupTestCase() { testing_support::closeAllWindows(); }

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
    // window as it opens, and in every state (each solid and figure, chosen
    // after the one before, the states a pick reveals) of the windows that
    // scroll on this screen. Where the later writes of the trials with the
    // keyboard in a result box leave the cursors hangs on no scale: the
    // trials are judged on the screen where every window that scrolls on
    // another one scrolls too (judgesWrittenCursors()); elsewhere a window
    // as it opens only has the same writes made, so that it is left for
    // another session as there.
    void resultBoxesShowTheirBeginning_data() { window_states::addStateRows(); }
    void resultBoxesShowTheirBeginning()
    {
        m_regime.keepWindows(__func__);
        const window_states::State state = window_states::stateOfRow();
        if (stateOfAWindowThatFits(state))
            QSKIP("the window fits the screen");
        // Read before the window is opened: its first reading opens and
        // closes the windows it reads.
        const QSet<QString> choosers = window_states::choosersOfOtherStates(state.window);
        // A step of the check may close the window: it is held so that it
        // knows, opened again or never read once closed.
        QPointer<QWidget> w = openInState(state);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
        notedFitting(state, w);
        // The captions' check at a fractional ratio rides on this pass
        // (captionsShowWholeAndUncovered).
        const bool captions = fractionalRatio(w->devicePixelRatioF());
        QStringList captionsFound = captions ? captionsCutOrCovered(w, u"as reached"_s) : QStringList();
        window_readers::computeWithOnesInEmptyBoxes(w);
        QCoreApplication::processEvents();
        if (captions)
            m_captions.keep(state.name(), captionsFound + captionsCutOrCovered(w, u"computed"_s));
        QStringList found = resultsNotFromTheirBeginning(w);
        // Each result written again with its own text, after its user put
        // the cursor at its end and left the box.
        if (const std::optional<QString> how = window_readers::rewriteResultsWithTheirOwnTexts(w)) {
            QCoreApplication::processEvents();
            for (const QString& result : resultsNotFromTheirBeginning(w))
                found << result + u", written again "_s + *how;
        }
        // Written again with the result boxes' signals blocked, and with the
        // keyboard left in each result box by what takes no keyboard from it.
        const double ratio = w->devicePixelRatioF();
        const bool cursors = judgesWrittenCursors();
        if (cursors || state.reach.isEmpty()) {
            // The trials read nothing drawn: the windows' repaints are
            // dropped while they run, the window drawn whole once they are
            // done.
            {
                const testing_support::NoRepaints undrawn(testing_support::NoRepaints::FirstDrawing::kept);
                for (const auto& [box, away] : window_readers::resultsWrittenAwayFromTheirBeginning(
                         w, [&state] { return openInState(state); }, choosers, cursors))
                    found << box + u": "_s + away;
            }
            if (w)
                w->repaint();
        }
        QVERIFY2(w, qPrintable(u"the window was closed by a step of the check: "_s + found.join(u'\n')));
        // A window as it opens also opened again over the settings it left
        // (window_states::openAgainOverItsSettings()).
        if (state.reach.isEmpty()) {
            w = window_states::openAgainOverItsSettings(w, state);
            QVERIFY(w);
            QVERIFY(QTest::qWaitForWindowExposed(w));
            window_readers::computeWithOnesInEmptyBoxes(w);
            QCoreApplication::processEvents();
            for (const QString& result : resultsNotFromTheirBeginning(w))
                found << u"opened again over the settings it left: "_s + result;
        }
        QVERIFY2(found.isEmpty(), qPrintable(u"at %1×: "_s.arg(ratio) + found.join(u'\n')));
    }

    // Every caption shows whole in its control and no other control stands
    // over it at a fractional ratio too, where text is laid out at device
    // pixels no whole multiple of the logical ones: in every window and
    // state as reached and after a run with the values the window holds
    // (an empty box given a 1). The pass over the result boxes carries it
    // where it ran (the state opened there); else, or run on its own, it
    // makes its own. At a whole ratio the captions lay out as at 1, where
    // the looks' entries measure them.
    void captionsShowWholeAndUncovered_data() { window_states::addStateRows(); }
    void captionsShowWholeAndUncovered()
    {
        m_regime.keepWindows(__func__);
        const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
        if (!fractionalRatio(ratio))
            QSKIP("a whole pixel ratio: the looks' entries measure the captions");
        const window_states::State state = window_states::stateOfRow();
        QStringList found;
        if (std::optional<QStringList> kept = m_captions.take(state.name())) {
            found = *kept;
        } else {
            QWidget* w = openInState(state);
            QVERIFY(w);
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QCoreApplication::processEvents();
            found = captionsCutOrCovered(w, u"as reached"_s);
            window_readers::computeWithOnesInEmptyBoxes(w);
            QCoreApplication::processEvents();
            found += captionsCutOrCovered(w, u"computed"_s);
        }
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(),
            qPrintable(u"at %1×: "_s.arg(ratio) + found.join(u'\n')));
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
        m_regime.undrawn();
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
        m_regime.undrawn();
        m_regime.keepWindows(__func__);
        QFETCH(QString, window);
        QFETCH(QStringList, reach);
        const QSize made = madeSize(window);
        QWidget* w = openInState({ window, reach });
        QVERIFY(w);
        QCoreApplication::processEvents();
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
    // whole in the view while it has the focus (one longer than the view
    // from its beginning), with its caption where the view holds both and
    // the room around them that the view and the content leave, as the
    // window's own scrolling leaves it: as the window opens and in every
    // state a pick brings it to (each solid and figure chosen, the lists a
    // standard shows). Where Tab reaches «Считать», the boxes it passed
    // filled, Space runs it, and no result box the run wrote is left cut at
    // its beginning by the view (a box wholly out of view may stay there),
    // the view moved the least that shows their beginnings; Tab then goes
    // on round the order and Shift+Tab back round it. Where result boxes
    // show a text, a move stops short of the control's whole only where
    // going on would cut one at its beginning, the control partly in view
    // with its focus mark seen (movedPastTheResults).
    void tabShowsEveryControlWhole_data() { window_states::addStateRows(); }
    void tabShowsEveryControlWhole()
    {
        m_regime.undrawn();
        m_regime.keepWindows(__func__);
        const window_states::State state = window_states::stateOfRow();
        QWidget* w = openWhereItScrolls(state);
        if (!w)
            QSKIP("the window fits the screen");
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCoreApplication::processEvents();
        const QStringList out = tabbedOutOfView(w);
        QVERIFY2(out.isEmpty(), qPrintable(u"at %1×: "_s.arg(w->devicePixelRatioF()) + out.join(u'\n')));
    }

    // Every window opens at its beginning, its content scrolled neither
    // across nor down, where the control it opens with lies in view there,
    // whole or in part (cut by the view's edge by a few pixels or by half);
    // where it lies wholly out of view there, the view moves the least that
    // shows it whole (a control longer than the view from its beginning).
    void windowsOpenAtTheirBeginning_data() { window_readers::addEveryWindowRows(); }
    void windowsOpenAtTheirBeginning()
    {
        m_regime.undrawn();
        QFETCH(QString, window);
        QWidget* w = testing_support::open(window);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCoreApplication::processEvents();
        if (!screenScrollArea(w))
            QSKIP("the window fits the screen");
        QStringList away;
        if (const QString first = scrolled_view::openedAway(w); !first.isEmpty())
            away << first;
        // Opened again over the settings it left
        // (window_states::openAgainOverItsSettings()).
        w = window_states::openAgainOverItsSettings(w, { window, {} });
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCoreApplication::processEvents();
        if (const QString again = screenScrollArea(w) ? scrolled_view::openedAway(w) : QString(); !again.isEmpty())
            away << u"opened again over the settings it left: "_s + again;
        QVERIFY2(away.isEmpty(), qPrintable(away.join(u'\n')));
    }

    // In a window whose content scrolls, a click works every key, check box,
    // option and picture pressed near the edges of the part of it in view,
    // with the control against an edge of the view or cut by it (a pressed
    // key or box takes the focus): the press leaves the view where it
    // stands, the events run before the button comes up, and the release at
    // the same point of the screen clicks; «Выход» closes its window. Each
    // list box and list, with the results written, pressed at the view's
    // edges and where the view cuts a result at its beginning: the press
    // leaves the view where it stands until the button comes up
    // (pressesThatScrolled). Over every state a pick brings the window to,
    // one window for each, opened again only where what a click changed
    // cannot be undone by choosing the state's options again; a control
    // that an earlier state showed at the same place was tried there.
    void clicksActWhereverPressed_data() { window_states::addStateRows(); }
    void clicksActWhereverPressed()
    {
        m_regime.undrawn();
        m_regime.keepWindows(__func__);
        const window_states::State state = window_states::stateOfRow();
        QWidget* opened = openWhereItScrolls(state);
        if (!opened)
            QSKIP("the window fits the screen");
        setPrintDialogHook([](QPrinter&) { return false; });
        const auto noHook = qScopeGuard([] { setPrintDialogHook({}); });
        QPointer<QWidget> window = activated(opened);
        const QSet<QString> shown = window_states::shownControls(window);
        QStringList chosen;
        for (const QRadioButton* option : window->findChildren<QRadioButton*>()) {
            if (option->isChecked() && option->isVisibleTo(window))
                chosen << option->objectName();
        }
        const qsizetype count = clickedControls(window, state).size();
        const qreal ratio = window->devicePixelRatioF();
        // The control of this place in the list of the window as it stands,
        // the window opened again where a click closed it.
        const auto controlAt = [&](qsizetype index) {
            if (!window || !window->isVisible())
                window = openActive(state);
            return clickedControls(window, state).value(index);
        };
        QStringList out;
        // A press at the point of the window with its view at the place,
        // and the release there; where keepOpen is true, the window stays
        // open where the click asks it to close.
        const auto press = [&](qsizetype index, const QPoint& place, const QPoint& point, bool keepOpen) {
            QWidget* control = controlAt(index);
            const QString name = control->objectName();
            // Each press finds the focus elsewhere, as the first does.
            if (QWidget* focus = QApplication::focusWidget(); focus && (focus == control || control->isAncestorOf(focus)))
                focus->clearFocus();
            const QScrollArea* scroll = screenScrollArea(window);
            scrollTo(scroll, place);
            ClickWatch watch(control, keepOpen);
            QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, point);
            QCoreApplication::processEvents();
            const QPoint pressed = scrolledBy(scroll);
            QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, point);
            const QString at = u"%1 pressed at %2,%3, the view at %4,%5"_s.arg(name)
                                   .arg(point.x())
                                   .arg(point.y())
                                   .arg(place.x())
                                   .arg(place.y());
            if (pressed != place)
                out << at + u": the press scrolled the view to %1,%2"_s.arg(pressed.x()).arg(pressed.y());
            if (const QString missed = watch.missed(); !missed.isEmpty())
                out << at + u": "_s + missed;
            closeOthers(window);
            testing_support::takeMessages();
            if (window && window->isVisible() && !window->isActiveWindow()) {
                window->activateWindow();
                if (!QTest::qWaitForWindowActive(window))
                    out << at + u": the window is not active again"_s;
            }
        };
        // The last press of «Выход», made again at the end without keeping
        // the window open.
        std::optional<std::tuple<qsizetype, QPoint, QPoint>> closing;
        // A control another state of the window showed at the same place was
        // tried there.
        static QSet<QString> tried;
        for (qsizetype index = 0; index < count; ++index) {
            QWidget* first = controlAt(index);
            const QString where = u"%1 %2 %3"_s.arg(state.window, first->objectName(),
                placeText(placeInContent(screenScrollArea(window), first)));
            if (tried.contains(where))
                continue;
            tried << where;
            const bool closes = closesItsWindow(first);
            for (const EdgePlace& place : edgePlaces(screenScrollArea(window), first)) {
                QWidget* control = controlAt(index);
                scrollTo(screenScrollArea(window), place.scrolled);
                for (const QPoint& point : pressPoints(screenScrollArea(window), window, control, place.along)) {
                    press(index, place.scrolled, point, closes);
                    if (closes)
                        closing = { index, place.scrolled, point };
                }
            }
            // The options the state chose chosen again, or, where that does
            // not bring back what the state shows, the state reached afresh.
            if (window_states::shownControls(window) == shown)
                continue;
            for (const QString& name : std::as_const(chosen)) {
                if (auto* option = window->findChild<QRadioButton*>(name); option && !option->isChecked())
                    QTest::mouseClick(option, Qt::LeftButton);
            }
            if (window_states::shownControls(window) != shown)
                window = openActive(state);
        }
        // What acts on a press, with the results written.
        if (!window || !window->isVisible())
            window = openActive(state);
        window_readers::computeWithOnesInEmptyBoxes(window);
        QCoreApplication::processEvents();
        testing_support::takeMessages();
        out << pressesThatScrolled(window, state);
        if (window_states::shownControls(window) != shown)
            window = openActive(state);
        if (closing) {
            const auto [index, place, point] = *closing;
            press(index, place, point, false);
        }
        QVERIFY2(out.isEmpty(), qPrintable(u"at %1×: "_s.arg(ratio) + out.join(u'\n')));
    }

    // In a window whose content scrolls, every text box and every list
    // that takes typed text, pressed where the view's edge cuts it halfway
    // (by its far edge and by its near one), the events run before the
    // button comes up, and released: the press leaves the view where it
    // stands, and the first key typed, a digit, brings the box whole into
    // view, with its caption where the view holds both. Over every state a
    // pick brings the window to, one window for each, opened again where
    // the typing changed what it shows; a box that an earlier state showed
    // at the same place was tried there.
    void typingShowsTheBoxWhole_data() { window_states::addStateRows(); }
    void typingShowsTheBoxWhole()
    {
        m_regime.undrawn();
        m_regime.keepWindows(__func__);
        const window_states::State state = window_states::stateOfRow();
        QWidget* opened = openWhereItScrolls(state);
        if (!opened)
            QSKIP("the window fits the screen");
        QWidget* window = activated(opened);
        const QSet<QString> shown = window_states::shownControls(window);
        const qreal ratio = window->devicePixelRatioF();
        const qsizetype count = typedBoxes(window, state).size();
        QStringList out;
        // A box another state of the window showed at the same place was
        // tried there.
        static QSet<QString> tried;
        for (qsizetype index = 0; index < count; ++index) {
            QScrollArea* scroll = screenScrollArea(window);
            QWidget* box = typedBoxes(window, state).value(index);
            if (!box)
                break;
            const QString name = box->objectName();
            const QString where = u"%1 %2 %3"_s.arg(state.window, name, placeText(placeInContent(scroll, box)));
            if (tried.contains(where))
                continue;
            tried << where;
            for (const QPoint& place : cutPlaces(scroll, box)) {
                // Each press finds the focus elsewhere, as the first does.
                if (QWidget* focus = QApplication::focusWidget(); focus && (focus == box || box->isAncestorOf(focus)))
                    focus->clearFocus();
                scrollTo(scroll, place);
                const std::optional<QPoint> point = typingPoint(scroll, window, box);
                if (!point)
                    continue;
                const QString at = u"%1 pressed at %2,%3, the view at %4,%5"_s.arg(name)
                                       .arg(point->x())
                                       .arg(point->y())
                                       .arg(place.x())
                                       .arg(place.y());
                QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, *point);
                QCoreApplication::processEvents();
                const QPoint pressed = scrolledBy(scroll);
                QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, *point);
                if (pressed != place)
                    out << at + u": the press scrolled the view to %1,%2"_s.arg(pressed.x()).arg(pressed.y());
                QWidget* focus = QApplication::focusWidget();
                if (!focus || scrolledControl(focus) != box) {
                    out << at + u": the box has not the keyboard"_s;
                    continue;
                }
                QTest::keyClick(window->windowHandle(), Qt::Key_1);
                QCoreApplication::processEvents();
                testing_support::takeMessages();
                if (const QString typed = typedShort(scroll, box); !typed.isEmpty())
                    out << at + u", 1 typed: "_s + typed;
            }
            if (window_states::shownControls(window) != shown)
                window = openActive(state);
        }
        QVERIFY2(out.isEmpty(), qPrintable(u"at %1×: "_s.arg(ratio) + out.join(u'\n')));
    }

private:
    testing_support::RowRegime m_regime;
    // The captions' findings of each state, from the result boxes' pass.
    testing_support::OnePass<QStringList> m_captions;
};

LARBEN_TEST_MAIN(ScreenScaleTest)

#include "test_screen_scale.moc"
