#pragma once
// What the bolt, screw and stud length computations read and write:
// their inputs, outcomes, failures and the constants they share. Types
// only; the computations are declared beside them.
#include "fasteners/length/bolt_length_table.h"
#include "fasteners/length/fastener_length.h"
#include "fasteners/length/screw_length_table.h"
#include "fasteners/studs/stud_table.h"

#include <QString>
#include <QStringList>

enum class BoltJoint {
    IntoPart, // joint 1: the bolt is screwed into a threaded part
    WithNut, // joint 2: the bolt passes through and takes a nut
};

struct BoltLengthInput {
    QString standard; // Комбо1
    QString thread; // DD
    QString group; // Комбо3
    BoltJoint joint = BoltJoint::IntoPart;
    QString headWasher; // Комбо2
    QString nutWasher; // Комбо4
    QString nut; // Комбо5
    QString thickness; // Текст2: A as typed
};

struct BoltLengthOutcome {
    LengthFailure failure = LengthFailure::None;
    QString headWasher; // Метка6: W1
    QString nutWasher; // Метка7: W2
    QString nut; // Метка8: H
    QString depth; // Метка5
    QString largestA; // Метка11
    QString result; // Метка12: designation or notice
};

struct ScrewLengthInput {
    int screw = kScrewDefault; // 0 to 7
    QString thread; // DD
    QString group; // Комбо3
    QString washer; // Комбо2; read for a screw with a chosen washer only
    QString thickness; // Текст2: A as typed
};

struct ScrewLengthOutcome {
    LengthFailure failure = LengthFailure::None;
    QString washer; // Метка3: W
    QString depth; // Метка4
    QString largestA; // Метка11
    QString result; // Метка12: designation or notice
};

struct StudLengthInput {
    QString standard; // Комбо1
    QString thread; // DD
    QString upperNut; // Комбо3
    QString upperWasher; // Комбо2
    QString lowerWasher; // Комбо4: read through smooth holes only
    QString lowerNut; // Комбо5: read through smooth holes only
    QString thickness; // Текст2: A as typed
};

struct StudLengthOutcome {
    LengthFailure failure = LengthFailure::None;
    QString pitches; // Метка9: 3P
    QString upperNut; // Метка5: m1
    QString upperWasher; // Метка6: s1
    QString lowerWasher; // Метка7: s2
    QString lowerNut; // Метка8: m2
    QString largestA; // Метка11
    QString result; // Метка12: designation or notice
};

// Characters the thickness box lets through (and Backspace).
inline constexpr QStringView kStudThicknessKeys = u"0123456789.,";
