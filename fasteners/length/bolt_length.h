#pragma once
// Bolt length calculator: the window reads its lists (standard, thread,
// material group, washers, nut), the chosen joint and the thickness A, and
// writes back every caption of the outcome. Joint 1 screws the bolt into a
// part (s = h + W1); joint 2 passes it through and takes a nut
// (s = W2 + W1 + H + 3P). The rest is chooseLength (fasteners/fastener_length.h).
#include "fasteners/length/bolt_length_table.h"
#include "fasteners/length/fastener_length.h"

#include <QString>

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

BoltLengthOutcome computeBoltLength(const BoltLengthInput& input);
