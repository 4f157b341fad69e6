#pragma once
// Helpers of the tests of welding_terms_window.ui over its control readers, which
// tools/form_readers.py writes from the form.
#include "welding/welding_terms_readers.h"
#include "tests/support/test_support.h"

#include <QLabel>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace welding_terms_controls {

inline constexpr int kSketches = 13;

} // namespace welding_terms_controls
