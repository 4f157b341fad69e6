// Developer tool: opens one window through the registry and saves a picture
// of it, to look at a window without a desktop.
//   window_shot <ClassName> <out.png>
#include "app/program_windows_ui.h"
#include "common/window_registry_ui.h"

#include <QApplication>
#include <QLocale>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_shot <ClassName> <out.png>\n");
        return 2;
    }
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    registerProgramWindows();
    QWidget* w = openWindow(QString::fromUtf8(argv[1]));
    if (!w) {
        std::fprintf(stderr, "no window %s\n", argv[1]);
        return 1;
    }
    QTimer::singleShot(200, [&] {
        w->grab().save(QString::fromUtf8(argv[2]));
        app.quit();
    });
    return app.exec();
}
