/*
 * Checks the form and position tolerance tables against the standard's printed numbers, and the
 * lookup that turns a table number, an interval text and a degree text into a value and its unit.
 * The series tests fix the value each step gives. The row tests compare whole rows of the four
 * tables, and the shift tests tie table 2 to table 1 and table 4 to table 3. The kind tests tie
 * each kind name to its interval set, its table and the window height.
 */
#include "tests/support/test_core.h"
#include "common/number_text.h"
#include "tolerances/form_position_tolerances.h"
#include "tolerances/size_intervals.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// A row of a table, degrees 1 to 16, in micrometres, as the standard prints
// it (decimal points).
QString micrometreRow(int table, int interval)
{
    // Degrees run from 1 to kFormToleranceDegrees, and value() is called on every cell. Numbers
    // are written with a point so a row compares with the printed text.
    QStringList values;
    for (int d = 1; d <= kFormToleranceDegrees; ++d)
        values << formatNumber(formToleranceMicrometres(table, interval, d).value(), u'.');
    return values.join(u' ');
}

// Tables 1 and 2 have 16 size intervals and tables 3 and 4 have 12; kinds checks these counts
// against the interval sets.
int intervalCount(int table) { return table <= 2 ? 16 : 12; }

} // namespace

class FormPositionTolerancesTest : public QObject {
    Q_OBJECT
private slots:
    void series_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("value");
        // V(0) is 1, and ten steps either way scale the value by ten: V(-10) is 0.1, V(10) is 10,
        // and V(-11) is 0.08, a tenth of V(-1).
        QTest::newRow("V(0)") << 0 << 1.0;
        QTest::newRow("V(-1)") << -1 << 0.8;
        QTest::newRow("V(-6)") << -6 << 0.25;
        QTest::newRow("V(-10)") << -10 << 0.1;
        QTest::newRow("V(-11)") << -11 << 0.08;
        QTest::newRow("V(10)") << 10 << 10.0;
        QTest::newRow("V(41)") << 41 << 12000.0;
        QTest::newRow("V(15), mantissa 3") << 15 << 30.0;
        QTest::newRow("V(28), mantissa 6") << 28 << 600.0;
    }

    void series()
    {
        QFETCH(int, n);
        QFETCH(double, value);
        // Exact: each value is the double its decimal text reads as.
        QCOMPARE(toleranceSeries(n), value);
        // This holds for every row, so each row checks the tenfold step at its n as well as the
        // value itself.
        QCOMPARE(toleranceSeries(n + 10), toleranceSeries(n) * 10);
    }

    // The printed first and last rows of the four tables.
    void printedRows_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("table 1") << 1 << "0.25 0.4 0.6 1 1.6 2.5 4 6 10 16 25 40 60 100 160 250"
                                 << "8 12 20 30 50 80 120 200 300 500 800 1200 2000 3000 5000 8000";
        QTest::newRow("table 2") << 2 << "0.4 0.6 1 1.6 2.5 4 6 10 16 25 40 60 100 160 250 400"
                                 << "12 20 30 50 80 120 200 300 500 800 1200 2000 3000 5000 8000 12000";
        QTest::newRow("table 3") << 3 << "0.3 0.5 0.8 1.2 2 3 5 8 12 20 30 50 80 120 200 300"
                                 << "4 6 10 16 25 40 60 100 160 250 400 600 1000 1600 2500 4000";
        QTest::newRow("table 4") << 4 << "0.8 1.2 2 3 5 8 12 20 30 50 80 120 200 300 500 800"
                                 << "10 16 25 40 60 100 160 250 400 600 1000 1600 2500 4000 6000 10000";
    }

    void printedRows()
    {
        QFETCH(int, table);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QCOMPARE(micrometreRow(table, 0), first);
        QCOMPARE(micrometreRow(table, intervalCount(table) - 1), last);
        // Every larger interval lies one step on along the series: ten
        // intervals on, ten times the value.
        for (int i = 0; i + 10 < intervalCount(table); ++i)
            QCOMPARE(
                formToleranceMicrometres(table, i + 10, 5).value(), formToleranceMicrometres(table, i, 5).value() * 10);
        // An interval one past the last, and degrees 0 and 17, just outside 1 to 16, give no
        // value.
        QVERIFY(!formToleranceMicrometres(table, intervalCount(table), 1));
        QVERIFY(!formToleranceMicrometres(table, 0, 0));
        QVERIFY(!formToleranceMicrometres(table, 0, 17));
    }

    // Table 2 is table 1 one degree on, table 4 is table 3 two degrees on.
    void tablesShifted_data()
    {
        QTest::addColumn<int>("finer");
        QTest::addColumn<int>("coarser");
        QTest::addColumn<int>("shift");
        QTest::newRow("tables 1 and 2") << 1 << 2 << 1;
        QTest::newRow("tables 3 and 4") << 3 << 4 << 2;
    }

    void tablesShifted()
    {
        QFETCH(int, finer);
        QFETCH(int, coarser);
        QFETCH(int, shift);
        // The coarser table at degree d equals the finer one at d + shift, for every interval.
        // From the printed first rows, table 1 at degree 2 is 0.4 and so is table 2 at degree 1;
        // table 3 at degree 3 is 0.8, as is table 4 at degree 1. The loop on d stops where d +
        // shift would pass the last degree.
        for (int i = 0; i < intervalCount(finer); ++i) {
            for (int d = 1; d + shift <= kFormToleranceDegrees; ++d)
                QCOMPARE(formToleranceMicrometres(coarser, i, d).value(),
                    formToleranceMicrometres(finer, i, d + shift).value());
        }
    }

    // Values are written with a comma, and the unit turns from micrometres to millimetres between
    // degrees 12 and 13. For example, table 4 at "до 3" reads 120 µm at degree 12, while degree 13
    // is 200 µm and shows as 0,2 мм.
    void lookups_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("degree");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("unit");
        QTest::newRow("table 1 degree 1") << 1 << "до 10" << "1" << "0,25" << "мкм";
        QTest::newRow("table 1 degree 16 in mm") << 1 << "до 10" << "16" << "0,25" << "мм";
        QTest::newRow("table 4 degree 12 last in µm") << 4 << "до 3" << "12" << "120" << "мкм";
        QTest::newRow("table 4 degree 13 first in mm") << 4 << "до 3" << "13" << "0,2" << "мм";
        QTest::newRow("table 2 largest") << 2 << "свыше 6300 до 10000" << "16" << "12" << "мм";
        QTest::newRow("table 3 largest degree 1") << 3 << "свыше 1600 до 2500" << "1" << "4" << "мкм";
        QTest::newRow("radial runout first look") << 4 << "до 3" << "7" << "12" << "мкм";
        QTest::newRow("flatness degree 7") << 1 << "до 10" << "7" << "4" << "мкм";
        QTest::newRow("degree 13 small value") << 1 << "свыше 10 до 16" << "13" << "0,08" << "мм";
        QTest::newRow("leading zero") << 4 << "до 3" << "07" << "12" << "мкм";
        QTest::newRow("degree with blanks") << 4 << "до 3" << " 7 " << "12" << "мкм";
        // A leading zero and blanks around the degree are accepted above. From here on every row
        // expects both texts empty: a degree that is not a whole number from 1 to 16, an interval
        // text the table's list lacks, or table 0.
        QTest::newRow("empty degree") << 4 << "до 3" << "" << "" << "";
        QTest::newRow("degree 0") << 4 << "до 3" << "0" << "" << "";
        QTest::newRow("degree 17") << 4 << "до 3" << "17" << "" << "";
        QTest::newRow("fractional degree") << 4 << "до 3" << "7,5" << "" << "";
        QTest::newRow("degree no number") << 4 << "до 3" << "7а" << "" << "";
        QTest::newRow("huge degree") << 4 << "до 3" << "1E300" << "" << "";
        QTest::newRow("interval cut short") << 4 << "до " << "7" << "" << "";
        QTest::newRow("long interval in a short table") << 3 << "до 10" << "7" << "" << "";
        QTest::newRow("short interval in a long table") << 2 << "свыше 3 до 10" << "7" << "" << "";
        QTest::newRow("no table") << 0 << "до 3" << "7" << "" << "";
    }

    void lookups()
    {
        QFETCH(int, table);
        QFETCH(QString, interval);
        QFETCH(QString, degree);
        QFETCH(QString, value);
        QFETCH(QString, unit);
        const FormToleranceOutcome out = computeFormTolerance({ table, interval, degree });
        QCOMPARE(out.value, value);
        QCOMPARE(out.unit, unit);
    }

    // Kind → interval list, table, height and notes.
    void kinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("intervalSet");
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("height");
        QTest::newRow("flatness") << "плоскостности" << 3 << 1 << 2900;
        QTest::newRow("straightness") << "прямолинейности" << 3 << 1 << 2900;
        QTest::newRow("angularity") << "наклона" << 3 << 2 << 2900;
        QTest::newRow("parallelism") << "параллельности" << 3 << 2 << 2900;
        QTest::newRow("total axial runout") << "полного торцевого биения" << 3 << 2 << 2900;
        QTest::newRow("axial runout") << "торцевого биения" << 3 << 2 << 2900;
        QTest::newRow("roundness") << "круглости" << 4 << 3 << 2900;
        QTest::newRow("longitudinal profile") << "профиля продольного сечения" << 4 << 3 << 2900;
        QTest::newRow("cylindricity") << "цилиндричности" << 4 << 3 << 2900;
        QTest::newRow("intersection of axes") << "пересечения осей" << 4 << 4 << 4100;
        QTest::newRow("radial runout") << "радиального биения" << 4 << 4 << 4100;
        QTest::newRow("symmetry") << "симметричности" << 4 << 4 << 4100;
        QTest::newRow("coaxiality") << "соосности" << 4 << 4 << 4100;
    }

    void kinds()
    {
        QFETCH(QString, kind);
        QFETCH(int, intervalSet);
        QFETCH(int, table);
        QFETCH(int, height);
        const std::optional<ToleranceKind> k = kindNamed(formToleranceKinds(), kind);
        QVERIFY(k);
        QCOMPARE(k->intervalSet, intervalSet);
        QCOMPARE(k->table, table);
        // The window is 4100 high just when notes are shown, which these rows give only for table
        // 4, and 2900 otherwise.
        QCOMPARE(formToleranceWindowHeight(formToleranceNotesShown(table)), height);
        QCOMPARE(formToleranceNotesShown(table), height == 4100);
        // Set 3 holds the 16 intervals of tables 1 and 2, and set 4 the 12 of tables 3 and 4.
        QCOMPARE(sizeIntervalsOf(intervalSet).size(), intervalCount(table));
        // Names match only whole and exact: the same name with a trailing blank finds no kind.
        QVERIFY(!kindNamed(formToleranceKinds(), kind + u' '));
    }

    void kindList()
    {
        const QStringList names = kindNames(formToleranceKinds());
        QCOMPARE(names.size(), 13);
        QStringList sorted = names;
        sorted.sort();
        QCOMPARE(names, sorted);
    }

    void pointLocale()
    {
        QLocale::setDefault(QLocale(u"en_US"_s));
        const FormToleranceOutcome out = computeFormTolerance({ 4, u"до 3"_s, u"13"_s });
        // The default is restored before the compare because a failing QCOMPARE returns at once,
        // which would leave en_US for the tests that follow. "0.2" shows that the lookup writes
        // the default locale's decimal separator.
        QLocale::setDefault(QLocale(u"ru_RU"_s));
        QCOMPARE(out.value, u"0.2"_s);
    }
};

LARBEN_TEST_MAIN(FormPositionTolerancesTest)
#include "test_form_position_tolerances.moc"
