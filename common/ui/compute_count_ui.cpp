#include "common/ui/compute_count_ui.h"

#include "common/ui/result_beginning_ui.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr char kProperty[] = "computations";
}

void writingResults(QWidget* window)
{
    window->setProperty(kProperty, computationCount(window) + 1);
    showResultsFromTheirBeginningAfterThisStep(window);
}

int computationCount(const QWidget* window)
{
    return window->property(kProperty).toInt();
}

void resetComputationCount(QWidget* window)
{
    window->setProperty(kProperty, 0);
}
