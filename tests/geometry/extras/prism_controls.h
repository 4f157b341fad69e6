#pragma once
// The controls of the prism and pyramid window as its tests reach them, each
// named as the window names it.
#include "common/ui/window_registry_ui.h"
#include "tests/geometry/figures/figures_driver.h"
#include "tests/support/test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace prism_controls {

// The window's key in the registry.
inline const QString kPrismWindow = u"prizma"_s;

inline QLabel* baseCaption(QWidget* w) { return child<QLabel>(w, u"Метка0"_s); }
inline QLabel* baseSketch(QWidget* w) { return child<QLabel>(w, u"Рисунок1"_s); }
// The letters on the base's sketch, 0 to 6.
inline QLabel* baseLetter(QWidget* w, int i) { return child<QLabel>(w, u"Метка1(%1)"_s.arg(i)); }
// The lines that give the base's inputs, 0 to 3.
inline QLabel* baseLine(QWidget* w, int i) { return child<QLabel>(w, u"Метка2(%1)"_s.arg(i)); }
inline QLabel* baseResultsCaption(QWidget* w) { return child<QLabel>(w, u"Метка6"_s); }
inline QListWidget* baseResults(QWidget* w) { return child<QListWidget>(w, u"Список1"_s); }
inline QLabel* materialCaption(QWidget* w) { return child<QLabel>(w, u"Метка1(7)"_s); }
inline QComboBox* materialList(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QComboBox* decimalsList(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
inline QRadioButton* massFromHeightOption(QWidget* w) { return child<QRadioButton>(w, u"Опция1"_s); }
inline QRadioButton* heightFromMassOption(QWidget* w) { return child<QRadioButton>(w, u"Опция2"_s); }
inline QLabel* givenValueCaption(QWidget* w) { return child<QLabel>(w, u"Метка7"_s); }
inline QLineEdit* givenValue(QWidget* w) { return child<QLineEdit>(w, u"L"_s); }
inline QCheckBox* keepValues(QWidget* w) { return child<QCheckBox>(w, u"Проверка2"_s); }
inline QLabel* lastResultCaption(QWidget* w) { return child<QLabel>(w, u"Метка15"_s); }
// The results, 0 to 4: base area, side area, full area, volume, the last.
inline QLineEdit* result(QWidget* w, int i) { return child<QLineEdit>(w, u"Текст5(%1)"_s.arg(i)); }
inline QPushButton* exitButton(QWidget* w) { return child<QPushButton>(w, u"Комманда2"_s); }
inline QCheckBox* pinState(QWidget* w) { return child<QCheckBox>(w, u"Проверка1"_s); }
inline QLineEdit* figureNumber(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s); }
inline QLineEdit* lastRowNumber(QWidget* w) { return child<QLineEdit>(w, u"Текст4"_s); }
inline QLineEdit* bodyKind(QWidget* w) { return child<QLineEdit>(w, u"Текст00"_s); }
inline QLineEdit* keptHiddenText(QWidget* w) { return child<QLineEdit>(w, u"Текст2"_s); }

// The window as the plane figures window opens it on a square of side 10
// computed there.
inline QWidget* openOnSquare()
{
    QWidget* figures = figures_driver::openFigures();
    figures_driver::computeFigure(figures, Figure::Square, 0, { u"10"_s });
    figures_driver::clickButton(figures_driver::prismButton(figures));
    return existingWindow(kPrismWindow);
}

} // namespace prism_controls
