/*
 * Blank text is refused with a message; any other text goes to the receiver setRegisterXReceiver
 * installed.
 */
#include "common/send_to_x_ui.h"

#include "common/messages_ui.h"

namespace {
std::function<void(const QString&)> g_receiver;
}

void setRegisterXReceiver(std::function<void(const QString&)> receiver)
{
    g_receiver = std::move(receiver);
}

void SendToX(const QString& text)
{
    // Before any receiver is installed, the text goes nowhere.
    if (g_receiver)
        g_receiver(text);
}

void sendResultToX(QWidget* parent, const QString& text)
{
    if (text.trimmed().isEmpty()) {
        showMessage(parent, QStringLiteral("выполните сначала расчет!"));
        return;
    }
    SendToX(text);
}
