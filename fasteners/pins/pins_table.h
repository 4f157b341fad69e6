#pragma once
// The pins' size tables, one per standard, one row per nominal diameter in
// list order: the key as the list shows it, then mm. A text field is shown
// as it stands (blanks kept); a number is computed with or shown as a number.
#include "common/keyed_rows.h"
#include "fasteners/pins/pins_types.h"

#include <QString>
#include <span>

// 3128-70, cylindrical pins: chamfer and rounded end.
struct Pin3128Row {
    const char16_t* key;
    const char16_t* chamfer;
    const char16_t* roundedEnd;
    double shortest, longest;
};
// 3129-70, taper pins.
struct Pin3129Row {
    const char16_t* key;
    double chamfer, roundedEnd;
    double shortest, longest;
};
// 9464-79, taper pins with an internal thread: the thread as "М4" and its
// diameter, the thread length.
struct Pin9464Row {
    const char16_t* key;
    double chamfer, endLength;
    const char16_t* thread;
    double threadDiameter;
    const char16_t* threadLength;
    double shortest, longest;
};
// 9465-79, taper pins with a threaded stud: the length shown as a maximum,
// the stud's thread and its length range ("14-15,6") with its upper end.
struct Pin9465Row {
    const char16_t* key;
    double chamfer, maxLength;
    const char16_t* studThread;
    const char16_t* studLength;
    double upperStud;
    double shortest, longest;
};
// 10774-80, rivet-type cylindrical pins: the depth and diameter of the holes.
struct Pin10774Row {
    const char16_t* key;
    const char16_t* chamfer;
    const char16_t* holeDepth;
    double holeDiameter;
    double shortest, longest;
};
// 12207-79, cylindrical pins with an internal thread: thread length, thread
// as "М2,5" and its diameter, the end view's dimension.
struct Pin12207Row {
    const char16_t* key;
    double chamfer;
    const char16_t* threadLength;
    const char16_t* thread;
    double threadDiameter;
    double endView;
    double shortest, longest;
};

std::span<const Pin3128Row> pin3128Rows();
std::span<const Pin3129Row> pin3129Rows();
std::span<const Pin9464Row> pin9464Rows();
std::span<const Pin9465Row> pin9465Rows();
std::span<const Pin10774Row> pin10774Rows();
std::span<const Pin12207Row> pin12207Rows();

// The row of the diameter, compared exactly; none for any other text.
template <class Row> const Row* findPinRow(std::span<const Row> rows, const QString& diameter)
{
    return findKeyed(rows, &Row::key, diameter);
}

// Calls f with the rows of the standard; with no rows for a value outside
// the standards.
template <class F> auto withPinRows(PinStandard standard, F&& f)
{
    switch (standard) {
    case PinStandard::Cylindrical:
        return f(pin3128Rows());
    case PinStandard::Taper:
        return f(pin3129Rows());
    case PinStandard::TaperInternalThread:
        return f(pin9464Rows());
    case PinStandard::TaperThreadedStud:
        return f(pin9465Rows());
    case PinStandard::CylindricalRivet:
        return f(pin10774Rows());
    case PinStandard::CylindricalInternalThread:
        return f(pin12207Rows());
    }
    return f(std::span<const Pin3128Row>());
}
