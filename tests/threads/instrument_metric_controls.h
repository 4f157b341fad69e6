#pragma once
// The controls of the metric thread card as its tests reach them, each named
// as the window's form names it in code.
#include "tests/support/test_support.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace instrument_metric_controls {

inline const QString kWindow = u"Rez_metr_pr"_s;

inline QListWidget* diameterList(QWidget* w) { return child<QListWidget>(w, u"Список1"_s); }
inline QListWidget* pitchList(QWidget* w) { return child<QListWidget>(w, u"Список2"_s); }
inline QRadioButton* boltOption(QWidget* w) { return child<QRadioButton>(w, u"Опция1"_s); }
inline QRadioButton* nutOption(QWidget* w) { return child<QRadioButton>(w, u"Опция2"_s); }
inline QLabel* boltSketch(QWidget* w) { return child<QLabel>(w, u"Изображение1"_s); }
inline QLabel* nutSketch(QWidget* w) { return child<QLabel>(w, u"Рисунок1"_s); }
inline QLabel* majorDiameterResult(QWidget* w) { return child<QLabel>(w, u"D1"_s); }
inline QLabel* pitchDiameterResult(QWidget* w) { return child<QLabel>(w, u"D2"_s); }
inline QLabel* minorDiameterResult(QWidget* w) { return child<QLabel>(w, u"D3"_s); }
inline QLabel* workingHeightResult(QWidget* w) { return child<QLabel>(w, u"h"_s); }
inline QLabel* pitchResult(QWidget* w) { return child<QLabel>(w, u"P"_s); }
inline QLabel* rootRadiusResult(QWidget* w) { return child<QLabel>(w, u"Метка3"_s); }
inline QLabel* designationResult(QWidget* w) { return child<QLabel>(w, u"Метка1"_s); }

// Major, pitch and minor diameter, working height, pitch, root radius and
// designation.
inline QStringList results(QWidget* w)
{
    return { majorDiameterResult(w)->text(), pitchDiameterResult(w)->text(), minorDiameterResult(w)->text(),
             workingHeightResult(w)->text(), pitchResult(w)->text(), rootRadiusResult(w)->text(),
             designationResult(w)->text() };
}

} // namespace instrument_metric_controls
