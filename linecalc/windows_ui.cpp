#include "linecalc/windows_ui.h"

#include "common/ui/window_registry_ui.h"
#include "linecalc/line_calculator_window.h"

using namespace Qt::StringLiterals;

// Registers LineCalculatorWindow under the window name Форма46.
void registerLinecalcWindows()
{
    registerWindow<LineCalculatorWindow>(u"Форма46"_s);
}
