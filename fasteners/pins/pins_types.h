#pragma once
// What the pins and cotter pins computations read and write:
// their inputs, outcomes, failures and the constants they share. Types
// only; the computations are declared beside them.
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

// Where the labels of the drawing stand for a standard and an execution
// number: which are shown (М1 and М7 always), their left edges and the top
// of М8, in twips within the drawing.
struct PinLabelLayout {
    std::array<bool, kPinLabels> shown {};
    std::array<int, kPinLabels> left {};
    int eighthTop = 0;
};

inline constexpr int kPinDrawings = 12;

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

// Characters the count takes besides Backspace.
inline constexpr QStringView kPinCountKeys = u"1234567890";

struct CotterPinsInput {
    QString diameter; // Комбо4
    QString length; // Комбо5
    QString material; // Комбо1
    QString coating; // Комбо2: empty for no coating
    QString thickness; // Комбо3
    QString count; // Текст2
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
    QString eyeLength; // Метка1: b, as the row holds it
    QString length; // Метка2: the length text
    QString legOffset; // Метка3, Метка4, Метка5: a
    QString eyeWidth; // Метка6: c
    QString wire; // Метка7: d
    QString designation; // Текст3
    QString mass; // Текст1, kg; empty also for an empty count
};

// Characters the count takes besides Backspace.
inline constexpr QStringView kCotterCountKeys = u"1234567890";
