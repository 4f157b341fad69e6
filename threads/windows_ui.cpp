#include "threads/windows_ui.h"

#include "common/ui/window_registry_ui.h"
#include "threads/buttress_thread_window.h"
#include "threads/instrument_metric_window.h"
#include "threads/round_thread_window.h"
#include "threads/run_outs_window.h"
#include "threads/valve_thread_window.h"

void registerThreadsWindows()
{
    registerWindow<Rez_metr_pr>(QStringLiteral("Rez_metr_pr"));
    registerWindow<Rez_up45>(QStringLiteral("Rez_up45"));
    registerWindow<Rez_krug>(QStringLiteral("Rez_krug"));
    registerWindow<Rez_KW>(QStringLiteral("Rez_KW"));
    registerWindow<Сбеги>(QStringLiteral("Сбеги"));
}
