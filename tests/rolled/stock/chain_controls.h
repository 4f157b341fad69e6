#pragma once
// Helpers of the tests of chain_window.ui over its control readers, which
// tools/form_readers.py writes from the form.
#include "rolled/stock/chain.h"
#include "rolled/stock/chain_readers.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace chain_controls {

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

} // namespace chain_controls
