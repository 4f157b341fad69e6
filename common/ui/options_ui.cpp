#include "common/ui/options_ui.h"

#include "common/ui/controls_ui.h"

#include <QApplication>
#include <QRadioButton>
#include <QSignalBlocker>

void onChosen(QRadioButton* option, QObject* context, std::function<void()> action)
{
    QObject::connect(option, &QRadioButton::toggled, context, [action = std::move(action)](bool checked) {
        if (checked)
            action();
    });
    // Only a click on the selected option of no exclusive group clears it
    // (the user's click reports the option cleared): it is selected again,
    // silently, as it was.
    QObject::connect(option, &QRadioButton::clicked, context, [option](bool checked) {
        if (!checked) {
            const QSignalBlocker blocker(option);
            option->setChecked(true);
        }
    });
}

void keepSystemFace(const QList<QWidget*>& frames)
{
    const QRgb face = QApplication::palette().color(QPalette::Window).rgb();
    for (QWidget* frame : frames)
        setBackgroundColour(frame, face);
}
