#include "blanks/windows_ui.h"

#include "blanks/corner_cutting_window.h"
#include "blanks/cutting_allowances_window.h"
#include "blanks/developments_window.h"
#include "blanks/sheet_blank_window.h"
#include "blanks/spring_blank_window.h"
#include "common/ui/window_registry_ui.h"

void registerBlanksWindows()
{
    registerWindow<Форма53>(QStringLiteral("Форма53"));
    registerWindow<Форма57>(QStringLiteral("Форма57"));
    registerWindow<Faski>(QStringLiteral("Faski"));
    registerWindow<Форма24>(QStringLiteral("Форма24"));
    registerWindow<Форма22>(QStringLiteral("Форма22"));
}
