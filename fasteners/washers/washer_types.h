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

// The standards, in the order of their pictures.
enum class WasherStandard {
    Plain, // 11371-78
    Reduced, // 10450-78
    Enlarged, // 6958-78
    Spring, // 6402-70
    Pin, // 9649-78
    Tapered, // 10906-78
    QuickRelease, // 11648-75
    MultiTab, // 11872-89
    Tab, // 13463-77
    TabReduced, // 13464-77
    Nose, // 13465-77
    NoseReduced, // 13466-77
};
// The execution list: "1", "2".
enum class WasherExecution { First, Second };
// The accuracy class list: "A", "C".
enum class WasherClass { A, C };
// The type list of the spring washers (all four) and of the multi-tab
// washers (light and normal).
enum class WasherType { Light, Normal, Heavy, ExtraHeavy };

struct WashersInput {
    WasherStandard standard = WasherStandard::Plain;
    QString size; // the key of the row
    // The entry of each list; none where its text names no entry.
    std::optional<WasherExecution> execution = WasherExecution::First;
    bool executionShown = true; // a hidden execution list counts as "1"
    std::optional<WasherClass> accuracy = WasherClass::A; // accuracy class
    std::optional<WasherType> type = WasherType::Normal;
    QString grade; // empty: no entry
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

