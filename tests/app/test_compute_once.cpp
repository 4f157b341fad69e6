// A window with dependent lists computes once per user action: a click on a
// list entry, a picture or a mode option ("Считать …") refills the lists
// after the changed one and then computes a single time. Each window counts
// its computations in its "computations" property.
#include "common/ui/compute_count_ui.h"
#include "tests/support/test_support.h"

using namespace Qt::StringLiterals;

class ComputeOnceTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void oneActionComputesOnce_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("action");

        const QStringList none;
        // Copper pipes: method -> grades -> diameters -> walls; the length
        // code -> the special codes.
        QTest::newRow("copper: method option") << u"Трубы_медные"_s << none << u"click:Опция2"_s;
        QTest::newRow("copper: grade") << u"Трубы_медные"_s << none << u"pick:Комбо1:1"_s;
        QTest::newRow("copper: grade, pressed pipes") << u"Трубы_медные"_s << QStringList{ u"click:Опция2"_s }
                                                      << u"pick:Комбо1:1"_s;
        QTest::newRow("copper: diameter") << u"Трубы_медные"_s << none << u"entry:Список1:2"_s;
        QTest::newRow("copper: wall") << u"Трубы_медные"_s << QStringList{ u"entry:Список1:10"_s }
                                       << u"entry:Список2:1"_s;
        QTest::newRow("copper: length code") << u"Трубы_медные"_s << none << u"pick:Комбо4:1"_s;
        QTest::newRow("copper: Считать length") << u"Трубы_медные"_s << none << u"click:Опция5"_s;
        // Stainless pipes: standard -> grades and diameters -> walls.
        QTest::newRow("stainless: standard option") << u"Форма29"_s << none << u"click:Опция4"_s;
        QTest::newRow("stainless: grade") << u"Форма29"_s << none << u"pick:Комбо1:1"_s;
        QTest::newRow("stainless: diameter") << u"Форма29"_s << none << u"entry:Список1:1"_s;
        QTest::newRow("stainless: wall") << u"Форма29"_s << none << u"entry:Список2:1"_s;
        QTest::newRow("stainless: Считать length") << u"Форма29"_s << none << u"click:Опция2"_s;
        // Pipe blanks: kind -> grades and diameters -> walls.
        QTest::newRow("pipe blanks: kind option") << u"Трубы_заготовки"_s << none << u"click:Опция2"_s;
        QTest::newRow("pipe blanks: grade") << u"Трубы_заготовки"_s << none << u"pick:Комбо1:1"_s;
        QTest::newRow("pipe blanks: grade, cold blanks") << u"Трубы_заготовки"_s << QStringList { u"click:Опция2"_s }
                                                         << u"pick:Комбо1:1"_s;
        QTest::newRow("pipe blanks: diameter") << u"Трубы_заготовки"_s << none << u"entry:Список1:1"_s;
        QTest::newRow("pipe blanks: wall") << u"Трубы_заготовки"_s << none << u"entry:Список2:1"_s;
        QTest::newRow("pipe blanks: Считать length") << u"Трубы_заготовки"_s << none << u"click:Опция4"_s;
        // Welded pipes: standard -> diameters -> walls.
        QTest::newRow("welded: standard option") << u"Трубы_свар"_s << none << u"click:Опция2"_s;
        QTest::newRow("welded: diameter") << u"Трубы_свар"_s << none << u"entry:Комбо7:1"_s;
        QTest::newRow("welded: wall") << u"Трубы_свар"_s << none << u"entry:Комбо8:1"_s;
        QTest::newRow("welded: Считать length") << u"Трубы_свар"_s << none << u"click:Опция5"_s;
        // Meshes: standard -> shape and first list -> second list.
        QTest::newRow("meshes: standard picture") << u"Setki"_s << none << u"click:И_0(2)"_s;
        QTest::newRow("meshes: standard list") << u"Setki"_s << none << u"pick:Комбо6:3"_s;
        QTest::newRow("meshes: first list") << u"Setki"_s << none << u"pick:Комбо1:1"_s;
        QTest::newRow("meshes: second list") << u"Setki"_s << none << u"pick:Комбо2:1"_s;
        QTest::newRow("meshes: shape") << u"Setki"_s << QStringList{ u"click:И_0(4)"_s } << u"pick:Комбо3:1"_s;
        QTest::newRow("meshes: coating") << u"Setki"_s << QStringList{ u"click:И_0(6)"_s } << u"pick:Комбо3:1"_s;
        QTest::newRow("meshes: number of a shape") << u"Setki"_s << QStringList{ u"click:И_0(4)"_s }
                                                   << u"pick:Комбо1:1"_s;
        // Balls: the size puts its diameter into the diameter box.
        QTest::newRow("balls: size") << u"Шары"_s << none << u"entry:Список1:3"_s;
        QTest::newRow("balls: group") << u"Шары"_s << none << u"pick:Комбо1:2"_s;
        QTest::newRow("balls: Считать count") << u"Шары"_s << none << u"click:Опция2"_s;
        QTest::newRow("balls: Считать mass") << u"Шары"_s << QStringList{ u"click:Опция2"_s } << u"click:Опция1"_s;
        // Clamps: the size and the material.
        QTest::newRow("clamps: size") << u"Homut"_s << none << u"entry:Список1:4"_s;
        QTest::newRow("clamps: material") << u"Homut"_s << none << u"pick:Комбо5:2"_s;
        // Sections: the series or flange option refills the size list.
        QTest::newRow("channels: series option") << u"Форма16"_s << none << u"click:Опция4"_s;
        QTest::newRow("channels: size") << u"Форма16"_s << none << u"pick:N:2"_s;
        QTest::newRow("channels: Считать length") << u"Форма16"_s << none << u"click:Опция2"_s;
        QTest::newRow("bent angles: legs option") << u"Форма42"_s << none << u"click:Опция4"_s;
        QTest::newRow("bent angles: steel option") << u"Форма42"_s << none << u"click:Опция6"_s;
        QTest::newRow("bent angles: size") << u"Форма42"_s << none << u"pick:N:2"_s;
        QTest::newRow("bent channels: flange option") << u"Форма25"_s << none << u"click:Опция4"_s;
        QTest::newRow("bent channels: steel option") << u"Форма25"_s << none << u"click:Опция6"_s;
        QTest::newRow("bent channels: size") << u"Форма25"_s << none << u"pick:N:2"_s;
        QTest::newRow("bent channels: Считать length") << u"Форма25"_s << none << u"click:Опция2"_s;
        // Threads: the diameter fills the pitch list.
        QTest::newRow("buttress: diameter") << u"Rez_up45"_s << none << u"entry:Список1:3"_s;
        QTest::newRow("buttress: pitch") << u"Rez_up45"_s << none << u"entry:Список2:0"_s;
        QTest::newRow("instrument metric: diameter") << u"Rez_metr_pr"_s << none << u"entry:Список1:3"_s;
        QTest::newRow("instrument metric: pitch") << u"Rez_metr_pr"_s << QStringList { u"entry:Список1:10"_s }
                                                  << u"entry:Список2:0"_s;
        QTest::newRow("run-outs: type") << u"Сбеги"_s << none << u"pick:Комбо1:1"_s;
        QTest::newRow("run-outs: side") << u"Сбеги"_s << none << u"pick:Комбо3:1"_s;
        QTest::newRow("run-outs: size") << u"Сбеги"_s << none << u"pick:Комбо2:1"_s;
        QTest::newRow("run-outs: tool angle") << u"Сбеги"_s << none << u"pick:Комбо4:1"_s;
        QTest::newRow("run-outs: groove type") << u"Сбеги"_s << none << u"pick:Комбо6:1"_s;
        // Welding: the joint fills the thicknesses, the group the brands.
        QTest::newRow("electrodes: joint") << u"Форма39"_s << none << u"pick:Комбо1:2"_s;
        QTest::newRow("electrodes: thickness") << u"Форма39"_s << none << u"pick:Комбо2:1"_s;
        QTest::newRow("pipe joints: joint") << u"Форма45"_s << none << u"pick:Комбо1:1"_s;
        QTest::newRow("pipe joints: electrode group") << u"Форма45"_s << none << u"pick:Комбо6:0"_s;
        QTest::newRow("pipe joints: electrode brand") << u"Форма45"_s << none << u"pick:Комбо7:0"_s;
        QTest::newRow("pipe joints: Считать") << u"Форма45"_s << none << u"click:Комманда1"_s;
        // Roughness by operation: the operation fills the characters.
        QTest::newRow("operation roughness: operation") << u"Sheroch"_s << none << u"entry:Список1:2"_s;
        QTest::newRow("operation roughness: character") << u"Sheroch"_s << none << u"pick:Комбо1:1"_s;
        // Sheet blank: the layout option and both buttons, on typed sizes
        // and count; the layout option is chosen last, so that the count
        // is left before the action.
        const QStringList sheetSizes { u"key:Текст1:2"_s, u"key:Текст2:100"_s, u"key:Текст3:200"_s,
            u"key:Текст5:4"_s, u"click:Опция1"_s };
        QTest::newRow("sheet blank: layout option") << u"Форма53"_s << sheetSizes << u"click:Опция2"_s;
        QTest::newRow("sheet blank: theoretical blank") << u"Форма53"_s << sheetSizes << u"click:Комманда3"_s;
        QTest::newRow("sheet blank: Считать") << u"Форма53"_s << sheetSizes + QStringList { u"click:Комманда3"_s }
                                              << u"click:Комманда2"_s;
        QTest::newRow("sheet blank: Считать before the blank") << u"Форма53"_s << sheetSizes << u"click:Комманда2"_s;
        // Cutting allowances: the three lists and the cutting option.
        QTest::newRow("cutting allowances: steel group") << u"Форма57"_s << none << u"pick:Комбо1:1"_s;
        QTest::newRow("cutting allowances: thickness") << u"Форма57"_s << none << u"pick:Комбо2:1"_s;
        QTest::newRow("cutting allowances: sheet size") << u"Форма57"_s << none << u"pick:Комбо3:1"_s;
        QTest::newRow("cutting allowances: machine option") << u"Форма57"_s << none << u"click:Опция2"_s;
        // Corner cutting: each key typed in the side.
        QTest::newRow("corner cutting: side key") << u"Faski"_s << QStringList { u"key:Текст1:4"_s }
                                                  << u"key:Текст1:0"_s;
        // Developments: "Считать" on the typed sizes.
        QTest::newRow("developments: Считать") << u"Форма22"_s
                                               << QStringList { u"key:Текст1:2"_s, u"key:Текст2:50"_s,
                                                      u"key:Текст3:90"_s }
                                               << u"click:Комманда1"_s;
        // Spring blank: "Считать" on the typed sizes.
        QTest::newRow("spring blank: Считать") << u"Форма24"_s
                                               << QStringList { u"key:D:20"_s, u"key:D1:2"_s, u"key:h:50"_s,
                                                      u"key:t:5"_s }
                                               << u"click:Комманда1"_s;
        // I-beams: the number, both mode options and a typed key.
        QTest::newRow("ibeams: number") << u"Dwutawr_1"_s << none << u"pick:Комбо1:2"_s;
        QTest::newRow("ibeams: length by mass option") << u"Dwutawr_1"_s << none << u"click:Опция2"_s;
        QTest::newRow("ibeams: mass by length option") << u"Dwutawr_1"_s << QStringList { u"click:Опция2"_s }
                                                       << u"click:Опция1"_s;
        QTest::newRow("ibeams: length key") << u"Dwutawr_1"_s << none << u"key:L:0"_s;
        // Chain: the unit, the three mode options and a typed key.
        const QStringList chainGiven { u"key:Текст1:10"_s, u"key:Текст2:5"_s };
        QTest::newRow("chain: unit") << u"Цепь_к"_s << chainGiven << u"pick:Комбо1:1"_s;
        QTest::newRow("chain: by length option") << u"Цепь_к"_s << chainGiven << u"click:Опция2"_s;
        QTest::newRow("chain: by mass option") << u"Цепь_к"_s << chainGiven + QStringList { u"click:Опция2"_s }
                                               << u"click:Опция1"_s;
        QTest::newRow("chain: by count option") << u"Цепь_к"_s << chainGiven << u"click:Опция3"_s;
        QTest::newRow("chain: by count option, decimal given")
            << u"Цепь_к"_s << QStringList { u"key:Текст1:10,0"_s, u"key:Текст2:5"_s } << u"click:Опция3"_s;
        QTest::newRow("chain: given key") << u"Цепь_к"_s << chainGiven << u"key:Текст1:0"_s;
        // Tapers: the taper entry.
        QTest::newRow("tapers: taper") << u"Форма11"_s << none << u"entry:Список1:3"_s;
        // Roughness: kind -> methods -> classes.
        QTest::newRow("roughness: kind") << u"Форма27"_s << none << u"pick:Комбо1:1"_s;
        QTest::newRow("roughness: method") << u"Форма27"_s << none << u"pick:Комбо2:1"_s;
        QTest::newRow("roughness: class") << u"Форма27"_s << none << u"pick:Комбо3:1"_s;
        // Angle tolerances: the degree and the interval.
        QTest::newRow("angle tolerances: first list") << u"Форма62"_s << none << u"pick:Комбо1:1"_s;
        QTest::newRow("angle tolerances: second list") << u"Форма62"_s << none << u"pick:Комбо2:1"_s;
        // General tolerances: kind -> intervals, degree.
        QTest::newRow("general tolerances: kind") << u"Форма63"_s << none << u"pick:Комбо1:1"_s;
        QTest::newRow("general tolerances: interval") << u"Форма63"_s << none << u"pick:Комбо2:1"_s;
        QTest::newRow("general tolerances: degree") << u"Форма63"_s << none << u"pick:Комбо3:1"_s;
        // Form and position tolerances: kind -> intervals, degree.
        QTest::newRow("form tolerances: kind") << u"Форма64"_s << none << u"pick:Комбо1:1"_s;
        QTest::newRow("form tolerances: interval") << u"Форма64"_s << none << u"pick:Комбо2:1"_s;
        QTest::newRow("form tolerances: degree") << u"Форма64"_s << none << u"pick:Комбо3:1"_s;
    }

    void oneActionComputesOnce()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, before);
        QFETCH(QString, action);
        QWidget* w = testing_support::open(window);
        for (const QString& step : before)
            testing_support::performStep(w, step);
        testing_support::takeMessages();
        resetComputationCount(w);
        testing_support::performStep(w, action);
        QCOMPARE(computationCount(w), 1);
        // The inputs set up are valid: the action computes without a message.
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
    }
};

LARBEN_TEST_MAIN(ComputeOnceTest)
#include "test_compute_once.moc"
