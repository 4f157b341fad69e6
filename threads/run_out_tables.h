#pragma once
// The records of thread run-outs, undercuts, grooves and chamfers (ГОСТ
// 10549-80), mm. A size shown as the standard's table writes it is text
// (blanks kept: a field is shown with its blanks, " - " where the standard
// gives none); a chamfer, which is computed with, is a number (no value
// where the standard gives none).
// Where the window offers a choice, the fields of the options stand in
// list order.
#include <optional>

// Metric thread, external: run-out at 20°, 30°, 45°; undercut normal and
// reduced; groove width of type 1 normal and narrow, of type 2; groove
// diameter; chamfer with a type 2 and with a type 1 groove.
struct MetricExternalRunOut {
    const char16_t* runOut[3];
    const char16_t* undercut[2];
    const char16_t* grooveWidth[2];
    const char16_t* grooveType2;
    const char16_t* grooveDiameter;
    std::optional<double> chamferType2;
    double chamferType1;
};
// Metric thread, internal: run-out and undercut normal and reduced, the
// grooves and chamfers as outside.
struct MetricInternalRunOut {
    const char16_t* runOut[2];
    const char16_t* undercut[2];
    const char16_t* grooveWidth[2];
    const char16_t* grooveType2;
    const char16_t* grooveDiameter;
    std::optional<double> chamferType2;
    double chamferType1;
};
struct MetricRunOutRow {
    const char16_t* key; // the pitch as the list shows it
    MetricExternalRunOut external;
    MetricInternalRunOut internal;
};

// Cylindrical pipe thread, external: run-out at 20° and 30°, undercut
// normal and reduced (numbers, shown with " max"), groove width normal and
// narrow, chamfer.
struct CylindricalExternalRunOut {
    double runOut[2];
    double undercut[2];
    const char16_t* grooveWidth[2];
    double chamfer;
};
// Cylindrical pipe thread, internal: run-out and undercut normal and
// reduced; the groove widths are the undercuts as the table writes them.
struct CylindricalInternalRunOut {
    double runOut[2];
    double undercut[2];
    const char16_t* grooveWidth[2];
};
struct CylindricalRunOutRow {
    const char16_t* key; // the group's first size
    CylindricalExternalRunOut external;
    CylindricalInternalRunOut internal;
};

// Conical pipe and conical inch thread: run-out, undercut, groove width,
// chamfer.
struct ConicalRunOut {
    const char16_t* runOut;
    const char16_t* undercut;
    const char16_t* grooveWidth;
    double chamfer;
};
struct ConicalRunOutRecord {
    ConicalRunOut pipeExternal;
    ConicalRunOut pipeInternal;
    ConicalRunOut inchExternal;
    ConicalRunOut inchInternal;
};

struct GrooveDiameterRow {
    const char16_t* size;
    const char16_t* cylindricalExternal;
    const char16_t* cylindricalInternal;
    const char16_t* conicalExternal;
    const char16_t* conicalInternal;
    const char16_t* inchExternal;
    const char16_t* inchInternal;
};

// Trapezoidal thread: groove width, groove diameter ("d - 2"), chamfer.
struct TrapezoidalGroove {
    const char16_t* grooveWidth;
    const char16_t* grooveDiameter;
    double chamfer;
};
struct TrapezoidalGrooveRow {
    const char16_t* key; // the pitch as the list shows it
    TrapezoidalGroove external;
    TrapezoidalGroove internal;
};

extern const MetricRunOutRow kMetricRunOuts[24];
extern const CylindricalRunOutRow kCylindricalPipeRunOuts[4];
extern const ConicalRunOutRecord kConicalRunOuts[4];
extern const GrooveDiameterRow kPipeGrooveDiameters[27];
extern const TrapezoidalGrooveRow kTrapezoidalGrooves[23];
