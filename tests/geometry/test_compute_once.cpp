// Every geometry window computes once for one action of the user: a click on
// a picture, an option or an entry of a list, a key typed into an input that
// computes at once, or "Считать".
#include "common/ui/window_registry_ui.h"
#include "tests/support/compute_once.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace compute_once;

namespace {

// The controls the rows act on, each named as the window's form names it.
namespace once_figures {
const QString kWindow = u"Figury"_s;
QToolButton* figureThumbnail(QWidget* w, int figure) { return child<QToolButton>(w, u"И_0(%1)"_s.arg(figure)); }
QLineEdit* input(QWidget* w, int i) { return child<QLineEdit>(w, u"Текст2(%1)"_s.arg(i)); }
QRadioButton* variantOption(QWidget* w, int i) { return child<QRadioButton>(w, u"Опция1(%1)"_s.arg(i)); }
QComboBox* decimalsList(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
QComboBox* sideCountList(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
QComboBox* angleUnitList(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
QComboBox* diagonalSpanList(QWidget* w) { return child<QComboBox>(w, u"Комбо5"_s); }
QPushButton* computeButton(QWidget* w) { return child<QPushButton>(w, u"Комманда1"_s); }
QPushButton* prismButton(QWidget* w) { return child<QPushButton>(w, u"Комманда3"_s); }
} // namespace once_figures

namespace once_solids {
const QString kWindow = u"Tela"_s;
// The menu paths of the N-gonal pyramid with equal lateral edges and of the
// N-gonal prism.
const QStringList kNGonalPyramid { u"piram_0"_s, u"pir_b_0"_s, u"pir_b_8"_s };
const QStringList kNGonalPrism { u"Priz_0"_s, u"pr_0"_s, u"pr_n"_s };
QLineEdit* input(QWidget* w, int i) { return child<QLineEdit>(w, u"Текст1(%1)"_s.arg(i)); }
QComboBox* choiceList(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
QComboBox* decimalsList(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
QComboBox* angleUnitList(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
QComboBox* facesList(QWidget* w) { return child<QComboBox>(w, u"Комбо4"_s); }
QComboBox* materialList(QWidget* w) { return child<QComboBox>(w, u"Комбо5"_s); }
QListWidget* variantList(QWidget* w) { return child<QListWidget>(w, u"Список1"_s); }
QPushButton* computeButton(QWidget* w) { return child<QPushButton>(w, u"Комманда1"_s); }
} // namespace once_solids

namespace once_part_mass {
const QString kWindow = u"Форма3"_s;
QLabel* elementPicture(QWidget* w, int i) { return child<QLabel>(w, u"И1(%1)"_s.arg(i)); }
QLineEdit* firstSize(QWidget* w) { return child<QLineEdit>(w, u"Ширина"_s); }
QLineEdit* length(QWidget* w) { return child<QLineEdit>(w, u"Длина"_s); }
QComboBox* materialList(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
QComboBox* decimalsList(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
} // namespace once_part_mass

namespace once_diameter {
const QString kWindow = u"Diametr"_s;
QLabel* sectionPicture(QWidget* w, int i) { return child<QLabel>(w, u"И1(%1)"_s.arg(i)); }
QLineEdit* sideSize(QWidget* w) { return child<QLineEdit>(w, u"Размер3"_s); }
QComboBox* decimalsList(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
} // namespace once_diameter

namespace once_cut_cylinder {
const QString kWindow = u"Форма65"_s;
QLineEdit* outerDiameter(QWidget* w) { return child<QLineEdit>(w, u"Диаметр"_s); }
QLineEdit* length(QWidget* w) { return child<QLineEdit>(w, u"Длина"_s); }
QLineEdit* cutAngle(QWidget* w) { return child<QLineEdit>(w, u"Угол"_s); }
QComboBox* materialList(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
QComboBox* unitList(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
QComboBox* decimalsList(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
QRadioButton* pipeOption(QWidget* w) { return child<QRadioButton>(w, u"Опция2"_s); }
QPushButton* computeButton(QWidget* w) { return child<QPushButton>(w, u"Комманда1"_s); }
} // namespace once_cut_cylinder

namespace once_turned_part {
const QString kWindow = u"TeloW"_s;
// Row i's kind, diameter, length and taper.
QComboBox* kind(QWidget* w, int i) { return child<QComboBox>(w, u"Комбо3(%1)"_s.arg(i)); }
QLineEdit* diameter(QWidget* w, int i) { return child<QLineEdit>(w, u"Текст1(%1)"_s.arg(i)); }
QLineEdit* length(QWidget* w, int i) { return child<QLineEdit>(w, u"Текст2(%1)"_s.arg(i)); }
QComboBox* taper(QWidget* w, int i) { return child<QComboBox>(w, u"Комбо4(%1)"_s.arg(i)); }
QComboBox* materialList(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
QPushButton* addRowButton(QWidget* w) { return child<QPushButton>(w, u"Command1"_s); }
QPushButton* removeRowButton(QWidget* w) { return child<QPushButton>(w, u"Command3"_s); }
} // namespace once_turned_part

namespace once_prism {
const QString kWindow = u"prizma"_s;
QLineEdit* givenValue(QWidget* w) { return child<QLineEdit>(w, u"L"_s); }
QComboBox* materialList(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
QComboBox* decimalsList(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
QRadioButton* massFromHeightOption(QWidget* w) { return child<QRadioButton>(w, u"Опция1"_s); }
QRadioButton* heightFromMassOption(QWidget* w) { return child<QRadioButton>(w, u"Опция2"_s); }

// The prism window opens from the plane figures window on a square of side
// 10 computed there.
QWidget* openedOnSquare()
{
    using namespace once_figures;
    QWidget* figures = testing_support::open(once_figures::kWindow);
    for (const Step& step : { click(at(figureThumbnail, 0)), type(at(input, 0), u"10"_s), click(computeButton),
             click(prismButton) })
        step.perform(figures);
    return existingWindow(once_prism::kWindow);
}
} // namespace once_prism

} // namespace

class GeometryComputeOnceTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        testing_support::closeAllWindows();
        testing_support::takeMessageTexts();
    }

    void oneActionComputesOnce_data()
    {
        addColumn();
        const auto row = [](const char* name, const QString& window, const QList<Step>& before, const Step& action,
                             int computations) {
            addRow(QString::fromUtf8(name), { opened(window), before, action, computations });
        };
        {
            // Plane figures: the regular polygon (thumbnail 1) of side 10
            // computed, then its lists, its variants and "Считать".
            using namespace once_figures;
            const QList<Step> polygon { click(at(figureThumbnail, 1)), type(at(input, 0), u"10"_s),
                click(computeButton) };
            row("figures: Считать", kWindow, polygon.mid(0, 2), click(computeButton), 1);
            row("figures: count N", kWindow, polygon, pick(sideCountList, 1), 1);
            row("figures: span k", kWindow, polygon, pick(diagonalSpanList, 1), 1);
            row("figures: decimals", kWindow, polygon, pick(decimalsList, 5), 1);
            row("figures: angle unit", kWindow, polygon, pick(angleUnitList, 1), 1);
            // A count or span shortened to no entry empties the results.
            row("figures: count typed", kWindow, polygon, keys(sideCountList, u"\b"_s), 0);
            row("figures: span typed", kWindow, polygon, keys(diagonalSpanList, u"\b"_s), 0);
            // A variant lays out its inputs and computes from what they hold.
            row("figures: variant option", kWindow, polygon, click(at(variantOption, 1)), 1);
            // A key typed into an input empties the results until "Считать".
            row("figures: key", kWindow, polygon, keys(at(input, 0), u"0"_s), 0);
            // A thumbnail empties the inputs and the results of the figure before.
            row("figures: thumbnail", kWindow, polygon, click(at(figureThumbnail, 0)), 0);
        }
        {
            // Solids: the N-gonal pyramid of base side 2 and height 3.
            using namespace once_solids;
            const QList<Step> pyramid { menu(kNGonalPyramid), type(at(input, 0), u"2"_s), type(at(input, 1), u"3"_s),
                click(computeButton) };
            row("solids: Считать", kWindow, pyramid.mid(0, 3), click(computeButton), 1);
            row("solids: choice N", kWindow, pyramid, pick(choiceList, 1), 1);
            // A choice shortened to no entry computes from the text as it stands.
            row("solids: choice typed", kWindow, pyramid, keys(choiceList, u"\b"_s), 1);
            row("solids: decimals", kWindow, pyramid, pick(decimalsList, 5), 1);
            row("solids: angle unit", kWindow, pyramid, pick(angleUnitList, 1), 1);
            row("solids: material", kWindow, pyramid, pick(materialList, 1), 1);
            row("solids: material typed", kWindow, pyramid, keys(materialList, u"\b"_s), 1);
            row("solids: solid from the menu", kWindow, pyramid, menu(kNGonalPyramid), 1);
            row("solids: key", kWindow, pyramid, keys(at(input, 0), u"0"_s), 0);
            // The N-gonal prism: its number of sides refills its number of faces.
            const QList<Step> nGonalPrism { menu(kNGonalPrism), type(at(input, 0), u"10"_s),
                type(at(input, 1), u"20"_s), click(computeButton) };
            row("solids: sides refill faces", kWindow, nGonalPrism, pick(choiceList, 4), 1);
            row("solids: faces", kWindow, nGonalPrism, pick(facesList, 1), 1);
            // A variant asks for other inputs: it empties the results.
            row("solids: variant", kWindow, pyramid, entry(variantList, 1), 0);
        }
        {
            // Mass of a part: the dimensions computed as they are typed.
            using namespace once_part_mass;
            const QList<Step> bar { type(firstSize, u"20"_s), type(length, u"100"_s) };
            row("part mass: picture", kWindow, bar, click(at(elementPicture, 2)), 1);
            row("part mass: key", kWindow, bar, keys(length, u"0"_s), 1);
            row("part mass: material", kWindow, bar, pick(materialList, 0), 1);
            row("part mass: material typed", kWindow, bar, keys(materialList, u"\b"_s), 1);
            row("part mass: decimals", kWindow, bar, pick(decimalsList, 5), 1);
        }
        {
            // Circumscribed diameter: a section, its sides typed.
            using namespace once_diameter;
            const QList<Step> section { type(sideSize, u"20"_s) };
            row("diameter: picture", kWindow, section, click(at(sectionPicture, 1)), 1);
            row("diameter: key", kWindow, section, keys(sideSize, u"5"_s), 1);
            row("diameter: decimals", kWindow, section, pick(decimalsList, 4), 1);
        }
        {
            // Cut cylinder: diameter 40, length 100, angle 30.
            using namespace once_cut_cylinder;
            const QList<Step> cylinder { type(outerDiameter, u"40"_s), type(length, u"100"_s),
                type(cutAngle, u"30"_s), click(computeButton) };
            row("cut cylinder: Считать", kWindow, cylinder.mid(0, 3), click(computeButton), 1);
            row("cut cylinder: material", kWindow, cylinder, pick(materialList, 0), 1);
            row("cut cylinder: unit", kWindow, cylinder, pick(unitList, 1), 1);
            row("cut cylinder: decimals", kWindow, cylinder, pick(decimalsList, 5), 1);
            row("cut cylinder: key", kWindow, cylinder, keys(length, u"0"_s), 0);
            // Typed decimals wait for "Считать", even a text that is an entry.
            row("cut cylinder: decimals typed", kWindow, cylinder, keys(decimalsList, u"\b5"_s), 0);
            // The pipe option asks for the bore: it empties the results.
            row("cut cylinder: pipe option", kWindow, cylinder, click(pipeOption), 0);
        }
        {
            // Turned part: one shaft of diameter 20 and length 50.
            using namespace once_turned_part;
            const QList<Step> shaft { type(at(diameter, 0), u"20"_s), type(at(length, 0), u"50"_s) };
            row("turned part: key", kWindow, shaft, keys(at(length, 0), u"0"_s), 1);
            row("turned part: material", kWindow, shaft, pick(materialList, 1), 1);
            row("turned part: material typed", kWindow, shaft, keys(materialList, u"\b"_s), 1);
            row("turned part: kind", kWindow, shaft, pick(at(kind, 0), 1), 1);
            row("turned part: taper", kWindow, shaft, pick(at(taper, 0), 1), 1);
            row("turned part: add a row", kWindow, shaft, click(addRowButton), 1);
            row("turned part: remove a row", kWindow, shaft + QList<Step> { click(addRowButton) },
                click(removeRowButton), 1);
        }
        {
            // Prism on the square of side 10, height 50.
            using namespace once_prism;
            const auto prismRow = [](const char* name, const QList<Step>& before, const Step& action) {
                addRow(QString::fromUtf8(name), { openedOnSquare, before, action, 1 });
            };
            const QList<Step> prism { type(givenValue, u"50"_s) };
            prismRow("prism: key", prism, keys(givenValue, u"0"_s));
            prismRow("prism: material", prism, pick(materialList, 0));
            prismRow("prism: material typed", prism, keys(materialList, u"\b"_s));
            prismRow("prism: decimals", prism, pick(decimalsList, 5));
            prismRow("prism: decimals typed", prism, keys(decimalsList, u"\b"_s));
            prismRow("prism: height from mass", prism, click(heightFromMassOption));
            prismRow("prism: mass from height", prism + QList<Step> { click(heightFromMassOption) },
                click(massFromHeightOption));
        }
    }

    void oneActionComputesOnce()
    {
        QFETCH(Row, row);
        run(row);
    }
};

LARBEN_TEST_MAIN(GeometryComputeOnceTest)
#include "test_compute_once.moc"
