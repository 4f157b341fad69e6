/*
 * Helpers for the window named "Tela" that find its controls directly by object name with child<T>
 * and open its menus with the mouse. chooseFromMenu takes the first path entry as the name of a
 * QMenu on the window and each later entry as an action name inside the menu opened last.
 * solidWith opens and activates the window, chooses the solid, clicks the variant unless it is 0,
 * picks the decimals in combo 2 and retypes the inputs. rowTexts then reads an inclusive range of
 * result rows.
 */
#pragma once
// Steps of the solids window tests: its controls by name, "Считать", and a
// solid chosen through the menus with the mouse.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace solids_window_steps {

// Indexed controls are found by formatted names; input(w, 2) looks for the line edit named
// "Текст1(2)".
inline QLineEdit* input(QWidget* w, int i) { return child<QLineEdit>(w, QStringLiteral("Текст1(%1)").arg(i)); }
inline QLineEdit* row(QWidget* w, int i) { return child<QLineEdit>(w, QStringLiteral("Текст2(%1)").arg(i)); }
inline QLabel* rowCaption(QWidget* w, int i) { return child<QLabel>(w, QStringLiteral("Метка2(%1)").arg(i)); }
inline QLineEdit* mass(QWidget* w) { return child<QLineEdit>(w, QStringLiteral("Текст3")); }
inline QComboBox* list(QWidget* w, int n) { return child<QComboBox>(w, QStringLiteral("Комбо%1").arg(n)); }
inline QListWidget* variants(QWidget* w) { return child<QListWidget>(w, QStringLiteral("Список1")); }

inline void click(QWidget* target) { QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center()); }
inline void calculate(QWidget* w) { click(child<QPushButton>(w, QStringLiteral("Комманда1"))); }

// Opens the menus along the path with the mouse and clicks its last item.
inline void chooseFromMenu(QWidget* w, const QStringList& path)
{
    // The window must be a QMainWindow, since its menu bar is where the first menu is opened.
    QMenuBar* bar = static_cast<QMainWindow*>(w)->menuBar();
    auto* menu = w->findChild<QMenu*>(path.front());
    QVERIFY(menu);
    // The first menu opens when its title is clicked in the menu bar, at the centre of its
    // action's rectangle.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    for (int i = 1; i < path.size(); ++i) {
        QAction* action = nullptr;
        // When several actions share a name, the last one found is used.
        for (QAction* candidate : menu->actions()) {
            if (candidate->objectName() == path[i])
                action = candidate;
        }
        QVERIFY2(action, qPrintable(path[i]));
        // The pointer moves over the action before clicking it, the way a user would.
        QTest::mouseMove(menu, menu->actionGeometry(action).center());
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
        // An item that has a submenu opens it; the helper waits until it is shown and looks for
        // the next name inside it.
        if (QMenu* sub = action->menu()) {
            QTRY_VERIFY(sub->isVisible());
            menu = sub;
        }
    }
    // After the last item, waits until the innermost menu that was opened has closed.
    QTRY_VERIFY(!menu->isVisible());
}

// The window with a solid chosen from the menus, a variant clicked, the
// decimals picked and the inputs typed.
inline QWidget* solidWith(const QStringList& menuPath, const QString& decimals, const QStringList& given, int variant = 0)
{
    QWidget* w = testing_support::open(QStringLiteral("Tela"));
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        qWarning("the window is not active");
    chooseFromMenu(w, menuPath);
    if (variant != 0)
        testing_support::clickEntry(variants(w), variant);
    // Decimals are chosen in the combo named "Комбо2" by the entry's text.
    testing_support::pickEntry(list(w, 2), decimals);
    for (int i = 0; i < given.size(); ++i)
        testing_support::retype(input(w, i), given[i]);
    return w;
}

inline QStringList rowTexts(QWidget* w, int first, int last)
{
    QStringList texts;
    // Inclusive of both ends, read from the "Текст2(i)" fields.
    for (int i = first; i <= last; ++i)
        texts << row(w, i)->text();
    return texts;
}

} // namespace solids_window_steps
