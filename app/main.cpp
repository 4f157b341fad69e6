#include "app/startup_ui.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (!startProgram())
        return 0;
    return app.exec();
}
