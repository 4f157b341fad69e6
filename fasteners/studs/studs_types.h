#pragma once
// What the studs computation read and write:
// their inputs, outcomes, failures and the constants they share. Types
// only; the computations are declared beside them.
#include "fasteners/studs/stud_table.h"

#include <QString>
#include <QStringList>
#include <optional>

enum class StudExecution {
    One, // Опция3: shank of the thread's diameter
    Two, // Опция4: reduced shank
};

struct StudsInput {
    QString standard; // Комбо1
    StudExecution execution = StudExecution::One;
    StudPitch pitch = StudPitch::Coarse; // Опция1 / Опция2: the list DD holds
    QString size; // DD
    QString length; // LL
    QString count; // Текст6
    QString material; // Комбо2: a material or a typed density
};

enum class StudsFailure {
    None,
    // With a message (studsMessage); the focus goes to the empty box.
    NoCount, // Текст6 empty
    NoStandard, // Комбо1 empty; the sketch turns to execution 2
    NoMaterial, // Комбо2 empty
    // Silent.
    UnknownStandard, // a standard text that is none of the list's
    NoSize, // no size, or a size text that is none of the list's
    NoLength, // no length, or one the list does not hold: the size's labels only
    BadDensity, // a typed density that is no number: all but the mass
    BadCount, // a count that is no number (pasted): all but the mass
    MassTooLarge, // a mass beyond plain number text: all but the mass
};

// Which picture Рисунок1 shows.
enum class StudSketch {
    ExecutionOne, // Изображение1
    ExecutionTwo, // Изображение3
    FullyThreaded, // Изображение2
};

struct StudsOutcome {
    StudsFailure failure = StudsFailure::None;
    QString shank; // Метка6: "ф" and the shank diameter
    QString screwInEnd; // Поле6: b1, or b for studs for smooth holes
    QString nutEnd; // Поле7: b
    QString total; // Поле1: total length
    QString designation; // Текст8
    QString mass; // Текст7: mass of the count, kg
    std::optional<StudSketch> sketch; // none: the picture stays
    std::optional<bool> sideLabelsShown; // Метка6, Метка7, Поле6, Поле7; none: they stay
};

// Characters the key filters let through besides Backspace: the count, and
// the material box (digits and the locale's decimal separator).
inline constexpr QStringView kStudCountKeys = u"1234567890";
