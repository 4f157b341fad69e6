#pragma once
// Helpers of the tests of wood_screws_window.ui over its control readers, which
// tools/form_readers.py writes from the form.
#include "fasteners/screws/wood_screws_readers.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace wood_screws_controls {

// The option, small picture and caption of standard i: 0 for 1144-80, 1 for
// 1145-80, 2 for 1146-80, 3 for 11473-75.
inline QRadioButton* standardOption(QWidget* w, int i)
{
    QRadioButton* const options[] = { gost1144Option(w), gost1145Option(w), gost1146Option(w), gost11473Option(w) };
    return options[i];
}
inline QLabel* standardPicture(QWidget* w, int i)
{
    QLabel* const pictures[] = { gost1144Picture(w), gost1145Picture(w), gost1146Picture(w), gost11473Picture(w) };
    return pictures[i];
}
inline QLabel* standardCaption(QWidget* w, int i)
{
    QLabel* const captions[] = { gost1144Caption(w), gost1145Caption(w), gost1146Caption(w), gost11473Caption(w) };
    return captions[i];
}

} // namespace wood_screws_controls
