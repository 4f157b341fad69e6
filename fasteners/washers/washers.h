#pragma once
// Washers: twelve standards chosen by their pictures. A choice of standard,
// execution, accuracy class, type or size settles which lists the window
// shows and what they hold (WashersChoice); the window writes that state
// into its controls and computes. The computation reads the texts the lists
// and the count hold, takes the row of the chosen size from the standard's
// table (fasteners/washers_tables.h), captions the dimension labels over the
// sketch, writes the designation with the grade's material code and the
// mass of the count from the washer's volume or the table's mass of 1000.
// A run starts from the row every time: a text that is no entry of its list
// computes nothing for another choice.
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <span>

using namespace Qt::StringLiterals;

inline constexpr int kWasherStandards = 12; // И1(0..11), Метка1(0..11)
inline constexpr int kWasherLabels = 8; // Метка9(0..7)

// The caption above a standard's picture and the description shown under the
// sketch.
QString washerStandardCaption(int standard);
QString washerStandardDescription(int standard);

// Grades of material: density in g/cm3 and the material code the
// designation carries.
struct WasherGrade {
    const char16_t* name;
    double density;
    const char16_t* code; // empty: the grade has no code
};
// All 26 grades; the first 22 are the material list of most standards.
std::span<const WasherGrade> washerGrades();
// The density of a grade named exactly so; 7.85 for any other text.
double washerDensity(const QString& grade);
// The material code of a grade named exactly so; empty for any other text.
QString washerMaterialCode(const QString& grade);

// The lists of the window and what they show.
struct WashersChoice {
    int standard = 0; // StandardNo
    QStringList sizes; // Комбо0
    int size = 0;
    QString sizeCaption; // Метка5
    int sizeWidth = 855; // width of Комбо0 in twips
    QStringList executions { u"1"_s, u"2"_s }; // Комбо1
    int execution = 0;
    bool executionShown = true; // Комбо1 and Метка3
    QStringList classes; // Комбо2
    int accuracy = 0;
    bool classShown = true; // Комбо2 and Метка4
    QStringList types; // Комбо4
    int type = 1;
    bool typeShown = false; // Комбо4 and Метка11
    QStringList grades; // Комбо3
    int grade = 0;
};

// The window as it opens: plain washers 11371-78, "1", execution "1",
// class "A", grade "08".
WashersChoice washersOpening();
// A click on a standard's picture or caption.
WashersChoice chooseWasherStandard(const WashersChoice& before, int standard);
// An execution picked: plain washers rebuild the class list ("C" only for
// execution "1") and with it the sizes.
WashersChoice chooseWasherExecution(const WashersChoice& before, int execution);
// A class picked: the sizes from the first.
WashersChoice chooseWasherClass(const WashersChoice& before, int accuracy);
// A type picked: execution "1", the sizes from the first.
WashersChoice chooseWasherType(const WashersChoice& before, int type);
// A size picked: spring washers show the execution list only above size 3
// of the light and normal types.
WashersChoice chooseWasherSize(const WashersChoice& before, int size);

// The size list of a standard for the execution, class and type chosen.
QStringList washerSizes(int standard, int execution, int accuracy, const QString& accuracyText, int type);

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

// The window's computation AA: the standard's procedure.
WashersOutcome computeWashers(const WashersInput& input);
