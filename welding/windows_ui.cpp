#include "welding/windows_ui.h"

#include "common/ui/window_registry_ui.h"
#include "welding/electrode_consumption_window.h"
#include "welding/pipe_joints_window.h"
#include "welding/welding_terms_window.h"

void registerWeldingWindows()
{
    registerWindow<Форма39>(QStringLiteral("Форма39"));
    registerWindow<Форма45>(QStringLiteral("Форма45"));
    registerWindow<Форма33>(QStringLiteral("Форма33"));
}
