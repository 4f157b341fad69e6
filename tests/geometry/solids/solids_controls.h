#pragma once
// The controls of the solids window as its tests reach them, and its
// "Считать" pressed with the mouse.
#include "geometry/solids/solids.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace solids_controls {

inline QLineEdit* input(QWidget* w, int i) { return child<QLineEdit>(w, u"Текст1(%1)"_s.arg(i)); }
inline QLineEdit* row(QWidget* w, int i) { return child<QLineEdit>(w, u"Текст2(%1)"_s.arg(i)); }
inline QLabel* rowCaption(QWidget* w, int i) { return child<QLabel>(w, u"Метка2(%1)"_s.arg(i)); }
inline QLineEdit* mass(QWidget* w) { return child<QLineEdit>(w, u"Текст3"_s); }
inline QComboBox* list(QWidget* w, int n) { return child<QComboBox>(w, u"Комбо%1"_s.arg(n)); }
inline QListWidget* variants(QWidget* w) { return child<QListWidget>(w, u"Список1"_s); }

inline void click(QWidget* target)
{
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
}
inline void calculate(QWidget* w) { click(child<QPushButton>(w, u"Комманда1"_s)); }

// The texts of result rows 0 to count - 1.
inline QStringList rowTexts(QWidget* w, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << row(w, i)->text();
    return texts;
}

// A new solids window, active, with the solid of the menu path chosen.
inline QWidget* chosenSolid(const QStringList& path)
{
    QWidget* w = testing_support::open(u"Tela"_s);
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        qWarning("the window is not active");
    testing_support::chooseFromMenu(w, path);
    return w;
}

// The texts of the rows on view, in order, joined by "; ".
inline QString shownRows(QWidget* w)
{
    QStringList texts;
    for (int i = 0; i < kSolidRows; ++i) {
        if (row(w, i)->isVisibleTo(w) && rowCaption(w, i)->isVisibleTo(w))
            texts << row(w, i)->text();
    }
    return texts.join(u"; "_s);
}

// The window, active, with the solid chosen from the menu along `path` and
// the variant clicked.
inline QWidget* openWithSolid(const QStringList& path, int variant)
{
    QWidget* w = testing_support::open(u"Tela"_s);
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        qWarning("the window is not active");
    testing_support::chooseFromMenu(w, path);
    testing_support::clickEntry(child<QListWidget>(w, u"Список1"_s), variant);
    return w;
}

// The values typed into the inputs from the first on, then "Считать".
inline void typeAndCalculate(QWidget* w, const QStringList& given)
{
    for (int i = 0; i < given.size(); ++i)
        testing_support::retype(input(w, i), given[i]);
    calculate(w);
}

// The window with a solid chosen from the menus, a variant clicked, the
// decimals picked and the inputs typed.
inline QWidget* solidWith(const QStringList& menuPath, const QString& decimals, const QStringList& given, int variant = 0)
{
    QWidget* w = testing_support::open(u"Tela"_s);
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        qWarning("the window is not active");
    testing_support::chooseFromMenu(w, menuPath);
    if (variant != 0)
        testing_support::clickEntry(variants(w), variant);
    testing_support::pickEntry(list(w, 2), decimals);
    for (int i = 0; i < given.size(); ++i)
        testing_support::retype(input(w, i), given[i]);
    return w;
}

inline QStringList rowTexts(QWidget* w, int first, int last)
{
    QStringList texts;
    for (int i = first; i <= last; ++i)
        texts << row(w, i)->text();
    return texts;
}

} // namespace solids_controls
