#include "app/startup_ui.h"

#include "app/program_windows_ui.h"
#include "app/single_instance.h"
#include "common/ui/messages_ui.h"
#include "common/ui/window_registry_ui.h"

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
