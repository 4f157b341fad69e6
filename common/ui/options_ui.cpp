#include "common/ui/options_ui.h"

#include "common/ui/controls_ui.h"

#include <QApplication>
#include <QRadioButton>

void onChosen(QRadioButton* option, QObject* context, std::function<void()> action)
{
    QObject::connect(option, &QRadioButton::toggled, context, [action = std::move(action)](bool checked) {
        if (checked)
            action();
    });
}

void keepSystemFace(const QList<QWidget*>& frames)
{
    const QRgb face = QApplication::palette().color(QPalette::Window).rgb();
    for (QWidget* frame : frames)
        setBackgroundColour(frame, face);
}
