/*
 * Fills the window registry by calling each subject folder's registration function once, in a
 * fixed sequence starting with app/'s own windows; the file keeps no state of its own.
 */
#include "app/program_windows_ui.h"

#include "app/windows_ui.h"
#include "blanks/windows_ui.h"
#include "fasteners/windows_ui.h"
#include "geometry/windows_ui.h"
#include "linecalc/windows_ui.h"
#include "rolled/windows_ui.h"
#include "threads/windows_ui.h"
#include "tolerances/windows_ui.h"
#include "welding/windows_ui.h"

void registerProgramWindows()
{
    registerAppWindows();
    registerLinecalcWindows();
    registerRolledWindows();
    registerFastenersWindows();
    registerTolerancesWindows();
    registerThreadsWindows();
    registerBlanksWindows();
    registerGeometryWindows();
    registerWeldingWindows();
}
