/*
 * Turns a stud's inputs into its captions and designation. The thread is looked up only among the
 * coarse-pitch sizes, and its record's diameter gives the pitch P and the table values. Each nut
 * height and washer thickness is written as text and then parsed back, so the allowance adds
 * exactly what the labels show. The failure field moves on as each stage passes, and chooseLength
 * decides the rest.
 */
#include "fasteners/length/stud_length.h"

#include "common/number_text.h"
#include "common/metric_pitch.h"
#include "fasteners/metiz.h"

using namespace Qt::StringLiterals;

StudLengthOutcome computeStudLength(const StudLengthInput& input)
{
    StudLengthOutcome out;
    // Set before each stage's checks, so an early return reports the stage it stopped at.
    out.failure = LengthFailure::UnknownThread;
    const std::optional<StudRecord> record = studSizes(StudPitch::Coarse).contains(input.thread)
        ? studRecord(input.standard, input.thread)
        : std::nullopt;
    const std::optional<double> P = record ? coarseMetricPitch(record->d) : std::nullopt;
    if (!P)
        return out;
    const double d = record->d;

    out.pitches = lengthText(3 * *P);
    out.upperNut = lengthText(Fasteners::nutHeight(input.upperNut, d));
    out.upperWasher = lengthText(Fasteners::washerThickness(input.upperWasher, d));
    out.lowerWasher = lengthText(Fasteners::washerThickness(input.lowerWasher, d));
    out.lowerNut = lengthText(Fasteners::nutHeight(input.lowerNut, d));

    // The sum adds what the labels show, in this order.
    const std::optional<double> p3 = parseNumber(out.pitches);
    const std::optional<double> m1 = parseNumber(out.upperNut);
    const std::optional<double> s1 = parseNumber(out.upperWasher);
    const std::optional<double> s2 = parseNumber(out.lowerWasher);
    const std::optional<double> m2 = parseNumber(out.lowerNut);
    const bool through = record->joint == StudJoint::Through;
    if (!p3)
        return out;
    out.failure = LengthFailure::NoNut;
    // The lower nut and washer are needed only for a through joint; a screw-in stud is computed
    // even when their texts give no value.
    if (!m1 || (through && !m2))
        return out;
    out.failure = LengthFailure::NoWasher;
    if (!s1 || (through && !s2))
        return out;
    // Screw-in example with P = 1.5, m1 = 10 and s1 = 2.5: 4.5 + 10 + 2.5 = 17; a through joint
    // also adds s2, m2 and a second 3P.
    const double sum = through ? ((((*p3 + *m1) + *s1) + *s2) + *m2) + *p3 : (*p3 + *m1) + *s1;

    static const FastenerWords words {u"Шпилька"_s, u"Превышена длина шпильки по ГОСТ"_s, &Fasteners::roundUpStudLength};
    const LengthChoice choice = chooseLength(words, input.thread, input.standard,
        LengthRange {double(record->shortest), double(record->longest)}, sum, 0, 0, input.thickness);
    out.failure = choice.failure;
    out.largestA = choice.largestA;
    out.result = choice.result;
    return out;
}

QStringList studNuts(const QString& thread)
{
    // A thread outside the coarse-pitch sizes gets an empty list, which empties both nut lists.
    const std::optional<double> d = studSizes(StudPitch::Coarse).contains(thread) ? studDiameter(thread) : std::nullopt;
    return d ? Fasteners::nutStandardsFor(*d) : QStringList();
}
