#include "app/startup_ui.h"

#include "app/single_instance.h"
#include "app/window_registry_ui.h"
#include "common/form_ui.h"
#include "common/messages_ui.h"
#include "common/number_text.h"

#include <QApplication>

void setUpApplication()
{
    useProgramLocale();
    // Menus, message boxes and every control without a font of its own.
    QApplication::setFont(sansFont(8.25));
}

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
