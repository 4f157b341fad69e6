#pragma once
// Metric thread for instrument making: 271 nominal diameters from 3,5 to
// 400, each with the pitches its table row allows, and the profile
// dimensions of the bolt or the nut for a diameter and pitch.
#include "threads/thread_profile.h"

#include <QString>
#include <QStringList>

// The diameter list, ascending, decimal comma, no blanks ("3,5" … "400").
const QStringList& instrumentMetricDiameters();

// The pitch series "0,25" … "2".
const QStringList& instrumentMetricPitchSeries();

// The pitches a diameter text allows, ascending; the largest, the last, is
// the one chosen. A text no row names takes the row of the largest
// diameters (pitch 2).
QStringList instrumentMetricPitches(const QString& diameter);

struct InstrumentMetricInput {
    QString diameter; // list text
    QString pitch; // list text
    ThreadSide side = ThreadSide::Bolt;
};

// The captions of the sketch; all empty when a text is no number.
struct InstrumentMetricOutcome {
    QString D1; // major diameter
    QString D2; // pitch diameter
    QString D3; // minor diameter
    QString h; // working height
    QString P; // pitch
    QString radius; // root radius (shown for the bolt only)
    QString designation;
    bool radiusShown = true;
};

InstrumentMetricOutcome computeInstrumentMetric(const InstrumentMetricInput& input);
