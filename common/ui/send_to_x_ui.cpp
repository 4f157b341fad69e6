#include "common/ui/send_to_x_ui.h"

#include "common/ui/messages_ui.h"

using namespace Qt::StringLiterals;

namespace {
std::function<void(const QString&)> g_receiver;
std::function<void(const AngleForX&)> g_angleReceiver;
}

void setRegisterXReceiver(std::function<void(const QString&)> receiver)
{
    g_receiver = std::move(receiver);
}

void SendToX(const QString& text)
{
    if (g_receiver)
        g_receiver(text);
}

void sendResultToX(QWidget* parent, const QString& text)
{
    if (text.trimmed().isEmpty()) {
        showMessage(parent, u"выполните сначала расчет!"_s);
        return;
    }
    SendToX(text);
}

void setAngleToXReceiver(std::function<void(const AngleForX&)> receiver)
{
    g_angleReceiver = std::move(receiver);
}

void SendAngleToX(const AngleForX& angle)
{
    if (g_angleReceiver)
        g_angleReceiver(angle);
}
