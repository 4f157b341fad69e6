#pragma once
// Screw length calculator: the window reads the chosen screw, its lists
// (thread, material group, washer) and the thickness A, and writes back
// every caption of the outcome. The screw goes into a threaded part as the
// bolt of joint 1: s = h + W, W the washer under the head (0 for screws
// without one). The rest is chooseLength (fasteners/fastener_length.h).
#include "fasteners/length/fastener_length.h"
#include "fasteners/length/screw_length_table.h"

#include <QString>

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

ScrewLengthOutcome computeScrewLength(const ScrewLengthInput& input);
