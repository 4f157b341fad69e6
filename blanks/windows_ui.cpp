#include "blanks/windows_ui.h"

#include "blanks/developments_window.h"
#include "blanks/spring_blank_window.h"
#include "common/window_registry_ui.h"

void registerBlanksWindows()
{
    registerWindow<Форма24>(QStringLiteral("Форма24"));
    registerWindow<Форма22>(QStringLiteral("Форма22"));
}
