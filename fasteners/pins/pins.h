#pragma once
// Pins of six standards. A standard and a diameter of its list pick the
// size row (a fixed-width text in the standard's own columns: chamfer, end
// lengths, thread, hole, shortest and longest length); the lengths offered
// are the members of the standard's length series between the row's ends.
// The computation writes the dimension labels of the drawing from the row,
// the designation and the mass of the count: a cylinder or a taper of steel,
// less its threaded hole or its rivet holes, or a tabulated mass plus the
// taper beyond the shortest pin for the pins with a threaded stud, rounded
// by its size band. Which labels the drawing shows, and where, follows the
// standard and the execution.
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Standards by the index of their option: ГОСТ 3128-70, 3129-70, 9464-79,
// 9465-79, 10774-80 and 12207-79.
inline constexpr int kPinStandards = 6;
// Labels М1 to М8 of the drawing.
inline constexpr int kPinLabels = 8;

struct PinStandard {
    QString number; // caption under its picture: "3128"
    QString label; // "ГОСТ 3128-70"
    QString title; // "Штифты цилиндрические незакаленные"
    QString executionCaption; // "Исполнение " or "Тип . . . . . . . . . . . .  "
    QStringList executions; // "1", "2" (and "3")
    QStringList coatings; // "Хим. Окс. прм." (and "Хим. Фос. прм.")
};
const PinStandard& pinStandard(int standard);

// The diameters of a standard, in list order: exactly the keys of its rows.
QStringList pinDiameters(int standard);
// The size row of a diameter text of the standard; empty for any other text.
QString pinSizeRow(int standard, const QString& diameter);
// The lengths offered for a diameter, shortest first ("2,5" with the
// locale's separator); none for a text that is no diameter of the standard.
QStringList pinLengths(int standard, const QString& diameter);

// Where the labels of the drawing stand for a standard and an execution
// number: which are shown (М1 and М7 always), their left edges and the top
// of М8, in twips within the drawing.
struct PinLabelLayout {
    std::array<bool, kPinLabels> shown {};
    std::array<int, kPinLabels> left {};
    int eighthTop = 0;
};
PinLabelLayout pinLabelLayout(int standard, int execution);
// The accuracy class of a standard and execution; none where no class is
// written (the text shown stays).
std::optional<QString> pinClassText(int standard, int execution);
// The drawing of a standard and execution, 0 to 11 in the order of
// pinDrawingName; none for an execution the standard lacks.
std::optional<int> pinDrawing(int standard, int execution);
inline constexpr int kPinDrawings = 12;
// "3128_1" … "12207": the drawing's name in the resources.
QString pinDrawingName(int drawing);

struct PinsInput {
    int standard = 0; // the chosen option
    QString execution; // Комбо1
    QString diameter; // Список1
    QString length; // Список2
    QString coating; // Комбо2: an entry, empty for none
    QString count; // Текст2
};

// Where a computation stopped; the outcome's fields from there on are empty.
enum class PinsFailure {
    None,
    UnknownDiameter, // no row of the standard: М1 and М7 only
    UnknownLength, // no length of the diameter chosen: М1 and М7 only
    UnknownExecution, // an execution typed that the standard lacks: М1 and М7 only
    UnknownCoating, // a coating text that is none of the list's: all but the designation
    BadCount, // a count that is no number (pasted): all but the mass
    MassTooLarge, // a mass beyond plain number text: all but the mass
};

struct PinsOutcome {
    PinsFailure failure = PinsFailure::None;
    std::array<QString, kPinLabels> labels; // М1 to М8
    QString designation; // Текст1
    QString mass; // Текст3, kg; empty also for an empty count
};

PinsOutcome computePins(const PinsInput& input);

// Mass of `count` pins in kg before rounding, from the size row: the
// formula of the standard.
std::optional<double> pinsMass(int standard, const QString& row, double d, double length, double count);

// Characters the count takes besides Backspace.
inline constexpr QStringView kPinCountKeys = u"1234567890";
