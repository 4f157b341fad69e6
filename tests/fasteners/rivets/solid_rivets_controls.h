#pragma once
// The controls of the solid rivets window as its tests reach them, each
// reader named as the window's form names the control (those the three
// rivet windows share are in tests/fasteners/rivets/rivet_windows.h).
#include "tests/fasteners/rivets/rivet_windows.h"

#include <QRadioButton>

namespace solid_rivets_controls {

using namespace rivet_windows;

inline const QString kWindow = u"zaklep"_s;

// The option and the small picture of head type i: 0 for 10299-80 to 4 for
// 10303-80.
inline QRadioButton* headOption(QWidget* w, int i) { return child<QRadioButton>(w, u"О%1"_s.arg(10299 + i)); }
inline QLabel* headPicture(QWidget* w, int i) { return child<QLabel>(w, u"И%1_0"_s.arg(10299 + i)); }
// The drawing's labels, 0 to 5: angle, height, rod, height below the head,
// head and length.
inline QLabel* dimension(QWidget* w, int i) { return child<QLabel>(w, u"Метка%1"_s.arg(i + 1)); }

} // namespace solid_rivets_controls
