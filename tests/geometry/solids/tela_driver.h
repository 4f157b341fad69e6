#pragma once
// Driving the solids window in its tests as a user does: the controls by
// their names, "Считать" clicked, and the rows on view read in order.
#include "geometry/solids/solids.h"
#include "tests/support/test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tela {

inline QLineEdit* input(QWidget* w, int i) { return child<QLineEdit>(w, QStringLiteral("Текст1(%1)").arg(i)); }
inline QLineEdit* row(QWidget* w, int i) { return child<QLineEdit>(w, QStringLiteral("Текст2(%1)").arg(i)); }
inline QLabel* rowCaption(QWidget* w, int i) { return child<QLabel>(w, QStringLiteral("Метка2(%1)").arg(i)); }
inline QLineEdit* mass(QWidget* w) { return child<QLineEdit>(w, QStringLiteral("Текст3")); }

inline void calculate(QWidget* w)
{
    auto* button = child<QPushButton>(w, QStringLiteral("Комманда1"));
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

// The texts of the rows on view, in order, joined by "; ".
inline QString shownRows(QWidget* w)
{
    QStringList texts;
    for (int i = 0; i < kSolidRows; ++i) {
        if (row(w, i)->isVisibleTo(w) && rowCaption(w, i)->isVisibleTo(w))
            texts << row(w, i)->text();
    }
    return texts.join(QStringLiteral("; "));
}

// The window, active, with the solid chosen from the menu along `path` and
// the variant clicked.
inline QWidget* openWithSolid(const QStringList& path, int variant)
{
    QWidget* w = testing_support::open(QStringLiteral("Tela"));
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        qWarning("the window is not active");
    testing_support::chooseFromMenu(w, path);
    testing_support::clickEntry(child<QListWidget>(w, QStringLiteral("Список1")), variant);
    return w;
}

// The values typed into the inputs from the first on, then "Считать".
inline void typeAndCalculate(QWidget* w, const QStringList& given)
{
    for (int i = 0; i < given.size(); ++i)
        testing_support::retype(input(w, i), given[i]);
    calculate(w);
}

} // namespace tela
