#pragma once
// Helpers of the tests of welded_pipes_window.ui over its control readers, which
// tools/form_readers.py writes from the form.
#include "rolled/pipes/welded_pipe_table.h"
#include "rolled/pipes/welded_pipes_readers.h"
#include "tests/support/test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace welded_pipes_controls {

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

} // namespace welded_pipes_controls
