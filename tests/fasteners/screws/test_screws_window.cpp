// The screws window as its user meets it: the opening state, standards
// chosen by their thumbnails and from the list, the worked sizes of the set
// screws and of the semi-round and semi-countersunk heads, the lists that
// follow the diameter, the standards without tables, the count and the
// material, and text typed into the lists.
#include "common/ui/twips_ui.h"
#include "fasteners/screws/screws.h"
#include "fasteners/screws/screws_standards.h"
#include "tests/fasteners/sketch_lines.h"
#include "tests/fasteners/screws/screw_drawings.h"
#include "tests/fasteners/screws/screws_controls.h"
#include "tests/support/window_readers.h"

using namespace Qt::StringLiterals;

namespace screws_window_test {

using namespace screws_controls;
using testing_support::entries;
using testing_support::open;
using testing_support::pickEntry;
using testing_support::retype;
using testing_support::typeKeys;
using window_readers::click;

// The name of the drawing shown.
QString drawingName(QWidget* w) { return drawing(w)->property("drawing").toString(); }

void clickThumbnail(QWidget* w, int place) { click(thumbnail(w, place)); }

// "i=caption" of every dimension label shown.
QStringList shownMarks(QWidget* w) { return window_readers::shownLabels(w, dimensionLabel, kScrewLabels); }

// Which of the execution, pitch and thread-length lists show, as "101",
// each with its caption.
QString optionLists(QWidget* w)
{
    QString shown;
    for (const auto& [list, caption] : { std::pair { executionList(w), executionLabel(w) },
             { pitchList(w), pitchLabel(w) }, { threadLengthList(w), threadLengthLabel(w) } }) {
        const bool visible = list->isVisibleTo(w);
        if (visible != caption->isVisibleTo(w))
            return u"list and caption differ"_s;
        shown += visible ? u'1' : u'0';
    }
    return shown;
}

class ScrewsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        testing_support::closeAllWindows();
        testing_support::takeMessages();
    }

    void opening()
    {
        QWidget* w = open(kWindow);
        QCOMPARE(w->windowTitle(), u"Винты"_s);
        QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(pinState(w)->isChecked());
        QCOMPARE(standardList(w)->count(), kScrewStandards);
        QCOMPARE(standardList(w)->currentText(), u" 1476-93"_s);
        QCOMPARE(diameterList(w)->currentText(), u"1"_s);
        QCOMPARE(entries(lengthList(w)), QStringList({ "2", "2,5", "3", "3,5", "4" }));
        QCOMPARE(lengthList(w)->currentText(), u"2"_s);
        QCOMPARE(entries(materialList(w)), QStringList({ "сталь", "латунь", "алюминий", "бронза" }));
        QCOMPARE(count(w)->text(), u"1000"_s);
        QCOMPARE(designationResult(w)->text(), u"Винт M1х2 ГОСТ 1476-93"_s);
        QCOMPARE(massResult(w)->text(), u"0,006936"_s);
        QCOMPARE(shownMarks(w), QStringList({ "0=0,26 - 0,4", "1=ф0,1 max", "2=0,4 - 0,52", "3=M1", "4=2" }));
        QCOMPARE(optionLists(w), u"000"_s);
        QCOMPARE(chosenThumbnailFrame(w)->pos(), QPoint(tw(120), tw(120)));
        QCOMPARE(drawingName(w), screw_drawings::kSlottedConeEnd);
        QCOMPARE(standardDescription(w)->toPlainText(), screwStandard(ScrewStandard::Gost1476).description);
        // The labels of 1476-93 and 1477-93 stand at their dimension lines.
        const QPoint places[] = { { 700, 290 }, { 2760, 290 }, { 600, 2770 }, { 2160, 2770 }, { 1680, 3210 } };
        for (int i = 0; i < 5; ++i)
            QCOMPARE(dimensionLabel(w, i)->pos(), QPoint(tw(places[i].x()), tw(places[i].y())));
    }

    // Each thumbnail shows its standard: the list entry, the frame on the
    // thumbnail, the description and tooltip, the diameters and the drawing.
    void thumbnails_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QPoint>("frame");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("11074-93, row 2, column 2") << 13 << "11074-93" << QPoint(960, 720) << "1,6" << "24";
        QTest::newRow("1488-84, row 6, column 3") << 5 << " 1488-84" << QPoint(1800, 3120) << "5" << "20";
        QTest::newRow("8922-69, row 7, column 3") << 8 << " 8922-69" << QPoint(1800, 3720) << "12" << "48";
        QTest::newRow("13897-68, row 7, column 2") << 17 << "13897-68" << QPoint(960, 3720) << "10" << "33";
        QTest::newRow("17475-80, row 3, column 3") << 20 << "17475-80" << QPoint(1800, 1320) << "1" << "20";
    }
    void thumbnails()
    {
        QFETCH(int, place);
        QFETCH(QString, entry);
        QFETCH(QPoint, frame);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QWidget* w = open(kWindow);
        clickThumbnail(w, place);
        QCOMPARE(standardList(w)->currentText(), entry);
        QCOMPARE(chosenThumbnailFrame(w)->pos(), QPoint(tw(frame.x()), tw(frame.y())));
        QCOMPARE(chosenThumbnailFrame(w)->pos(),
            thumbnail(w, place)->pos());
        QCOMPARE(diameterList(w)->itemText(0), first);
        QCOMPARE(diameterList(w)->itemText(diameterList(w)->count() - 1), last);
        QCOMPARE(diameterList(w)->currentText(), first);
        QCOMPARE(standardDescription(w)->toPlainText(), screwStandard(*screwStandardAt(place)).description);
        QVERIFY(thumbnail(w, place)->toolTip().startsWith(u"ВИНТЫ"));
        QCOMPARE(drawingName(w), screw_drawings::firstExecution(place));
        // The list chooses alike.
        clickThumbnail(w, 0);
        pickEntry(standardList(w), entry);
        QCOMPARE(chosenThumbnailFrame(w)->pos(), QPoint(tw(frame.x()), tw(frame.y())));
        QCOMPARE(diameterList(w)->currentText(), first);
    }

    // The worked sizes, chosen with the mouse.
    void sizes_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("execution");
        QTest::addColumn<QString>("pitch");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QString>("drawing");
        QTest::newRow("1476-93 M6x20")
            << 0 << "6" << "20" << "" << "" << QStringList { "0=1,06 - 1,2", "1=ф1,5 max", "2=1,6 - 2", "3=M6", "4=20" }
            << "Винт M6х20 ГОСТ 1476-93" << "3,083" << screw_drawings::kSlottedConeEnd;
        QTest::newRow("1476-93 second choice (3,5)")
            << 0 << "(3,5)" << "20" << "" << ""
            << QStringList { "0=0,56 - 0,7", "1=ф0,35 max", "2=0,96 - 1,21", "3=M3,5", "4=20" }
            << "Винт M3,5х20 ГОСТ 1476-93" << "1,037" << screw_drawings::kSlottedConeEnd;
        QTest::newRow("1478-93 M6x20") << 2 << "6" << "20" << "" << ""
                                       << QStringList { "0=1,06 - 1,2", "1=ф3,7 -  ф4", "2=1,6 - 2", "3=M6", "4=20",
                                              "5=3 - 3,25" }
                                       << "Винт M6х20 ГОСТ 1478-93" << "2,873" << screw_drawings::kSlottedCylinderEnd;
        QTest::newRow("8878-93 M6x20") << 7 << "6" << "20" << "" << ""
                                       << QStringList { "0=ф3,44 min", "1=ф1,5 max", "2=3,5 min", "3=M6", "4=20",
                                              "5=S3" }
                                       << "Винт M6х20 ГОСТ 8878-93" << "2,869" << screw_drawings::kSocketConeEnd;
        QTest::newRow("17473-80 M6x20") << 18 << "6" << "20" << "1" << "крупный"
                                        << QStringList { "0=ф10", "1=R5,1", "2=2,3 - 2,7", "3=M6", "4=1,66 - 1,91",
                                               "5=4,2", "6=18", "7=20" }
                                        << "Винт M6х20 ГОСТ 17473-80" << "4,974" << screw_drawings::kSemiRound;
        QTest::newRow("17473-80 M6x16, thread to the head")
            << 18 << "6" << "16" << "1" << "крупный"
            << QStringList { "0=ф10", "1=R5,1", "2=2,3 - 2,7", "3=M6", "4=1,66 - 1,91", "5=4,2", "7=16" }
            << "Винт M6х16 ГОСТ 17473-80" << "4,222" << screw_drawings::kSemiRoundThreadToHead;
        QTest::newRow("17473-80 M10 fine x30")
            << 18 << "10" << "30" << "1" << "мелкий"
            << QStringList { "0=ф16", "1=R8,1", "2=3,76 - 4,24", "3=M10x1,25", "4=2,56 - 2,81", "5=7", "6=26", "7=30" }
            << "Винт M10x1,25х30 ГОСТ 17473-80" << "21,95" << screw_drawings::kSemiRound;
        QTest::newRow("17473-80 execution 2")
            << 18 << "6" << "20" << "2" << "крупный"
            << QStringList { "0=ф10", "1=R5,1", "2=3,2", "3=M6", "4=ф7", "5=4,2", "6=18", "7=20" }
            << "Винт 2M6х20 ГОСТ 17473-80" << "4,974" << screw_drawings::kSemiRoundRecess;
        // No mass for the semi-countersunk head: the field is empty.
        QTest::newRow("17474-80 M6x25")
            << 19 << "6" << "25" << "1" << "крупный"
            << QStringList { "0=ф11", "1=R12", "2=2,4-2,8", "3=M6", "4=1,66-1,91", "5=1,5", "6=18", "7=25", "8=3max" }
            << "Винт M6х25 ГОСТ 17474-80" << "" << screw_drawings::kSemiCountersunk;
        QTest::newRow("17474-80 M6x20, thread to the head")
            << 19 << "6" << "20" << "1" << "крупный"
            << QStringList { "0=ф11", "1=R12", "2=2,4-2,8", "3=M6", "4=1,66-1,91", "5=1,5", "7=20", "8=3max" }
            << "Винт M6х20 ГОСТ 17474-80" << "" << screw_drawings::kSemiCountersunkThreadToHead;
        QTest::newRow("17474-80 execution 2")
            << 19 << "6" << "25" << "2" << "крупный"
            << QStringList { "0=ф11", "1=R12", "2=3,5", "3=M6", "4=ф7,3", "5=1,5", "6=18", "7=25", "8=3max" }
            << "Винт 2M6х25 ГОСТ 17474-80" << "" << screw_drawings::kSemiCountersunkRecess;
    }
    void sizes()
    {
        QFETCH(int, place);
        QFETCH(QString, diameter);
        QFETCH(QString, length);
        QFETCH(QString, execution);
        QFETCH(QString, pitch);
        QFETCH(QStringList, marks);
        QFETCH(QString, designation);
        QFETCH(QString, mass);
        QFETCH(QString, drawing);
        QWidget* w = open(kWindow);
        clickThumbnail(w, place);
        pickEntry(diameterList(w), diameter);
        if (!execution.isEmpty())
            pickEntry(executionList(w), execution);
        if (pitch == u"мелкий"_s)
            pickEntry(pitchList(w), pitch);
        pickEntry(lengthList(w), length);
        QCOMPARE(shownMarks(w), marks);
        QCOMPARE(designationResult(w)->text(), designation);
        QCOMPARE(massResult(w)->text(), mass);
        QCOMPARE(drawingName(w), drawing);
        // The labels stand where the placement puts them for the execution.
        const ScrewExecution chosen = execution == u"2"_s ? ScrewExecution::CrossRecess : ScrewExecution::Slotted;
        for (const ScrewLabelPlace& mark : screwLabelPlaces(*screwStandardAt(place), chosen))
            QCOMPARE(dimensionLabel(w, mark.label)->pos(), QPoint(tw(mark.place.x()), tw(mark.place.y())));
    }

    // 1477-93 takes its own longest lengths of "1,2" and "4".
    void flatPointLengths_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("longest");
        QTest::newRow("1477-93 1,2") << 1 << "1,2" << "4";
        QTest::newRow("1476-93 1,2") << 0 << "1,2" << "6";
        QTest::newRow("1477-93 4") << 1 << "4" << "22";
        QTest::newRow("1476-93 4") << 0 << "4" << "20";
    }
    void flatPointLengths()
    {
        QFETCH(int, place);
        QFETCH(QString, diameter);
        QFETCH(QString, longest);
        QWidget* w = open(kWindow);
        clickThumbnail(w, place);
        pickEntry(diameterList(w), diameter);
        QCOMPARE(lengthList(w)->itemText(lengthList(w)->count() - 1), longest);
        QCOMPARE(lengthList(w)->currentIndex(), 0);
    }

    // The execution, pitch and thread-length lists follow the diameter of
    // the two head screws; a hidden list goes back to its first entry.
    void optionListsFollowDiameter_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("shown");
        QTest::newRow("17473-80 1,6") << 18 << "1,6" << "000";
        QTest::newRow("17473-80 2") << 18 << "2" << "101";
        QTest::newRow("17473-80 8") << 18 << "8" << "111";
        QTest::newRow("17473-80 12") << 18 << "12" << "111";
        QTest::newRow("17473-80 14") << 18 << "14" << "011";
        QTest::newRow("17474-80 1,6") << 19 << "1,6" << "000";
        QTest::newRow("17474-80 14") << 19 << "14" << "011";
        QTest::newRow("1476-93 12") << 0 << "12" << "000";
        QTest::newRow("11074-93 16") << 13 << "16" << "000";
    }
    void optionListsFollowDiameter()
    {
        QFETCH(int, place);
        QFETCH(QString, diameter);
        QFETCH(QString, shown);
        QWidget* w = open(kWindow);
        clickThumbnail(w, 18);
        pickEntry(diameterList(w), u"10"_s);
        pickEntry(executionList(w), u"2"_s);
        pickEntry(pitchList(w), u"мелкий"_s);
        pickEntry(threadLengthList(w), u"удлиненная"_s);
        if (place != 18)
            clickThumbnail(w, place);
        pickEntry(diameterList(w), diameter);
        QCOMPARE(optionLists(w), shown);
        const QString firsts[] = { u"1"_s, u"крупный"_s, u"нормальная"_s };
        const QComboBox* lists[] = { executionList(w), pitchList(w), threadLengthList(w) };
        for (int i = 0; i < 3; ++i) {
            if (shown[i] == u'0')
                QCOMPARE(lists[i]->currentText(), firsts[i]);
        }
        // Hidden lists count with their first entries.
        if (shown == u"000"_s && place >= 18) {
            QVERIFY(!designationResult(w)->text().startsWith(u"Винт 2"_s));
            QVERIFY(!designationResult(w)->text().contains(u'x'));
        }
    }

    // Execution 2 of the semi-countersunk head at "10", then "14": the
    // execution goes back to "1" with its drawings and label places.
    void executionBackAtLargeSize()
    {
        QWidget* w = open(kWindow);
        clickThumbnail(w, 19);
        pickEntry(diameterList(w), u"10"_s);
        pickEntry(executionList(w), u"2"_s);
        pickEntry(lengthList(w), u"45"_s);
        QCOMPARE(drawingName(w), screw_drawings::kSemiCountersunkRecess);
        QCOMPARE(dimensionLabel(w, 4)->pos(), QPoint(tw(4220), tw(2620)));
        pickEntry(diameterList(w), u"14"_s);
        QVERIFY(!executionList(w)->isVisibleTo(w));
        QCOMPARE(executionList(w)->currentText(), u"1"_s);
        QVERIFY(drawingName(w) == screw_drawings::kSemiCountersunk
            || drawingName(w) == screw_drawings::kSemiCountersunkThreadToHead);
        QCOMPARE(dimensionLabel(w, 4)->pos(), QPoint(tw(1920), tw(1080)));
        QVERIFY(designationResult(w)->text().startsWith(u"Винт M14"_s));
    }

    // No line of a drawing runs through a dimension label's caption, in
    // every standard with labels, execution, pitch, thread length, diameter
    // and length, at pixel ratios 1 and 2 (the leader's end at its own
    // label aside). The window is brought to each state as its user brings
    // it (a thumbnail clicked, each list's entry picked) and each caption
    // is measured as the window shows it, over the drawing from the SVG the
    // window shows.
    void labelsStandClearOfTheDrawingLines()
    {
        QWidget* w = open(kWindow);
        sketch_lines::LabelsClear clear(drawing(w), drawing(w)->pixmap().deviceIndependentSize().toSize());
        QList<const QLabel*> labels;
        for (int i = 0; i < kScrewLabels; ++i)
            labels << dimensionLabel(w, i);
        // Moves a list the window shows to the entry of the text; false
        // where it shows none such (a state the user cannot reach).
        const auto choose = [&](QComboBox* list, const QString& text) {
            const int entry = list->findText(text);
            if (!list->isVisibleTo(w) || entry < 0)
                return false;
            sketch_lines::moveListTo(list, entry);
            return list->currentText() == text;
        };
        // An option's list moved to its entry, the first (`first`) or the
        // other; a hidden list stands at its first entry, and only that
        // state is reached.
        const auto option = [&](QComboBox* list, bool first, const QString& other) {
            if (!list->isVisibleTo(w))
                return first && list->currentIndex() <= 0;
            return choose(list, first ? list->itemText(0) : other);
        };
        for (int place = 0; place < kScrewStandards; ++place) {
            const ScrewStandard standard = *screwStandardAt(place);
            const bool two = screwHasTwoExecutions(standard);
            clickThumbnail(w, place);
            for (const ScrewExecution execution : { ScrewExecution::Slotted, ScrewExecution::CrossRecess }) {
                const QList<ScrewLabelPlace> places = screwLabelPlaces(standard, execution);
                if ((execution == ScrewExecution::CrossRecess && !two) || places.isEmpty())
                    continue;
                for (const QString& diameter : screwStandard(standard).diameters) {
                    for (const bool fine : { false, true }) {
                        for (const bool extended : { false, true }) {
                            ScrewInput input;
                            input.standard = standard;
                            input.diameter = diameter;
                            input.options = { execution, fine, extended };
                            input.count = u"1"_s;
                            input.material = screwMaterials().value(0);
                            const ScrewOutcome first = computeScrew(input);
                            if (first.failure == ScrewFailure::UnknownDiameter)
                                continue; // no such size with these options
                            const QString state = u"%1 execution %2%3%4"_s.arg(screwStandard(standard).number)
                                                      .arg(execution == ScrewExecution::Slotted ? 1 : 2)
                                                      .arg(fine ? u" fine pitch"_s : QString(),
                                                          extended ? u" extended thread"_s : QString());
                            // The options as the user picks them, the
                            // diameter first: it refills the others.
                            QVERIFY2(choose(diameterList(w), diameter), qPrintable(state + u' ' + diameter));
                            const bool reached
                                = option(executionList(w), execution == ScrewExecution::Slotted, u"2"_s)
                                && option(pitchList(w), !fine, u"мелкий"_s)
                                && option(threadLengthList(w), !extended, u"удлиненная"_s);
                            if (!reached)
                                continue; // an option the window does not offer for the diameter
                            QCOMPARE(diameterList(w)->currentText(), diameter);
                            for (const QString& length : first.lengths) {
                                QVERIFY2(choose(lengthList(w), length), qPrintable(state + u' ' + diameter + u'x' + length));
                                input.length = length;
                                const ScrewOutcome out = computeScrew(input);
                                const QString svg = screwDrawingResource(out.drawing);
                                QVERIFY2(!svg.isEmpty(), qPrintable(state + u' ' + diameter));
                                QCOMPARE(drawingName(w), out.drawing);
                                clear.measureShown(svg, [&] { return sketch_lines::resourceText(svg); }, labels,
                                    state, diameter + u'x' + length);
                            }
                        }
                    }
                }
            }
        }
        QVERIFY(clear.measured() > 0);
        QVERIFY2(clear.allClear(), "captions on lines, told above");
    }

    // The thread-length label of the head screws matches the drawing as soon
    // as the standard shows.
    void threadLabelOnShowing_data()
    {
        QTest::addColumn<int>("place");
        QTest::newRow("17473-80") << 18;
        QTest::newRow("17474-80") << 19;
    }
    void threadLabelOnShowing()
    {
        QFETCH(int, place);
        QWidget* w = open(kWindow);
        clickThumbnail(w, place);
        const bool fullThread = drawingName(w) == screw_drawings::firstThreadToHead(place);
        // М7, the thread length.
        QCOMPARE(dimensionLabel(w, 6)->isVisibleTo(w), !fullThread);
    }

    // A standard without tables shows its description, drawing and
    // diameters, and nothing computed for another standard.
    void standardsWithoutTables_data()
    {
        QTest::addColumn<int>("place");
        for (int place = 0; place < kScrewStandards; ++place) {
            const ScrewStandardInfo& standard = screwStandard(*screwStandardAt(place));
            if (standard.procedure == ScrewProcedure::None)
                QTest::newRow(qPrintable(standard.listText.trimmed())) << place;
        }
    }
    void standardsWithoutTables()
    {
        QFETCH(int, place);
        QWidget* w = open(kWindow);
        clickThumbnail(w, 19);
        const ScrewStandardInfo& standard = screwStandard(*screwStandardAt(place));
        pickEntry(standardList(w), standard.listText);
        QCOMPARE(diameterList(w)->currentText(), standard.diameters.first());
        QCOMPARE(drawingName(w), screw_drawings::firstExecution(place));
        QCOMPARE(shownMarks(w), QStringList());
        QCOMPARE(lengthList(w)->count(), 0);
        QVERIFY(lengthList(w)->currentText().isEmpty());
        QVERIFY(designationResult(w)->text().isEmpty());
        QVERIFY(massResult(w)->text().isEmpty());
        QCOMPARE(optionLists(w), u"000"_s);
        // Back to a standard with tables, everything is computed again.
        clickThumbnail(w, 0);
        QCOMPARE(designationResult(w)->text(), u"Винт M1х2 ГОСТ 1476-93"_s);
    }

    // The count and the material recompute at each keystroke; what cannot
    // be read leaves no mass, and the labels and designation stay current.
    void countAndMaterial_data()
    {
        QTest::addColumn<QString>("typedCount");
        QTest::addColumn<QString>("material");
        QTest::addColumn<bool>("picked");
        QTest::addColumn<QString>("mass");
        QTest::newRow("bronze") << "1000" << "бронза" << true << "2,99";
        QTest::newRow("typed density 7,8") << "1000" << "7,8" << false << "3,063";
        QTest::newRow("capital Сталь is no material") << "1000" << "Сталь" << false << "";
        QTest::newRow("count 0") << "0" << "сталь" << true << "0";
        QTest::newRow("count cleared") << "" << "сталь" << true << "";
        QTest::newRow("count no number") << "1,2,3" << "сталь" << true << "";
    }
    void countAndMaterial()
    {
        QFETCH(QString, typedCount);
        QFETCH(QString, material);
        QFETCH(bool, picked);
        QFETCH(QString, mass);
        QWidget* w = open(kWindow);
        pickEntry(diameterList(w), u"6"_s);
        pickEntry(lengthList(w), u"20"_s);
        QCOMPARE(massResult(w)->text(), u"3,083"_s);
        if (picked)
            pickEntry(materialList(w), material);
        else
            retype(materialList(w), material);
        retype(count(w), typedCount);
        QCOMPARE(massResult(w)->text(), mass);
        QCOMPARE(designationResult(w)->text(), u"Винт M6х20 ГОСТ 1476-93"_s);
        QCOMPARE(shownMarks(w).size(), 5);
    }

    // Text typed into the lists: a size the table lacks leaves nothing
    // computed, and so does a length of no entry; a size of the table
    // that the list does not offer is computed with its own lengths.
    void typedIntoLists()
    {
        QWidget* w = open(kWindow);
        pickEntry(diameterList(w), u"6"_s);
        retype(diameterList(w), u"7"_s);
        QVERIFY(designationResult(w)->text().isEmpty());
        QVERIFY(massResult(w)->text().isEmpty());
        QCOMPARE(lengthList(w)->count(), 0);
        for (int i = 0; i < kScrewLabels; ++i)
            QVERIFY(dimensionLabel(w, i)->text().isEmpty());

        retype(diameterList(w), u"6"_s);
        QCOMPARE(diameterList(w)->currentIndex(), 9);
        retype(lengthList(w), u"25"_s);
        QCOMPARE(designationResult(w)->text(), u"Винт M6х25 ГОСТ 1476-93"_s);
        retype(lengthList(w), u"23"_s);
        QVERIFY(designationResult(w)->text().isEmpty());
        QVERIFY(massResult(w)->text().isEmpty());
        retype(lengthList(w), u"x"_s);
        QVERIFY(designationResult(w)->text().isEmpty());
        QVERIFY(massResult(w)->text().isEmpty());

        clickThumbnail(w, 18);
        retype(diameterList(w), u"1,4"_s);
        QCOMPARE(lengthList(w)->itemText(0), u"2"_s);
        QCOMPARE(lengthList(w)->itemText(lengthList(w)->count() - 1), u"11"_s);
        QCOMPARE(designationResult(w)->text(), u"Винт M1,4х2 ГОСТ 17473-80"_s);
        QVERIFY(!massResult(w)->text().isEmpty());

        retype(standardList(w), u"1234"_s);
        QVERIFY(designationResult(w)->text().isEmpty());
        QVERIFY(massResult(w)->text().isEmpty());
    }

    void printKeyDoesNothing()
    {
        QWidget* w = open(kWindow);
        pickEntry(diameterList(w), u"6"_s);
        const QString designation = designationResult(w)->text();
        const QString mass = massResult(w)->text();
        click(printKey(w));
        QVERIFY(w->isVisible());
        QCOMPARE(designationResult(w)->text(), designation);
        QCOMPARE(massResult(w)->text(), mass);
        QVERIFY(testing_support::takeMessages().isEmpty());
    }
};

} // namespace screws_window_test

using screws_window_test::ScrewsWindowTest;
LARBEN_TEST_MAIN(ScrewsWindowTest)
#include "test_screws_window.moc"
