// What the user sees of every window's texts: captions whole in their
// controls, no control over another's text, list boxes of whole rows, result
// boxes showing the beginning of their texts, and texts clear of the border
// of a framed picture they stand in.
#include "tests/app/window_captions.h"
#include "tests/app/window_contract.h"
#include "tests/support/one_pass.h"

using namespace Qt::StringLiterals;

namespace window_looks_test {

using namespace window_contract;
using window_readers::computeOnce;

// What the user sees of every window's texts: captions whole in their
// controls with no control over another's text (tests/app/window_captions.h),
// list boxes of whole rows, result boxes showing the beginning of their
// texts, and texts clear of the border of a framed picture they stand in.
// Checked as the window opens and after a computation with its defaults.
namespace looks {

using namespace window_captions;

QList<Finding> cutRows(QWidget* window)
{
    QList<Finding> found;
    for (QListView* list : window->findChildren<QListView*>()) {
        if (list->window() != window || !list->isVisibleTo(window) || !list->model()
            || list->model()->rowCount(list->rootIndex()) == 0)
            continue;
        const int row = list->sizeHintForRow(0) + 2 * list->spacing();
        const int shown = list->viewport()->height();
        if (row > 0 && shown % row != 0)
            found << Finding { window->objectName(), namedControl(list)->objectName(), u"rows"_s,
                u"%1 px for rows of %2 px"_s.arg(shown).arg(row) };
    }
    return found;
}

QList<Finding> resultsFromTheirEnd(QWidget* window, const QStringList& results)
{
    QList<Finding> found;
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        const QWidget* named = namedControl(box);
        // A list's text is its entry, not a result.
        if (box->window() != window || !box->isVisibleTo(window) || box->text().isEmpty() || box->hasFocus()
            || qobject_cast<const QComboBox*>(box->parentWidget())
            || !(isResultBox(box) || results.contains(named->objectName())))
            continue;
        if (box->cursorPosition() != 0)
            found << Finding { window->objectName(), named->objectName(), u"result start"_s,
                u"cursor at %1 of \"%2\""_s.arg(box->cursorPosition()).arg(box->text()) };
    }
    return found;
}

bool carriesText(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return !label->text().isEmpty();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return !button->text().isEmpty();
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w);
}

// How far a label's text starts from its left edge: a centred or
// right-aligned caption stands clear of the edge its box touches.
int textIndent(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    if (!label || label->textFormat() == Qt::RichText || label->wordWrap())
        return 0;
    int widest = 0;
    for (const QString& line : label->text().split(u'\n'))
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    const int room = label->contentsRect().width() - widest;
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    const int indent = std::max(0, label->indent()) + label->margin() + label->contentsRect().left();
    if (align & Qt::AlignHCenter)
        return label->contentsRect().left() + std::max(0, room / 2);
    if (align & Qt::AlignRight)
        return label->contentsRect().left() + std::max(0, room);
    return indent;
}

QList<Finding> textsOnBorders(QWidget* window)
{
    QList<Finding> found;
    const QList<QWidget*> controls = shownControls(window);
    for (QWidget* picture : controls) {
        const auto* frame = qobject_cast<const QFrame*>(picture);
        if (!frame || frame->frameWidth() == 0 || isLine(frame)
            || !(qobject_cast<const QLabel*>(frame) || frame->metaObject() == &QFrame::staticMetaObject))
            continue;
        const QRect place = shownRect(picture, window);
        for (QWidget* c : controls) {
            if (c == picture || !carriesText(c))
                continue;
            // Inside the picture: its child, or a control laid over it.
            const bool inside = picture->isAncestorOf(c)
                || (paintedAfter(c, picture) && place.contains(shownRect(c, window)));
            if (!inside)
                continue;
            const int left = c->mapTo(window, QPoint(0, 0)).x() + textIndent(c) - place.left();
            if (left < frame->frameWidth())
                found << Finding { window->objectName(), c->objectName(), u"at border"_s,
                    u"%1 px from the left of %2, whose border is %3 px"_s
                        .arg(left)
                        .arg(picture->objectName())
                        .arg(frame->frameWidth()) };
        }
    }
    return found;
}

} // namespace looks

namespace {

// Tells the entries of the lists, of the kinds a check looks for, that it
// no longer finds in the window.
void tellEntriesNoLongerFound(const QString& window, const QStringList& kinds, const QList<looks::Finding>& found)
{
    for (const looks::Intended& e : looks::intended()) {
        const bool seen = std::any_of(found.begin(), found.end(), [&](const looks::Finding& f) {
            return f.window == e.window && f.control == e.control && f.kind == e.kind;
        });
        if (e.window == window && kinds.contains(e.kind) && !seen)
            qInfo("looks list entry no longer found: %s %s %s", qPrintable(e.window), qPrintable(e.control),
                qPrintable(e.kind));
    }
}

using LooksCheck = QList<looks::Finding> (*)(QWidget* window, const QStringList& results);

QList<looks::Finding> textsOf(QWidget* window, const QStringList&) { return looks::cutAndCoveredTexts(window); }

QList<looks::Finding> rowsOf(QWidget* window, const QStringList&) { return looks::cutRows(window); }

QList<looks::Finding> bordersOf(QWidget* window, const QStringList&) { return looks::textsOnBorders(window); }

// The checks of a window as it opens and after a computation with its
// defaults, each of its own kinds of findings.
const LooksCheck kOpeningChecks[] = { textsOf, rowsOf, looks::resultsFromTheirEnd, bordersOf };

// What every check of kOpeningChecks finds in the window as it opens and
// after a computation with its defaults: the window is opened once for all
// of them, the first time one asks.
const QList<looks::Finding>& openingFindings(const QString& window)
{
    static QHash<QString, QList<looks::Finding>> found;
    if (const auto known = found.constFind(window); known != found.cend())
        return *known;
    closeWindowsAndMessages();
    // Read before the window is opened: its first reading opens and closes
    // the windows it reads.
    const QSet<QString> choosers = window_states::choosersOfOtherStates(window);
    QWidget* w = testing_support::open(window);
    QCoreApplication::processEvents();
    QList<looks::Finding> all;
    for (const LooksCheck check : kOpeningChecks)
        all += check(w, resultsOf(w));
    if (computeOnce(w)) {
        for (const LooksCheck check : kOpeningChecks)
            all += check(w, resultsOf(w));
    }
    // The results written again with their own texts, each after its user
    // put the cursor at its end and left the box.
    if (const std::optional<QString> how = window_readers::rewriteResultsWithTheirOwnTexts(w)) {
        QCoreApplication::processEvents();
        for (looks::Finding f : looks::resultsFromTheirEnd(w, resultsOf(w))) {
            f.detail += u", written again "_s + *how;
            all << f;
        }
    }
    // Written again with the result boxes' signals blocked, and with the
    // keyboard left in each result box by what takes no keyboard from it.
    // A step that closes the window has it opened again.
    QPointer<QWidget> held = w;
    for (const auto& [box, away] : window_readers::resultsWrittenAwayFromTheirBeginning(
             held, [&window] { return testing_support::open(window); }, choosers))
        all << looks::Finding { window, box, u"result start"_s, away };
    closeWindowsAndMessages();
    return *found.insert(window, all);
}

// What the checks of the kinds given find as the window opens and after a
// computation with its defaults, less what the form means; entries of the
// lists that are no longer found are told, so they can go.
QStringList unexpectedFindings(const QString& window, const QStringList& kinds)
{
    QList<looks::Finding> found;
    for (const looks::Finding& f : openingFindings(window)) {
        if (kinds.contains(f.kind))
            found << f;
    }
    QStringList unexpected = looks::unintended(found);
    unexpected.removeDuplicates();
    tellEntriesNoLongerFound(window, kinds, found);
    return unexpected;
}

// A caption as it shows: its text and its control's place.
struct ShownCaption {
    QString text;
    QRect place;
    bool operator==(const ShownCaption&) const = default;
};

using ShownCaptions = QHash<const QWidget*, ShownCaption>;

// The caption each control shown draws (a label's, an option's or a check
// box's text), by control.
ShownCaptions shownCaptions(QWidget* window)
{
    ShownCaptions shown;
    for (QWidget* c : looks::shownControls(window)) {
        if (const auto* label = qobject_cast<const QLabel*>(c))
            shown.insert(c, { label->text(), c->geometry() });
        else if (qobject_cast<const QCheckBox*>(c) || qobject_cast<const QRadioButton*>(c))
            shown.insert(c, { static_cast<const QAbstractButton*>(c)->text(), c->geometry() });
    }
    return shown;
}

// The captions shown after a step that were hidden before it, read
// otherwise or stood elsewhere.
QSet<const QWidget*> changedCaptions(const ShownCaptions& before, const ShownCaptions& after)
{
    QSet<const QWidget*> changed;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const auto was = before.constFind(it.key());
        if (was == before.cend() || *was != it.value())
            changed.insert(it.key());
    }
    return changed;
}

// Picks every entry of every list the window shows as it opens, as its user
// does, calling afterEach with what was picked after each pick: a drop-down
// list's first entry from its opened list, each next one with the Down key
// on the closed box (the way a user runs through a list), a list box's
// entries each with a click. The entries no pick reached (the list hidden or
// disabled by a pick before, an entry the Down key passes over) are returned.
// The lists in `leftOut` are not picked.
QStringList pickEveryEntry(QWidget* w, const std::function<void(const QString& picked)>& afterEach,
    const QSet<const QWidget*>& leftOut = {})
{
    const auto usable = [w](const QWidget* list) { return list && list->isVisibleTo(w) && list->isEnabledTo(w); };
    QList<QPointer<QWidget>> lists;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if ((qobject_cast<QComboBox*>(c) || qobject_cast<QListWidget*>(c)) && c->window() == w && usable(c)
            && !leftOut.contains(c))
            lists << c;
    }
    QStringList unreached;
    for (const QPointer<QWidget>& list : lists) {
        if (!usable(list))
            continue;
        const QString name = list->objectName();
        QSet<int> reached;
        int count = 0;
        const auto picked = [&](int index, const QString& text) {
            reached.insert(index);
            afterEach(u"%1 entry %2 \"%3\""_s.arg(name).arg(index).arg(text));
        };
        if (auto* box = qobject_cast<QComboBox*>(list.data())) {
            count = box->count();
            if (count > 0) {
                testing_support::pickEntry(box, 0);
                if (QTest::currentTestFailed())
                    return unreached;
                picked(box->currentIndex(), box->currentText());
            }
            for (int step = 1; step < count && usable(list); ++step) {
                const int from = box->currentIndex();
                QTest::keyClick(keyTarget(box), Qt::Key_Down);
                if (!list || box->currentIndex() == from)
                    break;
                picked(box->currentIndex(), box->currentText());
            }
        } else {
            auto* rows = static_cast<QListWidget*>(list.data());
            count = rows->count();
            for (int row = 0; row < count && usable(list) && row < rows->count(); ++row) {
                const QString text = rows->item(row)->text();
                testing_support::clickEntry(rows, row);
                picked(row, text);
            }
        }
        for (int index = 0; index < count; ++index) {
            if (!reached.contains(index))
                unreached << u"%1 entry %2"_s.arg(name).arg(index);
        }
    }
    return unreached;
}

// Picks every entry of every list the window shows (pickEveryEntry) and
// measures the captions each pick writes, shows or moves: what is cut or
// covered, each with the pick after which it was; the entries no pick
// reached go to `unreached`; the lists in `leftOut` are not picked.
QStringList captionsCutByEveryPick(QWidget* w, QStringList& unreached, const QSet<const QWidget*>& leftOut = {})
{
    ShownCaptions shown = shownCaptions(w);
    QStringList unexpected;
    unreached += pickEveryEntry(w, [&](const QString& picked) {
        const ShownCaptions now = shownCaptions(w);
        const QSet<const QWidget*> changed = changedCaptions(shown, now);
        shown = now;
        if (changed.isEmpty())
            return;
        for (const looks::Finding& f : looks::cutAndCoveredTexts(w, &changed)) {
            if (!looks::listed(f))
                unexpected << u"%1 after %2: \"%3\""_s.arg(looks::describe(f), picked,
                    now.value(child<QWidget>(w, f.control)).text);
        }
    }, leftOut);
    testing_support::takeMessages();
    return unexpected;
}

// The entries of every list a window shows, by list.
QHash<const QWidget*, QStringList> shownListEntries(QWidget* w)
{
    QHash<const QWidget*, QStringList> shown;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (c->window() != w || !c->isVisibleTo(w))
            continue;
        if (auto* box = qobject_cast<QComboBox*>(c))
            shown.insert(c, testing_support::entries(box));
        else if (auto* rows = qobject_cast<QListWidget*>(c))
            shown.insert(c, testing_support::entries(rows));
    }
    return shown;
}

// Every label that shows a picture shows one of its contents' size, so a
// sketch and the dimension labels over it grow together where only the font
// grows; a picture a pixel or two off its box (a frame's rounding) counts as
// of its size. The pictures meant a few pixels smaller or larger than their
// boxes (and the keys whose picture is meant smaller than the key) are
// listed, each with why; they stay within an eighth of their box's
// size each way, so that they too grow with it (a picture left at its 96-DPI
// size is a fifth smaller than its box at 120 DPI).
namespace pictures {

constexpr int kSlack = 2;
constexpr double kListedPart = 0.125;
// At the least, for a small picture.
constexpr int kListedSlack = 4;

struct MeantSmaller {
    QString window;
    QString control;
    QString reason;
};

const QList<MeantSmaller>& meantSmaller()
{
    // A control ending in "*" stands for every control whose name begins so
    // (every picture of a row).
    static const QList<MeantSmaller> table = {
        { u"Dwutawr_1"_s, u"Рисунок1"_s, u"the section is drawn at the box's top left, 5 pixels short of its "
            "right and bottom at 96 DPI, and the dimension texts are placed on it there"_s },
        { u"Форма16"_s, u"Рисунок1"_s, u"the channel's sketch runs 11 pixels past its box's right at 96 DPI, "
            "cut there, with the dimension texts placed on it"_s },
        { u"Форма16"_s, u"Рисунок2"_s, u"as Рисунок1, the other kind of channel"_s },
        { u"Форма25"_s, u"Рисунок2"_s, u"the bent channel is drawn 5 pixels shorter than its frame, centred, "
            "with the dimension texts placed on it"_s },
        { u"Форма25"_s, u"Рисунок4"_s, u"as Рисунок2, the other kind of bent channel"_s },
        { u"Shplinty"_s, u"Рисунок1"_s, u"the cotter pin is drawn 14 pixels short of its frame's right at 96 "
            "DPI, with the dimension texts placed on it"_s },
        { u"Gayki"_s, u"Рисунок2"_s, u"the nut's sketch is drawn a little inside its frame, the dimension "
            "texts placed on it"_s },
        { u"Gayki"_s, u"И1(*"_s, u"a nut group's picture keeps its size as the chosen group's frame thickens "
            "to a sunken panel, so the row does not jump"_s },
        { u"Shaiby"_s, u"Рисунок1"_s, u"the washer's sketch is drawn a little inside its frame, the dimension "
            "texts placed on it"_s },
        { u"Shaiby"_s, u"И1(*"_s, u"a standard's picture keeps its size as the chosen one's frame thickens, "
            "so the row does not jump"_s },
        { u"ФормаШурупы"_s, u"Рисунок1"_s, u"the wood screw's sketch is drawn 14 pixels short of its frame's "
            "right at 96 DPI, with the dimension texts placed on it"_s },
        { u"Figury"_s, u"Стрелка3"_s, u"the page arrow stands at the top of its box, 11 pixels shorter at 96 "
            "DPI, beside the result rows it turns"_s },
        { u"Primer_o"_s, u"Изображение*"_s, u"an example is drawn with a pixel of white inside its frame at 96 "
            "DPI, a few pixels where the box grows"_s },
        { u"Tela"_s, u"Рисунок1"_s, u"a solid's picture is drawn at its box's outer size, its edge under the "
            "frame"_s },
        { u"raschet_bolt"_s, u"Изображение3"_s, u"a joint's picture stays inside the frame the chosen joint "
            "takes, so it keeps its place as the choice moves"_s },
        { u"raschet_bolt"_s, u"Изображение4"_s, u"as Изображение3, the other joint"_s },
        { turned_part_controls::kWindow, turned_part_controls::given_names::addRowButton,
            u"the key's plus is drawn at two thirds of its square key"_s },
        { turned_part_controls::kWindow, turned_part_controls::given_names::removeRowButton,
            u"as the add key's plus, the minus"_s },
    };
    return table;
}

bool isMeantSmaller(const QString& window, const QString& control)
{
    return std::any_of(meantSmaller().cbegin(), meantSmaller().cend(), [&](const MeantSmaller& m) {
        return m.window == window
            && (m.control.endsWith(u'*') ? control.startsWith(m.control.chopped(1)) : m.control == control);
    });
}

// The shown labels whose picture is not of their contents' size, each with
// both sizes and what had been done when it was found.
QStringList notOfTheirBoxes(QWidget* w, const QString& window, const QString& after)
{
    QStringList found;
    for (QLabel* label : w->findChildren<QLabel*>()) {
        if (label->window() != w || !label->isVisibleTo(w) || label->pixmap().isNull() || label->hasScaledContents())
            continue;
        const QSize shown = label->pixmap().deviceIndependentSize().toSize();
        const QSize box = label->contentsRect().size();
        const QString name = looks::namedControl(label)->objectName();
        const bool listed = isMeantSmaller(window, name);
        const auto near = [listed](int picture, int side) {
            return std::abs(picture - side) <= (listed ? std::max(kListedSlack, int(side * kListedPart)) : kSlack);
        };
        if (!near(shown.width(), box.width()) || !near(shown.height(), box.height()))
            found << u"%1 %2: picture %3x%4 in a box of %5x%6 (%7)"_s.arg(window, name)
                         .arg(shown.width())
                         .arg(shown.height())
                         .arg(box.width())
                         .arg(box.height())
                         .arg(after);
    }
    return found;
}

// Every key's picture fills its key, less the key's frame, on the side it
// fills best (a key wider than high keeps its square picture at its height),
// so that it grows with its key where only the font grows: a picture of a
// size written out in pixels stays small in a key a fifth larger at 120 DPI
// and falls below the share. The keys whose picture is meant smaller are
// listed with the pictures meant smaller (meantSmaller), at a smaller share.
constexpr double kKeyShare = 0.75;
constexpr double kListedKeyShare = 0.6;

// The keys of the window whose picture is not within its key or fills less
// of it than its share, each with both sizes.
QStringList keyPicturesNotFillingTheirKeys(QWidget* w, const QString& window)
{
    QStringList found;
    for (QAbstractButton* key : w->findChildren<QAbstractButton*>()) {
        // Qt's own keys (a menu bar's extension arrow) take the style's icons.
        if (key->window() != w || key->icon().isNull() || key->objectName().startsWith(u"qt_"_s))
            continue;
        const QSize icon = key->iconSize();
        const QSize box = key->size();
        const QString name = looks::namedControl(key)->objectName();
        const bool listed = isMeantSmaller(window, name);
        const double filled = std::max(double(icon.width()) / box.width(), double(icon.height()) / box.height());
        const bool within = icon.width() <= box.width() && icon.height() <= box.height();
        if (!within || filled < (listed ? kListedKeyShare : kKeyShare))
            found << u"%1 %2: picture %3x%4 on a key of %5x%6"_s.arg(window, name)
                         .arg(icon.width())
                         .arg(icon.height())
                         .arg(box.width())
                         .arg(box.height());
    }
    return found;
}

// Each finding once, with the first step after which it was.
QStringList firstOfEach(const QStringList& found)
{
    QStringList first;
    QSet<QString> seen;
    for (const QString& f : found) {
        const QString what = f.section(u" ("_s, 0, 0);
        if (!seen.contains(what)) {
            seen.insert(what);
            first << f;
        }
    }
    return first;
}

} // namespace pictures

// What one pass over a solid or a figure chosen finds, for the captions'
// check and the pictures' check alike.
struct ChoiceFindings {
    QList<looks::Finding> captions; // cut or covered, after each step
    QStringList cutByPicks; // captions a list's pick cut or covered
    QStringList unreached; // list entries no pick reached
    QStringList pictures; // pictures not of their boxes, after each step
};

// The steps of a pass over a solid or a figure chosen: the window opened
// and brought to the choice, each of its variants clicked, every entry of
// the lists the choice shows or fills anew picked, then "Считать". A pass
// whose picks failed the check stops there.
ChoiceFindings passOverChoice(const QString& window, const QStringList& reach)
{
    ChoiceFindings f;
    QWidget* w = testing_support::open(window);
    QCoreApplication::processEvents();
    const QHash<const QWidget*, QStringList> openedWith = shownListEntries(w);
    window_states::reach(w, reach);
    QCoreApplication::processEvents();
    f.pictures = pictures::notOfTheirBoxes(w, window, reach.join(u'/'));
    f.captions = looks::cutAndCoveredTexts(w);
    for (QRadioButton* variant : w->findChildren<QRadioButton*>()) {
        if (!variant->isVisibleTo(w) || variant->isChecked())
            continue;
        QTest::mouseClick(variant, Qt::LeftButton);
        QCoreApplication::processEvents();
        f.captions += looks::cutAndCoveredTexts(w);
        f.pictures += pictures::notOfTheirBoxes(w, window, variant->objectName());
    }
    // The lists the choice shows or fills anew (a solid's result set, the
    // given quantity, a figure's lists) write captions too; the lists it
    // leaves as the window opened with them (the materials) are picked
    // by captionsShowWholeForEveryListEntry.
    QSet<const QWidget*> unchanged;
    const QHash<const QWidget*, QStringList> chosenWith = shownListEntries(w);
    for (auto it = chosenWith.cbegin(); it != chosenWith.cend(); ++it) {
        if (openedWith.contains(it.key()) && openedWith.value(it.key()) == it.value())
            unchanged.insert(it.key());
    }
    f.cutByPicks = captionsCutByEveryPick(w, f.unreached, unchanged);
    if (QTest::currentTestFailed())
        return f;
    if (computeOnce(w)) {
        f.captions += looks::cutAndCoveredTexts(w);
        f.pictures += pictures::notOfTheirBoxes(w, window, u"computed"_s);
    }
    testing_support::takeMessages();
    return f;
}

} // namespace

class WindowLooksTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_regime.beginRow(); }
    void cleanup() { m_regime.endRow(); }

    // Every caption shows whole in its control and no other control stands
    // over it, unless the form puts it there.
    void captionsShowWholeAndUncovered_data() { addEveryWindowRows(); }

    void captionsShowWholeAndUncovered()
    {
        m_regime.undrawn(testing_support::NoRepaints::FirstDrawing::kept);
        QFETCH(QString, window);
        const QStringList unexpected = unexpectedFindings(window, { u"cut"_s, u"covered"_s });
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
    }

    // So too with each solid and each figure chosen (their captions are
    // written as they are chosen), as each variant is clicked, as every
    // entry of the lists it shows is picked, and after "Считать".
    void captionsShowWholeForEverySolidAndFigure_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("reach");
        for (const auto& [window, reach] : solidAndFigureChoices())
            QTest::newRow(qPrintable(window + u'/' + reach.join(u'/'))) << window << reach;
    }

    void captionsShowWholeForEverySolidAndFigure()
    {
        m_regime.undrawn(testing_support::NoRepaints::FirstDrawing::kept);
        QFETCH(QString, window);
        QFETCH(QStringList, reach);
        const ChoiceFindings pass = passOverChoice(window, reach);
        if (QTest::currentTestFailed())
            return;
        // The pictures' check over the same choices rides on this pass
        // (picturesFillTheirBoxesForEverySolidAndFigure).
        m_choicePictures.keep(QTest::currentDataTag(), pass.pictures);
        QVERIFY2(pass.unreached.isEmpty(), qPrintable(u"entries not reached: "_s + pass.unreached.join(u", "_s)));
        QStringList unexpected = pass.cutByPicks + looks::unintended(pass.captions);
        unexpected.removeDuplicates();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
    }

    // So too with every entry of every list the window shows picked as its
    // user does: the captions a pick writes, shows or moves show whole and
    // uncovered.
    void captionsShowWholeForEveryListEntry_data() { addEveryWindowRows(); }

    void captionsShowWholeForEveryListEntry()
    {
        m_regime.undrawn(testing_support::NoRepaints::FirstDrawing::kept);
        QFETCH(QString, window);
        QWidget* w = testing_support::open(window);
        QCoreApplication::processEvents();
        QStringList unreached;
        const QStringList unexpected = captionsCutByEveryPick(w, unreached);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(unreached.isEmpty(), qPrintable(u"entries not reached: "_s + unreached.join(u", "_s)));
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
    }

    // A list box is a whole number of rows high: no row shows cut.
    void listBoxesShowWholeRows_data() { addEveryWindowRows(); }

    void listBoxesShowWholeRows()
    {
        m_regime.undrawn(testing_support::NoRepaints::FirstDrawing::kept);
        QFETCH(QString, window);
        const QStringList unexpected = unexpectedFindings(window, { u"rows"_s });
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
    }

    // A list box keeps whole rows in every state a computation with the
    // window's defaults leaves: after the compute keys, each entry of a
    // mode list and each click on a list box.
    void listBoxesShowWholeRowsAfterComputing_data() { addWindowRows(); }

    void listBoxesShowWholeRowsAfterComputing()
    {
        m_regime.undrawn(testing_support::NoRepaints::FirstDrawing::kept);
        QFETCH(QString, window);
        QStringList unexpected;
        int looked = 0;
        messagesComputingWithDefaults(window, [&](QWidget* w) {
            QCoreApplication::processEvents();
            ++looked;
            unexpected += looks::unintended(looks::cutRows(w));
        });
        QVERIFY(looked > 0);
        unexpected.removeDuplicates();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
    }

    // The prism window opened on a base computed in the plane figures
    // window shows the base's result rows whole, however many they are,
    // before and after it computes.
    void prismBaseListShowsWholeRows_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<bool>("pyramid"); // opened by the pyramid key, not the prism key
        QTest::newRow("triangle, prism") << Figure::Triangle << QStringList { u"3"_s, u"4"_s, u"5"_s } << false;
        QTest::newRow("triangle, pyramid") << Figure::Triangle << QStringList { u"3"_s, u"4"_s, u"5"_s } << true;
        QTest::newRow("square, prism") << Figure::Square << QStringList { u"10"_s } << false;
        QTest::newRow("rectangle, pyramid") << Figure::Rectangle << QStringList { u"20"_s, u"10"_s } << true;
    }

    void prismBaseListShowsWholeRows()
    {
        m_regime.undrawn(testing_support::NoRepaints::FirstDrawing::kept);
        QFETCH(Figure, figure);
        QFETCH(QStringList, inputs);
        QFETCH(bool, pyramid);
        QWidget* figures = figures_controls::openPlaneFigures();
        figures_driver::computeFigure(figures, figure, 0, inputs);
        figures_driver::clickButton(
            pyramid ? figures_driver::pyramidButton(figures) : figures_driver::prismButton(figures));
        QWidget* prism = existingWindow(prism_controls::kWindow);
        QVERIFY(prism && prism->isVisible());
        QCoreApplication::processEvents();
        QVERIFY(prism_controls::baseResults(prism)->count() > 0);
        QList<looks::Finding> found = looks::cutRows(prism);
        testing_support::typeKeys(prism_controls::givenValue(prism), u"10"_s);
        if (QPushButton* compute = computeKey(prism))
            QTest::mouseClick(compute, Qt::LeftButton);
        QCoreApplication::processEvents();
        testing_support::takeMessages();
        found += looks::cutRows(prism);
        QStringList unexpected;
        for (const looks::Finding& f : found)
            unexpected << looks::describe(f);
        unexpected.removeDuplicates();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
    }

    // A result box shows the beginning of its text, however long.
    void resultBoxesShowTheirBeginning_data() { addEveryWindowRows(); }

    void resultBoxesShowTheirBeginning()
    {
        m_regime.undrawn(testing_support::NoRepaints::FirstDrawing::kept);
        QFETCH(QString, window);
        const QStringList unexpected = unexpectedFindings(window, { u"result start"_s });
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
    }

    // A text in a framed picture stands clear of the frame's border.
    void textsStandClearOfPictureBorders_data() { addEveryWindowRows(); }

    void textsStandClearOfPictureBorders()
    {
        m_regime.undrawn(testing_support::NoRepaints::FirstDrawing::kept);
        QFETCH(QString, window);
        const QStringList unexpected = unexpectedFindings(window, { u"at border"_s });
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
    }

    // Every picture a label shows is of the label's size: as the window
    // opens, after each entry of its lists is picked and after "Считать".
    void picturesFillTheirBoxes_data() { addEveryWindowRows(); }

    void picturesFillTheirBoxes()
    {
        m_regime.undrawn(testing_support::NoRepaints::FirstDrawing::kept);
        QFETCH(QString, window);
        QWidget* w = testing_support::open(window);
        QCoreApplication::processEvents();
        QStringList found = pictures::notOfTheirBoxes(w, window, u"opened"_s);
        pickEveryEntry(w, [&](const QString& picked) {
            QCoreApplication::processEvents();
            found += pictures::notOfTheirBoxes(w, window, picked);
        });
        testing_support::takeMessages();
        if (QTest::currentTestFailed())
            return;
        if (computeOnce(w))
            found += pictures::notOfTheirBoxes(w, window, u"computed"_s);
        found = pictures::firstOfEach(found);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // Every key's picture fills its key, at every font DPI as at 96.
    void keyPicturesFillTheirKeys_data() { addEveryWindowRows(); }

    void keyPicturesFillTheirKeys()
    {
        m_regime.undrawn(testing_support::NoRepaints::FirstDrawing::kept);
        QFETCH(QString, window);
        QWidget* w = testing_support::open(window);
        QCoreApplication::processEvents();
        const QStringList found = pictures::keyPicturesNotFillingTheirKeys(w, window);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // So too with each solid and each figure chosen, each of its variants
    // clicked, every entry of its lists picked and after "Считать" (the
    // captions' pass over the choice, passOverChoice): their pictures show
    // only after the choice.
    void picturesFillTheirBoxesForEverySolidAndFigure_data() { captionsShowWholeForEverySolidAndFigure_data(); }

    void picturesFillTheirBoxesForEverySolidAndFigure()
    {
        m_regime.undrawn(testing_support::NoRepaints::FirstDrawing::kept);
        QFETCH(QString, window);
        QFETCH(QStringList, reach);
        // Read from the captions' pass over the choice where it ran in this
        // process; made by the same steps where it did not.
        const std::optional<QStringList> kept = m_choicePictures.take(QTest::currentDataTag());
        const QStringList found = pictures::firstOfEach(kept ? *kept : passOverChoice(window, reach).pictures);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

private:
    // The looks read what Qt settles as it first draws a window.
    testing_support::RowRegime m_regime;
    // The pictures' findings of each solid and figure, from the captions'
    // pass over them.
    testing_support::OnePass<QStringList> m_choicePictures;
};

LARBEN_TEST_MAIN(WindowLooksTest)

} // namespace window_looks_test

#include "test_window_looks.moc"
