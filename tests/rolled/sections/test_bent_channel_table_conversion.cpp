// Temporary: the typed rows against the columns of the former rows.
#include "rolled/sections/bent_channel_table.h"
#include "common/fixed_row.h"
#include "common/number_text.h"
#include "tests/support/test_core.h"

#include <iterator>

using namespace Qt::StringLiterals;

class BentChannelTableConversionTest : public QObject {
    Q_OBJECT
private slots:
    void sameCells()
    {
    {
        // Г1 and Г2 hold equal-flange rows and are read with the equal layout; Г3 and Г4 are read
        // with the unequal one.
        for (const BentChannelList list : { BentChannelList::Г1, BentChannelList::Г2, BentChannelList::Г3, BentChannelList::Г4 }) {
            const bool equal = list == BentChannelList::Г1 || list == BentChannelList::Г2;
            for (const QString& row : bentChannelRows(list)) {
                const std::optional<BentChannelSizes> sizes = bentChannelSizes(equal, row);
                QVERIFY2(sizes, qPrintable(row));
                QCOMPARE(sizes->h, cutColumns(row, 1, 3));
                QCOMPARE(sizes->b, equal ? cutColumns(row, 9, 11) : cutColumns(row, 7, 9));
                // Equal-flange rows have no second flange, so b1 must come back empty.
                QCOMPARE(sizes->b1, equal ? QString() : cutColumns(row, 14, 15));
                QCOMPARE(sizes->S, equal ? cutColumns(row, 17, 19) : cutColumns(row, 20, 22));
                // R is compared as a parsed number rather than as text, so its padding does not
                // matter.
                QVERIFY(parseTableNumber(sizes->R) == readColumns(row, 25, 26));
                // The same row must fail to parse under the other layout, so the two layouts can
                // never be taken for each other.
                QVERIFY(!bentChannelSizes(!equal, row));
            }
        }
    }

    }
};

LARBEN_TEST_MAIN(BentChannelTableConversionTest)
#include "test_bent_channel_table_conversion.moc"
