#include "geometry/windows_ui.h"

#include "common/ui/window_registry_ui.h"
#include "geometry/extras/circumscribed_diameter_window.h"
#include "geometry/extras/cut_cylinder_window.h"
#include "geometry/extras/part_mass_window.h"
#include "geometry/extras/prism_window.h"
#include "geometry/extras/turned_part_window.h"
#include "geometry/figures/figures_window.h"
#include "geometry/solids/solids_window.h"

using namespace Qt::StringLiterals;

void registerGeometryWindows()
{
    registerWindow<SolidsWindow>(u"Tela"_s, Placement::Centred);
    registerWindow<PlaneFiguresWindow>(u"Figury"_s, Placement::Centred);
    registerWindow<PartMassWindow>(u"Форма3"_s, Placement::Centred);
    registerWindow<CircumscribedDiameterWindow>(u"Diametr"_s);
    registerWindow<CutCylinderWindow>(u"Форма65"_s, Placement::Centred);
    // No menu item: the part-mass window opens it.
    registerWindow<TurnedPartWindow>(u"TeloW"_s, Placement::Centred);
    // No menu item: the plane-figures window's prism and pyramid keys open it.
    registerWindow<PrismWindow>(u"prizma"_s);
}
