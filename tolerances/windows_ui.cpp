/*
 * Registers seven window classes, each under its own string key, with one registerWindow call per
 * class. The keys are used exactly as written, including the last one, which does not follow the
 * "Форма" pattern of the others.
 */
#include "tolerances/windows_ui.h"

#include "common/ui/window_registry_ui.h"
#include "tolerances/angle_tolerances_window.h"
#include "tolerances/form_position_tolerances_window.h"
#include "tolerances/general_tolerances_window.h"
#include "tolerances/operation_roughness_window.h"
#include "tolerances/roughness_window.h"
#include "tolerances/tapers_window.h"
#include "tolerances/tolerance_symbols_window.h"

using namespace Qt::StringLiterals;

void registerTolerancesWindows()
{
    registerWindow<TapersWindow>(u"Форма11"_s);
    registerWindow<RoughnessWindow>(u"Форма27"_s);
    registerWindow<ToleranceSymbolsWindow>(u"Форма61"_s);
    registerWindow<AngleTolerancesWindow>(u"Форма62"_s);
    registerWindow<GeneralTolerancesWindow>(u"Форма63"_s);
    registerWindow<FormPositionTolerancesWindow>(u"Форма64"_s);
    registerWindow<OperationRoughnessWindow>(u"Sheroch"_s);
}
