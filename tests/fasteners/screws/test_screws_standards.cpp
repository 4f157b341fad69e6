/*
 * Qt Test cases over the fixed data behind the screw window, rather than over a computation. They
 * cover the list of 21 standards with its texts, thumbnails and grid places, the tooltips and
 * descriptions, the diameter lists, which standards have a procedure, the rows of each procedure's
 * table, the label places, the drawings, the length series, the fine pitches, the materials and
 * the option lists shown after a diameter is chosen. hasRow sends a procedure to its table lookup.
 * everyDiameter gathers every diameter text the lists hold, and rowDiameters keeps those with a
 * row, sorted by number. The table tests walk those rows and compare each with the previous,
 * smaller one.
 */
#include "common/number_text.h"
#include "common/fastener_material.h"
#include "common/metric_pitch.h"
#include "fasteners/metiz.h"
#include "fasteners/screws/screws.h"
#include "tests/fasteners/screws/screw_drawings.h"
#include "tests/support/test_core.h"

#include <QSet>

using namespace Qt::StringLiterals;

// Declared so data rows can hold these types and QFETCH can read them back.
Q_DECLARE_METATYPE(ScrewProcedure)
Q_DECLARE_METATYPE(ScrewStandard)
Q_DECLARE_METATYPE(ScrewExecution)
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

using S = ScrewStandard;
using E = ScrewExecution;

// The diameter list 17473-80 and 17474-80 offer, checked in listsOfferTheTableSizes; it leaves out
// "1,4" and "3,5", which their tables still hold.
const QStringList kHeadDiameters
    = {"1", "1,2", "1,6", "2", "2,5", "3", "4", "5", "6", "8", "10", "12", "14", "16", "18", "20"};

// A short name for screwStandard, so rows read standard(S::...).
const ScrewStandardInfo& standard(ScrewStandard standard)
{
    return screwStandard(standard);
}

// Every standard, in list order.
QList<ScrewStandard> everyStandard()
{
    // Built from screwStandardAt, so the order is the list's order, and each place in range gives
    // a standard.
    QList<ScrewStandard> all;
    for (int place = 0; place < kScrewStandards; ++place)
        all << *screwStandardAt(place);
    return all;
}

// Whether a procedure's table holds a row for the diameter text.
bool hasRow(ScrewProcedure procedure, const QString& diameter)
{
    // The lookups return row pointers, so a row exists when the pointer is non-null. The three
    // socket set screws share one lookup keyed by the procedure, as do the two head screws; None
    // has no table and gives false.
    switch (procedure) {
    case ScrewProcedure::SlottedSetScrew:
        return slottedSetScrewRow(diameter);
    case ScrewProcedure::SlottedDogPoint:
        return slottedDogPointRow(diameter);
    case ScrewProcedure::SocketConePoint:
    case ScrewProcedure::SocketFlatPoint:
    case ScrewProcedure::SocketDogPoint:
        return socketSetScrewRow(procedure, diameter);
    case ScrewProcedure::SemiRoundHead:
    case ScrewProcedure::SemiCountersunkHead:
        return headScrewRow(procedure, diameter);
    case ScrewProcedure::None:
        break;
    }
    return false;
}

// Every diameter text a list offers, and the two the head screws keep for a
// typed diameter, in list order.
QStringList everyDiameter()
{
    // The two typed-only texts come first because no list offers them, and they must still be
    // checked against the head tables.
    QStringList all = {"1,4", "3,5"};
    for (const ScrewStandardInfo& s : screwStandards()) {
        for (const QString& diameter : s.diameters) {
            // Keeps the first appearance only, so each text is checked once, however many lists
            // hold it.
            if (!all.contains(diameter))
                all << diameter;
        }
    }
    return all;
}

// The diameter texts a procedure's table holds a row for, with their
// numbers, smallest first.
QList<std::pair<QString, double>> rowDiameters(ScrewProcedure procedure)
{
    QList<std::pair<QString, double>> rows;
    for (const QString& diameter : everyDiameter()) {
        if (hasRow(procedure, diameter))
            rows.append({ diameter, *parseTableNumber(QString(diameter).remove(u'(').remove(u')')) });
    }
    // Sorting by value rather than by text puts "10" after "8", which the row tests need when they
    // compare neighbouring sizes.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return rows;
}

} // namespace

// Mostly data-driven checks of the screw standard tables; the data rows name the standard or case
// they test.
class ScrewStandardsTest : public QObject {
    Q_OBJECT
private slots:
    // The table of the 21 standards.

    // The standard at a place of the list, its entry there and its
    // thumbnail.
    void standardsListAndThumbnails_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<ScrewStandard>("standard");
        QTest::addColumn<QString>("listText");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QPoint>("thumbnail");
        // Four-digit numbers get a leading blank in the list text (" 1476-93", " 8922-69") and
        // five-digit ones none, while number has no blank. The thumbnail points fit x = 120 + 840
        // × (column − 1) and y = 120 + 600 × (row − 1): row 7, column 3 gives 1800, 3720.
        QTest::newRow("1476-93 first place") << 0 << S::Gost1476 << " 1476-93" << "1476-93" << QPoint(120, 120);
        QTest::newRow("11074-93 row 2, column 2")
            << 13 << S::Gost11074 << "11074-93" << "11074-93" << QPoint(960, 720);
        QTest::newRow("8922-69 last row, last column")
            << 8 << S::Gost8922 << " 8922-69" << "8922-69" << QPoint(1800, 3720);
        QTest::newRow("17475-80 row 3, column 3")
            << 20 << S::Gost17475 << "17475-80" << "17475-80" << QPoint(1800, 1320);
    }
    void standardsListAndThumbnails()
    {
        QFETCH(int, place);
        QFETCH(ScrewStandard, standard);
        QFETCH(QString, listText);
        QFETCH(QString, number);
        QFETCH(QPoint, thumbnail);
        // The place's standard, its list entry and its info entry must agree on every field.
        QCOMPARE(screwStandardAt(place), std::optional(standard));
        QCOMPARE(screwStandards().at(place).listText, listText);
        QCOMPARE(screwStandard(standard).listText, listText);
        QCOMPARE(screwStandard(standard).number, number);
        QCOMPARE(screwStandard(standard).thumbnail, thumbnail);
    }

    // A place outside a list is no entry of it.
    void placesOutsideTheLists()
    {
        // Both ends just outside the standard list, and the two-item execution list, give nullopt.
        QCOMPARE(screwStandardAt(-1), std::nullopt);
        QCOMPARE(screwStandardAt(kScrewStandards), std::nullopt);
        QCOMPARE(screwExecutionAt(0), std::optional(E::Slotted));
        QCOMPARE(screwExecutionAt(1), std::optional(E::CrossRecess));
        QCOMPARE(screwExecutionAt(-1), std::nullopt);
        QCOMPARE(screwExecutionAt(2), std::nullopt);
    }

    // 21 standards fill the grid of 7 rows and 3 columns, one a place.
    void thumbnailsFillTheGrid()
    {
        QCOMPARE(screwStandards().size(), kScrewStandards);
        // A set keeps one entry per cell, so its size matching kScrewStandards means no two
        // standards share a cell.
        QSet<QPair<int, int>> places;
        for (const ScrewStandardInfo& s : screwStandards()) {
            QVERIFY2(s.row >= 1 && s.row <= 7 && s.column >= 1 && s.column <= 3, qPrintable(s.listText));
            places.insert({s.row, s.column});
        }
        QCOMPARE(places.size(), kScrewStandards);
    }

    void tooltips_data()
    {
        QTest::addColumn<ScrewStandard>("screw");
        QTest::addColumn<QString>("tooltip");
        // The tooltip is the description in capitals.
        QTest::newRow("1476-93 the description in capitals")
            << S::Gost1476
            << u"ВИНТЫ УСТАНОВОЧНЫЕ С КОНИЧЕСКИМ КОНЦОМ И ПРЯМЫМ ШЛИЦЕМ КЛАССОВ ТОЧНОСТИ А И В. ТЕХНИЧЕСКИЕ УСЛОВИЯ"_s;
        // The doubled apostrophes of a description become double quotation marks in the tooltip.
        QTest::newRow("10342-80 quotation marks for the apostrophes")
            << S::Gost10342
            << u"ВИНТЫ С ЦИЛИНДРИЧЕСКОЙ ГОЛОВКОЙ И ШЕСТИГРАННЫМ УГЛУБЛЕНИЕМ \"ПОД КЛЮЧ\" НЕВЫПАДАЮЩИЕ КЛАССА ТОЧНОСТИ В. КОНСТРУКЦИЯ И РАЗМЕРЫ"_s;
        QTest::newRow("10343-80") << S::Gost10343
                                  << u"ВИНТЫ С ЛЫСКОЙ \"ПОД КЛЮЧ\" НЕВЫПАДАЮЩИЕ КЛАССА ТОЧНОСТИ В. КОНСТРУКЦИЯ И РАЗМЕРЫ"_s;
        // Blanks inside the marks are kept as they are, giving "\" ПОД КЛЮЧ \"".
        QTest::newRow("13897-68 blanks inside the marks")
            << S::Gost13897 << u"ВИНТЫ РЕГУЛИРУЮЩИЕ С КВАДРАТНЫМ ОТВЕРСТИЕМ \" ПОД КЛЮЧ \". КОНСТРУКЦИЯ"_s;
    }
    void tooltips()
    {
        QFETCH(ScrewStandard, screw);
        QFETCH(QString, tooltip);
        QCOMPARE(standard(screw).tooltip, tooltip);
    }

    void descriptionKeepsDoubledApostrophes()
    {
        // The description keeps the doubled apostrophes that the tooltip turns into quotation
        // marks; a description without them passes through unchanged.
        QCOMPARE(standard(S::Gost13897).description, u"Винты регулирующие с квадратным отверстием '' под ключ''. Конструкция"_s);
        QCOMPARE(standard(S::Gost8922).description, u"Винты грузовые (цапфы). Конструкция"_s);
    }

    // The diameter lists.

    void diameterLists_data()
    {
        QTest::addColumn<ScrewStandard>("screw");
        QTest::addColumn<bool>("secondChoice"); // "(3,5)"
        QTest::addColumn<bool>("plain35"); // "3,5"
        QTest::addColumn<bool>("has14"); // "1,4"
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // The diameter lists of 1476-93 and 1477-93 share their ends and both hold "(3,5)" in
        // parentheses.
        QTest::newRow("1476-93") << S::Gost1476 << true << false << false << "1" << "12";
        QTest::newRow("1477-93") << S::Gost1477 << true << false << false << "1" << "12";
        QTest::newRow("1478-93") << S::Gost1478 << true << false << false << "1,6" << "12";
        QTest::newRow("1491-80") << S::Gost1491 << false << true << true << "1" << "24";
        QTest::newRow("8922-69 up to 48") << S::Gost8922 << false << false << false << "12" << "48";
        QTest::newRow("11074-93") << S::Gost11074 << false << false << false << "1,6" << "24";
        QTest::newRow("11644-75") << S::Gost11644 << false << true << false << "2" << "10";
        // 13897-68 starts at 10, and its list has no parentheses at all (see the next test).
        QTest::newRow("13897-68 nothing below 10") << S::Gost13897 << false << false << false << "10" << "33";
        // The three head standards share one row each, named by their numbers.
        for (const ScrewStandard screw : {S::Gost17473, S::Gost17474, S::Gost17475})
            QTest::newRow(qPrintable(standard(screw).number)) << screw << false << false << false << "1" << "20";
    }
    void diameterLists()
    {
        QFETCH(ScrewStandard, screw);
        QFETCH(bool, secondChoice);
        QFETCH(bool, plain35);
        QFETCH(bool, has14);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const QStringList& diameters = standard(screw).diameters;
        QCOMPARE(diameters.contains("(3,5)"), secondChoice);
        QCOMPARE(diameters.contains("3,5"), plain35);
        QCOMPARE(diameters.contains("1,4"), has14);
        QCOMPARE(diameters.first(), first);
        QCOMPARE(diameters.last(), last);
    }

    void adjustingScrewsWithoutParentheses()
    {
        // The whole list, to show that none of its sizes carries parentheses.
        QCOMPARE(standard(S::Gost13897).diameters, (QStringList {"10", "12", "14", "16", "20", "22", "27", "33"}));
    }

    // A computed standard offers exactly the sizes its table holds a row
    // for, each once, of all the diameter texts the lists know; 17473-80 and
    // 17474-80 keep "1,4" and "3,5" for a typed diameter only.
    void listsOfferTheTableSizes_data()
    {
        // The columns read by listsOfferTheTableSizes(); typedOnly lists the diameters a table
        // holds that its list leaves out.
        QTest::addColumn<ScrewStandard>("screw");
        QTest::addColumn<ScrewProcedure>("procedure");
        QTest::addColumn<QStringList>("typedOnly");
        using P = ScrewProcedure;
        QTest::newRow("1476-93") << S::Gost1476 << P::SlottedSetScrew << QStringList();
        QTest::newRow("1477-93") << S::Gost1477 << P::SlottedSetScrew << QStringList();
        QTest::newRow("1478-93") << S::Gost1478 << P::SlottedDogPoint << QStringList();
        QTest::newRow("8878-93") << S::Gost8878 << P::SocketConePoint << QStringList();
        QTest::newRow("11074-93") << S::Gost11074 << P::SocketFlatPoint << QStringList();
        QTest::newRow("11075-93") << S::Gost11075 << P::SocketDogPoint << QStringList();
        QTest::newRow("17473-80") << S::Gost17473 << P::SemiRoundHead << QStringList {"1,4", "3,5"};
        QTest::newRow("17474-80") << S::Gost17474 << P::SemiCountersunkHead << QStringList {"1,4", "3,5"};
    }
    void listsOfferTheTableSizes()
    {
        QFETCH(ScrewStandard, screw);
        QFETCH(ScrewProcedure, procedure);
        QFETCH(QStringList, typedOnly);
        const QStringList& offered = standard(screw).diameters;
        QCOMPARE(standard(screw).procedure, procedure);
        // A set of the offered texts is as large as the list only when no text appears twice.
        QCOMPARE(QSet<QString>(offered.begin(), offered.end()).size(), offered.size());
        for (const QString& diameter : everyDiameter()) {
            // Both directions at once: each row the table holds is offered or typed-only, and each
            // offered text has a row.
            QVERIFY2(hasRow(procedure, diameter) == (offered.contains(diameter) || typedOnly.contains(diameter)),
                qPrintable(diameter));
        }
        // For the head screws the whole list is also pinned, including its order.
        if (!typedOnly.isEmpty())
            QCOMPARE(offered, kHeadDiameters);
    }

    // Of the 21 standards, 13 have no procedure, leaving the 8 listed in listsOfferTheTableSizes.
    void thirteenStandardsHaveNoTable()
    {
        int without = 0;
        for (const ScrewStandard screw : everyStandard()) {
            const ScrewStandardInfo& s = standard(screw);
            if (s.procedure == ScrewProcedure::None) {
                ++without;
                // A standard without a table places no labels in either execution.
                QVERIFY2(screwLabelPlaces(screw, ScrewExecution::Slotted).isEmpty(), qPrintable(s.listText));
                QVERIFY2(screwLabelPlaces(screw, ScrewExecution::CrossRecess).isEmpty(), qPrintable(s.listText));
            }
        }
        QCOMPARE(without, 13);
    }

    // Every size a computed standard's table holds has its coarse pitch, and
    // every size of the head screws that offers the fine pitch has one.
    void offeredSizesHaveTheirPitches()
    {
        for (const ScrewStandard screw : everyStandard()) {
            const ScrewStandardInfo& s = standard(screw);
            if (s.procedure == ScrewProcedure::None)
                continue;
            for (const QString& diameter : everyDiameter()) {
                if (!hasRow(s.procedure, diameter))
                    continue;
                // The parentheses are removed so "(3,5)" finds the pitch of 3,5.
                QString size = diameter;
                size.remove(u'(').remove(u')');
                QVERIFY2(coarseMetricPitch(*parseTableNumber(size)), qPrintable(s.listText + " " + diameter));
            }
            for (const QString& diameter : s.diameters) {
                // When the pitch list would be shown for a listed size, screwFinePitch must also
                // give a pitch. {} are the default options.
                if (screwOptionLists(screw, diameter, {}).pitch)
                    QVERIFY2(screwFinePitch(diameter), qPrintable(s.listText + " " + diameter));
            }
        }
    }

    // Each table's rows, smallest size first: the fields of its type and no
    // other, each least below its greatest, the dimensions fitting the
    // thread, and the sizes growing with the diameter (a value in a wrong
    // column or row breaks one of these).
    void slottedSetScrewRows()
    {
        // Each row is compared with the previous, smaller size; last is null only for the
        // smallest.
        const SlottedSetScrewRow* last = nullptr;
        for (const auto& [diameter, d] : rowDiameters(ScrewProcedure::SlottedSetScrew)) {
            const SlottedSetScrewRow* r = slottedSetScrewRow(diameter);
            // The point diameters nest inside the thread: dt below the least dp, which lies below
            // the greatest dp, which lies below d.
            QVERIFY2(r->dtMax < r->dpMin && r->dpMin < r->dpMax && r->dpMax < d, qPrintable(diameter));
            QVERIFY2(r->nMin < r->nMax && r->tMin < r->tMax && r->lMin < r->lMax, qPrintable(diameter));
            // lMaxFlat may reach 2 above lMax: 1477-93 size 4 reaches 22 where 1476-93 stops at
            // 20. It may also lie below, as size 1,2 (4 against 6) shows.
            QVERIFY2(r->lMin < r->lMaxFlat && r->lMaxFlat <= r->lMax + 2, qPrintable(diameter));
            if (last) {
                // dtMax and the dp maximum must grow with the size (dtMax strictly); the slot,
                // depth and length only must not shrink.
                QVERIFY2(r->dtMax > last->dtMax && r->dpMax >= last->dpMax && r->tMin >= last->tMin
                        && r->nMin >= last->nMin && r->lMax >= last->lMax,
                    qPrintable(diameter));
            }
            last = r;
        }
    }

    void slottedDogPointRows()
    {
        const SlottedDogPointRow* last = nullptr;
        for (const auto& [diameter, d] : rowDiameters(ScrewProcedure::SlottedDogPoint)) {
            const SlottedDogPointRow* r = slottedDogPointRow(diameter);
            // The dog length z has its least below its greatest, like dp.
            QVERIFY2(r->dpMin < r->dpMax && r->dpMax < d && r->zMin < r->zMax, qPrintable(diameter));
            QVERIFY2(r->nMin < r->nMax && r->tMin < r->tMax && r->lMin < r->lMax, qPrintable(diameter));
            if (last) {
                QVERIFY2(r->dpMax > last->dpMax && r->zMin > last->zMin && r->tMin > last->tMin
                        && r->nMin >= last->nMin && r->lMax >= last->lMax,
                    qPrintable(diameter));
            }
            last = r;
        }
    }

    // The cone point holds dt (0 where the cone ends in a point), the flat
    // and the dog point dp, the dog point z.
    void socketSetScrewRows_data()
    {
        QTest::addColumn<ScrewProcedure>("procedure");
        QTest::newRow("cone point 8878-93") << ScrewProcedure::SocketConePoint;
        QTest::newRow("flat point 11074-93") << ScrewProcedure::SocketFlatPoint;
        QTest::newRow("dog point 11075-93") << ScrewProcedure::SocketDogPoint;
    }
    void socketSetScrewRows()
    {
        QFETCH(ScrewProcedure, procedure);
        // The cone point holds dt only, the flat and the dog point dp, and only the dog point z,
        // so these flags predict which optional fields are filled.
        const bool cone = procedure == ScrewProcedure::SocketConePoint;
        const bool dog = procedure == ScrewProcedure::SocketDogPoint;
        const SocketSetScrewRow* last = nullptr;
        for (const auto& [diameter, d] : rowDiameters(procedure)) {
            const SocketSetScrewRow* r = socketSetScrewRow(procedure, diameter);
            QCOMPARE(r->dtMax.has_value(), cone);
            QCOMPARE(r->dpMin.has_value(), !cone);
            QCOMPARE(r->dpMax.has_value(), !cone);
            QCOMPARE(r->zMin.has_value(), dog);
            QCOMPARE(r->zMax.has_value(), dog);
            if (r->dtMax)
                QVERIFY2(*r->dtMax >= 0 && *r->dtMax < d / 2, qPrintable(diameter));
            if (r->dpMin)
                QVERIFY2(*r->dpMin < *r->dpMax && *r->dpMax < d, qPrintable(diameter));
            if (r->zMin)
                QVERIFY2(*r->zMin < *r->zMax, qPrintable(diameter));
            // s and the least e cover the key of the hexagon socket; both they and the least t
            // stay within d.
            QVERIFY2(r->s < r->eMin && r->eMin < d && r->tMin < d && r->lMin < r->lMax, qPrintable(diameter));
            if (last) {
                // value_or(0) lets cone rows, which lack dp and z, compare 0 with 0 instead of
                // failing.
                QVERIFY2(r->s > last->s && r->eMin > last->eMin && r->tMin >= last->tMin && r->lMax >= last->lMax
                        && r->dpMax.value_or(0) >= last->dpMax.value_or(0) && r->zMin.value_or(0) >= last->zMin.value_or(0),
                    qPrintable(diameter));
            }
            last = r;
        }
    }

    // The semi-countersunk head holds f, both the cross recess m and h from
    // size 2 to 12 and the extended thread from size 2.
    void headScrewRows_data()
    {
        QTest::addColumn<ScrewProcedure>("procedure");
        QTest::newRow("semi-round 17473-80") << ScrewProcedure::SemiRoundHead;
        QTest::newRow("semi-countersunk 17474-80") << ScrewProcedure::SemiCountersunkHead;
    }
    void headScrewRows()
    {
        QFETCH(ScrewProcedure, procedure);
        // Same walk as the slotted tables, over the two head tables.
        const HeadScrewRow* last = nullptr;
        for (const auto& [diameter, d] : rowDiameters(procedure)) {
            const HeadScrewRow* r = headScrewRow(procedure, diameter);
            // Only the semi-countersunk head holds f.
            QCOMPARE(r->f.has_value(), procedure == ScrewProcedure::SemiCountersunkHead);
            // The cross recess fields m and h exist from size 2 to 12, matching optionLists: the
            // execution list shows at 2, 8 and 12, but not at 1,6 or 14.
            QCOMPARE(r->m.has_value(), d >= 2 && d <= 12);
            QCOMPARE(r->h.has_value(), d >= 2 && d <= 12);
            // The extended thread exists from size 2, matching optionLists, where the
            // thread-length list is hidden at 1,6.
            QCOMPARE(r->bExt.has_value(), d >= 2);
            if (r->f)
                QVERIFY2(*r->f < r->k, qPrintable(diameter));
            if (r->m)
                QVERIFY2(*r->m < r->D && *r->h < *r->m, qPrintable(diameter));
            if (r->bExt)
                QVERIFY2(*r->bExt > r->b, qPrintable(diameter));
            // The thread length b exceeds d, and the head diameter D exceeds the thread.
            QVERIFY2(d < r->D && r->b > d && r->lMin < r->lMax, qPrintable(diameter));
            QVERIFY2(r->nMin < r->nMax && r->tMin < r->tMax && r->tMin < r->k, qPrintable(diameter));
            if (last) {
                QVERIFY2(r->D > last->D && r->k > last->k && r->R > last->R && r->b >= last->b
                        && r->nMin >= last->nMin && r->tMin >= last->tMin && r->lMax >= last->lMax,
                    qPrintable(diameter));
            }
            last = r;
        }
    }

    // Each size's shortest length lies below its longest (for 1477-93 as
    // well as 1476-93).
    void tablesAreConsistent()
    {
        // Walks the standards in list order and the diameter texts with rows in their table; a
        // standard without a procedure has none, since hasRow gives false for None.
        for (const ScrewStandard screw : everyStandard()) {
            for (const QString& key : everyDiameter()) {
                if (!hasRow(standard(screw).procedure, key))
                    continue;
                // Built by hand with the length left empty, since the bounds come even when the
                // length fails, as lengthBounds' row for size 20 shows.
                ScrewInput in;
                in.standard = screw;
                in.diameter = key;
                const std::optional<LengthRange> bounds = computeScrew(in).bounds;
                QVERIFY2(bounds && bounds->min < bounds->max, qPrintable(standard(screw).number + " " + key));
            }
        }
    }

    // Label places.

    void labelPlaces_data()
    {
        // The columns read by labelPlaces(); label is also the index into the list of places.
        QTest::addColumn<ScrewStandard>("screw");
        QTest::addColumn<ScrewExecution>("execution");
        QTest::addColumn<int>("label");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<bool>("shown");
        // Near labels differ by small offsets between types: label 2 of 1478-93 sits 10 units
        // above that of 1476-93, and so does label 4 of 1478-93 against 1477-93.
        QTest::newRow("1476-93 label 2 at 2770") << S::Gost1476 << E::Slotted << 2 << QPoint(600, 2770) << true;
        QTest::newRow("1478-93 label 2 at 2760") << S::Gost1478 << E::Slotted << 2 << QPoint(600, 2760) << true;
        QTest::newRow("1477-93 label 4 at 3210") << S::Gost1477 << E::Slotted << 4 << QPoint(1680, 3210) << true;
        QTest::newRow("1478-93 label 4 at 3200") << S::Gost1478 << E::Slotted << 4 << QPoint(1680, 3200) << true;
        QTest::newRow("1478-93 label 3 at 2770") << S::Gost1478 << E::Slotted << 3 << QPoint(2160, 2770) << true;
        QTest::newRow("8878-93 label 1") << S::Gost8878 << E::Slotted << 1 << QPoint(2760, 280) << true;
        QTest::newRow("11074-93 label 1 further left") << S::Gost11074 << E::Slotted << 1 << QPoint(2500, 280) << true;
        QTest::newRow("11075-93 label 6") << S::Gost11075 << E::Slotted << 6 << QPoint(2160, 2280) << true;
        QTest::newRow("17473-80 label 4 execution 1") << S::Gost17473 << E::Slotted << 4 << QPoint(1920, 1080) << true;
        // Execution 2 moves label 4, and the two head types share that point.
        QTest::newRow("17473-80 label 4 execution 2")
            << S::Gost17473 << E::CrossRecess << 4 << QPoint(4220, 2620) << true;
        QTest::newRow("17474-80 label 4 execution 2")
            << S::Gost17474 << E::CrossRecess << 4 << QPoint(4220, 2620) << true;
        QTest::newRow("17473-80 label 6 shown") << S::Gost17473 << E::Slotted << 6 << QPoint(2640, 2620) << true;
        // Label 6 of 17474-80 has a place but starts hidden; a run shows it or not through
        // labelShown (see threadReachesTheHead in the other test file).
        QTest::newRow("17474-80 label 6 placed hidden")
            << S::Gost17474 << E::Slotted << 6 << QPoint(2640, 2620) << false;
        // A place may have a negative x.
        QTest::newRow("17474-80 label 1") << S::Gost17474 << E::Slotted << 1 << QPoint(-525, 1880) << true;
        QTest::newRow("17474-80 label 8") << S::Gost17474 << E::Slotted << 8 << QPoint(1440, 2600) << true;
    }
    void labelPlaces()
    {
        QFETCH(ScrewStandard, screw);
        QFETCH(ScrewExecution, execution);
        QFETCH(int, label);
        QFETCH(QPoint, place);
        QFETCH(bool, shown);
        const QList<ScrewLabelPlace> places = screwLabelPlaces(screw, execution);
        // The list is indexed by label number, so each entry's own label must match its index.
        QVERIFY(label < places.size());
        QCOMPARE(places[label].label, label);
        QCOMPARE(places[label].place, place);
        QCOMPARE(places[label].shown, shown);
    }

    void labelsPlacedPerType_data()
    {
        QTest::addColumn<ScrewStandard>("screw");
        QTest::addColumn<int>("placed"); // labels 0 to N
        // The counts match the captions an outcome writes: 5 for 1476-93, 6 for 1478-93, 8 for
        // 17473-80 and 9 for 17474-80.
        QTest::newRow("1476-93") << S::Gost1476 << 5;
        QTest::newRow("1477-93") << S::Gost1477 << 5;
        QTest::newRow("1478-93") << S::Gost1478 << 6;
        QTest::newRow("8878-93") << S::Gost8878 << 6;
        QTest::newRow("11074-93") << S::Gost11074 << 6;
        QTest::newRow("11075-93") << S::Gost11075 << 7;
        QTest::newRow("17473-80") << S::Gost17473 << 8;
        QTest::newRow("17474-80") << S::Gost17474 << 9;
        QTest::newRow("1482-84 without a table: none") << S::Gost1482 << 0;
        QTest::newRow("17475-80 without a table: none") << S::Gost17475 << 0;
    }
    void labelsPlacedPerType()
    {
        QFETCH(ScrewStandard, screw);
        QFETCH(int, placed);
        // Both executions place the same number of labels.
        QCOMPARE(screwLabelPlaces(screw, E::Slotted).size(), placed);
        QCOMPARE(screwLabelPlaces(screw, E::CrossRecess).size(), placed);
    }

    // Drawings by standard and execution.

    void drawings_data()
    {
        QTest::addColumn<ScrewStandard>("screw");
        QTest::addColumn<ScrewExecution>("execution");
        QTest::addColumn<QString>("drawing");
        // A standard without a table still has its drawing, so the window has something to show
        // for it.
        QTest::newRow("1482-84 execution 1") << S::Gost1482 << E::Slotted << screw_drawings::kSquareHeadCylinderEnd;
        QTest::newRow("17473-80 execution 2") << S::Gost17473 << E::CrossRecess << screw_drawings::kSemiRoundRecess;
        QTest::newRow("17474-80 execution 2")
            << S::Gost17474 << E::CrossRecess << screw_drawings::kSemiCountersunkRecess;
        // A standard without a second execution gives an empty key for it.
        QTest::newRow("8878-93 has no execution 2") << S::Gost8878 << E::CrossRecess << "";
    }
    void drawings()
    {
        QFETCH(ScrewStandard, screw);
        QFETCH(ScrewExecution, execution);
        QFETCH(QString, drawing);
        QCOMPARE(screwDrawing(screw, execution), drawing);
    }

    // The length list between the bounds.

    void lengthList_data()
    {
        // The columns read by lengthList(): the bounds given to screwLengthList and the lengths
        // expected back.
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<QStringList>("lengths");
        QTest::newRow("2 to 4 with the halves") << 2.0 << 4.0 << QStringList {"2", "2,5", "3", "3,5", "4"};
        // The series skips 15, ends at 120, and has halves only at the low end, so 4,5 to 4,9
        // holds no value.
        QTest::newRow("13 to 17: no 15") << 13.0 << 17.0 << QStringList {"13", "14", "16"};
        QTest::newRow("100 to 130: nothing above 120") << 100.0 << 130.0 << QStringList {"100", "110", "120"};
        QTest::newRow("4,5 to 4,9: none") << 4.5 << 4.9 << QStringList();
        // A bound only a residue above 5 still takes 5, so the bounds compare with some tolerance.
        QTest::newRow("residue keeps the bound") << 5.000000000001 << 6.0 << QStringList {"5", "6"};
    }
    void lengthList()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(QStringList, lengths);
        QCOMPARE(screwLengthList(LengthRange {min, max}), lengths);
    }

    void lengthSeriesWhole()
    {
        // The whole series has 42 values and leaves out 4,5 and 15; missing bounds give no list.
        const QStringList all = screwLengthList(LengthRange {0, 1000});
        QCOMPARE(all.size(), 42);
        QVERIFY(!all.contains("4,5") && !all.contains("15"));
        QVERIFY(screwLengthList(std::nullopt).isEmpty());
    }

    // Fine pitch by the diameter's text.

    void finePitch_data()
    {
        // The columns read by finePitch(); an empty optional marks a size with no fine pitch.
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<std::optional<double>>("pitch");
        QTest::newRow("8") << "8" << std::optional(1.0);
        QTest::newRow("10") << "10" << std::optional(1.25);
        // A size in parentheses is still found.
        QTest::newRow("(18)") << "(18)" << std::optional(1.5);
        QTest::newRow("24") << "24" << std::optional(2.0);
        QTest::newRow("6 none") << "6" << std::optional<double>();
        QTest::newRow("1,6 none") << "1,6" << std::optional<double>();
        // The text is matched as given, so a trailing blank finds no pitch.
        QTest::newRow("8 with a blank none") << "8 " << std::optional<double>();
    }
    void finePitch()
    {
        QFETCH(QString, diameter);
        QFETCH(std::optional<double>, pitch);
        QCOMPARE(screwFinePitch(diameter), pitch);
    }

    // The material list; each has its density (fastenerDensity).
    void materialListOrder()
    {
        // The order is pinned because it is the list order the window offers.
        QCOMPARE(screwMaterials(), (QStringList {u"сталь"_s, u"латунь"_s, u"алюминий"_s, u"бронза"_s}));
        // Each material has a density, so a listed material never gives BadDensity.
        for (const QString& material : screwMaterials())
            QVERIFY2(fastenerDensity(material), qPrintable(material));
    }

    // Execution, pitch and thread-length lists after a diameter is chosen,
    // from execution 2, fine pitch and extended thread.

    void optionLists_data()
    {
        // The columns read by optionLists(); shown lists the execution, pitch and thread-length
        // flags in that order.
        QTest::addColumn<ScrewStandard>("screw");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QList<bool>>("shown"); // execution, pitch, thread length
        // Rows with none of the three lists shown.
        const QList<bool> none {false, false, false};
        // The same five sizes for both head standards, since their tables share the sizes where m,
        // h and the extended thread exist.
        for (const ScrewStandard screw : {S::Gost17473, S::Gost17474}) {
            const QString number = standard(screw).number;
            QTest::addRow("%s at 1,6: none", qPrintable(number)) << screw << "1,6" << none;
            QTest::addRow("%s at 2: execution and thread", qPrintable(number))
                << screw << "2" << QList<bool> {true, false, true};
            QTest::addRow("%s at 8: all three", qPrintable(number)) << screw << "8" << QList<bool> {true, true, true};
            QTest::addRow("%s at 12: all three", qPrintable(number)) << screw << "12" << QList<bool> {true, true, true};
            QTest::addRow("%s at 14: no execution", qPrintable(number))
                << screw << "14" << QList<bool> {false, true, true};
        }
        QTest::newRow("1476-93 at 8: none") << S::Gost1476 << "8" << none;
        QTest::newRow("17475-80 at 8: none") << S::Gost17475 << "8" << none;
        // A diameter that is no number shows no list.
        QTest::newRow("17473-80 typed text: none") << S::Gost17473 << "восемь" << none;
    }
    void optionLists()
    {
        QFETCH(ScrewStandard, screw);
        QFETCH(QString, diameter);
        QFETCH(QList<bool>, shown);
        // Every choice differs from the default, so a hidden list shows up as reset to its first
        // item.
        const ScrewOptions chosen {E::CrossRecess, true, true};
        const ScrewOptionLists lists = screwOptionLists(screw, diameter, chosen);
        // Compares the three shown flags as one list, so a failure prints all of them.
        QCOMPARE((QList<bool> {lists.execution, lists.pitch, lists.threadLength}), shown);
        // A hidden list stands on its first item, a shown one keeps the choice.
        QCOMPARE(lists.options.execution, shown[0] ? E::CrossRecess : E::Slotted);
        QCOMPARE(lists.options.finePitch, shown[1]);
        QCOMPARE(lists.options.extendedThread, shown[2]);
    }
};

// As in test_screws.cpp, this file's own moc output follows, since the class is declared in this
// .cpp.
LARBEN_TEST_MAIN(ScrewStandardsTest)
#include "test_screws_standards.moc"
