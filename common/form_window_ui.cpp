#include "common/form_window_ui.h"

#include <QWidget>

void setWindowFrame(QWidget* window, bool minimiseBox)
{
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimiseBox)
        flags |= Qt::WindowMinimizeButtonHint;
    window->setWindowFlags(flags);
}

namespace {

void applyPointSize(QWidget* widget)
{
    const QVariant size = widget->property("pointSizeF");
    if (!size.isValid())
        return;
    QFont font = widget->font();
    font.setPointSizeF(size.toDouble());
    widget->setFont(font);
}

} // namespace

void completeForm(QWidget* window, bool minimiseBox)
{
    setWindowFrame(window, minimiseBox);
    // The window first, so that its controls inherit its size unless they
    // carry their own.
    applyPointSize(window);
    for (QWidget* control : window->findChildren<QWidget*>())
        applyPointSize(control);
}
