/*
 * Does setup around QApplication's construction, awaits the font work begun before it, and runs
 * the event loop unless startProgram fails.
 */
#include "app/single_instance.h"
#include "app/startup_ui.h"
#include "common/ui/application_ui.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    prepareRuntimeFolder();
    FontConfigurationAhead fonts;
    QApplication app(argc, argv);
    setUpApplication();
    fonts.wait();
    if (!startProgram())
        return 0;
    return app.exec();
}
