#pragma once
// Drives the plane figures window as its user does: a click on a figure's
// thumbnail or a variant button, keys typed into the input boxes, a click
// on "Считать"; and reads what the window shows, through the readers the
// build writes from the window's form (figures_readers.h).
#include "geometry/figures/figures_readers.h"
#include "tests/geometry/figures/figure_column.h"
#include "tests/support/test_support.h"

#include <QToolButton>

using namespace Qt::StringLiterals;

namespace figures_driver {

using namespace figures_controls;

// The thumbnail of a figure on the grid, by its number: the grid is laid
// out at run time, so the form has no reader of it.
inline QToolButton* thumbnail(QWidget* w, int figure) { return child<QToolButton>(w, u"И_0(%1)"_s.arg(figure)); }
inline QToolButton* thumbnail(QWidget* w, Figure figure) { return thumbnail(w, number(figure)); }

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
