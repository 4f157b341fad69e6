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
    // A text written as the program writes its number (the general text, or
    // written out as the line calculator's decimals and the result boxes
    // write it) goes as it stands; any other (shortened to its separator,
    // "+5", "1e5", "05" typed over a result) goes as the number it reads.
    const QString shown = text.trimmed();
    const bool asWritten = shown == formatNumber(*value) || shown == formatWithoutExponent(*value);
    sendToX(asWritten ? shown : formatWithoutExponent(*value));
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
