// The solids window as its user meets it: the opening state, a solid chosen
// through the menus with its variants, layout and extra choices, the checks
// of "Считать", the ball computed and recomputed, the mass and its density,
// and results sent to register X.
#include "common/ui/messages_ui.h"
#include "common/ui/form_ui.h"
#include "geometry/solids/solids.h"
#include "geometry/solids/solids_window.h"
#include "tests/geometry/solids/solids_controls.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using testing_support::chooseFromMenu;
using testing_support::clickEntry;
using testing_support::open;
using testing_support::pasteText;
using testing_support::pickEntry;
using testing_support::retype;
using testing_support::takeMessageTexts;
using testing_support::typeKeys;
using namespace solids_controls;


namespace {

QStringList shownInputs(QWidget* w)
{
    QStringList shown;
    for (int i = 0; i < kSolidInputs; ++i) {
        if (input(w, i)->isVisibleTo(w))
            shown << QString::number(i);
    }
    return shown;
}

int lastShownRow(QWidget* w)
{
    int last = -1;
    for (int i = 0; i < kSolidRows; ++i) {
        if (row(w, i)->isVisibleTo(w) && rowCaption(w, i)->isVisibleTo(w))
            last = i;
    }
    return last;
}

QWidget* ballWithRadius(const QString& radius)
{
    QWidget* w = chosenSolid({ u"wr_0"_qs, u"wr_6"_qs });
    retype(input(w, 0), radius);
    calculate(w);
    return w;
}

} // namespace

class TestSolidsWindow : public QObject {
    Q_OBJECT

private slots:
    void init() { testing_support::setUp(); }
    void cleanup()
    {
        testing_support::closeAllWindows();
        takeMessageTexts();
    }

    void opening()
    {
        QWidget* w = open(QStringLiteral("Tela"));
        QVERIFY(child<QLabel>(w, u"Метка21"_qs)->isVisibleTo(w));
        QCOMPARE(child<QLabel>(w, u"Метка21"_qs)->text(), u"Выберите в меню нужное пространственное тело"_qs);
        QCOMPARE(list(w, 2)->currentText(), u"3"_qs);
        QCOMPARE(list(w, 3)->currentText(), u"градусах"_qs);
        QCOMPARE(list(w, 5)->currentText(), u"Сталь конструкционная"_qs);
        QCOMPARE(list(w, 5)->count(), 59);
        QCOMPARE(mass(w)->text(), QString());
        QCOMPARE(shownInputs(w), QStringList());
        QCOMPARE(lastShownRow(w), -1);
        QCOMPARE(variants(w)->count(), 0);
        calculate(w);
        QCOMPARE(takeMessageTexts(), QStringList());
        QCOMPARE(mass(w)->text(), QString());
    }

    void menuChoice_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("firstVariant");
        QTest::addColumn<int>("variantCount");
        QTest::addColumn<int>("lastInput");
        QTest::addColumn<int>("lastRow");
        QTest::newRow("equal edges on a square")
            << QStringList { u"piram_0"_qs, u"pir_b_0"_qs, u"pir_b_6"_qs }
            << u"Пирамида с равными боковыми сторонами в основании квадрат"_qs
            << u"Сторона основания и высота пирамиды"_qs << 9 << 1 << 12;
        QTest::newRow("cube") << QStringList { u"mnog_0"_qs, u"mn_2"_qs } << u"Куб"_qs << u"Ребро куба"_qs << 8 << 0
                              << 6;
        QTest::newRow("ball") << QStringList { u"wr_0"_qs, u"wr_6"_qs } << u"Шар"_qs << u"Радиус шара"_qs << 3 << 0
                              << 1;
        QTest::newRow("oblique parallelepiped") << QStringList { u"par_0"_qs, u"par_n"_qs }
                                                << u"Наклонный параллелепипед"_qs
                                                << u"3 ребра, угол в основании, углы между бок. ребром  и 2 смежными ребрами"_qs
                                                << 2 << 5 << 13;
        QTest::newRow("right prism on a trapezoid") << QStringList { u"Priz_0"_qs, u"Priz_1"_qs, u"priz_trap"_qs }
                                                    << u"Прямая призма в основании трапеция"_qs
                                                    << u"Стороны основания и высота призмы"_qs << 1 << 4 << 10;
    }

    // A menu item sets the title, fills the variants with the first one
    // chosen and shows the solid's inputs and rows.
    void menuChoice()
    {
        QFETCH(QStringList, path);
        QFETCH(QString, title);
        QFETCH(QString, firstVariant);
        QFETCH(int, variantCount);
        QFETCH(int, lastInput);
        QFETCH(int, lastRow);
        QWidget* w = open(QStringLiteral("Tela"));
        chooseFromMenu(w, path);
        QCOMPARE(child<QLabel>(w, u"Метка0"_qs)->text(), title);
        QVERIFY(!child<QLabel>(w, u"Метка21"_qs)->isVisibleTo(w));
        QCOMPARE(variants(w)->count(), variantCount);
        QCOMPARE(variants(w)->currentRow(), 0);
        QCOMPARE(variants(w)->currentItem()->text(), firstVariant);
        QCOMPARE(shownInputs(w).size(), lastInput + 1);
        QCOMPARE(lastShownRow(w), lastRow);
    }

    // The N-gonal pyramid shows its number of sides and its inputs a row
    // lower; the torus after it puts them back and hides the number.
    void layoutFollowsTheSolid()
    {
        QWidget* w = open(QStringLiteral("Tela"));
        chooseFromMenu(w, { u"piram_0"_qs, u"pir_0"_qs, u"pir_n"_qs });
        QVERIFY(list(w, 1)->isVisibleTo(w));
        QCOMPARE(list(w, 1)->currentText(), u"5"_qs);
        QCOMPARE(list(w, 1)->count(), 196);
        QCOMPARE(child<QLabel>(w, u"МеткаКомбо1"_qs)->text(), u"Количество сторон"_qs);
        QCOMPARE(input(w, 0)->y(), tw(600));
        QCOMPARE(input(w, 1)->y(), tw(960));
        chooseFromMenu(w, { u"wr_0"_qs, u"wr_4"_qs });
        QCOMPARE(input(w, 0)->y(), tw(240));
        QCOMPARE(input(w, 1)->y(), tw(600));
        QVERIFY(!list(w, 1)->isVisibleTo(w));
        QVERIFY(!child<QLabel>(w, u"МеткаКомбо1"_qs)->isVisibleTo(w));
        QCOMPARE(variants(w)->count(), 1);
    }

    void prismFaces()
    {
        QWidget* w = open(QStringLiteral("Tela"));
        chooseFromMenu(w, { u"Priz_0"_qs, u"pr_0"_qs, u"pr_n"_qs });
        QCOMPARE(list(w, 1)->currentText(), u"5"_qs);
        QVERIFY(list(w, 4)->isVisibleTo(w));
        QCOMPARE(testing_support::entries(list(w, 4)), (QStringList { u"2"_qs, u"3"_qs }));
        QCOMPARE(list(w, 4)->currentText(), u"2"_qs);
        QCOMPARE(child<QLabel>(w, u"Метка1(3)"_qs)->text(), u"Кол-во боковых граней, соединяемых сечением AВСD"_qs);
        QVERIFY(!input(w, 3)->isVisibleTo(w));
        pickEntry(list(w, 1), u"7"_qs);
        QCOMPARE(testing_support::entries(list(w, 4)), (QStringList { u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs }));
    }

    void polyhedronDescription()
    {
        QWidget* w = open(QStringLiteral("Tela"));
        chooseFromMenu(w, { u"mnog_0"_qs, u"mn_2"_qs });
        QVERIFY(child<QLabel>(w, u"Метка3"_qs)->isVisibleTo(w));
        QVERIFY(child<QLabel>(w, u"Метка3"_qs)->text().startsWith(u"Гексаэдр (куб) - правильный"_qs));
        chooseFromMenu(w, { u"wr_0"_qs, u"wr_6"_qs });
        QVERIFY(!child<QLabel>(w, u"Метка3"_qs)->isVisibleTo(w));
    }

    void ballSegmentVariants()
    {
        auto* w = static_cast<Tela*>(open(QStringLiteral("Tela")));
        chooseFromMenu(w, { u"wr_0"_qs, u"wr_7"_qs });
        QCOMPARE(list(w, 1)->currentText(), u"Вариант А"_qs);
        QCOMPARE(w->solidNo(), 7);
        pickEntry(list(w, 1), u"Вариант Б"_qs);
        QCOMPARE(w->solidNo(), 107);
        QCOMPARE(variants(w)->count(), 3);
        chooseFromMenu(w, { u"wr_0"_qs, u"wr_7"_qs });
        QCOMPARE(list(w, 1)->currentText(), u"Вариант А"_qs);
        QCOMPARE(w->solidNo(), 7);
    }

    void ball()
    {
        QWidget* w = ballWithRadius(u"2"_qs);
        QCOMPARE(row(w, 0)->text(), u"50,265"_qs);
        QCOMPARE(row(w, 1)->text(), u"33,51"_qs);
        QCOMPARE(rowCaption(w, 0)->text(), u"Площадь поверхности"_qs);
        QCOMPARE(rowCaption(w, 1)->text(), u"Объем шара"_qs);
        QCOMPARE(mass(w)->text(), u"0"_qs);
        // The decimals recompute at once.
        pickEntry(list(w, 2), u"1"_qs);
        QCOMPARE(row(w, 0)->text(), u"50,3"_qs);
        QCOMPARE(row(w, 1)->text(), u"33,5"_qs);
        // Another variant sets its captions and empties the results without
        // computing.
        clickEntry(variants(w), 2);
        QCOMPARE(child<QLabel>(w, u"Метка1(0)"_qs)->text(), u"Объем шара"_qs);
        QCOMPARE(rowCaption(w, 0)->text(), u"Радиус шара"_qs);
        QCOMPARE(row(w, 0)->text(), QString());
        QCOMPARE(mass(w)->text(), QString());
        pickEntry(list(w, 2), u"3"_qs);
        retype(input(w, 0), u"1000000"_qs);
        calculate(w);
        QCOMPARE(row(w, 0)->text(), u"62,035"_qs);
        QCOMPARE(mass(w)->text(), u"7,85"_qs);
        // Typing empties the results.
        typeKeys(input(w, 0), u"0"_qs);
        QCOMPARE(row(w, 0)->text(), QString());
        QCOMPARE(mass(w)->text(), QString());
        QCOMPARE(takeMessageTexts(), QStringList());
    }

    void checks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString wrong = u"ошибка в исходных данных. Уточните их."_qs;
        QTest::newRow("nothing typed") << QString() << u"не введены исходные данные"_qs;
        QTest::newRow("lone point") << u"."_qs << u"одной точки в исходных данных маловато"_qs;
        QTest::newRow("lone comma") << u","_qs << u"одной запятой в исходных данных маловато"_qs;
        QTest::newRow("point for a comma") << u"1.5"_qs
                                           << wrong + u"\nСкорее всего, вместо запятой стоит точка (или наоборот)"_qs;
    }

    void checks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QWidget* w = ballWithRadius(typed);
        QCOMPARE(takeMessageTexts(), QStringList { message });
        QCOMPARE(QApplication::focusWidget(), input(w, 0));
        QCOMPARE(row(w, 0)->text(), QString());
        QCOMPARE(mass(w)->text(), QString());
    }

    void pastedNegativeRefused()
    {
        QWidget* w = ballWithRadius(u"2"_qs);
        pasteText(input(w, 0), u"-2"_qs);
        calculate(w);
        QCOMPARE(takeMessageTexts(), QStringList { u"ошибка в исходных данных. Уточните их."_qs });
        QCOMPARE(QApplication::focusWidget(), input(w, 0));
        // A run from a list fails quietly and leaves everything empty.
        pickEntry(list(w, 2), u"2"_qs);
        QCOMPARE(takeMessageTexts(), QStringList());
        QCOMPARE(row(w, 0)->text(), QString());
        QCOMPARE(mass(w)->text(), QString());
    }

    void inputNormalised()
    {
        QWidget* w = ballWithRadius(u"007,50"_qs);
        QCOMPARE(input(w, 0)->text(), u"7,5"_qs);
        QCOMPARE(row(w, 0)->text(), u"706,858"_qs);
    }

    // Decimals shortened to no number fail the run: every result empties.
    void decimalsEditedAway()
    {
        QWidget* w = ballWithRadius(u"2"_qs);
        typeKeys(list(w, 2), u"\b"_qs);
        QCOMPARE(row(w, 0)->text(), QString());
        QCOMPARE(row(w, 1)->text(), QString());
        QCOMPARE(mass(w)->text(), QString());
        QCOMPARE(takeMessageTexts(), QStringList());
    }

    void density_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("typed density") << u"2,7"_qs << u"1,414"_qs << QStringList();
        QTest::newRow("point for a comma") << u"7."_qs << QString() << QStringList { inputErrorText() };
        QTest::newRow("empty") << QString() << u"0"_qs << QStringList();
        QTest::newRow("pasted negative density refused") << u"-7,85"_qs << QString() << QStringList { inputErrorText() };
    }

    void density()
    {
        QFETCH(QString, typed);
        QFETCH(QString, mass);
        QFETCH(QStringList, messages);
        QWidget* w = ballWithRadius(u"50"_qs);
        // The material name is longer than one retyping empties.
        retype(list(w, 5), QString());
        // A minus sign arrives only by pasting: the key filter stops it.
        if (typed.startsWith(u'-'))
            pasteText(list(w, 5)->lineEdit(), typed);
        else
            retype(list(w, 5), typed);
        QCOMPARE(solids_controls::mass(w)->text(), mass);
        QCOMPARE(row(w, 0)->text(), u"31415,927"_qs);
        // The edited text empties the mass at once, without a message per
        // keystroke; "Считать" tells what it cannot read.
        QCOMPARE(takeMessageTexts(), QStringList());
        calculate(w);
        QCOMPARE(solids_controls::mass(w)->text(), mass);
        QCOMPARE(takeMessageTexts(), messages);
    }

    void toRegisterX()
    {
        QWidget* w = ballWithRadius(u"2"_qs);
        QLineEdit* x = child<QLineEdit>(open(QStringLiteral("Форма1")), u"Поле1"_qs);
        x->setText(u"7"_qs);
        QTest::mouseDClick(row(w, 0), Qt::LeftButton);
        QCOMPARE(x->text(), u"50,265"_qs);
        QTest::mouseDClick(mass(w), Qt::LeftButton);
        QCOMPARE(x->text(), u"0"_qs);
        row(w, 0)->setText(u"30°30'00''"_qs);
        QTest::mouseDClick(row(w, 0), Qt::LeftButton);
        QCOMPARE(takeMessageTexts(), QStringList { u"измените формат угловых величин"_qs });
        QCOMPARE(x->text(), u"0"_qs);
        retype(input(w, 0), u"3"_qs);
        QTest::mouseDClick(row(w, 1), Qt::LeftButton);
        QTest::mouseDClick(mass(w), Qt::LeftButton);
        QCOMPARE(takeMessageTexts(), (QStringList { u"выполните сначала расчет!"_qs, u"выполните сначала расчет!"_qs }));
        QCOMPARE(x->text(), u"0"_qs);
    }

    // A ball of radius 0,01 at 12 decimals: its volume 4/3·π·0,000001 and
    // its mass in steel stay plain decimals when sent, in the box and in X.
    void smallResultsSentAsPlainDecimals()
    {
        QWidget* w = chosenSolid({ u"wr_0"_qs, u"wr_6"_qs });
        pickEntry(list(w, 2), u"12"_qs);
        retype(input(w, 0), u"0,01"_qs);
        calculate(w);
        QCOMPARE(row(w, 1)->text(), u"0,00000418879"_qs);
        QCOMPARE(mass(w)->text(), u"0,000000000033"_qs);
        QLineEdit* x = child<QLineEdit>(open(QStringLiteral("Форма1")), u"Поле1"_qs);
        QTest::mouseDClick(row(w, 1), Qt::LeftButton);
        QCOMPARE(row(w, 1)->text(), u"0,00000418879"_qs);
        QCOMPARE(x->text(), u"0,00000418879"_qs);
        QTest::mouseDClick(mass(w), Qt::LeftButton);
        QCOMPARE(mass(w)->text(), u"0,000000000033"_qs);
        QCOMPARE(x->text(), u"0,000000000033"_qs);
    }
};

LARBEN_TEST_MAIN(TestSolidsWindow)
#include "test_solids_window.moc"
