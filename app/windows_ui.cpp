#include "app/windows_ui.h"

#include "app/about_window.h"
#include "app/form1_window.h"
#include "app/help_window.h"
#include "common/send_to_x_ui.h"
#include "common/window_registry_ui.h"

void registerAppWindows()
{
    registerWindow<Форма1>(QStringLiteral("Форма1"));
    registerWindow<Форма26>(QStringLiteral("Форма26"));
    registerWindow<Autor>(QStringLiteral("Autor"));
    setRegisterXReceiver([](const QString& text) {
        if (auto* form = dynamic_cast<Форма1*>(openWindow(QStringLiteral("Форма1"))))
            form->receiveX(text);
    });
    setAngleToXReceiver([](const AngleForX& angle) {
        if (auto* form = dynamic_cast<Форма1*>(openWindow(QStringLiteral("Форма1"))))
            form->receiveAngle(angle);
    });
}

QString productTitle()
{
    return QStringLiteral("Ларбен 5.3");
}
