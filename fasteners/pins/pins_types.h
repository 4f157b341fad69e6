#pragma once
// What the pins and cotter pins computations read and write:
// their inputs, outcomes, failures and the constants they share. Types
// only; the computations are declared beside them.
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

inline constexpr int kPinStandards = 6; // each with its option, picture and number

// The standards, in the order of their options.
enum class PinStandard {
    Cylindrical, // 3128-70, unhardened
    Taper, // 3129-70, unhardened
    TaperInternalThread, // 9464-79
    TaperThreadedStud, // 9465-79
    CylindricalRivet, // 10774-80
    CylindricalInternalThread, // 12207-79
};
// The execution list (the type list of 10774-80 and 12207-79): "1", "2"
// and, for 3128-70, "3".
enum class PinExecution { First, Second, Third };

// The dimension labels of the drawing, numbered 1 to 8.
inline constexpr int kPinLabels = 8;

// What the window shows of a standard.
struct PinStandardTexts {
    QString number; // caption under its picture: "3128"
    QString label; // "ГОСТ 3128-70"
    QString title; // "Штифты цилиндрические незакаленные"
    QString executionCaption; // "Исполнение " or "Тип . . . . . . . . . . . .  "
    QStringList executions; // "1", "2" (and "3")
    QStringList coatings; // "Хим. Окс. прм." (and "Хим. Фос. прм.")
};

// Where the labels of the drawing stand for a standard and an execution:
// which are shown (labels 1 and 7 always) and the place of each the
// standard names, left and top in twips within the drawing.
struct PinLabelLayout {
    std::array<bool, kPinLabels> shown {};
    std::array<std::optional<QPoint>, kPinLabels> places; // none: a label the standard does not name
};

inline constexpr int kPinDrawings = 12;

struct PinsInput {
    PinStandard standard = PinStandard::Cylindrical;
    QString execution; // the list's text, written into the designation
    QString diameter;
    QString length;
    QString coating; // an entry, empty for none
    QString count;
};

// Where a computation stopped; the outcome's fields from there on are empty.
enum class PinsFailure {
    None,
    UnknownDiameter, // no row of the standard: labels 1 and 7 only
    UnknownLength, // no length of the diameter chosen: labels 1 and 7 only
    UnknownExecution, // an execution typed that the standard lacks: labels 1 and 7 only
    UnknownCoating, // a coating text that is none of the list's: all but the designation
    BadCount, // a count that is no number (pasted): all but the mass
    MassTooLarge, // a mass beyond plain number text: all but the mass
};

struct PinsOutcome {
    PinsFailure failure = PinsFailure::None;
    std::array<QString, kPinLabels> labels; // labels 1 to 8
    QString designation;
    QString mass; // kg; empty also for an empty count
};

struct CotterPinsInput {
    QString diameter;
    QString length;
    QString material;
    QString coating; // empty for no coating
    QString thickness; // of the coating
    QString count;
};

// Where a computation stopped; the outcome's fields from there on are empty.
enum class CotterPinsFailure {
    None,
    UnknownDiameter, // no row: nothing is computed
    UnknownLength, // a length the diameter does not offer: the sketch only
    UnknownMaterial, // the sketch only
    UnknownCoating, // a coating the material does not offer, or no thickness for it: the sketch only
    BadCount, // a count that is no number (pasted): all but the mass
    MassTooLarge, // a mass beyond plain number text: all but the mass
};

struct CotterPinsOutcome {
    CotterPinsFailure failure = CotterPinsFailure::None;
    QString eyeLength; // b, as the row holds it
    QString length; // the length text
    QString legOffset; // a, shown at three places
    QString eyeWidth; // c
    QString wire; // d
    QString designation;
    QString mass; // kg; empty also for an empty count
};
