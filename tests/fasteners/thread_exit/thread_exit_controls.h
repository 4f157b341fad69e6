#pragma once
// The controls of the thread exit window as its tests reach them, each
// reader named as the window's form names the control.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace thread_exit_controls {

inline const QString kWindow = u"ВыходРезьбы"_s;

inline QComboBox* sideList(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
inline QComboBox* pitchList(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
inline QComboBox* runOutList(QWidget* w) { return child<QComboBox>(w, u"Комбо5"_s); }
inline QComboBox* undercutList(QWidget* w) { return child<QComboBox>(w, u"Комбо6"_s); }
inline QLabel* grooveLabel(QWidget* w) { return child<QLabel>(w, u"Метка11"_s); }
inline QComboBox* grooveList(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QLabel* runOutCaption(QWidget* w) { return child<QLabel>(w, u"Метка4"_s); }
inline QLabel* undercutCaption(QWidget* w) { return child<QLabel>(w, u"Метка2"_s); }
inline QLabel* grooveDiameterCaption(QWidget* w) { return child<QLabel>(w, u"Метка9"_s); }
inline QLabel* grooveWidthMinCaption(QWidget* w) { return child<QLabel>(w, u"Метка5"_s); }
inline QLabel* grooveWidthMaxCaption(QWidget* w) { return child<QLabel>(w, u"Метка6"_s); }
inline QLabel* grooveRadiusCaption(QWidget* w) { return child<QLabel>(w, u"Метка7"_s); }

// Run-out, undercut, groove diameter, width min, width max and radius,
// joined by "|".
inline QString exitCaptions(QWidget* w)
{
    return QStringList { runOutCaption(w)->text(), undercutCaption(w)->text(), grooveDiameterCaption(w)->text(),
        grooveWidthMinCaption(w)->text(), grooveWidthMaxCaption(w)->text(), grooveRadiusCaption(w)->text() }
        .join(u'|');
}

} // namespace thread_exit_controls
