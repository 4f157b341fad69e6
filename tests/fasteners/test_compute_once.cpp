// Every fastener window computes once for one action of the user: a click
// on an entry of a list, on a standard's picture or on its option refills
// the lists that follow it and then computes one time.
#include "tests/support/compute_once.h"

#include <QLabel>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace compute_once;

namespace {

// The controls the rows act on, each named as the window's form names it.
namespace once_nuts {
const QString kWindow = u"Gayki"_s;
QLabel* groupPicture_3(QWidget* w) { return child<QLabel>(w, u"И1(3)"_s); }
QLabel* groupCaption_5(QWidget* w) { return child<QLabel>(w, u"Метка1(5)"_s); }
QComboBox* standardList(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
QComboBox* executionList(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
QComboBox* pitchList(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
QComboBox* diameterList(QWidget* w) { return child<QComboBox>(w, u"Комбо4"_s); }
QComboBox* materialList(QWidget* w) { return child<QComboBox>(w, u"Комбо5"_s); }
} // namespace once_nuts

namespace once_washers {
const QString kWindow = u"Shaiby"_s;
QLabel* standardPicture_3(QWidget* w) { return child<QLabel>(w, u"И1(3)"_s); }
QLabel* standardCaption_7(QWidget* w) { return child<QLabel>(w, u"Метка1(7)"_s); }
QComboBox* sizeList(QWidget* w) { return child<QComboBox>(w, u"Комбо0"_s); }
QComboBox* executionList(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
QComboBox* accuracyList(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
QComboBox* gradeList(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
QComboBox* typeList(QWidget* w) { return child<QComboBox>(w, u"Комбо4"_s); }
} // namespace once_washers

namespace once_screws {
const QString kWindow = u"Winty"_s;
// The thumbnail of screw type 18.
QLabel* thumbnail_18(QWidget* w) { return child<QLabel>(w, u"И1(18)"_s); }
QComboBox* lengthList(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
QComboBox* executionList(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
QComboBox* pitchList(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
QComboBox* diameterList(QWidget* w) { return child<QComboBox>(w, u"Комбо4"_s); }
QComboBox* materialList(QWidget* w) { return child<QComboBox>(w, u"Комбо5"_s); }
QComboBox* standardList(QWidget* w) { return child<QComboBox>(w, u"Комбо6"_s); }
QComboBox* threadLengthList(QWidget* w) { return child<QComboBox>(w, u"Комбо7"_s); }
} // namespace once_screws

namespace once_wood_screws {
const QString kWindow = u"ФормаШурупы"_s;
QLabel* gost1145Picture(QWidget* w) { return child<QLabel>(w, u"И1145"_s); }
QLabel* gost1146Caption(QWidget* w) { return child<QLabel>(w, u"М3"_s); }
QRadioButton* gost11473Option(QWidget* w) { return child<QRadioButton>(w, u"О11473"_s); }
QComboBox* executionList(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
QComboBox* diameterList(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
QComboBox* lengthList(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
QComboBox* materialList(QWidget* w) { return child<QComboBox>(w, u"Комбо4"_s); }
} // namespace once_wood_screws

namespace once_studs {
const QString kWindow = u"ФормаШпильки"_s;
QRadioButton* coarsePitchOption(QWidget* w) { return child<QRadioButton>(w, u"Опция1"_s); }
QRadioButton* finePitchOption(QWidget* w) { return child<QRadioButton>(w, u"Опция2"_s); }
QRadioButton* executionOneOption(QWidget* w) { return child<QRadioButton>(w, u"Опция3"_s); }
QRadioButton* executionTwoOption(QWidget* w) { return child<QRadioButton>(w, u"Опция4"_s); }
QComboBox* standardList(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
QComboBox* materialList(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
QComboBox* sizeList(QWidget* w) { return child<QComboBox>(w, u"DD"_s); }
QComboBox* lengthList(QWidget* w) { return child<QComboBox>(w, u"LL"_s); }
} // namespace once_studs

namespace once_bolt_length {
const QString kWindow = u"raschet_bolt"_s;
QLabel* intoPartChoice(QWidget* w) { return child<QLabel>(w, u"Изображение3"_s); }
QLabel* withNutChoice(QWidget* w) { return child<QLabel>(w, u"Изображение4"_s); }
QComboBox* boltStandard(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
QComboBox* headWasherStandard(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
QComboBox* materialGroup(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
QComboBox* nutWasherStandard(QWidget* w) { return child<QComboBox>(w, u"Комбо4"_s); }
QComboBox* nutStandard(QWidget* w) { return child<QComboBox>(w, u"Комбо5"_s); }
QComboBox* thread(QWidget* w) { return child<QComboBox>(w, u"DD"_s); }
} // namespace once_bolt_length

namespace once_screw_length {
const QString kWindow = u"raschet_wint"_s;
QLabel* screwPicture(QWidget* w, int i) { return child<QLabel>(w, u"Изображение1(%1)"_s.arg(i)); }
QLabel* screwCaption_5(QWidget* w) { return child<QLabel>(w, u"Метка1(5)"_s); }
QComboBox* washerStandard(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
QComboBox* materialGroup(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
QComboBox* thread(QWidget* w) { return child<QComboBox>(w, u"DD"_s); }
} // namespace once_screw_length

namespace once_stud_length {
const QString kWindow = u"raschet_shp"_s;
QLabel* screwInChoice(QWidget* w) { return child<QLabel>(w, u"Изображение3"_s); }
QLabel* throughChoice(QWidget* w) { return child<QLabel>(w, u"Изображение4"_s); }
QComboBox* studStandard(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
QComboBox* upperWasherStandard(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
QComboBox* upperNutStandard(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
QComboBox* lowerWasherStandard(QWidget* w) { return child<QComboBox>(w, u"Комбо4"_s); }
QComboBox* lowerNutStandard(QWidget* w) { return child<QComboBox>(w, u"Комбо5"_s); }
QComboBox* thread(QWidget* w) { return child<QComboBox>(w, u"DD"_s); }
} // namespace once_stud_length

namespace once_pins {
const QString kWindow = u"Shtifty"_s;
QLabel* standardPicture(QWidget* w, int i) { return child<QLabel>(w, u"Изображение1(%1)"_s.arg(i)); }
QLabel* standardNumber_4(QWidget* w) { return child<QLabel>(w, u"Метка1(4)"_s); }
QRadioButton* standardOption_3(QWidget* w) { return child<QRadioButton>(w, u"Опция1(3)"_s); }
QComboBox* execution(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
QComboBox* coating(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
QListWidget* diameters(QWidget* w) { return child<QListWidget>(w, u"Список1"_s); }
QListWidget* lengths(QWidget* w) { return child<QListWidget>(w, u"Список2"_s); }
} // namespace once_pins

namespace once_cotter_pins {
const QString kWindow = u"Shplinty"_s;
QComboBox* materialCode(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
QComboBox* coatingCode(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
QComboBox* coatingThickness(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
QComboBox* diameter(QWidget* w) { return child<QComboBox>(w, u"Комбо4"_s); }
QComboBox* length(QWidget* w) { return child<QComboBox>(w, u"Комбо5"_s); }
} // namespace once_cotter_pins

namespace once_rings {
const QString kWindow = u"Kolzo1"_s;
QComboBox* ringKind(QWidget* w) { return child<QComboBox>(w, u"Комбо00"_s); }
QListWidget* diameters(QWidget* w) { return child<QListWidget>(w, u"Список1"_s); }
QComboBox* execution(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
QComboBox* accuracyClass(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
QComboBox* steel(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
QComboBox* variant(QWidget* w) { return child<QComboBox>(w, u"Комбо11"_s); }
} // namespace once_rings

namespace once_nails {
const QString kWindow = u"Gwozdi"_s;
QComboBox* standard(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
QComboBox* nailKind(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
QComboBox* diameter(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
QComboBox* length(QWidget* w) { return child<QComboBox>(w, u"Комбо4"_s); }
} // namespace once_nails

// The three rivet windows share their form's names: a head's picture, number
// and option, the diameters, lengths, material group, executions and walls.
namespace once_solid_rivets {
const QString kWindow = u"zaklep"_s;
QLabel* headPicture_1(QWidget* w) { return child<QLabel>(w, u"И10300_0"_s); }
QLabel* headNumber_3(QWidget* w) { return child<QLabel>(w, u"М4"_s); }
QRadioButton* headOption_4(QWidget* w) { return child<QRadioButton>(w, u"О10303"_s); }
QListWidget* diameters(QWidget* w) { return child<QListWidget>(w, u"Комбо1"_s); }
QListWidget* lengths(QWidget* w) { return child<QListWidget>(w, u"Комбо2"_s); }
QComboBox* materialGroup(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
} // namespace once_solid_rivets

namespace once_semi_tubular_rivets {
const QString kWindow = u"Zaklep_polu"_s;
QLabel* headPicture_1(QWidget* w) { return child<QLabel>(w, u"И12642_0"_s); }
QLabel* headNumber_2(QWidget* w) { return child<QLabel>(w, u"М3"_s); }
QRadioButton* headOption_2(QWidget* w) { return child<QRadioButton>(w, u"О12643"_s); }
QListWidget* diameters(QWidget* w) { return child<QListWidget>(w, u"Комбо1"_s); }
QListWidget* lengths(QWidget* w) { return child<QListWidget>(w, u"Комбо2"_s); }
QComboBox* materialGroup(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
QListWidget* executions(QWidget* w) { return child<QListWidget>(w, u"Комбо4"_s); }
} // namespace once_semi_tubular_rivets

namespace once_tubular_rivets {
const QString kWindow = u"Zaklep_pust"_s;
QLabel* headPicture_1(QWidget* w) { return child<QLabel>(w, u"И12639_0"_s); }
QLabel* headNumber_2(QWidget* w) { return child<QLabel>(w, u"М3"_s); }
QRadioButton* headOption_2(QWidget* w) { return child<QRadioButton>(w, u"О12640"_s); }
QListWidget* diameters(QWidget* w) { return child<QListWidget>(w, u"Комбо1"_s); }
QListWidget* lengths(QWidget* w) { return child<QListWidget>(w, u"Комбо2"_s); }
QComboBox* materialGroup(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
QListWidget* executions(QWidget* w) { return child<QListWidget>(w, u"Комбо4"_s); }
QListWidget* walls(QWidget* w) { return child<QListWidget>(w, u"Комбо5"_s); }
} // namespace once_tubular_rivets

namespace once_thread_exit {
const QString kWindow = u"ВыходРезьбы"_s;
QComboBox* grooveList(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
QComboBox* pitchList(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
QComboBox* sideList(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
QComboBox* runOutList(QWidget* w) { return child<QComboBox>(w, u"Комбо5"_s); }
QComboBox* undercutList(QWidget* w) { return child<QComboBox>(w, u"Комбо6"_s); }
} // namespace once_thread_exit

} // namespace

class ComputeOnceTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    // Each list's action picks another entry than the current one.
    void oneActionComputesOnce_data()
    {
        addColumn();
        const auto row = [](const char* name, const QString& window, const QList<Step>& before, const Step& action,
                             int computations = 1) {
            addRow(QString::fromUtf8(name), { opened(window), before, action, computations });
        };
        {
            using namespace once_nuts;
            row("nuts: group picture", kWindow, {}, click(groupPicture_3));
            row("nuts: group caption", kWindow, {}, click(groupCaption_5));
            row("nuts: standard", kWindow, {}, pickAnother(standardList));
            row("nuts: execution", kWindow, {}, pickAnother(executionList));
            row("nuts: pitch", kWindow, {}, pickAnother(pitchList));
            row("nuts: diameter", kWindow, {}, pickAnother(diameterList));
            row("nuts: material", kWindow, {}, pickAnother(materialList));
        }
        {
            using namespace once_washers;
            row("washers: standard picture", kWindow, {}, click(standardPicture_3));
            row("washers: standard caption", kWindow, {}, click(standardCaption_7));
            row("washers: size", kWindow, {}, pickAnother(sizeList));
            row("washers: execution", kWindow, {}, pickAnother(executionList));
            row("washers: accuracy", kWindow, {}, pickAnother(accuracyList));
            row("washers: grade", kWindow, {}, pickAnother(gradeList));
            row("washers: type after standard 3", kWindow, { click(standardPicture_3) }, pickAnother(typeList));
        }
        {
            using namespace once_screws;
            row("screws: thumbnail", kWindow, {}, click(thumbnail_18));
            row("screws: length", kWindow, {}, pickAnother(lengthList));
            row("screws: diameter", kWindow, {}, pickAnother(diameterList));
            row("screws: material", kWindow, {}, pickAnother(materialList));
            row("screws: standard", kWindow, {}, pickAnother(standardList));
            const QList<Step> standard18 { pick(standardList, 18), pick(diameterList, 9) };
            row("screws: execution after standard 18", kWindow, standard18, pickAnother(executionList));
            row("screws: pitch after standard 18", kWindow, standard18, pickAnother(pitchList));
            row("screws: thread length after standard 18", kWindow, standard18, pickAnother(threadLengthList));
        }
        {
            using namespace once_wood_screws;
            row("wood screws: picture", kWindow, {}, click(gost1145Picture));
            row("wood screws: caption", kWindow, {}, click(gost1146Caption));
            row("wood screws: option", kWindow, {}, click(gost11473Option));
            row("wood screws: execution", kWindow, {}, pickAnother(executionList));
            row("wood screws: diameter", kWindow, {}, pickAnother(diameterList));
            row("wood screws: length", kWindow, {}, pickAnother(lengthList));
            row("wood screws: material", kWindow, {}, pickAnother(materialList));
        }
        {
            using namespace once_studs;
            row("studs: fine pitch", kWindow, {}, click(finePitchOption));
            row("studs: standard", kWindow, {}, pickAnother(standardList));
            row("studs: material", kWindow, {}, pickAnother(materialList));
            row("studs: size", kWindow, {}, pickAnother(sizeList));
            // The coarse pitch is chosen as the window opens: a click on it
            // again changes nothing; chosen back from the fine pitch, it
            // computes once.
            row("studs: coarse pitch again", kWindow, {}, click(coarsePitchOption), 0);
            row("studs: coarse pitch after the fine", kWindow, { click(finePitchOption) }, click(coarsePitchOption));
            row("studs: length after size 3", kWindow, { pick(sizeList, 3) }, pickAnother(lengthList));
            // The execution empties the size, the length and the results: no
            // computation until a size is chosen.
            row("studs: second execution", kWindow, {}, click(executionTwoOption), 0);
            row("studs: first execution after the second", kWindow, { click(executionTwoOption) },
                click(executionOneOption), 0);
        }
        {
            using namespace once_bolt_length;
            row("bolt length: into a part", kWindow, {}, click(intoPartChoice));
            row("bolt length: with a nut", kWindow, {}, click(withNutChoice));
            row("bolt length: bolt standard", kWindow, {}, pickAnother(boltStandard));
            row("bolt length: head washer", kWindow, {}, pickAnother(headWasherStandard));
            row("bolt length: material group", kWindow, {}, pickAnother(materialGroup));
            row("bolt length: thread", kWindow, {}, pickAnother(once_bolt_length::thread));
            row("bolt length: nut washer", kWindow, { click(withNutChoice) }, pickAnother(nutWasherStandard));
            row("bolt length: nut", kWindow, { click(withNutChoice) }, pickAnother(nutStandard));
        }
        {
            using namespace once_screw_length;
            row("screw length: screw picture", kWindow, {}, click(at(screwPicture, 3)));
            row("screw length: screw caption", kWindow, {}, click(screwCaption_5));
            row("screw length: material group", kWindow, {}, pickAnother(materialGroup));
            row("screw length: thread", kWindow, {}, pickAnother(once_screw_length::thread));
            row("screw length: washer after screw 0", kWindow, { click(at(screwPicture, 0)) },
                pickAnother(washerStandard));
        }
        {
            using namespace once_stud_length;
            row("stud length: screwed in", kWindow, {}, click(screwInChoice));
            row("stud length: through", kWindow, {}, click(throughChoice));
            row("stud length: stud standard", kWindow, {}, pickAnother(studStandard));
            row("stud length: upper washer", kWindow, {}, pickAnother(upperWasherStandard));
            row("stud length: upper nut", kWindow, {}, pickAnother(upperNutStandard));
            row("stud length: thread", kWindow, {}, pickAnother(once_stud_length::thread));
            row("stud length: lower washer", kWindow, { click(throughChoice) }, pickAnother(lowerWasherStandard));
            row("stud length: lower nut", kWindow, { click(throughChoice) }, pickAnother(lowerNutStandard));
        }
        {
            using namespace once_pins;
            row("pins: standard picture", kWindow, {}, click(at(standardPicture, 2)));
            row("pins: standard number", kWindow, {}, click(standardNumber_4));
            row("pins: standard option", kWindow, {}, click(standardOption_3));
            row("pins: execution", kWindow, {}, pickAnother(execution));
            row("pins: diameter", kWindow, {}, entryAnother(diameters));
            row("pins: length", kWindow, {}, entryAnother(lengths));
            row("pins: coating", kWindow, {}, pickAnother(coating));
            // The chosen standard's picture refills its diameters and lengths.
            row("pins: chosen standard's picture", kWindow, {}, click(at(standardPicture, 0)));
        }
        {
            using namespace once_cotter_pins;
            row("cotter pins: material", kWindow, {}, pickAnother(materialCode));
            row("cotter pins: coating", kWindow, {}, pickAnother(coatingCode));
            row("cotter pins: coating thickness", kWindow, {}, pickAnother(coatingThickness));
            row("cotter pins: diameter", kWindow, {}, pickAnother(diameter));
            row("cotter pins: length", kWindow, {}, pickAnother(length));
        }
        {
            using namespace once_rings;
            row("rings: kind", kWindow, {}, pickAnother(ringKind));
            row("rings: diameter", kWindow, {}, entryAnother(diameters));
            row("rings: execution", kWindow, {}, pickAnother(execution));
            row("rings: accuracy class", kWindow, {}, pickAnother(accuracyClass));
            row("rings: steel", kWindow, {}, pickAnother(steel));
            // The rings for holes come in variants.
            row("rings: variant of the rings for holes", kWindow, { pick(ringKind, 1) }, pickAnother(variant));
        }
        {
            using namespace once_nails;
            row("nails: standard", kWindow, {}, pickAnother(standard));
            row("nails: kind", kWindow, {}, pickAnother(nailKind));
            row("nails: diameter", kWindow, {}, pickAnother(diameter));
            row("nails: length", kWindow, {}, pickAnother(length));
        }
        {
            using namespace once_solid_rivets;
            row("solid rivets: head picture", kWindow, {}, click(headPicture_1));
            row("solid rivets: head number", kWindow, {}, click(headNumber_3));
            row("solid rivets: head option", kWindow, {}, click(headOption_4));
            row("solid rivets: diameter", kWindow, {}, entryAnother(diameters));
            row("solid rivets: length", kWindow, {}, entryAnother(lengths));
            row("solid rivets: material group", kWindow, {}, pickAnother(materialGroup));
        }
        {
            using namespace once_semi_tubular_rivets;
            row("semi-tubular rivets: head picture", kWindow, {}, click(headPicture_1));
            row("semi-tubular rivets: head number", kWindow, {}, click(headNumber_2));
            row("semi-tubular rivets: head option", kWindow, {}, click(headOption_2));
            row("semi-tubular rivets: diameter", kWindow, {}, entryAnother(diameters));
            row("semi-tubular rivets: length", kWindow, {}, entryAnother(lengths));
            row("semi-tubular rivets: material group", kWindow, {}, pickAnother(materialGroup));
            row("semi-tubular rivets: execution after diameter 3", kWindow, { entry(diameters, 3) },
                entryAnother(executions));
        }
        {
            using namespace once_tubular_rivets;
            row("tubular rivets: head picture", kWindow, {}, click(headPicture_1));
            row("tubular rivets: head number", kWindow, {}, click(headNumber_2));
            row("tubular rivets: head option", kWindow, {}, click(headOption_2));
            row("tubular rivets: diameter", kWindow, {}, entryAnother(diameters));
            row("tubular rivets: length", kWindow, {}, entryAnother(lengths));
            row("tubular rivets: material group", kWindow, {}, pickAnother(materialGroup));
            row("tubular rivets: execution", kWindow, {}, entryAnother(executions));
            row("tubular rivets: wall", kWindow, {}, entryAnother(walls));
            // The countersunk head's executions follow its diameter.
            row("tubular rivets: countersunk diameter", kWindow, { click(headOption_2) }, entryAnother(diameters));
            row("tubular rivets: countersunk execution", kWindow, { click(headOption_2) }, entryAnother(executions));
        }
        {
            using namespace once_thread_exit;
            row("thread exit: pitch", kWindow, {}, pickAnother(pitchList));
            row("thread exit: side", kWindow, {}, pickAnother(sideList));
            row("thread exit: run-out", kWindow, {}, pickAnother(runOutList));
            row("thread exit: undercut", kWindow, {}, pickAnother(undercutList));
            // The groove list is the inner thread's.
            row("thread exit: groove of the inner thread", kWindow, { pick(sideList, 1) }, pickAnother(grooveList));
        }
    }

    void oneActionComputesOnce()
    {
        QFETCH(Row, row);
        run(row);
    }
};

LARBEN_TEST_MAIN(ComputeOnceTest)
#include "test_compute_once.moc"
