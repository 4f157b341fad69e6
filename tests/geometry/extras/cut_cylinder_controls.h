/*
 * Reaches the cut-cylinder window's controls for its tests by the object names the window's form
 * gives them, each reader returning a typed pointer through child<T>. openCutCylinder opens the
 * window by its form name, and every other reader takes that window as w, so the window must be
 * open before any of them is called. The readers keep no state of their own.
 */
#pragma once
// The controls of the cut-cylinder window as its tests reach them, each named
// as the window names it.
#include "tests/support/test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace cut_cylinder_controls {

inline QWidget* openCutCylinder() { return testing_support::open(u"Форма65"_s); }

// The topmost switch is read as a label, and the pin state is a separate check box.
inline QLabel* topmostSwitch(QWidget* w) { return child<QLabel>(w, u"Метка9"_s); }
inline QCheckBox* pinState(QWidget* w) { return child<QCheckBox>(w, u"Проверка1"_s); }
inline QLabel* cylinderSketch(QWidget* w) { return child<QLabel>(w, u"Изображение2"_s); }
inline QLabel* pipeSketch(QWidget* w) { return child<QLabel>(w, u"Изображение1"_s); }
inline QComboBox* materialList(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QComboBox* unitList(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
inline QComboBox* decimalsList(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
// The two options pick the cylinder or the pipe, and each has its own sketch label above.
inline QRadioButton* cylinderOption(QWidget* w) { return child<QRadioButton>(w, u"Опция1"_s); }
inline QRadioButton* pipeOption(QWidget* w) { return child<QRadioButton>(w, u"Опция2"_s); }
inline QLabel* boreCaption(QWidget* w) { return child<QLabel>(w, u"Метка4"_s); }
inline QLineEdit* outerDiameter(QWidget* w) { return child<QLineEdit>(w, u"Диаметр"_s); }
inline QLineEdit* boreDiameter(QWidget* w) { return child<QLineEdit>(w, u"Диаметр_в"_s); }
inline QLineEdit* length(QWidget* w) { return child<QLineEdit>(w, u"Длина"_s); }
inline QLineEdit* cutAngle(QWidget* w) { return child<QLineEdit>(w, u"Угол"_s); }
// The short side's result box carries the object name "h".
inline QLineEdit* shortSideResult(QWidget* w) { return child<QLineEdit>(w, u"h"_s); }
// Each result box has its own unit label, and the Текст numbers of those labels do not follow the
// order of the results.
inline QLabel* shortSideUnit(QWidget* w) { return child<QLabel>(w, u"Текст4"_s); }
inline QLineEdit* fullAreaResult(QWidget* w) { return child<QLineEdit>(w, u"Площадь"_s); }
inline QLabel* fullAreaUnit(QWidget* w) { return child<QLabel>(w, u"Текст1"_s); }
inline QLineEdit* cutAreaResult(QWidget* w) { return child<QLineEdit>(w, u"ПлощадьС"_s); }
inline QLabel* cutAreaUnit(QWidget* w) { return child<QLabel>(w, u"Текст5"_s); }
inline QLineEdit* volumeResult(QWidget* w) { return child<QLineEdit>(w, u"Объем"_s); }
inline QLabel* volumeUnit(QWidget* w) { return child<QLabel>(w, u"Текст2"_s); }
inline QLineEdit* massResult(QWidget* w) { return child<QLineEdit>(w, u"Масса"_s); }
inline QLabel* massUnit(QWidget* w) { return child<QLabel>(w, u"Текст3"_s); }
inline QPushButton* computeButton(QWidget* w) { return child<QPushButton>(w, u"Комманда1"_s); }

} // namespace cut_cylinder_controls
