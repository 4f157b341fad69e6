#pragma once
// Helpers of the tests of calculator_window.ui over its control readers, which
// tools/form_readers.py writes from the form.
#include "common/ui/topmost_ui.h"
#include "app/calculator/calculator_readers.h"
#include "tests/support/test_support.h"
#include "tests/support/window_readers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace calculator_controls {

using window_readers::angleBesideX;
using window_readers::kMainWindow;
using window_readers::radiansSwitch;

// The menu's commands.
inline QAction* copyY(QWidget* w) { return child<QAction>(w, u"Copy_Y"_s); }
inline QAction* pasteX(QWidget* w) { return child<QAction>(w, u"Paste_X"_s); }
inline QAction* compactHeight(QWidget* w) { return child<QAction>(w, u"minim"_s); }
inline QAction* normalHeight(QWidget* w) { return child<QAction>(w, u"norm"_s); }
inline QAction* topmostItem(QWidget* w) { return child<QAction>(w, u"Поверх"_s); }
inline QAction* exitItem(QWidget* w) { return child<QAction>(w, u"Выход"_s); }
inline QAction* planeFiguresItem(QWidget* w) { return child<QAction>(w, u"prizma"_s); }
inline QAction* weldedPipesItem(QWidget* w) { return child<QAction>(w, u"trub_swar"_s); }
inline QAction* nutsItem(QWidget* w) { return child<QAction>(w, u"Gayk"_s); }
inline QMenu* ibeamsMenu(QWidget* w) { return child<QMenu>(w, u"DW_0"_s); }
inline QMenu* tolerancesMenu(QWidget* w) { return child<QMenu>(w, u"Допуски"_s); }

// The keys of the keypad, each by what it does: the digits, "00" and "000",
// the operations "+", "-", "*", "/", "=" and "%", "," the separator, and the
// calculator's step names for the rest ("±X" and "±Y" change the sign of a
// register, "±exponentX" and "±exponentY" of the exponent being typed,
// "switchRegister" the switch between X and Y).
struct KeypadKey {
    QStringView what;
    QStringView name;
};
inline constexpr KeypadKey kKeypad[] = {
    {u"0", u"К_0"}, {u"1", u"К_1"}, {u"2", u"К_2"}, {u"3", u"К_3"}, {u"4", u"К_4"},
    {u"5", u"К_5"}, {u"6", u"К_6"}, {u"7", u"К_7"}, {u"8", u"К_8"}, {u"9", u"К_9"},
    {u"00", u"К_00"}, {u"000", u"К_000"},
    {u"+", u"Кнопка25"}, {u"-", u"К_минус"}, {u"*", u"К_умножить"}, {u"/", u"К_делить"},
    {u"=", u"К_равно"}, {u"%", u"К_процент"}, {u",", u"Комманда8"},
    {u"±X", u"KX"}, {u"±Y", u"KY"}, {u"±exponentX", u"Кнопка_степень"}, {u"±exponentY", u"Кнопка_степень1"},
    {u"pi", u"Комманда2"}, {u"inch", u"К_25"}, {u"angleConversion", u"Комманда1"},
    {u"backspace", u"Возврат"}, {u"clearX", u"Кнопка_Cx"}, {u"clearAll", u"Кнопка28"},
    {u"clearMemories", u"КнопкаСП"},
    {u"sin", u"К_sin"}, {u"cos", u"К_cos"}, {u"tg", u"К_tg"}, {u"ctg", u"К_ctg"},
    {u"asin", u"Кнопка22"}, {u"acos", u"Кнопка23"}, {u"atg", u"Кнопка24"}, {u"actg", u"К_actg"},
    {u"ln", u"K_ln"}, {u"lg", u"K_log"}, {u"1/X", u"К_1_a"}, {u"n!", u"Р_n_1"}, {u"n!!", u"Р_n_2"},
    {u"X²", u"P_2x"}, {u"Y²", u"P_2y"}, {u"X³", u"P_3x"}, {u"Y³", u"P_3y"},
    {u"√X", u"Р_2_x"}, {u"√Y", u"Р_2_y"}, {u"∛X", u"P_3_x"}, {u"∛Y", u"P_3_y"},
    {u"powerX", u"Р_х"}, {u"powerY", u"Р_y"},
    {u"addToMemory1", u"ХП4"}, {u"recallMemory1", u"ПХ4"},
    {u"storeToMemory2", u"ХП2"}, {u"recallMemory2", u"ПХ2"},
    {u"lineCalculator", u"Строка"}, {u"switchRegister", u"X_Y"},
};

inline bool isKey(QStringView what)
{
    for (const KeypadKey& k : kKeypad)
        if (k.what == what)
            return true;
    return false;
}

// The given name of a key of the keypad.
inline QString keyName(QStringView what)
{
    for (const KeypadKey& k : kKeypad)
        if (k.what == what)
            return k.name.toString();
    qFatal("no key %s on the keypad", qPrintable(what.toString()));
}

inline QPushButton* key(QWidget* w, QStringView what)
{
    return child<QPushButton>(w, keyName(what));
}

inline QList<QPushButton*> keys(QWidget* w, const QStringList& whats)
{
    QList<QPushButton*> out;
    for (const QString& what : whats)
        out << key(w, what);
    return out;
}

} // namespace calculator_controls
