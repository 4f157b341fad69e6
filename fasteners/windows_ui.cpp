#include "fasteners/windows_ui.h"

#include "common/window_registry_ui.h"
#include "fasteners/bolt_length_window.h"
#include "fasteners/clamps_window.h"
#include "fasteners/designation_scheme_window.h"
#include "fasteners/nuts_window.h"
#include "fasteners/retaining_rings_window.h"
#include "fasteners/screw_length_window.h"
#include "fasteners/stud_length_window.h"
#include "fasteners/studs_window.h"

void registerFastenersWindows()
{
    registerWindow<Cxema>(QStringLiteral("Cxema"));
    registerWindow<raschet_bolt>(QStringLiteral("raschet_bolt"));
    registerWindow<raschet_wint>(QStringLiteral("raschet_wint"));
    registerWindow<ФормаШпильки>(QStringLiteral("ФормаШпильки"));
    registerWindow<raschet_shp>(QStringLiteral("raschet_shp"));
    registerWindow<Gayki>(QStringLiteral("Gayki"));
    registerWindow<Kolzo1>(QStringLiteral("Kolzo1"));
    registerWindow<Homut>(QStringLiteral("Homut"));
}
