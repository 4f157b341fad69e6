#pragma once
// Helpers of the tests of semi_tubular_rivets_window.ui over its control readers, which
// tools/form_readers.py writes from the form.
#include "fasteners/rivets/semi_tubular_rivets_readers.h"
#include "tests/fasteners/rivets/rivet_windows.h"

#include <QRadioButton>

namespace semi_tubular_rivets_controls {

using namespace rivet_windows;

} // namespace semi_tubular_rivets_controls
