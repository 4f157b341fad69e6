#pragma once
// The controls of the cotter pins window as its tests reach them, each
// reader named as the window's form names the control.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace cotter_pins_controls {

inline const QString kWindow = u"Shplinty"_s;

inline QComboBox* materialCodes(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QLabel* materialDescription(QWidget* w) { return child<QLabel>(w, u"Метка9"_s); }
inline QComboBox* coatingCodes(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
inline QLabel* coatingDescription(QWidget* w) { return child<QLabel>(w, u"Метка11"_s); }
inline QComboBox* coatingThicknesses(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
inline QComboBox* diameters(QWidget* w) { return child<QComboBox>(w, u"Комбо4"_s); }
inline QComboBox* lengths(QWidget* w) { return child<QComboBox>(w, u"Комбо5"_s); }
inline QLineEdit* count(QWidget* w) { return child<QLineEdit>(w, u"Текст2"_s); }
inline QLabel* eyeLengthDimension(QWidget* w) { return child<QLabel>(w, u"Метка1"_s); }
inline QLabel* lengthDimension(QWidget* w) { return child<QLabel>(w, u"Метка2"_s); }
inline QLabel* legOffsetDimension1(QWidget* w) { return child<QLabel>(w, u"Метка3"_s); }
inline QLabel* legOffsetDimension2(QWidget* w) { return child<QLabel>(w, u"Метка4"_s); }
inline QLabel* legOffsetDimension3(QWidget* w) { return child<QLabel>(w, u"Метка5"_s); }
inline QLabel* eyeWidthDimension(QWidget* w) { return child<QLabel>(w, u"Метка6"_s); }
inline QLabel* wireDimension(QWidget* w) { return child<QLabel>(w, u"Метка7"_s); }
inline QLineEdit* massResult(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s); }
inline QLineEdit* designation(QWidget* w) { return child<QLineEdit>(w, u"Текст3"_s); }

// The sketch's dimension labels in their order.
inline QStringList dimensionTexts(QWidget* w)
{
    QStringList texts;
    for (const QLabel* label : { eyeLengthDimension(w), lengthDimension(w), legOffsetDimension1(w),
             legOffsetDimension2(w), legOffsetDimension3(w), eyeWidthDimension(w), wireDimension(w) })
        texts << label->text();
    return texts;
}

} // namespace cotter_pins_controls
