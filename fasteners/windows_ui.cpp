#include "fasteners/windows_ui.h"

#include "common/window_registry_ui.h"
#include "fasteners/bolt_length_window.h"
#include "fasteners/cotter_pins_window.h"
#include "fasteners/clamps_window.h"
#include "fasteners/designation_scheme_window.h"
#include "fasteners/nails_window.h"
#include "fasteners/nuts_window.h"
#include "fasteners/pins_window.h"
#include "fasteners/retaining_rings_window.h"
#include "fasteners/screw_length_window.h"
#include "fasteners/screws_window.h"
#include "fasteners/stud_length_window.h"
#include "fasteners/studs_window.h"
#include "fasteners/washers_window.h"
#include "fasteners/wood_screws_window.h"
#include "fasteners/semi_tubular_rivets_window.h"
#include "fasteners/solid_rivets_window.h"
#include "fasteners/tubular_rivets_window.h"

void registerFastenersWindows()
{
    registerWindow<Cxema>(QStringLiteral("Cxema"));
    registerWindow<raschet_bolt>(QStringLiteral("raschet_bolt"));
    registerWindow<raschet_wint>(QStringLiteral("raschet_wint"));
    registerWindow<ФормаШпильки>(QStringLiteral("ФормаШпильки"));
    registerWindow<raschet_shp>(QStringLiteral("raschet_shp"));
    registerWindow<Gayki>(QStringLiteral("Gayki"));
    registerWindow<Winty>(QStringLiteral("Winty"));
    registerWindow<Shaiby>(QStringLiteral("Shaiby"));
    registerWindow<ФормаШурупы>(QStringLiteral("ФормаШурупы"));
    registerWindow<Gwozdi>(QStringLiteral("Gwozdi"));
    registerWindow<zaklep>(QStringLiteral("zaklep"));
    registerWindow<Zaklep_polu>(QStringLiteral("Zaklep_polu"));
    registerWindow<Zaklep_pust>(QStringLiteral("Zaklep_pust"));
    registerWindow<Shplinty>(QStringLiteral("Shplinty"));
    registerWindow<Shtifty>(QStringLiteral("Shtifty"));
    registerWindow<Kolzo1>(QStringLiteral("Kolzo1"));
    registerWindow<Homut>(QStringLiteral("Homut"));
}
