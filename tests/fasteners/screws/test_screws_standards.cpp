#include "common/number_text.h"
#include "common/fastener_material.h"
#include "common/metric_pitch.h"
#include "fasteners/metiz.h"
#include "fasteners/screws/screws.h"
#include "tests/fasteners/screws/screw_drawings.h"
#include "tests/support/test_core.h"

#include <QSet>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ScrewProcedure)
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

const QStringList kHeadDiameters
    = {"1", "1,2", "1,6", "2", "2,5", "3", "4", "5", "6", "8", "10", "12", "14", "16", "18", "20"};

const ScrewStandard& standard(int type)
{
    return screwStandards().at(type);
}

// Whether a procedure's table holds a row for the diameter text.
bool hasRow(ScrewProcedure procedure, const QString& diameter)
{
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
    QStringList all = {"1,4", "3,5"};
    for (const ScrewStandard& s : screwStandards()) {
        for (const QString& diameter : s.diameters) {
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
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return rows;
}

} // namespace

class ScrewStandardsTest : public QObject {
    Q_OBJECT
private slots:
    // The table of the 21 standards.

    void standardsListAndThumbnails_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("listText");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QPoint>("thumbnail");
        QTest::newRow("0 first place") << 0 << " 1476-93" << "1476-93" << QPoint(120, 120);
        QTest::newRow("13 row 2, column 2") << 13 << "11074-93" << "11074-93" << QPoint(960, 720);
        QTest::newRow("8 last row, last column") << 8 << " 8922-69" << "8922-69" << QPoint(1800, 3720);
        QTest::newRow("20 row 3, column 3") << 20 << "17475-80" << "17475-80" << QPoint(1800, 1320);
    }
    void standardsListAndThumbnails()
    {
        QFETCH(int, type);
        QFETCH(QString, listText);
        QFETCH(QString, number);
        QFETCH(QPoint, thumbnail);
        QCOMPARE(standard(type).listText, listText);
        QCOMPARE(standard(type).number, number);
        QCOMPARE(standard(type).thumbnail, thumbnail);
    }

    // 21 standards fill the grid of 7 rows and 3 columns, one a place.
    void thumbnailsFillTheGrid()
    {
        QCOMPARE(screwStandards().size(), kScrewTypes);
        QSet<QPair<int, int>> places;
        for (const ScrewStandard& s : screwStandards()) {
            QVERIFY2(s.row >= 1 && s.row <= 7 && s.column >= 1 && s.column <= 3, qPrintable(s.listText));
            places.insert({s.row, s.column});
        }
        QCOMPARE(places.size(), kScrewTypes);
        QVERIFY(!screwStandard(-1));
        QVERIFY(!screwStandard(kScrewTypes));
    }

    void tooltips_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("0 the description in capitals")
            << 0
            << u"ВИНТЫ УСТАНОВОЧНЫЕ С КОНИЧЕСКИМ КОНЦОМ И ПРЯМЫМ ШЛИЦЕМ КЛАССОВ ТОЧНОСТИ А И В. ТЕХНИЧЕСКИЕ УСЛОВИЯ"_s;
        QTest::newRow("11 quotation marks for the apostrophes")
            << 11
            << u"ВИНТЫ С ЦИЛИНДРИЧЕСКОЙ ГОЛОВКОЙ И ШЕСТИГРАННЫМ УГЛУБЛЕНИЕМ \"ПОД КЛЮЧ\" НЕВЫПАДАЮЩИЕ КЛАССА ТОЧНОСТИ В. КОНСТРУКЦИЯ И РАЗМЕРЫ"_s;
        QTest::newRow("12") << 12
                            << u"ВИНТЫ С ЛЫСКОЙ \"ПОД КЛЮЧ\" НЕВЫПАДАЮЩИЕ КЛАССА ТОЧНОСТИ В. КОНСТРУКЦИЯ И РАЗМЕРЫ"_s;
        QTest::newRow("17 blanks inside the marks")
            << 17 << u"ВИНТЫ РЕГУЛИРУЮЩИЕ С КВАДРАТНЫМ ОТВЕРСТИЕМ \" ПОД КЛЮЧ \". КОНСТРУКЦИЯ"_s;
    }
    void tooltips()
    {
        QFETCH(int, type);
        QFETCH(QString, tooltip);
        QCOMPARE(standard(type).tooltip, tooltip);
    }

    void descriptionKeepsDoubledApostrophes()
    {
        QCOMPARE(standard(17).description, u"Винты регулирующие с квадратным отверстием '' под ключ''. Конструкция"_s);
        QCOMPARE(standard(8).description, u"Винты грузовые (цапфы). Конструкция"_s);
    }

    // The diameter lists.

    void diameterLists_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("secondChoice"); // "(3,5)"
        QTest::addColumn<bool>("plain35"); // "3,5"
        QTest::addColumn<bool>("has14"); // "1,4"
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("0") << 0 << true << false << false << "1" << "12";
        QTest::newRow("1") << 1 << true << false << false << "1" << "12";
        QTest::newRow("2") << 2 << true << false << false << "1,6" << "12";
        QTest::newRow("6") << 6 << false << true << true << "1" << "24";
        QTest::newRow("8 up to 48") << 8 << false << false << false << "12" << "48";
        QTest::newRow("13") << 13 << false << false << false << "1,6" << "24";
        QTest::newRow("15") << 15 << false << true << false << "2" << "10";
        QTest::newRow("17 nothing below 10") << 17 << false << false << false << "10" << "33";
        for (int type : {18, 19, 20})
            QTest::addRow("%d", type) << type << false << false << false << "1" << "20";
    }
    void diameterLists()
    {
        QFETCH(int, type);
        QFETCH(bool, secondChoice);
        QFETCH(bool, plain35);
        QFETCH(bool, has14);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const QStringList& diameters = standard(type).diameters;
        QCOMPARE(diameters.contains("(3,5)"), secondChoice);
        QCOMPARE(diameters.contains("3,5"), plain35);
        QCOMPARE(diameters.contains("1,4"), has14);
        QCOMPARE(diameters.first(), first);
        QCOMPARE(diameters.last(), last);
    }

    void adjustingScrewsWithoutParentheses()
    {
        QCOMPARE(standard(17).diameters, (QStringList {"10", "12", "14", "16", "20", "22", "27", "33"}));
    }

    // A computed type offers exactly the sizes its table holds a row for,
    // each once, of all the diameter texts the lists know; types 18 and 19
    // keep "1,4" and "3,5" for a typed diameter only.
    void listsOfferTheTableSizes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<ScrewProcedure>("procedure");
        QTest::addColumn<QStringList>("typedOnly");
        using P = ScrewProcedure;
        QTest::newRow("0") << 0 << P::SlottedSetScrew << QStringList();
        QTest::newRow("1") << 1 << P::SlottedSetScrew << QStringList();
        QTest::newRow("2") << 2 << P::SlottedDogPoint << QStringList();
        QTest::newRow("7") << 7 << P::SocketConePoint << QStringList();
        QTest::newRow("13") << 13 << P::SocketFlatPoint << QStringList();
        QTest::newRow("14") << 14 << P::SocketDogPoint << QStringList();
        QTest::newRow("18") << 18 << P::SemiRoundHead << QStringList {"1,4", "3,5"};
        QTest::newRow("19") << 19 << P::SemiCountersunkHead << QStringList {"1,4", "3,5"};
    }
    void listsOfferTheTableSizes()
    {
        QFETCH(int, type);
        QFETCH(ScrewProcedure, procedure);
        QFETCH(QStringList, typedOnly);
        const QStringList& offered = standard(type).diameters;
        QCOMPARE(standard(type).procedure, procedure);
        QCOMPARE(QSet<QString>(offered.begin(), offered.end()).size(), offered.size());
        for (const QString& diameter : everyDiameter()) {
            QVERIFY2(hasRow(procedure, diameter) == (offered.contains(diameter) || typedOnly.contains(diameter)),
                qPrintable(diameter));
        }
        if (!typedOnly.isEmpty())
            QCOMPARE(offered, kHeadDiameters);
    }

    void thirteenStandardsHaveNoTable()
    {
        int without = 0;
        for (const ScrewStandard& s : screwStandards()) {
            if (s.procedure == ScrewProcedure::None) {
                ++without;
                QVERIFY2(s.labels.isEmpty(), qPrintable(s.listText));
            }
        }
        QCOMPARE(without, 13);
    }

    // Every size a computed type's table holds has its coarse pitch, and
    // every size of types 18 and 19 that offers the fine pitch has one.
    void offeredSizesHaveTheirPitches()
    {
        for (int type = 0; type < kScrewTypes; ++type) {
            const ScrewStandard& s = standard(type);
            if (s.procedure == ScrewProcedure::None)
                continue;
            for (const QString& diameter : everyDiameter()) {
                if (!hasRow(s.procedure, diameter))
                    continue;
                QString size = diameter;
                size.remove(u'(').remove(u')');
                QVERIFY2(coarseMetricPitch(*parseTableNumber(size)), qPrintable(s.listText + " " + diameter));
            }
            for (const QString& diameter : s.diameters) {
                if (screwOptionLists(type, diameter, {}).pitch)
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
        const SlottedSetScrewRow* last = nullptr;
        for (const auto& [diameter, d] : rowDiameters(ScrewProcedure::SlottedSetScrew)) {
            const SlottedSetScrewRow* r = slottedSetScrewRow(diameter);
            QVERIFY2(r->dtMax < r->dpMin && r->dpMin < r->dpMax && r->dpMax < d, qPrintable(diameter));
            QVERIFY2(r->nMin < r->nMax && r->tMin < r->tMax && r->lMin < r->lMax, qPrintable(diameter));
            QVERIFY2(r->lMin < r->lMaxFlat && r->lMaxFlat <= r->lMax + 2, qPrintable(diameter));
            if (last) {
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
            QVERIFY2(r->s < r->eMin && r->eMin < d && r->tMin < d && r->lMin < r->lMax, qPrintable(diameter));
            if (last) {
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
        const HeadScrewRow* last = nullptr;
        for (const auto& [diameter, d] : rowDiameters(procedure)) {
            const HeadScrewRow* r = headScrewRow(procedure, diameter);
            QCOMPARE(r->f.has_value(), procedure == ScrewProcedure::SemiCountersunkHead);
            QCOMPARE(r->m.has_value(), d >= 2 && d <= 12);
            QCOMPARE(r->h.has_value(), d >= 2 && d <= 12);
            QCOMPARE(r->bExt.has_value(), d >= 2);
            if (r->f)
                QVERIFY2(*r->f < r->k, qPrintable(diameter));
            if (r->m)
                QVERIFY2(*r->m < r->D && *r->h < *r->m, qPrintable(diameter));
            if (r->bExt)
                QVERIFY2(*r->bExt > r->b, qPrintable(diameter));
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

    // Each size's shortest length lies below its longest (for type 1 as well
    // as type 0).
    void tablesAreConsistent()
    {
        for (int type = 0; type < kScrewTypes; ++type) {
            for (const QString& key : everyDiameter()) {
                if (!hasRow(standard(type).procedure, key))
                    continue;
                ScrewInput in;
                in.type = type;
                in.diameter = key;
                const std::optional<LengthRange> bounds = computeScrew(in).bounds;
                QVERIFY2(bounds && bounds->min < bounds->max, qPrintable(QString::number(type) + " " + key));
            }
        }
    }

    // Label places.

    void labelPlaces_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("execution");
        QTest::addColumn<int>("label");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<bool>("shown");
        QTest::newRow("0 label 2 at 2770") << 0 << 1 << 2 << QPoint(-120, 2770) << true;
        QTest::newRow("2 label 2 at 2760") << 2 << 1 << 2 << QPoint(-120, 2760) << true;
        QTest::newRow("1 label 4 at 3210") << 1 << 1 << 4 << QPoint(1680, 3210) << true;
        QTest::newRow("2 label 4 at 3200") << 2 << 1 << 4 << QPoint(1680, 3200) << true;
        QTest::newRow("2 label 3 at 2770") << 2 << 1 << 3 << QPoint(2160, 2770) << true;
        QTest::newRow("7 label 1") << 7 << 1 << 1 << QPoint(2760, 280) << true;
        QTest::newRow("13 label 1 further left") << 13 << 1 << 1 << QPoint(2500, 280) << true;
        QTest::newRow("14 label 6") << 14 << 1 << 6 << QPoint(2160, 2280) << true;
        QTest::newRow("18 label 4 execution 1") << 18 << 1 << 4 << QPoint(1920, 1080) << true;
        QTest::newRow("18 label 4 execution 2") << 18 << 2 << 4 << QPoint(4220, 2620) << true;
        QTest::newRow("19 label 4 execution 2") << 19 << 2 << 4 << QPoint(4220, 2620) << true;
        QTest::newRow("18 label 6 shown") << 18 << 1 << 6 << QPoint(2640, 2620) << true;
        QTest::newRow("19 label 6 placed hidden") << 19 << 1 << 6 << QPoint(2640, 2620) << false;
        QTest::newRow("19 label 1") << 19 << 1 << 1 << QPoint(-480, 2000) << true;
        QTest::newRow("19 label 8") << 19 << 1 << 8 << QPoint(1440, 2600) << true;
    }
    void labelPlaces()
    {
        QFETCH(int, type);
        QFETCH(int, execution);
        QFETCH(int, label);
        QFETCH(QPoint, place);
        QFETCH(bool, shown);
        const QList<ScrewLabelPlace> places = screwLabelPlaces(type, execution);
        QVERIFY(label < places.size());
        QCOMPARE(places[label].label, label);
        QCOMPARE(places[label].place, place);
        QCOMPARE(places[label].shown, shown);
    }

    void labelsPlacedPerType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("placed"); // labels 0 to N
        QTest::newRow("0") << 0 << 5;
        QTest::newRow("1") << 1 << 5;
        QTest::newRow("2") << 2 << 6;
        QTest::newRow("7") << 7 << 6;
        QTest::newRow("13") << 13 << 6;
        QTest::newRow("14") << 14 << 7;
        QTest::newRow("18") << 18 << 8;
        QTest::newRow("19") << 19 << 9;
        QTest::newRow("3 without a table: none") << 3 << 0;
        QTest::newRow("20 without a table: none") << 20 << 0;
        QTest::newRow("no type") << 21 << 0;
    }
    void labelsPlacedPerType()
    {
        QFETCH(int, type);
        QFETCH(int, placed);
        QCOMPARE(screwLabelPlaces(type, 1).size(), placed);
        QCOMPARE(screwLabelPlaces(type, 2).size(), placed);
    }

    // Drawings by type and execution.

    void drawings_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("execution");
        QTest::addColumn<QString>("drawing");
        QTest::newRow("3 execution 1") << 3 << 1 << screw_drawings::kSquareHeadCylinderEnd;
        QTest::newRow("18 execution 2") << 18 << 2 << screw_drawings::kSemiRoundRecess;
        QTest::newRow("19 execution 2") << 19 << 2 << screw_drawings::kSemiCountersunkRecess;
        QTest::newRow("7 has no execution 2") << 7 << 2 << "";
        QTest::newRow("no type") << 21 << 1 << "";
    }
    void drawings()
    {
        QFETCH(int, type);
        QFETCH(int, execution);
        QFETCH(QString, drawing);
        QCOMPARE(screwDrawing(type, execution), drawing);
    }

    // The length list between the bounds.

    void lengthList_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<QStringList>("lengths");
        QTest::newRow("2 to 4 with the halves") << 2.0 << 4.0 << QStringList {"2", "2,5", "3", "3,5", "4"};
        QTest::newRow("13 to 17: no 15") << 13.0 << 17.0 << QStringList {"13", "14", "16"};
        QTest::newRow("100 to 130: nothing above 120") << 100.0 << 130.0 << QStringList {"100", "110", "120"};
        QTest::newRow("4,5 to 4,9: none") << 4.5 << 4.9 << QStringList();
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
        const QStringList all = screwLengthList(LengthRange {0, 1000});
        QCOMPARE(all.size(), 42);
        QVERIFY(!all.contains("4,5") && !all.contains("15"));
        QVERIFY(screwLengthList(std::nullopt).isEmpty());
    }

    // Fine pitch by the diameter's text.

    void finePitch_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<std::optional<double>>("pitch");
        QTest::newRow("8") << "8" << std::optional(1.0);
        QTest::newRow("10") << "10" << std::optional(1.25);
        QTest::newRow("(18)") << "(18)" << std::optional(1.5);
        QTest::newRow("24") << "24" << std::optional(2.0);
        QTest::newRow("6 none") << "6" << std::optional<double>();
        QTest::newRow("1,6 none") << "1,6" << std::optional<double>();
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
        QCOMPARE(screwMaterials(), (QStringList {u"сталь"_s, u"латунь"_s, u"алюминий"_s, u"бронза"_s}));
        for (const QString& material : screwMaterials())
            QVERIFY2(fastenerDensity(material), qPrintable(material));
    }

    // Execution, pitch and thread-length lists after a diameter is chosen,
    // from execution 2, fine pitch and extended thread.

    void optionLists_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QList<bool>>("shown"); // execution, pitch, thread length
        const QList<bool> none {false, false, false};
        for (int type : {18, 19}) {
            QTest::addRow("%d at 1,6: none", type) << type << "1,6" << none;
            QTest::addRow("%d at 2: execution and thread", type) << type << "2" << QList<bool> {true, false, true};
            QTest::addRow("%d at 8: all three", type) << type << "8" << QList<bool> {true, true, true};
            QTest::addRow("%d at 12: all three", type) << type << "12" << QList<bool> {true, true, true};
            QTest::addRow("%d at 14: no execution", type) << type << "14" << QList<bool> {false, true, true};
        }
        QTest::newRow("0 at 8: none") << 0 << "8" << none;
        QTest::newRow("20 at 8: none") << 20 << "8" << none;
        QTest::newRow("18 typed text: none") << 18 << "восемь" << none;
    }
    void optionLists()
    {
        QFETCH(int, type);
        QFETCH(QString, diameter);
        QFETCH(QList<bool>, shown);
        const ScrewOptions chosen {2, true, true};
        const ScrewOptionLists lists = screwOptionLists(type, diameter, chosen);
        QCOMPARE((QList<bool> {lists.execution, lists.pitch, lists.threadLength}), shown);
        // A hidden list stands on its first item, a shown one keeps the choice.
        QCOMPARE(lists.options.execution, shown[0] ? 2 : 1);
        QCOMPARE(lists.options.finePitch, shown[1]);
        QCOMPARE(lists.options.extendedThread, shown[2]);
    }
};

LARBEN_TEST_MAIN(ScrewStandardsTest)
#include "test_screws_standards.moc"
