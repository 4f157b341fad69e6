/*
 * Registers the window type Tela with the window registry as "Tela".
 */
#include "geometry/solids/windows_ui.h"

#include "common/ui/window_registry_ui.h"
#include "geometry/solids/solids_window.h"

void registerGeometrySolidsWindows()
{
    registerWindow<Tela>(QStringLiteral("Tela"));
}
