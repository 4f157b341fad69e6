// Developer tool: opens one window through the registry and saves a picture
// of it, to look at a window without a desktop.
//   window_shot <ClassName> <out.png>     the window
//   window_shot --list                    the class names of the windows built
//   window_shot --menu <n> <out.png>      the main window with its n-th menu
//                                         (from 0) open; 3 when there is none
//   window_shot --message <out.png>       the input-error message box
//   window_shot <ClassName> <out.png> [click:<name>|text:<name>=<text>]...
//                                         the window after these steps in
//                                         order: a click on the button (or
//                                         option, check box) named so, or the
//                                         text put into the line box named so,
//                                         pick:<name>=<entry>: the entry picked
//                                         from the list named so; a click on
//                                         any other control (a picture) is a
//                                         mouse click at its middle
// The menu is a window of its own: that picture is taken from the screen and
// needs a real X server (Xvfb), not the offscreen platform.
#include "app/program_windows_ui.h"
#include "app/single_instance.h"
#include "common/ui/application_ui.h"
#include "common/ui/window_registry_ui.h"
#include "common/ui/messages_ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

int usage()
{
    std::fprintf(stderr, "usage: window_shot <ClassName> <out.png> | --list | --menu <n> <out.png>"
                         " | --message <out.png>\n");
    return 2;
}

// Saves the screen's picture of the area that the window and the open
// popup cover together.
void saveScreenArea(QWidget* window, QWidget* popup, const QString& file)
{
    QRect area = window->frameGeometry();
    if (popup)
        area = area.united(popup->frameGeometry());
    window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(file);
}

// Runs the steps given after the picture's file on the open window; false
// (and a note) when a step names no such control.
bool runSteps(QWidget* window, int argc, char** argv)
{
    for (int i = 3; i < argc; ++i) {
        const QString step = QString::fromUtf8(argv[i]);
        const bool click = step.startsWith(u"click:");
        const bool text = step.startsWith(u"text:");
        const bool pick = step.startsWith(u"pick:");
        const QString rest = step.mid(step.indexOf(u':') + 1);
        const QString name = text || pick ? rest.section(u'=', 0, 0) : rest;
        if (click) {
            if (auto* button = window->findChild<QAbstractButton*>(name)) {
                button->click();
                continue;
            }
            if (auto* control = window->findChild<QWidget*>(name)) {
                const QPointF middle = QRectF(control->rect()).center();
                const QPointF global = control->mapToGlobal(middle);
                QMouseEvent press(QEvent::MouseButtonPress, middle, global, Qt::LeftButton, Qt::LeftButton, {});
                QMouseEvent release(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton, {}, {});
                QApplication::sendEvent(control, &press);
                QApplication::sendEvent(control, &release);
                continue;
            }
        } else if (pick) {
            auto* list = window->findChild<QComboBox*>(name);
            const int index = list ? list->findText(rest.section(u'=', 1)) : -1;
            if (index >= 0) {
                list->setCurrentIndex(index);
                emit list->activated(index);
                continue;
            }
        } else if (text) {
            if (auto* box = window->findChild<QLineEdit*>(name)) {
                box->setText(rest.section(u'=', 1));
                continue;
            }
        }
        std::fprintf(stderr, "no step %s\n", argv[i]);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return usage();
    const QByteArray mode(argv[1]);
    if (mode == "--list") {
        registerProgramWindows();
        for (const WindowEntry& e : windowEntries()) {
            if (e.create)
                std::printf("%s\n", e.className.toUtf8().constData());
        }
        return 0;
    }
    if ((mode == "--menu" && argc < 4) || argc < 3)
        return usage();

    prepareRuntimeFolder();
    QApplication app(argc, argv);
    setUpApplication();
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    registerProgramWindows();

    if (mode == "--message") {
        QMessageBox* box = makeMessageBox(nullptr, inputErrorText());
        box->show();
        QTimer::singleShot(200, [&] {
            box->grab().save(QString::fromUtf8(argv[2]));
            app.quit();
        });
        return app.exec();
    }

    const bool menuShot = mode == "--menu";
    QWidget* w = openWindow(menuShot ? u"Форма1"_s : QString::fromUtf8(argv[1]));
    if (!w) {
        std::fprintf(stderr, "no window %s\n", argv[1]);
        return 1;
    }
    if (menuShot) {
        const int index = std::atoi(argv[2]);
        const QString file = QString::fromUtf8(argv[3]);
        auto* bar = w->findChild<QMenuBar*>();
        const QList<QAction*> items = bar ? bar->actions() : QList<QAction*>();
        if (index < 0 || index >= items.size()) {
            std::fprintf(stderr, "no menu %d\n", index);
            return 3;
        }
        QTimer::singleShot(200, [&, bar, item = items[index], file] {
            QMenu* menu = item->menu();
            if (menu)
                menu->popup(bar->mapToGlobal(bar->actionGeometry(item).bottomLeft()));
            QTimer::singleShot(200, [&, w, menu, file] {
                saveScreenArea(w, menu, file);
                app.quit();
            });
        });
        return app.exec();
    }
    if (!runSteps(w, argc, argv))
        return 4;
    QTimer::singleShot(200, [&] {
        w->grab().save(QString::fromUtf8(argv[2]));
        app.quit();
    });
    return app.exec();
}
