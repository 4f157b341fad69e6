#include "tolerances/windows_ui.h"

#include "common/ui/window_registry_ui.h"
#include "tolerances/angle_tolerances_window.h"
#include "tolerances/form_position_tolerances_window.h"
#include "tolerances/general_tolerances_window.h"
#include "tolerances/operation_roughness_window.h"
#include "tolerances/roughness_window.h"
#include "tolerances/tapers_window.h"
#include "tolerances/tolerance_symbols_window.h"

void registerTolerancesWindows()
{
    registerWindow<Форма11>(QStringLiteral("Форма11"));
    registerWindow<Форма27>(QStringLiteral("Форма27"));
    registerWindow<Форма61>(QStringLiteral("Форма61"));
    registerWindow<Форма62>(QStringLiteral("Форма62"));
    registerWindow<Форма63>(QStringLiteral("Форма63"));
    registerWindow<Форма64>(QStringLiteral("Форма64"));
    registerWindow<Sheroch>(QStringLiteral("Sheroch"));
}
