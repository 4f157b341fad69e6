/*
 * Shows messages either through an installed hook or as a modal box, and builds the input-error
 * text for the current decimal separator.
 */
#include "common/messages_ui.h"

#include "common/input_helpers.h"
#include "common/line_breaks.h"
#include "common/number_text.h"

#include <QApplication>

namespace {
MessageHook g_hook;
} // namespace

void setMessageHook(MessageHook hook)
{
    g_hook = std::move(hook);
}

void showMessage(QWidget* parent, const QString& text, const QString& title, QMessageBox::Icon icon)
{
    const ShownMessage message{normalizeLineBreaks(text), title, icon};
    // With a hook set, no box opens; the hook gets the text with its line breaks already
    // normalized.
    if (g_hook) {
        g_hook(message);
        return;
    }
    QMessageBox box(icon, message.title, message.text, QMessageBox::Ok, parent);
    box.exec();
}

void beep()
{
    QApplication::beep();
}

QString inputErrorText()
{
    // The advice names the separator that the locale reads.
    const bool comma = decimalSeparator() == u',';
    return QStringLiteral("Уточните исходные данные!\nПроверьте также, что для отделения целой части числа от дробной, \n")
        + (comma ? QStringLiteral("применяете запятую, а не точку!")
                 : QStringLiteral("применяете точку, а не запятую!"));
}

void ShowInputError(QWidget* parent)
{
    showMessage(parent, inputErrorText());
}

double MaterialDensity(const QString& name, QWidget* parent)
{
    if (const auto density = densityOf(name))
        return *density;
    // Returns 0 after the message, which is the same value densityOf gives for empty text.
    ShowInputError(parent);
    return 0.0;
}
