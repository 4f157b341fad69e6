/*
 * Registers the Figury window type under the name "Figury" with registerWindow.
 */
#include "geometry/figures/windows_ui.h"

#include "common/ui/window_registry_ui.h"
#include "geometry/figures/figures_window.h"

void registerGeometryFiguresWindows()
{
    registerWindow<Figury>(QStringLiteral("Figury"));
}
