// The bodies of revolution in the solids window as their user meets them:
// chosen through "Тела вращения", typed, computed with "Считать", the
// refusals with their messages and focus, the variant А/Б switch and the
// number of teeth.
#include "geometry/solids/solids_window.h"
#include "tests/geometry/solids/solids_controls.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

using testing_support::chooseFromMenu;
using testing_support::clickEntry;
using testing_support::open;
using testing_support::pickEntry;
using testing_support::retype;
using testing_support::takeMessageTexts;
using namespace solids_controls;

namespace {

void typeGiven(QWidget* w, const QStringList& given)
{
    for (int i = 0; i < given.size(); ++i)
        retype(input(w, i), given[i]);
}

} // namespace

class TestRevolutionWindow : public QObject {
    Q_OBJECT

private slots:
    void init() { testing_support::setUp(); }
    void cleanup()
    {
        testing_support::closeAllWindows();
        takeMessageTexts();
    }

    void computed_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("cone") << menu::kCone << 0 << QString() << QStringList { u"3"_s, u"4"_s } << u"3"_s
                              << QStringList { u"Образующая"_s, u"Угол между образующей и основанием"_s }
                              << QStringList { u"5"_s, u"53,13"_s, u"73,74"_s, u"216"_s, u"1,5"_s, u"3,125"_s,
                                     u"28,274"_s, u"47,124"_s, u"75,398"_s, u"37,699"_s };
        QTest::newRow("truncated cone") << menu::kTruncatedCone << 2 << QString()
                                        << QStringList { u"2"_s, u"4"_s, u"45"_s } << u"3"_s
                                        << QStringList { u"Радиус нижнего основания"_s, u"Образующая"_s }
                                        << QStringList { u"6"_s, u"5,657"_s, u"12,566"_s, u"113,097"_s, u"142,172"_s,
                                               u"267,836"_s, u"32"_s, u"217,817"_s, u"6,325"_s };
        QTest::newRow("cylinder") << menu::kCylinder << 4 << QString() << QStringList { u"200"_s, u"1000"_s } << u"3"_s
                                  << QStringList { u"Радиус основания"_s, u"Высота"_s }
                                  << QStringList { u"10"_s, u"3,183"_s, u"314,159"_s, u"828,319"_s, u"20,252"_s,
                                         u"63,662"_s, u"9,043"_s, u"10,126"_s };
        QTest::newRow("ball segment") << menu::kBallSegment << 0 << QString() << QStringList { u"5"_s, u"3"_s }
                                      << u"3"_s << QStringList { u"Радиус сечения"_s, u"Высота сегмента шара"_s }
                                      << QStringList { u"4"_s, u"2"_s, u"25,133"_s, u"50,265"_s, u"62,832"_s,
                                             u"113,097"_s, u"54,454"_s };
        QTest::newRow("ball layer Б") << menu::kBallLayer << 0 << u"Вариант Б"_s
                                      << QStringList { u"5"_s, u"8"_s, u"7"_s } << u"3"_s
                                      << QStringList { u"Хорда ''b''"_s, u"Площадь основания"_s }
                                      << QStringList { u"6"_s, u"50,265"_s, u"28,274"_s, u"219,911"_s, u"298,451"_s,
                                             u"454,484"_s };
        QTest::newRow("ball sector") << menu::kBallSector << 0 << QString() << QStringList { u"10"_s, u"8"_s } << u"3"_s
                                     << QStringList { u"Размер ''h''"_s, u"Угол при вершине конуса"_s }
                                     << QStringList { u"4"_s, u"106,26"_s, u"251,327"_s, u"251,327"_s, u"502,655"_s,
                                            u"837,758"_s };
        QTest::newRow("torus") << menu::kTorus << 0 << QString() << QStringList { u"15"_s, u"5"_s } << u"2"_s
                               << QStringList { u"Длина центральной окружности"_s, u"Площадь сечения"_s }
                               << QStringList { u"31,42"_s, u"19,63"_s, u"493,48"_s, u"616,85"_s };
        QTest::newRow("fillet") << menu::kFillet << 0 << QString() << QStringList { u"10"_s, u"5"_s, u"20"_s } << u"3"_s
                                << QStringList { u"Длина сферической части ''L1''"_s, u"Длина цилиндра ''L2''"_s }
                                << QStringList { u"9,33"_s, u"10,67"_s, u"293,115"_s, u"167,602"_s, u"19,635"_s,
                                       u"480,352"_s, u"726,367"_s };
        QTest::newRow("conical sprocket")
            << menu::kSprocket << 0 << u"20"_s << QStringList { u"10"_s, u"9"_s, u"5"_s, u"10"_s } << u"2"_s
            << QStringList { u"Угол ''A''"_s, u"Угол впадины ''C''"_s }
            << QStringList { u"9,02"_s, u"121,45"_s, u"103,45"_s, u"8,24"_s, u"7,41"_s, u"70,4"_s, u"47,76"_s,
                   u"165,08"_s, u"283,24"_s, u"293,56"_s };
    }

    // A solid chosen from the menu, a variant clicked, the extra list and
    // the decimals picked from their lists, the values typed: "Считать"
    // shows every row and the mass.
    void computed()
    {
        QFETCH(QStringList, path);
        QFETCH(int, variant);
        QFETCH(QString, choice);
        QFETCH(QStringList, given);
        QFETCH(QString, decimals);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, rows);
        QWidget* w = chosenSolid(path);
        if (variant > 0)
            clickEntry(variantList(w), variant);
        if (!choice.isEmpty())
            pickEntry(choiceList(w), choice);
        pickEntry(decimalsList(w), decimals);
        typeGiven(w, given);
        calculate(w);
        QCOMPARE(takeMessageTexts(), QStringList());
        QCOMPARE(rowTexts(w, static_cast<int>(rows.size())), rows);
        QCOMPARE(resultCaption(w, 0)->text(), captions[0]);
        QCOMPARE(resultCaption(w, 1)->text(), captions[1]);
        QVERIFY(!massResult(w)->text().isEmpty());
        // Typing empties the results.
        retype(input(w, 0), given[0]);
        QCOMPARE(result(w, 0)->text(), QString());
        QCOMPARE(massResult(w)->text(), QString());
    }

    void refused_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        // The boxes after the refusal, where they are not as typed.
        QTest::addColumn<QStringList>("read");
        QTest::newRow("cone at 90°: the focus stays")
            << menu::kCone << 3 << QString() << QStringList { u"10"_s, u"90"_s } << u"угол должен быть меньше 90°"_s
            << -1 << QStringList();
        // The radii put in order before the limit that speaks of them.
        QTest::newRow("truncated cone of a short generatrix, radii typed larger first")
            << menu::kTruncatedCone << 1 << QString() << QStringList { u"5"_s, u"2"_s, u"3"_s }
            << u"при заданных радиусах образующая\nдолжна быть более 3"_s << 2
            << QStringList { u"2"_s, u"5"_s, u"3"_s };
        QTest::newRow("truncated cone with a negative upper radius")
            << menu::kTruncatedCone << 3 << QString() << QStringList { u"1"_s, u"4"_s, u"45"_s }
            << u"при выбранных данных радиус верхнего основания отрицателен!"_s << 2 << QStringList();
        QTest::newRow("cylinder full surface below twice the base")
            << menu::kCylinder << 2 << QString() << QStringList { u"100"_s, u"150"_s }
            << u"площадь полной поверхности должна быть не менее удвоенной площади основания!"_s << 1 << QStringList();
        QTest::newRow("ball segment cut at the radius")
            << menu::kBallSegment << 0 << QString() << QStringList { u"5"_s, u"5"_s }
            << u"радиус шара должен быть больше расстояния от центра до сечения"_s << 1 << QStringList();
        QTest::newRow("ball layer А above the bound")
            << menu::kBallLayer << 0 << QString() << QStringList { u"10"_s, u"15"_s, u"4"_s }
            << u"при данном варианте и указанных значениях радиуса и хорды\nвысота слоя должна быть не более 3,385!"_s
            << 2 << QStringList();
        QTest::newRow("ball sector") << menu::kBallSector << 0 << QString() << QStringList { u"5"_s, u"6"_s }
                                     << u"радиус сечения ''r'' не может превышать радиус шара!"_s << 1 << QStringList();
        QTest::newRow("torus") << menu::kTorus << 0 << QString() << QStringList { u"30"_s, u"20"_s }
                               << u"Диаметр ''D''  должен быть больше\nудвоенного диаметра ''d''!"_s << 1 << QStringList();
        QTest::newRow("fillet too short") << menu::kFillet << 0 << QString() << QStringList { u"10"_s, u"5"_s, u"9"_s }
                                          << u"общая длина галтели\nдолжна быть более 9,33!"_s << 2 << QStringList();
        QTest::newRow("sprocket leaning beyond 90°")
            << menu::kSprocket << 0 << u"20"_s << QStringList { u"10"_s, u"9"_s, u"5"_s, u"91"_s }
            << u"угол ''В'' должен быть не более 90°"_s << 3 << QStringList();
    }

    // A refusal shows its message, moves the focus where it says and leaves
    // the rows and the mass empty; the boxes show the given values as the
    // solid reads them (two lengths in order), as the message speaks of them.
    void refused()
    {
        QFETCH(QStringList, path);
        QFETCH(int, variant);
        QFETCH(QString, choice);
        QFETCH(QStringList, given);
        QFETCH(QString, message);
        QFETCH(int, focus);
        QWidget* w = chosenSolid(path);
        if (variant > 0)
            clickEntry(variantList(w), variant);
        if (!choice.isEmpty())
            pickEntry(choiceList(w), choice);
        typeGiven(w, given);
        calculate(w);
        QCOMPARE(takeMessageTexts(), QStringList { message });
        // Without a focus of its own the refusal leaves it on the button.
        QWidget* focused = focus < 0 ? static_cast<QWidget*>(computeButton(w)) : input(w, focus);
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(rowTexts(w, kSolidRowsShown), QStringList(kSolidRowsShown, QString()));
        QCOMPARE(massResult(w)->text(), QString());
        QStringList shown;
        for (qsizetype i = 0; i < given.size(); ++i)
            shown << input(w, static_cast<int>(i))->text();
        QFETCH(QStringList, read);
        QCOMPARE(shown, read.isEmpty() ? given : read);
    }

    // A result wider than its box shows its beginning: the cylinder of
    // radius 1000 and height 10000 holds 10¹⁰·π in the volume box.
    void longResultShowsItsBeginning()
    {
        QWidget* w = chosenSolid(menu::kCylinder);
        clickEntry(variantList(w), 0);
        pickEntry(decimalsList(w), u"3"_s);
        typeGiven(w, { u"1000"_s, u"10000"_s });
        calculate(w);
        QCOMPARE(takeMessageTexts(), QStringList());
        QLineEdit* volume = result(w, 3);
        QCOMPARE(volume->text(), u"31415926535,898"_s);
        // The text takes the whole box, with no room for the box's margins.
        QVERIFY(volume->fontMetrics().horizontalAdvance(volume->text()) >= volume->width());
        QCoreApplication::processEvents();
        QCOMPARE(volume->cursorPosition(), 0);
        // Computed again to the same text, it still shows its beginning.
        calculate(w);
        QCoreApplication::processEvents();
        QCOMPARE(volume->text(), u"31415926535,898"_s);
        QCOMPARE(volume->cursorPosition(), 0);
    }

    // The given lengths of the cone are put in order in their boxes.
    void coneLengthsPutInOrder()
    {
        QWidget* w = chosenSolid(menu::kCone);
        clickEntry(variantList(w), 1);
        QCOMPARE(inputCaption(w, 1)->text(), u"Образующая"_s);
        typeGiven(w, { u"5"_s, u"3"_s });
        calculate(w);
        QCOMPARE(input(w, 0)->text(), u"3"_s);
        QCOMPARE(input(w, 1)->text(), u"5"_s);
        QCOMPARE(result(w, 0)->text(), u"4"_s);
        QCOMPARE(result(w, 9)->text(), u"37,699"_s);
        QCOMPARE(massResult(w)->text(), u"0"_s);
    }

    // The cylinder's long last caption of the left column has the room of
    // the hidden box beside it: it keeps the font of the other captions.
    void cylinderCaptionKeepsItsFont()
    {
        QWidget* w = chosenSolid(menu::kCylinder);
        QLabel* caption = resultCaption(w, 6);
        QCOMPARE(caption->text(), u"Угол между диагональю осевого сечения и основанием"_s);
        QVERIFY(caption->isVisibleTo(w));
        QVERIFY(!result(w, 13)->isVisibleTo(w));
        QCOMPARE(caption->font().pointSizeF(), resultCaption(w, 0)->font().pointSizeF());
        QVERIFY(QFontMetrics(caption->font()).horizontalAdvance(caption->text()) <= caption->width());
    }

    // Tiny lengths put in order stay plain decimals, which the key filter of
    // the boxes can take back; a run that cannot be shown (a huge
    // generatrix) leaves them as typed.
    void lengthsPutInOrderStayPlain_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("ordered");
        QTest::newRow("cone: tiny radius, huge generatrix, failing")
            << menu::kCone << 1 << QStringList { u"5000000000000000"_s, u"0,00003"_s }
            << QStringList { u"5000000000000000"_s, u"0,00003"_s };
        QTest::newRow("truncated cone: tiny radii")
            << menu::kTruncatedCone << 0 << QStringList { u"0,00005"_s, u"0,00003"_s, u"1"_s }
            << QStringList { u"0,00003"_s, u"0,00005"_s };
    }
    void lengthsPutInOrderStayPlain()
    {
        QFETCH(QStringList, path);
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        QFETCH(QStringList, ordered);
        QWidget* w = chosenSolid(path);
        clickEntry(variantList(w), variant);
        typeGiven(w, given);
        calculate(w);
        takeMessageTexts();
        QCOMPARE((QStringList { input(w, 0)->text(), input(w, 1)->text() }), ordered);
    }

    // "Вариант Б" recomputes at once with the same captions, and back.
    void segmentVariantSwitch()
    {
        QWidget* w = chosenSolid(menu::kBallSegment);
        typeGiven(w, { u"5"_s, u"3"_s });
        calculate(w);
        QCOMPARE(result(w, 1)->text(), u"2"_s);
        const QStringList captions { resultCaption(w, 0)->text(), resultCaption(w, 4)->text() };
        const QImage pictureA = sketch(w)->pixmap().toImage();
        pickEntry(choiceList(w), u"Вариант Б"_s);
        QCOMPARE(rowTexts(w, 7), (QStringList { u"4"_s, u"8"_s, u"25,133"_s, u"50,265"_s, u"251,327"_s,
                                     u"301,593"_s, u"469,145"_s }));
        QCOMPARE((QStringList { resultCaption(w, 0)->text(), resultCaption(w, 4)->text() }), captions);
        QVERIFY(sketch(w)->pixmap().toImage() != pictureA);
        pickEntry(choiceList(w), u"Вариант А"_s);
        QCOMPARE(result(w, 1)->text(), u"2"_s);
        QCOMPARE(sketch(w)->pixmap().toImage(), pictureA);
        QCOMPARE(takeMessageTexts(), QStringList());
    }

    // Another number of teeth recomputes at once.
    void sprocketTeeth()
    {
        QWidget* w = chosenSolid(menu::kSprocket);
        QCOMPARE(choiceList(w)->currentText(), u"3"_s);
        QCOMPARE(choiceCaption(w)->text(), u"Количество зубьев"_s);
        pickEntry(decimalsList(w), u"2"_s);
        typeGiven(w, { u"10"_s, u"9"_s, u"5"_s, u"10"_s });
        pickEntry(choiceList(w), u"20"_s);
        QCOMPARE(result(w, 3)->text(), u"8,24"_s);
        QCOMPARE(result(w, 9)->text(), u"293,56"_s);
        QCOMPARE(takeMessageTexts(), QStringList());
        // Three teeth cannot take valleys of 9 on a diameter of 10.
        pickEntry(choiceList(w), u"3"_s);
        QCOMPARE(takeMessageTexts(),
            QStringList { u"при заданном диаметре ''d3'' и количестве зубьев \nдиаметр основания по впадинам должен быть менее 5!"_s });
        QCOMPARE(result(w, 9)->text(), QString());
        QCOMPARE(QApplication::focusWidget(), input(w, 1));
    }

private:
    static constexpr int kSolidRowsShown = 10;
};

LARBEN_TEST_MAIN(TestRevolutionWindow)
#include "test_revolution_window.moc"
