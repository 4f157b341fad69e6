#pragma once
// Blank of a cylindrical coil spring of round steel wire: from the outer
// diameter D, the wire d, the length H and, for a compression spring, the
// pitch t, the number of turns (to 0.1 turn) gives the length of wire; the
// mass is that of the wire as long as the length shown, and the mandrel
// diameter follows from D and d. Each result is rounded through its shown
// text.
#include <QString>
#include <optional>

enum class SpringKind { Compression, Tension };

struct SpringInput {
    SpringKind kind = SpringKind::Compression;
    QString outer;  // D, mm, as typed
    QString wire;   // d, mm
    QString length; // H, mm
    QString pitch;  // t, mm; read for a compression spring only
};

enum class SpringFailure {
    None,
    BadInput,  // empty, no number, negative, a zero pitch or wire, a pitch below the wire, fewer than no turns
    Diameters, // D not greater than 3 d
};

struct SpringOutcome {
    SpringFailure failure = SpringFailure::None;
    QString length;  // wire, whole mm
    QString mass;    // kg to 0.001
    QString mandrel; // mm to 0.1
};

// Turns of the spring to 0.1 turn; none where the length leaves fewer than
// no turns, the wire is zero or a compression spring's pitch is below its
// wire.
std::optional<double> springTurns(SpringKind kind, double wire, double length, double pitch);

SpringOutcome computeSpringBlank(const SpringInput& input);
