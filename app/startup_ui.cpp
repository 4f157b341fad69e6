#include "app/startup_ui.h"

#include "app/program_windows_ui.h"
#include "app/single_instance.h"
#include "common/ui/messages_ui.h"
#include "common/ui/window_registry_ui.h"

bool startProgram()
{
    if (!acquireSingleInstance()) {
        showMessage(nullptr, QStringLiteral("калькулятор уже загружен!"));
        return false;
    }
    registerProgramWindows();
    openWindow(QStringLiteral("Форма1"));
    return true;
}
