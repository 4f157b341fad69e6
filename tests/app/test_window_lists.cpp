// What every editable list and list box of every window does with its text
// and its choice: a text of no entry empties what the list feeds, its
// captions included, and Enter on it changes nothing; a list's chosen entry
// is the one its text names; a list box keeps its chosen entry shown.
#include "tests/app/window_contract.h"
#include "common/ui/compute_count_ui.h"
#include "fasteners/length/bolt_length_readers.h"
#include "fasteners/length/screw_length_readers.h"
#include "fasteners/length/stud_length_readers.h"
#include "fasteners/nails/nails_readers.h"
#include "fasteners/nuts/nuts_readers.h"
#include "fasteners/pins/cotter_pins_readers.h"
#include "fasteners/pins/pins_readers.h"
#include "fasteners/rings/retaining_rings_readers.h"
#include "fasteners/rivets/semi_tubular_rivets_readers.h"
#include "fasteners/rivets/solid_rivets_readers.h"
#include "fasteners/rivets/tubular_rivets_readers.h"
#include "fasteners/scheme/designation_scheme_readers.h"
#include "fasteners/screws/screws_readers.h"
#include "fasteners/screws/wood_screws_readers.h"
#include "fasteners/studs/studs_readers.h"
#include "fasteners/thread_exit/thread_exit_readers.h"
#include "geometry/extras/cut_cylinder_readers.h"
#include "geometry/extras/part_mass_readers.h"
#include "geometry/extras/prism_readers.h"
#include "geometry/figures/figures_readers.h"
#include "geometry/solids/solids_readers.h"
#include "rolled/pipes/copper_pipes_readers.h"
#include "rolled/pipes/pipe_blanks_readers.h"
#include "rolled/stock/clamps_readers.h"
#include "rolled/stock/designation_examples_readers.h"
#include "rolled/stock/meshes_readers.h"
#include "threads/run_outs_readers.h"
#include "tolerances/general_tolerances_readers.h"
#include "tolerances/operation_roughness_readers.h"
#include "tolerances/roughness_readers.h"
#include "welding/pipe_joints_readers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include <optional>

using namespace Qt::StringLiterals;

namespace window_lists_test {

using namespace window_contract;

namespace {

// The given names of the controls the tables below name, by window.
namespace bolt_length = bolt_length_controls::given_names;
namespace clamps = clamps_controls::given_names;
namespace cotter_pins = cotter_pins_controls::given_names;
namespace cut_cylinder = cut_cylinder_controls::given_names;
namespace designation_examples = designation_examples_controls::given_names;
namespace designation_scheme = designation_scheme_controls::given_names;
namespace figures = figures_controls::given_names;
namespace general_tolerances = general_tolerances_controls::given_names;
namespace meshes = meshes_controls::given_names;
namespace nails = nails_controls::given_names;
namespace nuts = nuts_controls::given_names;
namespace operation_roughness = operation_roughness_controls::given_names;
namespace part_mass = part_mass_controls::given_names;
namespace pins = pins_controls::given_names;
namespace pipe_blanks = pipe_blanks_controls::given_names;
namespace pipe_joints = pipe_joints_controls::given_names;
namespace prism = prism_controls::given_names;
namespace roughness = roughness_controls::given_names;
namespace run_outs = run_outs_controls::given_names;
namespace screw_length = screw_length_controls::given_names;
namespace screws = screws_controls::given_names;
namespace semi_tubular_rivets = semi_tubular_rivets_controls::given_names;
namespace solid_rivets = solid_rivets_controls::given_names;
namespace solids = solids_controls::given_names;
namespace stud_length = stud_length_controls::given_names;
namespace studs = studs_controls::given_names;
namespace thread_exit = thread_exit_controls::given_names;
namespace tubular_rivets = tubular_rivets_controls::given_names;
namespace wood_screws = wood_screws_controls::given_names;

// The list-text rule: a list's text edited to no entry empties, at once and
// without a message, every result that list feeds. A window's results are
// the boxes its contract row declares, every text box that takes no key (a
// result box) and the fields named here (labels captioned from the lists,
// a designation); a list that feeds fewer names its own. A window that
// computes only on its key names the key.
struct ListRule {
    QString list;
    // The fields this list feeds where they are not the window's.
    std::optional<QStringList> fields = std::nullopt;
    // Lists whose first entry is picked before, so that this one feeds a result.
    QStringList firstPicks = {};
    // False where choosing this list's entry again starts the window's
    // choices over (the picks of the window then come after it in effect).
    bool pickAgain = true;
    // True where the list's empty text is a choice of its own (no coating),
    // which the window computes with.
    bool emptyIsChoice = false;
    // True where a text typed into the list waits, as typed, for the next
    // key of the window that reads it, and Enter is one of the window's own
    // keys wherever the focus is (the calculator's rounding).
    bool waitsForTheWindowsKey = false;
};

struct ListFeeds {
    QString window;
    // Fields fed besides the declared results and the boxes that take no key.
    QStringList fed = {};
    // The key that computes; empty where the window computes as the lists change.
    QString computeKey = {};
    QList<ListRule> lists = {};
    // What the user does before the window computes, in this order: boxes
    // typed into, lists whose first entry is picked; before them, the path
    // through the window's menu and the controls clicked.
    QList<QPair<QString, QString>> typed = {};
    QStringList picks = {};
    // Declared results that no list feeds (a running total, an input the
    // window fills in for the user).
    QStringList notFed = {};
    QStringList menu = {};
    QStringList clicks = {};
    // How the window is opened where the registry's plain opening computes
    // nothing (a window that another one hands its data to).
    std::function<QWidget*()> open = {};
};

const QList<ListFeeds>& listFeeds()
{
    using Rule = ListRule;
    static const QList<ListFeeds> table = {
        // Each list of the examples explains its own choice.
        { .window = designation_examples_controls::kWindow,
            .lists = { { designation_examples::steelGrade, QStringList() },
                { designation_examples::productType, QStringList { designation_examples::productStandard } },
                { designation_examples::purposeGroup, QStringList { designation_examples::groupMeaning } },
                { designation_examples::exampleList, QStringList { designation_examples::exampleText } } } },
        // The scheme's example list explains the example chosen.
        { .window = designation_scheme_controls::kWindow,
            .lists = { { designation_scheme::exampleList, QStringList { designation_scheme::exampleWords } } } },
        // The lay of the surface chooses its sketch and symbol only.
        { .window = roughness_controls::kWindow, .lists = { { roughness::layDirection, QStringList() } } },
        // The calculator's rounding rounds register Y when it is picked; a
        // rounding typed waits for the next key that rounds.
        { .window = u"Форма1"_s, .lists = { { .list = u"Знак"_s, .fields = QStringList(), .waitsForTheWindowsKey = true } } },
        { .window = general_tolerances_controls::kWindow,
            .fed = QStringList { general_tolerances::toleranceValue },
            .lists = { Rule { .list = general_tolerances::toleranceKind, .pickAgain = false } },
            .picks = QStringList { general_tolerances::sizeInterval, general_tolerances::accuracyDegree } },
        { .window = operation_roughness_controls::kWindow,
            .fed = QStringList { operation_roughness::economicalRoughness, operation_roughness::achievableRoughness } },
        { .window = meshes_controls::kWindow, .fed = QStringList { meshes::mass } },
        { .window = run_outs_controls::kWindow,
            .fed = QStringList { run_outs::undercutResult, run_outs::runOutResult, run_outs::grooveWidthResult,
                run_outs::grooveDiameterResult, run_outs::chamferResult } },
        { .window = thread_exit_controls::kWindow,
            .fed = QStringList { thread_exit::undercutCaption, thread_exit::runOutCaption,
                thread_exit::grooveWidthMinCaption, thread_exit::grooveWidthMaxCaption,
                thread_exit::grooveRadiusCaption, thread_exit::grooveDiameterCaption } },
        // The grade feeds the designation only: the mass is of steel.
        { .window = pipe_blanks_controls::kWindow,
            .lists = { { pipe_blanks::steelGrade, QStringList { pipe_blanks::designation } } } },
        // The part mass is the running total, kept by its own keys.
        { .window = part_mass_controls::kWindow,
            .typed
            = { { part_mass::firstSize, u"10"_s }, { part_mass::secondSize, u"10"_s }, { part_mass::length, u"10"_s } },
            .notFed = QStringList { part_mass::partMass } },
        // The inner leg is filled in by the conditions as an input.
        // The electrode brand feeds the electrodes' mass; an empty one, as a
        // group leaves it, is none chosen.
        { .window = pipe_joints_controls::kWindow,
            .lists = { Rule { .list = pipe_joints::electrodeBrandList,
                .fields = QStringList { pipe_joints::electrodeMass },
                .emptyIsChoice = true } },
            .notFed = QStringList { pipe_joints::innerLeg } },
        { .window = figures_controls::kWindow,
            .fed = figures::result,
            .computeKey = figures::computeButton,
            // The angle unit feeds the angles only, and the rectangle shows none.
            .lists = { { figures::angleUnitList, QStringList() } },
            .typed = { { figures::input_0, u"20"_s }, { figures::input_1, u"10"_s } },
            // A thumbnail the window makes, which its form does not hold.
            .clicks = names({ u"И_0(2)" }) },
        { .window = solids_controls::kWindow,
            .computeKey = solids::computeButton,
            // The angle unit feeds the angles only.
            .lists = { { solids::materialList, QStringList { solids::massResult } },
                { solids::angleUnitList, QStringList { solids::result_6, solids::result_7 } } },
            .typed = { { solids::input_0, u"10"_s } },
            .menu = solids_controls::menu::kOctahedron },
        { .window = cut_cylinder_controls::kWindow,
            .computeKey = cut_cylinder::computeButton,
            .lists = { { cut_cylinder::materialList, QStringList { cut_cylinder::massResult } } },
            .typed = { { cut_cylinder::outerDiameter, u"10"_s }, { cut_cylinder::length, u"20"_s },
                { cut_cylinder::cutAngle, u"30"_s } } },
        { .window = prism_controls::kWindow,
            .fed = prism::result,
            .lists = { { prism::materialList, QStringList { prism::result_4 } } },
            .typed = { { prism::givenValue, u"10"_s } },
            .open = prism_controls::openOnSquare },
        { .window = nuts_controls::kWindow,
            .fed = nuts::dimensionLabel,
            .lists = { { nuts::materialList, QStringList { nuts::massResult } } } },
        { .window = screws_controls::kWindow,
            .fed = QStringList { screws::massResult, screws::designationResult } + screws::dimensionLabel,
            .lists = { { screws::materialList, QStringList { screws::massResult } },
                { screws::lengthList,
                    QStringList { screws::massResult, screws::designationResult, screws::dimensionLabel_4,
                        screws::dimensionLabel_5, screws::dimensionLabel_6 } } } },
        { .window = wood_screws_controls::kWindow,
            .lists = { { wood_screws::materialList, QStringList { wood_screws::massResult } } } },
        { .window = nails_controls::kWindow,
            .fed = QStringList { nails::designation, nails::massResult } + nails::size },
        { .window = solid_rivets_controls::kWindow,
            .fed = QStringList { solid_rivets::designation, solid_rivets::groupGrade, solid_rivets::groupKind } },
        { .window = semi_tubular_rivets_controls::kWindow,
            .fed = QStringList { semi_tubular_rivets::designation, semi_tubular_rivets::groupGrade,
                semi_tubular_rivets::groupKind } },
        { .window = tubular_rivets_controls::kWindow,
            .fed = QStringList { tubular_rivets::designation, tubular_rivets::groupGrade, tubular_rivets::groupKind } },
        // An empty coating code or thickness is no coating.
        { .window = cotter_pins_controls::kWindow,
            .lists = { Rule { .list = cotter_pins::coatingThickness,
                           .firstPicks = QStringList { cotter_pins::coatingCode },
                           .emptyIsChoice = true },
                Rule { .list = cotter_pins::coatingCode, .emptyIsChoice = true } } },
        { .window = clamps_controls::kWindow,
            .lists = { { clamps::materialOrDensity, QStringList { clamps::mass } } } },
        // An empty coating is no coating.
        { .window = pins_controls::kWindow,
            .lists
            = { Rule { .list = pins::coating, .fields = QStringList { pins::designation }, .emptyIsChoice = true } } },
        // With a nut, the nut list feeds the nut, the nut's washer list the
        // washer.
        { .window = bolt_length_controls::kWindow,
            .fed = QStringList { bolt_length::engagementDepth, bolt_length::headWasherThickness,
                bolt_length::nutWasherThickness, bolt_length::nutHeight, bolt_length::largestThickness,
                bolt_length::designation },
            .lists = { { bolt_length::nutStandard,
                           QStringList { bolt_length::nutHeight, bolt_length::largestThickness, bolt_length::designation } },
                { bolt_length::nutWasherStandard,
                    QStringList {
                        bolt_length::nutWasherThickness, bolt_length::largestThickness, bolt_length::designation } } },
            .typed = { { bolt_length::clampedThickness, u"20"_s } } },
        { .window = screw_length_controls::kWindow,
            .fed = QStringList { screw_length::washerThickness, screw_length::engagementDepth,
                screw_length::largestThickness, screw_length::designation },
            .typed = { { screw_length::clampedThickness, u"20"_s } } },
        { .window = stud_length_controls::kWindow,
            .fed = QStringList { stud_length::upperNutHeight, stud_length::upperWasherThickness,
                stud_length::lowerWasherThickness, stud_length::lowerNutHeight, stud_length::pitchAllowance,
                stud_length::largestThickness, stud_length::designation },
            // The nut lists feed the nut, the washer lists the washer (the
            // lower ones those of a stud through the parts).
            .lists = { { stud_length::upperNutStandard,
                           QStringList {
                               stud_length::upperNutHeight, stud_length::largestThickness, stud_length::designation } },
                { stud_length::upperWasherStandard,
                    QStringList { stud_length::upperWasherThickness, stud_length::largestThickness,
                        stud_length::designation } },
                { stud_length::lowerNutStandard,
                    QStringList {
                        stud_length::lowerNutHeight, stud_length::largestThickness, stud_length::designation } },
                { stud_length::lowerWasherStandard,
                    QStringList { stud_length::lowerWasherThickness, stud_length::largestThickness,
                        stud_length::designation } } },
            .typed = { { stud_length::clampedThickness, u"20"_s } } },
        // The length feeds neither the shank nor the screw-in end.
        { .window = studs_controls::kWindow,
            .fed = QStringList { studs::shankLabel, studs::leftThreadLengthLabel, studs::rightThreadLengthLabel,
                studs::totalLengthLabel },
            .lists = { { studs::materialList, QStringList { studs::massResult } },
                Rule { .list = studs::standardList, .pickAgain = false },
                { studs::lengthList,
                    QStringList { studs::massResult, studs::designationResult, studs::rightThreadLengthLabel,
                        studs::totalLengthLabel } } },
            .picks = QStringList { studs::sizeList, studs::lengthList } },
    };
    return table;
}

const ListFeeds* listFeedsOf(const QString& window)
{
    for (const ListFeeds& f : listFeeds()) {
        if (f.window == window)
            return &f;
    }
    return nullptr;
}

const ListRule* listRuleOf(const QString& window, const QString& list)
{
    if (const ListFeeds* feeds = listFeedsOf(window)) {
        for (const ListRule& rule : feeds->lists) {
            if (rule.list == list)
                return &rule;
        }
    }
    return nullptr;
}

// The editable lists of a window that its user sees, by name.
QStringList editableLists(const QWidget* window)
{
    QStringList names;
    for (const QComboBox* box : window->findChildren<QComboBox*>()) {
        if (box->isEditable() && box->isVisibleTo(window) && box->isEnabled() && !box->objectName().isEmpty())
            names << box->objectName();
    }
    return names;
}

// The fields a list of the window feeds.
QStringList fedFields(const QString& name, const QWidget* window, const QString& list)
{
    const ListFeeds* feeds = listFeedsOf(name);
    if (const ListRule* rule = listRuleOf(name, list); rule && rule->fields)
        return *rule->fields;
    QStringList fields = resultsOf(window);
    for (const QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        const QVariant allowed = edit->property("allowedKeys");
        if (allowed.isValid() && allowed.toString().isEmpty() && !qobject_cast<QComboBox*>(edit->parentWidget())
            && edit->isVisibleTo(window) && !fields.contains(edit->objectName()))
            fields << edit->objectName();
    }
    if (feeds) {
        fields << feeds->fed;
        for (const QString& other : feeds->notFed)
            fields.removeAll(other);
    }
    fields.removeDuplicates();
    return fields;
}

// The inputs of the solids whose limits the numbers typed into a state's
// boxes do not meet, by the path to the solid: a worked example's (the
// sprocket's valley below its tips for the fewest teeth, the ball layer's
// chord within its ball and a low layer).
const QList<std::pair<QStringList, QStringList>> kStateInputs = {
    { solids_controls::menu::kSprocket, { u"10"_s, u"4"_s, u"5"_s, u"10"_s } },
    { solids_controls::menu::kBallLayer, { u"5"_s, u"8"_s, u"1"_s } },
};

// One editable list of a window tried as its user tries it: the window
// opened and brought to compute as its row of listFeeds() says, from the
// entry the list shows chosen again by the user (its first where it shows
// none). A failed step fails the test; the caller returns when
// QTest::currentTestFailed().
class ListTrial {
public:
    // The trial of the test row's window and list; none where a step failed.
    static std::unique_ptr<ListTrial> ofRow()
    {
        QFETCH(QString, window);
        QFETCH(QString, list);
        QFETCH(QStringList, reach);
        auto trial = std::make_unique<ListTrial>(window, list, reach);
        return QTest::currentTestFailed() ? nullptr : std::move(trial);
    }

    // The window opened and brought to compute as its row of listFeeds()
    // says, then the choice that shows the lists of a solid or a figure:
    // `reach`, a path through the window's menu or a picture clicked.
    static QWidget* openWindow(const QString& window, const QStringList& reach)
    {
        const ListFeeds* feeds = listFeedsOf(window);
        QWidget* w = feeds && feeds->open ? feeds->open() : testing_support::open(window);
        if (!w)
            return nullptr;
        QStringList menu = feeds ? feeds->menu : QStringList();
        QStringList clicks = feeds ? feeds->clicks : QStringList();
        if (!reach.isEmpty())
            (w->findChild<QMenu*>(reach.front()) ? menu : clicks) = reach;
        for (const QStringList& choice : { menu, clicks }) {
            if (!choice.isEmpty())
                window_states::reach(w, choice);
        }
        if (feeds) {
            for (const auto& [name, text] : feeds->typed)
                testing_support::retype(keyTarget(child<QWidget>(w, name)), text);
        }
        // A state beyond the opening shows inputs of its own (a solid's, a
        // figure's): each it leaves empty takes a number, each next one a
        // larger one; a solid with limits of its own takes its inputs from
        // kStateInputs.
        if (!reach.isEmpty()) {
            const auto own = std::find_if(kStateInputs.begin(), kStateInputs.end(),
                [&](const auto& given) { return given.first == reach; });
            if (own == kStateInputs.end()) {
                typeNumbers(w, true, 1);
            } else {
                qsizetype next = 0;
                for (QLineEdit* edit : numberBoxes(w))
                    testing_support::retype(keyTarget(edit), own->second.value(next++));
            }
        }
        return w;
    }

    // The number boxes the window shows, in its order.
    static QList<QLineEdit*> numberBoxes(QWidget* w)
    {
        QList<QLineEdit*> boxes;
        for (QLineEdit* edit : w->findChildren<QLineEdit*>()) {
            const QString allowed = edit->property("allowedKeys").toString();
            if (edit->isVisibleTo(w) && edit->isEnabledTo(w) && !edit->isReadOnly() && allowed.contains(u'0')
                && allowed.contains(u'9') && !qobject_cast<QComboBox*>(edit->parentWidget()))
                boxes << edit;
        }
        return boxes;
    }

    // Types into the number boxes the window shows, each empty one (every
    // one where not `emptyOnly`) in turn, 10 and on by `step`.
    static void typeNumbers(QWidget* w, bool emptyOnly, int step)
    {
        int number = step > 0 ? 10 : 10 - step * 10;
        for (QLineEdit* edit : numberBoxes(w)) {
            if (edit->text().isEmpty() || !emptyOnly) {
                testing_support::retype(keyTarget(edit), QString::number(number));
                number += 3 * step;
            }
        }
    }

    // The trial of the window's list; in `opened` where it is given (the
    // window as openWindow(window, reach) opened it, tried with its other
    // lists before), else in the window opened anew.
    ListTrial(const QString& window, const QString& list, const QStringList& reach = {}, QWidget* opened = nullptr)
        : m_name(window)
        , m_feeds(listFeedsOf(window))
        , m_rule(listRuleOf(window, list))
    {
        m_window = opened ? opened : openWindow(window, reach);
        QVERIFY(m_window);
        m_box = child<QComboBox>(m_window, list);
        pickOthers();
        m_entry = std::max(m_box->currentIndex(), 0);
        computeAgain();
        // A solid or figure whose inputs must fall (an upper base below the
        // lower one, a layer within its ball) computes from them each
        // smaller than the one before.
        if (!reach.isEmpty() && shown(fields()).isEmpty()) {
            typeNumbers(m_window, false, -1);
            computeAgain();
        }
    }

    QString name() const { return m_name; }
    QWidget* window() const { return m_window; }
    QComboBox* box() const { return m_box; }
    // The entry the window computes from.
    int entry() const { return m_entry; }
    // False where choosing an entry of the list starts the window's choices
    // over.
    bool picksAgain() const { return !m_rule || m_rule->pickAgain; }
    // True where a text typed into the list waits for the window's own key.
    bool waitsForTheWindowsKey() const { return m_rule && m_rule->waitsForTheWindowsKey; }
    // True where the list's text, cut, is an empty one that chooses none.
    bool emptyChoiceLeft() const { return m_rule && m_rule->emptyIsChoice && m_box->currentText().isEmpty(); }
    // True where the list's choice is only shown.
    bool feedsNothing() const { return m_rule && m_rule->fields && m_rule->fields->isEmpty(); }
    // The result fields the list feeds.
    QStringList fields() const { return fedFields(m_name, m_window, m_box->objectName()); }
    // "name=text" of each of the fields that shows a text.
    QStringList shown(const QStringList& fields) const
    {
        QStringList texts;
        for (const QString& name : fields) {
            if (const QString text = shownText(m_window, name); !text.isEmpty())
                texts << name + u'=' + text;
        }
        return texts;
    }
    // True where the list's text names an entry: it reads as one, or as one
    // but for the blanks at its ends, which do not show (a blank text names
    // an empty entry).
    bool textIsEntry() const
    {
        const QString text = m_box->currentText();
        const QStringList all = testing_support::entries(m_box);
        return all.contains(text) || std::any_of(all.begin(), all.end(), [&text](const QString& entry) {
            return entry.trimmed() == text.trimmed();
        });
    }

    // The window computed again from its entry: the entry chosen again
    // where that keeps the window's choices, then the compute key.
    void computeAgain()
    {
        if (picksAgain())
            testing_support::pickEntry(m_box, m_entry);
        pressComputeKey();
    }
    // The list's entry at `index` chosen from its opened list, the window's
    // other choices made again where it started them over, and the compute
    // key.
    void choose(int index)
    {
        testing_support::pickEntry(m_box, index);
        if (!picksAgain())
            pickOthers();
        pressComputeKey();
    }
    // The list's entry at `index` picked from its opened list, the
    // window's other choices made again where it started them over; no
    // compute key.
    void pick(int index)
    {
        testing_support::pickEntry(m_box, index);
        if (!picksAgain())
            pickOthers();
    }
    // The same with `text` pasted over the list's text in place of the pick.
    void pasteOver(const QString& text)
    {
        m_box->setFocus();
        testing_support::pasteText(m_box->lineEdit(), text);
        if (!picksAgain())
            pickOthers();
    }
    // The window's compute key pressed by code, where it computes on one,
    // the focus left where it is; the messages it shows are left to the
    // caller.
    void computeLeavingTheFocus()
    {
        if (m_feeds && !m_feeds->computeKey.isEmpty())
            child<QPushButton>(m_window, m_feeds->computeKey)->click();
    }
    // The window's compute key pressed, where it computes on one; the
    // messages it shows are left to the caller.
    void compute()
    {
        if (m_feeds && !m_feeds->computeKey.isEmpty())
            QTest::mouseClick(child<QPushButton>(m_window, m_feeds->computeKey), Qt::LeftButton);
    }
    // Backspace at the end of the list's text until it reads as no entry;
    // false where an empty text is an entry.
    bool cutToNoEntry()
    {
        m_box->setFocus();
        m_box->lineEdit()->end(false);
        do
            QTest::keyClick(keyTarget(m_box), Qt::Key_Backspace);
        while (!m_box->currentText().isEmpty() && textIsEntry());
        return !textIsEntry();
    }

    // Backspace at the end of the list's text until none is left; false
    // where an empty text is an entry.
    bool cutToEmpty()
    {
        m_box->setFocus();
        m_box->lineEdit()->end(false);
        while (!m_box->currentText().isEmpty())
            QTest::keyClick(keyTarget(m_box), Qt::Key_Backspace);
        return !textIsEntry();
    }

    // Every other input of the window changed in turn as its user changes
    // it, each starting a run where the window computes on it: a digit
    // typed at the end of each text box, each option and check box clicked,
    // another entry of each other list chosen, the compute key pressed after
    // each. After each step after which the list is shown and its text
    // still reads as no entry, `leftOver` says what the window shows that it
    // must not; a step that made the text an entry again (a list before it
    // refilled it) is followed by the cut again. What was left over, by step.
    QStringList changeEveryOtherInput(const std::function<QStringList(const ListTrial&)>& leftOver)
    {
        QStringList found;
        const QStringList results = fields();
        QList<QPointer<QWidget>> inputs;
        for (QWidget* c : m_window->findChildren<QWidget*>()) {
            if (c == m_box || m_box->isAncestorOf(c) || c->objectName().isEmpty() || !c->isVisibleTo(m_window)
                || !c->isEnabledTo(m_window))
                continue;
            if (auto* edit = qobject_cast<QLineEdit*>(c)) {
                const QVariant allowed = edit->property("allowedKeys");
                if (edit->isReadOnly() || qobject_cast<QComboBox*>(edit->parentWidget())
                    || results.contains(edit->objectName()) || (allowed.isValid() && allowed.toString().isEmpty()))
                    continue;
            } else if (auto* list = qobject_cast<QListWidget*>(c)) {
                if (list->count() < 2)
                    continue;
            } else if (auto* other = qobject_cast<QComboBox*>(c)) {
                if (other->count() < 2)
                    continue;
            } else if (!qobject_cast<QRadioButton*>(c) && !qobject_cast<QCheckBox*>(c)) {
                continue;
            }
            inputs << c;
        }
        for (const QPointer<QWidget>& input : inputs) {
            if (!input || !input->isVisibleTo(m_window) || !input->isEnabledTo(m_window))
                continue;
            QString step = input->objectName();
            if (auto* edit = qobject_cast<QLineEdit*>(input.data())) {
                edit->setFocus();
                edit->end(false);
                testing_support::typeKeys(keyTarget(edit), u"2"_s);
                step += u" typed into"_s;
            } else if (auto* list = qobject_cast<QListWidget*>(input.data())) {
                if (list->count() < 2)
                    continue;
                testing_support::clickEntry(list, (list->currentRow() + 1) % list->count());
                step += u" entry chosen"_s;
            } else if (auto* other = qobject_cast<QComboBox*>(input.data())) {
                if (other->count() < 2)
                    continue;
                testing_support::pickEntry(other, (std::max(other->currentIndex(), 0) + 1) % other->count());
                step += u" entry picked"_s;
            } else {
                QTest::mouseClick(input, Qt::LeftButton);
                step += u" clicked"_s;
            }
            pressComputeKey();
            // A check box goes back as it was after the look (one that keeps
            // values would keep them for the next openings).
            const auto checkBackAgain = qScopeGuard([&input] {
                if (qobject_cast<QCheckBox*>(input.data()) && input->isVisible() && input->isEnabled())
                    QTest::mouseClick(input, Qt::LeftButton);
            });
            if (!m_box->isVisibleTo(m_window))
                continue;
            // A list before it left it empty, which chooses none.
            if (emptyChoiceLeft())
                break;
            if (textIsEntry()) {
                cutToNoEntry();
                testing_support::takeMessages();
                continue;
            }
            if (const QStringList left = leftOver(*this); !left.isEmpty())
                found << step + u": "_s + left.join(u", "_s);
        }
        return found;
    }

private:
    void pickOthers()
    {
        const QStringList others
            = (m_feeds ? m_feeds->picks : QStringList()) + (m_rule ? m_rule->firstPicks : QStringList());
        for (const QString& other : others)
            testing_support::pickEntry(child<QComboBox>(m_window, other), 0);
    }
    void pressComputeKey()
    {
        if (m_feeds && !m_feeds->computeKey.isEmpty())
            QTest::mouseClick(child<QPushButton>(m_window, m_feeds->computeKey), Qt::LeftButton);
        testing_support::takeMessages();
    }

    QString m_name;
    const ListFeeds* m_feeds;
    const ListRule* m_rule;
    QWidget* m_window = nullptr;
    QComboBox* m_box = nullptr;
    int m_entry = 0;
};

// The list's entry at `index` chosen from its opened list by keys while
// the focus stays where it is, as a choice that comes by code does: the
// window's focus is not moved to the list.
void chooseLeavingTheFocus(QComboBox* list, int index)
{
    list->showPopup();
    QAbstractItemView* view = list->view();
    view->setCurrentIndex(list->model()->index(index, list->modelColumn(), list->rootModelIndex()));
    QTest::keyClick(view, Qt::Key_Return);
    if (view->isVisible())
        list->hidePopup();
}

const char* const kEmptyTextIsEntry = "an empty text is an entry of this list: Backspace leaves no text that is none";

// A text pasted over the whole text of a box or a list as its user pastes
// it: Ctrl+A, Ctrl+V.
void pasteByKeys(QWidget* field, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    field->setFocus();
    QTest::keyClick(keyTarget(field), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(keyTarget(field), Qt::Key_V, Qt::ControlModifier);
}

// A box's text deleted as its user deletes it: Ctrl+A, Backspace.
void emptyByKeys(QWidget* field)
{
    field->setFocus();
    QTest::keyClick(keyTarget(field), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(keyTarget(field), Qt::Key_Backspace);
}

// The text boxes of the window that take typed input (their keys screened
// for it), shown and enabled, by name.
QStringList inputBoxes(const QWidget* w)
{
    QStringList names;
    for (const QLineEdit* edit : w->findChildren<QLineEdit*>()) {
        const QVariant allowed = edit->property("allowedKeys");
        if (!qobject_cast<const QComboBox*>(edit->parentWidget()) && edit->isVisibleTo(w) && edit->isEnabledTo(w)
            && !edit->isReadOnly() && allowed.isValid() && !allowed.toString().isEmpty()
            && !edit->objectName().isEmpty())
            names << edit->objectName();
    }
    return names;
}

const QString kSeparatorPasted = u"«,» pasted"_s;

// The inputs made empty or unreadable, in turn, under a list's text: each
// as its user leaves it.
const QList<QPair<QString, std::function<void(QWidget*)>>>& inputSpoilings()
{
    static const QList<QPair<QString, std::function<void(QWidget*)>>> ways = {
        { u"emptied"_s, [](QWidget* field) { emptyByKeys(field); } },
        { kSeparatorPasted, [](QWidget* field) { pasteByKeys(field, u","_s); } },
        { u"«abc» pasted"_s, [](QWidget* field) { pasteByKeys(field, u"abc"_s); } },
    };
    return ways;
}

// Where a window's run reads an input before the list that stands at no
// choice as the window opens or after an option, and tells of it as the
// input was spoiled (the way, as inputSpoilings() names it).
struct ReadBeforeTheList {
    QString window;
    QString input;
    QString spoiled;
};

const QList<ReadBeforeTheList> kReadBeforeTheList = {
    // The studs' run asks for the count before anything else; a count that
    // reads as no number ends it silently.
    { studs_controls::kWindow, studs::count, u"emptied"_s },
};

bool readBeforeTheList(const QString& window, const QString& input, const QString& spoiled)
{
    return std::any_of(kReadBeforeTheList.begin(), kReadBeforeTheList.end(), [&](const ReadBeforeTheList& r) {
        return r.window == window && r.input == input && r.spoiled == spoiled;
    });
}

// One row per window of the registry (every form, the reference sheets
// with it) and editable list it shows as it
// opens, then one per list that only a state beyond the opening shows (a
// solid or a figure chosen, a standard picked, a row added), for each state
// that shows it. Read from the windows once for the program.
using ListRow = std::tuple<QString, QString, QStringList>;

const QList<ListRow>& editableListRows()
{
    using Row = ListRow;
    static const QList<Row> rows = [] {
        QList<Row> all;
        for (const QString& window : window_readers::everyWindow()) {
            QWidget* w = testing_support::open(window);
            for (const QString& list : editableLists(w))
                all.append({ window + u'/' + list, list, QStringList() });
            testing_support::closeAllWindows();
        }
        QMap<QString, QStringList> shownFirst;
        for (const window_states::State& state : window_states::statesBeyondOpening()) {
            if (!shownFirst.contains(state.window)) {
                shownFirst.insert(state.window, editableLists(ListTrial::openWindow(state.window, {})));
                testing_support::closeAllWindows();
            }
            QWidget* reached = ListTrial::openWindow(state.window, state.reach);
            for (const QString& list : editableLists(reached)) {
                if (!shownFirst.value(state.window).contains(list))
                    all.append({ state.name() + u'/' + list, list, state.reach });
            }
            testing_support::closeAllWindows();
        }
        testing_support::takeMessages();
        return all;
    }();
    return rows;
}

void addEditableListRows()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("reach");
    for (const auto& [name, list, reach] : editableListRows())
        QTest::newRow(qPrintable(name)) << name.section(u'/', 0, 0) << list << reach;
}

// The same lists, one row per window and state that shows them, to be
// tried in one window.
void addEditableListsByStateRows()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("lists");
    QTest::addColumn<QStringList>("reach");
    QList<std::pair<QString, QStringList>> states;
    QList<QStringList> reaches;
    for (const auto& [name, list, reach] : editableListRows()) {
        const QString state = name.section(u'/', 0, -2);
        if (states.isEmpty() || states.last().first != state) {
            states.append({ state, {} });
            reaches.append(reach);
        }
        states.last().second << list;
    }
    for (qsizetype i = 0; i < states.size(); ++i)
        QTest::newRow(qPrintable(states[i].first)) << states[i].first.section(u'/', 0, 0) << states[i].second << reaches[i];
}

// What a user sees of the window, cheaply: the texts of its boxes, lists,
// labels, keys and checks (snapshot()), the entries of its lists and the
// tooltips of its controls, and the picture each label shows, told apart
// by its pixels only where it is another pixmap.
struct ShownLook {
    QStringList lines;
    QMap<QString, QPixmap> pictures;
};

ShownLook shownLookOf(const QWidget* window, const QWidget* leftOut)
{
    ShownLook look;
    const QString leftOutName = leftOut->objectName() + u' ';
    for (const QString& line : snapshot(window)) {
        if (!line.startsWith(u"qt_"_s) && !line.startsWith(leftOutName))
            look.lines << line;
    }
    for (const QWidget* c : window->findChildren<QWidget*>()) {
        const QString name = c->objectName();
        if (name.isEmpty() || name.startsWith(u"qt_"_s) || c == leftOut)
            continue;
        if (!c->toolTip().isEmpty())
            look.lines << name + u" tooltip "_s + c->toolTip();
        if (auto* list = qobject_cast<const QComboBox*>(c))
            look.lines << name + u" entries "_s + testing_support::entries(list).join(u'|');
        else if (auto* list = qobject_cast<const QListWidget*>(c)) {
            QStringList entries;
            for (int i = 0; i < list->count(); ++i)
                entries << list->item(i)->text();
            look.lines << name + u" entries "_s + entries.join(u'|');
        } else if (auto* label = qobject_cast<const QLabel*>(c); label && !label->pixmap().isNull())
            look.pictures.insert(name, label->pixmap());
    }
    return look;
}

// What changed between two looks, as changedLines() tells it, with each
// picture that shows other pixels.
QStringList lookChanges(const ShownLook& before, const ShownLook& after)
{
    QStringList changed = changedLines(before.lines, after.lines);
    for (auto it = after.pictures.cbegin(); it != after.pictures.cend(); ++it) {
        const QPixmap was = before.pictures.value(it.key());
        if (was.cacheKey() != it->cacheKey() && was.toImage() != it->toImage())
            changed << it.key() + u" picture changed"_s;
    }
    for (auto it = before.pictures.cbegin(); it != before.pictures.cend(); ++it) {
        if (!after.pictures.contains(it.key()))
            changed << it.key() + u" picture gone"_s;
    }
    return changed;
}

// The list's text that is an entry but for a blank at its end (a blank
// text, its empty entry) tried as the run meets it whatever starts it:
// with the focus left in the list, another list's entry chosen again (from
// its opened list, as code chooses it) and the compute key pressed by code
// give every list, caption, picture and result that the entry's own text
// gives, and so does leaving the box (Tab). Tried on the entry the window
// computes from and on an empty entry, with the first other list that
// leaves the text as typed. What differs goes to `failures`; the number of
// texts compared is returned.
int blankTextComparedWhateverStartsTheRun(ListTrial& trial, QStringList& failures)
{
    QComboBox* box = trial.box();
    QWidget* w = trial.window();
    const QStringList all = testing_support::entries(box);
    QList<int> tried = { trial.entry() };
    if (const int empty = int(all.indexOf(QString())); empty >= 0 && empty != trial.entry())
        tried << empty;
    QList<QPointer<QComboBox>> others;
    for (QComboBox* other : w->findChildren<QComboBox*>()) {
        if (other != box && !other->objectName().isEmpty())
            others << other;
    }
    // The entry chosen by the text pasted, the other list's entry chosen
    // again and the compute key pressed, the focus left in the list.
    const auto runWith = [&](int entry, const QString& text, QComboBox* other, int again) {
        trial.pick(entry);
        box->setFocus();
        if (!text.isEmpty())
            testing_support::pasteText(box->lineEdit(), text);
        const bool kept = box->currentText() == text;
        chooseLeavingTheFocus(other, again);
        trial.computeLeavingTheFocus();
        testing_support::takeMessages();
        return kept && box->currentText() == text;
    };
    int compared = 0;
    for (const int entry : tried) {
        const QString text = all.value(entry);
        const QString typed = text + u' ';
        if ((!text.isEmpty() && text.trimmed().isEmpty()) || all.contains(typed))
            continue;
        trial.pick(entry);
        for (const QPointer<QComboBox>& other : others) {
            if (!other || !other->isVisibleTo(w) || !other->isEnabledTo(w) || other->count() == 0)
                continue;
            const int again = std::max(other->currentIndex(), 0);
            if (!runWith(entry, text, other, again))
                continue;
            const ShownLook picked = shownLookOf(w, box);
            // A list the other one refills takes the text typed.
            if (!runWith(entry, typed, other, again))
                continue;
            ++compared;
            const QString as = u"%1 «%2», %3 chosen: "_s.arg(box->objectName(), typed, other->objectName());
            if (const QStringList changed = lookChanges(picked, shownLookOf(w, box)); !changed.isEmpty())
                failures << as + changed.join(u"; "_s);
            QTest::keyClick(keyTarget(box), Qt::Key_Tab);
            if (const QStringList changed = lookChanges(picked, shownLookOf(w, box)); !changed.isEmpty())
                failures << as + u"the box left: "_s + changed.join(u"; "_s);
            break;
        }
    }
    return compared;
}

// What the window's captions and descriptions show, by name: its labels,
// its text areas and the tooltips of its controls (a hidden control shows
// nothing). The tooltip of a list other than `list` describes that list's own
// entry and is left out.
QMap<QString, QString> captionsOf(const QWidget* window, const QWidget* list)
{
    QMap<QString, QString> shown;
    for (const QWidget* c : window->findChildren<QWidget*>()) {
        if (c->objectName().isEmpty() || shown.contains(c->objectName()))
            continue;
        // Another list's tooltip describes that list's own entry.
        const bool otherList
            = c != list && (qobject_cast<const QAbstractItemView*>(c) || qobject_cast<const QComboBox*>(c));
        if (!c->toolTip().isEmpty() && !otherList)
            shown.insert(c->objectName() + u" tooltip"_s, c->isVisibleTo(window) ? c->toolTip() : QString());
        QString text;
        if (auto* label = qobject_cast<const QLabel*>(c))
            text = label->text();
        else if (auto* edit = qobject_cast<const QPlainTextEdit*>(c))
            text = edit->toPlainText();
        else if (auto* edit = qobject_cast<const QTextEdit*>(c))
            text = edit->toPlainText();
        else
            continue;
        shown.insert(c->objectName(), c->isVisibleTo(window) ? text : QString());
    }
    return shown;
}

// The hash of a picture's pixels. A pixmap's pixels stay those of its
// cache key (painting on it gives it another), so each is hashed once.
size_t pixelsHash(const QPixmap& pixmap)
{
    static QHash<qint64, size_t> hashed;
    if (const auto it = hashed.constFind(pixmap.cacheKey()); it != hashed.constEnd())
        return it.value();
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    size_t hash = 0;
    for (int y = 0; y < image.height(); ++y)
        hash = qHashBits(image.constScanLine(y), size_t(image.width()) * 4, hash);
    hashed.insert(pixmap.cacheKey(), hash);
    return hash;
}

// Everything a user sees of the window (snapshot()), with the entries of
// each of its lists, the picture each of its labels shows and the tooltip
// of each control.
QStringList lookOf(const QWidget* window)
{
    QStringList seen = snapshot(window);
    // Qt's own parts of a scrolling window follow its layout, not its lists.
    seen.removeIf([](const QString& line) { return line.startsWith(u"qt_"_s); });
    for (const QWidget* c : window->findChildren<QWidget*>()) {
        const QString name = c->objectName();
        if (name.isEmpty() || name.startsWith(u"qt_"_s))
            continue;
        if (!c->toolTip().isEmpty())
            seen << name + u" tooltip "_s + c->toolTip();
        if (auto* list = qobject_cast<const QComboBox*>(c))
            seen << name + u" entries "_s + testing_support::entries(list).join(u'|');
        else if (auto* list = qobject_cast<const QListWidget*>(c)) {
            QStringList entries;
            for (int i = 0; i < list->count(); ++i)
                entries << list->item(i)->text();
            seen << name + u" entries "_s + entries.join(u'|');
        }
        if (auto* label = qobject_cast<const QLabel*>(c); label && !label->pixmap().isNull())
            seen << name + u" picture %1"_s.arg(pixelsHash(label->pixmap()));
    }
    seen.sort();
    return seen;
}

// Captions that change with a list's choice but name other controls, which
// stay as they are when the list's text is cut: they stay with them.
struct KeptCaptions {
    QString window;
    QString list;
    QStringList captions;
};

const QList<KeptCaptions> kKeptCaptions = {
    // The thread type lays the window out: what the size list holds (a pitch
    // or a designation) and the captions of the tool angle, undercut and
    // groove lists shown with them.
    { run_outs_controls::kWindow, run_outs::threadTypeList,
        QStringList {
            run_outs::sizeCaption, run_outs::toolAngleCaption, run_outs::undercutCaption, run_outs::grooveCaption } },
    // The side shows the caption of the tool angle list with the list.
    { run_outs_controls::kWindow, run_outs::sideList, QStringList { run_outs::toolAngleCaption } },
    // The joint names what its boxes hold (flange thickness or bevel, the
    // legs).
    { pipe_joints_controls::kWindow, pipe_joints::jointList,
        QStringList { pipe_joints::flangeOrBevelCaption, pipe_joints::legCaption, pipe_joints::innerLegCaption } },
    // The standard shows the caption of the execution list with the list.
    { nuts_controls::kWindow, nuts::standardList, QStringList { nuts::executionLabel } },
    // The thread labels show the size list's own choice.
    { studs_controls::kWindow, studs::standardList, QStringList { studs::rightThreadLabel } },
};

bool captionKept(const QString& window, const QString& list, const QString& caption)
{
    return std::any_of(kKeptCaptions.begin(), kKeptCaptions.end(), [&](const KeptCaptions& k) {
        return k.window == window && k.list == list && k.captions.contains(caption);
    });
}

// The beginning two texts share.
QString commonBeginning(const QString& a, const QString& b)
{
    qsizetype n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return a.left(n);
}

// The steps by which a window's user fills the list boxes it opens empty
// (numbers stored in memory 2, a solid chosen), by window: they take the
// window as the registry opened it and give the window to try.
const QMap<QString, std::function<QWidget*(QWidget*)>>& listBoxFills()
{
    using calculator_controls::key;
    static const QMap<QString, std::function<QWidget*(QWidget*)>> fills = {
        // Three numbers stored in memory 2.
        { window_readers::kMainWindow,
            [](QWidget* w) {
                for (const char16_t* step : { u"8", u"storeToMemory2", u"clearX", u"9", u"storeToMemory2", u"clearX",
                         u"7", u"storeToMemory2" })
                    QTest::mouseClick(key(w, step), Qt::LeftButton);
                return w;
            } },
        // Three expressions computed.
        { line_calculator_controls::kWindow,
            [](QWidget* w) {
                for (const QString& expression : { u"1+2"_s, u"3*4"_s, u"5-6"_s }) {
                    testing_support::retype(line_calculator_controls::expression(w), expression);
                    QTest::keyClick(line_calculator_controls::expression(w), Qt::Key_Return);
                }
                return w;
            } },
        // A diameter chosen, which fills its walls.
        { copper_pipes_controls::kWindow,
            [](QWidget* w) {
                testing_support::clickEntry(copper_pipes_controls::diameterList(w), 0);
                return w;
            } },
        // A solid of four variants chosen.
        { solids_controls::kWindow,
            [](QWidget* w) {
                window_states::reach(w, solids_controls::menu::kTruncatedCone);
                return w;
            } },
        // The base of a square handed on by the plane figures.
        { prism_controls::kWindow,
            [](QWidget*) {
                testing_support::closeAllWindows();
                return prism_controls::openOnSquare();
            } },
    };
    return fills;
}


// The lists the window shows whose chosen entry is not the one their text
// names: a text names the entry that reads as it, or as it but for blanks at
// its ends; a text of no entry chooses none.
QStringList listsAtAnotherEntry(const QWidget* w)
{
    QStringList off;
    for (const QComboBox* box : w->findChildren<QComboBox*>()) {
        if (box->objectName().isEmpty() || !box->isVisibleTo(w))
            continue;
        const QString text = box->currentText();
        const QStringList all = testing_support::entries(box);
        const auto names = [&text](const QString& entry) { return entry == text || entry.trimmed() == text.trimmed(); };
        const int chosen = box->currentIndex();
        const bool named = std::any_of(all.begin(), all.end(), names);
        if (named ? chosen < 0 || !names(all.value(chosen)) : chosen >= 0)
            off << u"%1 shows «%2», its chosen entry %3"_s.arg(
                box->objectName(), text, chosen < 0 ? u"none"_s : u"«%1»"_s.arg(all.value(chosen)));
    }
    return off;
}

// The list that has the keyboard left by Tab. What the leaving ran: the
// window's computations, what changed on view (but the control the Tab took
// the keyboard to, which shows it its own way: a list box makes its first
// entry current, and the list itself where `listAside`) and the messages
// shown, each told as `where`.
QStringList whatLeavingRan(QWidget* w, QComboBox* box, const QString& where, bool listAside = false)
{
    QStringList ran;
    testing_support::takeMessages();
    resetComputationCount(w);
    const SeenControls before = seenControls(w);
    QTest::keyClick(keyTarget(box), Qt::Key_Tab);
    if (const int count = computationCount(w); count != 0)
        ran << where + u"computed %1 time(s)"_s.arg(count);
    const QWidget* next = QApplication::focusWidget();
    while (next && next->objectName().isEmpty())
        next = next->parentWidget();
    QStringList aside;
    if (next && w->isAncestorOf(next))
        aside << next->objectName() + u' ';
    if (listAside)
        aside << box->objectName() + u' ';
    const auto besidesThose = [&aside](QStringList look) {
        look.removeIf([&aside](const QString& line) {
            return std::any_of(aside.begin(), aside.end(), [&line](const QString& name) { return line.startsWith(name); });
        });
        return look;
    };
    // The lines are written only where what was read differs.
    if (const SeenControls after = seenControls(w); !(after == before)) {
        if (const QStringList changed
            = changedLines(besidesThose(snapshotLines(before)), besidesThose(snapshotLines(after)));
            !changed.isEmpty())
            ran << where + changed.join(u"; "_s);
    }
    if (const QStringList shown = testing_support::takeMessageTexts(); !shown.isEmpty())
        ran << where + shown.join(u" | "_s);
    return ran;
}

// Each editable list the window shows left as its user leaves one he did
// not touch: given the keyboard, then Tab. What a leaving ran
// (whatLeavingRan).
QStringList whatLeavingUntouchedListsRan(QWidget* w)
{
    QStringList ran;
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        return { u"the window is not active"_s };
    for (const QPointer<QComboBox> box : w->findChildren<QComboBox*>()) {
        if (!box || !box->isEditable() || box->objectName().isEmpty() || !box->isVisibleTo(w) || !box->isEnabledTo(w))
            continue;
        box->setFocus(Qt::TabFocusReason);
        ran << whatLeavingRan(w, box, box->objectName() + u" left: "_s);
    }
    return ran;
}

// The entry of the list its user gives the text of in
// whatTypedEntriesLeft: one with an entry on either side, away from the
// chosen one, whose text alone names it, with a blank at its end too, and
// that reads otherwise than the entries beside it; -1 where none is.
int entryToGive(const QComboBox* box)
{
    const QStringList all = testing_support::entries(box);
    const qsizetype count = all.size();
    const auto sameAs = [&all](qsizetype i, qsizetype j) { return all[i].trimmed() == all[j].trimmed(); };
    const int chosen = box->currentIndex();
    for (qsizetype step = 0; step < count; ++step) {
        const qsizetype k = (std::max(chosen, 0) + count / 2 + step) % count;
        if (k < 1 || k > count - 2 || k == chosen || all[k].trimmed().isEmpty() || sameAs(k, k - 1) || sameAs(k, k + 1)
            || all.contains(all[k] + u' '))
            continue;
        bool alone = true;
        for (qsizetype other = 0; other < count && alone; ++other)
            alone = other == k || !sameAs(other, k);
        if (alone)
            return int(k);
    }
    return -1;
}

// Each editable list of three entries or more that the window shows, given
// an entry's text by its user (entryToGive): typed key by key, and pasted,
// over its whole text (Ctrl+A first), each as the entry reads and with a
// blank at its end. The entry the text names is then the chosen one; leaving
// the list (Tab) runs nothing besides what the typing ran, its text left as
// given or as the entry reads; back in it (a click), an arrow key moves from
// that entry to the one beside it. What went otherwise, by list and way.
QStringList whatGivenEntryTextsLeft(QWidget* w)
{
    QStringList left;
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        return { u"the window is not active"_s };
    struct Way {
        bool pasted;
        bool blank;
        Qt::Key arrow;
    };
    static constexpr Way kWays[]
        = { { false, false, Qt::Key_Up }, { false, true, Qt::Key_Down }, { true, false, Qt::Key_Down }, { true, true, Qt::Key_Up } };
    for (const QPointer<QComboBox> box : w->findChildren<QComboBox*>()) {
        const auto shown = [w, &box] {
            return box && box->isEditable() && !box->objectName().isEmpty() && box->isVisibleTo(w) && box->isEnabledTo(w);
        };
        const int entry = shown() ? entryToGive(box) : -1;
        if (entry < 0)
            continue;
        const QString entryText = box->itemText(entry);
        for (const Way& way : kWays) {
            // A list a step before hid, or refilled.
            if (!shown() || box->itemText(entry) != entryText)
                break;
            const QString given = way.blank ? entryText + u' ' : entryText;
            const QString where = u"%1, «%2» %3: "_s.arg(box->objectName(), given, way.pasted ? u"pasted"_s : u"typed"_s);
            if (way.pasted) {
                pasteByKeys(box, given);
            } else {
                box->setFocus();
                QTest::keyClick(keyTarget(box), Qt::Key_A, Qt::ControlModifier);
                testing_support::typeKeys(keyTarget(box), given);
            }
            testing_support::takeMessages();
            // A list whose keys refuse the text, or whose steps rewrote it.
            if (box->currentText() != given)
                continue;
            if (box->currentIndex() != entry)
                left << where + u"its chosen entry «%1»"_s.arg(box->itemText(box->currentIndex()));
            // A list whose edits send the keyboard on (the calculator's
            // rounding) is left already.
            if (box->hasFocus() || box->lineEdit()->hasFocus()) {
                left << whatLeavingRan(w, box, where + u"left: "_s, way.blank);
                if (box->currentText() != given && box->currentText() != entryText)
                    left << where + u"left: it reads «%1»"_s.arg(box->currentText());
            }
            QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
            QTest::keyClick(keyTarget(box), way.arrow);
            testing_support::takeMessages();
            const int beside = way.arrow == Qt::Key_Up ? entry - 1 : entry + 1;
            if (box->currentText() != box->itemText(beside))
                left << where + u"back, %1: «%2», not «%3»"_s.arg(way.arrow == Qt::Key_Up ? u"Up"_s : u"Down"_s,
                                  box->currentText(), box->itemText(beside));
        }
    }
    return left;
}

// The steps a user takes in the window as it stands, each after which the
// window's own steps have run on its lists: a digit typed at the end of each
// text box that takes one, then of each control of window_states::picksIn()
// one pick: the entry after the chosen one of a list, an option, a picture or
// a key clicked.
QStringList userStepsIn(const QWidget* w)
{
    QStringList steps;
    for (const QString& box : inputBoxes(w))
        steps << u"typed:"_s + box;
    for (const QStringList& control : window_states::picksIn(w)) {
        const qsizetype pick = control.front().indexOf(u'=');
        if (pick < 0) {
            steps << control.front();
            continue;
        }
        const QString list = control.front().left(pick);
        QString current;
        if (auto* box = w->findChild<QComboBox*>(list))
            current = box->currentText();
        else if (auto* items = w->findChild<QListWidget*>(list))
            current = items->currentItem() ? items->currentItem()->text() : QString();
        const qsizetype at = control.indexOf(list + u'=' + current);
        steps << control.value((at + 1) % control.size());
    }
    return steps;
}

// A state of a window whose lists' runs refuse a size at a limit and give
// its box the focus, where the states its rows open in have none (a solid
// of one size, a rectangle): the path that reaches it (the window's menu or
// a picture clicked) and the numbers typed into the number boxes it shows,
// in their order.
struct RefusingState {
    QString window;
    QStringList reach;
    QStringList numbers;
};

const QList<RefusingState> kRefusingStates = {
    // A side edge too short for the bases.
    { solids_controls::kWindow, solids_controls::menu::kTruncatedHexagonalPyramid, { u"399"_s, u"34"_s, u"150"_s } },
    // A chord longer than twice the radius.
    { figures_controls::kWindow, names({ u"И_0(24)" }), { u"60"_s, u"0,5"_s, u"6"_s } },
};

// Brings the run of a paste into the trial's list to end with the keyboard
// in another control of the window, as its user may: the window computed
// from the list's `other` entry, then what the run reads spoiled, then
// `typed` pasted over the list's text. The spoilings, in turn until one
// takes the keyboard away: «0» pasted into every input box, «999999» (a
// size refused at a limit, its box given the focus); where the window
// opened in its first state (`opening`), its state of kRefusingStates where
// the list holds the same entries there; every other editable list emptied
// (a choice the run asks for). The control the keyboard went to; null where
// none takes it.
QWidget* pastedRunEndingElsewhere(ListTrial& trial, bool opening, int other, const QString& typed)
{
    QWidget* w = trial.window();
    QComboBox* box = trial.box();
    const auto pastedEndsElsewhere = [&]() -> QWidget* {
        testing_support::takeMessages();
        if (!box->isVisibleTo(w))
            return nullptr;
        trial.pasteOver(typed);
        testing_support::takeMessages();
        QWidget* focus = w->focusWidget();
        return focus && focus != box && !box->isAncestorOf(focus) ? focus : nullptr;
    };
    if (const QStringList inputs = inputBoxes(w); !inputs.isEmpty()) {
        for (const QString& number : { u"0"_s, u"999999"_s }) {
            trial.choose(other);
            for (const QString& input : inputs)
                pasteByKeys(child<QWidget>(w, input), number);
            if (QWidget* focus = pastedEndsElsewhere())
                return focus;
        }
    }
    const auto state = std::find_if(kRefusingStates.begin(), kRefusingStates.end(),
        [&trial](const RefusingState& refusing) { return refusing.window == trial.name(); });
    if (opening && state != kRefusingStates.end()) {
        const QStringList entries = testing_support::entries(box);
        window_states::reach(w, state->reach);
        if (!box->isVisibleTo(w) || testing_support::entries(box) != entries)
            return nullptr;
        qsizetype next = 0;
        for (QLineEdit* edit : ListTrial::numberBoxes(w))
            testing_support::retype(keyTarget(edit), state->numbers.value(next++));
        trial.choose(other);
        return pastedEndsElsewhere();
    }
    QStringList lists = editableLists(w);
    lists.removeAll(box->objectName());
    if (lists.isEmpty())
        return nullptr;
    trial.choose(other);
    for (const QString& list : lists)
        emptyByKeys(child<QWidget>(w, list));
    return pastedEndsElsewhere();
}

} // namespace

class WindowListsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_regime.beginRow(); }
    void cleanup() { m_regime.endRow(); }

    void listTextOfNoEntryEmptiesItsResults_data() { addEditableListRows(); }

    // A list's text shortened with Backspace to no entry empties at once,
    // without a message, every result the list feeds; choosing the entry
    // again computes them again.
    void listTextOfNoEntryEmptiesItsResults()
    {
        m_regime.undrawn();
        const std::unique_ptr<ListTrial> trial = ListTrial::ofRow();
        if (!trial)
            return;
        if (trial->feedsNothing())
            QSKIP("the list feeds no result: its choice is only shown");
        const QStringList fields = trial->fields();
        QVERIFY2(!fields.isEmpty(), "the window names no result field: give it its row of listFeeds()");
        const QStringList computed = trial->shown(fields);
        QVERIFY2(!computed.isEmpty(), "nothing was computed to be emptied");

        if (!trial->cutToNoEntry())
            QSKIP(kEmptyTextIsEntry);
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
        const QStringList left = trial->shown(fields);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
        // Nor does Ctrl+Z in an emptied box bring back what it showed.
        const QStringList undone = undoneInEmptiedBoxes(trial->window(), fields);
        QVERIFY2(undone.isEmpty(), qPrintable(undone.join(u'\n')));

        // The entry chosen again.
        if (trial->picksAgain()) {
            trial->computeAgain();
            QCOMPARE(trial->shown(fields), computed);
            QVERIFY(trial->cutToNoEntry());
            testing_support::takeMessages();
        }
        // Whichever input starts the next runs, they keep them empty; an
        // empty text that chooses none computes.
        if (trial->emptyChoiceLeft())
            return;
        const QStringList shownAfter
            = trial->changeEveryOtherInput([fields](const ListTrial& t) { return t.shown(fields); });
        QVERIFY2(shownAfter.isEmpty(), qPrintable(shownAfter.join(u'\n')));
    }

    // An unreadable input gets its message first; only then does a list cut
    // to no entry stop the run, silently: each input of the window that,
    // pasted «abc» with the list's entry chosen, is told of, is told of the
    // same with the list's text cut to no entry.
    void unreadableInputIsToldAlsoUnderACutList_data() { addEditableListRows(); }

    void unreadableInputIsToldAlsoUnderACutList()
    {
        m_regime.undrawn();
        const std::unique_ptr<ListTrial> trial = ListTrial::ofRow();
        if (!trial)
            return;
        // A list of numbers takes a typed one: its text is an input, which a
        // cut leaves another number.
        static const QRegularExpression number(u"^\\s*[0-9]+([.,][0-9]+)?\\s*$"_s);
        const auto ofNumbers = [](const QComboBox* list) {
            const QStringList all = testing_support::entries(list);
            return !all.isEmpty()
                && std::all_of(all.begin(), all.end(), [](const QString& e) { return number.match(e).hasMatch(); });
        };
        // A list of numbers takes a typed one, which a cut can leave another
        // number: its text is cut to none, which reads as no number.
        const bool listOfNumbers = ofNumbers(trial->box());
        QWidget* w = trial->window();
        // The boxes a user types into: text boxes whose keys are screened
        // for input and the typed texts of the lists of numbers.
        QStringList inputs;
        for (const QLineEdit* edit : w->findChildren<QLineEdit*>()) {
            const auto* list = qobject_cast<const QComboBox*>(edit->parentWidget());
            const QVariant allowed = edit->property("allowedKeys");
            if (list == trial->box() || !edit->isVisibleTo(w) || !edit->isEnabledTo(w) || edit->isReadOnly())
                continue;
            if (list ? list->isEditable() && !list->objectName().isEmpty() && ofNumbers(list)
                     : allowed.isValid() && !allowed.toString().isEmpty() && !edit->objectName().isEmpty())
                inputs << (list ? list->objectName() : edit->objectName());
        }
        if (inputs.isEmpty())
            QSKIP("the window has no input besides its lists");
        const auto told = [&](const QString& name) {
            auto* field = child<QWidget>(w, name);
            QLineEdit* edit = editOf(field);
            const QString before = edit->text();
            testing_support::pasteText(edit, u"abc"_s);
            // Every compute key the window shows.
            for (const QPointer<QAbstractButton> key : w->findChildren<QAbstractButton*>()) {
                if (key && key->isVisibleTo(w) && key->isEnabledTo(w) && kComputeKeys.contains(key->text().remove(u'&')))
                    QTest::mouseClick(key, Qt::LeftButton);
            }
            const QStringList messages = testing_support::takeMessageTexts();
            testing_support::pasteText(edit, before);
            testing_support::takeMessages();
            return messages;
        };
        QStringList failures;
        int tried = 0;
        for (const QString& name : inputs) {
            // An input before it left the list without its entry.
            if (trial->box()->count() <= trial->entry())
                break;
            trial->computeAgain();
            const QStringList withEntry = told(name);
            if (withEntry.isEmpty())
                continue;
            if (!(listOfNumbers ? trial->cutToEmpty() : trial->cutToNoEntry()))
                QSKIP(kEmptyTextIsEntry);
            testing_support::takeMessages();
            ++tried;
            if (const QStringList withCut = told(name); withCut != withEntry)
                failures << u"%1: «%2» where the entry gave «%3»"_s.arg(
                    name, withCut.join(u" | "_s), withEntry.join(u" | "_s));
        }
        if (tried == 0)
            QSKIP("no input of the window is told of «abc»");
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

    // An edit of a list's text that leaves no entry tells nothing, whatever
    // the other boxes hold: with each other input of the window in turn
    // emptied or spoiled, the list's text cut from its entry by Backspace at
    // its end, Delete at its start, a letter typed and a text pasted, shows no
    // message at any key, and the focus stays in the list.
    void listTextOfNoEntryTellsNothingWhateverTheInputs_data() { addEditableListRows(); }

    void listTextOfNoEntryTellsNothingWhateverTheInputs()
    {
        m_regime.undrawn();
        const std::unique_ptr<ListTrial> trial = ListTrial::ofRow();
        if (!trial)
            return;
        QWidget* w = trial->window();
        QComboBox* box = trial->box();
        const QString entry = box->itemText(trial->entry());
        QStringList inputs = inputBoxes(w);
        for (const QString& list : editableLists(w)) {
            if (list != box->objectName())
                inputs << list;
        }
        if (inputs.isEmpty())
            QSKIP("the window has no input besides the list");
        QWidget* target = keyTarget(box);
        // The ways of cutting the text, each from the entry: a key pressed
        // until the text is no entry (once where it changes nothing more).
        using Cut = std::function<void()>;
        const QList<QPair<QString, Cut>> cuts = {
            { u"Backspace"_s, [&] { box->lineEdit()->end(false); QTest::keyClick(target, Qt::Key_Backspace); } },
            { u"Delete"_s, [&] { box->lineEdit()->home(false); QTest::keyClick(target, Qt::Key_Delete); } },
            { u"a letter typed"_s, [&] { box->lineEdit()->end(false); QTest::keyClick(target, Qt::Key_Q); } },
            { u"a text pasted"_s, [&] { pasteByKeys(box, u"абв"_s); } },
        };
        QStringList failures;
        for (const QString& name : inputs) {
            auto* field = child<QWidget>(w, name);
            if (!field->isVisibleTo(w) || !field->isEnabledTo(w))
                continue;
            const QString before = editOf(field)->text();
            for (const auto& [spoiled, spoil] : inputSpoilings()) {
                // A lone separator reads as no number as «abc» does.
                if (spoiled == kSeparatorPasted)
                    continue;
                for (const auto& [how, cut] : cuts) {
                    // The entry chosen again, then the input spoiled: what
                    // either tells is the run's own.
                    pasteByKeys(box, entry);
                    if (box->currentText() != entry)
                        testing_support::pickEntry(box, trial->entry());
                    spoil(field);
                    testing_support::takeMessages();
                    // Another list cut can take this one from view.
                    if (!box->isVisibleTo(w) || !box->isEnabledTo(w))
                        continue;
                    box->setFocus();
                    // A key that leaves the text an entry chooses it: what
                    // that run tells is its own.
                    QStringList told;
                    for (int key = 0; key < 40 && trial->textIsEntry(); ++key) {
                        const QString was = box->currentText();
                        cut();
                        const QStringList messages = testing_support::takeMessageTexts();
                        if (!trial->textIsEntry())
                            told << messages;
                        if (box->currentText() == was)
                            break;
                    }
                    if (trial->textIsEntry())
                        continue;
                    const QString where = u"%1 %2, the list cut by %3 to «%4»: "_s.arg(
                        name, spoiled, how, box->currentText());
                    if (!told.isEmpty())
                        failures << where + told.join(u" | "_s);
                    const QWidget* focus = w->focusWidget();
                    if (focus != box && !box->isAncestorOf(focus))
                        failures << where + u"the focus went to "_s
                                + (focus ? focus->metaObject()->className() + (u" "_s + focus->objectName()) : u"none"_s);
                }
            }
            pasteByKeys(box, entry);
            pasteByKeys(field, before);
            testing_support::takeMessages();
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

    // Where a window's run ends at a list that stands at no choice (as the
    // window opens, or as an option leaves it), before it reads the inputs,
    // emptying or spoiling an input tells nothing; an input the run reads
    // first (kReadBeforeTheList) is told of.
    void noChoiceYetTellsOfNoInputReadAfter_data() { window_states::addStateRows(); }

    void noChoiceYetTellsOfNoInputReadAfter()
    {
        m_regime.undrawn();
        const window_states::State state = window_states::stateOfRow();
        QWidget* w = window_states::open(state);
        QVERIFY(w);
        testing_support::takeMessages();
        // The lists the window shows at no choice: a text that names none of
        // their entries, set by the window, not typed.
        const auto noChoice = [w] {
            QStringList lists;
            for (const QComboBox* box : w->findChildren<QComboBox*>()) {
                if (box->isVisibleTo(w) && box->count() > 0 && !box->objectName().isEmpty()
                    && !testing_support::entries(box).contains(box->currentText()))
                    lists << box->objectName();
            }
            return lists;
        };
        QStringList failures;
        int tried = 0;
        const auto tryInputs = [&](const QString& after) {
            const QStringList lists = noChoice();
            if (lists.isEmpty())
                return;
            for (const QString& name : inputBoxes(w)) {
                auto* field = child<QWidget>(w, name);
                const QString before = editOf(field)->text();
                for (const auto& [spoiled, spoil] : inputSpoilings()) {
                    ++tried;
                    spoil(field);
                    const QStringList told = testing_support::takeMessageTexts();
                    const QString where = u"%1%2 %3 under %4: "_s.arg(after, name, spoiled, lists.join(u", "_s));
                    if (readBeforeTheList(state.window, name, spoiled)) {
                        if (told.isEmpty())
                            failures << where + u"not told of, though the run reads it first"_s;
                    } else if (!told.isEmpty()) {
                        failures << where + told.join(u" | "_s);
                    }
                }
                pasteByKeys(field, before);
                testing_support::takeMessages();
            }
        };
        tryInputs(QString());
        // Each option, and each entry of each list of a few entries (a kind
        // or a standard), chosen in turn.
        for (const QPointer<QRadioButton> option : w->findChildren<QRadioButton*>()) {
            if (!option || !option->isVisibleTo(w) || !option->isEnabledTo(w) || option->isChecked())
                continue;
            QTest::mouseClick(option, Qt::LeftButton);
            testing_support::takeMessages();
            tryInputs(option->objectName() + u" chosen, "_s);
        }
        for (const QPointer<QComboBox> list : w->findChildren<QComboBox*>()) {
            for (int entry = 0; list && entry < list->count() && list->count() <= kModeEntries; ++entry) {
                if (!list->isVisibleTo(w) || !list->isEnabledTo(w))
                    break;
                testing_support::pickEntry(list, entry);
                testing_support::takeMessages();
                tryInputs(u"%1=%2 chosen, "_s.arg(list->objectName(), list->itemText(entry)));
            }
        }
        if (tried == 0)
            QSKIP("no list of the window stands at no choice");
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

    // A list's text reads as its entry but for the blanks at its ends, which
    // do not show: an entry that starts or ends with blanks, chosen, and its
    // end blanks deleted (End, Backspace) or its first ones (Home, Delete),
    // keeps what the window computed from it, without a message, also when
    // the window computes again.
    void listTextReadsAsItsEntryButForEndBlanks_data() { addEditableListRows(); }

    void listTextReadsAsItsEntryButForEndBlanks()
    {
        m_regime.undrawn();
        const std::unique_ptr<ListTrial> trial = ListTrial::ofRow();
        if (!trial)
            return;
        if (trial->feedsNothing())
            QSKIP("the list feeds no result: its choice is only shown");
        QComboBox* box = trial->box();
        const QStringList all = testing_support::entries(box);
        const auto blankAtAnEnd = [](const QString& entry) {
            return !entry.trimmed().isEmpty() && entry.trimmed() != entry;
        };
        // The entry the window computes from, or the first with blanks.
        int entry = trial->entry();
        if (!blankAtAnEnd(all.value(entry)))
            entry = int(std::find_if(all.begin(), all.end(), blankAtAnEnd) - all.begin());
        if (entry >= all.size())
            QSKIP("no entry of the list starts or ends with a blank");
        const QString text = all[entry];
        const QStringList fields = trial->fields();
        QStringList failures;
        for (const bool atTheEnd : { true, false }) {
            qsizetype first = 0;
            while (text[first].isSpace())
                ++first;
            qsizetype last = text.size();
            while (text[last - 1].isSpace())
                --last;
            const qsizetype blanks = atTheEnd ? text.size() - last : first;
            if (blanks == 0)
                continue;
            trial->choose(entry);
            const QStringList computed = trial->shown(fields);
            if (computed.isEmpty()) {
                failures << u"nothing computed from «%1»"_s.arg(text);
                continue;
            }
            box->setFocus();
            QWidget* target = keyTarget(box);
            QTest::keyClick(target, atTheEnd ? Qt::Key_End : Qt::Key_Home);
            for (qsizetype i = 0; i < blanks; ++i)
                QTest::keyClick(target, atTheEnd ? Qt::Key_Backspace : Qt::Key_Delete);
            const QString where = atTheEnd ? u"its end blanks deleted"_s : u"its first blanks deleted"_s;
            if (box->currentText() != (atTheEnd ? text.left(last) : text.mid(first)))
                failures << where + u": the text reads «%1»"_s.arg(box->currentText());
            if (const QStringList shown = trial->shown(fields); shown != computed)
                failures << where + u": "_s + shown.join(u", "_s);
            trial->compute();
            if (const QStringList shown = trial->shown(fields); shown != computed)
                failures << where + u", computed again: "_s + shown.join(u", "_s);
            if (const QStringList messages = testing_support::takeMessageTexts(); !messages.isEmpty())
                failures << where + u": "_s + messages.join(u" | "_s);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(u"«%1»: "_s.arg(text) + failures.join(u'\n')));
    }

    // The states beyond a window's opening are found by trying its picks:
    // they include those that show the lists a pick shows, each hidden as
    // the window opens (the variant list of rings for bores, the groove
    // list of an internal thread, a screw's execution list, which a
    // standard and then a diameter from 8 mm show).
    void statesBeyondOpeningShowWhatPicksShow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::newRow("rings for bores: the variant list")
            << retaining_rings_controls::kWindow << retaining_rings_controls::given_names::variant;
        QTest::newRow("an internal thread: the groove list") << thread_exit_controls::kWindow << thread_exit::grooveList;
        QTest::newRow("a screw of two executions: the execution list") << screws_controls::kWindow << screws::executionList;
    }

    void statesBeyondOpeningShowWhatPicksShow()
    {
        m_regime.undrawn();
        QFETCH(QString, window);
        QFETCH(QString, control);
        QVERIFY(!window_states::shownControls(testing_support::open(window)).contains(control));
        testing_support::closeAllWindows();
        QStringList showing;
        for (const window_states::State& state : window_states::statesBeyondOpening(window)) {
            if (window_states::shownControls(window_states::open(state)).contains(control))
                showing << state.name();
            testing_support::closeAllWindows();
        }
        testing_support::takeMessages();
        QVERIFY2(!showing.isEmpty(), "no state found shows it");
    }

    // A list's text that is an entry but for a blank added at one end reads
    // as that entry in every step of the window: pasted over the list's
    // text after another entry was chosen, it gives every list, caption,
    // picture and result that the entry picked from the opened list gives,
    // while the box holds the text as pasted (its own text aside, with
    // nothing to redo), once the user leaves the box (Tab), and when the
    // window computes again. The box shows the entry once left, a tidying
    // that leaves no step: back in the box, nothing is left to redo, and
    // Ctrl+Z takes back the user's own edit (the paste, or a blank typed or
    // pasted at the end of the entry chosen) and never brings the blank
    // back, nor does Ctrl+Shift+Z after it; so too after two edits, the
    // entry's text pasted with a blank over its own text or over a text the
    // user typed: Ctrl+Z takes back that last paste alone; and so too once
    // the window has computed, where the paste's own run ends with the
    // keyboard in another control (pastedRunEndingElsewhere), after Tab
    // from there.
    void listTextWithAnEndBlankReadsAsItsEntry_data() { addEditableListRows(); }

    void listTextWithAnEndBlankReadsAsItsEntry()
    {
        m_regime.undrawn();
        const std::unique_ptr<ListTrial> trial = ListTrial::ofRow();
        if (!trial)
            return;
        QComboBox* box = trial->box();
        QWidget* w = trial->window();
        const int entry = trial->entry();
        const QString text = box->itemText(entry);
        if (text.trimmed().isEmpty())
            QSKIP("the list's entry is blank");
        if (trial->waitsForTheWindowsKey())
            QSKIP("a text typed into the list waits for the window's key that reads it");
        // Another entry to come from: the next that reads otherwise.
        int other = entry;
        for (int i = 1; i < box->count() && other == entry; ++i) {
            if (box->itemText((entry + i) % box->count()).trimmed() != text.trimmed())
                other = (entry + i) % box->count();
        }
        const auto withoutTheBox = [box](QStringList look) {
            look.removeIf([box](const QString& line) { return line.startsWith(box->objectName() + u' '); });
            return look;
        };
        trial->choose(other);
        trial->pick(entry);
        const QStringList picked = lookOf(w);
        trial->compute();
        testing_support::takeMessages();
        const QStringList computed = lookOf(w);

        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // The entry's own text typed: a list whose typed text chooses at once.
        trial->choose(other);
        trial->pasteOver(text);
        if (box->currentIndex() != entry)
            QSKIP("a text typed into the list chooses no entry of it at once");
        if (!changedLines(withoutTheBox(picked), withoutTheBox(lookOf(w))).isEmpty())
            QSKIP("a text typed into the list waits for the user to finish it");
        QStringList failures;
        // Back in the box the user left at `typed`: Ctrl+Z gives `before`,
        // the text before the user's edit, and neither it nor Ctrl+Shift+Z
        // after it brings `typed` back.
        const auto undoneInTheBox = [&](const QString& as, const QString& typed, const QString& before) {
            if (box->currentText() != text)
                return;
            QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
            if (box->lineEdit()->isRedoAvailable())
                failures << as + u", the box left and come back to: a step left to redo"_s;
            QTest::keyClick(keyTarget(box), Qt::Key_Z, Qt::ControlModifier);
            testing_support::takeMessages();
            if (box->currentText() != before)
                failures << as + u", the box left, Ctrl+Z: «%1», not «%2»"_s.arg(box->currentText(), before);
            QTest::keyClick(keyTarget(box), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            testing_support::takeMessages();
            if (box->currentText() == typed)
                failures << as + u", the box left, Ctrl+Z, Ctrl+Shift+Z: «%1»"_s.arg(typed);
        };
        for (const QString& typed : { text + u' ', u' ' + text }) {
            // A text that is itself another entry names that one.
            if (testing_support::entries(box).contains(typed))
                continue;
            trial->choose(other);
            trial->pasteOver(typed);
            const QString as = u"«%1»"_s.arg(typed);
            if (box->currentText() == typed) {
                if (const QStringList changed = changedLines(withoutTheBox(picked), withoutTheBox(lookOf(w)));
                    !changed.isEmpty())
                    failures << as + u": "_s + changed.join(u"; "_s);
                // The entry's text the choice read leaves nothing to redo:
                // Ctrl+Shift+Z keeps the text as typed.
                if (box->lineEdit()->isRedoAvailable())
                    failures << as + u": a step left to redo"_s;
                QTest::keyClick(keyTarget(box), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                if (box->currentText() != typed)
                    failures << as + u", Ctrl+Shift+Z: «%1»"_s.arg(box->currentText());
            }
            if (box->hasFocus() || (box->lineEdit() && box->lineEdit()->hasFocus()))
                QTest::keyClick(keyTarget(box), Qt::Key_Tab);
            if (const QStringList changed = changedLines(picked, lookOf(w)); !changed.isEmpty())
                failures << as + u", the box left: "_s + changed.join(u"; "_s);
            trial->compute();
            testing_support::takeMessages();
            if (const QStringList changed = changedLines(computed, lookOf(w)); !changed.isEmpty())
                failures << as + u", computed again: "_s + changed.join(u"; "_s);
            undoneInTheBox(as, typed, box->itemText(other));
        }
        // Two edits, the last a paste of the entry's text with a blank at
        // its end: after the entry's own text pasted, and over a text the
        // user typed (the other entry's cut by Backspace). Ctrl+Z back in
        // the box takes back the last paste alone.
        const QString typed = text + u' ';
        if (!testing_support::entries(box).contains(typed)) {
            for (const bool overTyped : { false, true }) {
                trial->choose(other);
                QString before = text;
                if (overTyped) {
                    box->setFocus();
                    QTest::keyClick(keyTarget(box), Qt::Key_End);
                    QTest::keyClick(keyTarget(box), Qt::Key_Backspace);
                    before = box->currentText();
                } else {
                    trial->pasteOver(text);
                }
                trial->pasteOver(typed);
                testing_support::takeMessages();
                if (box->currentText() != typed)
                    continue;
                if (box->hasFocus() || (box->lineEdit() && box->lineEdit()->hasFocus()))
                    QTest::keyClick(keyTarget(box), Qt::Key_Tab);
                testing_support::takeMessages();
                undoneInTheBox(u"«%1» pasted over «%2»"_s.arg(typed, before), typed, before);
            }
        }
        // A blank added at the end of the entry chosen, typed where the
        // list's keys take one, and pasted: Ctrl+Z takes it back, which
        // leaves the entry.
        if (!testing_support::entries(box).contains(typed)) {
            for (const bool pasted : { false, true }) {
                trial->choose(entry);
                box->setFocus();
                QTest::keyClick(keyTarget(box), Qt::Key_End);
                if (pasted) {
                    QGuiApplication::clipboard()->setText(u" "_s);
                    QTest::keyClick(keyTarget(box), Qt::Key_V, Qt::ControlModifier);
                } else {
                    testing_support::typeKeys(keyTarget(box), u" "_s);
                }
                testing_support::takeMessages();
                if (box->currentText() != typed)
                    continue;
                const QString as = pasted ? u"a blank pasted at the end"_s : u"a blank typed at the end"_s;
                QTest::keyClick(keyTarget(box), Qt::Key_Tab);
                testing_support::takeMessages();
                if (box->currentText() != text)
                    failures << as + u", the box left: «%1»"_s.arg(box->currentText());
                undoneInTheBox(as, typed, text);
            }
        }
        // Once the window has computed, a paste whose own run ends with the
        // keyboard in another control (a size it refuses, a list it asks
        // for, a key its steps hand the focus to): the box, left so, shows
        // the entry, and back in it, after Tab from where the keyboard went,
        // Ctrl+Z takes back the paste alone.
        if (!testing_support::entries(box).contains(typed)) {
            QFETCH(QStringList, reach);
            if (QWidget* focus = pastedRunEndingElsewhere(*trial, reach.isEmpty(), other, typed)) {
                const QString as = u"«%1» pasted, its run ending in %2"_s.arg(typed, focus->objectName());
                if (box->currentText() != text)
                    failures << as + u": «%1»"_s.arg(box->currentText());
                QTest::keyClick(focus, Qt::Key_Tab);
                testing_support::takeMessages();
                undoneInTheBox(as, typed, box->itemText(other));
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

    // A list's text that is an entry but for a blank at its end (a blank
    // text, its empty entry) reads as that entry whatever starts the run
    // (blankTextComparedWhateverStartsTheRun), for every editable list, in
    // one window per window and state that shows it.
    void listTextWithABlankReadsAsItsEntryWhateverStartsTheRun_data() { addEditableListsByStateRows(); }

    void listTextWithABlankReadsAsItsEntryWhateverStartsTheRun()
    {
        m_regime.undrawn();
        QFETCH(QString, window);
        QFETCH(QStringList, lists);
        QFETCH(QStringList, reach);
        // One window for the lists it shows, each tried in turn.
        QWidget* w = ListTrial::openWindow(window, reach);
        QVERIFY(w);
        QStringList failures;
        int compared = 0;
        for (const QString& list : lists) {
            ListTrial trial(window, list, reach, w);
            if (QTest::currentTestFailed())
                return;
            compared += blankTextComparedWhateverStartsTheRun(trial, failures);
        }
        if (compared == 0)
            QSKIP("no other list leaves the lists' texts as typed");
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

    // Enter on a list's text that is no entry changes nothing: the list
    // takes no new entry and chooses none, and the results the text emptied
    // stay empty.
    void enterOnATextOfNoEntryChangesNothing_data() { addEditableListRows(); }

    void enterOnATextOfNoEntryChangesNothing()
    {
        m_regime.undrawn();
        const std::unique_ptr<ListTrial> trial = ListTrial::ofRow();
        if (!trial)
            return;
        QComboBox* box = trial->box();
        if (trial->waitsForTheWindowsKey())
            QSKIP("Enter is a key of the window that reads the list's text");
        if (!trial->cutToNoEntry())
            QSKIP(kEmptyTextIsEntry);
        // A letter and a digit typed after it where the list takes them and
        // the text stays no entry.
        QWidget* target = keyTarget(box);
        for (const QChar key : u"Q7"_s) {
            testing_support::typeKeys(target, QString(key));
            if (trial->textIsEntry())
                QTest::keyClick(target, Qt::Key_Backspace);
        }
        testing_support::takeMessages();
        const QStringList entries = testing_support::entries(box);
        const QStringList before = snapshot(trial->window());
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(testing_support::entries(box), entries);
        QCOMPARE(changedLines(before, snapshot(trial->window())), QStringList());
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
        if (!trial->feedsNothing())
            QCOMPARE(trial->shown(trial->fields()), QStringList());
    }

    // A caption or description that a list's choice writes goes with the
    // choice: of those that differ between entries of the list, no more than
    // the beginning the entries share (a field's name before the meaning)
    // stays when its text is cut to no entry, and the entry chosen again
    // shows them again.
    void listTextOfNoEntryEmptiesItsCaptions_data() { addEditableListRows(); }

    void listTextOfNoEntryEmptiesItsCaptions()
    {
        m_regime.undrawn();
        const std::unique_ptr<ListTrial> trial = ListTrial::ofRow();
        if (!trial)
            return;
        const int entry = trial->entry();
        const int count = trial->box()->count();
        if (count < 2)
            QSKIP("the list has one entry");
        // The entry's neighbours and the list's ends.
        QList<QMap<QString, QString>> atOthers;
        for (const int other : QSet<int> { entry - 1, entry + 1, 0, count - 1 }) {
            if (other < 0 || other >= count || other == entry)
                continue;
            trial->choose(other);
            atOthers << captionsOf(trial->window(), trial->box());
        }
        trial->choose(entry);
        const QMap<QString, QString> atEntry = captionsOf(trial->window(), trial->box());
        // Of each caption that differs from another entry's, the beginning
        // it shares with every entry.
        QMap<QString, QString> written;
        for (auto it = atEntry.begin(); it != atEntry.end(); ++it) {
            if (it.value().isEmpty() || captionKept(trial->name(), trial->box()->objectName(), it.key()))
                continue;
            QString shared = it.value();
            for (const QMap<QString, QString>& atOther : atOthers)
                shared = commonBeginning(shared, atOther.value(it.key()));
            if (shared != it.value())
                written.insert(it.key(), shared);
        }
        if (written.isEmpty())
            QSKIP("no caption differs between the entries");

        if (!trial->cutToNoEntry())
            QSKIP(kEmptyTextIsEntry);
        // The captions the choice wrote, left over.
        const auto leftOver = [written](const ListTrial& t) {
            const QMap<QString, QString> cut = captionsOf(t.window(), t.box());
            QStringList left;
            for (auto it = written.begin(); it != written.end(); ++it) {
                if (!it.value().startsWith(cut.value(it.key())))
                    left << it.key() + u'=' + cut.value(it.key());
            }
            return left;
        };
        const QStringList left = leftOver(*trial);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));

        trial->choose(entry);
        const QMap<QString, QString> again = captionsOf(trial->window(), trial->box());
        for (const QString& name : written.keys())
            QCOMPARE(again.value(name), atEntry.value(name));

        // Whichever input starts the next runs, they stay away.
        QVERIFY(trial->cutToNoEntry());
        testing_support::takeMessages();
        const QStringList shownAfter = trial->changeEveryOtherInput(leftOver);
        QVERIFY2(shownAfter.isEmpty(), qPrintable(shownAfter.join(u'\n')));
    }

    // A list box keeps its chosen entry shown: a click below its last entry
    // and a Ctrl+click on the chosen entry choose no entry, compute nothing
    // and change nothing the user sees.
    void listBoxKeepsItsChosenEntryShown_data() { addEveryWindowRows(); }

    void listBoxKeepsItsChosenEntryShown()
    {
        m_regime.undrawn();
        QFETCH(QString, window);
        QWidget* w = testing_support::open(window);
        if (const auto fill = listBoxFills().constFind(window); fill != listBoxFills().constEnd()) {
            w = fill.value()(w);
            QVERIFY(w);
            testing_support::takeMessages();
        }
        QStringList failures;
        int tried = 0;
        for (const QPointer<QListWidget> list : w->findChildren<QListWidget*>()) {
            if (!list || !list->isVisibleTo(w) || !list->isEnabledTo(w))
                continue;
            if (list->count() == 0) {
                failures << list->objectName()
                        + u": no entries to choose from: fill it by the window's steps in listBoxFills()"_s;
                continue;
            }
            ++tried;
            testing_support::clickEntry(list, int(list->count() / 2));
            testing_support::takeMessages();
            const int chosen = list->currentRow();
            QList<QPair<QString, QPoint>> clicks = { { u"Ctrl+click on the chosen entry"_s,
                list->visualItemRect(list->currentItem()).center() } };
            const QRect last = list->visualItemRect(list->item(list->count() - 1));
            if (last.isValid() && last.bottom() + 2 < list->viewport()->height())
                clicks.prepend({ u"click below the last entry"_s,
                    QPoint(last.center().x(), (last.bottom() + list->viewport()->height()) / 2) });
            for (const auto& [what, at] : clicks) {
                resetComputationCount(w);
                const QStringList before = snapshot(w);
                QTest::mouseClick(list->viewport(), Qt::LeftButton,
                    what.startsWith(u"Ctrl"_s) ? Qt::ControlModifier : Qt::NoModifier, at);
                const QString where = list->objectName() + u", "_s + what + u": "_s;
                if (list->currentRow() != chosen || !list->currentItem()->isSelected()
                    || list->selectedItems().size() != 1)
                    failures << where + u"the chosen entry no longer shown"_s;
                if (const QStringList changed = changedLines(before, snapshot(w)); !changed.isEmpty())
                    failures << where + changed.join(u"; "_s);
                if (computationCount(w) != 0)
                    failures << where + u"computed"_s;
                if (const QStringList shown = testing_support::takeMessageTexts(); !shown.isEmpty())
                    failures << where + shown.join(u" | "_s);
            }
        }
        if (tried == 0)
            QSKIP("the window shows no list box with entries");
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

    // A list's chosen entry is the one its text names (none for a text of
    // no entry) in every window and state, as it opens and after each step
    // the window takes on its lists (userStepsIn: each a user's step, then
    // the window's own), so that an arrow key moves from the entry shown; and
    // leaving an editable list the user did not touch runs nothing. So too
    // after the user types or pastes an entry's text into each editable list
    // (whatGivenEntryTextsLeft): the chosen entry is the text's, leaving runs
    // nothing the typing did not, and the arrow keys move from that entry.
    void listChoosesTheEntryItsTextNames_data() { window_states::addStateRows(); }

    void listChoosesTheEntryItsTextNames()
    {
        m_regime.undrawn();
        const window_states::State state = window_states::stateOfRow();
        // A step (an exit key) may close the window: it is held so that it
        // knows, and opened again.
        QPointer<QWidget> w = window_states::open(state);
        QVERIFY(w);
        testing_support::takeMessages();
        setPrintDialogHook([](QPrinter&) { return false; });
        const auto noPrinting = qScopeGuard([] { setPrintDialogHook({}); });
        QStringList failures;
        const auto look = [&](const QString& after) {
            for (const QString& off : listsAtAnotherEntry(w))
                failures << after + off;
            for (const QString& ran : whatLeavingUntouchedListsRan(w))
                failures << after + ran;
        };
        look(u"as it opens: "_s);
        // The steps in two rounds, so that each follows each other one; the
        // second picks the entries after those of the first.
        for (int round = 0; round < 2; ++round) {
            for (const QString& step : userStepsIn(w)) {
                if (!w || !w->isVisible() || existingWindow(state.window) != w) {
                    testing_support::closeAllWindows();
                    w = window_states::open(state);
                }
                if (step.startsWith(u"typed:"_s)) {
                    auto* box = w->findChild<QLineEdit*>(step.section(u':', 1));
                    if (!box || !box->isVisibleTo(w) || !box->isEnabledTo(w))
                        continue;
                    box->setFocus();
                    box->end(false);
                    testing_support::typeKeys(keyTarget(box), u"1"_s);
                } else if (window_states::canTakeStep(w, step)) {
                    window_states::reach(w, { step });
                } else {
                    continue;
                }
                testing_support::takeMessages();
                if (QTest::currentTestFailed())
                    return;
                if (w && w->isVisible() && existingWindow(state.window) == w)
                    look(step + u": "_s);
            }
            if (!w || !w->isVisible() || existingWindow(state.window) != w) {
                testing_support::closeAllWindows();
                w = window_states::open(state);
            }
        }
        // An entry's text given by the user (whatGivenEntryTextsLeft).
        failures << whatGivenEntryTextsLeft(w);
        // The window as it opens also over the settings it left: a text it
        // writes back into a list (a kept material) names its entry too.
        if (state.reach.isEmpty()) {
            w = window_states::openAgainOverItsSettings(w, state);
            QVERIFY(w);
            look(u"opened again over the settings it left: "_s);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

private:
    RowRegime m_regime;
};

LARBEN_TEST_MAIN(WindowListsTest)

} // namespace window_lists_test

#include "test_window_lists.moc"
