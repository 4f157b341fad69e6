/*
 * Builds the calculator window's menu bar. It adds a fixed File menu whose commands call the
 * window's own methods, then a bare Масса action, then every menu described row by row in kMenu.
 * Each table row becomes a separator or an action that opens a window through openWindow by its
 * class name. A proxy style parented to the bar narrows the gap between bar items.
 */
#include "app/main_menu_ui.h"

#include "app/calculator/calculator_window.h"
#include "common/ui/window_registry_ui.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// One row of the menu: a top-level menu, an optional submenu, the item's
// caption and name, and the window it opens. A row without a caption is a
// separator; a row without a window is one of the window's own commands.
struct MenuRow {
    // Each field is a UTF-16 literal or kNone. menu is set in every row and is the key that
    // gathers rows into one top-level menu.
    const char16_t* menu;
    const char16_t* submenu;
    // A null caption marks a separator, and in every such row name and window are kNone too.
    const char16_t* caption;
    const char16_t* name;
    // The class name handed to openWindow and stored in the action's "window" property.
    const char16_t* window;
};

// Marks an absent field; uText turns it into a null QString.
constexpr const char16_t* kNone = nullptr;

// Table order is menu order. A menu or submenu is created where its first row falls, and its items
// follow in row order. For example, "&Геометрия" opens with the flat figures item followed by a
// separator.
const MenuRow kMenu[] = {
    {u"&Геометрия", kNone, u"Плоские фигуры.  Призма, пирамида", u"prizma", u"Figury"},
    {u"&Геометрия", kNone, kNone, kNone, kNone},
    {u"&Геометрия", kNone, u"Тела", u"Tela_pr", u"Tela"},
    {u"&Геометрия", kNone, kNone, kNone, kNone},
    {u"&Геометрия", kNone, u"Цилиндр / труба срезанные", u"ЦилиндрСр", u"Форма65"},
    {u"&Геометрия", kNone, kNone, kNone, kNone},
    {u"&Геометрия", kNone, u"Диаметр описанной окружности", u"Diam", u"Diametr"},
    {u"&Сортамент", u"&Двутавры (балки) ", u"Двутавры стальные горячекатанные (ГОСТ 8239-89)", u"DW_1", u"Dwutawr_1"},
    {u"&Сортамент", kNone, u"Сетки", u"Set", u"Setki"},
    {u"&Сортамент", u"Трубы", u" стальные электросварные (10704, 10706, 10707, 8696)", u"trub_swar", u"Трубы_свар"},
    {u"&Сортамент", u"Трубы", u" заготовки для механической обработки (23270)", u"TRUB_SAG", u"Трубы_заготовки"},
    {u"&Сортамент", u"Трубы", u" из нержавеющей стали (9941, 10498, 11068)", u"Trub_ns", u"Форма29"},
    {u"&Сортамент", u"Трубы", u" медные (617)", u"tr_med", u"Трубы_медные"},
    {u"&Сортамент", kNone, u"У&голок гнутый (ГОСТы 19771-93 и 19772-93)", u"Уголок2", u"Форма42"},
    {u"&Сортамент", kNone, u"Хомут (ГОСТ 24137-80)", u"Hom", u"Homut"},
    {u"&Сортамент", kNone, u"Цепь круглозвенная", u"Zep", u"Цепь_к"},
    {u"&Сортамент", kNone, u"Шары (ГОСТ 7524-89)", u"Shar", u"Шары"},
    {u"&Сортамент", kNone, u"&Швеллер (ГОСТ 8240-89)", u"Швеллер", u"Форма16"},
    {u"&Сортамент", kNone, u"Ш&веллер гнутый (ГОСТы 8278-83 и 8281-80)", u"ШвеллерГ", u"Форма25"},
    {u"&Сортамент", kNone, kNone, kNone, kNone},
    {u"&Сортамент", kNone, u"Примеры обозначения", u"Pimer", u"Primer_o"},
    {u"Метиз", kNone, u"Винты", u"Винты", u"Winty"},
    {u"Метиз", kNone, u"Гайки", u"Gayk", u"Gayki"},
    {u"Метиз", kNone, u"Гвозди", u"Gw", u"Gwozdi"},
    {u"Метиз", kNone, u"Кольца упорные", u"Kol_0", u"Kolzo1"},
    {u"Метиз", u"Заклепки", u"цельные", u"zel", u"zaklep"},
    {u"Метиз", u"Заклепки", u"полупустотелые", u"polu", u"Zaklep_polu"},
    {u"Метиз", u"Заклепки", u"пустотелые", u"pus", u"Zaklep_pust"},
    {u"Метиз", kNone, u"Шайбы", u"shai", u"Shaiby"},
    {u"Метиз", kNone, u"Шпильки", u"Шпильки", u"ФормаШпильки"},
    {u"Метиз", kNone, u"Шплинты", u"Shplint", u"Shplinty"},
    {u"Метиз", kNone, u"Штифты", u"Shtift", u"Shtifty"},
    {u"Метиз", kNone, u"Шурупы", u"Shur", u"ФормаШурупы"},
    {u"Метиз", kNone, kNone, kNone, kNone},
    {u"Метиз", kNone, u"Выход резьбы", u"Вых", u"ВыходРезьбы"},
    {u"Метиз", kNone, u"Схема обозначения", u"Cxem", u"Cxema"},
    {u"Метиз", u"Расчет длины", u"... болта", u"r_bolt", u"raschet_bolt"},
    {u"Метиз", u"Расчет длины", u"... винта", u"r_wint", u"raschet_wint"},
    {u"Метиз", u"Расчет длины", u"... шпильки", u"r_shpilka", u"raschet_shp"},
    {u"Резьбы", kNone, u"Коническая вентилей и баллонов для газов", u"K_W", u"Rez_KW"},
    {u"Резьбы", kNone, u"Круглая", u"Rez_kr", u"Rez_krug"},
    {u"Резьбы", kNone, u"Метрическая для приборостроения", u"Rez_MP", u"Rez_metr_pr"},
    {u"Резьбы", kNone, u"Упорная усиленная 45°", u"Upor_45", u"Rez_up45"},
    {u"Резьбы", kNone, kNone, kNone, kNone},
    {u"Резьбы", kNone, u"Сбеги, недорезы, проточки, фаски", u"sbeg", u"Сбеги"},
    {u"&Заготовки", kNone, u"Лист", u"ЛистЗаготовка", u"Форма53"},
    {u"&Заготовки", kNone, u"&Пружина", u"Прижина", u"Форма24"},
    {u"&Заготовки", kNone, kNone, kNone, kNone},
    {u"&Заготовки", kNone, u"&Лист, труба (развертка)", u"Лист_труба", u"Форма22"},
    {u"&Заготовки", kNone, kNone, kNone, kNone},
    {u"&Заготовки", kNone, u"Припуски при газорезке", u"Припуски", u"Форма57"},
    {u"&Заготовки", kNone, kNone, kNone, kNone},
    {u"&Заготовки", kNone, u"Обрезка углов", u"fask", u"Faski"},
    {u"С&варка", kNone, u"&Термины", u"Термины", u"Форма33"},
    {u"С&варка", kNone, u"Ориентировочный расход электродов", u"Расход", u"Форма39"},
    {u"С&варка", kNone, u"Ра&счет труб (У5, У7, У8)", u"Трубы1", u"Форма45"},
    // "&Допуски" opens a submenu with one entry per tolerance window.
    {u"Пр&очее", u"&Допуски", u"Допуски (знаки)", u"Допуски61", u"Форма61"},
    {u"Пр&очее", u"&Допуски", u"Допуски углов", u"Допуски62", u"Форма62"},
    {u"Пр&очее", u"&Допуски", u"Неуказанные допуски", u"Допуски63", u"Форма63"},
    {u"Пр&очее", u"&Допуски", u"Допуски формы и расположения", u"Допуски64", u"Форма64"},
    {u"Пр&очее", kNone, u"&Конусность", u"Конусность", u"Форма11"},
    {u"Пр&очее", kNone, u"&Шероховатость", u"Шероховатость", u"Форма27"},
    // The roughness-by-operation window has its own item after roughness.
    {u"Пр&очее", kNone, u"Шероховатость по операциям", u"ШероховатостьОп", u"Sheroch"},
    {u"?", kNone, u"Справка", u"Pom", u"Форма26"},
    {u"?", kNone, u"О программе", u"avtor", u"Autor"},
};

// Submenus whose heading carries a name of its own.
QString submenuName(const QString& caption)
{
    // Captions are compared exactly, ampersand and trailing blank included, so "&Двутавры (балки)
    // " must keep both to be named DW_0.
    if (caption == u"&Двутавры (балки) "_s)
        return u"DW_0"_s;
    if (caption == u"Трубы"_s)
        return u"Trr"_s;
    if (caption == u"Заклепки"_s)
        return u"zak"_s;
    if (caption == u"Расчет длины"_s)
        return u"raschet"_s;
    if (caption == u"&Допуски"_s)
        return u"Допуски"_s;
    // Any other caption gets an empty object name; each submenu caption in kMenu matches one of
    // the five above.
    return QString();
}

QAction* addCommand(QMenu* menu, const QString& caption, const QString& name, const QKeySequence& key = {})
{
    // The menu creates the action and becomes its parent.
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    // An empty sequence, the default, leaves the action without a shortcut.
    if (!key.isEmpty())
        action->setShortcut(key);
    return action;
}

QString uText(const char16_t* s)
{
    // A null pointer yields a null QString; otherwise the literal is read up to its terminating
    // zero.
    return s ? QString::fromUtf16(s) : QString();
}

// Menu bar items closer together than the style sets them, nearly side by
// side as on the desktop the window was laid out for, so that all its menus
// fit the window's designed width.
class CloseItemsStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        constexpr int kItemGap = 2;
        // Only the bar's item spacing changes, and it can only shrink: a style value of 8 becomes
        // 2, and 0 stays 0. Every other metric comes from the base style.
        if (metric == PM_MenuBarItemSpacing)
            return std::min(kItemGap, QProxyStyle::pixelMetric(metric, option, widget));
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

void buildMainMenu(CalculatorWindow* window)
{
    QMenuBar* bar = window->menuBar();
    auto* style = new CloseItemsStyle;
    // setStyle does not take ownership, so parenting the style to the bar deletes it along with
    // the bar.
    style->setParent(bar);
    bar->setStyle(style);

    // Added first, so File stands leftmost, before Масса and the table's menus.
    QMenu* file = bar->addMenu(u"&Файл"_s);
    file->setObjectName(u"Правка"_s);
    QAction* topmost = addCommand(file, u"Поверх всех окон/включить"_s, u"Поверх"_s);
    QObject::connect(topmost, &QAction::triggered, window, &CalculatorWindow::toggleTopmostMenu);
    file->addSeparator();
    addCommand(file, u"&Копировать \"Y\""_s, u"Copy_Y"_s, QKeySequence(Qt::CTRL | Qt::Key_C));
    addCommand(file, u"&Вставить в \"Х\""_s, u"Paste_X"_s, QKeySequence(Qt::CTRL | Qt::Key_V));
    file->addSeparator();
    QAction* minim = addCommand(file, u"&Минимизировать"_s, u"minim"_s, QKeySequence(Qt::CTRL | Qt::Key_M));
    QObject::connect(minim, &QAction::triggered, window, &CalculatorWindow::minimize);
    QAction* norm = addCommand(file, u"&Нормальный размер"_s, u"norm"_s, QKeySequence(Qt::CTRL | Qt::Key_N));
    QObject::connect(norm, &QAction::triggered, window, &CalculatorWindow::normalSize);
    file->addSeparator();
    QAction* exit = addCommand(file, u"&Выход"_s, u"Выход"_s);
    QObject::connect(exit, &QAction::triggered, window, &CalculatorWindow::exitProgram);

    // className is captured by value, so each connection keeps its own class name after the loop's
    // temporaries are gone. owner is the connection context, so the connection ends when the
    // window is destroyed.
    auto addWindowItem = [](QWidget* owner, QAction* action, const QString& className) {
        action->setProperty("window", className);
        QObject::connect(action, &QAction::triggered, owner, [className] { openWindow(className); });
    };

    // A plain action on the bar rather than a menu, so one click opens Форма3. It sits between
    // File and the table's menus.
    QAction* mass = bar->addAction(u"Масса"_s);
    mass->setObjectName(u"par_u"_s);
    addWindowItem(window, mass, u"Форма3"_s);

    // These maps ensure each menu and submenu is created once. Submenus are keyed by menu and
    // submenu caption together, so equal submenu captions under different menus stay separate.
    QMap<QString, QMenu*> menus;
    QMap<QString, QMenu*> submenus;
    for (const MenuRow& row : kMenu) {
        const QString menuCaption = uText(row.menu);
        // operator[] inserts a null entry for a new caption, which the check below replaces with a
        // menu appended at the bar's end. Writing through the reference stores that menu in the
        // map.
        QMenu*& menu = menus[menuCaption];
        if (!menu)
            menu = bar->addMenu(menuCaption);
        QMenu* target = menu;
        if (row.submenu) {
            // For example, "Метиз/Заклепки" is the key for the rivets submenu.
            const QString key = menuCaption + u'/' + uText(row.submenu);
            QMenu*& sub = submenus[key];
            if (!sub) {
                sub = menu->addMenu(uText(row.submenu));
                sub->setObjectName(submenuName(uText(row.submenu)));
                // The submenu's entry in its parent menu gets the same object name, so either one
                // can be found by that name.
                sub->menuAction()->setObjectName(sub->objectName());
            }
            target = sub;
        }
        // A separator goes into the row's submenu when the row names one, and into the top-level
        // menu otherwise.
        if (!row.caption) {
            target->addSeparator();
            continue;
        }
        // For example, the Шайбы row becomes an action named shai under Метиз that opens Shaiby.
        QAction* action = addCommand(target, uText(row.caption), uText(row.name));
        addWindowItem(window, action, uText(row.window));
    }
}
