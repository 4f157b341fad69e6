#pragma once
// What the washers computation reads and writes: the texts of the window's
// lists and count, and every result control's content. The material grades
// are fasteners/washers/washer_grades.h, the standards' procedures
// fasteners/washers/washers_procedures.h, the lists and the computation
// fasteners/washers/washers.h.
#include <QPoint>
#include <QString>
#include <array>
#include <optional>

inline constexpr int kWasherStandards = 12; // each with its picture and caption
inline constexpr int kWasherLabels = 8; // the dimension labels over the sketch

struct WashersInput {
    int standard = 0;
    QString size; // the key of the row
    int execution = 0; // index and text
    QString executionText;
    bool executionShown = true; // a hidden execution list counts as "1"
    int accuracy = 0; // accuracy class: index and text
    QString accuracyText;
    int type = 1; // index and text
    QString typeText;
    QString grade;
    QString count;
};

// The window shows no message for any of these.
enum class WashersFailure {
    None,
    NotComputed, // a standard without its computation: every result empty
    NoChoice, // a list text that is no entry of its list: every result empty
    NoGrade, // a grade text that is no entry: the labels, no designation or mass
    BadCount, // a count that is empty, negative or no number: no mass
    MassNotShown, // a mass too large for plain number text: no mass
};

struct WashersOutcome {
    WashersFailure failure = WashersFailure::NotComputed;
    int sketch = 0; // 0 to 11
    std::array<QString, kWasherLabels> labels;
    std::array<bool, kWasherLabels> shown {};
    std::array<std::optional<QPoint>, kWasherLabels> places; // twips inside the sketch
    QString designation;
    QString mass; // kg
};

