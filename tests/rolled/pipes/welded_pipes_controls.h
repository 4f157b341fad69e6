#pragma once
// The controls of the welded pipes window as its tests reach them, each
// reader named as the window's form names the control.
#include "rolled/pipes/welded_pipe_table.h"
#include "tests/support/test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace welded_pipes_controls {

inline const QString kWindow = u"Трубы_свар"_s;
inline QWidget* openWeldedPipes() { return testing_support::open(kWindow); }

inline QListWidget* diameterList(QWidget* w) { return child<QListWidget>(w, u"Комбо7"_s); }
inline QListWidget* wallList(QWidget* w) { return child<QListWidget>(w, u"Комбо8"_s); }
inline QRadioButton* gost10704(QWidget* w) { return child<QRadioButton>(w, u"Опция1"_s); }
inline QRadioButton* gost10706(QWidget* w) { return child<QRadioButton>(w, u"Опция2"_s); }
inline QRadioButton* gost10707(QWidget* w) { return child<QRadioButton>(w, u"Опция3"_s); }
inline QRadioButton* gost8696(QWidget* w) { return child<QRadioButton>(w, u"Опция6"_s); }
inline QRadioButton* standardOption(QWidget* w, WeldedStandard standard)
{
    switch (standard) {
    case WeldedStandard::Gost10704:
        return gost10704(w);
    case WeldedStandard::Gost10706:
        return gost10706(w);
    case WeldedStandard::Gost10707:
        return gost10707(w);
    case WeldedStandard::Gost8696:
        break;
    }
    return gost8696(w);
}
inline QRadioButton* massFromLength(QWidget* w) { return child<QRadioButton>(w, u"Опция4"_s); }
inline QRadioButton* lengthFromMass(QWidget* w) { return child<QRadioButton>(w, u"Опция5"_s); }
inline QLabel* lengthOrMassCaption(QWidget* w) { return child<QLabel>(w, u"Метка4"_s); }
inline QLineEdit* lengthOrMass(QWidget* w) { return child<QLineEdit>(w, u"L"_s); }
inline QLineEdit* pieceCount(QWidget* w) { return child<QLineEdit>(w, u"K"_s); }
inline QLineEdit* designation(QWidget* w) { return child<QLineEdit>(w, u"Текст13"_s); }
inline QLabel* resultCaption(QWidget* w) { return child<QLabel>(w, u"Метка19"_s); }
inline QLineEdit* result(QWidget* w) { return child<QLineEdit>(w, u"Текст12"_s); }
inline QWidget* topmostPin(QWidget* w) { return child<QWidget>(w, u"Рисунок3"_s); }

} // namespace welded_pipes_controls
