/*
 * Builds the calculator's main window from two tables, one of keys and one of text boxes, with
 * places given in twips, then adds the special controls, the main menu and the saved width. The
 * constructor's order matters: createControls makes the named widgets, buildMainMenu makes the
 * actions looked up by name, and load enables those actions and sizes the window. Other code
 * reaches every control by its object name through findChild, so those names tie the tables to the
 * methods below. The window width is read once in load and written back on close or exit, and
 * minimize and normalSize switch between two heights while keeping the width.
 */
#include "app/form1_window.h"

#include "app/main_menu_ui.h"
#include "app/window_registry_ui.h"
#include "common/form_ui.h"
#include "common/messages_ui.h"
#include "common/settings_file.h"
#include "common/topmost_ui.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <cmath>
#include <vector>

namespace {

constexpr QRgb kGrey = qRgb(224, 224, 224);
// qRgb always sets full alpha, so no qRgb colour equals 0; black keys are still painted, and only
// this marker leaves the palette alone.
constexpr QRgb kSystem = 0; // the system's button colour

enum class FontKind { Register, Key12, Sign, Small, Regular, Function, Combo, Menu8, Label };

QFont fontOf(FontKind kind)
{
    switch (kind) {
    case FontKind::Register: return sansFont(9.75, true);
    case FontKind::Key12: return sansFont(12, true);
    case FontKind::Sign: return sansFont(13.5, true);
    case FontKind::Small: return sansFont(8.25, true);
    case FontKind::Regular: return sansFont(9.75, false);
    case FontKind::Function: return sansFont(9.75, true);
    case FontKind::Combo: return sansFont(9, true);
    case FontKind::Menu8: return sansFont(8.25, true);
    case FontKind::Label: return sansFont(12, true);
    }
    // Reached only for a value outside the enumerators, which falls back to 9.75 with sansFont's
    // default weight.
    return sansFont(9.75);
}

// One key of the window: name, place in twips, caption or picture, tooltip,
// colour, font; hidden keys are shown later by their own logic.
struct KeySpec {
    const char16_t* name;
    int left, top, width, height;
    const char16_t* caption;
    // Base name of an SVG under :/app/; when null, the caption is shown instead of a picture.
    const char* picture;
    const char16_t* toolTip;
    QRgb colour;
    FontKind font;
    // Defaults to false, so entries giving nine values create visible keys.
    bool hidden = false;
};

// Each name becomes the key's object name, which colourFunctionKeys, placeFunctionKeys and
// createControls use to find it; keys with an X and a Y form, such as P_2x and P_2y, share one
// place, with the Y one hidden so only one shows.
const KeySpec kKeys[] = {
    {u"KY", 320, 120, 380, 375, u"±", nullptr, u"Изменить знак", kGrey, FontKind::Key12},
    {u"Строка", 6600, 120, 350, 350, u"", "key_line", u"Строчный калькулятор", kGrey, FontKind::Key12},
    {u"KX", 320, 480, 380, 375, u"±", nullptr, u"Изменить знак", kGrey, FontKind::Key12},
    {u"Комманда1", 6600, 560, 890, 330, u"ггммсс", nullptr, u"Перевод угла из формата ГГ ММ СС в обычный ", qRgb(255, 255, 255), FontKind::Function},
    {u"Комманда2", 2760, 960, 360, 360, u"π", nullptr, u"Число Пи (3,14...)", kGrey, FontKind::Sign},
    {u"К_25", 3120, 960, 360, 360, u"″", nullptr, u"Дюйм (25,4)", kSystem, FontKind::Regular},
    {u"К_7", 3480, 960, 360, 360, u"7", nullptr, u"", kGrey, FontKind::Key12},
    {u"К_8", 3840, 960, 360, 360, u"8", nullptr, u"", kGrey, FontKind::Key12},
    {u"К_9", 4200, 960, 360, 360, u"9", nullptr, u"", kGrey, FontKind::Key12},
    {u"Кнопка25", 4560, 960, 360, 360, u"", "key_plus", u"Сложение", kGrey, FontKind::Sign},
    {u"Возврат", 5040, 960, 720, 300, u"", "key_backspace", u"Удалить последний знак", qRgb(255, 192, 192), FontKind::Key12},
    {u"Кнопка_Cx", 5760, 960, 600, 300, u"CX", nullptr, u"Очистить регистр \"Х\"", qRgb(255, 192, 192), FontKind::Register},
    {u"Кнопка28", 6360, 960, 615, 300, u"C", nullptr, u"Очистить регистры \"Х\" и \"Y\"", qRgb(255, 192, 192), FontKind::Register},
    {u"КнопкаСП", 6960, 960, 615, 300, u"СП", nullptr, u"Очистить память", qRgb(255, 192, 192), FontKind::Register},
    {u"К_sin", 120, 1370, 800, 340, u"sin(x)", nullptr, u"", kGrey, FontKind::Function},
    {u"К_cos", 920, 1370, 800, 340, u"cos(x)", nullptr, u"", kGrey, FontKind::Function},
    {u"К_tg", 1720, 1370, 800, 340, u"tg(x)", nullptr, u"", kGrey, FontKind::Function},
    {u"К_ctg", 2520, 1370, 800, 340, u"ctg(x)", nullptr, u"", kGrey, FontKind::Function},
    {u"К_4", 3480, 1320, 360, 360, u"4", nullptr, u"", kGrey, FontKind::Key12},
    {u"К_5", 3840, 1320, 360, 360, u"5", nullptr, u"", kGrey, FontKind::Key12},
    {u"К_6", 4200, 1320, 360, 360, u"6", nullptr, u"", kGrey, FontKind::Key12},
    {u"К_минус", 4560, 1320, 360, 360, u"", "key_minus", u"Вычитание", kGrey, FontKind::Sign},
    {u"ХП4", 7020, 1320, 585, 300, u"П1", nullptr, u"Добавить в Память 1", qRgb(128, 255, 128), FontKind::Menu8},
    {u"Кнопка22", 120, 1710, 800, 345, u"asin(x)", nullptr, u"", kGrey, FontKind::Function},
    {u"Кнопка23", 920, 1710, 800, 345, u"acos(x)", nullptr, u"", kGrey, FontKind::Function},
    {u"Кнопка24", 1720, 1710, 800, 345, u"atg(x)", nullptr, u"", kGrey, FontKind::Function},
    {u"К_actg", 2520, 1710, 800, 345, u"actg(x)", nullptr, u"", kGrey, FontKind::Function},
    {u"ПХ4", 7020, 1610, 585, 300, u"ПХ1", nullptr, u"Вывести из Памяти 1", qRgb(0, 255, 255), FontKind::Menu8},
    {u"К_1", 3480, 1680, 360, 360, u"1", nullptr, u"", kGrey, FontKind::Key12},
    {u"К_2", 3840, 1680, 360, 360, u"2", nullptr, u"", kGrey, FontKind::Key12},
    {u"К_3", 4200, 1680, 360, 360, u"3", nullptr, u"", kGrey, FontKind::Key12},
    {u"К_делить", 4560, 1680, 360, 360, u"", "key_divide", u"Деление", kGrey, FontKind::Sign},
    {u"P_2x", 120, 2060, 640, 340, u"X²", nullptr, u"", kGrey, FontKind::Key12},
    {u"P_2y", 120, 2060, 640, 340, u"Y²", nullptr, u"", kGrey, FontKind::Key12, true},
    {u"P_3x", 760, 2060, 640, 340, u"X³", nullptr, u"", kGrey, FontKind::Key12},
    {u"P_3y", 760, 2060, 640, 340, u"Y³", nullptr, u"", kGrey, FontKind::Key12, true},
    {u"Р_х", 1400, 2060, 640, 340, u"Xª", nullptr, u"", kGrey, FontKind::Key12},
    {u"Р_y", 1400, 2060, 640, 340, u"Yª", nullptr, u"", kGrey, FontKind::Key12, true},
    {u"K_ln", 2040, 2060, 640, 340, u"ln(X)", nullptr, u"", kGrey, FontKind::Function},
    {u"Р_n_1", 2680, 2060, 640, 340, u"n(X)!", nullptr, u"Факториал числа", kGrey, FontKind::Function},
    {u"К_0", 3480, 2040, 360, 360, u"0", nullptr, u"", kGrey, FontKind::Key12},
    {u"К_00", 3840, 2040, 360, 360, u"00", nullptr, u"", kGrey, FontKind::Key12},
    {u"К_000", 4200, 2040, 360, 360, u"000", nullptr, u"", kGrey, FontKind::Key12},
    {u"К_умножить", 4560, 2040, 360, 360, u"", "key_multiply", u"Умножение", kGrey, FontKind::Sign},
    {u"ХП2", 7020, 2160, 585, 300, u"ХП2", nullptr, u"Занести в Память 2", qRgb(0, 255, 0), FontKind::Menu8},
    {u"Р_2_x", 120, 2400, 640, 340, u"√X", nullptr, u"", kGrey, FontKind::Key12},
    {u"Р_2_y", 120, 2400, 640, 340, u"√Y", nullptr, u"", kGrey, FontKind::Key12, true},
    {u"P_3_x", 760, 2400, 640, 340, u"∛X", nullptr, u"", kGrey, FontKind::Key12},
    {u"P_3_y", 760, 2400, 640, 340, u"∛Y", nullptr, u"", kGrey, FontKind::Key12, true},
    {u"К_1_a", 1400, 2400, 640, 340, u"1/X", nullptr, u"", kGrey, FontKind::Function},
    {u"K_log", 2040, 2400, 640, 340, u"lg(X)", nullptr, u"", kGrey, FontKind::Function},
    {u"Р_n_2", 2680, 2400, 640, 340, u"n(X)!!", nullptr, u"Двойной факториал числа", kGrey, FontKind::Function},
    {u"К_равно", 3480, 2400, 710, 360, u"", "key_equals", u"Итог", kGrey, FontKind::Sign},
    {u"Комманда8", 4200, 2400, 360, 360, u"", "key_separator", u"Знак, отделяющий дробную часть числа", kGrey, FontKind::Sign},
    {u"К_процент", 4560, 2400, 360, 360, u"%", nullptr, u"Процент", kGrey, FontKind::Sign},
    {u"ПХ2", 7020, 2460, 585, 300, u"ПХ2", nullptr, u"Вывести из Памяти 2", qRgb(0, 255, 255), FontKind::Menu8},
    {u"Кнопка_степень1", 5400, 120, 380, 375, u"±", nullptr, u"Изменить знак", kGrey, FontKind::Key12, true},
    {u"Кнопка_степень", 5400, 480, 380, 375, u"±", nullptr, u"Изменить знак", kGrey, FontKind::Key12, true},
};

// Text boxes: name, place, text, tooltip, alignment, text colour, background, font.
struct FieldSpec {
    const char16_t* name;
    int left, top, width, height;
    const char16_t* text;
    const char16_t* toolTip;
    Qt::Alignment align;
    QRgb textColour;
    QRgb background;
    FontKind font;
    bool hidden = false;
};

// Поле1 is register X, written by receiveX; the hidden entries are still created so that other
// code can find them by name.
const FieldSpec kFields[] = {
    {u"Поле2", 720, 120, 3375, 375, u"0", u"Регистр Y", Qt::AlignRight, qRgb(128, 64, 0), qRgb(255, 255, 255), FontKind::Register},
    {u"Поле_знак", 720, 480, 375, 375, u"", u"Поле знака", Qt::AlignHCenter, qRgb(0, 0, 0), qRgb(255, 255, 255), FontKind::Key12},
    {u"Поле1", 1080, 480, 3015, 375, u"0", u"Регистр X", Qt::AlignRight, qRgb(0, 0, 128), qRgb(255, 255, 255), FontKind::Register},
    {u"П4", 5040, 1320, 1935, 315, u"0", u"Память 1 (суммирует значения из регистра Y)", Qt::AlignRight, qRgb(0, 0, 0), kGrey, FontKind::Small},
    {u"П_х1", 4080, 120, 240, 375, u"^", u"", Qt::AlignHCenter, qRgb(0, 0, 0), qRgb(255, 255, 255), FontKind::Register, true},
    {u"Степень1", 4320, 120, 1080, 375, u"1", u"", Qt::AlignRight, qRgb(0, 0, 0), qRgb(255, 255, 255), FontKind::Register, true},
    {u"П_х", 4080, 480, 240, 375, u"^", u"", Qt::AlignHCenter, qRgb(0, 0, 0), qRgb(255, 255, 255), FontKind::Register, true},
    {u"Степень", 4320, 480, 1080, 375, u"1", u"", Qt::AlignRight, qRgb(0, 0, 0), qRgb(255, 255, 255), FontKind::Register, true},
    {u"Поле4", 0, 0, 300, 300, u"0", u"", Qt::AlignLeft, qRgb(0, 0, 0), qRgb(255, 255, 255), FontKind::Register, true},
    {u"Поле44", 0, 0, 300, 300, u"0", u"", Qt::AlignLeft, qRgb(0, 0, 0), qRgb(255, 255, 255), FontKind::Register, true},
};

// Only the Button role is changed, so text colour and font stay as set elsewhere.
void paintKey(QPushButton* key, QRgb colour)
{
    if (colour == kSystem)
        return;
    QPalette pal = key->palette();
    pal.setColor(QPalette::Button, QColor(colour));
    key->setPalette(pal);
}

// No size is given, so adjustSize fits the label to its text after the move to the twip position.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, QRgb colour)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(fontOf(FontKind::Label));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(colour));
    label->setPalette(pal);
    label->move(tw(left), tw(top));
    label->adjustSize();
    return label;
}

} // namespace

Форма1::Форма1()
{
    setObjectName(QStringLiteral("Форма1"));
    setWindowTitle(productTitle());
    setWindowIcon(QIcon(picture(QStringLiteral(":/app/app_icon.svg"), QSize(32, 32))));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Controls come first: the menu lookups and load below assume the widgets they touch already
    // exist.
    createControls();
    buildMainMenu(this);
    // The actions are found by object name, so these names must match the ones the menu builder
    // gives.
    m_minimize = findChild<QAction*>(QStringLiteral("minim"));
    m_normal = findChild<QAction*>(QStringLiteral("norm"));
    m_topmost = findChild<QAction*>(QStringLiteral("Поверх"));
    // Runs last, since it enables the actions just looked up and sizes the finished window.
    load();
}

void Форма1::createControls()
{
    m_surface = new QWidget(this);
    m_surface->setObjectName(QStringLiteral("surface"));
    setCentralWidget(m_surface);

    makeLabel(m_surface, QStringLiteral("Метка1"), QStringLiteral("Y"), 90, 120, qRgb(128, 0, 0));
    makeLabel(m_surface, QStringLiteral("Метка2"), QStringLiteral("X"), 75, 480, qRgb(64, 64, 64));

    // Fields are created before keys, so where they overlap the keys lie above them.
    for (const FieldSpec& f : kFields) {
        auto* edit = new QLineEdit(QString::fromUtf16(f.text), m_surface);
        edit->setObjectName(QString::fromUtf16(f.name));
        placeTw(edit, f.left, f.top, f.width, f.height);
        // Vertical centring is added to each table alignment, which gives only the horizontal
        // side.
        edit->setAlignment(f.align | Qt::AlignVCenter);
        edit->setFont(fontOf(f.font));
        edit->setToolTip(QString::fromUtf16(f.toolTip));
        QPalette pal = edit->palette();
        pal.setColor(QPalette::Text, QColor(f.textColour));
        pal.setColor(QPalette::Base, QColor(f.background));
        edit->setPalette(pal);
        installKeyFilter(edit, QString());
        // Hidden fields still exist, so code that later shows them can find them by name.
        edit->setVisible(!f.hidden);
    }

    for (const KeySpec& k : kKeys) {
        auto* key = new QPushButton(QString::fromUtf16(k.caption), m_surface);
        key->setObjectName(QString::fromUtf16(k.name));
        placeTw(key, k.left, k.top, k.width, k.height);
        key->setFont(fontOf(k.font));
        key->setToolTip(QString::fromUtf16(k.toolTip));
        // Clicking a key never takes keyboard focus, so focus stays where it was.
        key->setFocusPolicy(Qt::NoFocus);
        if (k.picture) {
            // The size is read after placeTw, so the icon fits the placed key with 2 px on each
            // side; at 15 twips a pixel, a 360-twip key is 24 px and gets a 20×20 icon.
            const QSize area = key->size() - QSize(4, 4);
            const QPixmap face = picture(QStringLiteral(":/app/%1.svg").arg(QLatin1String(k.picture)), area);
            key->setIcon(QIcon(face));
            key->setIconSize(area);
        }
        paintKey(key, k.colour);
        key->setVisible(!k.hidden);
    }

    // Unlike the table keys, this checkable key keeps its default focus policy, which lets it take
    // the initial focus at the end.
    auto* xy = new QPushButton(QStringLiteral("X"), m_surface);
    xy->setObjectName(QStringLiteral("X_Y"));
    xy->setCheckable(true);
    placeTw(xy, 120, 960, 615, 360);
    xy->setFont(fontOf(FontKind::Function));
    xy->setToolTip(QStringLiteral("Смена регистра"));
    paintKey(xy, qRgb(192, 255, 192));

    auto* degrees = new QPushButton(QStringLiteral("градусы"), m_surface);
    degrees->setObjectName(QStringLiteral("градусы"));
    degrees->setCheckable(true);
    placeTw(degrees, 840, 960, 1000, 360);
    degrees->setFont(fontOf(FontKind::Function));
    degrees->setFocusPolicy(Qt::NoFocus);
    paintKey(degrees, qRgb(255, 255, 192));

    auto* rounding = new QComboBox(m_surface);
    rounding->setObjectName(QStringLiteral("Знак"));
    rounding->setEditable(true);
    placeTw(rounding, 1920, 960, 615, 345);
    rounding->setFont(fontOf(FontKind::Combo));
    rounding->setToolTip(QStringLiteral("Максимальное количество знаков после запятой или П - плавающая запятая"));
    fillSilently(rounding, [rounding] {
        // The leading spaces pad one-digit entries to the width of "-3" and "10".
        rounding->addItems({QStringLiteral("-3"), QStringLiteral("-2"), QStringLiteral("-1"), QStringLiteral(" 0"),
                            QStringLiteral(" 1"), QStringLiteral(" 2"), QStringLiteral(" 3"), QStringLiteral(" 4"),
                            QStringLiteral(" 5"), QStringLiteral(" 6"), QStringLiteral(" 7"), QStringLiteral(" 8"),
                            QStringLiteral(" 9"), QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"),
                            QStringLiteral(" П")});
        // Index 16 is " П", the 17th and last entry, so the box starts on the П setting.
        rounding->setCurrentIndex(16);
    });

    auto* memoryList = new QListWidget(m_surface);
    memoryList->setObjectName(QStringLiteral("Список1"));
    placeTw(memoryList, 5040, 1560, 1935, 1200);
    memoryList->setFont(fontOf(FontKind::Small));
    memoryList->setToolTip(QStringLiteral("Память 2 (заносит числа из обоих регистров)"));

    // Two hidden labels beside the registers: tops 180 and 540 sit just below the Y and X rows at
    // 120 and 480.
    for (auto [name, top] : {std::pair{u"ГМС1", 180}, std::pair{u"ГМС", 540}}) {
        auto* dms = new QLabel(m_surface);
        dms->setObjectName(QString::fromUtf16(name));
        dms->setFont(fontOf(FontKind::Register));
        placeTw(dms, 4200, top, 2300, 300);
        dms->hide();
    }

    m_pin = new TopmostPin(m_surface, QStringLiteral("Рисунок3"), QStringLiteral("Проверка3"));
    placeTw(m_pin, 7080, 120, 380, 380);
    // This hidden checkbox only holds the on/off state that toggleTopmostMenu reads and flips.
    m_menuTopmostState = new QCheckBox(m_surface);
    m_menuTopmostState->setObjectName(QStringLiteral("Проверка1"));
    m_menuTopmostState->hide();

    // Found by the name it got from kKeys, so renaming that entry breaks this connection.
    auto* line = findChild<QPushButton*>(QStringLiteral("Строка"));
    connect(line, &QPushButton::clicked, this, &Форма1::openLineCalculator);

    xy->setFocus();
}

// Overrides the single kGrey the table gives these keys with one shade per group; every name must
// exist, so it runs only after createControls.
void Форма1::colourFunctionKeys()
{
    const std::pair<std::vector<const char16_t*>, QRgb> groups[] = {
        {{u"К_sin", u"К_cos", u"К_tg", u"К_ctg"}, qRgb(245, 245, 235)},
        {{u"Кнопка22", u"Кнопка23", u"Кнопка24", u"К_actg"}, qRgb(225, 250, 250)},
        {{u"К_1_a"}, qRgb(240, 240, 200)},
        {{u"K_ln", u"K_log"}, qRgb(245, 235, 250)},
        {{u"Р_n_1", u"Р_n_2"}, qRgb(255, 255, 225)},
    };
    for (const auto& [names, colour] : groups) {
        for (const char16_t* name : names)
            paintKey(findChild<QPushButton*>(QString::fromUtf16(name)), colour);
    }
}

// Only positions change; each key keeps the size createControls gave it.
void Форма1::placeFunctionKeys()
{
    // The function keys stand on a grid; sizes stay as designed.
    const std::tuple<const char16_t*, int, int> grid[] = {
        {u"К_sin", 120, 1370}, {u"К_cos", 920, 1370}, {u"К_tg", 1720, 1370}, {u"К_ctg", 2520, 1370},
        {u"Кнопка22", 120, 1710}, {u"Кнопка23", 920, 1710}, {u"Кнопка24", 1720, 1710}, {u"К_actg", 2520, 1710},
        {u"P_2x", 120, 2060}, {u"P_2y", 120, 2060}, {u"P_3x", 760, 2060}, {u"P_3y", 760, 2060},
        {u"Р_х", 1400, 2060}, {u"Р_y", 1400, 2060}, {u"K_ln", 2040, 2060}, {u"Р_n_1", 2680, 2060},
        {u"Р_2_x", 120, 2400}, {u"Р_2_y", 120, 2400}, {u"P_3_x", 760, 2400}, {u"P_3_y", 760, 2400},
        {u"К_1_a", 1400, 2400}, {u"K_log", 2040, 2400}, {u"Р_n_2", 2680, 2400},
    };
    for (const auto& [name, left, top] : grid)
        findChild<QPushButton*>(QString::fromUtf16(name))->move(tw(left), tw(top));
}

// The first steps restyle controls that createControls already made; the width and size steps
// follow.
void Форма1::load()
{
    m_pin->start(false);
    colourFunctionKeys();
    placeFunctionKeys();
    setTiledBackground(m_surface, picture(QStringLiteral(":/app/background_tile.svg"), QSize(28, 28)));

    const double stored = SettingsFile::readDouble(SettingsPos::MainWidth);
    // A width beyond any screen is taken for a damaged record.
    const double width = (std::isfinite(stored) && stored > kWidth && stored < 1.0e6) ? stored : kWidth;
    // Keeps the twip width as read, so saveWidth can write it back unchanged.
    m_widthTwips = width;
    resize(tw(width), tw(kNormalHeight));
    m_minimize->setEnabled(true);
    m_normal->setEnabled(true);
    // Centred after the resize, so the final size is the one that gets centred.
    centerOnScreen(this);
}

void Форма1::saveWidth() const
{
    // Pixels hold whole multiples of 15 twips: a width the user did not change
    // goes back exactly as it was read.
    const double widthTwips = width() == tw(m_widthTwips) ? m_widthTwips : toTwips(width());
    SettingsFile::writeDouble(SettingsPos::MainWidth, widthTwips);
}

// The width is saved before the close is accepted, so every normal close stores it.
void Форма1::closeEvent(QCloseEvent* event)
{
    saveWidth();
    event->accept();
}

void Форма1::receiveX(const QString& text)
{
    auto* x = findChild<QLineEdit*>(QStringLiteral("Поле1"));
    // The text replaces register X inside fillSilently, like the other programmatic fills in this
    // window.
    fillSilently(x, [&] { x->setText(text); });
}

void Форма1::Округление()
{
}

void Форма1::Заново()
{
}

// Keeps the current width and changes only the height; the menu item for the current state is
// disabled and the other is enabled.
void Форма1::minimize()
{
    resize(width(), tw(kCompactHeight));
    m_minimize->setEnabled(false);
    m_normal->setEnabled(true);
}

void Форма1::normalSize()
{
    resize(width(), tw(kNormalHeight));
    m_minimize->setEnabled(true);
    m_normal->setEnabled(false);
}

void Форма1::exitProgram()
{
    // Saved here because the loop below hides windows without closing them, so closeEvent never
    // runs.
    saveWidth();
    // Every window disappears without its own closing step.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Clearing WA_DeleteOnClose before hiding keeps the windows from being deleted before exit
        // ends the event loop.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->hide();
    }
    QCoreApplication::exit(0);
}

// Focus moves to X_Y first; if openWindow fails, a message is shown and this window stays open,
// otherwise this window closes, which saves its width through closeEvent.
void Форма1::openLineCalculator()
{
    findChild<QPushButton*>(QStringLiteral("X_Y"))->setFocus();
    if (!openWindow(QStringLiteral("Форма46"))) {
        showMessage(this, QStringLiteral("У Вас старая версия MicrosoftOffice!\rили отсутствует Microsoft Access"));
        return;
    }
    close();
}

// The hidden checkbox holds the current state: each call flips it, sets the window's topmost mode
// to match, and changes the menu text to name the action the next click will perform.
void Форма1::toggleTopmostMenu()
{
    if (!m_menuTopmostState->isChecked()) {
        SetTopmost(this, true);
        m_menuTopmostState->setChecked(true);
        m_topmost->setText(QStringLiteral("Поверх всех окон /отключить"));
    } else {
        SetTopmost(this, false);
        m_menuTopmostState->setChecked(false);
        m_topmost->setText(QStringLiteral("Поверх всех окон /включить"));
    }
}
