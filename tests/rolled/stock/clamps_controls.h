#pragma once
// The controls of the clamps window as its tests reach them, each reader
// named as the window's form names the control.
#include "rolled/stock/clamps.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace clamps_controls {

inline const QString kWindow = u"Homut"_s;
inline QWidget* openClamps() { return testing_support::open(kWindow); }

inline QListWidget* diameterList(QWidget* w) { return child<QListWidget>(w, u"Список1"_s); }
// The sketch's labels, 0 to kClampLabels - 1.
inline QLabel* dimensionLabel(QWidget* w, int i) { return child<QLabel>(w, u"Метка0(%1)"_s.arg(i)); }
inline QLabel* designationCaption(QWidget* w) { return child<QLabel>(w, u"Метка10"_s); }
inline QLineEdit* designation(QWidget* w) { return child<QLineEdit>(w, u"Текст3"_s); }
inline QComboBox* materialOrDensity(QWidget* w) { return child<QComboBox>(w, u"Комбо5"_s); }
inline QLineEdit* pieceCount(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s); }
inline QLineEdit* mass(QWidget* w) { return child<QLineEdit>(w, u"Текст2"_s); }
inline QPushButton* printButton(QWidget* w) { return child<QPushButton>(w, u"Комманда2"_s); }

} // namespace clamps_controls
