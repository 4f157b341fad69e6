#pragma once
// The controls of the part-mass window as its tests reach them, each named
// as the window names it.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace part_mass_controls {

inline QWidget* openPartMass() { return testing_support::open(u"Форма3"_s); }

// The picture of element kind i on the strip (rectangle, square, hexagon,
// round, tube by bore, tube by wall, area).
inline QLabel* element(QWidget* w, int i) { return child<QLabel>(w, u"И1(%1)"_s.arg(i)); }
inline QComboBox* decimalsList(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
inline QPushButton* turnedPartButton(QWidget* w) { return child<QPushButton>(w, u"Комманда2"_s); }
inline QComboBox* materialList(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QLabel* firstSizeCaption(QWidget* w) { return child<QLabel>(w, u"Метка4"_s); }
inline QLineEdit* firstSize(QWidget* w) { return child<QLineEdit>(w, u"Ширина"_s); }
inline QLabel* secondSizeCaption(QWidget* w) { return child<QLabel>(w, u"Метка5"_s); }
inline QLineEdit* secondSize(QWidget* w) { return child<QLineEdit>(w, u"Высота"_s); }
inline QLineEdit* length(QWidget* w) { return child<QLineEdit>(w, u"Длина"_s); }
inline QLineEdit* elementCount(QWidget* w) { return child<QLineEdit>(w, u"Текст2"_s); }
inline QLineEdit* elementMass(QWidget* w) { return child<QLineEdit>(w, u"Масса"_s); }
inline QLineEdit* partMass(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s); }
inline QPushButton* addButton(QWidget* w) { return child<QPushButton>(w, u"Комманда3"_s); }
inline QPushButton* subtractButton(QWidget* w) { return child<QPushButton>(w, u"Комманда4"_s); }
inline QPushButton* clearTotalButton(QWidget* w) { return child<QPushButton>(w, u"Комманда5"_s); }

} // namespace part_mass_controls
