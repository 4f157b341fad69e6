#pragma once
// The controls of the roughness by operation window as its tests reach
// them, each named as the window's form names it in code.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace operation_roughness_controls {

inline const QString kWindow = u"Sheroch"_s;

inline QListWidget* operationList(QWidget* w) { return child<QListWidget>(w, u"Список1"_s); }
inline QLabel* characterHeading(QWidget* w) { return child<QLabel>(w, u"Метка3"_s); }
inline QComboBox* processingCharacter(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QLabel* economicalRoughness(QWidget* w) { return child<QLabel>(w, u"Метка7"_s); }
inline QLabel* achievableCaption(QWidget* w) { return child<QLabel>(w, u"Метка6"_s); }
inline QLabel* achievableRoughness(QWidget* w) { return child<QLabel>(w, u"Метка8"_s); }

} // namespace operation_roughness_controls
