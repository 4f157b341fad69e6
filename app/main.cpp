#include "app/single_instance.h"
#include "app/startup_ui.h"
#include "common/ui/application_ui.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    prepareRuntimeFolder();
    QApplication app(argc, argv);
    setUpApplication();
    if (!startProgram())
        return 0;
    return app.exec();
}
