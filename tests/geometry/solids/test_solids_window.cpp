// The solids window as its user meets it: the opening state, a solid chosen
// through the menus with its variants, layout and extra choices, the checks
// of "Считать", the ball computed and recomputed, the mass and its density,
// the material list opening at its entry and passed without a choice, and
// results sent to register X.
#include "common/ui/compute_count_ui.h"
#include "common/ui/messages_ui.h"
#include "common/ui/twips_ui.h"
#include "geometry/solids/solids.h"
#include "geometry/solids/solids_catalogue.h"
#include "geometry/solids/solids_window.h"
#include "tests/geometry/typed_over.h"
#include "tests/geometry/solids/solid_runs.h"
#include "tests/geometry/solids/solids_controls.h"
#include "tests/support/test_support.h"
#include "tests/support/window_readers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <cstring>
#include <optional>

using namespace Qt::StringLiterals;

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
        if (result(w, i)->isVisibleTo(w) && resultCaption(w, i)->isVisibleTo(w))
            last = i;
    }
    return last;
}

// The path of menus to the item that offers a solid, by the items' given
// names: its own item, or the item whose extra choice turns to it.
QStringList menuPathTo(Solid solid)
{
    const auto item = [](const char* name) -> const SolidMenuItem* {
        for (const SolidMenuItem& candidate : solidsMenu()) {
            if (std::strcmp(candidate.name, name) == 0)
                return &candidate;
        }
        return nullptr;
    };
    for (const SolidMenuItem& offering : solidsMenu()) {
        if (!offering.solid || (*offering.solid != solid && solidOfChoice(*offering.solid, 1) != solid))
            continue;
        QStringList path { QString::fromLatin1(offering.name) };
        for (const SolidMenuItem* menu = item(offering.parent); menu; menu = item(menu->parent))
            path.prepend(QString::fromLatin1(menu->name));
        return path;
    }
    return {};
}

QWidget* ballWithRadius(const QString& radius)
{
    QWidget* w = chosenSolid(menu::kBall);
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
        QWidget* w = open(kWindow);
        QVERIFY(chooseHint(w)->isVisibleTo(w));
        QCOMPARE(chooseHint(w)->text(), u"Выберите в меню нужное пространственное тело"_s);
        QCOMPARE(decimalsList(w)->currentText(), u"3"_s);
        QCOMPARE(angleUnitList(w)->currentText(), u"градусах"_s);
        QCOMPARE(materialList(w)->currentText(), u"Сталь конструкционная"_s);
        QCOMPARE(materialList(w)->count(), 59);
        QCOMPARE(massResult(w)->text(), QString());
        QCOMPARE(shownInputs(w), QStringList());
        QCOMPARE(lastShownRow(w), -1);
        QCOMPARE(variantList(w)->count(), 0);
        calculate(w);
        QCOMPARE(takeMessageTexts(), QStringList());
        QCOMPARE(massResult(w)->text(), QString());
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
            << menu::kEqualEdgeOnSquare << u"Пирамида с равными боковыми сторонами в основании квадрат"_s
            << u"Сторона основания и высота пирамиды"_s << 9 << 1 << 12;
        QTest::newRow("cube") << menu::kCube << u"Куб"_s << u"Ребро куба"_s << 8 << 0 << 6;
        QTest::newRow("ball") << menu::kBall << u"Шар"_s << u"Радиус шара"_s << 3 << 0 << 1;
        QTest::newRow("oblique parallelepiped")
            << menu::kObliqueBox << u"Наклонный параллелепипед"_s
            << u"3 ребра, угол в основании, углы между бок. ребром  и 2 смежными ребрами"_s << 2 << 5 << 13;
        QTest::newRow("right prism on a trapezoid") << menu::kTrapezoidPrism << u"Прямая призма в основании трапеция"_s
                                                    << u"Стороны основания и высота призмы"_s << 1 << 4 << 10;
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
        QWidget* w = open(kWindow);
        chooseFromMenu(w, path);
        QCOMPARE(solidTitle(w)->text(), title);
        QVERIFY(!chooseHint(w)->isVisibleTo(w));
        QCOMPARE(variantList(w)->count(), variantCount);
        QCOMPARE(variantList(w)->currentRow(), 0);
        QCOMPARE(variantList(w)->currentItem()->text(), firstVariant);
        QCOMPARE(shownInputs(w).size(), lastInput + 1);
        QCOMPARE(lastShownRow(w), lastRow);
    }

    // The N-gonal pyramid shows its number of sides and its inputs a row
    // lower; the torus after it puts them back and hides the number.
    void layoutFollowsTheSolid()
    {
        QWidget* w = open(kWindow);
        chooseFromMenu(w, menu::kRegularNGonalPyramid);
        QVERIFY(choiceList(w)->isVisibleTo(w));
        QCOMPARE(choiceList(w)->currentText(), u"5"_s);
        QCOMPARE(choiceList(w)->count(), 196);
        QCOMPARE(choiceCaption(w)->text(), u"Количество сторон"_s);
        QCOMPARE(input(w, 0)->y(), tw(600));
        QCOMPARE(input(w, 1)->y(), tw(960));
        chooseFromMenu(w, menu::kTorus);
        QCOMPARE(input(w, 0)->y(), tw(240));
        QCOMPARE(input(w, 1)->y(), tw(600));
        QVERIFY(!choiceList(w)->isVisibleTo(w));
        QVERIFY(!choiceCaption(w)->isVisibleTo(w));
        QCOMPARE(variantList(w)->count(), 1);
    }

    void prismFaces()
    {
        QWidget* w = open(kWindow);
        chooseFromMenu(w, menu::kRegularNGonalPrism);
        QCOMPARE(choiceList(w)->currentText(), u"5"_s);
        QVERIFY(facesList(w)->isVisibleTo(w));
        QCOMPARE(testing_support::entries(facesList(w)), (QStringList { u"2"_s, u"3"_s }));
        QCOMPARE(facesList(w)->currentText(), u"2"_s);
        QCOMPARE(inputCaption(w, 3)->text(), u"Кол-во боковых граней, соединяемых сечением AВСD"_s);
        QVERIFY(!input(w, 3)->isVisibleTo(w));
        pickEntry(choiceList(w), u"7"_s);
        QCOMPARE(testing_support::entries(facesList(w)), (QStringList { u"2"_s, u"3"_s, u"4"_s, u"5"_s }));
    }

    void polyhedronDescription()
    {
        QWidget* w = open(kWindow);
        chooseFromMenu(w, menu::kCube);
        QVERIFY(solidDescription(w)->isVisibleTo(w));
        QVERIFY(solidDescription(w)->text().startsWith(u"Гексаэдр (куб) - правильный"_s));
        chooseFromMenu(w, menu::kBall);
        QVERIFY(!solidDescription(w)->isVisibleTo(w));
    }

    void ballSegmentVariants()
    {
        auto* w = static_cast<SolidsWindow*>(open(kWindow));
        chooseFromMenu(w, menu::kBallSegment);
        QCOMPARE(choiceList(w)->currentText(), u"Вариант А"_s);
        QCOMPARE(w->solidNo(), number(Solid::BallSegmentA));
        pickEntry(choiceList(w), u"Вариант Б"_s);
        QCOMPARE(w->solidNo(), number(Solid::BallSegmentB));
        QCOMPARE(variantList(w)->count(), 3);
        chooseFromMenu(w, menu::kBallSegment);
        QCOMPARE(choiceList(w)->currentText(), u"Вариант А"_s);
        QCOMPARE(w->solidNo(), number(Solid::BallSegmentA));
    }

    void ball()
    {
        QWidget* w = ballWithRadius(u"2"_s);
        QCOMPARE(result(w, 0)->text(), u"50,265"_s);
        QCOMPARE(result(w, 1)->text(), u"33,51"_s);
        QCOMPARE(resultCaption(w, 0)->text(), u"Площадь поверхности"_s);
        QCOMPARE(resultCaption(w, 1)->text(), u"Объем шара"_s);
        QCOMPARE(massResult(w)->text(), u"0"_s);
        // The decimals recompute at once.
        pickEntry(decimalsList(w), u"1"_s);
        QCOMPARE(result(w, 0)->text(), u"50,3"_s);
        QCOMPARE(result(w, 1)->text(), u"33,5"_s);
        // Another variant sets its captions and empties the results without
        // computing.
        clickEntry(variantList(w), 2);
        QCOMPARE(inputCaption(w, 0)->text(), u"Объем шара"_s);
        QCOMPARE(resultCaption(w, 0)->text(), u"Радиус шара"_s);
        QCOMPARE(result(w, 0)->text(), QString());
        QCOMPARE(massResult(w)->text(), QString());
        pickEntry(decimalsList(w), u"3"_s);
        retype(input(w, 0), u"1000000"_s);
        calculate(w);
        QCOMPARE(result(w, 0)->text(), u"62,035"_s);
        QCOMPARE(massResult(w)->text(), u"7,85"_s);
        // Typing empties the results.
        typeKeys(input(w, 0), u"0"_s);
        QCOMPARE(result(w, 0)->text(), QString());
        QCOMPARE(massResult(w)->text(), QString());
        QCOMPARE(takeMessageTexts(), QStringList());
    }

    // A run refused at a limit writes only the boxes its solver put in order
    // or rewrote: every other box keeps the text the user typed and pasted,
    // and its undo history with it. Every variant of every solid the window
    // offers with a refusal near a run that computes (one that leaves a box
    // alone where there is one), typed and pasted into the window.
    void refusalLeavesTheOtherBoxesAsTyped_data()
    {
        QTest::addColumn<Solid>("solid");
        for (Solid solid : offeredSolids())
            QTest::newRow(QByteArray::number(number(solid)).constData()) << solid;
    }
    void refusalLeavesTheOtherBoxesAsTyped()
    {
        QFETCH(Solid, solid);
        const SolidEntry& entry = solidEntry(solid);
        const QStringList path = menuPathTo(solid);
        QVERIFY(!path.isEmpty());
        QWidget* w = chosenSolid(path);
        QStringList faults;
        int refused = 0;
        for (int variant = 0; variant < static_cast<int>(entry.variants.size()); ++variant) {
            const std::optional<SolidsInput> computing = computingRun(solid, variant);
            if (!computing)
                continue;
            std::optional<std::pair<SolidsInput, SolidsOutcome>> chosen;
            for (const SolidsInput& in : limitRuns(*computing)) {
                const SolidsOutcome out = computeSolid(in);
                if (out.message.isEmpty() || !out.inputsShown)
                    continue;
                const bool leavesOne = std::count_if(out.rewrites.begin(), out.rewrites.end(),
                                           [](const std::optional<QString>& text) { return text.has_value(); })
                    <= entry.lastInput;
                if (!chosen || leavesOne)
                    chosen = std::pair { in, out };
                if (leavesOne)
                    break;
            }
            if (!chosen)
                continue;
            ++refused;
            const auto& [in, out] = *chosen;
            if (entry.choice) {
                pickEntry(choiceList(w), in.choiceText);
                if (entry.choice->faces)
                    pickEntry(facesList(w), in.facesText);
            }
            clickEntry(variantList(w), variant);
            QList<typed_over::Box> boxes;
            for (int i = 0; i <= entry.lastInput; ++i) {
                boxes << typed_over::Box { input(w, i), u"20"_s,
                    typed_over::unwrittenForm(in.given[static_cast<std::size_t>(i)], i),
                    out.rewrites[static_cast<std::size_t>(i)] };
            }
            faults << typed_over::faultsOfRefusedRun(
                boxes, [w] { calculate(w); }, out.message, u"variant %1"_s.arg(variant));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        if (refused == 0)
            QSKIP("no limit of the solid refuses near a run that computes");
    }

    void checks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString wrong = u"ошибка в исходных данных. Уточните их."_s;
        QTest::newRow("nothing typed") << QString() << u"не введены исходные данные"_s;
        QTest::newRow("lone point") << u"."_s << u"одной точки в исходных данных маловато"_s;
        QTest::newRow("lone comma") << u","_s << u"одной запятой в исходных данных маловато"_s;
        QTest::newRow("point for a comma") << u"1.5"_s
                                           << wrong + u"\nСкорее всего, вместо запятой стоит точка (или наоборот)"_s;
    }

    void checks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QWidget* w = ballWithRadius(typed);
        QCOMPARE(takeMessageTexts(), QStringList { message });
        QCOMPARE(QApplication::focusWidget(), input(w, 0));
        QCOMPARE(result(w, 0)->text(), QString());
        QCOMPARE(massResult(w)->text(), QString());
    }

    void pastedNegativeRefused()
    {
        QWidget* w = ballWithRadius(u"2"_s);
        pasteText(input(w, 0), u"-2"_s);
        calculate(w);
        QCOMPARE(takeMessageTexts(), QStringList { u"ошибка в исходных данных. Уточните их."_s });
        QCOMPARE(QApplication::focusWidget(), input(w, 0));
        // A run from a list fails quietly and leaves everything empty.
        pickEntry(decimalsList(w), u"2"_s);
        QCOMPARE(takeMessageTexts(), QStringList());
        QCOMPARE(result(w, 0)->text(), QString());
        QCOMPARE(massResult(w)->text(), QString());
    }

    void inputNormalised()
    {
        QWidget* w = ballWithRadius(u"007,50"_s);
        QCOMPARE(input(w, 0)->text(), u"7,5"_s);
        QCOMPARE(result(w, 0)->text(), u"706,858"_s);
    }

    // Decimals shortened to no number fail the run: every result empties.
    void decimalsEditedAway()
    {
        QWidget* w = ballWithRadius(u"2"_s);
        typeKeys(decimalsList(w), u"\b"_s);
        QCOMPARE(result(w, 0)->text(), QString());
        QCOMPARE(result(w, 1)->text(), QString());
        QCOMPARE(massResult(w)->text(), QString());
        QCOMPARE(takeMessageTexts(), QStringList());
    }

    void density_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("typed density") << u"2,7"_s << u"1,414"_s << QStringList();
        QTest::newRow("point for a comma") << u"7."_s << QString() << QStringList { inputErrorText() };
        QTest::newRow("empty") << QString() << u"0"_s << QStringList();
        QTest::newRow("pasted negative density refused") << u"-7,85"_s << QString() << QStringList { inputErrorText() };
    }

    void density()
    {
        QFETCH(QString, typed);
        QFETCH(QString, mass);
        QFETCH(QStringList, messages);
        QWidget* w = ballWithRadius(u"50"_s);
        // The material name is longer than one retyping empties.
        retype(materialList(w), QString());
        // A minus sign arrives only by pasting: the key filter stops it.
        if (typed.startsWith(u'-'))
            pasteText(materialList(w)->lineEdit(), typed);
        else
            retype(materialList(w), typed);
        QCOMPARE(solids_controls::massResult(w)->text(), mass);
        QCOMPARE(result(w, 0)->text(), u"31415,927"_s);
        // The edited text empties the mass at once, without a message per
        // keystroke; "Считать" tells what it cannot read.
        QCOMPARE(takeMessageTexts(), QStringList());
        calculate(w);
        QCOMPARE(solids_controls::massResult(w)->text(), mass);
        QCOMPARE(takeMessageTexts(), messages);
    }

    // The material the window opens with is its list's chosen entry, not
    // only its text: the arrow keys move from it.
    void materialListOpensAtItsEntry_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("entry");
        QTest::newRow("Down") << int(Qt::Key_Down) << u"Стальное литье"_s;
        QTest::newRow("Up") << int(Qt::Key_Up) << u"Сталь быстрорежущая Р9"_s;
    }

    void materialListOpensAtItsEntry()
    {
        QFETCH(int, key);
        QFETCH(QString, entry);
        QWidget* w = open(kWindow);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QComboBox* material = materialList(w);
        QCOMPARE(material->itemText(material->currentIndex()), u"Сталь конструкционная"_s);
        click(material->lineEdit());
        QTest::keyClick(window_readers::keyTarget(material), Qt::Key(key));
        QCOMPARE(material->currentText(), entry);
        QCOMPARE(material->itemText(material->currentIndex()), entry);
    }

    // The cone's inputs typed and the material list passed by Tab without
    // a change: leaving the list is no choice, so nothing is computed until
    // "Считать".
    void materialListPassedComputesNothing()
    {
        QWidget* w = chosenSolid(menu::kCone);
        resetComputationCount(w);
        click(input(w, 0));
        typeKeys(input(w, 0), u"5"_s);
        QTest::keyClick(input(w, 0), Qt::Key_Tab);
        QVERIFY(input(w, 1)->hasFocus());
        typeKeys(input(w, 1), u"2"_s);
        QTest::keyClick(input(w, 1), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(materialList(w)->hasFocus() || materialList(w)->lineEdit()->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!materialList(w)->hasFocus() && !materialList(w)->lineEdit()->hasFocus());
        QCOMPARE(computationCount(w), 0);
        QCOMPARE(shownRows(w).remove(u"; "_s), QString());
        QCOMPARE(massResult(w)->text(), QString());
        QCOMPARE(takeMessageTexts(), QStringList());
        calculate(w);
        QCOMPARE(computationCount(w), 1);
        QVERIFY(!result(w, 0)->text().isEmpty());
    }

    // After a change of solid the results stand empty, and a double click on
    // one from the material list, which the user did not touch, is refused:
    // leaving the list computes nothing to send.
    void emptiedResultRefusedAfterAChangeOfSolid()
    {
        QWidget* w = chosenSolid(menu::kCone);
        retype(input(w, 0), u"5"_s);
        retype(input(w, 1), u"2"_s);
        calculate(w);
        QVERIFY(!result(w, 0)->text().isEmpty());
        chooseFromMenu(w, menu::kCylinder);
        QCOMPARE(result(w, 0)->text(), QString());
        QLineEdit* x = window_readers::registerX();
        x->setText(u"7"_s);
        click(materialList(w)->lineEdit());
        resetComputationCount(w);
        QTest::mouseDClick(result(w, 0), Qt::LeftButton);
        QCOMPARE(takeMessageTexts(), QStringList { u"выполните сначала расчет!"_s });
        QCOMPARE(result(w, 0)->text(), QString());
        QCOMPARE(computationCount(w), 0);
        QCOMPARE(x->text(), u"7"_s);
    }

    void toRegisterX()
    {
        QWidget* w = ballWithRadius(u"2"_s);
        QLineEdit* x = window_readers::registerX();
        x->setText(u"7"_s);
        QTest::mouseDClick(result(w, 0), Qt::LeftButton);
        QCOMPARE(x->text(), u"50,265"_s);
        QTest::mouseDClick(massResult(w), Qt::LeftButton);
        QCOMPARE(x->text(), u"0"_s);
        result(w, 0)->setText(u"30°30'00''"_s);
        QTest::mouseDClick(result(w, 0), Qt::LeftButton);
        QCOMPARE(takeMessageTexts(), QStringList { u"измените формат угловых величин"_s });
        QCOMPARE(x->text(), u"0"_s);
        retype(input(w, 0), u"3"_s);
        QTest::mouseDClick(result(w, 1), Qt::LeftButton);
        QTest::mouseDClick(massResult(w), Qt::LeftButton);
        QCOMPARE(takeMessageTexts(), (QStringList { u"выполните сначала расчет!"_s, u"выполните сначала расчет!"_s }));
        QCOMPARE(x->text(), u"0"_s);
    }

    // A ball of radius 0,01 at 12 decimals: its volume 4/3·π·0,000001 and
    // its mass in steel stay plain decimals in the box when sent, and go to
    // X as the program writes numbers.
    void smallResultsSentAsPlainDecimals()
    {
        QWidget* w = chosenSolid(menu::kBall);
        pickEntry(decimalsList(w), u"12"_s);
        retype(input(w, 0), u"0,01"_s);
        calculate(w);
        QCOMPARE(result(w, 1)->text(), u"0,00000418879"_s);
        QCOMPARE(massResult(w)->text(), u"0,000000000033"_s);
        QLineEdit* x = window_readers::registerX();
        QTest::mouseDClick(result(w, 1), Qt::LeftButton);
        QCOMPARE(result(w, 1)->text(), u"0,00000418879"_s);
        QCOMPARE(x->text(), u"4,18879E-06"_s);
        QTest::mouseDClick(massResult(w), Qt::LeftButton);
        QCOMPARE(massResult(w)->text(), u"0,000000000033"_s);
        QCOMPARE(x->text(), u"3,3E-11"_s);
    }
};

LARBEN_TEST_MAIN(TestSolidsWindow)
#include "test_solids_window.moc"
