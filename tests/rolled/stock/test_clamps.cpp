// Clamps without the window: the size table, and the computation's labels,
// designation and mass against the worked examples and against the developed
// length and steel mass of every size computed apart (python3, from the sizes
// the standard prints).
#include "rolled/stock/clamps.h"
#include "rolled/stock/clamps_table.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

// Registers ClampsFailure with the meta-type system so refusals_data can add it as a column and
// refusals can QFETCH it.
Q_DECLARE_METATYPE(ClampsFailure)

namespace {

// Fields go in the order diameter, material, count. Most tests vary only the diameter, so steel
// and one piece are the defaults.
ClampsInput inputFor(const QString& diameter, const QString& material = u"сталь"_s,
                     const QString& count = u"1"_s)
{
    return ClampsInput { diameter, material, count };
}

} // namespace

// Tests the clamp size table and computeClamps without opening a window; each data-driven slot
// takes its rows from the _data slot before it.
class ClampsTest : public QObject {
    Q_OBJECT
private slots:
    // Every clamp is taller than its pipe and grows with it; the thread
    // and its length never shrink for a larger pipe.
    void tableGrowsWithThePipe()
    {
        // Starting every previous value at zero lets the first row, 14, pass the rising checks on
        // its own.
        double lastD = 0, lastH = 0, lastM = 0, lastB = 0;
        for (const QString& diameter : clampDiameters()) {
            const std::optional<ClampSize> size = clampSize(diameter);
            QVERIFY2(size, qPrintable(diameter));
            // For 14 and then 16 the heights are 38 and then 40: each H must exceed its own D and
            // the previous H.
            QVERIFY2(size->d > lastD && size->h > size->d && size->h > lastH, qPrintable(diameter));
            // The thread length must exceed the thread diameter, e.g. b = 25 against M6 for 14,
            // while M and b may stay level from one row to the next.
            QVERIFY2(size->m >= lastM && size->b >= lastB && size->b > size->m, qPrintable(diameter));
            lastD = size->d;
            lastH = size->h;
            lastM = size->m;
            lastB = size->b;
        }
    }

    // 55 diameters in ascending order; each row's bar has a coarse pitch
    // among the seven the table's threads use, and its straight legs hold the
    // threads.
    void tableHolds()
    {
        const QStringList diameters = clampDiameters();
        QCOMPARE(diameters.size(), 55);
        QCOMPARE(diameters.first(), u"14"_s);
        QCOMPARE(diameters.last(), u"540"_s);
        double previous = 0;
        for (const QString& d : diameters) {
            const std::optional<ClampSize> s = clampSize(d);
            QVERIFY2(s, qPrintable(d));
            QVERIFY2(s->d > previous, qPrintable(d));
            previous = s->d;
            // These are the only thread diameters allowed; 14 uses 6 and 540 uses 24.
            QVERIFY2(QList<double>({ 6, 8, 10, 12, 16, 20, 24 }).contains(s->m), qPrintable(d));
            // The straight leg H − D/2 − M must be at least b. For 14 it is 38 − 7 − 6 = 25,
            // exactly b, so equality has to pass.
            QVERIFY2(s->h - s->d / 2 - s->m >= s->b, qPrintable(d));
        }
        // A diameter between two listed ones, or an empty text, yields no size at all rather than
        // the nearest row.
        QVERIFY(!clampSize(u"15"_s));
        QVERIFY(!clampSize(QString()));
    }

    void rows_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QList<double>>("hmb");
        // The row names point at the column widths of the old packed rows: a one-digit M, a
        // three-digit H, and the last row.
        QTest::newRow("first, one-digit M") << "14" << QList<double> { 38, 6, 25 };
        QTest::newRow("three-digit H") << "60" << QList<double> { 100, 10, 40 };
        QTest::newRow("last") << "540" << QList<double> { 625, 24, 90 };
    }
    void rows()
    {
        QFETCH(QString, diameter);
        QFETCH(QList<double>, hmb);
        const std::optional<ClampSize> s = clampSize(diameter);
        QVERIFY(s);
        // The list is ordered H, M, b.
        QCOMPARE(QList<double>({ s->h, s->m, s->b }), hmb);
    }

    void examples_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("mass");
        // The fourth label is the centre-line diameter D + M (14 + 6 = 20, 540 + 24 = 564), and
        // the fifth is b.
        QTest::newRow("14, steel") << "14" << "сталь" << "1"
                                   << QStringList { "ф14", "38", "M6", "20", "25", "L развертки = 81" } << "0,01563";
        QTest::newRow("22, steel") << "22" << "сталь" << "1"
                                   << QStringList { "ф22", "55", "M8", "30", "34", "L развертки = 119" } << "0,04146";
        QTest::newRow("540, steel") << "540" << "сталь" << "1"
                                    << QStringList { "ф540", "625", "M24", "564", "90", "L развертки = 1548" } << "5,39";
        // The mass is for all pieces together: one 540 clamp gives 5,39 and 1000 give 5390. An
        // empty labels list makes the row skip the label check.
        QTest::newRow("540, 1000 pieces") << "540" << "сталь" << "1000" << QStringList() << "5390";
        QTest::newRow("100, brass, 10 pieces") << "100" << "латунь" << "10"
                                               << QStringList { "ф100", "145", "M12", "112", "50", "L развертки = 342" }
                                               << "3,093";
        QTest::newRow("50, aluminium") << "50" << "алюминий" << "1" << QStringList() << "0,04134";
        QTest::newRow("50, bronze") << "50" << "бронза" << "1" << QStringList() << "0,1126";
        QTest::newRow("200, 3 pieces") << "200" << "сталь" << "3" << QStringList() << "2,875";
        // A density typed as 7,85 gives exactly steel's mass, so steel is taken at 7,85.
        QTest::newRow("typed density as steel") << "14" << "7,85" << "1" << QStringList() << "0,01563";
        // A zero count or a zero density is not refused: it gives failure None and a mass of "0".
        QTest::newRow("count 0") << "200" << "сталь" << "0" << QStringList() << "0";
        QTest::newRow("density 0") << "200" << "0" << "5" << QStringList() << "0";
    }
    void examples()
    {
        QFETCH(QString, diameter);
        QFETCH(QString, material);
        QFETCH(QString, count);
        QFETCH(QStringList, labels);
        QFETCH(QString, mass);
        const ClampsOutcome out = computeClamps(inputFor(diameter, material, count));
        // Every row here, including the zero count and zero density rows, must compute without a
        // failure.
        QCOMPARE(out.failure, ClampsFailure::None);
        if (!labels.isEmpty())
            QCOMPARE(QStringList(out.labels.begin(), out.labels.end()), labels);
        QCOMPARE(out.designation, u"Хомут %1 ГОСТ 24137-80"_s.arg(diameter));
        // Mass is compared as text, so its format is tested too. The expected texts carry at most
        // four significant digits with trailing zeros dropped, as in 0,0195 and 5,39.
        QCOMPARE(out.mass, mass);
    }

    // Every size in steel, one clamp: the developed length as the half
    // circle's centre line plus the two straight legs, L = π(D + M)/2 +
    // 2(H − D/2 − M), and the mass of the bar, plain over L − 2b and at
    // M − 0,7·P over the two threads, at 7,85 g/cm³, computed apart.
    void everySize_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("mass");
        QTest::newRow("14") << "14" << 81 << "0,01563";
        QTest::newRow("16") << "16" << 87 << "0,01677";
        QTest::newRow("18") << "18" << 92 << "0,01791";
        QTest::newRow("20") << "20" << 99 << "0,0195";
        QTest::newRow("22") << "22" << 119 << "0,04146";
        QTest::newRow("25") << "25" << 125 << "0,04371";
        QTest::newRow("28") << "28" << 133 << "0,04675";
        QTest::newRow("32") << "32" << 145 << "0,0516";
        QTest::newRow("36") << "36" << 153 << "0,05487";
        QTest::newRow("40") << "40" << 163 << "0,05893";
        QTest::newRow("45") << "45" << 176 << "0,064";
        QTest::newRow("50") << "50" << 204 << "0,1161";
        QTest::newRow("55") << "55" << 217 << "0,124";
        QTest::newRow("60") << "60" << 230 << "0,132";
        QTest::newRow("65") << "65" << 243 << "0,1399";
        QTest::newRow("70") << "70" << 265 << "0,2179";
        QTest::newRow("75") << "75" << 278 << "0,2293";
        QTest::newRow("80") << "80" << 291 << "0,2407";
        QTest::newRow("85") << "85" << 303 << "0,2521";
        QTest::newRow("90") << "90" << 316 << "0,2635";
        QTest::newRow("95") << "95" << 329 << "0,275";
        QTest::newRow("100") << "100" << 342 << "0,2864";
        QTest::newRow("105") << "105" << 355 << "0,2978";
        QTest::newRow("110") << "110" << 368 << "0,3092";
        QTest::newRow("115") << "115" << 380 << "0,3206";
        QTest::newRow("120") << "120" << 422 << "0,6338";
        QTest::newRow("125") << "125" << 434 << "0,6541";
        QTest::newRow("130") << "130" << 447 << "0,6744";
        QTest::newRow("135") << "135" << 460 << "0,6946";
        QTest::newRow("140") << "140" << 473 << "0,7149";
        QTest::newRow("145") << "145" << 486 << "0,7352";
        QTest::newRow("150") << "150" << 499 << "0,7555";
        QTest::newRow("155") << "155" << 512 << "0,7758";
        QTest::newRow("160") << "160" << 524 << "0,7961";
        QTest::newRow("165") << "165" << 537 << "0,8164";
        QTest::newRow("170") << "170" << 550 << "0,8367";
        QTest::newRow("175") << "175" << 563 << "0,8569";
        QTest::newRow("180") << "180" << 576 << "0,8772";
        QTest::newRow("185") << "185" << 589 << "0,8975";
        QTest::newRow("190") << "190" << 602 << "0,9178";
        QTest::newRow("195") << "195" << 614 << "0,9381";
        QTest::newRow("200") << "200" << 627 << "0,9584";
        QTest::newRow("210") << "210" << 681 << "1,618";
        QTest::newRow("225") << "225" << 720 << "1,713";
        QTest::newRow("245") << "245" << 771 << "1,84";
        QTest::newRow("260") << "260" << 820 << "1,96";
        QTest::newRow("275") << "275" << 858 << "2,055";
        QTest::newRow("300") << "300" << 913 << "2,189";
        QTest::newRow("330") << "330" << 990 << "2,379";
        QTest::newRow("360") << "360" << 1077 << "2,594";
        QTest::newRow("380") << "380" << 1118 << "2,696";
        QTest::newRow("430") << "430" << 1265 << "4,386";
        QTest::newRow("455") << "455" << 1339 << "4,65";
        QTest::newRow("490") << "490" << 1419 << "4,934";
        QTest::newRow("540") << "540" << 1548 << "5,39";
    }
    // For 14: L = π·20/2 + 2·25 = 81.4, shown as 81. The plain 31.4 mm at ⌀6 is 888 mm³, and the
    // two 25 mm threads at 6 − 0,7·1 = 5,3 are 1103 mm³. That totals 1.991 cm³ × 7,85 = 15.63 g,
    // shown as 0,01563.
    void everySize()
    {
        QFETCH(QString, diameter);
        QFETCH(int, length);
        QFETCH(QString, mass);
        const ClampsOutcome out = computeClamps(inputFor(diameter));
        // The length is rounded to the nearest millimetre, not cut: for 540, 885.9 + 662 = 1547.9
        // is shown as 1548.
        QCOMPARE(out.labels[5], u"L развертки = %1"_s.arg(length));
        QCOMPARE(out.mass, mass);
    }

    // The labels and designation follow the size whatever becomes of the mass.
    void refusals_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("count");
        QTest::addColumn<ClampsFailure>("failure");
        // An empty count and a count with trailing letters are both refused; neither is read as
        // zero or as its leading digits.
        QTest::newRow("empty count") << "сталь" << "" << ClampsFailure::NoCount;
        QTest::newRow("pasted count no number") << "сталь" << "2x" << ClampsFailure::NoCount;
        // A 21-digit count is refused as too large rather than computed.
        QTest::newRow("count too large") << "сталь" << "1" + QString(20, u'0') << ClampsFailure::NoCount;
        // A lone comma reads as no density.
        QTest::newRow("lone comma") << "," << "1" << ClampsFailure::NoDensity;
        // A material name must match in full: "стал" is the start of "сталь" yet gives no density.
        QTest::newRow("name shortened") << "стал" << "1" << ClampsFailure::NoDensity;
        QTest::newRow("empty density") << "" << "1" << ClampsFailure::NoDensity;
    }
    void refusals()
    {
        QFETCH(QString, material);
        QFETCH(QString, count);
        QFETCH(ClampsFailure, failure);
        // Every refusal uses diameter 16, so the labels and designation show what the size alone
        // decides.
        const ClampsOutcome out = computeClamps(inputFor("16", material, count));
        QCOMPARE(out.failure, failure);
        // A refusal leaves the mass empty, never "0", which keeps it apart from the zero count and
        // zero density rows.
        QVERIFY(out.mass.isEmpty());
        QCOMPARE(out.designation, u"Хомут 16 ГОСТ 24137-80"_s);
        QCOMPARE(out.labels[0], u"ф16"_s);
    }
};

LARBEN_TEST_MAIN(ClampsTest)
#include "test_clamps.moc"
