#include "geometry/windows_ui.h"

#include "common/ui/window_registry_ui.h"
#include "geometry/extras/circumscribed_diameter_window.h"
#include "geometry/extras/cut_cylinder_window.h"
#include "geometry/extras/part_mass_window.h"
#include "geometry/extras/prism_window.h"
#include "geometry/extras/turned_part_window.h"
#include "geometry/figures/figures_window.h"
#include "geometry/solids/solids_window.h"

void registerGeometryWindows()
{
    registerWindow<Tela>(QStringLiteral("Tela"));
    registerWindow<Figury>(QStringLiteral("Figury"));
    registerWindow<Форма3>(QStringLiteral("Форма3"));
    registerWindow<Diametr>(QStringLiteral("Diametr"));
    registerWindow<Форма65>(QStringLiteral("Форма65"));
    // No menu item: the part-mass window opens it.
    registerWindow<TeloW>(QStringLiteral("TeloW"));
    // No menu item: the plane-figures window's prism and pyramid keys open it.
    registerWindow<prizma>(QStringLiteral("prizma"));
}
