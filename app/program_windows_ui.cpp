#include "app/program_windows_ui.h"

#include "app/windows_ui.h"
#include "common/window_registry_ui.h"
#include "fasteners/windows_ui.h"
#include "linecalc/windows_ui.h"
#include "rolled/windows_ui.h"
#include "tolerances/windows_ui.h"

namespace {

// Class names of the windows still to be built, as the menu knows them.
const char16_t* const kPlanned[] = {
    // Fasteners
    u"Shaiby",
    u"Gwozdi",
    u"zaklep",
    u"Zaklep_polu",
    u"Zaklep_pust",
    u"ФормаШурупы",
    u"Setki",
    u"Homut",
    u"Kolzo1",
    u"Shplinty",
    u"Shtifty",
    // Threads
    u"ВыходРезьбы",
    u"Rez_KW",
    u"Rez_krug",
    u"Rez_metr_pr",
    u"Rez_up45",
    u"Сбеги",
    // Geometry
    u"Figury",
    u"Tela",
    u"Форма3",
    u"Форма65",
    u"Diametr",
    // Blanks
    u"Форма53",
    u"Форма24",
    u"Форма22",
    u"Форма57",
    u"Faski",
    // Welding
    u"Форма33",
    u"Форма39",
    u"Форма45",
    // Taper, roughness and tolerances
    u"Форма27",
};

} // namespace

void registerProgramWindows()
{
    registerAppWindows();
    registerLinecalcWindows();
    registerRolledWindows();
    registerFastenersWindows();
    registerTolerancesWindows();
    for (const char16_t* className : kPlanned)
        registerWindow(QString::fromUtf16(className), nullptr);
}
