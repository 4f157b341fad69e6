/*
 * Registers the five thread windows with the window registry, each under its key.
 */
#include "threads/windows_ui.h"

#include "common/ui/window_registry_ui.h"
#include "threads/buttress_thread_window.h"
#include "threads/instrument_metric_window.h"
#include "threads/round_thread_window.h"
#include "threads/run_outs_window.h"
#include "threads/valve_thread_window.h"

using namespace Qt::StringLiterals;

void registerThreadsWindows()
{
    registerWindow<InstrumentMetricThreadWindow>(u"Rez_metr_pr"_s, Placement::Centred);
    registerWindow<ButtressThreadWindow>(u"Rez_up45"_s, Placement::Centred);
    // RoundThreadWindow passes no Placement and so takes the default of registerWindow.
    registerWindow<RoundThreadWindow>(u"Rez_krug"_s);
    registerWindow<ValveThreadWindow>(u"Rez_KW"_s, Placement::Centred);
    registerWindow<RunOutsWindow>(u"Сбеги"_s, Placement::Centred);
}
