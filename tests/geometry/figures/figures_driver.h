#pragma once
// Drives the plane figures window as its user does: a click on a figure's
// thumbnail or a variant button, keys typed into the input boxes, a click
// on "Считать"; and reads what the window shows, each control named as the
// window names it.
#include "tests/geometry/figures/figure_column.h"
#include "tests/support/test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace figures_driver {

// The window's key in the registry.
inline const QString kFiguresWindow = u"Figury"_s;
inline QWidget* openFigures() { return testing_support::open(kFiguresWindow); }

inline QGroupBox* figureGrid(QWidget* w) { return child<QGroupBox>(w, u"Рамка1"_s); }
// The thumbnail of a figure on the grid, by its number.
inline QToolButton* thumbnail(QWidget* w, int figure) { return child<QToolButton>(w, u"И_0(%1)"_s.arg(figure)); }
inline QToolButton* thumbnail(QWidget* w, Figure figure) { return thumbnail(w, number(figure)); }
inline QGroupBox* sketchFrame(QWidget* w) { return child<QGroupBox>(w, u"Рамка2"_s); }
inline QLabel* sketch(QWidget* w) { return child<QLabel>(w, u"Рисунок1"_s); }
// The letters on the sketch, 0 to 7.
inline QLabel* sketchLetter(QWidget* w, int i) { return child<QLabel>(w, u"Метка1(%1)"_s.arg(i)); }
// The input rows, 0 to 3: caption and box.
inline QLabel* inputCaption(QWidget* w, int i) { return child<QLabel>(w, u"Метка2(%1)"_s.arg(i)); }
inline QLineEdit* input(QWidget* w, int i) { return child<QLineEdit>(w, u"Текст2(%1)"_s.arg(i)); }
// The N list of the figures that take a count, and the k list.
inline QComboBox* sideCountList(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
inline QComboBox* diagonalSpanList(QWidget* w) { return child<QComboBox>(w, u"Комбо5"_s); }
inline QPushButton* computeButton(QWidget* w) { return child<QPushButton>(w, u"Комманда1"_s); }
inline QCheckBox* clearOnVariant(QWidget* w) { return child<QCheckBox>(w, u"Проверка1"_s); }
inline QGroupBox* solidFrame(QWidget* w) { return child<QGroupBox>(w, u"Рамка5"_s); }
inline QPushButton* prismButton(QWidget* w) { return child<QPushButton>(w, u"Комманда3"_s); }
inline QPushButton* pyramidButton(QWidget* w) { return child<QPushButton>(w, u"Комманда4"_s); }
// The variant buttons, 0 to 8.
inline QRadioButton* variantOption(QWidget* w, int i) { return child<QRadioButton>(w, u"Опция1(%1)"_s.arg(i)); }
inline QLabel* variantPageArrow(QWidget* w) { return child<QLabel>(w, u"Стрелка"_s); }
inline QLabel* figureNote(QWidget* w) { return child<QLabel>(w, u"Метка7"_s); }
inline QGroupBox* resultFrame(QWidget* w) { return child<QGroupBox>(w, u"Рамка3"_s); }
// The result rows, 0 to 15: caption and box.
inline QLabel* resultCaption(QWidget* w, int i) { return child<QLabel>(w, u"Метка3(%1)"_s.arg(i)); }
inline QLineEdit* result(QWidget* w, int i) { return child<QLineEdit>(w, u"Текст3(%1)"_s.arg(i)); }
inline QLabel* resultPageArrow(QWidget* w) { return child<QLabel>(w, u"Стрелка3"_s); }
inline QComboBox* decimalsList(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QComboBox* angleUnitList(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
// The hidden boxes the prism window reads.
inline QLineEdit* figureNumber(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s); }
inline QLineEdit* lastRowNumber(QWidget* w) { return child<QLineEdit>(w, u"Текст4"_s); }
inline QLineEdit* bodyKind(QWidget* w) { return child<QLineEdit>(w, u"Текст5"_s); }
inline QLineEdit* basePerimeter(QWidget* w) { return child<QLineEdit>(w, u"PPPP"_s); }
inline QLineEdit* baseArea(QWidget* w) { return child<QLineEdit>(w, u"SSSS"_s); }

// The texts of result rows first to last.
inline QStringList results(QWidget* w, int first, int last)
{
    QStringList texts;
    for (int i = first; i <= last; ++i)
        texts << result(w, i)->text();
    return texts;
}

inline QStringList results(QWidget* w, int last) { return results(w, 0, last); }

inline QStringList shownOptions(QWidget* w)
{
    QStringList captions;
    for (int i = 0; i < 9; ++i) {
        auto* option = variantOption(w, i);
        if (option->isVisibleTo(w))
            captions << option->text();
    }
    return captions;
}

// Types the values into input rows 0, 1, ..., each box emptied first.
inline void typeInputs(QWidget* w, const QStringList& inputs)
{
    for (int i = 0; i < inputs.size(); ++i)
        testing_support::retype(input(w, i), inputs[i]);
}

inline void clickThumbnail(QWidget* w, Figure figure) { QTest::mouseClick(thumbnail(w, figure), Qt::LeftButton); }

inline void clickVariant(QWidget* w, int variant)
{
    auto* option = variantOption(w, variant);
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

// A click on the arrow that pages the result rows.
inline void clickResultArrow(QWidget* w) { QTest::mouseClick(resultPageArrow(w), Qt::LeftButton, {}, QPoint(5, 5)); }

inline void clickButton(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

inline void pressCompute(QWidget* w) { clickButton(computeButton(w)); }

// Chooses a figure and variant, types the inputs and presses "Считать".
inline void computeFigure(QWidget* w, Figure figure, int variant, const QStringList& inputs)
{
    clickThumbnail(w, figure);
    if (variant != 0)
        clickVariant(w, variant);
    for (int i = 0; i < inputs.size(); ++i)
        testing_support::typeKeys(input(w, i), inputs[i]);
    pressCompute(w);
}

// A table of computations in the window: the figure, the variant, the typed
// inputs, and the rows or the message the user then sees, with the input
// that has the focus after the message (-1: not compared).
inline void addComputationColumns()
{
    QTest::addColumn<Figure>("figure");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focus");
}

// Computes the current row of such a table in the window as the user does.
inline void checkComputation(QWidget* w)
{
    QFETCH(Figure, figure);
    QFETCH(int, variant);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, rows);
    QFETCH(QString, message);
    QFETCH(int, focus);
    computeFigure(w, figure, variant, inputs);
    QCOMPARE(testing_support::takeMessageTexts(), message.isEmpty() ? QStringList() : QStringList { message });
    QCOMPARE(results(w, static_cast<int>(rows.size()) - 1), rows);
    if (focus >= 0)
        QCOMPARE(w->focusWidget(), input(w, focus));
}

} // namespace figures_driver
