#pragma once
// Helpers of the tests of thread_exit_window.ui over its control readers, which
// tools/form_readers.py writes from the form.
#include "fasteners/thread_exit/thread_exit_readers.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace thread_exit_controls {

// Run-out, undercut, groove diameter, width min, width max and radius,
// joined by "|".
inline QString exitCaptions(QWidget* w)
{
    return QStringList { runOutCaption(w)->text(), undercutCaption(w)->text(), grooveDiameterCaption(w)->text(),
        grooveWidthMinCaption(w)->text(), grooveWidthMaxCaption(w)->text(), grooveRadiusCaption(w)->text() }
        .join(u'|');
}

} // namespace thread_exit_controls
