#pragma once
// The controls of the run-out window as its tests reach them, each named as
// the window's form names it in code.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace run_outs_controls {

inline const QString kWindow = u"Сбеги"_s;

inline QComboBox* threadTypeList(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QLabel* sizeCaption(QWidget* w) { return child<QLabel>(w, u"Метка1"_s); }
inline QComboBox* sizeList(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
inline QComboBox* sideList(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
inline QLabel* toolAngleCaption(QWidget* w) { return child<QLabel>(w, u"Метка2"_s); }
inline QComboBox* toolAngleList(QWidget* w) { return child<QComboBox>(w, u"Комбо4"_s); }
inline QLabel* undercutCaption(QWidget* w) { return child<QLabel>(w, u"Метка3"_s); }
inline QComboBox* undercutList(QWidget* w) { return child<QComboBox>(w, u"Комбо5"_s); }
inline QLabel* grooveCaption(QWidget* w) { return child<QLabel>(w, u"Метка4"_s); }
inline QComboBox* grooveTypeList(QWidget* w) { return child<QComboBox>(w, u"Комбо6"_s); }
inline QComboBox* grooveWidthList(QWidget* w) { return child<QComboBox>(w, u"Комбо7"_s); }
inline QLabel* multiStartNote(QWidget* w) { return child<QLabel>(w, u"Метка12"_s); }
inline QWidget* runOutFrame(QWidget* w) { return child<QWidget>(w, u"Рамка1"_s); }
inline QLabel* undercutResult(QWidget* w) { return child<QLabel>(w, u"Метка5"_s); }
inline QLabel* runOutResult(QWidget* w) { return child<QLabel>(w, u"Метка6"_s); }
inline QLabel* grooveWidthResult(QWidget* w) { return child<QLabel>(w, u"Метка7"_s); }
inline QLabel* grooveDiameterResult(QWidget* w) { return child<QLabel>(w, u"Метка8"_s); }
inline QLabel* chamferResult(QWidget* w) { return child<QLabel>(w, u"Метка9"_s); }
inline QLabel* grooveWidthFootnote(QWidget* w) { return child<QLabel>(w, u"Метка11"_s); }

// Undercut, run-out, groove width, groove diameter and chamfer, joined by "|".
inline QString results(QWidget* w)
{
    return QStringList { undercutResult(w)->text(), runOutResult(w)->text(), grooveWidthResult(w)->text(),
                         grooveDiameterResult(w)->text(), chamferResult(w)->text() }
        .join(u'|');
}

} // namespace run_outs_controls
