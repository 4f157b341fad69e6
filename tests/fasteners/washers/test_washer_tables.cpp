// The washers' tables against what their sizes must satisfy and against the
// size lists: a size the list offers for a class or type has its dimension
// there, a size it leaves out has none, and the dimensions of a row
// fit together (a hole wider than its bolt, an outer diameter wider than the
// hole, sizes growing with the nominal diameter).
#include "fasteners/washers/washers.h"
#include "fasteners/washers/washers_tables.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

namespace {

// The nominal diameter of a key: "(14)" is 14, "1,6" 1.6.
double nominal(const char16_t* key)
{
    QString text = QString::fromUtf16(key);
    text.remove(u'(').remove(u')').replace(u',', u'.');
    return text.toDouble();
}

template <class Row> QStringList keysOf(std::span<const Row> rows)
{
    QStringList keys;
    for (const Row& row : rows)
        keys << QString::fromUtf16(row.key);
    return keys;
}

} // namespace

class WasherTablesTest : public QObject {
    Q_OBJECT
private slots:
    // Plain, reduced and enlarged washers: class A (0) and class C (1).
    void plainWashers()
    {
        const QStringList classes = washersOpening().classes;
        const std::span<const PlainWasherRow> tables[] = { plainWasherRows(), reducedWasherRows(), enlargedWasherRows() };
        for (int standard = 0; standard < 3; ++standard) {
            double last = 0;
            for (const PlainWasherRow& row : tables[standard]) {
                const double d = nominal(row.key);
                const QString where = QString::number(standard) + u' ' + QString::fromUtf16(row.key);
                QVERIFY2(d > last, qPrintable(where));
                last = d;
                for (const std::optional<double>& inner : { row.innerA, row.innerC }) {
                    if (inner)
                        QVERIFY2(d < *inner && *inner < row.outer, qPrintable(where));
                }
                if (row.innerA && row.innerC)
                    QVERIFY2(*row.innerA <= *row.innerC, qPrintable(where));
                QVERIFY2(row.thickness > 0, qPrintable(where));
            }
            for (int accuracy = 0; accuracy < 2; ++accuracy) {
                const QStringList offered = washerSizes(*washerStandardAt(standard), WasherExecution::First,
                    washerClassNamed(classes[accuracy]), WasherType::Normal);
                for (const PlainWasherRow& row : tables[standard]) {
                    const std::optional<double> inner = accuracy == 0 ? row.innerA : row.innerC;
                    QVERIFY2(offered.contains(QString::fromUtf16(row.key)) == inner.has_value(),
                        qPrintable(QString::number(standard) + u' ' + classes[accuracy] + u' '
                            + QString::fromUtf16(row.key)));
                }
                for (const QString& size : offered)
                    QVERIFY2(keysOf(tables[standard]).contains(size), qPrintable(size));
            }
        }
    }

    // Spring washers: a type offers exactly the sizes with its section; the
    // sections grow from light to extra heavy; k of execution 2 is held
    // exactly above size 3, where the execution list shows.
    void springWashers()
    {
        double last = 0;
        for (const SpringWasherRow& row : springWasherRows()) {
            const double d = nominal(row.key);
            const QString where = QString::fromUtf16(row.key);
            QVERIFY2(d > last && row.d > d, qPrintable(where));
            last = d;
            QVERIFY2(row.lightWidth > row.lightThickness && row.lightThickness > 0, qPrintable(where));
            QVERIFY2(row.k.has_value() == (d > 3), qPrintable(where));
            const std::optional<double> sections[] = { row.normal, row.heavy, row.extraHeavy };
            for (int i = 1; i < 3; ++i) {
                if (sections[i])
                    QVERIFY2(sections[i - 1] && *sections[i] > *sections[i - 1], qPrintable(where));
            }
            const WasherType types[] = { WasherType::Light, WasherType::Normal, WasherType::Heavy,
                WasherType::ExtraHeavy };
            for (int type = 0; type < 4; ++type) {
                const bool held = type == 0 || sections[type - 1];
                QVERIFY2(washerSizes(WasherStandard::Spring, WasherExecution::First, WasherClass::A, types[type])
                             .contains(where) == held,
                    qPrintable(where + u' ' + QString::number(type)));
            }
        }
    }

    void pinTaperedAndQuickReleaseWashers()
    {
        for (const PinWasherRow& row : pinWasherRows())
            QVERIFY2(row.D > nominal(row.key) && row.s > 0, qPrintable(QString::fromUtf16(row.key)));
        for (const TaperedWasherRow& row : taperedWasherRows())
            QVERIFY2(row.d > nominal(row.key) && row.B > row.d && row.H > 4, qPrintable(QString::fromUtf16(row.key)));
        double lastMass = 0;
        for (const QuickReleaseWasherRow& row : quickReleaseWasherRows()) {
            QVERIFY2(row.d < row.D && row.s > 0 && row.mass1000 > lastMass, qPrintable(QString::fromUtf16(row.key)));
            lastMass = row.mass1000;
        }
    }

    // Lock washers: the hole takes the bolt, the outer diameter the hole, the
    // mass grows with the size; a series has a mass exactly where it has its
    // tab, and the tab and nose tables hold the sizes their lists offer.
    void lockWashers()
    {
        double last = 0;
        for (const MultiTabWasherRow& row : multiTabWasherRows()) {
            const double d = nominal(row.key);
            const QString where = QString::fromUtf16(row.key);
            QVERIFY2(d > last && row.hole > d && row.outer > row.hole && row.thickness > 0, qPrintable(where));
            last = d;
            QVERIFY2(row.lightRoot.has_value() == row.lightMass1000.has_value()
                    && row.lightTab.has_value() == row.lightMass1000.has_value(),
                qPrintable(where));
            QVERIFY2(row.normalRoot > 0 && row.normalMass1000 > 0, qPrintable(where));
        }
        const auto checkRows = [](auto rows, WasherStandard standard) {
            double lastMass = 0;
            for (const auto& row : rows) {
                const QString where = washerStandardCaption(standard) + u' ' + QString::fromUtf16(row.key);
                // The reduced tables hold the nominal size itself as the hole.
                QVERIFY2(row.hole >= nominal(row.key) && row.outer > row.hole, qPrintable(where));
                QVERIFY2(row.mass1000 > lastMass, qPrintable(where));
                lastMass = row.mass1000;
            }
            QCOMPARE(keysOf(rows), washerSizes(standard, WasherExecution::First, WasherClass::A, WasherType::Light));
        };
        checkRows(tabWasherRows(), WasherStandard::Tab);
        checkRows(reducedTabWasherRows(), WasherStandard::TabReduced);
        checkRows(noseWasherRows(), WasherStandard::Nose);
        checkRows(reducedNoseWasherRows(), WasherStandard::NoseReduced);
    }
};

LARBEN_TEST_MAIN(WasherTablesTest)
#include "test_washer_tables.moc"
