/*
 * Builds the main calculator window, with a keypad drawn from a table placed in twips, and
 * connects each key to one step of a Calculator. Every step goes through run(). readState copies
 * the texts, visibility flags, switches and memory list of the controls into a CalculatorState. A
 * fresh Calculator applies the step, writeState puts back only what changed, and finish shows any
 * message and moves the focus. The window filters the events of itself and all its children. Typed
 * characters reach the calculator first, menu shortcuts beat the text boxes' own, and memory
 * entries dropped on Поле1 are recalled. The width is read in load and written on close and on
 * exit.
 */
#include "app/calculator/form1_window.h"
#include "ui_form1_window.h"

#include "app/calculator/memory_list_ui.h"

#include "app/main_menu_ui.h"
#include "app/windows_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/messages_ui.h"
#include "common/number_text.h"
#include "common/settings_file.h"
#include "common/ui/topmost_ui.h"
#include "common/ui/window_registry_ui.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kGrey = qRgb(224, 224, 224);
// Zero as a colour means "keep the system's colour": makeKey skips setButtonColour for it. It
// cannot clash with black, since qRgb sets an opaque alpha, so qRgb(0, 0, 0) is 0xff000000 and not
// 0.
constexpr QRgb kSystem = 0; // the system's button colour

enum class FontKind { Register, Key12, Sign, Small, Regular, Function, Combo, Menu8, Label };

// Maps each kind to a size in points and a weight through sansFont. The closing return is reached
// only by a value outside the enum.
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
    return sansFont(9.75);
}

// One key of the window: name, place in twips, caption or picture, tooltip,
// colour, font; hidden keys are shown later by their own logic.
struct KeyLayout {
    // The object name that control<>() and connectCalculator later find the key by.
    const char16_t* name;
    int left, top, width, height;
    const char16_t* caption;
    // Resource base name of an SVG face; when set, the caption is empty and createControls draws
    // the picture instead.
    const char* picture;
    const char16_t* toolTip;
    QRgb colour;
    FontKind font;
    // Set for the Y twins and the two exponent sign keys. showRegisterCaptions and writeState show
    // them later.
    bool hidden = false;
};

// Twin keys share one rectangle, such as P_2x and P_2y, both at 120, 2060 with size 640 x 340.
// Only one of each pair is visible at a time. Комманда8 has an empty caption here because
// createControls gives it the decimal separator.
const KeyLayout kKeys[] = {
    {u"KY", 320, 120, 380, 375, u"±", nullptr, u"Изменить знак", kGrey, FontKind::Key12},
    {u"Строка", 6600, 120, 350, 350, u"", "key_line", u"Строчный калькулятор", kGrey, FontKind::Key12},
    {u"KX", 320, 480, 380, 375, u"±", nullptr, u"Изменить знак", kGrey, FontKind::Key12},
    {u"Комманда1", 6600, 560, 890, 330, u"ггммсс", nullptr, u"Перевод угла из формата ГГ ММ СС в обычный ", qRgb(255, 255, 255), FontKind::Function},
    {u"Комманда2", 2760, 960, 360, 360, u"π", nullptr, u"Число Пи (3,14...)", kGrey, FontKind::Sign},
    {u"К_25", 3120, 960, 360, 360, u"", "key_inch", u"Дюйм (25,4)", kSystem, FontKind::Regular},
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
    {u"Комманда8", 4200, 2400, 360, 360, u"", nullptr, u"Знак, отделяющий дробную часть числа", kGrey, FontKind::Sign},
    {u"К_процент", 4560, 2400, 360, 360, u"%", nullptr, u"Процент", kGrey, FontKind::Sign},
    {u"ПХ2", 7020, 2460, 585, 300, u"ПХ2", nullptr, u"Вывести из Памяти 2", qRgb(0, 255, 255), FontKind::Menu8},
    {u"Кнопка_степень1", 5400, 120, 380, 375, u"±", nullptr, u"Изменить знак", kGrey, FontKind::Key12, true},
    {u"Кнопка_степень", 5400, 480, 380, 375, u"±", nullptr, u"Изменить знак", kGrey, FontKind::Key12, true},
};

// Captions of the keys that follow the active register (X, then Y).
struct RegisterCaption {
    // Object name of the key whose caption follows the X_Y switch.
    const char16_t* key;
    const char16_t* whenX;
    const char16_t* whenY;
};

// Read by showRegisterCaptions to relabel the keys, and by keyCaptions so that caption fitting
// reserves room for both variants.
const RegisterCaption kRegisterCaptions[] = {
    {u"К_sin", u"sin(X)", u"sin(Y)"},
    {u"К_cos", u"cos(X)", u"cos(Y)"},
    {u"К_tg", u"tg(X)", u"tg(Y)"},
    {u"К_ctg", u"ctg(X)", u"ctg(Y)"},
    {u"K_ln", u"ln(X)", u"ln(Y)"},
    {u"K_log", u"lg(X)", u"lg(Y)"},
    {u"Кнопка22", u"asin(X)", u"asin(Y)"},
    {u"Кнопка23", u"acos(X)", u"acos(Y)"},
    {u"Кнопка24", u"atg(X)", u"atg(Y)"},
    {u"К_actg", u"actg(X)", u"actg(Y)"},
    {u"К_1_a", u"1/X", u"1/Y"},
    {u"Р_n_1", u"n(X)!", u"n(Y)!"},
    {u"Р_n_2", u"n(X)!!", u"n(Y)!!"},
    // Cyrillic Х in the X captions of memory 2, Latin X in "ПX1"; Latin Y.
    {u"ПХ2", u"ПХ2", u"ПY2"},
    {u"ХП2", u"ХП2", u"YП2"},
    {u"ПХ4", u"ПX1", u"ПY1"},
};

// Twin keys on one place: the X key, then the Y key.
const std::pair<const char16_t*, const char16_t*> kTwinKeys[] = {
    {u"P_2x", u"P_2y"}, {u"P_3x", u"P_3y"}, {u"Р_х", u"Р_y"}, {u"Р_2_x", u"Р_2_y"}, {u"P_3_x", u"P_3_y"},
};

// A key of the window in its designed font.
QPushButton* makeKey(QWidget* parent, const KeyLayout& k)
{
    // The name becomes the object name, which is how every later lookup finds the key.
    const QString caption = QString::fromUtf16(k.caption);
    QPushButton* key = makeButton(parent, QString::fromUtf16(k.name), caption, k.left, k.top, k.width, k.height);
    key->setToolTip(QString::fromUtf16(k.toolTip));
    // Keys marked kSystem keep the platform button colour.
    if (k.colour != kSystem)
        setButtonColour(key, k.colour);
    // The font comes from the table; fitCaptionGroup in createControls may resize the captions
    // later.
    key->setFont(fontOf(k.font));
    return key;
}

// Keys whose captions show in one size: a row of one kind, the twin keys,
// the clearing keys, the memory keys, the two switches.
const std::vector<std::vector<const char16_t*>> kCaptionGroups = {
    {u"К_sin", u"К_cos", u"К_tg", u"К_ctg"},
    {u"Кнопка22", u"Кнопка23", u"Кнопка24", u"К_actg"},
    {u"K_ln", u"Р_n_1", u"К_1_a", u"K_log", u"Р_n_2"},
    {u"P_2x", u"P_2y", u"P_3x", u"P_3y", u"Р_х", u"Р_y", u"Р_2_x", u"Р_2_y", u"P_3_x", u"P_3_y"},
    {u"К_1", u"К_2", u"К_3", u"К_4", u"К_5", u"К_6", u"К_7", u"К_8", u"К_9", u"К_0"},
    // "00" and "000" keep the digits' face and weight, as large as each fits
    // its narrow key.
    {u"К_00"},
    {u"К_000"},
    {u"Кнопка_Cx", u"Кнопка28", u"КнопкаСП"},
    {u"ХП4", u"ПХ4", u"ХП2", u"ПХ2"},
    {u"X_Y", u"градусы"},
};

// Every caption a key shows: those that follow the active register, and
// the two of each switch.
QStringList keyCaptions(const QWidget* key)
{
    const QString name = key->objectName();
    // The two switches change their own text when toggled, so both of their texts are offered
    // instead of the current one.
    if (name == u"X_Y"_s)
        return { u"X"_s, u"Y"_s };
    if (name == u"градусы"_s)
        return { u"градусы"_s, u"радианы"_s };
    // Every other name in kCaptionGroups is a keypad key built by makeKey, so the cast holds for
    // those.
    QStringList captions { static_cast<const QPushButton*>(key)->text() };
    // Adds the X and Y forms to the key's current text. For К_sin this gives "sin(x)", "sin(X)"
    // and "sin(Y)", so the fitted size suits whichever one is shown.
    for (const RegisterCaption& c : kRegisterCaptions) {
        if (QString::fromUtf16(c.key) == name)
            captions << QString::fromUtf16(c.whenX) << QString::fromUtf16(c.whenY);
    }
    return captions;
}

} // namespace

// The order matters. The keys must exist before buildMainMenu and the action lookups.
// connectCalculator finds keys and the Copy_Y and Paste_X actions by name, and load needs
// m_minimize and m_normal to be set.
Форма1::Форма1()
    : m_ui(std::make_unique<Ui::Форма1>())
{
    setUpForm(*m_ui, this, u":/app/app_icon.svg"_s);
    setWindowTitle(productTitle());
    createControls();
    buildMainMenu(this);
    m_minimize = findChild<QAction*>(u"minim"_s);
    m_normal = findChild<QAction*>(u"norm"_s);
    m_topmost = findChild<QAction*>(u"Поверх"_s);
    connectCalculator();
    load();
}

Форма1::~Форма1() = default;

void Форма1::createControls()
{
    Ui::Форма1& ui = *m_ui;
    // Sizes both labels to their own text.
    ui.Метка1->adjustSize();
    ui.Метка2->adjustSize();
    // Only Backspace passes the key filter of the text boxes.
    for (QLineEdit* box : { ui.Поле2, ui.Поле_знак, ui.Поле1, ui.П4, ui.П_х1, ui.Степень1, ui.П_х, ui.Степень,
                            ui.Поле4, ui.Поле44, ui.ПолеА, ui.ПолеБ, ui.ПолеВ })
        installKeyFilter(box, QString());

    // The keypad, from its table.
    for (const KeyLayout& k : kKeys) {
        // Keys are children of ui.surface, which load later tiles with the background picture.
        QPushButton* key = makeKey(ui.surface, k);
        // Keys never take the focus, so a click leaves it on X_Y or on the box that had it.
        key->setFocusPolicy(Qt::NoFocus);
        if (k.picture) {
            // The picture fills the key less a two-pixel margin on each side.
            const QSize area = key->size() - QSize(4, 4);
            const QPixmap face = picture(u":/app/%1.svg"_s.arg(QLatin1String(k.picture)), area);
            key->setIcon(QIcon(face));
            key->setIconSize(area);
        }
        // Hidden keys are created all the same, so connectCalculator and the lookups by name find
        // them.
        key->setVisible(!k.hidden);
    }
    // The separator key shows the separator it types.
    control<QPushButton>(this, u"Комманда8"_s)->setText(decimalSeparator());

    // Each group gets one caption size through fitCaptionGroup, using keyCaptions to list every
    // text a key may show.
    for (const auto& group : kCaptionGroups) {
        QList<QWidget*> keys;
        for (const char16_t* name : group)
            keys << control<QWidget>(this, QString::fromUtf16(name));
        fitCaptionGroup(keys, keyCaptions);
    }
    // A typed choice is read as it stands: the list is not completed from
    // it nor extended by it.
    ui.Знак->setCompleter(nullptr);
    // Fills the rounding list and selects its last choice.
    fillSilently(ui.Знак, [&ui] {
        ui.Знак->addItems(roundingChoices());
        ui.Знак->setCurrentIndex(ui.Знак->count() - 1);
    });

    // The same picture serves as the list's drag image and as the picDocument label.
    ui.Список1->dragPicture = picture(u":/app/memory_drag.svg"_s, QSize(32, 32));
    ui.picDocument->setPixmap(ui.Список1->dragPicture);

    ui.Рисунок3->attach(ui.Проверка3);

    // Only the line key is connected here; connectCalculator wires every calculator key.
    connect(control<QPushButton>(this, u"Строка"_s), &QPushButton::clicked, this, &Форма1::openLineCalculator);
    // X_Y holds the focus at start, and most steps hand it back there.
    ui.X_Y->setFocus();
}

// Tints the function keys by family over the table's grey. It runs from load, after createControls
// has made the keys.
void Форма1::colourFunctionKeys()
{
    const std::pair<std::vector<const char16_t*>, QRgb> groups[] = {
        {{u"К_sin", u"К_cos", u"К_tg", u"К_ctg"}, qRgb(245, 245, 235)},
        {{u"Кнопка22", u"Кнопка23", u"Кнопка24", u"К_actg"}, qRgb(225, 250, 250)},
        {{u"К_1_a"}, qRgb(240, 240, 200)},
        {{u"K_ln", u"K_log"}, qRgb(245, 235, 250)},
        {{u"Р_n_1", u"Р_n_2"}, qRgb(255, 255, 225)},
    };
    // Keys of one family share one colour, for example the four trigonometric keys get qRgb(245,
    // 245, 235).
    for (const auto& [names, colour] : groups) {
        for (const char16_t* name : names)
            setButtonColour(control<QPushButton>(this, QString::fromUtf16(name)), colour);
    }
}

// Moves the function and twin keys to grid points given in twips and converted by tw. The values
// match those in kKeys.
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
        control<QPushButton>(this, QString::fromUtf16(name))->move(tw(left), tw(top));
}

// The last step of the constructor, run once the keys, menu and connections exist.
void Форма1::load()
{
    m_ui->Рисунок3->start(false);
    colourFunctionKeys();
    placeFunctionKeys();
    setTiledBackground(m_ui->surface, picture(u":/app/background_tile.svg"_s, QSize(28, 28)));

    // Width in twips kept from the last session.
    const double stored = SettingsFile::readDouble(SettingsPos::MainWidth);
    // A width beyond any screen is taken for a damaged record.
    const double width = (std::isfinite(stored) && stored > kWidth && stored < 1.0e6) ? stored : kWidth;
    // Kept as read so saveWidth can write the same value back when the user did not resize.
    m_widthTwips = width;
    // The height always starts at the normal size, whatever height the window had before.
    resizeTw(this, int(std::lround(width)), kNormalHeight);
    // Both size items start enabled; minimize and normalSize then disable the one in use.
    m_minimize->setEnabled(true);
    m_normal->setEnabled(true);
    centerOnScreen(this);
}

void Форма1::saveWidth() const
{
    // The outer width, as it was read. Pixels hold whole multiples of 15
    // twips: a width the user did not change goes back exactly as it was read.
    const int outer = outerSize(this).width();
    // Example: a stored 9007 twips gives about 600 pixels. If the window is still that wide, 9007
    // is written again, not the 9000 that toTwips(600) would give.
    const double widthTwips = outer == tw(m_widthTwips) ? m_widthTwips : toTwips(outer);
    SettingsFile::writeDouble(SettingsPos::MainWidth, widthTwips);
}

void Форма1::closeEvent(QCloseEvent* event)
{
    // Every close of this window saves its width, including the close in openLineCalculator.
    saveWidth();
    event->accept();
}

void Форма1::receiveX(const QString& text)
{
    // Register X is the line edit Поле1.
    auto* x = control<QLineEdit>(this, u"Поле1"_s);
    fillSilently(x, [&] { x->setText(text); });
}

void Форма1::receiveAngle(const AngleForX& angle)
{
    // The градусы switch is checked in radian mode, so valueFor gets true for radians.
    receiveX(angle.valueFor(control<QPushButton>(this, u"градусы"_s)->isChecked()));
    // ГМС shows the angle's text beside X.
    m_ui->ГМС->setText(angle.text);
    m_ui->ГМС->show();
}

void Форма1::Округление()
{
    // Goes through run so the rounding reads and writes the fields like any key does.
    run([](Calculator& c) {
        c.roundY();
        return Outcome {};
    });
}

void Форма1::Заново()
{
    run([](Calculator& c) {
        c.startAgain();
        return Outcome {};
    });
}

void Форма1::minimize()
{
    // Keeps the current outer width, converted to twips and cut to an int, and changes only the
    // height.
    resizeTw(this, int(toTwips(outerSize(this).width())), kCompactHeight);
    // The item for the size in use is disabled, and the other is enabled.
    m_minimize->setEnabled(false);
    m_normal->setEnabled(true);
}

void Форма1::normalSize()
{
    resizeTw(this, int(toTwips(outerSize(this).width())), kNormalHeight);
    m_minimize->setEnabled(true);
    m_normal->setEnabled(false);
}

void Форма1::exitProgram()
{
    // Saved first, because the windows are only hidden and no closeEvent runs on the way out.
    saveWidth();
    // Every window disappears without its own closing step.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Hiding a window this way does not delete it.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->hide();
    }
    // Ends the event loop with code 0 once control returns to it.
    QCoreApplication::exit(0);
}

void Форма1::openLineCalculator()
{
    // The focus goes back to X_Y first, so it stays there when the other window cannot open.
    m_ui->X_Y->setFocus();
    // On failure a message is shown and this window stays open.
    if (!openWindow(u"Форма46"_s)) {
        showMessage(this, u"У Вас старая версия MicrosoftOffice!\rили отсутствует Microsoft Access"_s);
        return;
    }
    // close runs closeEvent, which saves the width.
    close();
}

void Форма1::toggleTopmostMenu()
{
    // The Проверка1 checkbox holds the on-top state. The menu text names the action that the next
    // choice of the item will take.
    if (!m_ui->Проверка1->isChecked()) {
        SetTopmost(this, true);
        m_ui->Проверка1->setChecked(true);
        m_topmost->setText(u"Поверх всех окон /отключить"_s);
    } else {
        SetTopmost(this, false);
        m_ui->Проверка1->setChecked(false);
        m_topmost->setText(u"Поверх всех окон /включить"_s);
    }
}

namespace {

using KeyAction = std::function<Outcome(Calculator&)>;

// Where the window holds each text of the calculator.
struct StateText {
    // Pointer to the CalculatorState member that this control's text fills and is filled from.
    const char16_t* control;
    QString CalculatorState::*text;
};

// Line edits whose text maps one to one onto a state text. readState and writeState walk this
// table in both directions.
const StateText kFieldTexts[] = {
    {u"Поле1", &CalculatorState::x},
    {u"Поле2", &CalculatorState::y},
    {u"Поле_знак", &CalculatorState::sign},
    {u"Поле4", &CalculatorState::pending},
    {u"Поле44", &CalculatorState::mode},
    {u"Степень", &CalculatorState::exponentX},
    {u"Степень1", &CalculatorState::exponentY},
    {u"ПолеА", &CalculatorState::angleDegrees},
    {u"ПолеБ", &CalculatorState::angleMinutes},
    {u"ПолеВ", &CalculatorState::angleSeconds},
    {u"П4", &CalculatorState::memory1},
};

// Labels beside the registers; writeState always rewrites them.
const StateText kLabelTexts[] = {
    {u"ГМС", &CalculatorState::angleX},
    {u"ГМС1", &CalculatorState::angleY},
};

// Controls shown and hidden together; the first one tells the state.
struct StateGroup {
    // The member that says whether the whole group is visible.
    bool CalculatorState::*shown;
    std::vector<const char16_t*> controls;
};

// The exponent rows each show or hide a box, a label and a sign key together.
const StateGroup kShownGroups[] = {
    {&CalculatorState::exponentXShown, {u"Степень", u"П_х", u"Кнопка_степень"}},
    {&CalculatorState::exponentYShown, {u"Степень1", u"П_х1", u"Кнопка_степень1"}},
    {&CalculatorState::angleXShown, {u"ГМС"}},
    {&CalculatorState::angleYShown, {u"ГМС1"}},
};

// The memory entry the user selected; empty when none is, which ПХ2
// answers with its question. Read on a key, a double click or a drop, once
// the selection is complete.
QString selectedEntry(const QListWidget* list)
{
    // Only the first selected item counts. With no selection the result is an empty string.
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

QStringList entries(const QListWidget* list)
{
    // The list's texts from top to bottom, as CalculatorState::memory2 holds them.
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace

void Форма1::connectCalculator()
{
    // Name and action pairs, wired to the clicked signals in one loop below.
    std::vector<std::pair<QString, KeyAction>> keys;
    auto add = [&keys](const char16_t* name, KeyAction action) {
        keys.emplace_back(QString::fromUtf16(name), std::move(action));
    };
    // Builds the names К_1 to К_9. Each lambda holds its own d by value.
    for (int d = 1; d <= 9; ++d)
        keys.emplace_back(u"К_%1"_s.arg(d), [d](Calculator& c) { return c.digit(d); });
    add(u"К_0", [](Calculator& c) { return c.zeros(1); });
    add(u"К_00", [](Calculator& c) { return c.zeros(2); });
    add(u"К_000", [](Calculator& c) { return c.zeros(3); });
    add(u"Комманда8", [](Calculator& c) { return c.separator(); });
    add(u"Комманда2", [](Calculator& c) { return c.pi(); });
    add(u"К_25", [](Calculator& c) { return c.inch(); });
    add(u"Возврат", [](Calculator& c) { return c.backspace(); });
    // The member pointer tells changeSign which text to negate: X, Y or an exponent field.
    add(u"KX", [](Calculator& c) { return c.changeSign(&CalculatorState::x); });
    add(u"KY", [](Calculator& c) { return c.changeSign(&CalculatorState::y); });

    add(u"К_делить", [](Calculator& c) { return c.operation(Operation::Divide); });
    add(u"К_минус", [](Calculator& c) { return c.operation(Operation::Subtract); });
    add(u"К_умножить", [](Calculator& c) { return c.operation(Operation::Multiply); });
    add(u"Кнопка25", [](Calculator& c) { return c.operation(Operation::Add); });
    add(u"К_процент", [](Calculator& c) { return c.percent(); });
    add(u"К_равно", [](Calculator& c) { return c.equals(); });
    add(u"Кнопка_Cx", [](Calculator& c) { return c.clearX(); });
    add(u"Кнопка28", [](Calculator& c) { return c.clearAll(); });
    add(u"Кнопка_степень", [](Calculator& c) { return c.changeSign(&CalculatorState::exponentX); });
    add(u"Кнопка_степень1", [](Calculator& c) { return c.changeSign(&CalculatorState::exponentY); });

    // Each X and Y twin maps to the same Function. The key carries no register; the state handed
    // to the calculator holds yActive.
    const std::pair<const char16_t*, Function> functions[] = {
        {u"К_sin", Function::Sin}, {u"К_cos", Function::Cos}, {u"К_tg", Function::Tan},
        {u"К_ctg", Function::Cot}, {u"K_ln", Function::Ln}, {u"K_log", Function::Lg},
        {u"К_1_a", Function::Reciprocal}, {u"P_2x", Function::Square}, {u"P_2y", Function::Square},
        {u"P_3x", Function::Cube}, {u"P_3y", Function::Cube}, {u"Р_2_x", Function::SquareRoot},
        {u"Р_2_y", Function::SquareRoot}, {u"P_3_x", Function::CubeRoot}, {u"P_3_y", Function::CubeRoot},
        {u"Р_n_1", Function::Factorial}, {u"Р_n_2", Function::DoubleFactorial},
    };
    for (const auto& [name, f] : functions)
        add(name, [f](Calculator& c) { return c.function(f); });
    add(u"Р_х", [](Calculator& c) { return c.power(); });
    add(u"Р_y", [](Calculator& c) { return c.power(); });
    add(u"Комманда1", [](Calculator& c) { return c.angleConversion(); });
    const std::pair<const char16_t*, InverseFunction> inverses[] = {
        {u"Кнопка22", InverseFunction::ArcSin}, {u"Кнопка23", InverseFunction::ArcCos},
        {u"Кнопка24", InverseFunction::ArcTan}, {u"К_actg", InverseFunction::ArcCot},
    };
    for (const auto& [name, f] : inverses)
        add(name, [f](Calculator& c) { return c.inverse(f); });

    add(u"ХП4", [](Calculator& c) { return c.addToMemory1(); });
    add(u"ПХ4", [](Calculator& c) { return c.recallMemory1(); });
    add(u"ХП2", [](Calculator& c) { return c.storeToMemory2(); });
    // Reads the list's selection when the key is clicked, not when it is connected.
    add(u"ПХ2", [this](Calculator& c) { return c.recallMemory2(selectedEntry(m_ui->Список1)); });
    add(u"КнопкаСП", [](Calculator& c) { return c.clearMemories(); });

    // Each action is copied into its slot, so the local vector can go when this method returns.
    for (const auto& [name, action] : keys) {
        auto* key = control<QPushButton>(this, name);
        // Checks in debug builds that every name in the table exists.
        Q_ASSERT(key);
        connect(key, &QPushButton::clicked, this, [this, action] { run(action); });
    }

    // Toggling X_Y relabels the keys and swaps the twins; it does not go through run.
    connect(m_ui->X_Y, &QPushButton::toggled, this, &Форма1::showRegisterCaptions);
    auto* degrees = control<QPushButton>(this, u"градусы"_s);
    // Checked means radians, and the key's text follows the state.
    connect(degrees, &QPushButton::toggled, this, [degrees](bool radians) {
        degrees->setText(radians ? u"радианы"_s : u"градусы"_s);
    });
    connect(degrees, &QPushButton::clicked, this, [this] { m_ui->X_Y->setFocus(); });

    auto* rounding = control<QComboBox>(this, u"Знак"_s);
    // activated fires only on a pick by the user, not on a change made by the code.
    connect(rounding, &QComboBox::activated, this, [this, rounding] {
        run([](Calculator& c) {
            c.roundingChosen();
            return Outcome {};
        });
        // Left selected, as a drop-down list leaves its pick: a character
        // typed next replaces the pick instead of running on from it.
        rounding->lineEdit()->selectAll();
    });
    // Every typed character ends the editing of the rounding choice.
    connect(rounding->lineEdit(), &QLineEdit::textEdited, this, [this] { m_ui->X_Y->setFocus(); });

    // A double click recalls the selected entry wherever it lands in the list.
    onDoubleClick(m_ui->Список1->viewport(), [this] {
        // The entry is read before run, and the lambda holds it by reference. run calls the key at
        // once, so the reference stays valid.
        const QString entry = selectedEntry(m_ui->Список1);
        run([&entry](Calculator& c) { return c.recallListEntry(entry); });
    });

    // The actions come from buildMainMenu, which the constructor runs before this method.
    connect(findChild<QAction*>(u"Copy_Y"_s), &QAction::triggered, this, &Форма1::copyY);
    connect(findChild<QAction*>(u"Paste_X"_s), &QAction::triggered, this, &Форма1::pasteX);

    // Key preview: the window sees each key before the control that has the
    // focus (filters installed last run first).
    installEventFilter(this);
    // Only widgets that exist now get the filter; a child created later would not pass its keys
    // through it.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

void Форма1::showRegisterCaptions(bool yActive)
{
    // Y is shown in dark red, X in black.
    m_ui->X_Y->setText(yActive ? u"Y"_s : u"X"_s);
    setTextColour(m_ui->X_Y, yActive ? qRgb(128, 0, 0) : qRgb(0, 0, 0));
    // With Y active, К_sin reads "sin(Y)" and ПХ4 reads "ПY1".
    for (const RegisterCaption& c : kRegisterCaptions)
        control<QPushButton>(this, QString::fromUtf16(c.key))->setText(QString::fromUtf16(yActive ? c.whenY : c.whenX));
    for (const auto& [xKey, yKey] : kTwinKeys) {
        // One key of each twin pair shows: the X key when X is active, the Y key otherwise.
        control<QPushButton>(this, QString::fromUtf16(xKey))->setVisible(!yActive);
        control<QPushButton>(this, QString::fromUtf16(yKey))->setVisible(yActive);
    }
}

// Builds a complete snapshot from the controls; the calculator keeps no state between keys.
CalculatorState Форма1::readState() const
{
    CalculatorState s;
    for (const StateText& t : kFieldTexts)
        s.*t.text = control<QLineEdit>(this, QString::fromUtf16(t.control))->text();
    for (const StateText& t : kLabelTexts)
        s.*t.text = control<QLabel>(this, QString::fromUtf16(t.control))->text();
    for (const StateGroup& g : kShownGroups)
        s.*g.shown = !control<QWidget>(this, QString::fromUtf16(g.controls.front()))->isHidden();
    // The checked X_Y switch means register Y is active.
    s.yActive = m_ui->X_Y->isChecked();
    s.radians = control<QPushButton>(this, u"градусы"_s)->isChecked();
    s.rounding = control<QComboBox>(this, u"Знак"_s)->currentText();
    s.memory2 = entries(m_ui->Список1);
    return s;
}

void Форма1::writeState(const CalculatorState& s)
{
    for (const StateText& t : kFieldTexts) {
        QLineEdit* edit = control<QLineEdit>(this, QString::fromUtf16(t.control));
        // Only changed texts are rewritten, because setText would move the cursor and drop the
        // selection of a box the user is typing in.
        if (edit->text() != s.*t.text)
            fillSilently(edit, [&] { edit->setText(s.*t.text); });
    }
    // Labels are set every time, because setting them leaves nothing of the user's behind.
    for (const StateText& t : kLabelTexts)
        control<QLabel>(this, QString::fromUtf16(t.control))->setText(s.*t.text);
    for (const StateGroup& g : kShownGroups) {
        for (const char16_t* name : g.controls)
            control<QWidget>(this, QString::fromUtf16(name))->setVisible(s.*g.shown);
    }

    // The list is rebuilt only when its entries differ from the state's.
    const QStringList before = entries(m_ui->Список1);
    if (before != s.memory2) {
        const int row = m_ui->Список1->currentRow();
        fillSilently(m_ui->Список1, [&] {
            m_ui->Список1->clear();
            m_ui->Список1->addItems(s.memory2);
            // An entry added at the end keeps the selection where it was.
            if (row >= 0 && row < m_ui->Список1->count() && s.memory2.mid(0, before.size()) == before)
                m_ui->Список1->setCurrentRow(row);
        });
    }
}

void Форма1::run(const std::function<Outcome(Calculator&)>& key)
{
    // A new Calculator for every key; all state comes from the controls and goes back to them.
    Calculator calculator;
    calculator.state = readState();
    const Outcome outcome = key(calculator);
    // The fields are updated before finish, so any message appears over the new values.
    writeState(calculator.state);
    finish(outcome);
}

void Форма1::finish(const Outcome& outcome)
{
    if (outcome.message) {
        // The beep, when asked for, comes before the message box.
        if (outcome.message->beep)
            beep();
        showMessage(this, outcome.message->text, outcome.message->title);
    }
    // Focus moves to X_Y only when the outcome asks for it.
    if (outcome.focusXY)
        m_ui->X_Y->setFocus();
}

void Форма1::copyY()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The clipboard is cleared first, then holds only Y's text.
    clipboard->clear();
    clipboard->setText(control<QLineEdit>(this, u"Поле2"_s)->text());
}

void Форма1::pasteX()
{
    // The clipboard text is read before run and passed to the calculator's paste.
    const QString text = QGuiApplication::clipboard()->text();
    run([&text](Calculator& c) { return c.paste(text); });
}

bool Форма1::handleTypedKey(QObject* watched, QKeyEvent* key)
{
    // A key that its control ignored travels on to the control's parents:
    // it was handled at the first of them already.
    if (key == m_lastKey && m_lastKeyReceiver) {
        for (QObject* p = m_lastKeyReceiver->parent(); p; p = p->parent()) {
            if (p == watched) {
                m_lastKeyReceiver = watched;
                return false;
            }
        }
    }
    // A new key, remembered until KeyRelease clears it in eventFilter.
    m_lastKey = key;
    m_lastKeyReceiver = watched;

    // Shortcuts with Ctrl or Alt belong to the menu.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // Escape, Backspace and Enter are turned into the codes 27, 8 and 13. Any other key uses the
    // first character of its text.
    char16_t code = 0;
    switch (key->key()) {
    case Qt::Key_Escape: code = 27; break;
    case Qt::Key_Backspace: code = 8; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: code = 13; break;
    default:
        // Keys with no text, such as arrows and function keys, go on to the control unchanged.
        if (key->text().isEmpty())
            return false;
        code = key->text().at(0).unicode();
        break;
    }
    // Tab, Delete and the like carry a control character but are no typed
    // character of the calculator.
    if ((code < 32 && code != 27 && code != 8 && code != 13) || code == 127)
        return false;

    auto* box = qobject_cast<QLineEdit*>(watched);
    // Saved before run, so the box's text can be compared once the calculator has written its
    // state back.
    const QString boxText = box ? box->text() : QString();
    run([code](Calculator& c) { return c.typed(code); });
    // The box's own editing would take a second character off the entry
    // target that the calculator has just shortened; any other box edits
    // its own text as usual.
    return code == 8 && box && box->text() != boxText;
}

bool Форма1::handleDropOnX(QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // Only drags that carry a memory list entry are accepted.
        if (drag->mimeData() && drag->mimeData()->hasFormat(MemoryList::entryFormat()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        // Returns true either way, so Поле1 never handles a drag by itself.
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        // A drop of any other data is ignored and goes no further.
        if (!drop->mimeData() || !drop->mimeData()->hasFormat(MemoryList::entryFormat())) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        // The value comes from the list's current selection, not from the dropped data.
        const QString entry = selectedEntry(m_ui->Список1);
        run([&entry](Calculator& c) {
            c.dropOnX(entry);
            return Outcome {};
        });
        return true;
    }
    default:
        return false;
    }
}

bool Форма1::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* w = qobject_cast<QWidget*>(watched);
        // Only keys in a widget whose window is this one are handled; others pass on untouched.
        if (w && w->window() == this)
            return handleTypedKey(watched, static_cast<QKeyEvent*>(event));
        return false;
    }
    case QEvent::ShortcutOverride: {
        // The menu's shortcuts (Ctrl+C copies Y, Ctrl+V pastes into X) come
        // before a text box's own copy and paste.
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        // Filtering the override keeps a box from claiming the key, so the shortcut of an enabled
        // action fires instead. A disabled action leaves the key to the box.
        for (const QAction* action : findChildren<QAction*>()) {
            if (action->isEnabled() && action->shortcut() == pressed)
                return true;
        }
        return false;
    }
    case QEvent::KeyRelease:
        // Once the key is released, the next press counts as a new key even if it reuses the event
        // object.
        m_lastKey = nullptr;
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        // Register X, Поле1, is the only place that takes drops.
        if (watched->objectName() == u"Поле1"_s)
            return handleDropOnX(event);
        return false;
    default:
        // Every other event goes to the base class.
        return QMainWindow::eventFilter(watched, event);
    }
}
