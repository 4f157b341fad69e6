// The obliquely cut cylinder and pipe: the worked examples in each unit,
// the checks in their order, and inputs that cannot be computed.
#include "geometry/extras/cut_cylinder.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

// Registers the failure enum so it can be a data column in the refusal table.
Q_DECLARE_METATYPE(CutCylinderFailure)

namespace {

// The material entry used by most rows, written exactly as a list name so that it is read as a
// known material.
const QString kSteel = u"Сталь конструкционная"_s;

} // namespace

class CutCylinderTest : public QObject {
    Q_OBJECT

    static void addInputColumns()
    {
        // The columns are added in the order fetchInput reads them and CutCylinderInput takes them
        // in braces; both data tables share them, so a new input must be added in all three
        // places.
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("bore");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("decimals");
    }

    static CutCylinderInput fetchInput()
    {
        // QFETCH works in this helper because QTest keeps the current data row for the running
        // test function, so it may only be called from one.
        QFETCH(bool, pipe);
        QFETCH(QString, diameter);
        QFETCH(QString, bore);
        QFETCH(QString, length);
        QFETCH(QString, angle);
        QFETCH(QString, material);
        QFETCH(QString, unit);
        QFETCH(QString, decimals);
        // Fields go into CutCylinderInput by position, so this order must match its members.
        return { pipe, diameter, bore, length, angle, material, unit, decimals };
    }

private slots:
    // Results: h, full area, cut face, volume, mass.
    void computesTheCutBody_data()
    {
        addInputColumns();
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<bool>("badMaterial");
        const QString mm = u"мм"_s;
        // With D 100, H 200 and 30°: h = 200 − 100 x tan 30° = 142,265; the cut face is an
        // ellipse, π x 50 x 50 / cos 30° = 9068,997; the volume is π x 50² x (200 + 142,265) / 2 =
        // 1344071,406.
        QTest::newRow("cylinder, mm") << false << "100" << "" << "200" << "30" << kSteel << mm << "3"
                                      << QStringList { "142,265", "70685,835", "9068,997", "1344071,406", "10,551" }
                                      << false;
        // In centimetres lengths shrink by 10, areas by 100 and volumes by 1000 while the mass
        // stays 10,551; 90,69 shows that trailing zeros are dropped.
        QTest::newRow("cylinder, cm: the same mass") << false << "10" << "" << "20" << "30" << kSteel << "см" << "3"
                                                     << QStringList { "14,226", "706,858", "90,69", "1344,071", "10,551" }
                                                     << false;
        QTest::newRow("pipe") << true << "100" << "80" << "200" << "30" << kSteel << mm << "3"
                              << QStringList { "142,265", "102865,413", "3264,839", "483865,706", "3,798" } << false;
        // At 0° h equals H and the cut face is the end face, π x 50² = 7853,982.
        QTest::newRow("no cut: the cut face is the end face")
            << false << "100" << "" << "200" << "0" << kSteel << mm << "3"
            << QStringList { "200", "78539,816", "7853,982", "1570796,327", "12,331" } << false;
        // At −30° the slope runs the other way: h = 200 + 57,735 = 257,735, and the cut face is as
        // large as at 30°.
        QTest::newRow("negative angle: h longer than H")
            << false << "100" << "" << "200" << "-30" << kSteel << mm << "3"
            << QStringList { "257,735", "88823,828", "9068,997", "1797521,247", "14,111" } << false;
        // Zero decimals round each result to a whole number, 10,551 to 11.
        QTest::newRow("no decimals") << false << "100" << "" << "200" << "30" << kSteel << mm << "0"
                                     << QStringList { "142", "70686", "9069", "1344071", "11" } << false;
        // A number in the material box serves as the density; at 45° h = 100 − 50 x tan 45° = 50.
        QTest::newRow("typed density, pipe at 45°") << true << "50" << "20" << "100" << "45" << "8,5" << mm << "3"
                                                    << QStringList { "50", "20475,211", "2332,514", "123700,211", "1,051" }
                                                    << false;
        // Five decimals are asked for, yet the expected mass shows four.
        QTest::newRow("metres, 5 decimals") << true << "1" << "0,5" << "2" << "10" << kSteel << "м" << "5"
                                            << QStringList { "1,82367", "10,1965", "0,59814", "1,12616", "8840,3926" }
                                            << false;
        // A bar 20 mm across and 100 mm long, in metres: 31416 mm³, 0,24662 kg.
        QTest::newRow("metres, results below 0,0001") << false << "0,02" << "" << "0,1" << "0" << kSteel << "м" << "5"
                                                      << QStringList { "0,1", "0,00691", "0,00031", "0,00003", "0,24662" }
                                                      << false;
        // An empty material gives a mass of 0 and does not set badMaterial.
        QTest::newRow("empty material: density 0") << false << "100" << "" << "200" << "30" << "" << mm << "3"
                                                   << QStringList { "142,265", "70685,835", "9068,997", "1344071,406", "0" }
                                                   << false;
        // A list name shortened with Backspace: the message, and no mass
        // rather than a mass of 0.
        QTest::newRow("material that is no name and no number")
            << false << "100" << "" << "200" << "30" << "Сталь конструкционна" << mm << "3"
            << QStringList { "142,265", "70685,835", "9068,997", "1344071,406", "" } << true;
        // A cylinder does not read the bore, so an "x" there changes nothing.
        QTest::newRow("a cylinder does not read the bore") << false << "100" << "x" << "200" << "30" << kSteel << mm
                                                           << "3"
                                                           << QStringList { "142,265", "70685,835", "9068,997",
                                                                  "1344071,406", "10,551" }
                                                           << false;
    }
    void computesTheCutBody()
    {
        const CutCylinderOutcome out = computeCutCylinder(fetchInput());
        QFETCH(QStringList, results);
        QFETCH(bool, badMaterial);
        QFETCH(QString, unit);
        // Every row of this table must compute, even the one with a bad material, which only sets
        // badMaterial and leaves the mass empty.
        QCOMPARE(out.failure, CutCylinderFailure::None);
        QCOMPARE(out.badMaterial, badMaterial);
        QCOMPARE((QStringList { out.shortSide, out.fullArea, out.cutArea, out.volume, out.mass }), results);
        // Units come as text: the length unit bare, area and volume with " кв. " and " куб. "
        // before it, and the mass as " кг " with spaces on both sides.
        QCOMPARE((QStringList { out.lengthUnit, out.areaUnit, out.volumeUnit, out.massUnit }),
            (QStringList { unit, " кв. " + unit, " куб. " + unit, " кг " }));
    }

    // Each check stops the computation, in the order they are made; no
    // result survives.
    void refusesWhatCannotBeBuilt_data()
    {
        addInputColumns();
        QTest::addColumn<CutCylinderFailure>("failure");
        const QString mm = u"мм"_s;
        // With all three sizes empty NothingGiven is reported, ahead of the pipe's missing bore.
        QTest::newRow("nothing given") << true << "" << "" << "" << "30" << kSteel << mm << "3"
                                       << CutCylinderFailure::NothingGiven;
        // An empty angle is bad input rather than an angle of 0.
        QTest::newRow("empty angle") << false << "100" << "" << "200" << "" << kSteel << mm << "3"
                                     << CutCylinderFailure::BadInput;
        QTest::newRow("pasted negative diameter") << false << "-100" << "" << "200" << "30" << kSteel << mm << "3"
                                                  << CutCylinderFailure::BadInput;
        // A negative length is refused even with a negative angle, which on its own is accepted.
        QTest::newRow("pasted negative length") << false << "100" << "" << "-200" << "-30" << kSteel << mm << "3"
                                                << CutCylinderFailure::BadInput;
        QTest::newRow("pipe without a bore") << true << "100" << "" << "200" << "30" << kSteel << mm << "3"
                                             << CutCylinderFailure::BadInput;
        // Decimals arrive as text, so a non-number or 16 is bad input, while 0, 3 and 5 pass.
        QTest::newRow("decimals that are no number") << false << "100" << "" << "200" << "30" << kSteel << mm << "x"
                                                     << CutCylinderFailure::BadInput;
        QTest::newRow("decimals beyond the list") << false << "100" << "" << "200" << "30" << kSteel << mm << "16"
                                                  << CutCylinderFailure::BadInput;
        // A bore equal to the diameter is too large, and the 95° angle, itself out of range, is
        // not reached, so the bore is checked before the angle.
        QTest::newRow("bore equal to the diameter, before the angle")
            << true << "100" << "100" << "200" << "95" << kSteel << mm << "3" << CutCylinderFailure::BoreTooLarge;
        QTest::newRow("bore above the diameter") << true << "100" << "120" << "200" << "30" << kSteel << mm << "3"
                                                 << CutCylinderFailure::BoreTooLarge;
        // Both 90° and −90° are out of range, since tan 90° has no finite value.
        QTest::newRow("right angle") << false << "100" << "" << "200" << "90" << kSteel << mm << "3"
                                     << CutCylinderFailure::AngleOutOfRange;
        QTest::newRow("right angle below") << false << "100" << "" << "200" << "-90" << kSteel << mm << "3"
                                           << CutCylinderFailure::AngleOutOfRange;
        // h = 57,7 − 100 x tan 30° = −0,035, so this length cannot hold the cut.
        QTest::newRow("h negative") << false << "100" << "" << "57,7" << "30" << kSteel << mm << "3"
                                    << CutCylinderFailure::NegativeShortSide;
        // 1e12 mm3 and more has no plain text.
        QTest::newRow("volume beyond plain text") << false << "100000000" << "" << "200000000" << "0" << kSteel << mm
                                                  << "3" << CutCylinderFailure::BadInput;
    }
    void refusesWhatCannotBeBuilt()
    {
        const CutCylinderOutcome out = computeCutCylinder(fetchInput());
        QFETCH(CutCylinderFailure, failure);
        QCOMPARE(out.failure, failure);
        // On any failure all five results are empty, and so is the mass unit.
        QCOMPARE((QStringList { out.shortSide, out.fullArea, out.cutArea, out.volume, out.mass }),
            QStringList(5, QString()));
        QCOMPARE(out.massUnit, QString());
    }
};

LARBEN_TEST_MAIN(CutCylinderTest)
#include "test_cut_cylinder.moc"
