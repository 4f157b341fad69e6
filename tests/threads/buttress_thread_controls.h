#pragma once
// The controls of the buttress thread card as its tests reach them, each
// named as the window's form names it in code.
#include "tests/support/test_support.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace buttress_thread_controls {

inline const QString kWindow = u"Rez_up45"_s;

inline QListWidget* diameterList(QWidget* w) { return child<QListWidget>(w, u"Список1"_s); }
inline QListWidget* pitchList(QWidget* w) { return child<QListWidget>(w, u"Список2"_s); }
inline QRadioButton* boltOption(QWidget* w) { return child<QRadioButton>(w, u"Опция1"_s); }
inline QRadioButton* nutOption(QWidget* w) { return child<QRadioButton>(w, u"Опция2"_s); }
inline QLabel* boltSketch(QWidget* w) { return child<QLabel>(w, u"Изображение1"_s); }
inline QLabel* nutSketch(QWidget* w) { return child<QLabel>(w, u"Изображение2"_s); }
inline QLabel* pitchResult(QWidget* w) { return child<QLabel>(w, u"Метка2"_s); }
inline QLabel* workingHeightResult(QWidget* w) { return child<QLabel>(w, u"Метка3"_s); }
inline QLabel* majorDiameterResult(QWidget* w) { return child<QLabel>(w, u"Метка4"_s); }
inline QLabel* pitchDiameterResult(QWidget* w) { return child<QLabel>(w, u"Метка5"_s); }
inline QLabel* minorDiameterResult(QWidget* w) { return child<QLabel>(w, u"Метка6"_s); }
inline QLabel* rootRadiusResult(QWidget* w) { return child<QLabel>(w, u"Метка9"_s); }
inline QLabel* designationResult(QWidget* w) { return child<QLabel>(w, u"Метка7"_s); }

// Pitch, working height, major, pitch and minor diameter, root radius and
// designation.
inline QStringList results(QWidget* w)
{
    return { pitchResult(w)->text(), workingHeightResult(w)->text(), majorDiameterResult(w)->text(),
             pitchDiameterResult(w)->text(), minorDiameterResult(w)->text(), rootRadiusResult(w)->text(),
             designationResult(w)->text() };
}

} // namespace buttress_thread_controls
