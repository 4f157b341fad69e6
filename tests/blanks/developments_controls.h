#pragma once
// The controls of the developments window as its tests reach them, each
// named as the window's form names it in code. The shapes go from the left
// as their icons stand: arc, L, U, Z, hat, offset, V.
#include "tests/support/test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace developments_controls {

inline const QString kWindow = u"Форма22"_s;
inline constexpr int kShapes = 7;
inline constexpr int kDimensionRows = 6;

inline QRadioButton* sheetMaterial(QWidget* w) { return child<QRadioButton>(w, u"Опция6"_s); }
inline QRadioButton* pipeMaterial(QWidget* w) { return child<QRadioButton>(w, u"Опция7"_s); }

// arcIcon, lShapeIcon, uShapeIcon, zShapeIcon, hatIcon, offsetIcon, vBendIcon.
inline QLabel* shapeIcon(QWidget* w, int shape)
{
    static const QStringList names = { u"Рисунок01"_s, u"Рисунок02"_s, u"Рисунок03"_s, u"Рисунок04"_s,
                                       u"Рисунок05"_s, u"Рисунок6"_s, u"Рисунок7"_s };
    return child<QLabel>(w, names.at(shape));
}
// arcOption … vBendOption.
inline QRadioButton* shapeOption(QWidget* w, int shape)
{
    static const QStringList names = { u"Опция1"_s, u"Опция2"_s, u"Опция3"_s, u"Опция4"_s,
                                       u"Опция5"_s, u"Опция8"_s, u"Опция9"_s };
    return child<QRadioButton>(w, names.at(shape));
}
// arcSketch … vBendSketch.
inline QLabel* shapeSketch(QWidget* w, int shape)
{
    static const QStringList names = { u"Рисунок1"_s, u"Рисунок2"_s, u"Рисунок3"_s, u"Рисунок4"_s,
                                       u"Рисунок5"_s, u"Рисунок8"_s, u"Рисунок9"_s };
    return child<QLabel>(w, names.at(shape));
}
// The thickness letter on each sketch but the offset's (arcThicknessLetter
// … vBendThicknessLetter).
inline QList<QLabel*> thicknessLetters(QWidget* w)
{
    QList<QLabel*> letters;
    for (int n = 8; n <= 13; ++n)
        letters << child<QLabel>(w, u"Метка%1"_s.arg(n));
    return letters;
}
// dimensionCaption1 … dimensionCaption6 and dimension1 … dimension6, the
// rows from the top.
inline QLabel* dimensionCaption(QWidget* w, int row) { return child<QLabel>(w, u"Метка%1"_s.arg(row)); }
inline QLineEdit* dimension(QWidget* w, int row) { return child<QLineEdit>(w, u"Текст%1"_s.arg(row)); }
inline QLineEdit* developmentResult(QWidget* w) { return child<QLineEdit>(w, u"Текст7"_s); }
inline QPushButton* computeButton(QWidget* w) { return child<QPushButton>(w, u"Комманда1"_s); }

} // namespace developments_controls
