/*
 * Registers the three welding windows with the window registry, each under its own form name.
 */
#include "welding/windows_ui.h"

#include "common/ui/window_registry_ui.h"
#include "welding/electrode_consumption_window.h"
#include "welding/pipe_joints_window.h"
#include "welding/welding_terms_window.h"

using namespace Qt::StringLiterals;

void registerWeldingWindows()
{
    registerWindow<ElectrodeConsumptionWindow>(u"Форма39"_s);
    registerWindow<PipeJointsWindow>(u"Форма45"_s);
    registerWindow<WeldingTermsWindow>(u"Форма33"_s);
}
