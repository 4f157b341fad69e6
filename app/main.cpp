#include "app/single_instance.h"
#include "app/window_registry_ui.h"
#include "common/messages_ui.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (!acquireSingleInstance()) {
        showMessage(nullptr, QStringLiteral("калькулятор уже загружен!"));
        return 0;
    }
    installApplicationHooks();
    openWindow(QStringLiteral("Форма1"));
    return app.exec();
}
