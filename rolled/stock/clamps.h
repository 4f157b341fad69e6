#pragma once
// Clamps of ГОСТ 24137-80: a U-shaped bar of diameter M bent around a pipe
// of diameter D and threaded over a length b at both ends. For the chosen
// diameter (rolled/stock/clamps_table.h), a material or typed density and a
// count, the captions of the sketch's labels, the developed length of the
// bar, the designation and the mass. The thread's pitch comes from
// coarseMetricPitch (common/metric_pitch.h).
#include "common/sketch_labels.h"

#include <QString>
#include <QStringList>
#include <array>

// The sketch's labels: D, H, the thread M, D + M (the legs' axes apart), b
// and the developed length; the computation writes them by the dimension
// each shows and places them (clamps.cpp).
inline constexpr int kClampLabels = 6;

struct ClampsInput {
    QString diameter; // the list's chosen diameter
    QString material; // a material of fastenerMaterials() or a typed density
    QString count;
};

enum class ClampsFailure {
    None,
    NoSize, // a diameter text of no table row: nothing is computed
    NoDensity, // a density text that is no number: no mass
    NoCount, // an empty, negative or unreadable count (or a mass too large): no mass
};

struct ClampsOutcome {
    ClampsFailure failure = ClampsFailure::NoSize;
    std::array<QString, kClampLabels> labels;
    LabelPlaces<kClampLabels> places; // twips inside the sketch's frame
    QString designation;
    QString mass; // kg
};

// The window's computation.
ClampsOutcome computeClamps(const ClampsInput& input);

// The materials of the list, in its order.
const QStringList& clampMaterials();
