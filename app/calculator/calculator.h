#pragma once
// The main window's two-register calculator without widgets.
//
// Every value of the calculator is the text of one of the window's controls
// (registers X and Y, the sign field, the hidden pending code and entry
// mode, the exponent fields, the memories). The window copies those texts
// into a CalculatorState, lets a Calculator run one key on it, writes the
// texts back and then shows the message and moves the focus as the Outcome
// says. Numbers are read and written through common/number_text.h, so the
// registers follow the locale's decimal separator.
#include <QString>
#include <QStringList>
#include <optional>

using namespace Qt::StringLiterals;

struct CalculatorState {
    QString x = u"0"_s; // register X
    QString y = u"0"_s; // register Y
    QString sign; // the sign of the pending operation, shown beside Y
    QString pending = u"0"_s; // the code of what is pending
    QString mode = u"0"_s; // the entry mode: "6" during exponent entry
    QString exponentX = u"1"_s; // the exponent X is raised to
    QString exponentY = u"1"_s; // the exponent Y is raised to
    bool exponentXShown = false; // X's exponent with its mark and sign key
    bool exponentYShown = false; // Y's exponent with its mark and sign key
    bool yActive = false; // the register switch set to Y
    bool radians = false; // the angle unit switch set to radians
    QString rounding = u" П"_s; // the rounding choice
    QString angleX; // the angle text beside X
    QString angleY; // the angle text beside Y
    bool angleXShown = false;
    bool angleYShown = false;
    // The degrees, minutes and seconds of the last general angle text.
    QString angleDegrees;
    QString angleMinutes;
    QString angleSeconds;
    QString memory1 = u"0"_s; // memory 1
    QStringList memory2; // memory 2, the list of stored numbers

    bool operator==(const CalculatorState&) const = default;
};

struct CalculatorMessage {
    QString text;
    QString title;
    bool beep = false;
};

// What the window does after a key: the message to show (after writing the
// fields back) and whether the focus returns to the register switch.
struct Outcome {
    std::optional<CalculatorMessage> message;
    bool focusXY = false;
    // The message reports a failure that ended the key (as opposed to a
    // notice such as the division by zero, after which the key goes on).
    bool failed = false;
};

// The entries of the rounding choice in list order: "-3" to "12" (the
// one-digit ones with a leading blank) and " П", floating point.
const QStringList& roundingChoices();

enum class Operation { Divide = 3, Subtract = 2, Multiply = 4, Add = 1 };

enum class Function {
    Sin,
    Cos,
    Tan,
    Cot,
    Ln,
    Lg,
    Reciprocal,
    Square,
    Cube,
    SquareRoot,
    CubeRoot,
    Factorial,
    DoubleFactorial,
};

enum class InverseFunction { ArcSin, ArcCos, ArcTan, ArcCot };

// The codes of the typed keys that carry no character.
namespace typed_key {
constexpr char16_t kEscape = 27;
constexpr char16_t kBackspace = 8;
constexpr char16_t kEnter = 13;
} // namespace typed_key

namespace calc_text {
inline const QString kTooLarge = u"ну уж очень большое число!"_s;
inline const QString kCheckNumber = u"уточните число!"_s;
inline const QString kDivisionByZero = u"деление на \"0\" невозможно!"_s;
inline const QString kPercentTwice = u"что-то Вы не то делаете!"_s;
inline const QString kBadArgument = u"недопустимый аргумент!"_s;
inline const QString kNotPositive = u"аргумент должен быть положителен!"_s;
inline const QString kNegativeRoot = u"аргумент не должен быть отрицательным!"_s;
inline const QString kOffScale = u"зашкалило!"_s;
inline const QString kFactorialLimit = u"Число при вычислении факториала должно быть не более 170"_s;
inline const QString kDoubleFactorialLimit = u"Число при вычислении факториала должно быть не более 300"_s;
inline const QString kAngleFormat = u"Уточните значение угла!"_s;
inline const QString kWhichMemory = u"какое число вывести из памяти?"_s;
inline const QString kOnlyNumbers = u"вставлять можно только числа!"_s;
inline const QString kSorry = u"Извините, но ..."_s;
inline const QString kClarify = u"Уточните ..."_s;
inline const QString kAttention = u"Внимание..."_s;
} // namespace calc_text

class Calculator {
public:
    CalculatorState state;

    // Number entry.
    Outcome digit(int d); // 1 to 9
    Outcome zeros(int count); // the keys 0, 00 and 000
    Outcome separator();
    Outcome pi();
    Outcome inch();
    Outcome backspace();
    // The sign keys of X (KX), Y (KY) and the two exponent fields.
    Outcome changeSign(QString CalculatorState::*field);
    // Begins a new calculation when a finished result stands in Y; false
    // when Y holds no number (nothing changes then).
    bool startAgain();

    // Operations, rounding and clearing.
    Outcome operation(Operation op);
    Outcome percent();
    Outcome equals();
    Outcome clearX();
    Outcome clearAll();
    // Rounds Y by the rounding choice; false when Y or a choice other than
    // floating point is no number, or the rounding has no value (Y stays).
    bool roundY();
    // An entry picked from the rounding choice: Y is rounded at once; no message.
    void roundingChosen();

    // Functions.
    Outcome function(Function f);
    Outcome power();
    Outcome angleConversion();
    Outcome inverse(InverseFunction f);

    // Memories and clipboard.
    Outcome addToMemory1();
    Outcome recallMemory1();
    Outcome storeToMemory2();
    // Recall from memory 2: the selected entry of the list (empty when none
    // is selected).
    Outcome recallMemory2(const QString& selected);
    // A double click on the list; no selection recalls nothing.
    Outcome recallListEntry(const QString& selected);
    Outcome clearMemories();
    // A list entry dropped onto register X.
    void dropOnX(const QString& selected);
    // A value another window sends to register X, as it came. It ends
    // what stood beside the value it replaces: its angle text and the
    // exponent being typed for it, which "=" no longer applies.
    void receiveX(const QString& value);
    // An angle another window (the tapers) sends to register X: its value
    // as it came (received as receiveX receives it), and its text beside X.
    void receiveAngle(const QString& value, const QString& text);
    // The clipboard's text pasted into register X as the number it reads
    // as, or 0 with a message; either arrives as receiveX receives a value.
    Outcome paste(const QString& clipboardText);

    // One typed character seen by the window before its focused control:
    // its code (typed_key's for Esc, Backspace and Enter, otherwise the
    // character).
    Outcome typed(char16_t code);

private:
    QString& entryTarget();
    QString& activeRegister();
    // Shows the angle text beside a register, in the place of the
    // register's exponent entry, which it hides: the two never overlap.
    void showAngle(bool onY, const QString& text);
    void hideAngles();
    void startAgainOrThrow();
    void applyExponents();
    void closeExponentEntry();
    void applyPending(int code, Outcome& out);
    void roundOrThrow();
    // The number keys' work; a failure throws (the keyboard reports it,
    // the separator key passes over it when strict is false).
    void enterDigit(int d);
    // The zero keys' work: zeros appended to the entry target.
    void appendZeros(int count);
    void enterSeparator(bool strict);
    // The common end of percent and equals: Y rounded, X "0", code 5.
    Outcome showResult(Outcome out);
    Outcome runFactorial(bool twice);
};
