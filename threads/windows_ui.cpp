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
    registerWindow<Rez_metr_pr>(u"Rez_metr_pr"_s);
    registerWindow<Rez_up45>(u"Rez_up45"_s);
    registerWindow<Rez_krug>(u"Rez_krug"_s);
    registerWindow<Rez_KW>(u"Rez_KW"_s);
    registerWindow<Сбеги>(u"Сбеги"_s);
}
