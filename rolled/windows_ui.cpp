/*
 * Registers the windows of rolled sections and pipes with the window registry, each under the name
 * it is opened by. Some of them also pass Placement::Centred.
 */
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

using namespace Qt::StringLiterals;

void registerRolledWindows()
{
    // Rolled sections
    registerWindow<IBeamsWindow>(u"Dwutawr_1"_s);
    registerWindow<ChannelsWindow>(u"Форма16"_s);
    registerWindow<BentChannelsWindow>(u"Форма25"_s);
    registerWindow<BentAnglesWindow>(u"Форма42"_s);
    registerWindow<ChainWindow>(u"Цепь_к"_s);
    registerWindow<BallsWindow>(u"Шары"_s);
    // The windows with Placement::Centred ask for centring; the others take registerWindow's
    // default placement.
    registerWindow<DesignationExamplesWindow>(u"Primer_o"_s, Placement::Centred);
    registerWindow<MeshesWindow>(u"Setki"_s, Placement::Centred);
    registerWindow<ClampsWindow>(u"Homut"_s, Placement::Centred);
    // Pipes
    registerWindow<WeldedPipesWindow>(u"Трубы_свар"_s);
    registerWindow<PipeBlanksWindow>(u"Трубы_заготовки"_s);
    registerWindow<StainlessPipesWindow>(u"Форма29"_s, Placement::Centred);
    registerWindow<CopperPipesWindow>(u"Трубы_медные"_s, Placement::Centred);
}
