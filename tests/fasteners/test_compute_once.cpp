// Every fastener window computes once for one action of the user: a click
// on an entry of a list, on a standard's picture or on its option refills
// the lists that follow it and then computes one time.
#include "fasteners/length/bolt_length_readers.h"
#include "fasteners/length/screw_length_readers.h"
#include "fasteners/length/stud_length_readers.h"
#include "fasteners/nails/nails_readers.h"
#include "fasteners/nuts/nuts_readers.h"
#include "tests/fasteners/pins/cotter_pins_controls.h"
#include "fasteners/pins/pins_readers.h"
#include "fasteners/rings/retaining_rings_readers.h"
#include "tests/fasteners/rivets/semi_tubular_rivets_controls.h"
#include "tests/fasteners/rivets/solid_rivets_controls.h"
#include "tests/fasteners/rivets/tubular_rivets_controls.h"
#include "tests/fasteners/screws/screws_controls.h"
#include "tests/fasteners/screws/wood_screws_controls.h"
#include "fasteners/studs/studs_readers.h"
#include "tests/fasteners/thread_exit/thread_exit_controls.h"
#include "fasteners/washers/washers_readers.h"
#include "tests/support/compute_once.h"

using namespace Qt::StringLiterals;
using namespace compute_once;

// A single data-driven slot covers every fastener window listed. Each row names a window to open,
// steps that set up its state, one action, and the number of computations that action should
// cause, which run() receives with the row.
class ComputeOnceTest : public QObject {
    Q_OBJECT

private slots:
    // Closing every window after each row means the next row's opened() step starts from a freshly
    // opened window with its opening choices.
    void cleanup() { testing_support::closeAllWindows(); }

    // Each list's action picks another entry than the current one.
    void oneActionComputesOnce_data()
    {
        // The column registered here is the one read back as "row" in oneActionComputesOnce.
        addColumn();
        // Wraps addRow so that each row is built from opened(window), the setup steps, the action
        // and an expected count that defaults to 1. Only the rows that pass 0 expect no
        // computation. The C-string name is converted from UTF-8 for the row title.
        const auto row = [](const char* name, const QString& window, const QList<Step>& before, const Step& action,
                             int computations = 1) {
            addRow(QString::fromUtf8(name), { opened(window), before, action, computations });
        };
        {
            using namespace nuts_controls;
            // Each block brings one window's controls into scope, so kWindow and the control names
            // refer to that window. at() addresses one of a set of pictures, captions or options
            // by its index.
            row("nuts: group picture", kWindow, {}, click(at(groupPicture, 3)));
            row("nuts: group caption", kWindow, {}, click(at(groupCaption, 5)));
            row("nuts: standard", kWindow, {}, pickAnother(standardList));
            row("nuts: execution", kWindow, {}, pickAnother(executionList));
            row("nuts: pitch", kWindow, {}, pickAnother(pitchList));
            row("nuts: diameter", kWindow, {}, pickAnother(diameterList));
            row("nuts: material", kWindow, {}, pickAnother(materialList));
        }
        {
            using namespace washers_controls;
            row("washers: standard picture", kWindow, {}, click(at(standardPicture, 3)));
            row("washers: standard caption", kWindow, {}, click(at(standardCaption, 7)));
            row("washers: size", kWindow, {}, pickAnother(sizeList));
            row("washers: execution", kWindow, {}, pickAnother(executionList));
            row("washers: accuracy", kWindow, {}, pickAnother(accuracyList));
            row("washers: grade", kWindow, {}, pickAnother(gradeList));
            // The type list is acted on only after standard picture 3 has been clicked as a setup
            // step.
            row("washers: type after standard 3", kWindow, { click(at(standardPicture, 3)) }, pickAnother(typeList));
        }
        {
            using namespace screws_controls;
            // The screws rows that change lists use the window's opening state, except the three
            // that follow standard18.
            row("screws: thumbnail", kWindow, {}, click(at(thumbnail, 18)));
            row("screws: length", kWindow, {}, pickAnother(lengthList));
            row("screws: diameter", kWindow, {}, pickAnother(diameterList));
            row("screws: material", kWindow, {}, pickAnother(materialList));
            row("screws: standard", kWindow, {}, pickAnother(standardList));
            // The same two setup steps, standard entry 18 and then diameter entry 9, come before
            // the execution, pitch and thread length actions, so those three lists are changed
            // from that state.
            const QList<Step> standard18 { pick(standardList, 18), pick(diameterList, 9) };
            row("screws: execution after standard 18", kWindow, standard18, pickAnother(executionList));
            row("screws: pitch after standard 18", kWindow, standard18, pickAnother(pitchList));
            row("screws: thread length after standard 18", kWindow, standard18, pickAnother(threadLengthList));
        }
        {
            using namespace wood_screws_controls;
            row("wood screws: picture", kWindow, {}, click(at(standardPicture, 1)));
            row("wood screws: caption", kWindow, {}, click(at(standardCaption, 2)));
            row("wood screws: option", kWindow, {}, click(at(standardOption, 3)));
            row("wood screws: execution", kWindow, {}, pickAnother(executionList));
            row("wood screws: diameter", kWindow, {}, pickAnother(diameterList));
            row("wood screws: length", kWindow, {}, pickAnother(lengthList));
            row("wood screws: material", kWindow, {}, pickAnother(materialList));
        }
        {
            using namespace studs_controls;
            // The fine pitch click expects one computation even though, as the studs window test
            // shows, it leaves no size or length chosen.
            row("studs: fine pitch", kWindow, {}, click(finePitchOption));
            row("studs: standard", kWindow, {}, pickAnother(standardList));
            row("studs: material", kWindow, {}, pickAnother(materialList));
            row("studs: size", kWindow, {}, pickAnother(sizeList));
            // The coarse pitch is chosen as the window opens: a click on it
            // again changes nothing; chosen back from the fine pitch, it
            // computes once.
            row("studs: coarse pitch again", kWindow, {}, click(coarsePitchOption), 0);
            row("studs: coarse pitch after the fine", kWindow, { click(finePitchOption) }, click(coarsePitchOption));
            // Size entry 3 is picked first so that a size is chosen when the length changes.
            row("studs: length after size 3", kWindow, { pick(sizeList, 3) }, pickAnother(lengthList));
            // The execution empties the size, the length and the results: no
            // computation until a size is chosen.
            row("studs: second execution", kWindow, {}, click(executionTwoOption), 0);
            // Returning to the first execution also empties the choice, so it too expects 0
            // computations.
            row("studs: first execution after the second", kWindow, { click(executionTwoOption) },
                click(executionOneOption), 0);
        }
        {
            using namespace bolt_length_controls;
            // The nut washer and nut rows click the with-nut choice first, so their lists are
            // changed in that state.
            row("bolt length: into a part", kWindow, {}, click(intoPartChoice));
            row("bolt length: with a nut", kWindow, {}, click(withNutChoice));
            row("bolt length: bolt standard", kWindow, {}, pickAnother(boltStandard));
            row("bolt length: head washer", kWindow, {}, pickAnother(headWasherStandard));
            row("bolt length: material group", kWindow, {}, pickAnother(materialGroup));
            row("bolt length: thread", kWindow, {}, pickAnother(threadList));
            row("bolt length: nut washer", kWindow, { click(withNutChoice) }, pickAnother(nutWasherStandard));
            row("bolt length: nut", kWindow, { click(withNutChoice) }, pickAnother(nutStandard));
        }
        {
            using namespace screw_length_controls;
            row("screw length: screw picture", kWindow, {}, click(at(screwPicture, 3)));
            row("screw length: screw caption", kWindow, {}, click(at(screwCaption, 5)));
            row("screw length: material group", kWindow, {}, pickAnother(materialGroup));
            row("screw length: thread", kWindow, {}, pickAnother(threadList));
            // Screw picture 0 is clicked before the washer list is changed.
            row("screw length: washer after screw 0", kWindow, { click(at(screwPicture, 0)) },
                pickAnother(washerStandard));
        }
        {
            using namespace stud_length_controls;
            row("stud length: screwed in", kWindow, {}, click(screwInChoice));
            row("stud length: through", kWindow, {}, click(throughChoice));
            row("stud length: stud standard", kWindow, {}, pickAnother(studStandard));
            row("stud length: upper washer", kWindow, {}, pickAnother(upperWasherStandard));
            row("stud length: upper nut", kWindow, {}, pickAnother(upperNutStandard));
            row("stud length: thread", kWindow, {}, pickAnother(threadList));
            // The lower washer and lower nut rows start from the through choice.
            row("stud length: lower washer", kWindow, { click(throughChoice) }, pickAnother(lowerWasherStandard));
            row("stud length: lower nut", kWindow, { click(throughChoice) }, pickAnother(lowerNutStandard));
        }
        {
            using namespace pins_controls;
            row("pins: standard picture", kWindow, {}, click(at(standardPicture, 2)));
            row("pins: standard number", kWindow, {}, click(at(standardNumber, 4)));
            row("pins: standard option", kWindow, {}, click(at(standardOption, 3)));
            row("pins: execution", kWindow, {}, pickAnother(execution));
            // The diameters and lengths here are driven by entryAnother rather than pickAnother,
            // and they still expect one computation.
            row("pins: diameter", kWindow, {}, entryAnother(diameters));
            row("pins: length", kWindow, {}, entryAnother(lengths));
            row("pins: coating", kWindow, {}, pickAnother(coating));
            // The chosen standard's picture refills its diameters and lengths.
            row("pins: chosen standard's picture", kWindow, {}, click(at(standardPicture, 0)));
        }
        {
            using namespace cotter_pins_controls;
            // Every cotter pin list is changed from the window's opening state and expects one
            // computation.
            row("cotter pins: material", kWindow, {}, pickAnother(materialCode));
            row("cotter pins: coating", kWindow, {}, pickAnother(coatingCode));
            row("cotter pins: coating thickness", kWindow, {}, pickAnother(coatingThickness));
            row("cotter pins: diameter", kWindow, {}, pickAnother(diameter));
            row("cotter pins: length", kWindow, {}, pickAnother(length));
        }
        {
            using namespace retaining_rings_controls;
            row("rings: kind", kWindow, {}, pickAnother(ringKind));
            row("rings: diameter", kWindow, {}, entryAnother(diameters));
            row("rings: execution", kWindow, {}, pickAnother(execution));
            row("rings: accuracy class", kWindow, {}, pickAnother(accuracyClass));
            row("rings: steel", kWindow, {}, pickAnother(steel));
            // The rings for holes come in variants.
            row("rings: variant of the rings for holes", kWindow, { pick(ringKind, 1) }, pickAnother(variant));
        }
        {
            using namespace nails_controls;
            row("nails: standard", kWindow, {}, pickAnother(standard));
            row("nails: kind", kWindow, {}, pickAnother(nailKind));
            row("nails: diameter", kWindow, {}, pickAnother(diameter));
            row("nails: length", kWindow, {}, pickAnother(length));
        }
        {
            using namespace solid_rivets_controls;
            row("solid rivets: head picture", kWindow, {}, click(at(headPicture, 1)));
            row("solid rivets: head number", kWindow, {}, click(at(headNumber, 3)));
            row("solid rivets: head option", kWindow, {}, click(at(headOption, 4)));
            row("solid rivets: diameter", kWindow, {}, entryAnother(diameters));
            row("solid rivets: length", kWindow, {}, entryAnother(lengths));
            row("solid rivets: material group", kWindow, {}, pickAnother(materialGroup));
        }
        {
            using namespace semi_tubular_rivets_controls;
            row("semi-tubular rivets: head picture", kWindow, {}, click(at(headPicture, 1)));
            row("semi-tubular rivets: head number", kWindow, {}, click(at(headNumber, 2)));
            row("semi-tubular rivets: head option", kWindow, {}, click(at(headOption, 2)));
            row("semi-tubular rivets: diameter", kWindow, {}, entryAnother(diameters));
            row("semi-tubular rivets: length", kWindow, {}, entryAnother(lengths));
            row("semi-tubular rivets: material group", kWindow, {}, pickAnother(materialGroup));
            // Diameter entry 3 is set before the executions are changed.
            row("semi-tubular rivets: execution after diameter 3", kWindow, { entry(diameters, 3) },
                entryAnother(executions));
        }
        {
            using namespace tubular_rivets_controls;
            row("tubular rivets: head picture", kWindow, {}, click(at(headPicture, 1)));
            row("tubular rivets: head number", kWindow, {}, click(at(headNumber, 2)));
            row("tubular rivets: head option", kWindow, {}, click(at(headOption, 2)));
            row("tubular rivets: diameter", kWindow, {}, entryAnother(diameters));
            row("tubular rivets: length", kWindow, {}, entryAnother(lengths));
            row("tubular rivets: material group", kWindow, {}, pickAnother(materialGroup));
            row("tubular rivets: execution", kWindow, {}, entryAnother(executions));
            row("tubular rivets: wall", kWindow, {}, entryAnother(walls));
            // The countersunk head's executions follow its diameter.
            row("tubular rivets: countersunk diameter", kWindow, { click(at(headOption, 2)) }, entryAnother(diameters));
            row("tubular rivets: countersunk execution", kWindow, { click(at(headOption, 2)) },
                entryAnother(executions));
        }
        {
            using namespace thread_exit_controls;
            // These rows change lists from the window's opening state. Only the groove row needs a
            // setup step.
            row("thread exit: pitch", kWindow, {}, pickAnother(pitchList));
            row("thread exit: side", kWindow, {}, pickAnother(sideList));
            row("thread exit: run-out", kWindow, {}, pickAnother(runOutList));
            row("thread exit: undercut", kWindow, {}, pickAnother(undercutList));
            // The groove list is the inner thread's.
            row("thread exit: groove of the inner thread", kWindow, { pick(sideList, 1) }, pickAnother(grooveList));
        }
    }

    // Each data row runs on its own window, which cleanup closes before the next row.
    void oneActionComputesOnce()
    {
        // QFETCH reads the Row stored by addRow under the column that addColumn registered.
        QFETCH(Row, row);
        run(row);
    }
};

// ComputeOnceTest is declared in this source file, so its moc output is included after the test
// main.
LARBEN_TEST_MAIN(ComputeOnceTest)
#include "test_compute_once.moc"
