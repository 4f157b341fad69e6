#include "linecalc/windows_ui.h"

#include "common/ui/window_registry_ui.h"
#include "linecalc/line_calculator_window.h"

void registerLinecalcWindows()
{
    registerWindow<Форма46>(QStringLiteral("Форма46"));
}
