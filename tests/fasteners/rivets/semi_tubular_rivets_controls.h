#pragma once
// The controls of the semi-tubular rivets window as its tests reach them,
// each reader named as the window's form names the control (those the three
// rivet windows share are in tests/fasteners/rivets/rivet_windows.h).
#include "tests/fasteners/rivets/rivet_windows.h"

#include <QRadioButton>

namespace semi_tubular_rivets_controls {

using namespace rivet_windows;

inline const QString kWindow = u"Zaklep_polu"_s;

// The option and the small picture of head type i: 0 for 12641-80 to 2 for
// 12643-80.
inline QRadioButton* headOption(QWidget* w, int i) { return child<QRadioButton>(w, u"О%1"_s.arg(12641 + i)); }
inline QLabel* headPicture(QWidget* w, int i) { return child<QLabel>(w, u"И%1_0"_s.arg(12641 + i)); }
inline QListWidget* executions(QWidget* w) { return child<QListWidget>(w, u"Комбо4"_s); }
inline QLabel* height(QWidget* w) { return child<QLabel>(w, u"Метка1"_s); }
inline QLabel* holeDiameter(QWidget* w) { return child<QLabel>(w, u"Метка2"_s); }
inline QLabel* rodDiameter(QWidget* w) { return child<QLabel>(w, u"Метка3"_s); }
inline QLabel* holeDepth(QWidget* w) { return child<QLabel>(w, u"Метка4"_s); }
inline QLabel* headDiameter(QWidget* w) { return child<QLabel>(w, u"Метка5"_s); }
inline QLabel* rivetLength(QWidget* w) { return child<QLabel>(w, u"Метка6"_s); }
inline QLabel* angle(QWidget* w) { return child<QLabel>(w, u"Метка12"_s); }

} // namespace semi_tubular_rivets_controls
