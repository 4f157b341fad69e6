/*
 * Sets the mass windows' two captions for the chosen mode, and when a mode starts also puts the
 * mode's default amount in the amount box through fillSilently.
 */
#include "common/ui/mode_captions_ui.h"

#include "common/ui/form_ui.h"

#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

void showModeCaptions(QLabel* amountCaption, QLabel* resultCaption, bool massFromLength)
{
    const QString length = u"Длина, мм"_s;
    const QString mass = u"Масса, кг"_s;
    amountCaption->setText(massFromLength ? length : mass);
    resultCaption->setText(massFromLength ? mass : length);
}

void startMode(QLabel* amountCaption, QLabel* resultCaption, QLineEdit* amount, bool massFromLength)
{
    showModeCaptions(amountCaption, resultCaption, massFromLength);
    // The default amount is 1000 in mass-from-length mode, a length in mm, and otherwise 1, a mass
    // in kg, matching the captions just set.
    fillSilently(amount, [&] { amount->setText(massFromLength ? u"1000"_s : u"1"_s); });
}
