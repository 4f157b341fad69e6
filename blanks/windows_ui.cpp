/*
 * Registers each blanks window with the window registry under its key; only the spring window
 * passes Placement::Centred.
 */
#include "blanks/windows_ui.h"

#include "blanks/corner_cutting_window.h"
#include "blanks/cutting_allowances_window.h"
#include "blanks/developments_window.h"
#include "blanks/sheet_blank_window.h"
#include "blanks/spring_blank_window.h"
#include "common/ui/window_registry_ui.h"

using namespace Qt::StringLiterals;

void registerBlanksWindows()
{
    registerWindow<SheetBlankWindow>(u"Форма53"_s);
    registerWindow<CuttingAllowancesWindow>(u"Форма57"_s);
    registerWindow<CornerCuttingWindow>(u"Faski"_s);
    registerWindow<SpringBlankWindow>(u"Форма24"_s, Placement::Centred);
    registerWindow<DevelopmentsWindow>(u"Форма22"_s);
}
