#pragma once
// The controls of the valve thread card as its tests reach them, each named
// as the window's form names it in code.
#include "tests/support/test_support.h"

#include <QLabel>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace valve_thread_controls {

inline const QString kWindow = u"Rez_KW"_s;

inline QListWidget* sizeList(QWidget* w) { return child<QListWidget>(w, u"Список1"_s); }
inline QLabel* majorDiameterResult(QWidget* w) { return child<QLabel>(w, u"Метка3"_s); }
inline QLabel* pitchDiameterResult(QWidget* w) { return child<QLabel>(w, u"Метка4"_s); }
inline QLabel* minorDiameterResult(QWidget* w) { return child<QLabel>(w, u"Метка5"_s); }
inline QLabel* workingLengthResult(QWidget* w) { return child<QLabel>(w, u"Метка6"_s); }
inline QLabel* mainPlaneResult(QWidget* w) { return child<QLabel>(w, u"Метка7"_s); }
inline QLabel* designationResult(QWidget* w) { return child<QLabel>(w, u"Метка9"_s); }
// The pitch and the profile height, alike for every size.
inline QLabel* pitchCaption(QWidget* w) { return child<QLabel>(w, u"Метка2"_s); }
inline QLabel* profileHeightCaption(QWidget* w) { return child<QLabel>(w, u"Метка8"_s); }

// Major, pitch and minor diameter, working length, main plane, pitch,
// profile height and designation.
inline QStringList results(QWidget* w)
{
    return { majorDiameterResult(w)->text(), pitchDiameterResult(w)->text(), minorDiameterResult(w)->text(),
             workingLengthResult(w)->text(), mainPlaneResult(w)->text(), pitchCaption(w)->text(),
             profileHeightCaption(w)->text(), designationResult(w)->text() };
}

} // namespace valve_thread_controls
