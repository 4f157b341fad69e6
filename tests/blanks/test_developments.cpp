// Developments of bent parts: the neutral-layer factor, every shape's
// development against worked figures and independent hand computations,
// and the inputs that are refused.
#include "blanks/developments.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(DevelopmentShape)
Q_DECLARE_METATYPE(DevelopmentMaterial)
Q_DECLARE_METATYPE(DevelopmentFailure)

namespace {

// Builds a development input from a shape, a material and up to kDevelopmentInputs texts. Extra
// texts are dropped and missing ones keep the input's defaults, which the rows with fewer texts
// rely on.
DevelopmentOutcome develop(DevelopmentShape shape, DevelopmentMaterial material, const QStringList& texts)
{
    DevelopmentInput input;
    input.shape = shape;
    input.material = material;
    for (int i = 0; i < texts.size() && i < kDevelopmentInputs; ++i)
        input.texts[i] = texts[i];
    return computeDevelopment(input);
}

// Short names for the two materials used throughout the rows.
constexpr auto kSheet = DevelopmentMaterial::Sheet;
constexpr auto kPipe = DevelopmentMaterial::Pipe;

} // namespace

class DevelopmentsTest : public QObject {
    Q_OBJECT
private slots:
    // The bands join without a step from r = 1 to r = 10; outside them the
    // layer lies in the middle.
    void neutralLayerFactor_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("factor");
        // Inside each band the factor rises linearly: 0,06 per unit of r from 1 to 1,5, then 0,02
        // to 2, 0,01 to 5 and 0,004 to 10. So 5,5 gives 0,48 + 0,5 × 0,004 = 0,482.
        QTest::newRow("r 1, first band starts") << 1.0 << 0.41;
        QTest::newRow("r 1,5, first band ends") << 1.5 << 0.44;
        QTest::newRow("r 1,75, second band") << 1.75 << 0.445;
        QTest::newRow("r 2, third band starts") << 2.0 << 0.45;
        QTest::newRow("r 5, third band ends") << 5.0 << 0.48;
        QTest::newRow("r 5,5, fourth band") << 5.5 << 0.482;
        QTest::newRow("r 9,99, fourth band ends") << 9.99 << 0.49996;
        QTest::newRow("r 10, middle again") << 10.0 << 0.5;
        // Ratios below 1, including a radius of 0, use the middle, 0,5.
        QTest::newRow("r 0,5, below the bands") << 0.5 << 0.5;
        QTest::newRow("R 0") << 0.0 << 0.5;
    }
    void neutralLayerFactor()
    {
        QFETCH(double, ratio);
        QFETCH(double, factor);
        // A margin of 1e-12 allows for floating residue, and the failure message prints the factor
        // actually computed.
        QVERIFY2(qAbs(::neutralLayerFactor(ratio) - factor) < 1e-12, qPrintable(QString::number(::neutralLayerFactor(ratio))));
    }

    void development_data()
    {
        QTest::addColumn<DevelopmentShape>("shape");
        QTest::addColumn<DevelopmentMaterial>("material");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("development");
        using S = DevelopmentShape;
        // Worked figures.
        QTest::newRow("arc, sheet r 1,5") << S::Arc << kSheet << QStringList{"2", "3", "90"} << "6,1";
        // Flanges run to the outer face: the straight parts are 50 − (4 + 2) = 44 and 80 − 6 = 74.
        // The arc at factor 0,45 is π/2 × 4,9 = 7,70, which makes 125,7 in all.
        QTest::newRow("L, sheet r 2") << S::LShape << kSheet << QStringList{"2", "4", "50", "80"} << "125,7";
        QTest::newRow("U, sheet r 2") << S::UShape << kSheet << QStringList{"2", "4", "50", "60", "100"} << "201,4";
        // The Z shape gives the same figure as the U for the same texts.
        QTest::newRow("Z as U, sheet") << S::ZShape << kSheet << QStringList{"2", "4", "50", "60", "100"} << "201,4";
        QTest::newRow("hat, sheet r 2") << S::Hat << kSheet << QStringList{"2", "4", "40", "30", "30", "50"} << "172,8";
        // A pipe bends along its centre line at R + D/2: π/2 × 50 = 78,5.
        QTest::newRow("arc, pipe") << S::Arc << kPipe << QStringList{"20", "40", "90"} << "78,5";
        QTest::newRow("L, pipe") << S::LShape << kPipe << QStringList{"20", "40", "200", "300"} << "458,4";
        QTest::newRow("U, pipe") << S::UShape << kPipe << QStringList{"20", "40", "200", "250", "300"} << "667";
        QTest::newRow("Z as U, pipe") << S::ZShape << kPipe << QStringList{"20", "40", "200", "250", "300"} << "667";
        QTest::newRow("hat, pipe") << S::Hat << kPipe << QStringList{"20", "40", "200", "150", "150", "300"} << "834";
        QTest::newRow("offset 30, sheet") << S::Offset << kSheet << QStringList{"30", "10", "10", "200", "50", "50"} << "214,4";
        // The offset has no thickness, so sheet and pipe give the same figure.
        QTest::newRow("offset 30, pipe") << S::Offset << kPipe << QStringList{"30", "10", "10", "200", "50", "50"} << "214,4";
        QTest::newRow("V, sheet r 2,5") << S::VBend << kSheet << QStringList{"2", "5", "60", "100"} << "188,1";
        QTest::newRow("V, pipe") << S::VBend << kPipe << QStringList{"20", "40", "60", "300"} << "496,9";
        // Computed by hand from the shapes' formulas.
        QTest::newRow("L, sheet r 4") << S::LShape << kSheet << QStringList{"3", "12", "100", "60"} << "151,1";
        QTest::newRow("Z, sheet r 4") << S::ZShape << kSheet << QStringList{"3", "12", "30", "40", "50"} << "102,1";
        // r 4 gives a factor of 0,47 and a radius of 12 + 1,41 = 13,41; an eighth of a turn of it
        // is 10,5.
        QTest::newRow("arc 45, sheet r 4") << S::Arc << kSheet << QStringList{"3", "12", "45"} << "10,5";
        QTest::newRow("hat, sheet r 7") << S::Hat << kSheet << QStringList{"1", "7", "20", "10", "10", "30"} << "73";
        QTest::newRow("Z, pipe") << S::ZShape << kPipe << QStringList{"10", "20", "100", "50", "60"} << "168,5";
        QTest::newRow("offset 45") << S::Offset << kSheet << QStringList{"45", "5", "15", "300", "40", "60"} << "378,6";
        QTest::newRow("V 90, sheet r 2") << S::VBend << kSheet << QStringList{"3", "6", "90", "150"} << "205,7";
        // Decimal commas are read: π × (7,5 + 1,25) = 27,5.
        QTest::newRow("decimal comma") << S::Arc << kPipe << QStringList{"2,5", "7,5", "180"} << "27,5";
        // A pipe of diameter 0 bends along R alone: π/2 × 10 = 15,7.
        QTest::newRow("pipe with zero diameter") << S::Arc << kPipe << QStringList{"0", "10", "90"} << "15,7";
        // Straight parts of exactly zero: a flange that ends where its bend
        // begins, also through decimals whose sum leaves floating residue.
        QTest::newRow("L flange as long as its bend") << S::LShape << kSheet << QStringList{"2", "10", "12", "100"} << "105,2";
        // In binary floating point 0,3 − (0,2 + 0,1) comes out a hair below 0, yet it must still
        // pass as a zero straight part.
        QTest::newRow("L flange of 0,3 on S 0,1 R 0,2") << S::LShape << kSheet << QStringList{"0,1", "0,2", "0,3", "10"} << "10,1";
        QTest::newRow("hat, pipe, no straight parts") << S::Hat << kPipe << QStringList{"20", "40", "120", "60", "60", "120"} << "314";
        QTest::newRow("offset with no slope left") << S::Offset << kSheet << QStringList{"30", "10", "10", "110", "50", "50"} << "110,5";
        // At 180° the V is a flat strip, and its development is the length alone.
        QTest::newRow("V 180 is the flat strip, sheet") << S::VBend << kSheet << QStringList{"2", "5", "180", "100"} << "100";
        QTest::newRow("V 180 is the flat strip, pipe") << S::VBend << kPipe << QStringList{"20", "40", "180", "300"} << "300";
        // Rows a shape hides are never read.
        QTest::newRow("hidden rows ignored") << S::Arc << kSheet << QStringList{"2", "3", "90", "abc", "-5", ""} << "6,1";
    }
    // Every row must succeed and give the development text exactly as shown.
    void development()
    {
        QFETCH(DevelopmentShape, shape);
        QFETCH(DevelopmentMaterial, material);
        QFETCH(QStringList, texts);
        QFETCH(QString, development);
        const DevelopmentOutcome outcome = develop(shape, material, texts);
        QCOMPARE(outcome.failure, DevelopmentFailure::None);
        QCOMPARE(outcome.development, development);
    }

    void refused_data()
    {
        QTest::addColumn<DevelopmentShape>("shape");
        QTest::addColumn<DevelopmentMaterial>("material");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<DevelopmentFailure>("failure");
        using S = DevelopmentShape;
        const auto bad = DevelopmentFailure::BadInput;
        const auto angle = DevelopmentFailure::BadAngle;
        // An offset angle must lie strictly between 0 and 90; angles outside that range give
        // BadAngle.
        QTest::newRow("offset angle 0") << S::Offset << kSheet << QStringList{"0", "10", "10", "200", "50", "50"} << angle;
        QTest::newRow("offset angle 90") << S::Offset << kPipe << QStringList{"90", "10", "10", "200", "50", "50"} << angle;
        QTest::newRow("offset angle negative") << S::Offset << kSheet << QStringList{"-30", "10", "10", "200", "50", "50"} << angle;
        // The angle is judged before the empty rows after it, so the failure is BadAngle rather
        // than BadInput.
        QTest::newRow("offset angle before empty rows") << S::Offset << kSheet << QStringList{"95"} << angle;
        // Text that is no number gives BadInput, even in the angle row.
        QTest::newRow("offset angle no number") << S::Offset << kSheet << QStringList{"abc", "10", "10", "200", "50", "50"} << bad;
        QTest::newRow("V legs below zero") << S::VBend << kSheet << QStringList{"2", "50", "60", "10"} << bad;
        // The V shape reports its bad angle as BadInput.
        QTest::newRow("V angle 0") << S::VBend << kPipe << QStringList{"20", "40", "0", "300"} << bad;
        // A sheet needs a thickness above 0, whereas a pipe of diameter 0 was accepted above.
        QTest::newRow("sheet thickness 0, arc") << S::Arc << kSheet << QStringList{"0", "3", "90"} << bad;
        QTest::newRow("sheet thickness 0, hat") << S::Hat << kSheet << QStringList{"0", "4", "40", "30", "30", "50"} << bad;
        QTest::newRow("sheet thickness 0, V") << S::VBend << kSheet << QStringList{"0", "5", "60", "100"} << bad;
        QTest::newRow("empty row") << S::UShape << kPipe << QStringList{"20", "40", "200", "", "300"} << bad;
        // A point is not read as a decimal separator here, so 2.5 is refused.
        QTest::newRow("point under a comma locale") << S::Arc << kPipe << QStringList{"2.5", "7", "90"} << bad;
        QTest::newRow("negative radius") << S::Arc << kPipe << QStringList{"20", "-40", "90"} << bad;
        QTest::newRow("negative length") << S::LShape << kSheet << QStringList{"2", "4", "-50", "80"} << bad;
        QTest::newRow("negative offset length") << S::Offset << kSheet << QStringList{"30", "10", "10", "-200", "50", "50"} << bad;
        // Flanges of 1 leave straight parts of 1 − (4 + 2) = −5, which is below 0.
        QTest::newRow("development below zero") << S::LShape << kSheet << QStringList{"2", "4", "1", "1"} << bad;
        QTest::newRow("offset development below zero") << S::Offset << kSheet << QStringList{"80", "10", "10", "0", "50", "50"} << bad;
        // 1e300 cannot be written as a plain decimal and is refused.
        QTest::newRow("beyond plain decimals") << S::Hat << kPipe << QStringList{"1", "1", "1e300", "1", "1", "1"} << bad;
        // Parts whose straight pieces or arcs would come out below zero.
        QTest::newRow("L sheet, flange shorter than its bend") << S::LShape << kSheet << QStringList{"2", "10", "5", "100"} << bad;
        QTest::newRow("L pipe, flange shorter than its bend") << S::LShape << kPipe << QStringList{"20", "40", "30", "300"} << bad;
        QTest::newRow("U sheet, leg shorter than its bend") << S::UShape << kSheet << QStringList{"2", "10", "100", "5", "100"} << bad;
        QTest::newRow("U pipe, base shorter than its two bends") << S::UShape << kPipe << QStringList{"20", "40", "200", "200", "100"} << bad;
        QTest::newRow("Z sheet, web shorter than its two bends") << S::ZShape << kSheet << QStringList{"2", "10", "20", "100", "100"} << bad;
        QTest::newRow("Z pipe, flange shorter than its bend") << S::ZShape << kPipe << QStringList{"20", "40", "200", "100", "30"} << bad;
        QTest::newRow("hat sheet, flange shorter than its bend") << S::Hat << kSheet << QStringList{"2", "10", "100", "5", "100", "100"} << bad;
        QTest::newRow("hat pipe, top shorter than its two bends") << S::Hat << kPipe << QStringList{"20", "40", "200", "150", "150", "100"} << bad;
        QTest::newRow("offset with a negative slope") << S::Offset << kSheet << QStringList{"30", "10", "10", "100", "50", "50"} << bad;
        // V angles above 180, up to a full turn, are refused.
        QTest::newRow("V 200") << S::VBend << kSheet << QStringList{"2", "5", "200", "100"} << bad;
        QTest::newRow("V 359") << S::VBend << kSheet << QStringList{"2", "5", "359", "100"} << bad;
        QTest::newRow("V angle of a full turn") << S::VBend << kPipe << QStringList{"20", "40", "360", "300"} << bad;
    }
    void refused()
    {
        QFETCH(DevelopmentShape, shape);
        QFETCH(DevelopmentMaterial, material);
        QFETCH(QStringList, texts);
        QFETCH(DevelopmentFailure, failure);
        const DevelopmentOutcome outcome = develop(shape, material, texts);
        QCOMPARE(outcome.failure, failure);
        // A refused input leaves no development text.
        QVERIFY(outcome.development.isEmpty());
    }

    // The first caption and the sketch letter follow the material kind on
    // every shape but the offset, which has no thickness.
    void captions()
    {
        for (DevelopmentShape shape : {DevelopmentShape::Arc, DevelopmentShape::LShape, DevelopmentShape::UShape,
                                       DevelopmentShape::ZShape, DevelopmentShape::Hat, DevelopmentShape::VBend}) {
            QCOMPARE(developmentCaptions(shape, kSheet).front(), u"S"_s);
            QCOMPARE(developmentCaptions(shape, kPipe).front(), u"D"_s);
        }
        // The offset's captions are one list for both materials, and that list begins with the
        // angle.
        QCOMPARE(developmentCaptions(DevelopmentShape::Offset, kPipe),
                 developmentCaptions(DevelopmentShape::Offset, kSheet));
        QCOMPARE(developmentCaptions(DevelopmentShape::Offset, kPipe).front(), u"A°"_s);
    }
};

LARBEN_TEST_MAIN(DevelopmentsTest)
#include "test_developments.moc"
