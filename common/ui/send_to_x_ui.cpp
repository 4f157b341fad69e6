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
    // The number goes as the program writes numbers, whatever the text that
    // showed it: "0," shortened by hand as "0", "1e20" typed over a result
    // as "1E+20", never written out to hundreds of digits.
    sendToX(formatNumber(*value));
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
