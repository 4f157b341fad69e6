#pragma once
// The records of thread run-outs, undercuts, grooves and chamfers (ГОСТ
// 10549-80), as fixed-width rows cut at 1-based columns:
// - metric, external (37): run-out at 20°, 30°, 45° 1–3, 4–6, 7–9; undercut
//   normal 10–12, reduced 13–15; groove width type 1 normal 16–18, narrow
//   19–21, type 2 22–25; groove diameter 26–30; chamfer with a type 2 groove
//   31–34, with a type 1 groove 35–37;
// - metric, internal (34): run-out normal 1–3, reduced 4–6; undercut normal
//   7–9, reduced 10–13; groove width type 1 normal 14–15, narrow 16–19,
//   type 2 20–23; groove diameter 24–28; chamfer type 2 29–31, type 1 32–34;
// - cylindrical pipe, external (21): run-out at 20°, 30°; undercut normal,
//   reduced; groove width normal, narrow; chamfer, three columns each;
// - cylindrical pipe, internal (11): run-out normal 1–3, reduced 4–6;
//   undercut normal (also the normal groove width) 7–8, reduced (also the
//   narrow width) 9–11;
// - conical pipe (both sides) and conical inch, external (10): run-out 1–3,
//   undercut 4–6, groove width 7, chamfer 8–10; conical inch, internal (9):
//   1–3, 4–5, 6, 7–9;
// - trapezoidal (14): groove width 1–3, groove diameter 4–11, chamfer 12–14.

struct RunOutRecord {
    const char16_t* key;
    const char16_t* external;
    const char16_t* internal;
};

struct ConicalRunOutRecord {
    const char16_t* pipeExternal;
    const char16_t* pipeInternal;
    const char16_t* inchExternal;
    const char16_t* inchInternal;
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

extern const RunOutRecord kMetricRunOuts[24];
extern const RunOutRecord kCylindricalPipeRunOuts[4];
extern const ConicalRunOutRecord kConicalRunOuts[4];
extern const GrooveDiameterRow kPipeGrooveDiameters[27];
extern const RunOutRecord kTrapezoidalGrooves[23];
