#pragma once
// Helpers of the tests of tubular_rivets_window.ui over its control readers, which
// tools/form_readers.py writes from the form.
#include "fasteners/rivets/tubular_rivets_readers.h"
#include "tests/fasteners/rivets/rivet_windows.h"

#include <QRadioButton>

namespace tubular_rivets_controls {

using namespace rivet_windows;

} // namespace tubular_rivets_controls
