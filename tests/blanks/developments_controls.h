#pragma once
// Helpers of the tests of developments_window.ui over its control readers, which
// tools/form_readers.py writes from the form.
#include "blanks/developments_readers.h"
#include "tests/support/test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace developments_controls {

inline constexpr int kShapes = 7;
inline constexpr int kDimensionRows = 6;

// The icon, option and sketch of each shape, in the order of the options.
inline QLabel* shapeIcon(QWidget* w, int shape)
{
    QLabel* const icons[kShapes] = { arcIcon(w), lShapeIcon(w), uShapeIcon(w), zShapeIcon(w), hatIcon(w),
                                     offsetIcon(w), vBendIcon(w) };
    return icons[shape];
}
inline QRadioButton* shapeOption(QWidget* w, int shape)
{
    QRadioButton* const options[kShapes] = { arcOption(w), lShapeOption(w), uShapeOption(w), zShapeOption(w),
                                             hatOption(w), offsetOption(w), vBendOption(w) };
    return options[shape];
}
inline QLabel* shapeSketch(QWidget* w, int shape)
{
    QLabel* const sketches[kShapes] = { arcSketch(w), lShapeSketch(w), uShapeSketch(w), zShapeSketch(w),
                                        hatSketch(w), offsetSketch(w), vBendSketch(w) };
    return sketches[shape];
}
// The thickness letter on each sketch but the offset's.
inline QList<QLabel*> thicknessLetters(QWidget* w)
{
    return { arcThicknessLetter(w), lShapeThicknessLetter(w), uShapeThicknessLetter(w), zShapeThicknessLetter(w),
             hatThicknessLetter(w), vBendThicknessLetter(w) };
}

} // namespace developments_controls
