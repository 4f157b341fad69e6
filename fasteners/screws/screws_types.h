#pragma once
// What the screws and wood screws computations read and write:
// their inputs, outcomes, failures and the constants they share. Types
// only; the computations are declared beside them.
#include "fasteners/screws/screws_standards.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// Execution, pitch and thread length; the semi-round and semi-countersunk
// heads only, the others always count with the first choice of each.
struct ScrewOptions {
    ScrewExecution execution = ScrewExecution::Slotted;
    bool finePitch = false; // "мелкий" chosen
    bool extendedThread = false; // "удлиненная" chosen
};

// Which of the execution, pitch and thread-length lists a diameter offers,
// and the choices once the hidden lists are set back to their first item.
struct ScrewOptionLists {
    bool execution = false; // each list shown with its caption
    bool pitch = false;
    bool threadLength = false;
    ScrewOptions options;
};

struct ScrewInput {
    ScrewStandard standard = ScrewStandard::Gost1476;
    QString diameter;
    QString length;
    ScrewOptions options;
    QString count;
    QString material; // one of the materials or a typed density
};

// Why a computation stopped. The window shows no message for any of them;
// the fields the outcome leaves empty are emptied.
enum class ScrewFailure {
    None,
    NoTable, // a standard without dimension tables: its drawing only
    UnknownDiameter, // the diameter text is no size of the standard (of the execution or thread length
                     // chosen): nothing else
    BadLength, // the length is none of the size's lengths: labels up to the thread (M…) and the bounds
    NoPitch, // fine pitch for a diameter without one: no thread label, designation or mass
    BadCount, // count empty, no number or negative: no mass
    BadDensity, // material none of the list and no density: no mass
    BadMass, // the mass comes out negative or too large to show: no mass
};

struct ScrewOutcome {
    ScrewFailure failure = ScrewFailure::NoTable;
    std::optional<LengthRange> bounds; // the shortest and longest length of the size
    QStringList lengths; // the length list for the bounds (screwLengthList)
    std::array<QString, kScrewLabels> labels; // captions of the dimension labels
    // Whether the run shows a label over its placing (screwLabelPlaces), by
    // label: the thread length of the two head screws; none for the others.
    std::array<std::optional<bool>, kScrewLabels> labelShown;
    QString drawing; // the drawing's name ("И3(18)")
    QString designation;
    QString mass; // kg
};

enum class WoodScrewStandard {
    Gost1144, // semi-round head
    Gost1145, // countersunk head
    Gost1146, // semi-countersunk head
    Gost11473, // hexagon head, no executions
};

// A mass row of the standard's table: kg per 1000 steel
// screws at the shortest and longest length, mm.
struct WoodScrewMassRow {
    double m1 = 0;
    double m2 = 0;
    double lmin = 0;
    int lmax = 0;
};

// The drawings: 0-3 the executions of 1144-80, 4-7 of 1145-80,
// 8-11 of 1146-80, 12 the hexagon head.
inline constexpr int kWoodScrewSketches = 13;

struct WoodScrewsInput {
    WoodScrewStandard standard = WoodScrewStandard::Gost1144;
    QString diameter;
    QString length;
    QString execution; // not read for the hexagon head
    QString material;
    QString quantity;
};

// The window shows no message for any of these.
enum class WoodScrewsFailure {
    None,
    NoQuantity, // quantity empty: every result but the mass
    BadQuantity, // quantity no number (pasted): every result but the mass
    BadMaterial, // a material text edited to no entry: every result but the mass
    NoExecution, // an execution text that the length does not offer: the drawing's labels only
    NoLength, // a length text that the diameter does not offer: the drawing's labels only
    NoDiameter, // a diameter text that is none of the list's: the diameter and length labels only
    MassNotShown, // a mass beyond plain number text
};

struct WoodScrewsOutcome {
    WoodScrewsFailure failure = WoodScrewsFailure::None;
    QString headHeight; // H, k; " max" after H of 1146-80
    QString diameter; // "ф" and the diameter's text, for a diameter of the standard
    QString head; // "ф" and D, or "S" and S
    QString dome; // f of 1146-80
    bool domeShown = false; // the dome label shows for 1146-80 only
    QString length; // the length's text, for a length the diameter offers
    QString designation;
    QString mass; // kg
    std::optional<int> sketch; // none: the drawing stays
};
