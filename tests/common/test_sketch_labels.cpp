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
