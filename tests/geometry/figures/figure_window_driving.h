#pragma once
// How the figure tests drive the plane-figures window: its input and
// result rows by index, and the clicks of a user on a thumbnail, a variant
// button and "Считать".
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace figure_driving {

inline QLineEdit* input(QWidget* w, int i) { return child<QLineEdit>(w, QStringLiteral("Текст2(%1)").arg(i)); }

// The texts of result rows 0 to last.
inline QStringList results(QWidget* w, int last)
{
    QStringList texts;
    for (int i = 0; i <= last; ++i)
        texts << child<QLineEdit>(w, QStringLiteral("Текст3(%1)").arg(i))->text();
    return texts;
}

// The N list of the figures that take a count.
inline QComboBox* countList(QWidget* w) { return child<QComboBox>(w, QStringLiteral("Комбо2")); }

// Types the values into input rows 0, 1, ..., each box emptied first.
inline void typeInputs(QWidget* w, const QStringList& inputs)
{
    for (int i = 0; i < inputs.size(); ++i)
        testing_support::retype(input(w, i), inputs[i]);
}

inline void clickThumbnail(QWidget* w, int figure)
{
    QTest::mouseClick(child<QToolButton>(w, QStringLiteral("И_0(%1)").arg(figure)), Qt::LeftButton);
}

inline void clickVariant(QWidget* w, int variant)
{
    auto* option = child<QRadioButton>(w, QStringLiteral("Опция1(%1)").arg(variant));
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

inline void pressCompute(QWidget* w)
{
    QTest::mouseClick(child<QPushButton>(w, QStringLiteral("Комманда1")), Qt::LeftButton);
}

} // namespace figure_driving
