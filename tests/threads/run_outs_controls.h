#pragma once
// Helpers of the tests of run_outs_window.ui over its control readers, which
// tools/form_readers.py writes from the form.
#include "threads/run_outs_readers.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace run_outs_controls {

// Undercut, run-out, groove width, groove diameter and chamfer, joined by "|".
inline QString results(QWidget* w)
{
    return QStringList { undercutResult(w)->text(), runOutResult(w)->text(), grooveWidthResult(w)->text(),
                         grooveDiameterResult(w)->text(), chamferResult(w)->text() }
        .join(u'|');
}

} // namespace run_outs_controls
