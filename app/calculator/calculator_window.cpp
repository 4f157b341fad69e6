#include "app/calculator/calculator_window.h"
#include "ui_calculator_window.h"

#include "app/calculator/memory_list_ui.h"

#include "app/main_menu_ui.h"
#include "app/windows_ui.h"
#include "common/ui/clickable_label_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/ui/messages_ui.h"
#include "common/number_text.h"
#include "common/settings_file.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/topmost_ui.h"
#include "common/ui/twips_ui.h"
#include "common/ui/window_frame_ui.h"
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
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

// The kinds a key of the table is described by: named, not file-local, as
// the key itself is named in the window's header.
namespace keypad {

enum class FontKind { Register, Key12, Sign, Small, Regular, Function, Combo, Menu8, Label };

// Keys whose captions show in one size: a row of one kind, the twin keys,
// the digits, each of the wider zero keys ("00" and "000" keep the digits'
// face and weight, as large as each fits its narrow key), the clearing keys,
// the memory keys.
enum class SizeGroup {
    None,
    Trigonometric,
    InverseTrigonometric,
    LogarithmsAndFactorials,
    Powers,
    Digits,
    DoubleZero,
    TripleZero,
    Clearing,
    Memories,
};

// When a key shows: always, as one of two twin keys on one place (the one
// of register X or of register Y, as X_Y stands), or while an exponent is
// being entered (the calculator's state shows and hides it).
enum class Shown { Always, WithX, WithY, InExponentEntry };

struct KeyPlace {
    int left, top, width, height; // twips
};

} // namespace keypad

using keypad::FontKind;
using keypad::KeyPlace;
using keypad::Shown;
using keypad::SizeGroup;

namespace {

constexpr QRgb kGrey = qRgb(224, 224, 224);
constexpr QRgb kSystem = 0; // the system's button colour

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

// What a key does: one step of the calculator on the window's texts. The
// entry selected in the memory list is at hand for ПХ2, which recalls it.
using KeyAction = Outcome (*)(Calculator&, const QString& selectedEntry);

// A key's step: a function of the calculator with the key's own arguments.
template <auto Step, auto... Arguments>
Outcome step(Calculator& c, const QString&)
{
    return (c.*Step)(Arguments...);
}

Outcome recallMemory2(Calculator& c, const QString& selectedEntry)
{
    return c.recallMemory2(selectedEntry);
}

} // namespace

// One key of the window: its place, its captions, its face and what it does.
struct KeypadKey {
    const char16_t* name;
    KeyPlace place;
    // The caption as the window opens; null for the separator key, which
    // shows the decimal separator it types.
    const char16_t* caption = u"";
    // The captions that follow the active register; null when the caption
    // stays.
    const char16_t* captionX = nullptr;
    const char16_t* captionY = nullptr;
    const char* picture = nullptr; // :/app/<picture>.svg in place of a caption
    FontKind font;
    QRgb colour = kGrey;
    const char16_t* toolTip = u"";
    SizeGroup sizeGroup = SizeGroup::None;
    Shown shown = Shown::Always;
    // A step of the calculator or, for the line calculator's key, a command
    // of the window.
    KeyAction action = nullptr;
    void (CalculatorWindow::*command)() = nullptr;
};

namespace {

// The keypad, key by key. Cyrillic Х in the X captions of memory 2, Latin X
// in "ПX1"; Latin Y.
const KeypadKey kKeys[] = {
    {.name = u"KY", .place = {320, 120, 380, 375}, .caption = u"±", .font = FontKind::Key12,
     .toolTip = u"Изменить знак", .action = step<&Calculator::changeSign, &CalculatorState::y>},
    {.name = u"Строка", .place = {6600, 120, 350, 350}, .picture = "key_line", .font = FontKind::Key12,
     .toolTip = u"Строчный калькулятор", .command = &CalculatorWindow::openLineCalculator},
    {.name = u"KX", .place = {320, 480, 380, 375}, .caption = u"±", .font = FontKind::Key12,
     .toolTip = u"Изменить знак", .action = step<&Calculator::changeSign, &CalculatorState::x>},
    {.name = u"Комманда1", .place = {6600, 560, 890, 330}, .caption = u"ггммсс", .font = FontKind::Function,
     .colour = qRgb(255, 255, 255), .toolTip = u"Перевод угла из формата ГГ ММ СС в обычный ",
     .action = step<&Calculator::angleConversion>},
    {.name = u"Комманда2", .place = {2760, 960, 360, 360}, .caption = u"π", .font = FontKind::Sign,
     .toolTip = u"Число Пи (3,14...)", .action = step<&Calculator::pi>},
    {.name = u"К_25", .place = {3120, 960, 360, 360}, .picture = "key_inch", .font = FontKind::Regular,
     .colour = kSystem, .toolTip = u"Дюйм (25,4)", .action = step<&Calculator::inch>},
    {.name = u"К_7", .place = {3480, 960, 360, 360}, .caption = u"7", .font = FontKind::Key12,
     .sizeGroup = SizeGroup::Digits, .action = step<&Calculator::digit, 7>},
    {.name = u"К_8", .place = {3840, 960, 360, 360}, .caption = u"8", .font = FontKind::Key12,
     .sizeGroup = SizeGroup::Digits, .action = step<&Calculator::digit, 8>},
    {.name = u"К_9", .place = {4200, 960, 360, 360}, .caption = u"9", .font = FontKind::Key12,
     .sizeGroup = SizeGroup::Digits, .action = step<&Calculator::digit, 9>},
    {.name = u"Кнопка25", .place = {4560, 960, 360, 360}, .picture = "key_plus", .font = FontKind::Sign,
     .toolTip = u"Сложение", .action = step<&Calculator::operation, Operation::Add>},
    {.name = u"Возврат", .place = {5040, 960, 720, 300}, .picture = "key_backspace", .font = FontKind::Key12,
     .colour = qRgb(255, 192, 192), .toolTip = u"Удалить последний знак", .action = step<&Calculator::backspace>},
    {.name = u"Кнопка_Cx", .place = {5760, 960, 600, 300}, .caption = u"CX", .font = FontKind::Register,
     .colour = qRgb(255, 192, 192), .toolTip = u"Очистить регистр \"Х\"", .sizeGroup = SizeGroup::Clearing,
     .action = step<&Calculator::clearX>},
    {.name = u"Кнопка28", .place = {6360, 960, 615, 300}, .caption = u"C", .font = FontKind::Register,
     .colour = qRgb(255, 192, 192), .toolTip = u"Очистить регистры \"Х\" и \"Y\"", .sizeGroup = SizeGroup::Clearing,
     .action = step<&Calculator::clearAll>},
    {.name = u"КнопкаСП", .place = {6960, 960, 615, 300}, .caption = u"СП", .font = FontKind::Register,
     .colour = qRgb(255, 192, 192), .toolTip = u"Очистить память", .sizeGroup = SizeGroup::Clearing,
     .action = step<&Calculator::clearMemories>},
    {.name = u"К_sin", .place = {120, 1370, 800, 340}, .caption = u"sin(x)", .captionX = u"sin(X)",
     .captionY = u"sin(Y)", .font = FontKind::Function, .colour = qRgb(245, 245, 235),
     .sizeGroup = SizeGroup::Trigonometric, .action = step<&Calculator::function, Function::Sin>},
    {.name = u"К_cos", .place = {920, 1370, 800, 340}, .caption = u"cos(x)", .captionX = u"cos(X)",
     .captionY = u"cos(Y)", .font = FontKind::Function, .colour = qRgb(245, 245, 235),
     .sizeGroup = SizeGroup::Trigonometric, .action = step<&Calculator::function, Function::Cos>},
    {.name = u"К_tg", .place = {1720, 1370, 800, 340}, .caption = u"tg(x)", .captionX = u"tg(X)",
     .captionY = u"tg(Y)", .font = FontKind::Function, .colour = qRgb(245, 245, 235),
     .sizeGroup = SizeGroup::Trigonometric, .action = step<&Calculator::function, Function::Tan>},
    {.name = u"К_ctg", .place = {2520, 1370, 800, 340}, .caption = u"ctg(x)", .captionX = u"ctg(X)",
     .captionY = u"ctg(Y)", .font = FontKind::Function, .colour = qRgb(245, 245, 235),
     .sizeGroup = SizeGroup::Trigonometric, .action = step<&Calculator::function, Function::Cot>},
    {.name = u"К_4", .place = {3480, 1320, 360, 360}, .caption = u"4", .font = FontKind::Key12,
     .sizeGroup = SizeGroup::Digits, .action = step<&Calculator::digit, 4>},
    {.name = u"К_5", .place = {3840, 1320, 360, 360}, .caption = u"5", .font = FontKind::Key12,
     .sizeGroup = SizeGroup::Digits, .action = step<&Calculator::digit, 5>},
    {.name = u"К_6", .place = {4200, 1320, 360, 360}, .caption = u"6", .font = FontKind::Key12,
     .sizeGroup = SizeGroup::Digits, .action = step<&Calculator::digit, 6>},
    {.name = u"К_минус", .place = {4560, 1320, 360, 360}, .picture = "key_minus", .font = FontKind::Sign,
     .toolTip = u"Вычитание", .action = step<&Calculator::operation, Operation::Subtract>},
    {.name = u"ХП4", .place = {7020, 1320, 585, 300}, .caption = u"П1", .font = FontKind::Menu8,
     .colour = qRgb(128, 255, 128), .toolTip = u"Добавить в Память 1", .sizeGroup = SizeGroup::Memories,
     .action = step<&Calculator::addToMemory1>},
    {.name = u"Кнопка22", .place = {120, 1710, 800, 345}, .caption = u"asin(x)", .captionX = u"asin(X)",
     .captionY = u"asin(Y)", .font = FontKind::Function, .colour = qRgb(225, 250, 250),
     .sizeGroup = SizeGroup::InverseTrigonometric, .action = step<&Calculator::inverse, InverseFunction::ArcSin>},
    {.name = u"Кнопка23", .place = {920, 1710, 800, 345}, .caption = u"acos(x)", .captionX = u"acos(X)",
     .captionY = u"acos(Y)", .font = FontKind::Function, .colour = qRgb(225, 250, 250),
     .sizeGroup = SizeGroup::InverseTrigonometric, .action = step<&Calculator::inverse, InverseFunction::ArcCos>},
    {.name = u"Кнопка24", .place = {1720, 1710, 800, 345}, .caption = u"atg(x)", .captionX = u"atg(X)",
     .captionY = u"atg(Y)", .font = FontKind::Function, .colour = qRgb(225, 250, 250),
     .sizeGroup = SizeGroup::InverseTrigonometric, .action = step<&Calculator::inverse, InverseFunction::ArcTan>},
    {.name = u"К_actg", .place = {2520, 1710, 800, 345}, .caption = u"actg(x)", .captionX = u"actg(X)",
     .captionY = u"actg(Y)", .font = FontKind::Function, .colour = qRgb(225, 250, 250),
     .sizeGroup = SizeGroup::InverseTrigonometric, .action = step<&Calculator::inverse, InverseFunction::ArcCot>},
    {.name = u"ПХ4", .place = {7020, 1610, 585, 300}, .caption = u"ПХ1", .captionX = u"ПX1", .captionY = u"ПY1",
     .font = FontKind::Menu8, .colour = qRgb(0, 255, 255), .toolTip = u"Вывести из Памяти 1",
     .sizeGroup = SizeGroup::Memories, .action = step<&Calculator::recallMemory1>},
    {.name = u"К_1", .place = {3480, 1680, 360, 360}, .caption = u"1", .font = FontKind::Key12,
     .sizeGroup = SizeGroup::Digits, .action = step<&Calculator::digit, 1>},
    {.name = u"К_2", .place = {3840, 1680, 360, 360}, .caption = u"2", .font = FontKind::Key12,
     .sizeGroup = SizeGroup::Digits, .action = step<&Calculator::digit, 2>},
    {.name = u"К_3", .place = {4200, 1680, 360, 360}, .caption = u"3", .font = FontKind::Key12,
     .sizeGroup = SizeGroup::Digits, .action = step<&Calculator::digit, 3>},
    {.name = u"К_делить", .place = {4560, 1680, 360, 360}, .picture = "key_divide", .font = FontKind::Sign,
     .toolTip = u"Деление", .action = step<&Calculator::operation, Operation::Divide>},
    {.name = u"P_2x", .place = {120, 2060, 640, 340}, .caption = u"X²", .font = FontKind::Key12,
     .sizeGroup = SizeGroup::Powers, .shown = Shown::WithX, .action = step<&Calculator::function, Function::Square>},
    {.name = u"P_2y", .place = {120, 2060, 640, 340}, .caption = u"Y²", .font = FontKind::Key12,
     .sizeGroup = SizeGroup::Powers, .shown = Shown::WithY, .action = step<&Calculator::function, Function::Square>},
    {.name = u"P_3x", .place = {760, 2060, 640, 340}, .caption = u"X³", .font = FontKind::Key12,
     .sizeGroup = SizeGroup::Powers, .shown = Shown::WithX, .action = step<&Calculator::function, Function::Cube>},
    {.name = u"P_3y", .place = {760, 2060, 640, 340}, .caption = u"Y³", .font = FontKind::Key12,
     .sizeGroup = SizeGroup::Powers, .shown = Shown::WithY, .action = step<&Calculator::function, Function::Cube>},
    {.name = u"Р_х", .place = {1400, 2060, 640, 340}, .caption = u"Xª", .font = FontKind::Key12,
     .sizeGroup = SizeGroup::Powers, .shown = Shown::WithX, .action = step<&Calculator::power>},
    {.name = u"Р_y", .place = {1400, 2060, 640, 340}, .caption = u"Yª", .font = FontKind::Key12,
     .sizeGroup = SizeGroup::Powers, .shown = Shown::WithY, .action = step<&Calculator::power>},
    {.name = u"K_ln", .place = {2040, 2060, 640, 340}, .caption = u"ln(X)", .captionX = u"ln(X)",
     .captionY = u"ln(Y)", .font = FontKind::Function, .colour = qRgb(245, 235, 250),
     .sizeGroup = SizeGroup::LogarithmsAndFactorials, .action = step<&Calculator::function, Function::Ln>},
    {.name = u"Р_n_1", .place = {2680, 2060, 640, 340}, .caption = u"n(X)!", .captionX = u"n(X)!",
     .captionY = u"n(Y)!", .font = FontKind::Function, .colour = qRgb(255, 255, 225), .toolTip = u"Факториал числа",
     .sizeGroup = SizeGroup::LogarithmsAndFactorials, .action = step<&Calculator::function, Function::Factorial>},
    {.name = u"К_0", .place = {3480, 2040, 360, 360}, .caption = u"0", .font = FontKind::Key12,
     .sizeGroup = SizeGroup::Digits, .action = step<&Calculator::zeros, 1>},
    {.name = u"К_00", .place = {3840, 2040, 360, 360}, .caption = u"00", .font = FontKind::Key12,
     .sizeGroup = SizeGroup::DoubleZero, .action = step<&Calculator::zeros, 2>},
    {.name = u"К_000", .place = {4200, 2040, 360, 360}, .caption = u"000", .font = FontKind::Key12,
     .sizeGroup = SizeGroup::TripleZero, .action = step<&Calculator::zeros, 3>},
    {.name = u"К_умножить", .place = {4560, 2040, 360, 360}, .picture = "key_multiply", .font = FontKind::Sign,
     .toolTip = u"Умножение", .action = step<&Calculator::operation, Operation::Multiply>},
    {.name = u"ХП2", .place = {7020, 2160, 585, 300}, .caption = u"ХП2", .captionX = u"ХП2", .captionY = u"YП2",
     .font = FontKind::Menu8, .colour = qRgb(0, 255, 0), .toolTip = u"Занести в Память 2",
     .sizeGroup = SizeGroup::Memories, .action = step<&Calculator::storeToMemory2>},
    {.name = u"Р_2_x", .place = {120, 2400, 640, 340}, .caption = u"√X", .font = FontKind::Key12,
     .sizeGroup = SizeGroup::Powers, .shown = Shown::WithX,
     .action = step<&Calculator::function, Function::SquareRoot>},
    {.name = u"Р_2_y", .place = {120, 2400, 640, 340}, .caption = u"√Y", .font = FontKind::Key12,
     .sizeGroup = SizeGroup::Powers, .shown = Shown::WithY,
     .action = step<&Calculator::function, Function::SquareRoot>},
    {.name = u"P_3_x", .place = {760, 2400, 640, 340}, .caption = u"∛X", .font = FontKind::Key12,
     .sizeGroup = SizeGroup::Powers, .shown = Shown::WithX,
     .action = step<&Calculator::function, Function::CubeRoot>},
    {.name = u"P_3_y", .place = {760, 2400, 640, 340}, .caption = u"∛Y", .font = FontKind::Key12,
     .sizeGroup = SizeGroup::Powers, .shown = Shown::WithY,
     .action = step<&Calculator::function, Function::CubeRoot>},
    {.name = u"К_1_a", .place = {1400, 2400, 640, 340}, .caption = u"1/X", .captionX = u"1/X", .captionY = u"1/Y",
     .font = FontKind::Function, .colour = qRgb(240, 240, 200), .sizeGroup = SizeGroup::LogarithmsAndFactorials,
     .action = step<&Calculator::function, Function::Reciprocal>},
    {.name = u"K_log", .place = {2040, 2400, 640, 340}, .caption = u"lg(X)", .captionX = u"lg(X)",
     .captionY = u"lg(Y)", .font = FontKind::Function, .colour = qRgb(245, 235, 250),
     .sizeGroup = SizeGroup::LogarithmsAndFactorials, .action = step<&Calculator::function, Function::Lg>},
    {.name = u"Р_n_2", .place = {2680, 2400, 640, 340}, .caption = u"n(X)!!", .captionX = u"n(X)!!",
     .captionY = u"n(Y)!!", .font = FontKind::Function, .colour = qRgb(255, 255, 225),
     .toolTip = u"Двойной факториал числа", .sizeGroup = SizeGroup::LogarithmsAndFactorials,
     .action = step<&Calculator::function, Function::DoubleFactorial>},
    {.name = u"К_равно", .place = {3480, 2400, 710, 360}, .picture = "key_equals", .font = FontKind::Sign,
     .toolTip = u"Итог", .action = step<&Calculator::equals>},
    {.name = u"Комманда8", .place = {4200, 2400, 360, 360}, .caption = nullptr, .font = FontKind::Sign,
     .toolTip = u"Знак, отделяющий дробную часть числа", .action = step<&Calculator::separator>},
    {.name = u"К_процент", .place = {4560, 2400, 360, 360}, .caption = u"%", .font = FontKind::Sign,
     .toolTip = u"Процент", .action = step<&Calculator::percent>},
    {.name = u"ПХ2", .place = {7020, 2460, 585, 300}, .caption = u"ПХ2", .captionX = u"ПХ2", .captionY = u"ПY2",
     .font = FontKind::Menu8, .colour = qRgb(0, 255, 255), .toolTip = u"Вывести из Памяти 2",
     .sizeGroup = SizeGroup::Memories, .action = recallMemory2},
    {.name = u"Кнопка_степень1", .place = {5400, 120, 380, 375}, .caption = u"±", .font = FontKind::Key12,
     .toolTip = u"Изменить знак", .shown = Shown::InExponentEntry,
     .action = step<&Calculator::changeSign, &CalculatorState::exponentY>},
    {.name = u"Кнопка_степень", .place = {5400, 480, 380, 375}, .caption = u"±", .font = FontKind::Key12,
     .toolTip = u"Изменить знак", .shown = Shown::InExponentEntry,
     .action = step<&Calculator::changeSign, &CalculatorState::exponentX>},
};

QString captionOf(const KeypadKey& k)
{
    return k.caption ? QString::fromUtf16(k.caption) : QString(decimalSeparator());
}

// Every caption a key shows: the first one and those that follow the
// active register.
QStringList captionsOf(const KeypadKey& k)
{
    QStringList captions { captionOf(k) };
    if (k.captionY)
        captions << QString::fromUtf16(k.captionX) << QString::fromUtf16(k.captionY);
    return captions;
}

// A key of the window in its designed face.
QPushButton* makeKey(QWidget* parent, const KeypadKey& k)
{
    const KeyPlace& p = k.place;
    QPushButton* key = makeButton(parent, QString::fromUtf16(k.name), captionOf(k), p.left, p.top, p.width, p.height);
    key->setToolTip(QString::fromUtf16(k.toolTip));
    if (k.colour != kSystem)
        setButtonColour(key, k.colour);
    key->setFont(fontOf(k.font));
    // Tab reaches the key; a click leaves the focus to the key's own step.
    key->setFocusPolicy(Qt::TabFocus);
    if (k.picture) {
        // The key's face inside two pixels of its frame at 96 DPI.
        constexpr int kFrameTwips = 2 * 15;
        setKeyPicture(key, u":/app/%1.svg"_s.arg(QLatin1String(k.picture)),
            twSize(p.width - 2 * kFrameTwips, p.height - 2 * kFrameTwips));
    }
    key->setVisible(k.shown == Shown::Always || k.shown == Shown::WithX);
    return key;
}

// The memory entry the user selected; empty when none is, which ПХ2
// answers with its question. Read on a key, a double click or a drop, once
// the selection is complete.
QString selectedEntry(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

} // namespace

CalculatorWindow::CalculatorWindow()
    : m_ui(std::make_unique<Ui::CalculatorWindow>())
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

CalculatorWindow::~CalculatorWindow() = default;

void CalculatorWindow::createControls()
{
    Ui::CalculatorWindow& ui = *m_ui;
    ui.registerYLabel->adjustSize();
    ui.registerXLabel->adjustSize();
    // Only Backspace passes the key filter of the text boxes.
    for (QLineEdit* box : { ui.registerY, ui.pendingSign, ui.registerX, ui.memory1, ui.exponentYMark, ui.exponentY,
             ui.exponentXMark, ui.exponentX, ui.pendingOperation, ui.entryMode, ui.angleDegrees, ui.angleMinutes,
             ui.angleSeconds })
        installKeyFilter(box, QString());

    // The keypad, from its table: each key built and wired to its action,
    // then each size group fitted to every caption its keys show.
    std::map<SizeGroup, QList<QWidget*>> sizeGroups;
    std::map<const QWidget*, const KeypadKey*> keyOf;
    for (const KeypadKey& k : kKeys) {
        QPushButton* key = makeKey(ui.surface, k);
        connect(key, &QPushButton::clicked, this, [this, &k] { pressKey(k); });
        keyOf[key] = &k;
        if (k.sizeGroup != SizeGroup::None)
            sizeGroups[k.sizeGroup] << key;
    }
    for (const auto& [group, keys] : sizeGroups)
        fitCaptionGroup(keys, [&keyOf](const QWidget* key) { return captionsOf(*keyOf.at(key)); });
    fitCaptionGroup({ ui.activeRegister, ui.angleUnit }, [&ui](const QWidget* key) {
        return key == ui.activeRegister ? QStringList { u"X"_s, u"Y"_s } : QStringList { u"градусы"_s, u"радианы"_s };
    });

    // A typed choice is read as it stands: the list is not completed from
    // it nor extended by it.
    ui.rounding->setCompleter(nullptr);
    fillSilently(ui.rounding, [&ui] {
        ui.rounding->addItems(roundingChoices());
        ui.rounding->setCurrentIndex(ui.rounding->count() - 1);
    });

    ui.memory2->dragPicture = picture(u":/app/memory_drag.svg"_s, twSize(480, 480));
    ui.memoryDragPicture->setPixmap(ui.memory2->dragPicture);

    ui.activeRegister->setFocus();
}

void CalculatorWindow::load()
{
    m_ui->topmostPin->start(false);
    setTiledBackground(m_ui->surface, u":/app/background_tile.svg"_s, twSize(420, 420));

    const double width = openingWidthTw(this, SettingsFile::readDouble(SettingsPos::MainWidth), kWidth);
    m_widthTwips = width;
    resizeTw(this, int(std::lround(width)), kNormalHeight);
    m_minimize->setEnabled(true);
    m_normal->setEnabled(true);
}

void CalculatorWindow::saveWidth() const
{
    // The outer width, as it was read. Pixels hold whole multiples of 15
    // twips: a width the user did not change goes back exactly as it was read.
    const int outer = outerSize(this).width();
    const double widthTwips = outer == tw(m_widthTwips) ? m_widthTwips : toTwips(outer);
    SettingsFile::writeDouble(SettingsPos::MainWidth, widthTwips);
}

void CalculatorWindow::closeEvent(QCloseEvent* event)
{
    saveWidth();
    event->accept();
}

void CalculatorWindow::receiveX(const QString& text)
{
    run([&text](Calculator& c) {
        c.receiveX(text);
        return Outcome {};
    });
}

void CalculatorWindow::receiveAngle(const AngleForX& angle)
{
    run([&angle](Calculator& c) {
        c.receiveAngle(angle.valueFor(c.state.radians), angle.text);
        return Outcome {};
    });
}

void CalculatorWindow::roundY()
{
    run([](Calculator& c) {
        c.roundY();
        return Outcome {};
    });
}

void CalculatorWindow::startAgain()
{
    run([](Calculator& c) {
        c.startAgain();
        return Outcome {};
    });
}

void CalculatorWindow::minimize()
{
    resizeTw(this, int(toTwips(outerSize(this).width())), kCompactHeight);
    m_minimize->setEnabled(false);
    m_normal->setEnabled(true);
}

void CalculatorWindow::normalSize()
{
    resizeTw(this, int(toTwips(outerSize(this).width())), kNormalHeight);
    m_minimize->setEnabled(true);
    m_normal->setEnabled(false);
}

void CalculatorWindow::exitProgram()
{
    saveWidth();
    // Every window disappears without its own closing step.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->hide();
    }
    QCoreApplication::exit(0);
}

void CalculatorWindow::openLineCalculator()
{
    m_ui->activeRegister->setFocus();
    if (!openWindow(u"Форма46"_s)) {
        showMessage(this, u"У Вас старая версия MicrosoftOffice!\rили отсутствует Microsoft Access"_s);
        return;
    }
    close();
}

void CalculatorWindow::toggleTopmostMenu()
{
    m_onTopByMenu = !m_onTopByMenu;
    setTopmost(this, m_onTopByMenu);
    // The form's state box shows the same.
    m_ui->topmostMenuState->setChecked(m_onTopByMenu);
    m_topmost->setText(m_onTopByMenu ? u"Поверх всех окон /отключить"_s : u"Поверх всех окон /включить"_s);
}

namespace {

// Where the window holds each text of the calculator.
struct StateText {
    const char16_t* control;
    QString CalculatorState::*text;
};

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

const StateText kLabelTexts[] = {
    {u"ГМС", &CalculatorState::angleX},
    {u"ГМС1", &CalculatorState::angleY},
};

// Controls shown and hidden together; the first one tells the state.
struct StateGroup {
    bool CalculatorState::*shown;
    std::vector<const char16_t*> controls;
};

const StateGroup kShownGroups[] = {
    {&CalculatorState::exponentXShown, {u"Степень", u"П_х", u"Кнопка_степень"}},
    {&CalculatorState::exponentYShown, {u"Степень1", u"П_х1", u"Кнопка_степень1"}},
    {&CalculatorState::angleXShown, {u"ГМС"}},
    {&CalculatorState::angleYShown, {u"ГМС1"}},
};

QStringList entries(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace

void CalculatorWindow::connectCalculator()
{
    connect(m_ui->activeRegister, &QPushButton::toggled, this, &CalculatorWindow::showRegisterCaptions);
    auto* degrees = m_ui->angleUnit;
    connect(degrees, &QPushButton::toggled, this, [degrees](bool radians) {
        degrees->setText(radians ? u"радианы"_s : u"градусы"_s);
    });
    connect(degrees, &QPushButton::clicked, this, [this] { m_ui->activeRegister->setFocus(); });

    // An entry picked from the rounding list rounds Y at once.
    auto* rounding = m_ui->rounding;
    // A typed or pasted rounding waits for the next key that rounds. Every
    // edit ends the editing at once; a text that is an entry has become the
    // current one quietly first (onPick), so that leaving the box does not
    // report it as a pick.
    onPick(
        rounding, this,
        [this, rounding] {
            run([](Calculator& c) {
                c.roundingChosen();
                return Outcome {};
            });
            // Left selected, as a drop-down list leaves its pick: a character
            // typed next replaces the pick instead of running on from it.
            rounding->lineEdit()->selectAll();
        },
        [this] { m_ui->activeRegister->setFocus(); });

    // A double click recalls the selected entry wherever it lands in the list.
    onDoubleClick(m_ui->memory2->viewport(), [this] {
        const QString entry = selectedEntry(m_ui->memory2);
        run([&entry](Calculator& c) { return c.recallListEntry(entry); });
    });

    connect(findChild<QAction*>(u"Copy_Y"_s), &QAction::triggered, this, &CalculatorWindow::copyY);
    connect(findChild<QAction*>(u"Paste_X"_s), &QAction::triggered, this, &CalculatorWindow::pasteX);

    // Key preview: the window sees each key before the control that has the
    // focus (filters installed last run first).
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

void CalculatorWindow::showRegisterCaptions(bool yActive)
{
    m_ui->activeRegister->setText(yActive ? u"Y"_s : u"X"_s);
    setTextColour(m_ui->activeRegister, yActive ? qRgb(128, 0, 0) : qRgb(0, 0, 0));
    for (const KeypadKey& k : kKeys) {
        if (k.captionY)
            control<QPushButton>(this, QString::fromUtf16(k.name))
                ->setText(QString::fromUtf16(yActive ? k.captionY : k.captionX));
        if (k.shown == Shown::WithX || k.shown == Shown::WithY)
            control<QPushButton>(this, QString::fromUtf16(k.name))->setVisible((k.shown == Shown::WithY) == yActive);
    }
}

CalculatorState CalculatorWindow::readState() const
{
    CalculatorState s;
    for (const StateText& t : kFieldTexts)
        s.*t.text = control<QLineEdit>(this, QString::fromUtf16(t.control))->text();
    for (const StateText& t : kLabelTexts)
        s.*t.text = control<QLabel>(this, QString::fromUtf16(t.control))->text();
    for (const StateGroup& g : kShownGroups)
        s.*g.shown = !control<QWidget>(this, QString::fromUtf16(g.controls.front()))->isHidden();
    s.yActive = m_ui->activeRegister->isChecked();
    s.radians = m_ui->angleUnit->isChecked();
    s.rounding = m_ui->rounding->currentText();
    s.memory2 = entries(m_ui->memory2);
    return s;
}

void CalculatorWindow::writeState(const CalculatorState& s)
{
    for (const StateText& t : kFieldTexts) {
        QLineEdit* edit = control<QLineEdit>(this, QString::fromUtf16(t.control));
        if (edit->text() != s.*t.text)
            fillSilently(edit, [&] { edit->setText(s.*t.text); });
    }
    for (const StateText& t : kLabelTexts)
        control<QLabel>(this, QString::fromUtf16(t.control))->setText(s.*t.text);
    for (const StateGroup& g : kShownGroups) {
        for (const char16_t* name : g.controls)
            control<QWidget>(this, QString::fromUtf16(name))->setVisible(s.*g.shown);
    }

    const QStringList before = entries(m_ui->memory2);
    if (before != s.memory2) {
        const int row = m_ui->memory2->currentRow();
        fillSilently(m_ui->memory2, [&] {
            m_ui->memory2->clear();
            m_ui->memory2->addItems(s.memory2);
            // An entry added at the end keeps the selection where it was.
            if (row >= 0 && row < m_ui->memory2->count() && s.memory2.mid(0, before.size()) == before)
                m_ui->memory2->setCurrentRow(row);
        });
    }
}

void CalculatorWindow::pressKey(const KeypadKey& key)
{
    if (key.command) {
        (this->*key.command)();
        return;
    }
    const QString entry = selectedEntry(m_ui->memory2);
    run([&key, &entry](Calculator& c) { return key.action(c, entry); });
}

void CalculatorWindow::run(const std::function<Outcome(Calculator&)>& key)
{
    writingResults(this);
    Calculator calculator;
    calculator.state = readState();
    const Outcome outcome = key(calculator);
    writeState(calculator.state);
    finish(outcome);
}

void CalculatorWindow::finish(const Outcome& outcome)
{
    if (outcome.message) {
        if (outcome.message->beep)
            beep();
        showMessage(this, outcome.message->text, outcome.message->title);
    }
    if (outcome.focusXY)
        m_ui->activeRegister->setFocus();
}

void CalculatorWindow::copyY()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(m_ui->registerY->text());
}

void CalculatorWindow::pasteX()
{
    const QString text = QGuiApplication::clipboard()->text();
    run([&text](Calculator& c) { return c.paste(text); });
}

bool CalculatorWindow::handleTypedKey(QObject* watched, QKeyEvent* key)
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
    m_lastKey = key;
    m_lastKeyReceiver = watched;

    // Shortcuts with Ctrl or Alt belong to the menu.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    char16_t code = 0;
    switch (key->key()) {
    case Qt::Key_Escape: code = typed_key::kEscape; break;
    case Qt::Key_Backspace: code = typed_key::kBackspace; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: code = typed_key::kEnter; break;
    default:
        if (key->text().isEmpty())
            return false;
        code = key->text().at(0).unicode();
        break;
    }
    // Tab, Delete and the like carry a control character but are no typed
    // character of the calculator.
    if ((code < 32 && code != typed_key::kEscape && code != typed_key::kBackspace && code != typed_key::kEnter)
        || code == 127)
        return false;

    auto* box = qobject_cast<QLineEdit*>(watched);
    const QString boxText = box ? box->text() : QString();
    run([code](Calculator& c) { return c.typed(code); });
    // Enter is the calculator's "=" wherever the keyboard is: on a key of
    // the keypad or the pin it is taken here, not a press of that key.
    if (code == typed_key::kEnter && (qobject_cast<QAbstractButton*>(watched) || qobject_cast<ClickableLabel*>(watched)))
        return true;
    // The box's own editing would take a second character off the entry
    // target that the calculator has just shortened; any other box edits
    // its own text as usual.
    return code == typed_key::kBackspace && box && box->text() != boxText;
}

bool CalculatorWindow::handleDropOnX(QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (drag->mimeData() && drag->mimeData()->hasFormat(MemoryList::entryFormat()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!drop->mimeData() || !drop->mimeData()->hasFormat(MemoryList::entryFormat())) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        const QString entry = selectedEntry(m_ui->memory2);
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

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == this)
            return handleTypedKey(watched, static_cast<QKeyEvent*>(event));
        return false;
    }
    case QEvent::ShortcutOverride: {
        // The menu's shortcuts (Ctrl+C copies Y, Ctrl+V pastes into X) come
        // before a text box's own copy and paste.
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QAction* action : findChildren<QAction*>()) {
            if (action->isEnabled() && action->shortcut() == pressed)
                return true;
        }
        return false;
    }
    case QEvent::KeyRelease:
        m_lastKey = nullptr;
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (watched == m_ui->registerX)
            return handleDropOnX(event);
        return false;
    default:
        return QMainWindow::eventFilter(watched, event);
    }
}
