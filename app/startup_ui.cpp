#include "app/startup_ui.h"

#include "app/single_instance.h"
#include "app/window_registry_ui.h"
#include "common/messages_ui.h"

bool startProgram()
{
    if (!acquireSingleInstance()) {
        showMessage(nullptr, QStringLiteral("калькулятор уже загружен!"));
        return false;
    }
    installApplicationHooks();
    openWindow(QStringLiteral("Форма1"));
    return true;
}
