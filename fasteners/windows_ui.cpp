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
    registerWindow<ВыходРезьбы>(QStringLiteral("ВыходРезьбы"));
}
