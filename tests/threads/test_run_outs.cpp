// Thread run-outs, undercuts, grooves and chamfers: what the window shows
// for a type and side, and the captions of a record.
#include "threads/run_out_tables.h"
#include "threads/run_outs.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

namespace {

// Columns: type, side, size, angle, undercut, groove type, groove width.
void addInputColumns()
{
    // The order of these columns is the order in which every row of captions_data streams its
    // values, and captions fetches them by these names, so adding or moving one means changing
    // every row.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("undercut");
    QTest::addColumn<int>("grooveType");
    QTest::addColumn<int>("grooveWidth");
    // run-out | undercut | groove width | groove diameter | chamfer | footnote
    QTest::addColumn<QString>("captions");
}

// Six fields joined by "|", the last being "*" when the footnote shows and empty otherwise; a
// record that is not found thus reads "|||||", five separators between six empty fields.
QString joined(const RunOutOutcome& o)
{
    return QStringList { o.runOut, o.undercut, o.grooveWidth, o.grooveDiameter, o.chamfer,
        o.footnoteShown ? u"*"_s : QString() }
        .join(u'|');
}

// The positions of the types in their list, as the window passes them.
constexpr int M = 0;
constexpr int C = 1;
constexpr int K = 2;
constexpr int I = 3;
constexpr int T = 4;

} // namespace

// Checks the run-out tables, the size, type, side and groove lists, the window layout for each
// choice, and the captions computed from a RunOutInput. Data-driven slots pair a _data method that
// fills rows with a method of the same name that fetches them by column name.
class RunOutsTest : public QObject {
    Q_OBJECT
private slots:
    // The tables themselves.

    // Every shown field keeps the width its column has in the standard's
    // table (the captions line up), and every chamfer is 0 (none) or more.
    void recordsKeepTheirFieldWidths()
    {
        // Counts UTF-16 code units, padding blanks included, so a field's width is its length as
        // stored, not its trimmed text.
        const auto width = [](const char16_t* text) { return QStringView(text).size(); };
        for (const MetricRunOutRow& r : kMetricRunOuts) {
            for (const char16_t* field : r.external.runOut)
                QCOMPARE(width(field), 3);
            QCOMPARE(width(r.external.undercut[0]), 3);
            QCOMPARE(width(r.external.undercut[1]), 3);
            QCOMPARE(width(r.external.grooveWidth[0]), 3);
            QCOMPARE(width(r.external.grooveWidth[1]), 3);
            QCOMPARE(width(r.external.grooveType2), 4);
            QCOMPARE(width(r.external.grooveDiameter), 5);
            QCOMPARE(width(r.internal.runOut[0]), 3);
            QCOMPARE(width(r.internal.runOut[1]), 3);
            QCOMPARE(width(r.internal.undercut[0]), 3);
            // The internal side's two undercut fields differ in width, 3 for the first and 4 for
            // the second, which is why internal undercut captions differ in length below.
            QCOMPARE(width(r.internal.undercut[1]), 4);
            QCOMPARE(width(r.internal.grooveWidth[0]), 2);
            QCOMPARE(width(r.internal.grooveWidth[1]), 4);
            QCOMPARE(width(r.internal.grooveType2), 4);
            QCOMPARE(width(r.internal.grooveDiameter), 5);
            // A chamfer the table gives is positive; only a type 2 groove's may be missing.
            QVERIFY(r.external.chamferType1 > 0 && r.external.chamferType2.value_or(1) > 0);
            QVERIFY(r.internal.chamferType1 > 0 && r.internal.chamferType2.value_or(1) > 0);
        }
        for (const CylindricalRunOutRow& r : kCylindricalPipeRunOuts) {
            QCOMPARE(width(r.external.grooveWidth[0]), 3);
            QCOMPARE(width(r.external.grooveWidth[1]), 3);
            QCOMPARE(width(r.internal.grooveWidth[0]), 2);
            QCOMPARE(width(r.internal.grooveWidth[1]), 3);
            QVERIFY(r.external.chamfer > 0);
        }
        for (const ConicalRunOutRecord& r : kConicalRunOuts) {
            // Walks pointers rather than copies so that c == &r.inchInternal can single out the
            // one record whose undercut is 2 wide.
            for (const ConicalRunOut* c : { &r.pipeExternal, &r.pipeInternal, &r.inchExternal, &r.inchInternal }) {
                QCOMPARE(width(c->runOut), 3);
                QCOMPARE(width(c->undercut), c == &r.inchInternal ? 2 : 3);
                QCOMPARE(width(c->grooveWidth), 1);
                QVERIFY(c->chamfer > 0);
            }
        }
        for (const TrapezoidalGrooveRow& r : kTrapezoidalGrooves) {
            for (const TrapezoidalGroove& g : { r.external, r.internal }) {
                QCOMPARE(width(g.grooveWidth), 3);
                QCOMPARE(width(g.grooveDiameter), 8);
                QVERIFY(g.chamfer > 0);
            }
        }
    }

    void listsKeepTheirTexts()
    {
        // These counts bound the index loops below: 24 keys for M and 23 for T.
        QCOMPARE(runOutSizes(M).size(), 24);
        QCOMPARE(runOutSizes(C).size(), 27);
        QCOMPARE(runOutSizes(K).size(), 16);
        QCOMPARE(runOutSizes(I), runOutSizes(K).mid(0, 10));
        QCOMPARE(runOutSizes(T).size(), 23);
        // Fractional pipe sizes carry leading blanks ("   1/8"), while mixed numbers such as "1
        // 1/8" do not; a size missing those blanks matches no record, as a captions row shows.
        QVERIFY(runOutSizes(C).contains(u"   1/8"_s));
        QVERIFY(runOutSizes(C).contains(u"1 1/8"_s));
        // Every key of a pitch-keyed table is offered, in the table's order.
        for (int i = 0; i < 24; ++i)
            QCOMPARE(runOutSizes(M)[i], QString::fromUtf16(kMetricRunOuts[i].key));
        // The trapezoidal list follows kTrapezoidalGrooves in order.
        for (int i = 0; i < 23; ++i)
            QCOMPARE(runOutSizes(T)[i], QString::fromUtf16(kTrapezoidalGrooves[i].key));
        // Every size in the pipe groove-diameter table must be offered in the cylindrical list, so
        // a diameter can be looked up for each listed size.
        for (const GrooveDiameterRow& row : kPipeGrooveDiameters)
            QVERIFY(runOutSizes(C).contains(QString::fromUtf16(row.size)));
        QCOMPARE(runOutSizeCaption(M), u"Шаг резьбы"_s);
        QCOMPARE(runOutSizeCaption(K), u"Обозначение"_s);
        QCOMPARE(runOutSizeCaption(T), u"Шаг резьбы"_s);
    }

    // The choices of the lists' positions: each entry's own, none outside
    // the entries.
    void choicesOfPositions()
    {
        // runOutTypes lists five names whose positions are the M to T constants; runOutTypeAt maps
        // the same positions to the enum and gives nullopt outside 0 to 4.
        const QStringList types = runOutTypes();
        QCOMPARE(types.size(), 5);
        QCOMPARE(types[M], u"Метрическая"_s);
        QCOMPARE(runOutTypeAt(M), RunOutType::Metric);
        QCOMPARE(types[C], u"Трубная цилиндрическая"_s);
        QCOMPARE(runOutTypeAt(C), RunOutType::CylindricalPipe);
        QCOMPARE(types[K], u"Трубная коническая"_s);
        QCOMPARE(runOutTypeAt(K), RunOutType::ConicalPipe);
        QCOMPARE(types[I], u"Коническая дюймовая"_s);
        QCOMPARE(runOutTypeAt(I), RunOutType::ConicalInch);
        QCOMPARE(types[T], u"Трапецеидальная"_s);
        QCOMPARE(runOutTypeAt(T), RunOutType::Trapezoidal);
        QCOMPARE(runOutTypeAt(-1), std::nullopt);
        QCOMPARE(runOutTypeAt(5), std::nullopt);

        QCOMPARE(runOutSides(), (QStringList { u"наружная"_s, u"внутренняя"_s }));
        QCOMPARE(runOutSideAt(0), RunOutSide::External);
        QCOMPARE(runOutSideAt(1), RunOutSide::Internal);
        QCOMPARE(runOutSideAt(-1), std::nullopt);
        QCOMPARE(runOutSideAt(2), std::nullopt);
        QCOMPARE(runOutGrooveAt(0), RunOutGroove::Type1);
        QCOMPARE(runOutGrooveAt(1), RunOutGroove::Type2);
        QCOMPARE(runOutGrooveAt(-1), std::nullopt);
        QCOMPARE(runOutGrooveAt(2), std::nullopt);
        // A type position outside the list yields an empty size list, not an error.
        QCOMPARE(runOutSizes(-1), QStringList());
        QCOMPARE(runOutSizes(5), QStringList());
    }

    // What shows for a type, side and groove type.

    void layout_data()
    {
        // Raw list positions, with -1 standing for no choice, just as the window passes them.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("grooveType");
        // frame, run-out sketch, groove sketch, angles, angle list, angle
        // caption, undercut, groove type, groove caption, groove width
        QTest::addColumn<QString>("shown");
        // Each shown string reads: a flag's name or "-" when hidden, a sketch number or "=" when
        // there is none, then the count of angles; here the frame is shown, both sketches are 0
        // and there are three angles.
        QTest::newRow("metric outside, type 1") << M << 0 << 0 << u"frame 0 0 3 list caption undercut type label width"_s;
        QTest::newRow("metric outside, type 2") << M << 0 << 1 << u"frame 0 1 3 list caption undercut type label -"_s;
        QTest::newRow("metric inside, type 1") << M << 1 << 0 << u"frame 2 3 3 - - undercut type label width"_s;
        QTest::newRow("metric inside, type 2") << M << 1 << 1 << u"frame 2 4 3 - - undercut type label -"_s;
        // With no groove type (-1) there is no groove sketch, while the rest matches a type 1
        // outside row.
        QTest::newRow("metric, no groove type") << M << 0 << -1 << u"frame 0 = 3 list caption undercut type label width"_s;
        QTest::newRow("cylindrical outside") << C << 0 << 1 << u"frame 0 0 2 list caption undercut - label width"_s;
        QTest::newRow("cylindrical inside") << C << 1 << 1 << u"frame 2 3 2 - - undercut - label width"_s;
        QTest::newRow("conical pipe outside") << K << 0 << 0 << u"frame 1 2 1 - caption - - - -"_s;
        QTest::newRow("conical pipe inside") << K << 1 << 0 << u"frame 3 5 1 - - - - - -"_s;
        QTest::newRow("conical inch outside") << I << 0 << 1 << u"frame 1 2 1 - caption - - - -"_s;
        QTest::newRow("conical inch inside") << I << 1 << 1 << u"frame 3 5 1 - - - - - -"_s;
        // Trapezoidal grooves hide the run-out frame and have no run-out sketch; only a groove
        // sketch and a single angle remain.
        QTest::newRow("trapezoidal outside") << T << 0 << 0 << u"- = 0 1 - - - - - -"_s;
        QTest::newRow("trapezoidal inside") << T << 1 << 1 << u"- = 3 1 - - - - - -"_s;
    }

    void layout()
    {
        QFETCH(int, type);
        QFETCH(int, side);
        QFETCH(int, grooveType);
        QFETCH(QString, shown);
        // runOutLayout takes the raw ints, so out-of-range values such as -1 reach it unchanged.
        const RunOutLayout l = runOutLayout(type, side, grooveType);
        const auto flag = [](bool on, const char* name) { return on ? QString::fromLatin1(name) : u"-"_s; };
        // Maps an empty optional to "=", so a missing sketch differs in the string from sketch 0.
        const auto sketch = [](std::optional<int> s) { return s ? QString::number(*s) : u"="_s; };
        const QString got = QStringList { flag(l.runOutFrameShown, "frame"), sketch(l.runOutSketch),
            sketch(l.grooveSketch), QString::number(l.angles.size()), flag(l.angleListShown, "list"),
            flag(l.angleCaptionShown, "caption"), flag(l.undercutShown, "undercut"),
            flag(l.grooveTypeShown, "type"), flag(l.grooveCaptionShown, "label"),
            flag(l.grooveWidthShown, "width") }
                                .join(u' ');
        QCOMPARE(got, shown);
        // Every row has at least one angle, so first() is never called on an empty list, and the
        // first entry is always 20°.
        QCOMPARE(l.angles.first(), u"20°"_s);
    }

    // Where an angle list is shown (M), the caption names the angle alone; where it is not (K),
    // the caption also states the 20° upper limit.
    void angleCaptionNamesTheLimitWithoutAList()
    {
        QCOMPARE(runOutLayout(M, 0, 0).angleCaption, u"Угол заборной\nчасти инструмента"_s);
        QCOMPARE(runOutLayout(K, 0, 0).angleCaption, u"Угол заборной\nчасти инструмента 20° (не более)"_s);
    }

    // The captions of a record.

    void captions_data()
    {
        addInputColumns();
        // Values follow addInputColumns: type, side, size, angle, undercut, groove type, groove
        // width. At pitch 0,2 no groove exists, so width and diameter show " - " padded to width
        // 3.
        QTest::newRow("metric outside 0,2, at opening")
            << M << 0 << u"0,2"_s << 0 << 0 << 0 << 0 << u"0,4 max|0,5 max| - | - |0,2x45°|"_s;
        // Stored padding survives into the captions: "3   max" is the 3-wide field "3  " followed
        // by " max", and the groove width "3  " keeps its blanks.
        QTest::newRow("metric outside 1") << M << 0 << u"1"_s << 0 << 0 << 0 << 0
                                          << u"1,8 max|3   max|3  |d-1,5|1x45°|"_s;
        QTest::newRow("metric outside 1, 45°, reduced, type 2")
            << M << 0 << u"1"_s << 2 << 1 << 1 << 0 << u"0,7 max|2   max|3,6 |d-1,5|2x45°|"_s;
        // At 0,4 a narrow groove (grooveWidth 1) has no width or diameter, so both show " - ".
        QTest::newRow("metric outside 0,4 narrow: the dash rule")
            << M << 0 << u"0,4"_s << 0 << 0 << 0 << 1 << u"0,7 max|1   max| - | - |0,3x45°|"_s;
        // Type 2 at 0,8 has no stored chamfer, which shows as "-"; the type 2 groove fields are 4
        // wide, giving " -  ".
        QTest::newRow("metric outside 0,8 type 2: no chamfer")
            << M << 0 << u"0,8"_s << 1 << 0 << 1 << 0 << u"0,9 max|3   max| -  | -  |-|"_s;
        // Internal rows pass angle -1, since the layout shows no angle list inside. The groove
        // width "2*" carries the star, and the footnote field is "*" with it.
        QTest::newRow("metric inside 0,5: footnote")
            << M << 1 << u"0,5"_s << -1 << 0 << 0 << 0 << u"1,2 max|3,5 max|2*|d+0,3|0,5x45°|*"_s;
        QTest::newRow("metric inside 0,5 narrow")
            << M << 1 << u"0,5"_s << -1 << 0 << 0 << 1 << u"1,2 max|3,5 max| -  | -  |0,5x45°|"_s;
        QTest::newRow("metric inside 0,75 narrow: footnote")
            << M << 1 << u"0,75"_s << -1 << 0 << 0 << 1 << u"1,9 max|4   max|1,6*|d+0,4|1x45°|*"_s;
        // With the normal undercut at pitch 3 inside, there is no run-out or undercut value, so "
        // -  max" appears in both fields.
        QTest::newRow("metric inside 3 normal")
            << M << 1 << u"3"_s << -1 << 0 << 0 << 0 << u" -  max| -  max|10|d+1,2|2,5x45°|"_s;
        QTest::newRow("metric inside 3 reduced, type 2")
            << M << 1 << u"3"_s << -1 << 1 << 1 << 0 << u"5,7 max|9    max|11,4|d+1,2|4x45°|"_s;
        QTest::newRow("metric inside 3 narrow") << M << 1 << u"3"_s << -1 << 0 << 0 << 1
                                                << u" -  max| -  max|6   |d+1,2|2,5x45°|"_s;
        // The reduced internal undercut is 4 wide, so " -  " plus " max" gives " -   max", one
        // character longer than the normal undercut's " -  max".
        QTest::newRow("metric inside 6 reduced, type 2")
            << M << 1 << u"6"_s << -1 << 1 << 1 << 0 << u" -  max| -   max|18,9|d+2  |8,5x45°|"_s;
        QTest::newRow("metric inside 6 narrow") << M << 1 << u"6"_s << -1 << 0 << 0 << 1
                                                << u" -  max| -  max|12  |d+2  |4x45°|"_s;
        // Cylindrical diameters are absolute values prefixed "ф", unlike the metric "d-1,5" form,
        // which is an offset from d.
        QTest::newRow("cylindrical outside 1/16") << C << 0 << u"   1/16"_s << 0 << 0 << 0 << 0
                                                  << u"1,6 max|2,5 max|2,5|ф6|1x45°|"_s;
        QTest::newRow("cylindrical outside 1/16, 30°, reduced, narrow")
            << C << 0 << u"   1/16"_s << 1 << 1 << 0 << 1 << u"1 max|1,6 max|1,6|ф6|1x45°|"_s;
        // 1/16 and 1/8 share run-out, undercut and width but differ in diameter (ф6 and ф8), so
        // the diameter is looked up per size.
        QTest::newRow("cylindrical outside 1/8: first record")
            << C << 0 << u"   1/8"_s << 0 << 0 << 0 << 0 << u"1,6 max|2,5 max|2,5|ф8|1x45°|"_s;
        QTest::newRow("cylindrical outside 1 1/8: fourth record")
            << C << 0 << u"1 1/8"_s << 0 << 0 << 0 << 0 << u"4,1 max|6 max|6  |ф34|2,5x45°|"_s;
        QTest::newRow("cylindrical outside 6, 30°, reduced, narrow")
            << C << 0 << u"6"_s << 1 << 1 << 0 << 1 << u"2,5 max|4 max|4  |ф160|2,5x45°|"_s;
        QTest::newRow("cylindrical inside 3/8 reduced narrow")
            << C << 1 << u"   3/8"_s << -1 << 1 << 0 << 1 << u"2 max|3 max|3  |ф17|1x45°|"_s;
        QTest::newRow("cylindrical inside 1/2: chamfer 1,6")
            << C << 1 << u"   1/2"_s << -1 << 0 << 0 << 0 << u"4,8 max|8 max|8 |ф21,5|1,6x45°|"_s;
        QTest::newRow("cylindrical inside 1/16 normal width")
            << C << 1 << u"   1/16"_s << -1 << 0 << 0 << 0 << u"2,2 max|4 max|4 |ф8|1x45°|"_s;
        QTest::newRow("cylindrical inside 7/8: third")
            << C << 1 << u"   7/8"_s << -1 << 0 << 0 << 0 << u"4,8 max|8 max|8 |ф31|1,6x45°|"_s;
        QTest::newRow("cylindrical inside 1: fourth") << C << 1 << u"1"_s << -1 << 0 << 0 << 0
                                                      << u"6 max|10 max|10|ф34|1,6x45°|"_s;
        QTest::newRow("conical pipe outside 1/16") << K << 0 << u"   1/16"_s << 0 << 0 << 0 << 0
                                                   << u"2  |3,5|2|ф6|1x45°|"_s;
        QTest::newRow("conical pipe outside 1: fourth") << K << 0 << u"1"_s << 0 << 0 << 0 << 0
                                                        << u"4,5|8  |5|ф29,5|2x45°|"_s;
        QTest::newRow("conical pipe inside 3/4: third") << K << 1 << u"   3/4"_s << 0 << 0 << 0 << 0
                                                        << u"5,5|11 |7|ф27|1,6x45°|"_s;
        QTest::newRow("conical inch inside 2") << I << 1 << u"2"_s << 0 << 0 << 0 << 0
                                               << u"6,5|14|7|ф60,5|2x45°|"_s;
        QTest::newRow("conical inch outside 1/4: second") << I << 0 << u"   1/4"_s << 0 << 0 << 0 << 0
                                                          << u"3,5|5,5|3|ф11|1,6x45°|"_s;
        // Trapezoidal outcomes leave run-out and undercut empty, hence the two leading separators;
        // the diameter is 8 wide, as in "d - 2   ".
        QTest::newRow("trapezoidal outside 1,5") << T << 0 << u"1,5"_s << 0 << 0 << 0 << 0
                                                 << u"||2,5|d - 2   |1x45°|"_s;
        QTest::newRow("trapezoidal outside 8") << T << 0 << u"8"_s << 0 << 0 << 0 << 0
                                               << u"||12 |d - 10,2|4,5x45°|"_s;
        QTest::newRow("trapezoidal inside 44") << T << 1 << u"44"_s << 0 << 0 << 0 << 0
                                               << u"||60 |d + 4   |25x45°|"_s;
        // 44 and 48 give the same captions.
        QTest::newRow("trapezoidal inside 48") << T << 1 << u"48"_s << 0 << 0 << 0 << 0
                                               << u"||60 |d + 4   |25x45°|"_s;
        QTest::newRow("trapezoidal inside 4") << T << 1 << u"4"_s << 0 << 0 << 0 << 0
                                              << u"||6  |d + 1,1 |2,5x45°|"_s;
        // A text that is no entry names no record: nothing is shown.
        QTest::newRow("metric text shortened to no key") << M << 0 << u"0,"_s << 0 << 0 << 0 << 0 << u"|||||"_s;
        // One leading blank instead of three matches no key, so nothing is found.
        QTest::newRow("pipe size shortened") << C << 1 << u" 1/8"_s << 0 << 0 << 0 << 0 << u"|||||"_s;
        // left(0) yields an empty size text, which names no record.
        QTest::newRow("trapezoidal text shortened") << T << 0 << u"4"_s.left(0) << 0 << 0 << 0 << 0 << u"|||||"_s;
        // An unchosen side (-1) finds nothing, even with a valid pitch.
        QTest::newRow("no side chosen") << M << -1 << u"1"_s << 0 << 0 << 0 << 0 << u"|||||"_s;
    }

    // Builds the input field by field from the fetched columns and compares the joined outcome.
    void captions()
    {
        QFETCH(int, type);
        QFETCH(int, side);
        QFETCH(QString, size);
        QFETCH(int, angle);
        QFETCH(int, undercut);
        QFETCH(int, grooveType);
        QFETCH(int, grooveWidth);
        QFETCH(QString, captions);
        RunOutInput in;
        in.type = type;
        in.side = side;
        in.size = size;
        in.angle = angle;
        in.undercut = undercut;
        in.grooveType = grooveType;
        in.grooveWidth = grooveWidth;
        QCOMPARE(joined(computeRunOuts(in)), captions);
    }

    void metricCaptionsHoldTheirFieldsWhole()
    {
        // A stored field keeps its blanks: every metric record, every option,
        // gives captions whose widths are those of the layout.
        for (const QString& pitch : runOutSizes(M)) {
            for (int side : { 0, 1 }) {
                // Aggregate order matches RunOutInput's fields as set in captions: type, side,
                // size, then angle, undercut, groove type and groove width, all 0 here.
                RunOutInput in { M, side, pitch, 0, 0, 0, 0 };
                const RunOutOutcome out = computeRunOuts(in);
                QVERIFY2(out.found, qPrintable(pitch));
                // 3 + 4 is the 3-wide stored field plus " max"; with undercut 0 the first undercut
                // field, 3 wide, applies on both sides.
                QCOMPARE(out.runOut.size(), 3 + 4);
                QCOMPARE(out.undercut.size(), 3 + 4);
                // The chamfer is either the "-" that marks none or a value ending in "x45°".
                QVERIFY(out.chamfer == u"-" || out.chamfer.endsWith(u"x45°"));
                // The footnote shows exactly when the groove width text ends in "*", on every
                // metric record and side.
                QCOMPARE(out.footnoteShown, out.grooveWidth.endsWith(u'*'));
            }
        }
    }
};

LARBEN_TEST_MAIN(RunOutsTest)
#include "test_run_outs.moc"
