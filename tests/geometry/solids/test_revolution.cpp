// The bodies of revolution computed as the window computes them: the worked
// examples of each solid, every refusal with its text and focus, the given
// lengths put in order, and the runs that cannot be computed.
#include "geometry/solids/solids.h"
#include "tests/geometry/solids/solid_runs.h"
#include "tests/support/test_core.h"

Q_DECLARE_METATYPE(AngleUnit)

namespace {

SolidsInput solid(int number, int variant, const QStringList& given, const QString& decimals = u"3"_qs,
    const QString& choice = QString())
{
    return solidInput(number, variant, given, decimals, choice);
}

QStringList shownRows(const SolidsOutcome& out, int count)
{
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows << out.rows[i];
    return rows;
}

const QString kVariantA = u"Вариант А"_qs;
const QString kVariantB = u"Вариант Б"_qs;

} // namespace

class TestRevolution : public QObject {
    Q_OBJECT

private slots:
    void workedExamples_data()
    {
        QTest::addColumn<SolidsInput>("in");
        QTest::addColumn<QStringList>("rows");
        const QStringList cone34 { u"5"_qs, u"53,13"_qs, u"73,74"_qs, u"216"_qs, u"1,5"_qs, u"3,125"_qs, u"28,274"_qs,
            u"47,124"_qs, u"75,398"_qs, u"37,699"_qs };
        QTest::newRow("cone r 3, h 4") << solid(5, 0, { u"3"_qs, u"4"_qs }) << cone34;
        QStringList rows = cone34;
        rows[0] = u"4"_qs;
        QTest::newRow("cone r and l typed the other way round") << solid(5, 1, { u"5"_qs, u"3"_qs }) << rows;
        rows[0] = u"3"_qs;
        QTest::newRow("cone h and l") << solid(5, 2, { u"5"_qs, u"4"_qs }) << rows;
        QTest::newRow("cone l 10 at 30°") << solid(5, 3, { u"10"_qs, u"30"_qs })
                                         << QStringList { u"8,66"_qs, u"5"_qs, u"120"_qs, u"311,769"_qs, u"2,321"_qs,
                                                u"10"_qs, u"235,619"_qs, u"272,07"_qs, u"507,689"_qs, u"392,699"_qs };
        // A flat cone has no circumscribed ball; the rest is shown.
        QTest::newRow("cone of height 0") << solid(5, 0, { u"3"_qs, u"0"_qs })
                                          << QStringList { u"3"_qs, u"0"_qs, u"180"_qs, u"360"_qs, u"0"_qs, QString(),
                                                 u"28,274"_qs, u"28,274"_qs, u"56,549"_qs, u"0"_qs };

        const QStringList frustum { u"5"_qs, u"53,13"_qs, u"12,566"_qs, u"78,54"_qs, u"109,956"_qs, u"201,062"_qs,
            u"28"_qs, u"163,363"_qs, u"5,039"_qs };
        QTest::newRow("truncated cone r1 2, r2 5, h 4") << solid(17, 0, { u"2"_qs, u"5"_qs, u"4"_qs }) << frustum;
        QTest::newRow("truncated cone radii typed 5 and 2") << solid(17, 0, { u"5"_qs, u"2"_qs, u"4"_qs }) << frustum;
        rows = frustum;
        rows[0] = u"4"_qs;
        QTest::newRow("truncated cone with the generatrix") << solid(17, 1, { u"2"_qs, u"5"_qs, u"5"_qs }) << rows;
        QTest::newRow("truncated cone r1, h, 45°")
            << solid(17, 2, { u"2"_qs, u"4"_qs, u"45"_qs })
            << QStringList { u"6"_qs, u"5,657"_qs, u"12,566"_qs, u"113,097"_qs, u"142,172"_qs, u"267,836"_qs, u"32"_qs,
                   u"217,817"_qs, u"6,325"_qs };
        QTest::newRow("truncated cone r2, h, 45°")
            << solid(17, 3, { u"5"_qs, u"4"_qs, u"45"_qs })
            << QStringList { u"1"_qs, u"5,657"_qs, u"3,142"_qs, u"78,54"_qs, u"106,629"_qs, u"188,311"_qs, u"24"_qs,
                   u"129,852"_qs, u"5,099"_qs };
        QTest::newRow("truncated cone up to a point: the full cone")
            << solid(17, 3, { u"4"_qs, u"4"_qs, u"45"_qs }, u"2"_qs)
            << QStringList { u"0"_qs, u"5,66"_qs, u"0"_qs, u"50,27"_qs, u"71,09"_qs, u"121,35"_qs, u"16"_qs, u"67,02"_qs,
                   u"4"_qs };
        QTest::newRow("truncated cone with upper radius 0")
            << solid(17, 0, { u"0"_qs, u"5"_qs, u"4"_qs })
            << QStringList { u"6,403"_qs, u"38,66"_qs, u"0"_qs, u"78,54"_qs, u"100,58"_qs, u"179,12"_qs, u"20"_qs,
                   u"104,72"_qs, u"5,125"_qs };
        // Equal radii: the cylinder r 3, h 4 with its real areas and volume.
        QTest::newRow("truncated cone with equal radii")
            << solid(17, 0, { u"3"_qs, u"3"_qs, u"4"_qs })
            << QStringList { u"4"_qs, u"90"_qs, u"28,274"_qs, u"28,274"_qs, u"75,398"_qs, u"131,947"_qs, u"24"_qs,
                   u"113,097"_qs, u"3,606"_qs };

        QTest::newRow("cylinder r 3, h 4") << solid(10, 0, { u"3"_qs, u"4"_qs })
                                           << QStringList { u"28,274"_qs, u"75,398"_qs, u"131,947"_qs, u"113,097"_qs,
                                                  u"7,211"_qs, u"24"_qs, u"33,69"_qs, u"3,606"_qs };
        QTest::newRow("cylinder from base and lateral areas")
            << solid(10, 1, { u"100"_qs, u"200"_qs })
            << QStringList { u"5,642"_qs, u"5,642"_qs, u"400"_qs, u"564,19"_qs, u"12,616"_qs, u"63,662"_qs, u"26,565"_qs,
                   u"6,308"_qs };
        QTest::newRow("cylinder from base and full areas")
            << solid(10, 2, { u"100"_qs, u"400"_qs })
            << QStringList { u"5,642"_qs, u"5,642"_qs, u"200"_qs, u"564,19"_qs, u"12,616"_qs, u"63,662"_qs, u"26,565"_qs,
                   u"6,308"_qs };
        QTest::newRow("cylinder from base area and volume")
            << solid(10, 3, { u"100"_qs, u"1000"_qs })
            << QStringList { u"5,642"_qs, u"10"_qs, u"354,491"_qs, u"554,491"_qs, u"15,077"_qs, u"112,838"_qs,
                   u"41,548"_qs, u"7,539"_qs };
        QTest::newRow("cylinder from lateral area and volume")
            << solid(10, 4, { u"200"_qs, u"1000"_qs })
            << QStringList { u"10"_qs, u"3,183"_qs, u"314,159"_qs, u"828,319"_qs, u"20,252"_qs, u"63,662"_qs,
                   u"9,043"_qs, u"10,126"_qs };
        QTest::newRow("cylinder of height 0: the angle is 0")
            << solid(10, 0, { u"3"_qs, u"0"_qs })
            << QStringList { u"28,274"_qs, u"0"_qs, u"56,549"_qs, u"0"_qs, u"6"_qs, u"0"_qs, u"0"_qs, u"3"_qs };
        QTest::newRow("cylinder full surface exactly twice the base")
            << solid(10, 2, { u"100"_qs, u"200"_qs })
            << QStringList { u"5,642"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"11,284"_qs, u"0"_qs, u"0"_qs, u"5,642"_qs };

        const QStringList segmentA { u"4"_qs, u"2"_qs, u"25,133"_qs, u"50,265"_qs, u"62,832"_qs, u"113,097"_qs,
            u"54,454"_qs };
        QTest::newRow("segment А, R 5, d 3") << solid(7, 0, { u"5"_qs, u"3"_qs }, u"3"_qs, kVariantA) << segmentA;
        QTest::newRow("segment Б, R 5, d 3") << solid(107, 0, { u"5"_qs, u"3"_qs }, u"3"_qs, kVariantB)
                                             << QStringList { u"4"_qs, u"8"_qs, u"25,133"_qs, u"50,265"_qs,
                                                    u"251,327"_qs, u"301,593"_qs, u"469,145"_qs };
        rows = segmentA;
        rows[0] = u"3"_qs;
        QTest::newRow("segment А, R 5, r 4") << solid(7, 1, { u"5"_qs, u"4"_qs }, u"3"_qs, kVariantA) << rows;
        QTest::newRow("segment А, r 8, h 4") << solid(7, 2, { u"8"_qs, u"4"_qs }, u"3"_qs, kVariantA)
                                             << QStringList { u"10"_qs, u"6"_qs, u"50,265"_qs, u"201,062"_qs,
                                                    u"251,327"_qs, u"452,389"_qs, u"435,634"_qs };
        QTest::newRow("segment Б, r 8, h 16") << solid(107, 2, { u"8"_qs, u"16"_qs }, u"3"_qs, kVariantB)
                                              << QStringList { u"10"_qs, u"6"_qs, u"50,265"_qs, u"201,062"_qs,
                                                     u"1005,31"_qs, u"1206,372"_qs, u"3753,156"_qs };
        QTest::newRow("segment at the centre: half a ball")
            << solid(107, 0, { u"5"_qs, u"0"_qs }, u"3"_qs, kVariantB)
            << QStringList { u"5"_qs, u"5"_qs, u"31,416"_qs, u"78,54"_qs, u"157,08"_qs, u"235,619"_qs, u"261,799"_qs };

        QTest::newRow("layer А, R 5, a 8, h 1") << solid(19, 0, { u"5"_qs, u"8"_qs, u"1"_qs }, u"3"_qs, kVariantA)
                                                << QStringList { u"6"_qs, u"50,265"_qs, u"28,274"_qs, u"31,416"_qs,
                                                       u"109,956"_qs, u"39,794"_qs };
        QTest::newRow("layer Б, R 5, a 8, h 7") << solid(119, 0, { u"5"_qs, u"8"_qs, u"7"_qs }, u"3"_qs, kVariantB)
                                                << QStringList { u"6"_qs, u"50,265"_qs, u"28,274"_qs, u"219,911"_qs,
                                                       u"298,451"_qs, u"454,484"_qs };
        const QStringList layerA { u"16"_qs, u"201,062"_qs, u"113,097"_qs, u"125,664"_qs, u"439,823"_qs,
            u"318,348"_qs };
        const QStringList layerB { u"16"_qs, u"201,062"_qs, u"113,097"_qs, u"879,646"_qs, u"1193,805"_qs,
            u"3635,87"_qs };
        QTest::newRow("layer А, R 10, b 12, h 2") << solid(19, 1, { u"10"_qs, u"12"_qs, u"2"_qs }, u"3"_qs, kVariantA)
                                                  << layerA;
        QTest::newRow("layer Б, R 10, b 12, h 14")
            << solid(119, 1, { u"10"_qs, u"12"_qs, u"14"_qs }, u"3"_qs, kVariantB) << layerB;
        rows = layerA;
        rows[0] = u"10"_qs;
        QTest::newRow("layer А, a 16, b 12, h 2") << solid(19, 2, { u"16"_qs, u"12"_qs, u"2"_qs }, u"3"_qs, kVariantA)
                                                  << rows;
        rows = layerB;
        rows[0] = u"10"_qs;
        QTest::newRow("layer Б, a 16, b 12, h 14")
            << solid(119, 2, { u"16"_qs, u"12"_qs, u"14"_qs }, u"3"_qs, kVariantB) << rows;
        QTest::newRow("layer А at the bound cut from the message")
            << solid(19, 0, { u"10"_qs, u"15"_qs, u"3,385"_qs }, u"1"_qs, kVariantA)
            << QStringList { u"0,2"_qs, u"176,7"_qs, u"0"_qs, u"212,7"_qs, u"389,4"_qs, u"319,5"_qs };

        QTest::newRow("sector R 10, r 8") << solid(20, 0, { u"10"_qs, u"8"_qs })
                                          << QStringList { u"4"_qs, u"106,26"_qs, u"251,327"_qs, u"251,327"_qs,
                                                 u"502,655"_qs, u"837,758"_qs };
        QTest::newRow("sector of half a ball") << solid(20, 0, { u"5"_qs, u"5"_qs })
                                               << QStringList { u"5"_qs, u"180"_qs, u"78,54"_qs, u"157,08"_qs,
                                                      u"235,619"_qs, u"261,799"_qs };
        QTest::newRow("sector with r 0: the angle is 0")
            << solid(20, 0, { u"5"_qs, u"0"_qs })
            << QStringList { u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs };

        QTest::newRow("torus D 15, d 5") << solid(22, 0, { u"15"_qs, u"5"_qs }, u"2"_qs)
                                         << QStringList { u"31,42"_qs, u"19,63"_qs, u"493,48"_qs, u"616,85"_qs };
        QTest::newRow("torus without a hole") << solid(22, 0, { u"10"_qs, u"5"_qs }, u"2"_qs)
                                              << QStringList { u"15,71"_qs, u"19,63"_qs, u"246,74"_qs, u"308,43"_qs };

        QTest::newRow("fillet D 10, d 5, L 20")
            << solid(24, 0, { u"10"_qs, u"5"_qs, u"20"_qs })
            << QStringList { u"9,33"_qs, u"10,67"_qs, u"293,115"_qs, u"167,602"_qs, u"19,635"_qs, u"480,352"_qs,
                   u"726,367"_qs };
        QTest::newRow("fillet without a cylinder diameter: a whole ball and a rod of nothing")
            << solid(24, 0, { u"10"_qs, u"0"_qs, u"20"_qs })
            << QStringList { u"10"_qs, u"10"_qs, u"314,159"_qs, u"0"_qs, u"0"_qs, u"314,159"_qs, u"523,599"_qs };

        QTest::newRow("sprocket N 20") << solid(21, 0, { u"10"_qs, u"9"_qs, u"5"_qs, u"10"_qs }, u"2"_qs, u"20"_qs)
                                       << QStringList { u"9,02"_qs, u"121,45"_qs, u"103,45"_qs, u"8,24"_qs, u"7,41"_qs,
                                              u"70,4"_qs, u"47,76"_qs, u"165,08"_qs, u"283,24"_qs, u"293,56"_qs };
    }

    void workedExamples()
    {
        QFETCH(SolidsInput, in);
        QFETCH(QStringList, rows);
        const SolidsOutcome out = computeSolid(in);
        QCOMPARE(out.message, QString());
        QCOMPARE(shownRows(out, static_cast<int>(rows.size())), rows);
        for (int i = static_cast<int>(rows.size()); i < kSolidRows; ++i)
            QCOMPARE(out.rows[i], QString());
        QVERIFY(!out.mass.isEmpty());
    }

    void refusals_data()
    {
        QTest::addColumn<SolidsInput>("in");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("cone at 90°") << solid(5, 3, { u"10"_qs, u"90"_qs }) << u"угол должен быть меньше 90°"_qs << -1;
        QTest::newRow("truncated cone generatrix too short")
            << solid(17, 1, { u"5"_qs, u"2"_qs, u"3"_qs })
            << u"при заданных радиусах образующая\n\rдолжна быть более 3"_qs << 2;
        QTest::newRow("truncated cone, the difference unrounded")
            << solid(17, 1, { u"1"_qs, u"2,2345"_qs, u"1"_qs })
            << u"при заданных радиусах образующая\n\rдолжна быть более 1,2345"_qs << 2;
        QTest::newRow("truncated cone at 90°") << solid(17, 2, { u"2"_qs, u"4"_qs, u"90"_qs })
                                               << u"угол должен быть менее 90°"_qs << 2;
        QTest::newRow("truncated cone with a negative upper radius")
            << solid(17, 3, { u"1"_qs, u"4"_qs, u"45"_qs })
            << u"при выбранных данных радиус верхнего основания отрицателен!"_qs << 2;
        QTest::newRow("cylinder full surface below twice the base")
            << solid(10, 2, { u"100"_qs, u"150"_qs })
            << u"площадь полной поверхности должна быть не менее удвоенной площади основания!"_qs << 1;
        QTest::newRow("segment cut at the radius") << solid(7, 0, { u"5"_qs, u"5"_qs }, u"3"_qs, kVariantA)
                                                   << u"радиус шара должен быть больше расстояния от центра до сечения"_qs
                                                   << 1;
        QTest::newRow("segment section wider than the ball")
            << solid(107, 1, { u"5"_qs, u"6"_qs }, u"3"_qs, kVariantB)
            << u"радиус шара должен быть не менее радиуса сечения"_qs << 1;
        QTest::newRow("segment А higher than the section radius")
            << solid(7, 2, { u"4"_qs, u"5"_qs }, u"3"_qs, kVariantA)
            << u"высота сегмента должна быть не более радиуса сечения"_qs << 1;
        QTest::newRow("segment Б lower than the section radius")
            << solid(107, 2, { u"8"_qs, u"4"_qs }, u"3"_qs, kVariantB)
            << u"высота сегмента должна быть не менее радиуса сечения "_qs << 1;
        QTest::newRow("layer chord a beyond the diameter")
            << solid(19, 0, { u"5"_qs, u"11"_qs, u"1"_qs }, u"3"_qs, kVariantA)
            << u"хорда ''a'' не может превышать диаметра шара!"_qs << 1;
        QTest::newRow("layer А above the bound, cut not rounded")
            << solid(19, 0, { u"10"_qs, u"15"_qs, u"4"_qs }, u"3"_qs, kVariantA)
            << u"при данном варианте и указанных значениях радиуса и хорды\rвысота слоя должна быть не более 3,385!"_qs
            << 2;
        QTest::newRow("layer Б outside both bounds")
            << solid(119, 0, { u"10"_qs, u"15"_qs, u"5"_qs }, u"3"_qs, kVariantB)
            << u"при  данном варианте и указанных значениях радиуса и хорды\rвысота слоя должна быть не более  16,614 и не менее 6,614!"_qs
            << 2;
        QTest::newRow("layer chord b beyond the diameter")
            << solid(19, 1, { u"5"_qs, u"11"_qs, u"1"_qs }, u"3"_qs, kVariantA)
            << u"хорда ''b'' не может превышать диаметра шара!"_qs << 1;
        QTest::newRow("layer А from b above the bound")
            << solid(19, 1, { u"10"_qs, u"12"_qs, u"9"_qs }, u"3"_qs, kVariantA)
            << u"при данном варианте и указанных значениях радиуса и хорды\rвысота слоя должна быть не более 8!"_qs
            << 2;
        QTest::newRow("layer Б from b below the bound")
            << solid(119, 1, { u"10"_qs, u"12"_qs, u"7"_qs }, u"3"_qs, kVariantB)
            << u"при  данном варианте и указанных значениях радиуса и хорды\rвысота слоя должна быть не более 18 и не менее 8!"_qs
            << 2;
        QTest::newRow("layer А with b above a") << solid(19, 2, { u"12"_qs, u"16"_qs, u"5"_qs }, u"3"_qs, kVariantA)
                                                << u"хорда ''b'' не может превышать хорды ''a''!"_qs << 1;
        QTest::newRow("layer Б too low for its chords")
            << solid(119, 2, { u"12"_qs, u"16"_qs, u"5"_qs }, u"3"_qs, kVariantB)
            << u"при  данном варианте и указанных значениях хорд\rвысота слоя должна быть не менее 5,292!"_qs << 2;
        QTest::newRow("sector section wider than the ball")
            << solid(20, 0, { u"5"_qs, u"5,001"_qs })
            << u"радиус сечения ''r'' не может превышать радиус шара!"_qs << 1;
        QTest::newRow("torus with a section too thick")
            << solid(22, 0, { u"30"_qs, u"20"_qs })
            << u"Диаметр ''D''  должен быть больше\rудвоенного диаметра ''d''!"_qs << 1;
        QTest::newRow("fillet cylinder wider than the ball")
            << solid(24, 0, { u"5"_qs, u"10"_qs, u"20"_qs })
            << u"диаметр цилиндра должен быть менее диаметра сферической части !"_qs << 1;
        QTest::newRow("fillet too short") << solid(24, 0, { u"10"_qs, u"5"_qs, u"9"_qs })
                                          << u"общая длина галтели\rдолжна быть более 9,33!"_qs << 2;
        QTest::newRow("fillet exactly as long as its ball part")
            << solid(24, 0, { u"10"_qs, u"0"_qs, u"10"_qs }) << u"общая длина галтели\rдолжна быть более 10!"_qs << 2;
        QTest::newRow("sprocket valleys too wide")
            << solid(21, 0, { u"100"_qs, u"98,77"_qs, u"5"_qs, u"10"_qs }, u"3"_qs, u"20"_qs)
            << u"при заданном диаметре ''d3'' и количестве зубьев \rдиаметр основания по впадинам должен быть менее 98,769!"_qs
            << 1;
        QTest::newRow("sprocket leaning beyond 90°")
            << solid(21, 0, { u"10"_qs, u"9"_qs, u"5"_qs, u"91"_qs }, u"3"_qs, u"20"_qs)
            << u"угол ''В'' должен быть не более 90°"_qs << 3;
        QTest::newRow("sprocket at 90°: the top would be negative")
            << solid(21, 0, { u"10"_qs, u"9"_qs, u"5"_qs, u"90"_qs }, u"3"_qs, u"20"_qs)
            << u"при заданных исходных параметрах \rдиаметр вершины по зубьям, отрицателен "_qs << 0;
    }

    // A refusal shows its message and leaves every row and the mass empty.
    void refusals()
    {
        QFETCH(SolidsInput, in);
        QFETCH(QString, message);
        QFETCH(int, focus);
        const SolidsOutcome out = computeSolid(in);
        QCOMPARE(out.message, message);
        QCOMPARE(out.focus, focus);
        QCOMPARE(shownRows(out, kSolidRows), QStringList(kSolidRows, QString()));
        QCOMPARE(out.mass, QString());
    }

    void givenPutInOrder_data()
    {
        QTest::addColumn<SolidsInput>("in");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("cone r and l") << solid(5, 1, { u"5"_qs, u"3"_qs }) << u"3"_qs << u"5"_qs;
        QTest::newRow("cone h and l, leading zeros") << solid(5, 2, { u"05"_qs, u"4,50"_qs }) << u"4,5"_qs << u"5"_qs;
        QTest::newRow("truncated cone radii") << solid(17, 0, { u"5"_qs, u"2"_qs, u"4"_qs }) << u"2"_qs << u"5"_qs;
        // Written back before the refusal.
        QTest::newRow("truncated cone refused") << solid(17, 1, { u"5"_qs, u"2"_qs, u"3"_qs }) << u"2"_qs << u"5"_qs;
        // Written back before the run fails.
        QTest::newRow("cone of no radius") << solid(5, 1, { u"3"_qs, u"0"_qs }) << u"0"_qs << u"3"_qs;
        // Never the exponent form, which the key filter could not take back.
        QTest::newRow("cone of a tiny radius and a huge generatrix")
            << solid(5, 1, { u"5000000000000000"_qs, u"0,00003"_qs }) << u"0,00003"_qs << u"5000000000000000"_qs;
        QTest::newRow("truncated cone of tiny radii")
            << solid(17, 0, { u"0,00005"_qs, u"0,00003"_qs, u"1"_qs }) << u"0,00003"_qs << u"0,00005"_qs;
    }

    void givenPutInOrder()
    {
        QFETCH(SolidsInput, in);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const SolidsOutcome out = computeSolid(in);
        QCOMPARE(out.rewrites[0], std::optional<QString>(first));
        QCOMPARE(out.rewrites[1], std::optional<QString>(second));
        QVERIFY(!out.rewrites[2]);
    }

    void unrewrittenVariants_data()
    {
        QTest::addColumn<SolidsInput>("in");
        QTest::newRow("cone r and h") << solid(5, 0, { u"5"_qs, u"3"_qs });
        QTest::newRow("truncated cone from the lower radius") << solid(17, 3, { u"5"_qs, u"4"_qs, u"45"_qs });
        QTest::newRow("ball segment") << solid(7, 1, { u"5"_qs, u"4"_qs }, u"3"_qs, kVariantA);
    }

    void unrewrittenVariants()
    {
        QFETCH(SolidsInput, in);
        const SolidsOutcome out = computeSolid(in);
        for (const std::optional<QString>& rewrite : out.rewrites)
            QVERIFY(!rewrite);
    }

    // Runs that cannot be computed (a division by zero of the formulas)
    // show nothing and no mass, without a message.
    void cannotBeComputed_data()
    {
        QTest::addColumn<SolidsInput>("in");
        QTest::newRow("cone of radius 0") << solid(5, 0, { u"0"_qs, u"4"_qs });
        QTest::newRow("cone with the height as its generatrix") << solid(5, 2, { u"4"_qs, u"4"_qs });
        QTest::newRow("cone of generatrix 0") << solid(5, 3, { u"0"_qs, u"30"_qs });
        QTest::newRow("truncated cone of height 0") << solid(17, 0, { u"2"_qs, u"5"_qs, u"0"_qs });
        QTest::newRow("truncated cone at 0°") << solid(17, 2, { u"2"_qs, u"4"_qs, u"0"_qs });
        QTest::newRow("cylinder of base area 0") << solid(10, 1, { u"0"_qs, u"200"_qs });
        QTest::newRow("cylinder of radius and height 0") << solid(10, 0, { u"0"_qs, u"0"_qs });
        QTest::newRow("cylinder of lateral area 0") << solid(10, 4, { u"0"_qs, u"1000"_qs });
        QTest::newRow("segment of height 0") << solid(7, 2, { u"4"_qs, u"0"_qs }, u"3"_qs, kVariantA);
        QTest::newRow("layer of height 0 from its chords") << solid(19, 2, { u"16"_qs, u"12"_qs, u"0"_qs }, u"3"_qs,
                                                               kVariantA);
        QTest::newRow("sector of a ball of radius 0") << solid(20, 0, { u"0"_qs, u"0"_qs });
        QTest::newRow("sprocket of height 0") << solid(21, 0, { u"10"_qs, u"9"_qs, u"0"_qs, u"10"_qs }, u"3"_qs,
                                                  u"20"_qs);
        QTest::newRow("sprocket teeth edited to no entry")
            << solid(21, 0, { u"10"_qs, u"9"_qs, u"5"_qs, u"10"_qs }, u"3"_qs, u"2"_qs);
    }

    void cannotBeComputed()
    {
        QFETCH(SolidsInput, in);
        const SolidsOutcome out = computeSolid(in);
        QCOMPARE(out.message, QString());
        QCOMPARE(shownRows(out, kSolidRows), QStringList(kSolidRows, QString()));
        QCOMPARE(out.mass, QString());
    }

    void angleUnits_data()
    {
        QTest::addColumn<AngleUnit>("unit");
        QTest::addColumn<QString>("slope");
        QTest::newRow("degrees") << AngleUnit::Degrees << u"53,13"_qs;
        QTest::newRow("radians") << AngleUnit::Radians << u"0,927"_qs;
        QTest::newRow("degrees, minutes, seconds") << AngleUnit::DegreesMinutesSeconds << u"53°07'48''"_qs;
    }

    // The angle rows follow the unit; the lengths do not.
    void angleUnits()
    {
        QFETCH(AngleUnit, unit);
        QFETCH(QString, slope);
        SolidsInput in = solid(5, 0, { u"3"_qs, u"4"_qs });
        in.angleUnit = unit;
        const SolidsOutcome out = computeSolid(in);
        QCOMPARE(out.rows[1], slope);
        QCOMPARE(out.rows[0], u"5"_qs);
    }

    void mass_data()
    {
        QTest::addColumn<SolidsInput>("in");
        QTest::addColumn<QString>("mass");
        // The volumes times 7,85 kg/dm³.
        QTest::newRow("cylinder of 1 dm³") << solid(10, 3, { u"10000"_qs, u"1000000"_qs }) << u"7,85"_qs;
        QTest::newRow("torus D 150, d 50") << solid(22, 0, { u"150"_qs, u"50"_qs }) << u"4,842"_qs;
    }

    void mass()
    {
        QFETCH(SolidsInput, in);
        QFETCH(QString, mass);
        QCOMPARE(computeSolid(in).mass, mass);
    }
};

LARBEN_TEST_MAIN(TestRevolution)
#include "test_revolution.moc"
