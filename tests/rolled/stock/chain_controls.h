#pragma once
// The controls of the round-link chain window as its tests reach them, each
// reader named as the window's form names the control.
#include "rolled/stock/chain.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace chain_controls {

inline const QString kWindow = u"Цепь_к"_s;
inline QWidget* openChain() { return testing_support::open(kWindow); }

inline QRadioButton* byMass(QWidget* w) { return child<QRadioButton>(w, u"Опция1"_s); }
inline QRadioButton* byLength(QWidget* w) { return child<QRadioButton>(w, u"Опция2"_s); }
inline QRadioButton* byCount(QWidget* w) { return child<QRadioButton>(w, u"Опция3"_s); }
inline QRadioButton* modeOption(QWidget* w, ChainMode mode)
{
    switch (mode) {
    case ChainMode::ByMass:
        return byMass(w);
    case ChainMode::ByLength:
        return byLength(w);
    case ChainMode::ByCount:
        break;
    }
    return byCount(w);
}
inline QComboBox* lengthUnit(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QLabel* givenCaption(QWidget* w) { return child<QLabel>(w, u"Метка1"_s); }
inline QLineEdit* given(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s); }
inline QLineEdit* linkLength(QWidget* w) { return child<QLineEdit>(w, u"Текст2"_s); }
inline QLineEdit* linkWidth(QWidget* w) { return child<QLineEdit>(w, u"Текст3"_s); }
inline QLineEdit* wireDiameter(QWidget* w) { return child<QLineEdit>(w, u"Текст4"_s); }
inline QLabel* linksCaption(QWidget* w) { return child<QLabel>(w, u"Метка7"_s); }
inline QLineEdit* links(QWidget* w) { return child<QLineEdit>(w, u"Текст5"_s); }
inline QLabel* massCaption(QWidget* w) { return child<QLabel>(w, u"Метка6"_s); }
inline QLineEdit* mass(QWidget* w) { return child<QLineEdit>(w, u"Текст6"_s); }
inline QLabel* lengthCaption(QWidget* w) { return child<QLabel>(w, u"Метка5"_s); }
inline QLineEdit* length(QWidget* w) { return child<QLineEdit>(w, u"Текст7"_s); }
// The "?" key, shown while there is no result.
inline QPushButton* reasonButton(QWidget* w) { return child<QPushButton>(w, u"Комманда1"_s); }

} // namespace chain_controls
