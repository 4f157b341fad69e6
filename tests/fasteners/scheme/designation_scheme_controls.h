#pragma once
// The controls of the designation scheme window as its tests reach them,
// each reader named as the window's form names the control; the form's
// title and exit key have no name of their own there.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace designation_scheme_controls {

inline const QString kWindow = u"Cxema"_s;

inline QLabel* title(QWidget* w) { return child<QLabel>(w, u"Метка1"_s); }
// The separator after a box and the caption a leader joins to a box, by
// their index in the scheme.
inline QLabel* separator(QWidget* w, int i) { return child<QLabel>(w, u"Метка2(%1)"_s.arg(i)); }
inline QLabel* boxCaption(QWidget* w, int i) { return child<QLabel>(w, u"Метка3(%1)"_s.arg(i)); }
inline QLabel* note(QWidget* w) { return child<QLabel>(w, u"Метка4"_s); }
inline QComboBox* exampleList(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QLabel* exampleWords(QWidget* w) { return child<QLabel>(w, u"Метка7"_s); }
inline QPushButton* exitKey(QWidget* w) { return child<QPushButton>(w, u"Комманда1"_s); }

} // namespace designation_scheme_controls
