#include "common/ui/mode_captions_ui.h"

#include "common/ui/form_ui.h"

#include <QLabel>
#include <QLineEdit>

void showModeCaptions(QLabel* amountCaption, QLabel* resultCaption, bool massFromLength)
{
    const QString length = QStringLiteral("Длина, мм");
    const QString mass = QStringLiteral("Масса, кг");
    amountCaption->setText(massFromLength ? length : mass);
    resultCaption->setText(massFromLength ? mass : length);
}

void startMode(QLabel* amountCaption, QLabel* resultCaption, QLineEdit* amount, bool massFromLength)
{
    showModeCaptions(amountCaption, resultCaption, massFromLength);
    fillSilently(amount, [&] { amount->setText(massFromLength ? QStringLiteral("1000") : QStringLiteral("1")); });
}
