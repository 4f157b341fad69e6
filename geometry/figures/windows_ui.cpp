#include "geometry/figures/windows_ui.h"

#include "common/window_registry_ui.h"
#include "geometry/figures/figures_window.h"

void registerGeometryFiguresWindows()
{
    registerWindow<Figury>(QStringLiteral("Figury"));
    // The prism and pyramid window that the plane figures open.
    registerWindow(QStringLiteral("prizma"), nullptr);
}
