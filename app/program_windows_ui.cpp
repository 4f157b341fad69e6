#include "app/program_windows_ui.h"

#include "app/windows_ui.h"
#include "blanks/windows_ui.h"
#include "common/ui/window_registry_ui.h"
#include "fasteners/windows_ui.h"
#include "geometry/windows_ui.h"
#include "linecalc/windows_ui.h"
#include "rolled/windows_ui.h"
#include "threads/windows_ui.h"
#include "tolerances/windows_ui.h"
#include "welding/windows_ui.h"

#include <initializer_list>

namespace {

// Class names of the windows still to be built, as the menu knows them
// (none at present).
constexpr std::initializer_list<const char16_t*> kPlanned = {};

} // namespace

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
    for (const char16_t* className : kPlanned)
        registerWindow(QString::fromUtf16(className), nullptr);
}
