#pragma once
// The controls of the round thread card as its tests reach them, each named
// as the window's form names it in code.
#include "tests/support/test_support.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace round_thread_controls {

inline const QString kWindow = u"Rez_krug"_s;

inline QListWidget* diameterList(QWidget* w) { return child<QListWidget>(w, u"Список1"_s); }
inline QRadioButton* boltOption(QWidget* w) { return child<QRadioButton>(w, u"Опция1"_s); }
inline QRadioButton* nutOption(QWidget* w) { return child<QRadioButton>(w, u"Опция2"_s); }
inline QLabel* boltSketch(QWidget* w) { return child<QLabel>(w, u"Изображение1"_s); }
inline QLabel* profileHeightResult(QWidget* w) { return child<QLabel>(w, u"Метка1"_s); }
inline QLabel* majorDiameterResult(QWidget* w) { return child<QLabel>(w, u"Метка2"_s); }
inline QLabel* pitchDiameterResult(QWidget* w) { return child<QLabel>(w, u"Метка3"_s); }
inline QLabel* pitchResult(QWidget* w) { return child<QLabel>(w, u"Метка4"_s); }
inline QLabel* minorDiameterResult(QWidget* w) { return child<QLabel>(w, u"Метка5"_s); }
inline QLabel* designationResult(QWidget* w) { return child<QLabel>(w, u"Метка6"_s); }

// Profile height, major and pitch diameter, pitch, minor diameter and
// designation.
inline QStringList results(QWidget* w)
{
    return { profileHeightResult(w)->text(), majorDiameterResult(w)->text(), pitchDiameterResult(w)->text(),
             pitchResult(w)->text(), minorDiameterResult(w)->text(), designationResult(w)->text() };
}

} // namespace round_thread_controls
