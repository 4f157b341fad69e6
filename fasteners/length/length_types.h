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
    QString standard;
    QString thread;
    QString group; // material group of the threaded part
    BoltJoint joint = BoltJoint::IntoPart;
    QString headWasher; // standard of the washer under the head
    QString nutWasher; // standard of the washer under the nut
    QString nut; // nut standard
    QString thickness; // A, the clamped thickness as typed
};

struct BoltLengthOutcome {
    LengthFailure failure = LengthFailure::None;
    QString headWasher; // W1
    QString nutWasher; // W2
    QString nut; // H
    QString depth; // h, the thread engagement depth
    QString largestA; // the notice of Amax, the thickness the longest bolt clamps
    QString result; // designation or notice
};

struct ScrewLengthInput {
    int screw = kScrewDefault; // 0 to 7
    QString thread;
    QString group; // material group of the threaded part
    QString washer; // washer standard; read for a screw with a chosen washer only
    QString thickness; // A, the clamped thickness as typed
};

struct ScrewLengthOutcome {
    LengthFailure failure = LengthFailure::None;
    QString washer; // W
    QString depth; // h, the thread engagement depth
    QString largestA; // the notice of Amax, the thickness the longest screw clamps
    QString result; // designation or notice
};

struct StudLengthInput {
    QString standard;
    QString thread;
    QString upperNut; // nut standards and washer standards of both sides
    QString upperWasher;
    QString lowerWasher; // read through smooth holes only
    QString lowerNut; // read through smooth holes only
    QString thickness; // A, the clamped thickness as typed
};

struct StudLengthOutcome {
    LengthFailure failure = LengthFailure::None;
    QString pitches; // 3P
    QString upperNut; // m1
    QString upperWasher; // s1
    QString lowerWasher; // s2
    QString lowerNut; // m2
    QString largestA; // the notice of Amax, the thickness the longest stud clamps
    QString result; // designation or notice
};
