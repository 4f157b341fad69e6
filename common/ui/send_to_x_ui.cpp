#include "common/ui/send_to_x_ui.h"

#include "common/number_text.h"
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

void sendToX(const QString& text)
{
    if (g_receiver)
        g_receiver(text);
}

void sendResultToX(QWidget* parent, const QString& text)
{
    const std::optional<double> value = parseNumber(text);
    if (!value || !isUsableNumber(*value)) {
        showMessage(parent, u"выполните сначала расчет!"_s);
        return;
    }
    // A whole number text goes as it stands; one shortened to its separator
    // goes as the number it reads (adding 0 turns -0 into 0).
    const QString shown = text.trimmed();
    sendToX(shown.back().isDigit() ? shown : formatWithoutExponent(*value + 0.0));
}

void setAngleToXReceiver(std::function<void(const AngleForX&)> receiver)
{
    g_angleReceiver = std::move(receiver);
}

void sendAngleToX(const AngleForX& angle)
{
    if (g_angleReceiver)
        g_angleReceiver(angle);
}
