/*
 * Ties each fasteners window class to a fixed text name through registerWindow, one call per
 * class. Calls without a Placement take registerWindow's default; the rest ask for
 * Placement::Centred.
 */
#include "fasteners/windows_ui.h"

#include "common/ui/window_registry_ui.h"
#include "fasteners/length/bolt_length_window.h"
#include "fasteners/pins/cotter_pins_window.h"
#include "fasteners/scheme/designation_scheme_window.h"
#include "fasteners/nails/nails_window.h"
#include "fasteners/nuts/nuts_window.h"
#include "fasteners/pins/pins_window.h"
#include "fasteners/rings/retaining_rings_window.h"
#include "fasteners/length/screw_length_window.h"
#include "fasteners/screws/screws_window.h"
#include "fasteners/length/stud_length_window.h"
#include "fasteners/studs/studs_window.h"
#include "fasteners/thread_exit/thread_exit_window.h"
#include "fasteners/washers/washers_window.h"
#include "fasteners/screws/wood_screws_window.h"
#include "fasteners/rivets/semi_tubular_rivets_window.h"
#include "fasteners/rivets/solid_rivets_window.h"
#include "fasteners/rivets/tubular_rivets_window.h"

using namespace Qt::StringLiterals;

// Each name is kept exactly as written, including its mix of Latin and Cyrillic spellings.
// Changing a name changes the key its class is registered under.
void registerFastenersWindows()
{
    registerWindow<DesignationSchemeWindow>(u"Cxema"_s, Placement::Centred);
    registerWindow<BoltLengthWindow>(u"raschet_bolt"_s);
    registerWindow<ScrewLengthWindow>(u"raschet_wint"_s);
    registerWindow<StudsWindow>(u"ФормаШпильки"_s, Placement::Centred);
    registerWindow<StudLengthWindow>(u"raschet_shp"_s, Placement::Centred);
    registerWindow<NutsWindow>(u"Gayki"_s, Placement::Centred);
    registerWindow<ScrewsWindow>(u"Winty"_s, Placement::Centred);
    registerWindow<WashersWindow>(u"Shaiby"_s, Placement::Centred);
    registerWindow<WoodScrewsWindow>(u"ФормаШурупы"_s);
    registerWindow<NailsWindow>(u"Gwozdi"_s);
    registerWindow<SolidRivetsWindow>(u"zaklep"_s, Placement::Centred);
    registerWindow<SemiTubularRivetsWindow>(u"Zaklep_polu"_s, Placement::Centred);
    registerWindow<TubularRivetsWindow>(u"Zaklep_pust"_s, Placement::Centred);
    registerWindow<CotterPinsWindow>(u"Shplinty"_s, Placement::Centred);
    registerWindow<PinsWindow>(u"Shtifty"_s, Placement::Centred);
    registerWindow<RetainingRingsWindow>(u"Kolzo1"_s, Placement::Centred);
    registerWindow<ThreadExitWindow>(u"ВыходРезьбы"_s, Placement::Centred);
}
