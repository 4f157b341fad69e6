/*
 * Keeps the count as a dynamic property on the window, so it needs no member and reads 0 until
 * first counted.
 */
#include "common/ui/compute_count_ui.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr char kProperty[] = "computations";
}

void countComputation(QWidget* window)
{
    window->setProperty(kProperty, computationCount(window) + 1);
}

int computationCount(const QWidget* window)
{
    return window->property(kProperty).toInt();
}

void resetComputationCount(QWidget* window)
{
    window->setProperty(kProperty, 0);
}
