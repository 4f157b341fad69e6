#include "common/ui/application_ui.h"

#include "common/ui/form_ui.h"
#include "common/ui/lists_ui.h"
#include "common/number_text.h"

#include <QApplication>

void setUpApplication()
{
    useProgramLocale();
    QApplication::setFont(sansFont(8.25));
    installWheelGuard();
}
