#include "geometry/solids/solids.h"
#include "geometry/solids/solids_catalogue.h"
#include "tests/support/test_core.h"

#include <QSet>

Q_DECLARE_METATYPE(SolidsInput)

namespace {

SolidsInput ballInput(int variant, const QString& given, const QString& decimals = u"3"_qs)
{
    SolidsInput in;
    in.solidNo = 6;
    in.variant = variant;
    in.given[0] = given;
    in.decimalsText = decimals;
    in.angleUnit = AngleUnit::Degrees;
    in.material = u"Сталь конструкционная"_qs;
    return in;
}

const SolidMenuItem* menuItem(const QString& name)
{
    for (const SolidMenuItem& item : solidsMenu()) {
        if (QString::fromLatin1(item.name) == name)
            return &item;
    }
    return nullptr;
}

} // namespace

class TestSolids : public QObject {
    Q_OBJECT

private slots:
    void menuLeaves_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("solid");
        QTest::newRow("par_pr") << u"par_pr"_qs << 11;
        QTest::newRow("par_n") << u"par_n"_qs << 18;
        QTest::newRow("pir_3") << u"pir_3"_qs << 0;
        QTest::newRow("pir_4") << u"pir_4"_qs << 1;
        QTest::newRow("pir_6") << u"pir_6"_qs << 2;
        QTest::newRow("pir_n") << u"pir_n"_qs << 3;
        QTest::newRow("piram_u3") << u"piram_u3"_qs << 25;
        QTest::newRow("pihfv_u4") << u"pihfv_u4"_qs << 26;
        QTest::newRow("piram_u6") << u"piram_u6"_qs << 27;
        QTest::newRow("Piram_uN") << u"Piram_uN"_qs << 28;
        QTest::newRow("pir_b_1") << u"pir_b_1"_qs << 0;
        QTest::newRow("pir_b_2") << u"pir_b_2"_qs << 31;
        QTest::newRow("pir_b_3") << u"pir_b_3"_qs << 30;
        QTest::newRow("pir_b_4") << u"pir_b_4"_qs << 32;
        QTest::newRow("pir_b_6") << u"pir_b_6"_qs << 1;
        QTest::newRow("pir_b_5") << u"pir_b_5"_qs << 29;
        QTest::newRow("pir_b_7") << u"pir_b_7"_qs << 33;
        QTest::newRow("pir_b_8") << u"pir_b_8"_qs << 3;
        QTest::newRow("Piramid34") << u"Piramid34"_qs << 40;
        QTest::newRow("Piramid35") << u"Piramid35"_qs << 1;
        QTest::newRow("Piramid36") << u"Piramid36"_qs << 41;
        QTest::newRow("Piramid37") << u"Piramid37"_qs << 3;
        QTest::newRow("Piramid41") << u"Piramid41"_qs << 37;
        QTest::newRow("Riram_o_3b") << u"Riram_o_3b"_qs << 38;
        QTest::newRow("Piramid42") << u"Piramid42"_qs << 39;
        QTest::newRow("pr_3") << u"pr_3"_qs << 8;
        QTest::newRow("pr_4") << u"pr_4"_qs << 16;
        QTest::newRow("pr_6") << u"pr_6"_qs << 9;
        QTest::newRow("pr_n") << u"pr_n"_qs << 23;
        QTest::newRow("priz_o3") << u"priz_o3"_qs << 34;
        QTest::newRow("priz_pryam") << u"priz_pryam"_qs << 11;
        QTest::newRow("priz_paral") << u"priz_paral"_qs << 35;
        QTest::newRow("priz_trap") << u"priz_trap"_qs << 36;
        QTest::newRow("mn_1") << u"mn_1"_qs << 12;
        QTest::newRow("mn_2") << u"mn_2"_qs << 4;
        QTest::newRow("mn_3") << u"mn_3"_qs << 13;
        QTest::newRow("mn_4") << u"mn_4"_qs << 14;
        QTest::newRow("mn_5") << u"mn_5"_qs << 15;
        QTest::newRow("wr_1") << u"wr_1"_qs << 24;
        QTest::newRow("pro_1") << u"pro_1"_qs << 21;
        QTest::newRow("wr_2") << u"wr_2"_qs << 5;
        QTest::newRow("wr_3") << u"wr_3"_qs << 17;
        QTest::newRow("wr_4") << u"wr_4"_qs << 22;
        QTest::newRow("wr_5") << u"wr_5"_qs << 10;
        QTest::newRow("wr_6") << u"wr_6"_qs << 6;
        QTest::newRow("wr_7") << u"wr_7"_qs << 7;
        QTest::newRow("wr_8") << u"wr_8"_qs << 20;
        QTest::newRow("wr_9") << u"wr_9"_qs << 19;
    }

    // Every leaf of the menu chooses its solid, and that solid is in the
    // catalogue.
    void menuLeaves()
    {
        QFETCH(QString, name);
        QFETCH(int, solid);
        const SolidMenuItem* item = menuItem(name);
        QVERIFY(item);
        QCOMPARE(item->solid, solid);
        QVERIFY(solidEntry(solid));
        QVERIFY(!QString::fromUtf16(item->title).isEmpty());
    }

    void menuShape()
    {
        int leaves = 0;
        QSet<QString> menus { QString() };
        for (const SolidMenuItem& item : solidsMenu()) {
            // A parent stands before its items.
            QVERIFY2(menus.contains(QString::fromLatin1(item.parent)), item.name);
            if (item.solid < 0)
                menus << QString::fromLatin1(item.name);
            else
                ++leaves;
        }
        QCOMPARE(leaves, 48);
    }

    void titles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("equal edges on a square") << u"pir_b_6"_qs << u"Пирамида с равными боковыми сторонами в основании квадрат"_qs;
        QTest::newRow("cube") << u"mn_2"_qs << u"Куб"_qs;
        QTest::newRow("right prism on a rectangle") << u"priz_pryam"_qs << u"Прямая призма в основании прямоугольник"_qs;
        QTest::newRow("truncated cone") << u"wr_3"_qs << u"Усеченный конус"_qs;
        QTest::newRow("regular triangular pyramid") << u"pir_3"_qs << u"Правильная треугольная пирамида"_qs;
        QTest::newRow("trailing blank kept") << u"Piramid42"_qs
            << u"Пирамида, в основании которой прямоугольник, а высота пирамиды проходит через одну из вершин этого прямоугольника "_qs;
    }

    void titles()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QCOMPARE(QString::fromUtf16(menuItem(name)->title), title);
    }

    void layout_data()
    {
        QTest::addColumn<int>("solid");
        QTest::addColumn<int>("lastInput");
        QTest::addColumn<int>("lastRow");
        QTest::newRow("0 regular triangular pyramid") << 0 << 1 << 12;
        QTest::newRow("1 regular quadrilateral pyramid") << 1 << 1 << 12;
        QTest::newRow("2 regular hexagonal pyramid") << 2 << 1 << 12;
        QTest::newRow("3 regular N-gonal pyramid") << 3 << 1 << 12;
        QTest::newRow("4 cube") << 4 << 0 << 6;
        QTest::newRow("5 cone") << 5 << 1 << 9;
        QTest::newRow("6 ball") << 6 << 0 << 1;
        QTest::newRow("7 ball segment, variants А and Б") << 7 << 1 << 6;
        QTest::newRow("107 ball segment, variants А and Б") << 107 << 1 << 6;
        QTest::newRow("8 regular triangular prism") << 8 << 1 << 8;
        QTest::newRow("9 regular hexagonal prism") << 9 << 1 << 12;
        QTest::newRow("10 cylinder") << 10 << 1 << 7;
        QTest::newRow("11 rectangular parallelepiped") << 11 << 2 << 13;
        QTest::newRow("12 tetrahedron") << 12 << 0 << 8;
        QTest::newRow("13 octahedron") << 13 << 0 << 7;
        QTest::newRow("14 dodecahedron") << 14 << 0 << 6;
        QTest::newRow("15 icosahedron") << 15 << 0 << 6;
        QTest::newRow("16 regular quadrilateral prism") << 16 << 1 << 12;
        QTest::newRow("17 truncated cone") << 17 << 2 << 8;
        QTest::newRow("18 oblique parallelepiped") << 18 << 5 << 13;
        QTest::newRow("19 ball layer, variants А and Б") << 19 << 2 << 5;
        QTest::newRow("119 ball layer, variants А and Б") << 119 << 2 << 5;
        QTest::newRow("20 ball sector") << 20 << 1 << 5;
        QTest::newRow("21 conical sprocket") << 21 << 3 << 9;
        QTest::newRow("22 torus") << 22 << 1 << 3;
        QTest::newRow("23 regular N-gonal prism") << 23 << 1 << 10;
        QTest::newRow("24 fillet") << 24 << 2 << 6;
        QTest::newRow("25 regular truncated triangular pyramid") << 25 << 2 << 12;
        QTest::newRow("26 regular truncated quadrilateral pyramid") << 26 << 2 << 12;
        QTest::newRow("27 regular truncated hexagonal pyramid") << 27 << 2 << 13;
        QTest::newRow("28 regular truncated N-gonal pyramid") << 28 << 2 << 12;
        QTest::newRow("29 equal-edge pyramid on a rectangle") << 29 << 2 << 13;
        QTest::newRow("30 equal-edge pyramid on a right triangle") << 30 << 2 << 13;
        QTest::newRow("31 equal-edge pyramid on an isosceles triangle") << 31 << 2 << 13;
        QTest::newRow("32 equal-edge pyramid on an arbitrary triangle") << 32 << 3 << 13;
        QTest::newRow("33 equal-edge pyramid on an isosceles trapezoid") << 33 << 3 << 13;
        QTest::newRow("34 right prism on a triangle") << 34 << 3 << 12;
        QTest::newRow("35 right prism on a parallelogram") << 35 << 3 << 8;
        QTest::newRow("36 right prism on a trapezoid") << 36 << 4 << 10;
        QTest::newRow("37 pyramid on a right triangle, height through an acute-angle vertex") << 37 << 2 << 13;
        QTest::newRow("38 pyramid on a right triangle, height through the right-angle vertex") << 38 << 2 << 13;
        QTest::newRow("39 pyramid on a rectangle, height through a vertex") << 39 << 2 << 9;
        QTest::newRow("40 equal-angle pyramid on a triangle") << 40 << 3 << 13;
        QTest::newRow("41 equal-angle pyramid on a rhombus") << 41 << 2 << 10;
    }

    void layout()
    {
        QFETCH(int, solid);
        QFETCH(int, lastInput);
        QFETCH(int, lastRow);
        const SolidEntry* entry = solidEntry(solid);
        QVERIFY(entry);
        QCOMPARE(entry->lastInput, lastInput);
        QCOMPARE(entry->lastRow, lastRow);
    }

    void variants_data()
    {
        QTest::addColumn<int>("solid");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("regular N-gonal pyramid") << 3 << 9 << u"Сторона основания и высота пирамиды"_qs
                                                 << u"Боковое ребро и угол между боковой гранью и основанием"_qs;
        QTest::newRow("cube") << 4 << 8 << u"Ребро куба"_qs << u"Радиус описанного шара"_qs;
        QTest::newRow("ball") << 6 << 3 << u"Радиус шара"_qs << u"Объем шара"_qs;
        QTest::newRow("ball segment Б") << 107 << 3 << u"Радиус шара и расстояние от центра до плоскости сечения "_qs
                                        << u"Радиус сечения и высота сегмента шара"_qs;
        QTest::newRow("oblique box, doubled blank") << 18 << 2
            << u"3 ребра, угол в основании, углы между бок. ребром  и 2 смежными ребрами"_qs
            << u"Боков. ребра, высота, угол в основ., углы между основ. и боковыми гранями"_qs;
        QTest::newRow("ball layer Б") << 119 << 3 << u"Радиус шара, хорда ''a'', высота слоя"_qs
                                      << u"Хорда ''a'', хорда ''b'', высота слоя"_qs;
        QTest::newRow("torus") << 22 << 1 << u"Диаметр ''D'' и диаметр ''d''"_qs << u"Диаметр ''D'' и диаметр ''d''"_qs;
        QTest::newRow("truncated pyramid, trailing blank") << 28 << 5 << u"Стороны оснований и боковое ребро"_qs
            << u"Сторона нижнего основания, высота, угол между бок. гранью и нижним основ. "_qs;
        QTest::newRow("equal edges, right triangle") << 30 << 6 << u"Катеты основания и боковое ребро"_qs
            << u"Катет и гипотенуза основания и угол между боковым ребром и плоск. основания"_qs;
        QTest::newRow("equal angles, rhombus") << 41 << 4 << u"Сторона, угол основания и высота пирамиды"_qs
            << u"Диагонали основания  и угол между боковой гранью и основанием"_qs;
    }

    void variants()
    {
        QFETCH(int, solid);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const SolidEntry* entry = solidEntry(solid);
        QCOMPARE(static_cast<int>(entry->variants.size()), count);
        QCOMPARE(QString::fromUtf16(entry->variants.front()), first);
        QCOMPARE(QString::fromUtf16(entry->variants.back()), last);
    }

    void choices_data()
    {
        QTest::addColumn<int>("solid");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("pyramid sides") << 3 << 196 << u"5"_qs << u"200"_qs;
        QTest::newRow("teeth") << 21 << 298 << u"3"_qs << u"300"_qs;
        QTest::newRow("prism sides") << 23 << 296 << u"5"_qs << u"300"_qs;
        QTest::newRow("variants") << 19 << 2 << u"Вариант А"_qs << u"Вариант Б"_qs;
        QTest::newRow("prism result sets") << 36 << 2 << u"Результат без углов и диагоналей"_qs
                                           << u"Углы и диагонали в  призме"_qs;
        QTest::newRow("parallelepiped result sets") << 18 << 3 << u"Результат без площадей и диагоналей"_qs
                                                    << u"Диагонали в параллелепипеде"_qs;
    }

    void choices()
    {
        QFETCH(int, solid);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const QStringList entries = choiceEntries(*solidEntry(solid)->choice);
        QCOMPARE(entries.size(), count);
        QCOMPARE(entries.front(), first);
        QCOMPARE(entries.back(), last);
    }

    void faces()
    {
        QCOMPARE(faceEntries(5), (QStringList { u"2"_qs, u"3"_qs }));
        QCOMPARE(faceEntries(6), (QStringList { u"2"_qs, u"3"_qs, u"4"_qs }));
    }

    void variantSwitch_data()
    {
        QTest::addColumn<int>("solid");
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("result");
        QTest::newRow("segment Б") << 7 << 1 << 107;
        QTest::newRow("segment back to А") << 107 << 0 << 7;
        QTest::newRow("layer Б") << 19 << 1 << 119;
        QTest::newRow("layer stays Б") << 119 << 1 << 119;
        QTest::newRow("other solids keep theirs") << 18 << 1 << 18;
    }

    void variantSwitch()
    {
        QFETCH(int, solid);
        QFETCH(int, choice);
        QFETCH(int, result);
        QCOMPARE(solidOfChoice(solid, choice), result);
    }

    void ball_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("mass");
        // 4πR², 4πR³/3 and the mass at 7,85 kg/dm³, worked out by hand.
        QTest::newRow("radius 2") << 0 << u"2"_qs << u"3"_qs << u"50,265"_qs << u"33,51"_qs << u"0"_qs;
        QTest::newRow("radius 2, one decimal") << 0 << u"2"_qs << u"1"_qs << u"50,3"_qs << u"33,5"_qs << u"0"_qs;
        QTest::newRow("radius 100") << 0 << u"100"_qs << u"3"_qs << u"125663,706"_qs << u"4188790,205"_qs
                                    << u"32,882"_qs;
        QTest::newRow("area 100") << 1 << u"100"_qs << u"3"_qs << u"2,821"_qs << u"94,032"_qs << u"0,001"_qs;
        QTest::newRow("volume 1000000, mass from the typed volume") << 2 << u"1000000"_qs << u"3"_qs << u"62,035"_qs
                                                                    << u"48359,759"_qs << u"7,85"_qs;
        QTest::newRow("radius 0") << 0 << u"0"_qs << u"3"_qs << u"0"_qs << u"0"_qs << u"0"_qs;
        QTest::newRow("volume 0") << 2 << u"0"_qs << u"3"_qs << u"0"_qs << u"0"_qs << u"0"_qs;
        QTest::newRow("small rows stay plain") << 0 << u"0,001"_qs << u"12"_qs << u"0,000012566371"_qs
                                               << u"0,000000004189"_qs << u"0"_qs;
    }

    void ball()
    {
        QFETCH(int, variant);
        QFETCH(QString, given);
        QFETCH(QString, decimals);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, mass);
        const SolidsOutcome out = computeSolid(ballInput(variant, given, decimals));
        QCOMPARE(out.rows[0], first);
        QCOMPARE(out.rows[1], second);
        QCOMPARE(out.rows[2], QString());
        QCOMPARE(out.mass, mass);
        QVERIFY(out.message.isEmpty());
    }

    // A run that cannot be computed leaves every row and the mass empty.
    void failedRuns_data()
    {
        QTest::addColumn<SolidsInput>("in");
        SolidsInput in = ballInput(0, u"-2"_qs);
        QTest::newRow("pasted negative") << in;
        in = ballInput(0, u"2.5"_qs);
        QTest::newRow("no number") << in;
        in = ballInput(0, u"2"_qs, QString());
        QTest::newRow("decimals edited to nothing") << in;
        in = ballInput(0, u"1000000"_qs);
        QTest::newRow("volume would need an exponent") << in;
        in = ballInput(0, u"1E+300"_qs);
        QTest::newRow("volume overflows") << in;
        in = ballInput(0, QString());
        QTest::newRow("first input empty") << in;
        in = ballInput(0, u"2"_qs);
        in.solidNo = 99;
        QTest::newRow("no such solid") << in;
    }

    void failedRuns()
    {
        QFETCH(SolidsInput, in);
        const SolidsOutcome out = computeSolid(in);
        for (const QString& row : out.rows)
            QCOMPARE(row, QString());
        QCOMPARE(out.mass, QString());
    }

    void density_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<bool>("unreadable");
        QTest::newRow("listed name") << u"Алюминий"_qs << u"2,7"_qs << false;
        QTest::newRow("typed density") << u"7,85"_qs << u"7,85"_qs << false;
        QTest::newRow("empty text") << QString() << u"0"_qs << false;
        QTest::newRow("separator of the other kind") << u"7."_qs << QString() << true;
        QTest::newRow("shortened name") << u"Алюмини"_qs << QString() << true;
        QTest::newRow("pasted negative density refused") << u"-7,85"_qs << QString() << true;
    }

    // The mass of 1 dm³; an unreadable density leaves the mass empty and the
    // rows as computed.
    void density()
    {
        QFETCH(QString, material);
        QFETCH(QString, mass);
        QFETCH(bool, unreadable);
        SolidsInput in = ballInput(2, u"1000000"_qs);
        in.material = material;
        const SolidsOutcome out = computeSolid(in);
        QCOMPARE(out.mass, mass);
        QCOMPARE(out.densityRefused, unreadable);
        QCOMPARE(out.rows[0], u"62,035"_qs);
    }

    // Every solid the menu chooses is computed and has its sketch.
    void everySolidOfTheMenuIsBuilt()
    {
        for (const SolidMenuItem& item : solidsMenu()) {
            if (item.solid < 0)
                continue;
            for (int number : { item.solid, solidOfChoice(item.solid, 1) }) {
                const SolidEntry* entry = solidEntry(number);
                QVERIFY2(entry && entry->solver && entry->captions, item.name);
                QVERIFY2(QString::fromUtf16(entry->picture).startsWith(u":/"), item.name);
            }
        }
    }

    void checks_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<int>("lastChecked");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        QTest::addColumn<QStringList>("normalised");
        const QString wrong = u"ошибка в исходных данных. Уточните их."_qs;
        QTest::newRow("empty") << QStringList { QString() } << 0 << u"не введены исходные данные"_qs << 0
                               << QStringList {};
        QTest::newRow("lone point in the second") << QStringList { u"5"_qs, u"."_qs } << 1
                                                  << u"одной точки в исходных данных маловато"_qs << 1
                                                  << QStringList { u"5"_qs };
        QTest::newRow("lone comma") << QStringList { u","_qs } << 0 << u"одной запятой в исходных данных маловато"_qs
                                    << 0 << QStringList {};
        QTest::newRow("point where a comma belongs") << QStringList { u"007,50"_qs, u"1.5"_qs } << 1
            << wrong + u"\nСкорее всего, вместо запятой стоит точка (или наоборот)"_qs << 1
            << QStringList { u"7,5"_qs };
        QTest::newRow("pasted negative") << QStringList { u"-2"_qs } << 0 << wrong << 0 << QStringList {};
        QTest::newRow("all pass, normalised") << QStringList { u"007,50"_qs, u"0"_qs, u"3,"_qs } << 2 << QString()
                                              << -1 << QStringList { u"7,5"_qs, u"0"_qs, u"3"_qs };
        QTest::newRow("right column untested") << QStringList { u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, QString(), QString() }
                                               << 5 << QString() << -1
                                               << QStringList { u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs };
        QTest::newRow("tiny and huge stay plain decimals")
            << QStringList { u"0,000030"_qs, u"5000000000000000"_qs } << 1 << QString() << -1
            << QStringList { u"0,00003"_qs, u"5000000000000000"_qs };
    }

    void checks()
    {
        QFETCH(QStringList, given);
        QFETCH(int, lastChecked);
        QFETCH(QString, message);
        QFETCH(int, focus);
        QFETCH(QStringList, normalised);
        std::array<QString, kSolidInputs> texts;
        for (int i = 0; i < given.size(); ++i)
            texts[i] = given[i];
        const GivenCheck check = checkGiven(texts, lastChecked);
        QCOMPARE(check.message, message);
        QCOMPARE(check.focus, focus);
        for (int i = 0; i < kSolidInputs; ++i)
            QCOMPARE(check.normalised[i].value_or(u"none"_qs), normalised.value(i, u"none"_qs));
    }
};

LARBEN_TEST_MAIN(TestSolids)
#include "test_solids.moc"
