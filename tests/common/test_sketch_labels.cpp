// A sketch's labels written by name (common/sketch_labels.h) and a list's
// entry at a position (entryAt, common/keyed_rows.h).
#include "common/keyed_rows.h"
#include "common/sketch_labels.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

namespace sketch_labels_test {

// Names out of the labels' order, one of them on no label of this sketch.
enum class Mark { Height, Thread, Socket, Length };
constexpr auto kMarks = labelNames<Mark>({
    { Mark::Height, 3 },
    { Mark::Thread, 0 },
    { Mark::Socket, kNoLabel },
    { Mark::Length, 1 },
});

// A sketch that places its labels, one name on no label.
enum class Spot { Hole, Edge, Slot };
constexpr auto kSpots = placedLabelNames<Spot>({
    { Spot::Hole, 2, { 240, 120 } },
    { Spot::Edge, 0, { -120, 2400 } },
    { Spot::Slot, kNoLabel, { 0, 0 } },
});

enum class Side { Outside, Inside };
constexpr Side kSides[] = { Side::Outside, Side::Inside };

} // namespace sketch_labels_test

Q_DECLARE_METATYPE(std::optional<sketch_labels_test::Side>)

class SketchLabelsTest : public QObject {
    Q_OBJECT

private slots:
    void writesEachNameOnItsLabel()
    {
        using sketch_labels_test::kMarks;
        using M = sketch_labels_test::Mark;
        std::array<QString, 4> texts;
        std::array<bool, 4> shown {};
        auto labels = namedLabels<kMarks>(texts, &shown);
        labels[M::Height] = u"12"_s;
        labels[M::Thread] = u"M8"_s;
        labels[M::Socket] = u"S5"_s;
        labels[M::Length] = labels[M::Thread] + u"x40"_s;
        labels.show({ M::Height, M::Socket, M::Length });
        QCOMPARE(QStringList(texts.begin(), texts.end()), QStringList({ u"M8"_s, u"M8x40"_s, QString(), u"12"_s }));
        QCOMPARE(shown, (std::array<bool, 4> { false, true, false, true }));
        // What is written to a name the sketch lacks stays readable and shows nowhere.
        QCOMPARE(labels[M::Socket], u"S5"_s);
        QCOMPARE(kMarks(M::Socket), kNoLabel);
    }

    // A label is placed where its table says as it is shown; the labels
    // not shown keep their places, and the table's places by label name
    // only its labels.
    void placesEachShownLabel()
    {
        using sketch_labels_test::kSpots;
        using S = sketch_labels_test::Spot;
        std::array<QString, 3> texts;
        std::array<bool, 3> shown {};
        LabelPlaces<3> places;
        auto labels = placedLabels<kSpots>(texts, shown, places);
        labels[S::Hole] = u"ф5"_s;
        labels[S::Slot] = u"2"_s;
        labels.show({ S::Hole, S::Slot });
        QCOMPARE(shown, (std::array<bool, 3> { false, false, true }));
        QCOMPARE(places, (LabelPlaces<3> { std::nullopt, std::nullopt, QPoint(240, 120) }));
        labels.show({ S::Edge });
        QCOMPARE(places[0], QPoint(-120, 2400));
        QCOMPARE(kSpots.placesByLabel<4>(),
            (LabelPlaces<4> { QPoint(-120, 2400), std::nullopt, QPoint(240, 120), std::nullopt }));
    }

    void entryAtPosition_data()
    {
        using S = sketch_labels_test::Side;
        QTest::addColumn<int>("place");
        QTest::addColumn<std::optional<S>>("side");
        QTest::newRow("nothing chosen") << -1 << std::optional<S>();
        QTest::newRow("first") << 0 << std::optional(S::Outside);
        QTest::newRow("last") << 1 << std::optional(S::Inside);
        QTest::newRow("past the last") << 2 << std::optional<S>();
    }
    void entryAtPosition()
    {
        QFETCH(int, place);
        QFETCH(std::optional<sketch_labels_test::Side>, side);
        QCOMPARE(entryAt(sketch_labels_test::kSides, place), side);
    }
};

LARBEN_TEST_MAIN(SketchLabelsTest)
#include "test_sketch_labels.moc"
