// What every calculation window of the registry shares, checked once for
// all of them as their user meets it: the always-on-top pin, the exit key,
// the key filters of the text boxes, the double click that sends a result to
// register X, a fresh window after closing, and Enter on a push button. The window tests keep only
// what is a window's own.
#include "common/ui/compute_count_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/number_text.h"
#include "common/ui/sketch_print_ui.h"
#include "common/ui/topmost_ui.h"
#include "common/ui/window_registry_ui.h"
#include "geometry/figures/figure_table.h"
#include "tests/app/calculator/calculator_controls.h"
#include "tests/geometry/extras/prism_controls.h"
#include "tests/geometry/figures/figures_driver.h"
#include "tests/geometry/solids/solids_controls.h"
#include "tests/linecalc/line_calculator_controls.h"
#include "tests/support/test_support.h"
#include "tests/support/window_readers.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct Contract {
    QString window;
    // The "Выход" key; empty where the window closes from its title bar only.
    QString exitKey;
    // The boxes whose double click sends their text to register X.
    QStringList results;
    // False for a window whose design has no always-on-top pin.
    bool pin = true;
    // The boxes whose double click sends an angle (value and text) to the
    // main window; the window's own test checks them.
    QStringList angles = {};
    // False for a window whose design filters no keys.
    bool keyFilters = true;
};

const QList<Contract>& contracts()
{
    static const QList<Contract> table = {
        { u"Dwutawr_1"_s, u"Комманда2"_s,
            { u"Текст1"_s, u"Текст2"_s } },
        { u"Форма16"_s, u"Комманда2"_s, { u"M"_s } },
        { u"Форма25"_s, u"Комманда2"_s, { u"MM"_s, u"FF"_s } },
        { u"Форма42"_s, u"Комманда2"_s, { u"FF"_s, u"MM"_s } },
        { u"Цепь_к"_s, QString(),
            { u"Текст5"_s, u"Текст6"_s, u"Текст7"_s } },
        { u"Шары"_s, u"Комманда2"_s, { u"Текст3"_s } },
        { u"Primer_o"_s, u"Комманда1"_s, {} },
        { u"Трубы_свар"_s, u"Комманда2"_s, { u"Текст12"_s } },
        { u"Трубы_заготовки"_s, u"Комманда2"_s, { u"Текст12"_s } },
        { u"Форма29"_s, u"Комманда1"_s, { u"Текст3"_s } },
        { u"Трубы_медные"_s, u"Комманда2"_s, { u"Текст12"_s } },
        { u"raschet_bolt"_s, u"Комманда2"_s, {}, false },
        { u"raschet_wint"_s, u"Комманда2"_s, {}, false },
        { u"ФормаШпильки"_s, u"Комманда2"_s, { u"Текст7"_s } },
        { u"raschet_shp"_s, u"Комманда2"_s, {}, false },
        { u"Gayki"_s, u"Комманда1"_s, { u"Текст2"_s } },
        { u"Форма11"_s, u"Комманда1"_s, {}, false,
            { u"Текст1"_s, u"Текст2"_s } },
        { u"Форма27"_s, u"Комманда1"_s, {}, false },
        { u"Форма62"_s, QString(), {}, false },
        { u"Форма63"_s, QString(), {}, false },
        { u"Форма64"_s, QString(), {}, false },
        { u"Sheroch"_s, u"Комманда1"_s, {}, false },
        { u"Winty"_s, u"Комманда1"_s, {} },
        { u"Shaiby"_s, u"Комманда1"_s, { u"Текст2"_s } },
        { u"ФормаШурупы"_s, u"Комманда2"_s, { u"MMMM"_s } },
        { u"Gwozdi"_s, u"Комманда1"_s, {} },
        { u"zaklep"_s, u"Комманда2"_s, { u"Текст12"_s } },
        { u"Zaklep_polu"_s, u"Комманда2"_s, { u"Текст12"_s } },
        { u"Zaklep_pust"_s, u"Комманда2"_s, { u"Текст12"_s } },
        { u"Shplinty"_s, u"Комманда2"_s, { u"Текст1"_s } },
        { u"Shtifty"_s, u"Комманда2"_s, { u"Текст3"_s } },
        { u"Kolzo1"_s, u"Комманда1"_s, { u"Текст2"_s }, false },
        { u"Homut"_s, u"Комманда1"_s, { u"Текст2"_s } },
        { u"Setki"_s, u"Комманда1"_s, {} },
        { u"Rez_metr_pr"_s, u"Комманда1"_s, {}, false },
        { u"Rez_up45"_s, u"Комманда1"_s, {}, false },
        { u"Rez_krug"_s, u"Комманда1"_s, {}, false },
        { u"Rez_KW"_s, u"Комманда1"_s, {}, false },
        { u"Сбеги"_s, u"Комманда1"_s, {}, false },
        { u"ВыходРезьбы"_s, u"Комманда1"_s, {}, false },
        { u"Tela"_s, u"Комманда2"_s,
            { u"Текст2(0)"_s, u"Текст2(1)"_s, u"Текст2(2)"_s,
                u"Текст2(3)"_s, u"Текст2(4)"_s, u"Текст2(5)"_s,
                u"Текст2(6)"_s, u"Текст2(7)"_s, u"Текст2(8)"_s,
                u"Текст2(9)"_s, u"Текст2(10)"_s, u"Текст2(11)"_s,
                u"Текст2(12)"_s, u"Текст2(13)"_s, u"Текст3"_s },
            false },
        { u"Форма53"_s, u"Комманда1"_s, { u"Текст9"_s, u"Текст10"_s },
            false },
        { u"Форма57"_s, u"Комманда2"_s, { u"Текст1"_s }, false },
        { u"Faski"_s, u"Комманда1"_s, {}, false },
        { u"Форма22"_s, u"Комманда2"_s, { u"Текст7"_s }, false, {}, false },
        { u"Форма24"_s, u"Комманда2"_s,
            { u"L"_s, u"M"_s, u"Текст1"_s }, false },
        { u"Figury"_s, u"Комманда2"_s,
            { u"Текст3(0)"_s, u"Текст3(15)"_s }, false },
        { u"Форма3"_s, u"Комманда1"_s, { u"Масса"_s, u"Текст1"_s } },
        { u"Diametr"_s, u"Комманда1"_s, { u"Текст1"_s } },
        // Opened on no base, the prism window lays out as a pyramid: no area boxes.
        { u"prizma"_s, u"Комманда2"_s,
            { u"Текст5(3)"_s, u"Текст5(4)"_s } },
        { u"Форма65"_s, u"Комманда2"_s,
            { u"h"_s, u"Площадь"_s, u"ПлощадьС"_s, u"Объем"_s,
                u"Масса"_s },
            false },
        { u"TeloW"_s, QString(), { u"Massa"_s, u"Текст4"_s }, false },
        { u"Форма39"_s, u"Комманда1"_s, {}, false },
        { u"Форма45"_s, u"Комманда2"_s,
            { u"Текст6"_s, u"Текст7"_s, u"Текст8"_s, u"Текст9"_s },
            false },
    };
    return table;
}

// Windows of the registry that are no calculation windows, with their own
// tests: the main window, help, the about box (on top without a pin) and the
// line calculator (its own on-top key; it hides behind its icon).
// The designation scheme, the tolerance symbols and the welding terms are
// reference sheets with nothing to type or press.
const QStringList kOtherWindows = { u"Форма1"_s, u"Форма26"_s, u"Autor"_s,
    u"Форма46"_s, u"Cxema"_s, u"Форма61"_s,
    u"Форма33"_s };

// The result rows that may hold an angle, by the beginning of their names:
// shortened, such a row asks for another angle format instead of going to
// register X.
const QMap<QString, QString> kAngleResultRows = {
    { figures_driver::kFiguresWindow, u"Текст3("_s },
    { u"Tela"_s, u"Текст2("_s },
};

// The result boxes that send to register X in the windows without a row of
// the contract: the line calculator's result.
const QMap<QString, QStringList> kOtherResultsToX = {
    { u"Форма46"_s, { u"Текст2"_s } },
};

// A number typed over a result, and what register X receives of it: the
// number it reads as the program writes it.
const QList<std::pair<QString, QString>> kTypedOverResults = {
    { u"+5"_s, u"5"_s },
    { u"1e5"_s, u"100000"_s },
    { u"1E+5"_s, u"100000"_s },
    { u"05"_s, u"5"_s },
    { u"-0"_s, u"0"_s },
    { u"+0,25"_s, u"0,25"_s },
    { u"-2,5e-1"_s, u"-0,25"_s },
};

const Contract& contractOf(const QString& window)
{
    for (const Contract& c : contracts()) {
        if (c.window == window)
            return c;
    }
    qFatal("no contract for %s", qPrintable(window));
}

// Keys tried on every text box besides those it declares.
const QString kProbeKeys = u"0123456789,.-+eE aZЖж/*("_s;

// The pins of a window (the pin has no meta-object of its own, so the
// search goes by its C++ type).
QList<TopmostPin*> pinsOf(const QWidget* window)
{
    QList<TopmostPin*> pins;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (auto* pin = dynamic_cast<TopmostPin*>(label))
            pins << pin;
    }
    return pins;
}

QLineEdit* contractRegisterX()
{
    testing_support::open(window_readers::kMainWindow);
    return window_readers::registerX();
}

using window_readers::editOf;
using window_readers::keyTarget;

// Everything a user sees of the window's controls, by name.
QStringList snapshot(const QWidget* window)
{
    QStringList seen;
    seen << u"on top %1"_s.arg(isTopmost(window));
    for (const QWidget* c : window->findChildren<QWidget*>()) {
        if (c->objectName().isEmpty())
            continue;
        QString state
            = c->objectName() + (c->isVisibleTo(window) ? u" shown"_s : u" hidden"_s);
        if (auto* edit = qobject_cast<const QLineEdit*>(c))
            state += u' ' + edit->text();
        else if (auto* combo = qobject_cast<const QComboBox*>(c))
            state += u" %1 of %2: %3"_s
                         .arg(combo->currentIndex())
                         .arg(combo->count())
                         .arg(combo->currentText());
        else if (auto* list = qobject_cast<const QListWidget*>(c))
            state += u" %1 of %2"_s.arg(list->currentRow()).arg(list->count());
        else if (auto* label = qobject_cast<const QLabel*>(c))
            state += u' ' + label->text();
        else if (auto* button = qobject_cast<const QAbstractButton*>(c))
            state += u" %1 %2"_s.arg(button->text()).arg(button->isChecked());
        seen << state;
    }
    seen.sort();
    return seen;
}

// The list-text rule: a list's text edited to no entry empties, at once and
// without a message, every result that list feeds. A window's results are
// the boxes its contract row declares, every text box that takes no key (a
// result box) and the fields named here (labels captioned from the lists,
// a designation); a list that feeds fewer names its own. A window that
// computes only on its key names the key.
struct ListRule {
    QString list;
    // The fields this list feeds where they are not the window's.
    std::optional<QStringList> fields = std::nullopt;
    // Lists whose first entry is picked before, so that this one feeds a result.
    QStringList firstPicks = {};
    // False where choosing this list's entry again starts the window's
    // choices over (the picks of the window then come after it in effect).
    bool pickAgain = true;
    // True where the list's empty text is a choice of its own (no coating),
    // which the window computes with.
    bool emptyIsChoice = false;
};

struct ListFeeds {
    QString window;
    // Fields fed besides the declared results and the boxes that take no key.
    QStringList fed = {};
    // The key that computes; empty where the window computes as the lists change.
    QString computeKey = {};
    QList<ListRule> lists = {};
    // What the user does before the window computes, in this order: boxes
    // typed into, lists whose first entry is picked; before them, the path
    // through the window's menu and the controls clicked.
    QList<QPair<QString, QString>> typed = {};
    QStringList picks = {};
    // Declared results that no list feeds (a running total, an input the
    // window fills in for the user).
    QStringList notFed = {};
    QStringList menu = {};
    QStringList clicks = {};
    // How the window is opened where the registry's plain opening computes
    // nothing (a window that another one hands its data to).
    std::function<QWidget*()> open = {};
};

QStringList names(std::initializer_list<const char16_t*> texts)
{
    QStringList list;
    for (const char16_t* text : texts)
        list << QString::fromUtf16(text);
    return list;
}

QStringList arrayNames(const QString& array, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << u"%1(%2)"_s.arg(array).arg(i);
    return names;
}

const QList<ListFeeds>& listFeeds()
{
    using Rule = ListRule;
    static const QList<ListFeeds> table = {
        // Each list of the examples explains its own choice.
        { .window = u"Primer_o"_s,
            .lists = { { u"Комбо1"_s, QStringList() }, { u"Комбо2"_s, names({ u"Метка15" }) },
                { u"Комбо3"_s, names({ u"Метка16" }) }, { u"Комбо4"_s, names({ u"Метка20" }) } } },
        // The lay of the surface chooses its sketch and symbol only.
        { .window = u"Форма27"_s, .lists = { { u"Комбо10"_s, QStringList() } } },
        { .window = u"Форма63"_s, .fed = names({ u"Текст1" }),
            .lists = { Rule { .list = u"Комбо1"_s, .pickAgain = false } },
            .picks = names({ u"Комбо2", u"Комбо3" }) },
        { .window = u"Sheroch"_s, .fed = names({ u"Метка7", u"Метка8" }) },
        { .window = u"Setki"_s, .fed = names({ u"Текст1" }) },
        { .window = u"Сбеги"_s, .fed = names({ u"Метка5", u"Метка6", u"Метка7", u"Метка8", u"Метка9" }) },
        { .window = u"ВыходРезьбы"_s,
            .fed = names({ u"Метка2", u"Метка4", u"Метка5", u"Метка6", u"Метка7", u"Метка9" }) },
        // The grade feeds the designation only: the mass is of steel.
        { .window = u"Трубы_заготовки"_s, .lists = { { u"Комбо1"_s, names({ u"Текст13" }) } } },
        // Текст1 is the running total, kept by its own keys.
        { .window = u"Форма3"_s,
            .typed = { { u"Ширина"_s, u"10"_s }, { u"Высота"_s, u"10"_s }, { u"Длина"_s, u"10"_s } },
            .notFed = names({ u"Текст1" }) },
        // Текст9 is the inner leg the conditions fill in as an input.
        // The electrode brand feeds the electrodes' mass; an empty one, as a
        // group leaves it, is none chosen.
        { .window = u"Форма45"_s,
            .lists = { Rule { .list = u"Комбо7"_s, .fields = names({ u"Текст7" }), .emptyIsChoice = true } },
            .notFed = names({ u"Текст9" }) },
        { .window = u"Figury"_s, .fed = arrayNames(u"Текст3"_s, 16), .computeKey = u"Комманда1"_s,
            .typed = { { u"Текст2(0)"_s, u"20"_s }, { u"Текст2(1)"_s, u"10"_s } },
            .clicks = names({ u"И_0(2)" }) },
        { .window = u"Tela"_s, .computeKey = u"Комманда1"_s,
            // The angle unit feeds the angles only.
            .lists = { { u"Комбо5"_s, names({ u"Текст3" }) }, { u"Комбо3"_s, names({ u"Текст2(6)", u"Текст2(7)" }) } },
            .typed = { { u"Текст1(0)"_s, u"10"_s } }, .menu = names({ u"mnog_0", u"mn_3" }) },
        { .window = u"Форма65"_s, .computeKey = u"Комманда1"_s, .lists = { { u"Комбо1"_s, names({ u"Масса" }) } },
            .typed = { { u"Диаметр"_s, u"10"_s }, { u"Длина"_s, u"20"_s }, { u"Угол"_s, u"30"_s } } },
        { .window = u"prizma"_s, .fed = arrayNames(u"Текст5"_s, 5),
            .lists = { { u"Комбо1"_s, names({ u"Текст5(4)" }) } }, .typed = { { u"L"_s, u"10"_s } },
            .open = prism_controls::openOnSquare },
        { .window = u"Gayki"_s, .fed = arrayNames(u"Метка0"_s, 10), .lists = { { u"Комбо5"_s, names({ u"Текст2" }) } } },
        { .window = u"Winty"_s, .fed = names({ u"Текст2", u"Текст3" }) + arrayNames(u"Метка0"_s, 10),
            .lists = { { u"Комбо5"_s, names({ u"Текст2" }) },
                { u"Комбо1"_s, names({ u"Текст2", u"Текст3", u"Метка0(4)", u"Метка0(5)", u"Метка0(6)" }) } } },
        { .window = u"ФормаШурупы"_s, .lists = { { u"Комбо4"_s, names({ u"MMMM" }) } } },
        { .window = u"Gwozdi"_s, .fed = names({ u"ТекстО", u"ТекстМ" }) + arrayNames(u"Метка0"_s, 7) },
        { .window = u"zaklep"_s, .fed = names({ u"Текст1", u"Метка10", u"Метка11" }) },
        { .window = u"Zaklep_polu"_s, .fed = names({ u"Текст1", u"Метка10", u"Метка11" }) },
        { .window = u"Zaklep_pust"_s, .fed = names({ u"Текст1", u"Метка10", u"Метка11" }) },
        // An empty coating code or thickness is no coating.
        { .window = u"Shplinty"_s,
            .lists = { Rule { .list = u"Комбо3"_s, .firstPicks = names({ u"Комбо2" }), .emptyIsChoice = true },
                Rule { .list = u"Комбо2"_s, .emptyIsChoice = true } } },
        { .window = u"Homut"_s, .lists = { { u"Комбо5"_s, names({ u"Текст2" }) } } },
        // An empty coating is no coating.
        { .window = u"Shtifty"_s,
            .lists = { Rule { .list = u"Комбо2"_s, .fields = names({ u"Текст1" }), .emptyIsChoice = true } } },
        { .window = u"raschet_bolt"_s,
            .fed = names({ u"Метка5", u"Метка6", u"Метка7", u"Метка8", u"Метка11", u"Метка12" }),
            .typed = { { u"Текст2"_s, u"20"_s } } },
        { .window = u"raschet_wint"_s, .fed = names({ u"Метка3", u"Метка4", u"Метка11", u"Метка12" }),
            .typed = { { u"Текст2"_s, u"20"_s } } },
        { .window = u"raschet_shp"_s,
            .fed = names({ u"Метка5", u"Метка6", u"Метка7", u"Метка8", u"Метка9", u"Метка11", u"Метка12" }),
            // The nut list feeds the nut, the washer list the washer.
            .lists = { { u"Комбо3"_s, names({ u"Метка5", u"Метка11", u"Метка12" }) },
                { u"Комбо2"_s, names({ u"Метка6", u"Метка11", u"Метка12" }) } },
            .typed = { { u"Текст2"_s, u"20"_s } } },
        // The length feeds neither the shank nor the screw-in end.
        { .window = u"ФормаШпильки"_s, .fed = names({ u"Метка6", u"Поле6", u"Поле7", u"Поле1" }),
            .lists = { { u"Комбо2"_s, names({ u"Текст7" }) }, Rule { .list = u"Комбо1"_s, .pickAgain = false },
                { u"LL"_s, names({ u"Текст7", u"Текст8", u"Поле7", u"Поле1" }) } },
            .picks = names({ u"DD", u"LL" }) },
    };
    return table;
}

const ListFeeds* listFeedsOf(const QString& window)
{
    for (const ListFeeds& f : listFeeds()) {
        if (f.window == window)
            return &f;
    }
    return nullptr;
}

const ListRule* listRuleOf(const QString& window, const QString& list)
{
    if (const ListFeeds* feeds = listFeedsOf(window)) {
        for (const ListRule& rule : feeds->lists) {
            if (rule.list == list)
                return &rule;
        }
    }
    return nullptr;
}

// The editable lists of a window that its user sees, by name.
QStringList editableLists(const QWidget* window)
{
    QStringList names;
    for (const QComboBox* box : window->findChildren<QComboBox*>()) {
        if (box->isEditable() && box->isVisibleTo(window) && box->isEnabled() && !box->objectName().isEmpty())
            names << box->objectName();
    }
    return names;
}

// The fields a list of the window feeds.
QStringList fedFields(const QString& name, const QWidget* window, const QString& list)
{
    const ListFeeds* feeds = listFeedsOf(name);
    if (const ListRule* rule = listRuleOf(name, list); rule && rule->fields)
        return *rule->fields;
    QStringList fields = contractOf(name).results;
    for (const QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        const QVariant allowed = edit->property("allowedKeys");
        if (allowed.isValid() && allowed.toString().isEmpty() && !qobject_cast<QComboBox*>(edit->parentWidget())
            && edit->isVisibleTo(window) && !fields.contains(edit->objectName()))
            fields << edit->objectName();
    }
    if (feeds) {
        fields << feeds->fed;
        for (const QString& other : feeds->notFed)
            fields.removeAll(other);
    }
    fields.removeDuplicates();
    return fields;
}

// What a field shows: a hidden one shows nothing.
QString shownText(const QWidget* window, const QString& name)
{
    auto* field = child<QWidget>(window, name);
    if (!field->isVisibleTo(window))
        return QString();
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(field))
        return label->text();
    qFatal("%s is no text field", qPrintable(name));
}

// One editable list of a window tried as its user tries it: the window
// opened and brought to compute as its row of listFeeds() says, from the
// entry the list shows chosen again by the user (its first where it shows
// none). A failed step fails the test; the caller returns when
// QTest::currentTestFailed().
class ListTrial {
public:
    // The trial of the test row's window and list; none where a step failed.
    static std::unique_ptr<ListTrial> ofRow()
    {
        QFETCH(QString, window);
        QFETCH(QString, list);
        QFETCH(QStringList, reach);
        auto trial = std::make_unique<ListTrial>(window, list, reach);
        return QTest::currentTestFailed() ? nullptr : std::move(trial);
    }

    // The window opened and brought to compute as its row of listFeeds()
    // says, then the choice that shows the lists of a solid or a figure:
    // `reach`, a path through the window's menu or a picture clicked.
    static QWidget* openWindow(const QString& window, const QStringList& reach)
    {
        const ListFeeds* feeds = listFeedsOf(window);
        QWidget* w = feeds && feeds->open ? feeds->open() : testing_support::open(window);
        if (!w)
            return nullptr;
        QStringList menu = feeds ? feeds->menu : QStringList();
        QStringList clicks = feeds ? feeds->clicks : QStringList();
        if (!reach.isEmpty())
            (w->findChild<QMenu*>(reach.front()) ? menu : clicks) = reach;
        if (!menu.isEmpty()) {
            w->activateWindow();
            if (!QTest::qWaitForWindowActive(w))
                qWarning("the window is not active");
            testing_support::chooseFromMenu(w, menu);
        }
        for (const QString& name : clicks)
            QTest::mouseClick(child<QWidget>(w, name), Qt::LeftButton);
        if (feeds) {
            for (const auto& [name, text] : feeds->typed)
                testing_support::retype(keyTarget(child<QWidget>(w, name)), text);
        }
        return w;
    }

    ListTrial(const QString& window, const QString& list, const QStringList& reach = {})
        : m_name(window)
        , m_feeds(listFeedsOf(window))
        , m_rule(listRuleOf(window, list))
    {
        m_window = openWindow(window, reach);
        QVERIFY(m_window);
        m_box = child<QComboBox>(m_window, list);
        pickOthers();
        m_entry = std::max(m_box->currentIndex(), 0);
        computeAgain();
    }

    QString name() const { return m_name; }
    QWidget* window() const { return m_window; }
    QComboBox* box() const { return m_box; }
    // The entry the window computes from.
    int entry() const { return m_entry; }
    // False where choosing an entry of the list starts the window's choices
    // over.
    bool picksAgain() const { return !m_rule || m_rule->pickAgain; }
    // True where the list's text, cut, is an empty one that chooses none.
    bool emptyChoiceLeft() const { return m_rule && m_rule->emptyIsChoice && m_box->currentText().isEmpty(); }
    // True where the list's choice is only shown.
    bool feedsNothing() const { return m_rule && m_rule->fields && m_rule->fields->isEmpty(); }
    // The result fields the list feeds.
    QStringList fields() const { return fedFields(m_name, m_window, m_box->objectName()); }
    // "name=text" of each of the fields that shows a text.
    QStringList shown(const QStringList& fields) const
    {
        QStringList texts;
        for (const QString& name : fields) {
            if (const QString text = shownText(m_window, name); !text.isEmpty())
                texts << name + u'=' + text;
        }
        return texts;
    }
    bool textIsEntry() const
    {
        return m_box->findText(m_box->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
    }

    // The window computed again from its entry: the entry chosen again
    // where that keeps the window's choices, then the compute key.
    void computeAgain()
    {
        if (picksAgain())
            testing_support::pickEntry(m_box, m_entry);
        pressComputeKey();
    }
    // The list's entry at `index` chosen from its opened list, the window's
    // other choices made again where it started them over, and the compute
    // key.
    void choose(int index)
    {
        testing_support::pickEntry(m_box, index);
        if (!picksAgain())
            pickOthers();
        pressComputeKey();
    }
    // Backspace at the end of the list's text until it reads as no entry;
    // false where an empty text is an entry.
    bool cutToNoEntry()
    {
        m_box->setFocus();
        m_box->lineEdit()->end(false);
        do
            QTest::keyClick(keyTarget(m_box), Qt::Key_Backspace);
        while (!m_box->currentText().isEmpty() && textIsEntry());
        return !textIsEntry();
    }

    // Every other input of the window changed in turn as its user changes
    // it, each starting a run where the window computes on it: a digit
    // typed at the end of each text box, each option and check box clicked,
    // another entry of each other list chosen, the compute key pressed after
    // each. After each step after which the list is shown and its text
    // still reads as no entry, `leftOver` says what the window shows that it
    // must not; a step that made the text an entry again (a list before it
    // refilled it) is followed by the cut again. What was left over, by step.
    QStringList changeEveryOtherInput(const std::function<QStringList(const ListTrial&)>& leftOver)
    {
        QStringList found;
        const QStringList results = fields();
        QList<QPointer<QWidget>> inputs;
        for (QWidget* c : m_window->findChildren<QWidget*>()) {
            if (c == m_box || m_box->isAncestorOf(c) || c->objectName().isEmpty() || !c->isVisibleTo(m_window)
                || !c->isEnabledTo(m_window))
                continue;
            if (auto* edit = qobject_cast<QLineEdit*>(c)) {
                const QVariant allowed = edit->property("allowedKeys");
                if (edit->isReadOnly() || qobject_cast<QComboBox*>(edit->parentWidget())
                    || results.contains(edit->objectName()) || (allowed.isValid() && allowed.toString().isEmpty()))
                    continue;
            } else if (auto* list = qobject_cast<QListWidget*>(c)) {
                if (list->count() < 2)
                    continue;
            } else if (auto* other = qobject_cast<QComboBox*>(c)) {
                if (other->count() < 2)
                    continue;
            } else if (!qobject_cast<QRadioButton*>(c) && !qobject_cast<QCheckBox*>(c)) {
                continue;
            }
            inputs << c;
        }
        for (const QPointer<QWidget>& input : inputs) {
            if (!input || !input->isVisibleTo(m_window) || !input->isEnabledTo(m_window))
                continue;
            QString step = input->objectName();
            if (auto* edit = qobject_cast<QLineEdit*>(input.data())) {
                edit->setFocus();
                edit->end(false);
                testing_support::typeKeys(keyTarget(edit), u"2"_s);
                step += u" typed into"_s;
            } else if (auto* list = qobject_cast<QListWidget*>(input.data())) {
                if (list->count() < 2)
                    continue;
                testing_support::clickEntry(list, (list->currentRow() + 1) % list->count());
                step += u" entry chosen"_s;
            } else if (auto* other = qobject_cast<QComboBox*>(input.data())) {
                if (other->count() < 2)
                    continue;
                testing_support::pickEntry(other, (std::max(other->currentIndex(), 0) + 1) % other->count());
                step += u" entry picked"_s;
            } else {
                QTest::mouseClick(input, Qt::LeftButton);
                step += u" clicked"_s;
            }
            pressComputeKey();
            // A check box goes back as it was after the look (one that keeps
            // values would keep them for the next openings).
            const auto checkBackAgain = qScopeGuard([&input] {
                if (qobject_cast<QCheckBox*>(input.data()) && input->isVisible() && input->isEnabled())
                    QTest::mouseClick(input, Qt::LeftButton);
            });
            if (!m_box->isVisibleTo(m_window))
                continue;
            // A list before it left it empty, which chooses none.
            if (emptyChoiceLeft())
                break;
            if (textIsEntry()) {
                cutToNoEntry();
                testing_support::takeMessages();
                continue;
            }
            if (const QStringList left = leftOver(*this); !left.isEmpty())
                found << step + u": "_s + left.join(u", "_s);
        }
        return found;
    }

private:
    void pickOthers()
    {
        const QStringList others
            = (m_feeds ? m_feeds->picks : QStringList()) + (m_rule ? m_rule->firstPicks : QStringList());
        for (const QString& other : others)
            testing_support::pickEntry(child<QComboBox>(m_window, other), 0);
    }
    void pressComputeKey()
    {
        if (m_feeds && !m_feeds->computeKey.isEmpty())
            QTest::mouseClick(child<QPushButton>(m_window, m_feeds->computeKey), Qt::LeftButton);
        testing_support::takeMessages();
    }

    QString m_name;
    const ListFeeds* m_feeds;
    const ListRule* m_rule;
    QWidget* m_window = nullptr;
    QComboBox* m_box = nullptr;
    int m_entry = 0;
};

const char* const kEmptyTextIsEntry = "an empty text is an entry of this list: Backspace leaves no text that is none";

// One row per window of the registry and editable list it shows.
void addEditableListRows()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("reach");
    for (const Contract& c : contracts()) {
        QWidget* w = testing_support::open(c.window);
        for (const QString& list : editableLists(w))
            QTest::newRow(qPrintable(c.window + u'/' + list)) << c.window << list << QStringList();
        testing_support::closeAllWindows();
    }
    testing_support::takeMessages();
}

// The rows above, and one per list that only a solid or a figure shows, for
// each solid and figure that shows it.
void addEditableListRowsWithChoices()
{
    addEditableListRows();
    for (const QString& window : { u"Tela"_s, figures_driver::kFiguresWindow }) {
        QWidget* w = ListTrial::openWindow(window, {});
        const QStringList shownFirst = editableLists(w);
        QList<QStringList> choices;
        if (auto* bar = w->findChild<QMenuBar*>()) {
            // The leaves of the menu, by the names of the menus on the way.
            std::function<void(QMenu*, const QStringList&)> walk = [&](QMenu* menu, const QStringList& path) {
                for (QAction* action : menu->actions()) {
                    if (action->menu())
                        walk(action->menu(), path + QStringList { action->objectName() });
                    else if (!action->isSeparator() && !action->objectName().isEmpty())
                        choices << path + QStringList { action->objectName() };
                }
            };
            for (QAction* top : bar->actions()) {
                if (top->menu())
                    walk(top->menu(), { top->menu()->objectName() });
            }
        } else {
            for (int figure = 0; figure < kFigureCount; ++figure) {
                if (figureBuilt(figure))
                    choices << QStringList { figures_driver::thumbnail(w, figure)->objectName() };
            }
        }
        testing_support::closeAllWindows();
        for (const QStringList& reach : choices) {
            QWidget* chosen = ListTrial::openWindow(window, reach);
            for (const QString& list : editableLists(chosen)) {
                if (!shownFirst.contains(list))
                    QTest::newRow(qPrintable(window + u'/' + reach.join(u'/') + u'/' + list)) << window << list << reach;
            }
            testing_support::closeAllWindows();
        }
    }
    testing_support::takeMessages();
}

// What the window's captions and descriptions show, by name: its labels,
// its text areas and the tooltips of its controls (a hidden control shows
// nothing). The tooltip of a list other than `list` describes that list's own
// entry and is left out.
QMap<QString, QString> captionsOf(const QWidget* window, const QWidget* list)
{
    QMap<QString, QString> shown;
    for (const QWidget* c : window->findChildren<QWidget*>()) {
        if (c->objectName().isEmpty() || shown.contains(c->objectName()))
            continue;
        // Another list's tooltip describes that list's own entry.
        const bool otherList
            = c != list && (qobject_cast<const QAbstractItemView*>(c) || qobject_cast<const QComboBox*>(c));
        if (!c->toolTip().isEmpty() && !otherList)
            shown.insert(c->objectName() + u" tooltip"_s, c->isVisibleTo(window) ? c->toolTip() : QString());
        QString text;
        if (auto* label = qobject_cast<const QLabel*>(c))
            text = label->text();
        else if (auto* edit = qobject_cast<const QPlainTextEdit*>(c))
            text = edit->toPlainText();
        else if (auto* edit = qobject_cast<const QTextEdit*>(c))
            text = edit->toPlainText();
        else
            continue;
        shown.insert(c->objectName(), c->isVisibleTo(window) ? text : QString());
    }
    return shown;
}

// Captions that change with a list's choice but name other controls, which
// stay as they are when the list's text is cut: they stay with them.
struct KeptCaptions {
    QString window;
    QString list;
    QStringList captions;
};
const QList<KeptCaptions> kKeptCaptions = {
    // The thread type lays the window out: what the size list holds (a pitch
    // or a designation) and the captions of the tool angle, undercut and
    // groove lists shown with them.
    { u"Сбеги"_s, u"Комбо1"_s, names({ u"Метка1", u"Метка2", u"Метка3", u"Метка4" }) },
    // The side shows the caption of the tool angle list with the list.
    { u"Сбеги"_s, u"Комбо3"_s, names({ u"Метка2" }) },
    // The joint names what its boxes hold (flange thickness or bevel, the
    // legs).
    { u"Форма45"_s, u"Комбо1"_s, names({ u"Метка_13", u"Метка10", u"Метка14" }) },
    // The standard shows the caption of the execution list with the list.
    { u"Gayki"_s, u"Комбо1"_s, names({ u"Метка4" }) },
    // The thread labels show the size list's own choice.
    { u"ФормаШпильки"_s, u"Комбо1"_s, names({ u"Метка7" }) },
};

bool captionKept(const QString& window, const QString& list, const QString& caption)
{
    return std::any_of(kKeptCaptions.begin(), kKeptCaptions.end(), [&](const KeptCaptions& k) {
        return k.window == window && k.list == list && k.captions.contains(caption);
    });
}

// The beginning two texts share.
QString commonBeginning(const QString& a, const QString& b)
{
    qsizetype n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return a.left(n);
}

// The steps by which a window's user fills the list boxes it opens empty
// (numbers stored in memory 2, a solid chosen), by window: they take the
// window as the registry opened it and give the window to try.
const QMap<QString, std::function<QWidget*(QWidget*)>>& listBoxFills()
{
    using calculator_controls::key;
    static const QMap<QString, std::function<QWidget*(QWidget*)>> fills = {
        // Three numbers stored in memory 2.
        { window_readers::kMainWindow,
            [](QWidget* w) {
                for (const char16_t* step : { u"8", u"storeToMemory2", u"clearX", u"9", u"storeToMemory2", u"clearX",
                         u"7", u"storeToMemory2" })
                    QTest::mouseClick(key(w, step), Qt::LeftButton);
                return w;
            } },
        // Three expressions computed.
        { line_calculator_controls::kWindow,
            [](QWidget* w) {
                for (const QString& expression : { u"1+2"_s, u"3*4"_s, u"5-6"_s }) {
                    testing_support::retype(line_calculator_controls::expression(w), expression);
                    QTest::keyClick(line_calculator_controls::expression(w), Qt::Key_Return);
                }
                return w;
            } },
        // A diameter chosen, which fills its walls.
        { u"Трубы_медные"_s,
            [](QWidget* w) {
                testing_support::clickEntry(child<QListWidget>(w, u"Список1"_s), 0);
                return w;
            } },
        // A solid of four variants chosen.
        { solids_controls::kSolidsWindow,
            [](QWidget* w) {
                w->activateWindow();
                if (!QTest::qWaitForWindowActive(w))
                    qWarning("the window is not active");
                testing_support::chooseFromMenu(w, solids_controls::menu::kTruncatedCone);
                return w;
            } },
        // The base of a square handed on by the plane figures.
        { prism_controls::kPrismWindow,
            [](QWidget*) {
                testing_support::closeAllWindows();
                return prism_controls::openOnSquare();
            } },
    };
    return fills;
}

// The list boxes whose selection is no choice, with the reason: the help
// topics, where emptying the selection (Ctrl+click) shows the general text.
const QStringList kListBoxesNoChoice = { u"Форма26/Список1"_s };

// The locale's number format for one check, the tests' own again after it.
class LocaleForCheck {
public:
    explicit LocaleForCheck(const QLocale& locale)
        : m_before(QLocale())
    {
        QLocale::setDefault(locale);
    }
    ~LocaleForCheck() { QLocale::setDefault(m_before); }
    LocaleForCheck(const LocaleForCheck&) = delete;
    LocaleForCheck& operator=(const LocaleForCheck&) = delete;

private:
    QLocale m_before;
};

const QLocale kPointLocale { QLocale::English, QLocale::UnitedStates };

// The keys that compute with what the boxes hold.
const QStringList kComputeKeys = { u"Считать"_s, u"Теоретическая заготовка"_s };

// Lists of at most this many entries choose a kind or a mode: each entry is
// tried; on a longer list the entry it opens with is chosen again.
constexpr int kModeEntries = 8;

// Opens the window and computes with the values it opens with, as its user
// does: a box that opens empty takes a typed 1 where its keys allow it, the
// compute keys are pressed, and the lists' entries are chosen (the windows
// that compute on a choice), the compute keys pressed after each. The
// messages shown, the input-error message as "input error" whatever its
// line on the separator. afterEach, where given, looks at the window after
// each of these steps.
QStringList messagesComputingWithDefaults(
    const QString& window, const std::function<void(QWidget*)>& afterEach = nullptr)
{
    QWidget* w = testing_support::open(window);
    QStringList messages = testing_support::takeMessageTexts();
    const auto shown = [&](QWidget* control) { return control && control->isVisibleTo(w) && control->isEnabledTo(w); };
    const auto compute = [&] {
        for (const QPointer<QAbstractButton> key : w->findChildren<QAbstractButton*>()) {
            if (shown(key) && kComputeKeys.contains(key->text().remove(u'&')))
                QTest::mouseClick(key, Qt::LeftButton);
        }
        if (afterEach)
            afterEach(w);
    };
    for (QLineEdit* edit : w->findChildren<QLineEdit*>()) {
        if (shown(edit) && !edit->isReadOnly() && edit->text().isEmpty()
            && edit->property("allowedKeys").toString().contains(u'1')) {
            edit->setFocus();
            testing_support::typeKeys(keyTarget(edit), u"1"_s);
        }
    }
    compute();
    for (const QPointer<QComboBox> box : w->findChildren<QComboBox*>()) {
        if (!shown(box) || box->currentIndex() < 0)
            continue;
        const int start = box->currentIndex();
        const int count = box->count();
        for (int i = count <= kModeEntries ? 0 : start; i <= (count <= kModeEntries ? count - 1 : start); ++i) {
            if (!shown(box) || i >= box->count())
                break;
            testing_support::pickEntry(box, i);
            compute();
        }
    }
    for (const QPointer<QListWidget> list : w->findChildren<QListWidget*>()) {
        if (shown(list) && list->currentRow() >= 0) {
            testing_support::clickEntry(list, list->currentRow());
            compute();
        }
    }
    messages << testing_support::takeMessageTexts();
    for (QString& message : messages) {
        if (message.startsWith(u"Уточните исходные данные!"_s))
            message = u"input error"_s;
    }
    testing_support::closeAllWindows();
    return messages;
}

// The text boxes of a window whose text is a number written with a comma:
// the boxes of lists hold entries and are left out.
QStringList commaNumbersIn(const QWidget* window)
{
    QStringList found;
    const auto commaNumber = [](const QString& text) {
        return text.contains(u',') && parseNumber(text, u',').has_value();
    };
    for (const QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (!qobject_cast<const QComboBox*>(edit->parentWidget()) && commaNumber(edit->text()))
            found << edit->objectName() + u" \""_s + edit->text() + u'"';
    }
    for (const QPlainTextEdit* edit : window->findChildren<QPlainTextEdit*>()) {
        if (commaNumber(edit->toPlainText()))
            found << edit->objectName() + u" \""_s + edit->toPlainText() + u'"';
    }
    for (const QTextEdit* edit : window->findChildren<QTextEdit*>()) {
        if (commaNumber(edit->toPlainText()))
            found << edit->objectName() + u" \""_s + edit->toPlainText() + u'"';
    }
    return found;
}

} // namespace

// What the user sees of every window's texts: captions whole in their
// controls, no control over another's text, list boxes of whole rows, result
// boxes showing the beginning of their texts, and texts clear of the border
// of a framed picture they stand in. Checked as the window opens and after a
// computation with its defaults.
namespace looks {

struct Finding {
    QString window;
    QString control;
    // "cut", "covered", "rows", "result start", "at border".
    QString kind;
    QString detail;
};

// A finding that the form means: the window, the control, the kind and why.
struct Intended {
    QString window;
    QString control;
    QString kind;
    QString reason;
};

const QList<Intended>& intended()
{
    static const QList<Intended> table = {};
    return table;
}

bool isControl(const QWidget* w)
{
    return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
}

// The control a widget belongs to: itself, or its nearest named ancestor
// (a list's line edit, a scroll area's viewport).
const QWidget* namedControl(const QWidget* w)
{
    while (w && !isControl(w))
        w = w->parentWidget();
    return w;
}

bool isLine(const QWidget* w)
{
    const auto* frame = qobject_cast<const QFrame*>(w);
    return frame && (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine);
}

bool isRichText(const QLabel* label)
{
    return label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// A button's caption without its mnemonic marks.
QString shownText(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// A caption the control draws: where it may stand, its text, how it lays it
// out and the size it takes.
struct Caption {
    QRect area;
    QSize needed;
    int flags = 0;
    bool wraps = false;
    // Blanks before and after a single line's glyphs, in pixels.
    int leadingBlank = 0;
    int trailingBlank = 0;
    // The lines of a plain text of several lines, where each stands in the
    // control's pixels.
    QList<QRect> lines;
};

// The lines a plain text of several lines is laid out in over the area.
QList<QRect> lineRects(const QString& text, const QFont& font, const QRect& area, int flags)
{
    QString laid = text;
    laid.remove(u'\r');
    laid.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(laid, font);
    QTextOption option(Qt::Alignment(flags & Qt::AlignHorizontal_Mask));
    option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    QList<QRect> lines;
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, y));
        y += line.height();
        lines << line.naturalTextRect().toAlignedRect();
    }
    layout.endLayout();
    int top = area.top();
    if (flags & Qt::AlignVCenter)
        top += (area.height() - int(std::ceil(y))) / 2;
    else if (flags & Qt::AlignBottom)
        top += area.height() - int(std::ceil(y));
    for (QRect& line : lines)
        line.translate(area.left(), top);
    return lines;
}

// A text as it shows: line breaks at its end show nothing.
QString visibleText(QString text)
{
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

void measureBlanks(Caption& caption, const QFontMetrics& metrics, const QString& text)
{
    if (caption.wraps || text.contains(u'\n'))
        return;
    const qsizetype glyphsFrom = text.size() - QString(text).remove(QRegularExpression(u"^\\s+"_s)).size();
    const QString trimmedEnd = QString(text).remove(QRegularExpression(u"\\s+$"_s));
    caption.leadingBlank = metrics.horizontalAdvance(text.left(glyphsFrom));
    caption.trailingBlank = metrics.horizontalAdvance(text) - metrics.horizontalAdvance(trimmedEnd);
}

std::optional<Caption> captionOf(const QWidget* c)
{
    Caption caption;
    if (const auto* label = qobject_cast<const QLabel*>(c)) {
        if (label->text().isEmpty() || (label->pixmap().isNull() == false))
            return std::nullopt;
        caption.area = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        // A framed label indents its text by half an "x" where none is set.
        const int indent = label->indent() >= 0 ? label->indent()
            : label->frameWidth() > 0              ? label->fontMetrics().horizontalAdvance(u'x') / 2
                                                   : 0;
        const Qt::Alignment align = label->alignment();
        if (align & Qt::AlignLeft)
            caption.area.setLeft(caption.area.left() + indent);
        else if (align & Qt::AlignRight)
            caption.area.setRight(caption.area.right() - indent);
        caption.wraps = label->wordWrap();
        caption.flags = int(align) | (caption.wraps ? Qt::TextWordWrap : 0);
        if (isRichText(label)) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setDocumentMargin(0);
            doc.setHtml(label->text());
            if (caption.wraps)
                doc.setTextWidth(caption.area.width());
            caption.needed = QSize(int(std::ceil(caption.wraps ? doc.size().width() : doc.idealWidth())),
                int(std::ceil(doc.size().height())));
        } else {
            const QString text = visibleText(label->text());
            const QRect wide(0, 0, caption.wraps ? caption.area.width() : 100000, 100000);
            caption.needed = label->fontMetrics().boundingRect(wide, caption.flags, text).size();
            measureBlanks(caption, label->fontMetrics(), text);
            if (caption.needed.height() > label->fontMetrics().height())
                caption.lines = lineRects(text, label->font(), caption.area, caption.flags);
        }
        return caption;
    }
    const bool option = qobject_cast<const QRadioButton*>(c) != nullptr;
    if (!option && !qobject_cast<const QCheckBox*>(c))
        return std::nullopt;
    // An option whose caption wraps draws it itself.
    if (dynamic_cast<const WrappingRadioButton*>(c))
        return std::nullopt;
    const auto* button = static_cast<const QAbstractButton*>(c);
    const QString text = shownText(button->text());
    if (text.isEmpty())
        return std::nullopt;
    QStyleOptionButton style;
    style.initFrom(button);
    caption.area = button->style()
                       ->subElementRect(option ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &style,
                           button)
                       .intersected(button->rect());
    caption.flags = Qt::AlignLeft | Qt::AlignVCenter;
    caption.needed = button->fontMetrics().boundingRect(QRect(0, 0, 100000, 100000), caption.flags, text).size();
    measureBlanks(caption, button->fontMetrics(), text);
    return caption;
}

// Where the control's caption is drawn, in its own pixels: its lines.
QList<QRect> drawnText(const QWidget* c, const Caption& caption)
{
    if (!caption.lines.isEmpty()) {
        QList<QRect> lines;
        for (const QRect& line : caption.lines)
            lines << line.intersected(c->rect());
        return lines;
    }
    return { QStyle::alignedRect(c->layoutDirection(),
        Qt::Alignment(caption.flags & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)), caption.needed,
        caption.area)
        .adjusted(caption.leadingBlank, 0, -caption.trailingBlank, 0)
        .intersected(c->rect()) };
}

// The part of a widget its ancestors up to the window let it show, in the
// window's pixels.
QRect shownRect(const QWidget* w, const QWidget* window)
{
    QRect shown(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        shown &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return shown;
}

// True where `above` is painted after `below`: the later of their branches
// under their nearest common ancestor.
bool paintedAfter(const QWidget* above, const QWidget* below)
{
    QList<const QWidget*> chain;
    for (const QWidget* w = below; w; w = w->parentWidget())
        chain << w;
    const QWidget* a = above;
    const QWidget* aChild = nullptr;
    while (a && !chain.contains(a)) {
        aChild = a;
        a = a->parentWidget();
    }
    if (!a || !aChild)
        return false;
    const QWidget* bChild = chain.value(chain.indexOf(a) - 1);
    const QObjectList& order = a->children();
    return order.indexOf(aChild) > order.indexOf(bChild);
}

// A widget that draws nothing of its own over its place: a bare container,
// an empty frameless label or frame without a filled background.
bool drawsNothing(const QWidget* w)
{
    if (w->autoFillBackground())
        return false;
    if (w->metaObject() == &QWidget::staticMetaObject)
        return true;
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->text().isEmpty() && label->pixmap().isNull() && label->frameWidth() == 0;
    if (w->metaObject() == &QFrame::staticMetaObject)
        return static_cast<const QFrame*>(w)->frameWidth() == 0;
    return false;
}

// A ground that texts are placed on: a picture, a frame, a group.
bool isGround(const QWidget* w)
{
    if (isLine(w))
        return false;
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->text().isEmpty();
    return qobject_cast<const QGroupBox*>(w) || w->metaObject() == &QFrame::staticMetaObject
        || w->metaObject() == &QWidget::staticMetaObject || w->inherits("LeadLines");
}

// Two areas share more than a touching edge: a pixel's rounding of a
// designed place is no overlap.
bool crosses(const QRect& a, const QRect& b)
{
    const QRect common = a & b;
    return common.width() > 1 && common.height() > 1;
}

// A label that draws nothing but its text: no frame, no filled ground, no
// picture.
bool isBareLabel(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    return label && !label->autoFillBackground() && label->frameWidth() == 0 && label->pixmap().isNull()
        && !label->text().isEmpty();
}

QList<QWidget*> shownControls(QWidget* window)
{
    QList<QWidget*> shown;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || w->window() != window || !w->isVisibleTo(window) || !isControl(w))
            continue;
        shown << w;
    }
    return shown;
}

QList<Finding> cutAndCoveredTexts(QWidget* window)
{
    QList<Finding> found;
    const QList<QWidget*> controls = shownControls(window);
    for (QWidget* c : controls) {
        // An option's or check box's mark shows whole.
        if (const auto* mark = qobject_cast<const QAbstractButton*>(c);
            mark && (qobject_cast<const QCheckBox*>(c) || qobject_cast<const QRadioButton*>(c))) {
            QStyleOptionButton style;
            style.initFrom(mark);
            const QRect indicator = mark->style()->subElementRect(qobject_cast<const QCheckBox*>(c)
                    ? QStyle::SE_CheckBoxIndicator
                    : QStyle::SE_RadioButtonIndicator,
                &style, mark);
            if (!mark->rect().contains(indicator))
                found << Finding { window->objectName(), c->objectName(), u"cut"_s,
                    u"mark %1×%2 in %3×%4"_s
                        .arg(indicator.width())
                        .arg(indicator.height())
                        .arg(mark->width())
                        .arg(mark->height()) };
        }
        const std::optional<Caption> caption = captionOf(c);
        if (!caption)
            continue;
        // Blanks at the end (and, where the text is not set from the left,
        // at its start) may run past the box.
        const int glyphs = caption->needed.width() - caption->trailingBlank
            - ((caption->flags & Qt::AlignLeft) ? 0 : caption->leadingBlank);
        const bool cutWide = !caption->wraps && glyphs > caption->area.width();
        // A line whose descent runs past the box loses no glyph's body.
        const bool cutHigh = caption->needed.height() - caption->area.height() > c->fontMetrics().descent();
        if (cutWide || cutHigh)
            found << Finding { window->objectName(), c->objectName(), u"cut"_s,
                u"text %1×%2 in %3×%4"_s
                    .arg(caption->needed.width())
                    .arg(caption->needed.height())
                    .arg(caption->area.width())
                    .arg(caption->area.height()) };
        for (const QRect& line : drawnText(c, *caption)) {
            const QRect text = line.translated(c->mapTo(window, QPoint(0, 0))) & shownRect(c, window);
            if (text.isEmpty())
                continue;
            for (QWidget* other : controls) {
                if (other == c || other->isAncestorOf(c) || c->isAncestorOf(other) || drawsNothing(other))
                    continue;
                const QRect place = shownRect(other, window);
                if (!crosses(place, text))
                    continue;
                // A text laid on a picture or frame is meant to stand there.
                if (isGround(other) && (paintedAfter(c, other) || place.contains(text)))
                    continue;
                // A bare label draws only its text.
                if (isBareLabel(other)) {
                    const std::optional<Caption> its = captionOf(other);
                    const QList<QRect> itsLines = its ? drawnText(other, *its) : QList<QRect>();
                    if (std::none_of(itsLines.begin(), itsLines.end(), [&](const QRect& l) {
                            return crosses(l.translated(other->mapTo(window, QPoint(0, 0))) & place, text);
                        }))
                        continue;
                }
                found << Finding { window->objectName(), c->objectName(), u"covered"_s,
                    u"by %1 (text at %2,%3 %4×%5; it at %6,%7 %8×%9)"_s
                        .arg(other->objectName())
                        .arg(text.x())
                        .arg(text.y())
                        .arg(text.width())
                        .arg(text.height())
                        .arg(place.x())
                        .arg(place.y())
                        .arg(place.width())
                        .arg(place.height()) };
            }
        }
    }
    return found;
}

QList<Finding> cutRows(QWidget* window)
{
    QList<Finding> found;
    for (QListView* list : window->findChildren<QListView*>()) {
        if (list->window() != window || !list->isVisibleTo(window) || !list->model()
            || list->model()->rowCount(list->rootIndex()) == 0)
            continue;
        const int row = list->sizeHintForRow(0) + 2 * list->spacing();
        const int shown = list->viewport()->height();
        if (row > 0 && shown % row != 0)
            found << Finding { window->objectName(), namedControl(list)->objectName(), u"rows"_s,
                u"%1 px for rows of %2 px"_s.arg(shown).arg(row) };
    }
    return found;
}

QList<Finding> resultsFromTheirEnd(QWidget* window, const QStringList& results)
{
    QList<Finding> found;
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        const QWidget* named = namedControl(box);
        // A list's text is its entry, not a result.
        if (box->window() != window || !box->isVisibleTo(window) || box->text().isEmpty() || box->hasFocus()
            || qobject_cast<const QComboBox*>(box->parentWidget())
            || !(isResultBox(box) || results.contains(named->objectName())))
            continue;
        if (box->cursorPosition() != 0)
            found << Finding { window->objectName(), named->objectName(), u"result start"_s,
                u"cursor at %1 of \"%2\""_s.arg(box->cursorPosition()).arg(box->text()) };
    }
    return found;
}

bool carriesText(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return !label->text().isEmpty();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return !button->text().isEmpty();
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w);
}

// How far a label's text starts from its left edge: a centred or
// right-aligned caption stands clear of the edge its box touches.
int textIndent(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    if (!label || label->textFormat() == Qt::RichText || label->wordWrap())
        return 0;
    int widest = 0;
    for (const QString& line : label->text().split(u'\n'))
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    const int room = label->contentsRect().width() - widest;
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    const int indent = std::max(0, label->indent()) + label->margin() + label->contentsRect().left();
    if (align & Qt::AlignHCenter)
        return label->contentsRect().left() + std::max(0, room / 2);
    if (align & Qt::AlignRight)
        return label->contentsRect().left() + std::max(0, room);
    return indent;
}

QList<Finding> textsOnBorders(QWidget* window)
{
    QList<Finding> found;
    const QList<QWidget*> controls = shownControls(window);
    for (QWidget* picture : controls) {
        const auto* frame = qobject_cast<const QFrame*>(picture);
        if (!frame || frame->frameWidth() == 0 || isLine(frame)
            || !(qobject_cast<const QLabel*>(frame) || frame->metaObject() == &QFrame::staticMetaObject))
            continue;
        const QRect place = shownRect(picture, window);
        for (QWidget* c : controls) {
            if (c == picture || !carriesText(c))
                continue;
            // Inside the picture: its child, or a control laid over it.
            const bool inside = picture->isAncestorOf(c)
                || (paintedAfter(c, picture) && place.contains(shownRect(c, window)));
            if (!inside)
                continue;
            const int left = c->mapTo(window, QPoint(0, 0)).x() + textIndent(c) - place.left();
            if (left < frame->frameWidth())
                found << Finding { window->objectName(), c->objectName(), u"at border"_s,
                    u"%1 px from the left of %2, whose border is %3 px"_s
                        .arg(left)
                        .arg(picture->objectName())
                        .arg(frame->frameWidth()) };
        }
    }
    return found;
}

QList<Finding> findingsOf(QWidget* window, const QStringList& results)
{
    return cutAndCoveredTexts(window) + cutRows(window) + resultsFromTheirEnd(window, results) + textsOnBorders(window);
}

bool listed(const QList<Intended>& table, const Finding& f)
{
    return std::any_of(table.begin(), table.end(), [&](const Intended& e) {
        return e.window == f.window && e.control == f.control && e.kind == f.kind;
    });
}

QString describe(const Finding& f)
{
    return u"%1 %2: %3 %4"_s.arg(f.window, f.control, f.kind, f.detail);
}

} // namespace looks

namespace {

// Every window of the registry: the calculation windows and the others.
QStringList everyWindow()
{
    QStringList all;
    for (const Contract& c : contracts())
        all << c.window;
    return all + kOtherWindows;
}

QStringList resultsOf(const QString& window)
{
    for (const Contract& c : contracts()) {
        if (c.window == window)
            return c.results;
    }
    return {};
}

// The key that runs the computation, where the window has one.
QPushButton* computeKey(const QWidget* window)
{
    for (QPushButton* key : window->findChildren<QPushButton*>()) {
        if (key->text() == u"Считать"_s && key->isVisibleTo(window) && key->isEnabled())
            return key;
    }
    return nullptr;
}

// Tells the entries of the lists, of the kinds a check looks for, that it
// no longer finds in the window.
void tellEntriesNoLongerFound(const QString& window, const QStringList& kinds, const QList<looks::Finding>& found)
{
    for (const QList<looks::Intended>* table : { &looks::intended() }) {
        for (const looks::Intended& e : *table) {
            const bool seen = std::any_of(found.begin(), found.end(), [&](const looks::Finding& f) {
                return f.window == e.window && f.control == e.control && f.kind == e.kind;
            });
            if (e.window == window && kinds.contains(e.kind) && !seen)
                qInfo("looks list entry no longer found: %s %s %s", qPrintable(e.window), qPrintable(e.control),
                    qPrintable(e.kind));
        }
    }
}

using LooksCheck = QList<looks::Finding> (*)(QWidget* window, const QStringList& results);

// What a check finds as the window opens and after a computation with its
// defaults, less what the form means; entries of the lists that are no
// longer found are told, so they can go.
QStringList unexpectedFindings(const QString& window, LooksCheck check, const QStringList& kinds)
{
    QWidget* w = testing_support::open(window);
    QCoreApplication::processEvents();
    QList<looks::Finding> found = check(w, resultsOf(window));
    if (QPushButton* key = computeKey(w)) {
        QTest::mouseClick(key, Qt::LeftButton);
        QCoreApplication::processEvents();
        testing_support::takeMessages();
        found += check(w, resultsOf(window));
    }
    QStringList unexpected;
    for (const looks::Finding& f : found) {
        if (!looks::listed(looks::intended(), f))
            unexpected << looks::describe(f);
    }
    unexpected.removeDuplicates();
    tellEntriesNoLongerFound(window, kinds, found);
    return unexpected;
}

QList<looks::Finding> textsOf(QWidget* window, const QStringList&) { return looks::cutAndCoveredTexts(window); }
QList<looks::Finding> rowsOf(QWidget* window, const QStringList&) { return looks::cutRows(window); }
QList<looks::Finding> bordersOf(QWidget* window, const QStringList&) { return looks::textsOnBorders(window); }

} // namespace

namespace {

// The control whose click brings a window's options into view where it
// opens without them; none where it opens with them.
QWidget* optionsShownBy(QWidget* w, const QString& window)
{
    // The parallelogram, whose eight variants show the window's options.
    if (window == figures_driver::kFiguresWindow)
        return figures_driver::thumbnail(w, Figure::Parallelogram);
    return nullptr;
}

// Works the window as its user does before trying an option again: every
// list shown moves to an entry in its middle (away from the entry it opens
// with), every box that takes the key "2" is retyped to "2", and the compute
// keys are pressed.
void workTheWindow(QWidget* w)
{
    const auto shown = [&](QWidget* control) { return control && control->isVisibleTo(w) && control->isEnabledTo(w); };
    for (const QPointer<QComboBox> box : w->findChildren<QComboBox*>()) {
        if (shown(box) && box->count() > 1)
            testing_support::pickEntry(box, box->count() / 2);
    }
    for (const QPointer<QListWidget> list : w->findChildren<QListWidget*>()) {
        if (shown(list) && list->count() > 1)
            testing_support::clickEntry(list, int(list->count() / 2));
    }
    for (const QPointer<QLineEdit> edit : w->findChildren<QLineEdit*>()) {
        if (!shown(edit) || edit->isReadOnly() || qobject_cast<QComboBox*>(edit->parentWidget())
            || edit->property("sendsToX").toBool())
            continue;
        const QVariant allowed = edit->property("allowedKeys");
        if (allowed.isValid() ? allowed.toString().contains(u'2') : true) {
            edit->setFocus();
            testing_support::retype(keyTarget(edit), u"2"_s);
        }
    }
    for (const QPointer<QAbstractButton> key : w->findChildren<QAbstractButton*>()) {
        if (shown(key) && kComputeKeys.contains(key->text().remove(u'&')))
            QTest::mouseClick(key, Qt::LeftButton);
    }
    testing_support::takeMessages();
}

// The lines of the second snapshot that differ from the first.
QStringList changedLines(const QStringList& before, const QStringList& after)
{
    QStringList changed;
    for (const QString& line : after) {
        if (!before.contains(line))
            changed << line;
    }
    for (const QString& line : before) {
        if (!after.contains(line))
            changed << u"was: "_s + line;
    }
    return changed;
}

// A number text of the locale: "0,5" under the Russian format.
QString localeNumber(const QString& commaText)
{
    return QString(commaText).replace(u',', decimalSeparator());
}

// The windows that give Enter a meaning of their own wherever the keyboard
// is, with that meaning: Enter on one of their push buttons does not press
// it.
const QMap<QString, QString> kEnterOfTheirOwn = {
    { u"Форма1"_s, u"the calculator's \"=\""_s },
};

// The buttons a user reaches with Tab (push buttons, tool buttons such as
// the figure cells; not options or check boxes), in the window's order.
QList<QAbstractButton*> tabbedKeys(const QWidget* w)
{
    QList<QAbstractButton*> keys;
    for (QAbstractButton* key : w->findChildren<QAbstractButton*>()) {
        if (qobject_cast<QRadioButton*>(key) || qobject_cast<QCheckBox*>(key))
            continue;
        if (key->isVisibleTo(w) && key->isEnabledTo(w) && (key->focusPolicy() & Qt::TabFocus))
            keys << key;
    }
    return keys;
}

} // namespace

class WindowContractTest : public QObject {
    Q_OBJECT

    static void addWindowRows()
    {
        QTest::addColumn<QString>("window");
        for (const Contract& c : contracts())
            QTest::newRow(qPrintable(c.window)) << c.window;
    }
    // Every window of the registry.
    static void addEveryWindowRows()
    {
        QTest::addColumn<QString>("window");
        for (const QString& window : everyWindow())
            QTest::newRow(qPrintable(window)) << window;
    }

private slots:
    void init()
    {
        testing_support::closeAllWindows();
        testing_support::takeMessages();
    }
    void cleanup()
    {
        testing_support::closeAllWindows();
        testing_support::takeMessages();
    }

    // A window added to the registry is either held to the contract here or
    // named as one of the others.
    void everyWindowIsCovered()
    {
        for (const WindowEntry& e : windowEntries()) {
            if (kOtherWindows.contains(e.className))
                continue;
            const bool listed = std::any_of(
                contracts().begin(), contracts().end(), [&](const Contract& c) { return c.window == e.className; });
            QVERIFY2(listed, qPrintable(e.className + u" has no contract row"_s));
        }
        for (const Contract& c : contracts())
            QVERIFY2(isWindowAvailable(c.window), qPrintable(c.window));
    }

    void pinSwitchesAlwaysOnTop_data() { addWindowRows(); }
    void pinSwitchesAlwaysOnTop()
    {
        QFETCH(QString, window);
        QWidget* w = testing_support::open(window);
        const QList<TopmostPin*> pins = pinsOf(w);
        if (!contractOf(window).pin) {
            QVERIFY(pins.isEmpty());
            QVERIFY(!isTopmost(w));
            return;
        }
        QCOMPARE(pins.size(), 1);
        TopmostPin* pin = pins.front();
        QVERIFY(pin->isVisibleTo(w));
        QVERIFY(pin->stateBox());
        const bool start = isTopmost(w);
        QCOMPARE(pin->state(), start);
        const QRect place = w->geometry();
        for (const bool expected : { !start, start }) {
            QTest::mouseClick(pin, Qt::LeftButton);
            QCOMPARE(isTopmost(w), expected);
            QCOMPARE(pin->stateBox()->isChecked(), expected);
            // The tooltip, offering the opposite, follows when the pointer
            // moves on the pin.
            QTest::mouseMove(pin, QPoint(2 + int(expected), 2));
            QCOMPARE(pin->toolTip(), TopmostPin::toolTipFor(expected));
            QCOMPARE(w->geometry(), place);
            QVERIFY(w->isVisible());
        }
    }

    void exitKeyClosesTheWindow_data() { addWindowRows(); }
    void exitKeyClosesTheWindow()
    {
        QFETCH(QString, window);
        const Contract& contract = contractOf(window);
        if (contract.exitKey.isEmpty())
            QSKIP("the window closes from its title bar only");
        QPointer<QWidget> w = testing_support::open(window);
        QTest::mouseClick(child<QPushButton>(w, contract.exitKey), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
        QVERIFY(!existingWindow(window));
    }

    // Every text box that declares the keys it takes (the key filter keeps
    // them as its property) takes those keys typed where its user types
    // them, refuses every other character, and always takes Backspace.
    void keyFiltersKeepToWhatTheyDeclare_data() { addWindowRows(); }
    void keyFiltersKeepToWhatTheyDeclare()
    {
        QFETCH(QString, window);
        QWidget* w = testing_support::open(window);
        QStringList failures;
        QSet<QLineEdit*> tried;
        for (QWidget* field : w->findChildren<QWidget*>()) {
            const QVariant declared = field->property("allowedKeys");
            // A list and its own line edit may both declare their keys: one
            // trial covers the two.
            if (!declared.isValid() || !editOf(field) || tried.contains(editOf(field)))
                continue;
            const QString allowed = declared.toString();
            const QString name
                = field->objectName().isEmpty() ? field->parentWidget()->objectName() : field->objectName();
            QWidget* target = keyTarget(field);
            const QVariant targetDeclared = target->property("allowedKeys");
            if (targetDeclared.isValid() && targetDeclared.toString() != allowed)
                failures << name + u": its list declares other keys"_s;
            QLineEdit* edit = editOf(field);
            tried << edit;
            edit->setText(QString());
            for (const QChar key : kProbeKeys + allowed) {
                const QString before = edit->text();
                edit->end(false);
                testing_support::typeKeys(target, QString(key));
                const bool taken = edit->text() == before + key;
                if (taken != allowed.contains(key))
                    failures << u"%1: \"%2\" %3"_s
                                    .arg(name, key, taken ? u"taken"_s : u"refused"_s);
                if (taken) {
                    testing_support::typeKeys(target, u"\b"_s);
                    if (edit->text() != before)
                        failures
                            << u"%1: Backspace after \"%2\" left \"%3\""_s.arg(name, key, edit->text());
                }
                testing_support::takeMessages();
            }
        }
        if (tried.isEmpty() && !contractOf(window).results.isEmpty() && contractOf(window).keyFilters)
            QFAIL("no text box of a window with results declares its keys");
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

    // A double click on a result box sends what it shows to register X; on
    // an empty one it is refused with the usual message and register X keeps
    // its value; no other box of the window sends anything.
    void doubleClickSendsResultsToX_data() { addWindowRows(); }
    void doubleClickSendsResultsToX()
    {
        QFETCH(QString, window);
        QWidget* w = testing_support::open(window);
        QLineEdit* x = contractRegisterX();
        for (const QString& name : contractOf(window).results) {
            auto* result = child<QLineEdit>(w, name);
            const QString shown = result->text().isEmpty() ? u"12,5"_s : result->text();
            result->setText(shown);
            x->setText(u"7"_s);
            QTest::mouseDClick(result, Qt::LeftButton);
            QCOMPARE(x->text(), shown);
            QCOMPARE(testing_support::takeMessageTexts(), QStringList());

            result->setText(QString());
            QTest::mouseDClick(result, Qt::LeftButton);
            QCOMPARE(x->text(), shown);
            QCOMPARE(testing_support::takeMessageTexts(), QStringList { u"выполните сначала расчет!"_s });
        }
        for (QLineEdit* other : w->findChildren<QLineEdit*>()) {
            if (contractOf(window).results.contains(other->objectName())
                || contractOf(window).angles.contains(other->objectName()) || !other->isVisibleTo(w))
                continue;
            x->setText(u"7"_s);
            QTest::mouseDClick(other, Qt::LeftButton);
            QVERIFY2(x->text() == u"7"_s, qPrintable(other->objectName()));
            testing_support::takeMessages();
        }
    }

    void listTextOfNoEntryEmptiesItsResults_data() { addEditableListRows(); }
    // A list's text shortened with Backspace to no entry empties at once,
    // without a message, every result the list feeds; choosing the entry
    // again computes them again.
    void listTextOfNoEntryEmptiesItsResults()
    {
        const std::unique_ptr<ListTrial> trial = ListTrial::ofRow();
        if (!trial)
            return;
        if (trial->feedsNothing())
            QSKIP("the list feeds no result: its choice is only shown");
        const QStringList fields = trial->fields();
        QVERIFY2(!fields.isEmpty(), "the window names no result field: give it its row of listFeeds()");
        const QStringList computed = trial->shown(fields);
        QVERIFY2(!computed.isEmpty(), "nothing was computed to be emptied");

        if (!trial->cutToNoEntry())
            QSKIP(kEmptyTextIsEntry);
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
        const QStringList left = trial->shown(fields);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));

        // The entry chosen again.
        if (trial->picksAgain()) {
            trial->computeAgain();
            QCOMPARE(trial->shown(fields), computed);
            QVERIFY(trial->cutToNoEntry());
            testing_support::takeMessages();
        }
        // Whichever input starts the next runs, they keep them empty; an
        // empty text that chooses none computes.
        if (trial->emptyChoiceLeft())
            return;
        const QStringList shownAfter
            = trial->changeEveryOtherInput([fields](const ListTrial& t) { return t.shown(fields); });
        QVERIFY2(shownAfter.isEmpty(), qPrintable(shownAfter.join(u'\n')));
    }

    // Enter on a list's text that is no entry changes nothing: the list
    // takes no new entry and chooses none, and the results the text emptied
    // stay empty.
    void enterOnATextOfNoEntryChangesNothing_data() { addEditableListRows(); }
    void enterOnATextOfNoEntryChangesNothing()
    {
        const std::unique_ptr<ListTrial> trial = ListTrial::ofRow();
        if (!trial)
            return;
        QComboBox* box = trial->box();
        if (!trial->cutToNoEntry())
            QSKIP(kEmptyTextIsEntry);
        // A letter and a digit typed after it where the list takes them and
        // the text stays no entry.
        QWidget* target = keyTarget(box);
        for (const QChar key : u"Q7"_s) {
            testing_support::typeKeys(target, QString(key));
            if (trial->textIsEntry())
                QTest::keyClick(target, Qt::Key_Backspace);
        }
        testing_support::takeMessages();
        const QStringList entries = testing_support::entries(box);
        const QStringList before = snapshot(trial->window());
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(testing_support::entries(box), entries);
        QCOMPARE(changedLines(before, snapshot(trial->window())), QStringList());
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
        if (!trial->feedsNothing())
            QCOMPARE(trial->shown(trial->fields()), QStringList());
    }

    // A caption or description that a list's choice writes goes with the
    // choice: of those that differ between entries of the list, no more than
    // the beginning the entries share (a field's name before the meaning)
    // stays when its text is cut to no entry, and the entry chosen again
    // shows them again.
    void listTextOfNoEntryEmptiesItsCaptions_data() { addEditableListRowsWithChoices(); }
    void listTextOfNoEntryEmptiesItsCaptions()
    {
        const std::unique_ptr<ListTrial> trial = ListTrial::ofRow();
        if (!trial)
            return;
        const int entry = trial->entry();
        const int count = trial->box()->count();
        if (count < 2)
            QSKIP("the list has one entry");
        // The entry's neighbours and the list's ends.
        QList<QMap<QString, QString>> atOthers;
        for (const int other : QSet<int> { entry - 1, entry + 1, 0, count - 1 }) {
            if (other < 0 || other >= count || other == entry)
                continue;
            trial->choose(other);
            atOthers << captionsOf(trial->window(), trial->box());
        }
        trial->choose(entry);
        const QMap<QString, QString> atEntry = captionsOf(trial->window(), trial->box());
        // Of each caption that differs from another entry's, the beginning
        // it shares with every entry.
        QMap<QString, QString> written;
        for (auto it = atEntry.begin(); it != atEntry.end(); ++it) {
            if (it.value().isEmpty() || captionKept(trial->name(), trial->box()->objectName(), it.key()))
                continue;
            QString shared = it.value();
            for (const QMap<QString, QString>& atOther : atOthers)
                shared = commonBeginning(shared, atOther.value(it.key()));
            if (shared != it.value())
                written.insert(it.key(), shared);
        }
        if (written.isEmpty())
            QSKIP("no caption differs between the entries");

        if (!trial->cutToNoEntry())
            QSKIP(kEmptyTextIsEntry);
        // The captions the choice wrote, left over.
        const auto leftOver = [written](const ListTrial& t) {
            const QMap<QString, QString> cut = captionsOf(t.window(), t.box());
            QStringList left;
            for (auto it = written.begin(); it != written.end(); ++it) {
                if (!it.value().startsWith(cut.value(it.key())))
                    left << it.key() + u'=' + cut.value(it.key());
            }
            return left;
        };
        const QStringList left = leftOver(*trial);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));

        trial->choose(entry);
        const QMap<QString, QString> again = captionsOf(trial->window(), trial->box());
        for (const QString& name : written.keys())
            QCOMPARE(again.value(name), atEntry.value(name));

        // Whichever input starts the next runs, they stay away.
        QVERIFY(trial->cutToNoEntry());
        testing_support::takeMessages();
        const QStringList shownAfter = trial->changeEveryOtherInput(leftOver);
        QVERIFY2(shownAfter.isEmpty(), qPrintable(shownAfter.join(u'\n')));
    }

    // A list box keeps its chosen entry shown: a click below its last entry
    // and a Ctrl+click on the chosen entry choose no entry, compute nothing
    // and change nothing the user sees.
    void listBoxKeepsItsChosenEntryShown_data() { addEveryWindowRows(); }
    void listBoxKeepsItsChosenEntryShown()
    {
        QFETCH(QString, window);
        QWidget* w = testing_support::open(window);
        if (const auto fill = listBoxFills().constFind(window); fill != listBoxFills().constEnd()) {
            w = fill.value()(w);
            QVERIFY(w);
            testing_support::takeMessages();
        }
        QStringList failures;
        int tried = 0;
        for (const QPointer<QListWidget> list : w->findChildren<QListWidget*>()) {
            if (!list || !list->isVisibleTo(w) || !list->isEnabledTo(w)
                || kListBoxesNoChoice.contains(window + u'/' + list->objectName()))
                continue;
            if (list->count() == 0) {
                failures << list->objectName()
                        + u": no entries to choose from: fill it by the window's steps in listBoxFills()"_s;
                continue;
            }
            ++tried;
            testing_support::clickEntry(list, int(list->count() / 2));
            testing_support::takeMessages();
            const int chosen = list->currentRow();
            QList<QPair<QString, QPoint>> clicks = { { u"Ctrl+click on the chosen entry"_s,
                list->visualItemRect(list->currentItem()).center() } };
            const QRect last = list->visualItemRect(list->item(list->count() - 1));
            if (last.isValid() && last.bottom() + 2 < list->viewport()->height())
                clicks.prepend({ u"click below the last entry"_s,
                    QPoint(last.center().x(), (last.bottom() + list->viewport()->height()) / 2) });
            for (const auto& [what, at] : clicks) {
                resetComputationCount(w);
                const QStringList before = snapshot(w);
                QTest::mouseClick(list->viewport(), Qt::LeftButton,
                    what.startsWith(u"Ctrl"_s) ? Qt::ControlModifier : Qt::NoModifier, at);
                const QString where = list->objectName() + u", "_s + what + u": "_s;
                if (list->currentRow() != chosen || !list->currentItem()->isSelected()
                    || list->selectedItems().size() != 1)
                    failures << where + u"the chosen entry no longer shown"_s;
                if (const QStringList changed = changedLines(before, snapshot(w)); !changed.isEmpty())
                    failures << where + changed.join(u"; "_s);
                if (computationCount(w) != 0)
                    failures << where + u"computed"_s;
                if (const QStringList shown = testing_support::takeMessageTexts(); !shown.isEmpty())
                    failures << where + shown.join(u" | "_s);
            }
        }
        if (tried == 0)
            QSKIP("the window shows no list box with entries");
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

    // Closing a window ends it: opening it again builds a new one in the
    // state of its first opening, whatever the user did to the old one.
    void reopeningGivesAFreshWindow_data() { addWindowRows(); }
    void reopeningGivesAFreshWindow()
    {
        QFETCH(QString, window);
        QPointer<QWidget> first = testing_support::open(window);
        const QStringList start = snapshot(first);
        if (contractOf(window).pin)
            QTest::mouseClick(pinsOf(first).value(0), Qt::LeftButton);
        // A box without a key filter takes every key.
        for (QLineEdit* edit : first->findChildren<QLineEdit*>()) {
            const QVariant allowed = edit->property("allowedKeys");
            if (allowed.isValid() ? allowed.toString().contains(u'1')
                                  : !contractOf(window).keyFilters && edit->isVisibleTo(first)) {
                edit->end(false);
                testing_support::typeKeys(keyTarget(edit), u"1"_s);
                break;
            }
        }
        // A box without a key filter takes any key.
        for (QLineEdit* edit : first->findChildren<QLineEdit*>()) {
            if (snapshot(first) != start)
                break;
            if (edit->isVisibleTo(first) && !edit->isReadOnly() && !edit->property("allowedKeys").isValid()) {
                edit->end(false);
                testing_support::typeKeys(keyTarget(edit), u"1"_s);
            }
        }
        // A window with nothing to type still takes Backspace in a box.
        for (QLineEdit* edit : first->findChildren<QLineEdit*>()) {
            if (snapshot(first) != start)
                break;
            if (edit->isVisibleTo(first) && !edit->text().isEmpty()) {
                edit->end(false);
                testing_support::typeKeys(keyTarget(edit), u"\b"_s);
            }
        }
        // A window with nothing to type: another entry of its first list.
        if (auto* list = first->findChild<QListWidget*>(); list && snapshot(first) == start)
            testing_support::clickEntry(list, int(list->count() - 1));
        else if (auto* box = first->findChild<QComboBox*>(); box && snapshot(first) == start)
            testing_support::pickEntry(box, box->count() - 1);
        testing_support::takeMessages();
        QVERIFY(snapshot(first) != start);
        first->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());

        QWidget* again = testing_support::open(window);
        QVERIFY(again->isVisible());
        QCOMPARE(snapshot(again), start);
        QVERIFY(testing_support::takeMessages().isEmpty());
    }

    // Under a point locale a window reads the values it opens with: computing
    // with them shows no message that the comma locale does not show (a
    // window whose boxes open empty refuses under both).
    void defaultsReadUnderAPointLocale_data() { addWindowRows(); }
    void defaultsReadUnderAPointLocale()
    {
        QFETCH(QString, window);
        const QStringList underComma = messagesComputingWithDefaults(window);
        QStringList underPoint;
        {
            const LocaleForCheck point(kPointLocale);
            underPoint = messagesComputingWithDefaults(window);
        }
        QCOMPARE(underPoint, underComma);
    }

    // No window of the registry opens under a point locale with a number in
    // a text box that keeps a comma.
    void noDefaultKeepsACommaUnderAPointLocale()
    {
        const LocaleForCheck point(kPointLocale);
        QStringList failures;
        for (const WindowEntry& e : windowEntries()) {
            const QStringList found = commaNumbersIn(testing_support::open(e.className));
            if (!found.isEmpty())
                failures << e.className + u": "_s + found.join(u", "_s);
            testing_support::closeAllWindows();
            testing_support::takeMessages();
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

    // A click on the chosen option keeps it chosen, and every option's
    // group keeps its one choice.
    void chosenOptionStaysChosen_data() { addWindowRows(); }
    void chosenOptionStaysChosen()
    {
        QFETCH(QString, window);
        QWidget* w = testing_support::open(window);
        QStringList failures;
        for (QRadioButton* option : w->findChildren<QRadioButton*>()) {
            if (!option->isChecked() || !option->isVisibleTo(w) || !option->isEnabledTo(w))
                continue;
            QList<QRadioButton*> before;
            for (QRadioButton* other : w->findChildren<QRadioButton*>())
                if (other->isChecked())
                    before << other;
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
            QList<QRadioButton*> after;
            for (QRadioButton* other : w->findChildren<QRadioButton*>())
                if (other->isChecked())
                    after << other;
            if (after != before)
                failures << option->objectName();
            testing_support::takeMessages();
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u' ')));
    }

    // Every caption shows whole in its control and no other control stands
    // over it, unless the form puts it there.
    void captionsShowWholeAndUncovered_data() { addEveryWindowRows(); }
    void captionsShowWholeAndUncovered()
    {
        QFETCH(QString, window);
        const QStringList unexpected = unexpectedFindings(window, textsOf, { u"cut"_s, u"covered"_s });
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
    }

    // A list box is a whole number of rows high: no row shows cut.
    void listBoxesShowWholeRows_data() { addEveryWindowRows(); }
    void listBoxesShowWholeRows()
    {
        QFETCH(QString, window);
        const QStringList unexpected = unexpectedFindings(window, rowsOf, { u"rows"_s });
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
    }

    // A list box keeps whole rows in every state a computation with the
    // window's defaults leaves: after the compute keys, each entry of a
    // mode list and each click on a list box.
    void listBoxesShowWholeRowsAfterComputing_data() { addWindowRows(); }
    void listBoxesShowWholeRowsAfterComputing()
    {
        QFETCH(QString, window);
        QStringList unexpected;
        int looked = 0;
        messagesComputingWithDefaults(window, [&](QWidget* w) {
            QCoreApplication::processEvents();
            ++looked;
            for (const looks::Finding& f : looks::cutRows(w)) {
                if (!looks::listed(looks::intended(), f))
                    unexpected << looks::describe(f);
            }
        });
        QVERIFY(looked > 0);
        unexpected.removeDuplicates();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
    }

    // The prism window opened on a base computed in the plane figures
    // window shows the base's result rows whole, however many they are,
    // before and after it computes.
    void prismBaseListShowsWholeRows_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<bool>("pyramid"); // opened by the pyramid key, not the prism key
        QTest::newRow("triangle, prism") << Figure::Triangle << QStringList { u"3"_s, u"4"_s, u"5"_s } << false;
        QTest::newRow("triangle, pyramid") << Figure::Triangle << QStringList { u"3"_s, u"4"_s, u"5"_s } << true;
        QTest::newRow("square, prism") << Figure::Square << QStringList { u"10"_s } << false;
        QTest::newRow("rectangle, pyramid") << Figure::Rectangle << QStringList { u"20"_s, u"10"_s } << true;
    }
    void prismBaseListShowsWholeRows()
    {
        QFETCH(Figure, figure);
        QFETCH(QStringList, inputs);
        QFETCH(bool, pyramid);
        QWidget* figures = figures_driver::openFigures();
        figures_driver::computeFigure(figures, figure, 0, inputs);
        figures_driver::clickButton(
            pyramid ? figures_driver::pyramidButton(figures) : figures_driver::prismButton(figures));
        QWidget* prism = existingWindow(prism_controls::kPrismWindow);
        QVERIFY(prism && prism->isVisible());
        QCoreApplication::processEvents();
        QVERIFY(prism_controls::baseResults(prism)->count() > 0);
        QList<looks::Finding> found = looks::cutRows(prism);
        testing_support::typeKeys(prism_controls::givenValue(prism), u"10"_s);
        if (QPushButton* compute = computeKey(prism))
            QTest::mouseClick(compute, Qt::LeftButton);
        QCoreApplication::processEvents();
        testing_support::takeMessages();
        found += looks::cutRows(prism);
        QStringList unexpected;
        for (const looks::Finding& f : found)
            unexpected << looks::describe(f);
        unexpected.removeDuplicates();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
    }

    // A result box shows the beginning of its text, however long.
    void resultBoxesShowTheirBeginning_data() { addEveryWindowRows(); }
    void resultBoxesShowTheirBeginning()
    {
        QFETCH(QString, window);
        const QStringList unexpected = unexpectedFindings(window, looks::resultsFromTheirEnd, { u"result start"_s });
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
    }

    // A text in a framed picture stands clear of the frame's border.
    void textsStandClearOfPictureBorders_data() { addEveryWindowRows(); }
    void textsStandClearOfPictureBorders()
    {
        QFETCH(QString, window);
        const QStringList unexpected = unexpectedFindings(window, bordersOf, { u"at border"_s });
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
    }

    // Every option of every window: chosen by a click, the window worked
    // and computed, a click on the option again changes nothing the user
    // sees (sizes, lengths, counts, results, captions, choices).
    void clickOnTheChosenOptionChangesNothing_data() { addWindowRows(); }
    void clickOnTheChosenOptionChangesNothing()
    {
        QFETCH(QString, window);
        QWidget* w = testing_support::open(window);
        if (QWidget* shownBy = optionsShownBy(w, window)) {
            QVERIFY2(shownBy->isVisibleTo(w) && shownBy->isEnabled(), qPrintable(shownBy->objectName()));
            QTest::mouseClick(shownBy, Qt::LeftButton, Qt::NoModifier,
                QPoint(qMin(8, shownBy->width() / 2), shownBy->height() / 2));
        }
        testing_support::takeMessages();
        QStringList names;
        for (const QRadioButton* option : w->findChildren<QRadioButton*>())
            names << option->objectName();
        if (names.isEmpty())
            QSKIP("the window has no options");
        QStringList failures;
        int tried = 0;
        for (const QString& name : names) {
            auto* option = child<QRadioButton>(w, name);
            if (!option->isVisibleTo(w) || !option->isEnabledTo(w))
                continue;
            ++tried;
            testing_support::clickOption(option);
            if (!option->isChecked()) {
                failures << name + u": not chosen by its click"_s;
                continue;
            }
            workTheWindow(w);
            const QStringList before = snapshot(w);
            testing_support::clickOption(option);
            const QStringList messages = testing_support::takeMessageTexts();
            const QStringList changed = changedLines(before, snapshot(w));
            if (!changed.isEmpty())
                failures << name + u" clicked again changed:\n  "_s + changed.join(u"\n  "_s);
            if (!messages.isEmpty())
                failures << name + u" clicked again showed: "_s + messages.join(u" | "_s);
        }
        QVERIFY2(tried > 0, "no option of the window is shown");
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

    // A result shortened by hand with Backspace goes to register X as the
    // number it reads ("0," as 0); shortened further to a text that is no
    // number it sends nothing and is refused as an empty one is. The rows of
    // the plane figures and the solids may hold an angle in degrees, minutes
    // and seconds: a text that is no number there asks for another angle
    // format instead. A number typed over a result where the box takes its
    // keys goes as the number it reads, never as typed (kTypedOverResults).
    void shortenedResultGoesToXAsItsNumber_data()
    {
        addWindowRows();
        for (const QString& window : kOtherResultsToX.keys())
            QTest::newRow(qPrintable(window)) << window;
    }
    void shortenedResultGoesToXAsItsNumber()
    {
        QFETCH(QString, window);
        QWidget* w = testing_support::open(window);
        QLineEdit* x = contractRegisterX();
        int tried = 0;
        const QStringList results = kOtherResultsToX.contains(window) ? kOtherResultsToX.value(window)
                                                                      : contractOf(window).results;
        for (const QString& name : results) {
            auto* result = child<QLineEdit>(w, name);
            if (result->isReadOnly() || !result->isVisibleTo(w))
                continue;
            ++tried;
            const bool angleRow = kAngleResultRows.contains(window) && name.startsWith(kAngleResultRows.value(window));
            // What the window computed, as it shows it.
            result->setText(localeNumber(u"0,5"_s));
            result->setFocus();
            result->end(false);
            QTest::keyClick(keyTarget(result), Qt::Key_Backspace);
            QCOMPARE(result->text(), localeNumber(u"0,"_s));
            x->setText(u"7"_s);
            QTest::mouseDClick(result, Qt::LeftButton);
            QCOMPARE(x->text(), u"0"_s);
            QCOMPARE(testing_support::takeMessageTexts(), QStringList());

            result->setText(localeNumber(u"0,5"_s));
            result->setFocus();
            result->setCursorPosition(1);
            QTest::keyClick(keyTarget(result), Qt::Key_Backspace);
            QTest::keyClick(keyTarget(result), Qt::Key_End);
            QTest::keyClick(keyTarget(result), Qt::Key_Backspace);
            QCOMPARE(result->text(), QString(decimalSeparator()));
            x->setText(u"7"_s);
            QTest::mouseDClick(result, Qt::LeftButton);
            QCOMPARE(x->text(), u"7"_s);
            QCOMPARE(testing_support::takeMessageTexts(),
                QStringList { angleRow ? u"измените формат угловых величин"_s : u"выполните сначала расчет!"_s });

            for (const auto& [typed, sent] : kTypedOverResults) {
                result->setFocus();
                QTest::keyClick(keyTarget(result), Qt::Key_Home);
                QTest::keyClick(keyTarget(result), Qt::Key_End, Qt::ShiftModifier);
                testing_support::typeKeys(keyTarget(result), localeNumber(typed));
                // A box whose keys refuse a character of it never holds it.
                if (result->text() != localeNumber(typed))
                    continue;
                x->setText(u"7"_s);
                QTest::mouseDClick(result, Qt::LeftButton);
                QVERIFY2(x->text() == localeNumber(sent),
                    qPrintable(u"%1 typed over %2 went to X as %3"_s.arg(typed, name, x->text())));
                QCOMPARE(testing_support::takeMessageTexts(), QStringList());
            }
        }
        if (tried == 0)
            QSKIP("no result box of the window takes Backspace");
    }

    // Enter on a button that has the keyboard focus presses it once, as
    // Space does: the main Enter key and the keypad's, on every button a
    // user can focus (push buttons and tool buttons, not options or check
    // boxes) of every window, each in a window just opened. Where the window
    // gives Enter a meaning of its own, the button is not pressed.
    void enterPressesTheFocusedButton_data() { addEveryWindowRows(); }
    void enterPressesTheFocusedButton()
    {
        QFETCH(QString, window);
        // "Печатать" gets the printer's dialog cancelled.
        setPrintDialogHook([](QPrinter&) { return false; });
        const auto noHook = qScopeGuard([] { setPrintDialogHook({}); });
        const qsizetype count = tabbedKeys(testing_support::open(window)).size();
        if (count == 0)
            QSKIP("the window has no button");
        const int presses = kEnterOfTheirOwn.contains(window) ? 0 : 1;
        QStringList failures;
        for (qsizetype i = 0; i < count; ++i) {
            for (const auto& [enter, modifier] : { std::pair { Qt::Key_Return, Qt::NoModifier },
                     std::pair { Qt::Key_Enter, Qt::KeypadModifier } }) {
                testing_support::closeAllWindows();
                QWidget* w = testing_support::open(window);
                QVERIFY(QTest::qWaitForWindowActive(w));
                QAbstractButton* key = tabbedKeys(w).value(i);
                QVERIFY2(key, qPrintable(u"key %1 of %2 is not shown again"_s.arg(i).arg(count)));
                const QString name = key->objectName() + (enter == Qt::Key_Enter ? u" (keypad Enter)"_s : QString());
                key->setFocus(Qt::TabFocusReason);
                QCOMPARE(QApplication::focusWidget(), key);
                QSignalSpy pressed(key, &QAbstractButton::clicked);
                QTest::keyClick(QApplication::focusWidget(), enter, modifier);
                if (pressed.count() != presses)
                    failures << u"%1 pressed %2 times"_s.arg(name).arg(pressed.count());
                testing_support::takeMessages();
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }
};

LARBEN_TEST_MAIN(WindowContractTest)
#include "test_window_contract.moc"
