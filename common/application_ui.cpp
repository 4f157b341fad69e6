/*
 * Sets program-wide state once at start: the program locale, an 8.25-point sans font as the
 * default, and the wheel guard.
 */
#include "common/application_ui.h"

#include "common/form_ui.h"
#include "common/lists_ui.h"
#include "common/number_text.h"

#include <QApplication>

void setUpApplication()
{
    useProgramLocale();
    QApplication::setFont(sansFont(8.25));
    installWheelGuard();
}
