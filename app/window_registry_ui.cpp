/*
 * Keeps a fixed table of class names with optional factories, and a map from each name to its live
 * instance held by QPointer, so a deleted window reads as null. openWindow reuses an existing
 * instance. When there is none, or the one found was closed and only awaits deletion, openWindow
 * builds one through the table's factory, sets it to delete on close, attaches a CloseWatcher,
 * records it, then shows, raises and activates it. installApplicationHooks connects the wheel
 * guard, the shared window opener and the register-X transfer to this registry.
 */
#include "app/window_registry_ui.h"

#include "app/about_window.h"
#include "app/form1_window.h"
#include "app/help_window.h"
#include "common/lists_ui.h"
#include "common/send_to_x_ui.h"
#include "common/window_opener_ui.h"
#include "fasteners/stud_length_window.h"
#include "fasteners/studs_window.h"
#include "linecalc/forma46_window.h"
#include "rolled/balls_window.h"
#include "rolled/chain_window.h"
#include "rolled/copper_pipes_window.h"
#include "rolled/dwutawr_1_window.h"
#include "rolled/forma16_window.h"
#include "rolled/forma25_window.h"
#include "rolled/forma42_window.h"
#include "rolled/pipe_blanks_window.h"
#include "rolled/designation_examples_window.h"
#include "rolled/stainless_pipes_window.h"
#include "rolled/welded_pipes_window.h"

#include <QEvent>
#include <QLineEdit>
#include <QMap>
#include <QPointer>

namespace {

// Turns a window type into a factory of the table's shape: each call builds a fresh window with no
// parent given, and openWindow then lets it delete itself on close.
template <class Window>
QWidget* make()
{
    return new Window();
}

// Class names as the menu and the other windows know them. An entry without
// a factory is a window still to be built.
const std::vector<WindowEntry> kEntries = {
    {QStringLiteral("Форма1"), make<Форма1>},
    {QStringLiteral("Форма26"), make<Форма26>},
    {QStringLiteral("Autor"), make<Autor>},
    {QStringLiteral("Форма46"), make<Форма46>},
    // Rolled sections
    {QStringLiteral("Dwutawr_1"), make<Dwutawr_1>},
    {QStringLiteral("Форма16"), make<Форма16>},
    {QStringLiteral("Форма25"), make<Форма25>},
    {QStringLiteral("Форма42"), make<Форма42>},
    {QStringLiteral("Цепь_к"), make<Цепь_к>},
    {QStringLiteral("Шары"), make<Шары>},
    {QStringLiteral("Primer_o"), make<Primer_o>},
    // Pipes
    {QStringLiteral("Трубы_свар"), make<Трубы_свар>},
    {QStringLiteral("Трубы_заготовки"), make<Трубы_заготовки>},
    {QStringLiteral("Форма29"), make<Форма29>},
    {QStringLiteral("Трубы_медные"), make<Трубы_медные>},
    // Fasteners
    {QStringLiteral("Winty"), nullptr},
    {QStringLiteral("ФормаШпильки"), make<ФормаШпильки>},
    {QStringLiteral("Cxema"), nullptr},
    {QStringLiteral("raschet_bolt"), nullptr},
    {QStringLiteral("raschet_wint"), nullptr},
    {QStringLiteral("raschet_shp"), make<raschet_shp>},
    {QStringLiteral("Gayki"), nullptr},
    {QStringLiteral("Shaiby"), nullptr},
    {QStringLiteral("Gwozdi"), nullptr},
    {QStringLiteral("zaklep"), nullptr},
    {QStringLiteral("Zaklep_polu"), nullptr},
    {QStringLiteral("Zaklep_pust"), nullptr},
    {QStringLiteral("ФормаШурупы"), nullptr},
    {QStringLiteral("Setki"), nullptr},
    {QStringLiteral("Homut"), nullptr},
    {QStringLiteral("Kolzo1"), nullptr},
    {QStringLiteral("Shplinty"), nullptr},
    {QStringLiteral("Shtifty"), nullptr},
    // Threads
    {QStringLiteral("ВыходРезьбы"), nullptr},
    {QStringLiteral("Rez_KW"), nullptr},
    {QStringLiteral("Rez_krug"), nullptr},
    {QStringLiteral("Rez_metr_pr"), nullptr},
    {QStringLiteral("Rez_up45"), nullptr},
    {QStringLiteral("Сбеги"), nullptr},
    // Geometry
    {QStringLiteral("Figury"), nullptr},
    {QStringLiteral("Tela"), nullptr},
    {QStringLiteral("Форма3"), nullptr},
    {QStringLiteral("Форма65"), nullptr},
    {QStringLiteral("Diametr"), nullptr},
    // Blanks
    {QStringLiteral("Форма53"), nullptr},
    {QStringLiteral("Форма24"), nullptr},
    {QStringLiteral("Форма22"), nullptr},
    {QStringLiteral("Форма57"), nullptr},
    {QStringLiteral("Faski"), nullptr},
    // Welding
    {QStringLiteral("Форма33"), nullptr},
    {QStringLiteral("Форма39"), nullptr},
    {QStringLiteral("Форма45"), nullptr},
    // Taper, roughness and tolerances
    {QStringLiteral("Форма11"), nullptr},
    {QStringLiteral("Форма27"), nullptr},
    {QStringLiteral("Sheroch"), nullptr},
    {QStringLiteral("Форма61"), nullptr},
    {QStringLiteral("Форма62"), nullptr},
    {QStringLiteral("Форма63"), nullptr},
    {QStringLiteral("Форма64"), nullptr},
};

// Marks a window that was closed: it is on its way out even while its
// deletion is still pending, so opening it again creates a new instance. A
// window that is only hidden (the line calculator behind its icon) stays.
class CloseWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    // Returns false, so the event is never consumed and the window still closes and shows as
    // usual. The flag is read only by existingWindow, and a later Show clears it again.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            watched->setProperty("larbenClosed", true);
        else if (event->type() == QEvent::Show)
            watched->setProperty("larbenClosed", false);
        return false;
    }
};

// Built on first use. Entries are overwritten but never removed; a QPointer turns null by itself
// once Qt deletes its window.
QMap<QString, QPointer<QWidget>>& instances()
{
    static QMap<QString, QPointer<QWidget>> map;
    return map;
}

// Linear search over the table: with a duplicate name the first entry wins, and an unknown name
// gives null.
const WindowEntry* findEntry(const QString& className)
{
    for (const WindowEntry& e : kEntries) {
        if (e.className == className)
            return &e;
    }
    return nullptr;
}

} // namespace

const std::vector<WindowEntry>& windowEntries()
{
    return kEntries;
}

// True only when the name is listed and has a factory. For example, "Winty" is listed with
// nullptr, so it gives false.
bool isWindowAvailable(const QString& className)
{
    const WindowEntry* e = findEntry(className);
    return e && e->create;
}

// A live pointer still counts as absent when its window is hidden and flagged closed, that is,
// closed and waiting for deferred deletion. A window that is only hidden, with no close, keeps its
// instance.
QWidget* existingWindow(const QString& className)
{
    QWidget* window = instances().value(className).data();
    if (window && !window->isVisible() && window->property("larbenClosed").toBool())
        return nullptr;
    return window;
}

QWidget* openWindow(const QString& className)
{
    QWidget* window = existingWindow(className);
    if (!window) {
        const WindowEntry* e = findEntry(className);
        // Unknown names and entries without a factory give null, and nothing is shown.
        if (!e || !e->create)
            return nullptr;
        window = e->create();
        // Closing then deletes the window, which nulls its pointer in instances(); the
        // CloseWatcher is the window's child and goes with it.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->installEventFilter(new CloseWatcher(window));
        // Replaces any earlier pointer under this name, including one to a closed window still
        // awaiting deletion.
        instances()[className] = window;
    }
    // Runs for new and reused windows alike, so opening an existing window brings it forward
    // instead of making a second one.
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

QString productTitle()
{
    return QStringLiteral("Ларбен 5.3");
}

void installApplicationHooks()
{
    installWheelGuard();
    setWindowOpener(openWindow);
    // Text for register X always goes through openWindow, so Форма1 is created or shown first. If
    // that window is not a Форма1, the cast fails and the text is dropped.
    setRegisterXReceiver([](const QString& text) {
        QWidget* main = openWindow(QStringLiteral("Форма1"));
        if (auto* form = dynamic_cast<Форма1*>(main))
            form->receiveX(text);
    });
}
