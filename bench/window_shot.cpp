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
//                                         text put into the line box named so;
//                                         a click on any other widget named
//                                         so is sent as a mouse click on it;
//                                         pick:<name>=<text> picks the entry
//                                         of that text in the drop-down list
//                                         or list box named so;
//                                         window:<ClassName> takes the open
//                                         window of that class for the later
//                                         steps and the picture;
//                                         tab:<name> presses Tab, once the
//                                         window is active, until the control
//                                         named so has the focus (its focus
//                                         frame then shows in the picture)
// The menu is a window of its own: that picture is taken from the screen and
// needs a real X server (Xvfb), not the offscreen platform.
#include "app/program_windows_ui.h"
#include "app/single_instance.h"
#include "common/ui/application_ui.h"
#include "common/ui/window_registry_ui.h"
#include "common/ui/messages_ui.h"
#include "common/ui/topmost_ui.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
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

// A left click at the point of the widget, as the mouse gives it.
void sendClick(QWidget* target, QPoint at)
{
    const QPointF local(at);
    const QPointF global(target->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// Picks the entry of the text in a drop-down list or list box.
bool pickEntry(QWidget* window, const QString& name, const QString& text)
{
    if (auto* box = window->findChild<QComboBox*>(name)) {
        const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0)
            return false;
        box->setCurrentIndex(index);
        emit box->activated(index);
        emit box->textActivated(text);
        return true;
    }
    if (auto* list = window->findChild<QListWidget*>(name)) {
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (found.isEmpty())
            return false;
        list->scrollToItem(found.front());
        sendClick(list->viewport(), list->visualItemRect(found.front()).center());
        return true;
    }
    return false;
}

// Presses Tab in the active window until the named control has the focus.
bool tabTo(QWidget* window, const QString& name)
{
    for (int i = 0; i < 400; ++i) {
        QWidget* focus = focusedControl(window);
        if (!focus)
            return false;
        if (focus->objectName() == name)
            return true;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, u"\t"_s);
        QApplication::sendEvent(focus, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier, u"\t"_s);
        QApplication::sendEvent(focus, &release);
    }
    return false;
}

QString g_tabTo;

// Runs the steps given after the picture's file on the open window; false
// (and a note) when a step names no such control.
bool runSteps(QWidget*& window, int argc, char** argv)
{
    for (int i = 3; i < argc; ++i) {
        const QString step = QString::fromUtf8(argv[i]);
        if (step.startsWith(u"tab:")) {
            g_tabTo = step.mid(4);
            continue;
        }
        if (step.startsWith(u"window:")) {
            if (QWidget* other = existingWindow(step.mid(7))) {
                window = other;
                continue;
            }
        }
        const bool click = step.startsWith(u"click:");
        const bool text = step.startsWith(u"text:") || step.startsWith(u"pick:");
        const QString rest = step.mid(step.indexOf(u':') + 1);
        const QString name = text ? rest.section(u'=', 0, 0) : rest;
        if (click) {
            if (auto* button = window->findChild<QAbstractButton*>(name)) {
                button->click();
                continue;
            }
            if (auto* widget = window->findChild<QWidget*>(name)) {
                sendClick(widget, widget->rect().center());
                continue;
            }
        } else if (step.startsWith(u"pick:")) {
            if (pickEntry(window, name, rest.section(u'=', 1)))
                continue;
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
        for (const WindowEntry& e : windowEntries())
            std::printf("%s\n", e.className.toUtf8().constData());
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
        if (!g_tabTo.isEmpty()) {
            w->activateWindow();
            if (!tabTo(w, g_tabTo)) {
                std::fprintf(stderr, "Tab does not reach %s\n", qPrintable(g_tabTo));
                app.exit(4);
                return;
            }
        }
        QTimer::singleShot(100, [&] {
            w->grab().save(QString::fromUtf8(argv[2]));
            app.quit();
        });
    });
    return app.exec();
}
