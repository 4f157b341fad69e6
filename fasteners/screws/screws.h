#pragma once
// Screws window computation. The window reads the chosen standard (its
// type), the diameter and length texts, the execution, pitch and thread
// length choices, the count and the material, and hands them to
// computeScrew. That runs the type procedure of the standard: it finds the
// row of the diameter in the standard's table (fasteners/screws_tables.h),
// gives the length bounds of that size and the lengths between them, the
// captions of the dimension labels, the drawing, the designation and the
// mass of the count. Standards without a table get only their drawing. What
// the window knows of the standards themselves is in
// fasteners/screws_standards.h.
//
// The window binds: a standard shown (load, thumbnail, standards list) puts
// the standard's frame place, description and diameters up, places the
// labels (screwLabelPlaces) and selects the first diameter; a diameter chosen
// sets the option lists from screwOptionLists, refills the length list from
// screwLengths and computes once with the first length; the execution chosen
// shows screwDrawing, places the labels and computes; any other input
// computes. Every computation writes every field of the outcome.
#include "fasteners/screws/screws_standards.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// Execution, pitch and thread length; types 18 and 19 only, the others
// always count with the first choice of each.
struct ScrewOptions {
    int execution = 1; // Комбо2: 1 slot, 2 cross recess
    bool finePitch = false; // Комбо3 on "мелкий"
    bool extendedThread = false; // Комбо7 on "удлиненная"
};

// Which of the execution, pitch and thread-length lists a diameter offers,
// and the choices once the hidden lists are set back to their first item.
struct ScrewOptionLists {
    bool execution = false; // Комбо2 with Метка2
    bool pitch = false; // Комбо3 with Метка3
    bool threadLength = false; // Комбо7 with Метка7
    ScrewOptions options;
};

// After a diameter is chosen: types 18 and 19 offer the execution for
// diameters 2 to 12, the pitch from 8 and the thread length from 2; other
// types and diameter texts that are no number offer none.
ScrewOptionLists screwOptionLists(int type, const QString& diameter, const ScrewOptions& current);

struct ScrewInput {
    int type = 0; // ScrewType: the standard's place in the list
    QString diameter; // Комбо4
    QString length; // Комбо1
    ScrewOptions options; // Комбо2, Комбо3, Комбо7
    QString count; // Текст1
    QString material; // Комбо5: one of the materials or a typed density
};

// Why a computation stopped. The window shows no message for any of them;
// the fields the outcome leaves empty are emptied.
enum class ScrewFailure {
    None,
    NoTable, // a standard without dimension tables: its drawing only
    UnknownDiameter, // the diameter text is no size of the standard: nothing else
    BadLength, // the length is none of the size's lengths: labels up to the thread (M…) and the bounds
    NoPitch, // fine pitch for a diameter without one: no thread label, designation or mass
    BadCount, // count empty, no number or negative: no mass
    BadDensity, // material none of the list and no density: no mass
    BadMass, // the mass comes out negative or too large to show: no mass
};

struct ScrewOutcome {
    ScrewFailure failure = ScrewFailure::NoTable;
    std::optional<LengthRange> bounds; // ScrewLengthMin, ScrewLengthMax of the size
    QStringList lengths; // the length list for the bounds (screwLengthList)
    std::array<QString, kScrewLabels> labels; // captions of Метка0(0..9)
    std::optional<bool> threadLabelShown; // Метка0(6) of types 18 and 19
    QString drawing; // the picture of Рисунок2 ("И3(18)")
    QString designation; // Текст3
    QString mass; // Текст2: kg
};

// The lengths of a type's diameter text, from its row's bounds (the
// outcome's lengths for that type and diameter); none for a type without
// a procedure or a text that is no key of its table.
QStringList screwLengths(int type, const QString& diameter);

// The window's recomputation: the procedure of the input's type, or only the
// drawing for a type without one.
ScrewOutcome computeScrew(const ScrewInput& input);

// The type procedures: the slotted set screw serves types 0 and 1.
ScrewOutcome computeSlottedSetScrew(const ScrewInput& input);
ScrewOutcome computeSlottedDogPointScrew(const ScrewInput& input);
ScrewOutcome computeSocketConePointScrew(const ScrewInput& input);
ScrewOutcome computeSocketFlatPointScrew(const ScrewInput& input);
ScrewOutcome computeSocketDogPointScrew(const ScrewInput& input);
ScrewOutcome computeSemiRoundHeadScrew(const ScrewInput& input);
ScrewOutcome computeSemiCountersunkHeadScrew(const ScrewInput& input);
