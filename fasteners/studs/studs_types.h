#pragma once
// What the studs computation read and write:
// their inputs, outcomes, failures and the constants they share. Types
// only; the computations are declared beside them.
#include "fasteners/studs/stud_table.h"

#include <QString>
#include <QStringList>
#include <optional>

enum class StudExecution {
    One, // shank of the thread's diameter
    Two, // reduced shank
};

struct StudsInput {
    QString standard;
    StudExecution execution = StudExecution::One;
    StudPitch pitch = StudPitch::Coarse; // the pitch whose sizes the size list holds
    QString size;
    QString length;
    QString count;
    QString material; // a material or a typed density
};

enum class StudsFailure {
    None,
    // With a message (studsMessage); the focus goes to the empty box.
    NoCount, // count empty
    NoStandard, // standard empty; the sketch turns to execution 2
    NoMaterial, // material empty
    // Silent.
    UnknownStandard, // a standard text that is none of the list's
    NoSize, // no size, or a size text that is none of the list's
    NoLength, // no length, or one the list does not hold: the size's labels only
    BadDensity, // a typed density that is no number: all but the mass
    BadCount, // a count that is no number (pasted): all but the mass
    MassTooLarge, // a mass beyond plain number text: all but the mass
};

// Which sketch the window shows.
enum class StudSketch {
    ExecutionOne, // shank of the thread's diameter
    ExecutionTwo, // reduced shank
    FullyThreaded, // a stud for smooth holes threaded from end to end
};

struct StudsOutcome {
    StudsFailure failure = StudsFailure::None;
    QString shank; // "ф" and the shank diameter
    QString screwInEnd; // b1, or b for studs for smooth holes
    QString nutEnd; // b
    QString total; // total length
    QString designation;
    QString mass; // mass of the count, kg
    std::optional<StudSketch> sketch; // none: the picture stays
    // The shank's label, the nut end's thread label and the lengths of both
    // ends; none: they stay.
    std::optional<bool> sideLabelsShown;
};
