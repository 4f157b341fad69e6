#include "rolled/windows_ui.h"

#include "common/ui/window_registry_ui.h"
#include "rolled/stock/balls_window.h"
#include "rolled/stock/chain_window.h"
#include "rolled/stock/clamps_window.h"
#include "rolled/pipes/copper_pipes_window.h"
#include "rolled/sections/ibeams_window.h"
#include "rolled/stock/meshes_window.h"
#include "rolled/sections/channels_window.h"
#include "rolled/sections/bent_channels_window.h"
#include "rolled/sections/bent_angles_window.h"
#include "rolled/pipes/pipe_blanks_window.h"
#include "rolled/stock/designation_examples_window.h"
#include "rolled/pipes/stainless_pipes_window.h"
#include "rolled/pipes/welded_pipes_window.h"

void registerRolledWindows()
{
    // Rolled sections
    registerWindow<Dwutawr_1>(QStringLiteral("Dwutawr_1"));
    registerWindow<Форма16>(QStringLiteral("Форма16"));
    registerWindow<Форма25>(QStringLiteral("Форма25"));
    registerWindow<Форма42>(QStringLiteral("Форма42"));
    registerWindow<Цепь_к>(QStringLiteral("Цепь_к"));
    registerWindow<Шары>(QStringLiteral("Шары"));
    registerWindow<Primer_o>(QStringLiteral("Primer_o"));
    registerWindow<Setki>(QStringLiteral("Setki"));
    registerWindow<Homut>(QStringLiteral("Homut"));
    // Pipes
    registerWindow<Трубы_свар>(QStringLiteral("Трубы_свар"));
    registerWindow<Трубы_заготовки>(QStringLiteral("Трубы_заготовки"));
    registerWindow<Форма29>(QStringLiteral("Форма29"));
    registerWindow<Трубы_медные>(QStringLiteral("Трубы_медные"));
}
