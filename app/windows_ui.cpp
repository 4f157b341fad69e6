/*
 * Registers the three app/ windows, with the calculator and help centred, and points the
 * register-X and angle transfers at the calculator, opening it through the registry first.
 */
#include "app/windows_ui.h"

#include "app/about/about_window.h"
#include "app/calculator/calculator_window.h"
#include "app/help/help_window.h"
#include "common/ui/send_to_x_ui.h"
#include "common/ui/window_registry_ui.h"

using namespace Qt::StringLiterals;

void registerAppWindows()
{
    registerWindow<CalculatorWindow>(u"Форма1"_s, Placement::Centred);
    registerWindow<HelpWindow>(u"Форма26"_s, Placement::Centred);
    registerWindow<AboutWindow>(u"Autor"_s);
    // Both receivers open Форма1 on every transfer. The cast skips delivery when that window is
    // not a CalculatorWindow or cannot be opened.
    setRegisterXReceiver([](const QString& text) {
        if (auto* calculator = dynamic_cast<CalculatorWindow*>(openWindow(u"Форма1"_s)))
            calculator->receiveX(text);
    });
    setAngleToXReceiver([](const AngleForX& angle) {
        if (auto* calculator = dynamic_cast<CalculatorWindow*>(openWindow(u"Форма1"_s)))
            calculator->receiveAngle(angle);
    });
}

QString productTitle()
{
    return u"Ларбен 5.3"_s;
}
