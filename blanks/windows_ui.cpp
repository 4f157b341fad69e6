#include "blanks/windows_ui.h"

#include "blanks/developments_window.h"
#include "common/window_registry_ui.h"

void registerBlanksWindows()
{
    registerWindow<Форма22>(QStringLiteral("Форма22"));
}
