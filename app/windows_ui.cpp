#include "app/windows_ui.h"

#include "app/about/about_window.h"
#include "app/calculator/form1_window.h"
#include "app/help/help_window.h"
#include "common/ui/send_to_x_ui.h"
#include "common/ui/window_registry_ui.h"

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
