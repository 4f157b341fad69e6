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

void registerFastenersWindows()
{
    registerWindow<DesignationSchemeWindow>(u"Cxema"_s);
    registerWindow<BoltLengthWindow>(u"raschet_bolt"_s);
    registerWindow<ScrewLengthWindow>(u"raschet_wint"_s);
    registerWindow<StudsWindow>(u"ФормаШпильки"_s);
    registerWindow<StudLengthWindow>(u"raschet_shp"_s);
    registerWindow<NutsWindow>(u"Gayki"_s);
    registerWindow<ScrewsWindow>(u"Winty"_s);
    registerWindow<WashersWindow>(u"Shaiby"_s);
    registerWindow<WoodScrewsWindow>(u"ФормаШурупы"_s);
    registerWindow<NailsWindow>(u"Gwozdi"_s);
    registerWindow<SolidRivetsWindow>(u"zaklep"_s);
    registerWindow<SemiTubularRivetsWindow>(u"Zaklep_polu"_s);
    registerWindow<TubularRivetsWindow>(u"Zaklep_pust"_s);
    registerWindow<CotterPinsWindow>(u"Shplinty"_s);
    registerWindow<PinsWindow>(u"Shtifty"_s);
    registerWindow<RetainingRingsWindow>(u"Kolzo1"_s);
    registerWindow<ThreadExitWindow>(u"ВыходРезьбы"_s);
}
