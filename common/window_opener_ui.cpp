/*
 * Keeps the installed opener; opening by name calls it, giving null while none is installed.
 */
#include "common/window_opener_ui.h"

namespace {
std::function<QWidget*(const QString&)> g_opener;
}

QWidget* openWindowByName(const QString& className)
{
    return g_opener ? g_opener(className) : nullptr;
}

void setWindowOpener(std::function<QWidget*(const QString&)> opener)
{
    g_opener = std::move(opener);
}
