#pragma once
// Helpers of the tests of prism_window.ui over its control readers, which
// tools/form_readers.py writes from the form.
#include "common/ui/window_registry_ui.h"
#include "tests/geometry/figures/figures_driver.h"
#include "geometry/extras/prism_readers.h"
#include "tests/support/test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace prism_controls {

// The window as the plane figures window opens it on a square of side 10
// computed there.
inline QWidget* openOnSquare()
{
    QWidget* figures = figures_controls::openPlaneFigures();
    figures_driver::computeFigure(figures, Figure::Square, 0, { u"10"_s });
    figures_driver::clickButton(figures_driver::prismButton(figures));
    return existingWindow(kWindow);
}

} // namespace prism_controls
