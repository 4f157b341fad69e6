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

inline constexpr int kWasherStandards = 12; // И1(0..11), Метка1(0..11)
inline constexpr int kWasherLabels = 8; // Метка9(0..7)

struct WashersInput {
    int standard = 0;
    QString size; // Комбо0: the key of the row
    int execution = 0; // Комбо1: index and text
    QString executionText;
    bool executionShown = true; // a hidden execution list counts as "1"
    int accuracy = 0; // Комбо2: index and text
    QString accuracyText;
    int type = 1; // Комбо4: index and text
    QString typeText;
    QString grade; // Комбо3
    QString count; // Текст1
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
    int sketch = 0; // ИИ(0..11)
    std::array<QString, kWasherLabels> labels;
    std::array<bool, kWasherLabels> shown {};
    std::array<std::optional<QPoint>, kWasherLabels> places; // twips inside the sketch
    QString designation; // Текст3
    QString mass; // Текст2, kg
};

