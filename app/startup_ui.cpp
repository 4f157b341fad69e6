#include "app/startup_ui.h"

#include "app/program_windows_ui.h"
#include "app/single_instance.h"
#include "common/ui/messages_ui.h"
#include "common/ui/window_registry_ui.h"

#ifdef LARBEN_FONTCONFIG
#include <locale.h>
#include <fontconfig/fontconfig.h>
#endif

using namespace Qt::StringLiterals;

bool startProgram()
{
    if (!acquireSingleInstance()) {
        showMessage(nullptr, u"калькулятор уже загружен!"_s);
        return false;
    }
    registerProgramWindows();
    openWindow(u"Форма1"_s);
    return true;
}

FontConfigurationAhead::FontConfigurationAhead()
{
#ifdef LARBEN_FONTCONFIG
    m_reader = std::thread([] {
        // The configuration is read under the C locale of this thread alone:
        // the application object sets the process's locale meanwhile, and
        // the numbers of the configuration files are written with a point.
        const locale_t plain = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        const locale_t before = plain ? uselocale(plain) : locale_t(nullptr);
        // Qt's own FcInit then finds the configuration read.
        FcInit();
        if (plain) {
            uselocale(before);
            freelocale(plain);
        }
    });
#endif
}

FontConfigurationAhead::~FontConfigurationAhead()
{
    wait();
}

void FontConfigurationAhead::wait()
{
    if (m_reader.joinable())
        m_reader.join();
}
