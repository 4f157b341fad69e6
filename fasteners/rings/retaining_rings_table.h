#pragma once
// Size tables of the flat retaining rings: rings for shafts (80 nominal
// diameters, 4 to 200 mm) and rings for holes (92, 8 to 320 mm). A size's row
// is found by its position in the diameter list, as the window's list holds
// the diameters in table order; it holds the eight dimensions of the ring and
// its groove.
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

enum class RingKind {
    Shafts, // "для валов"
    Holes, // "для отверстий"
};

// The dimensions of one size, in mm.
struct RingSize {
    double ring = 0; // inner diameter (shafts) or outer diameter (holes)
    std::optional<double> hole; // hole in each lug; none where the size has no holed lugs
    double thickness = 0;
    double width = 0; // radial width b
    double gap = 0; // opening between the ends
    double groove = 0; // groove diameter
    double grooveWidth = 0;
    double endDistance = 0; // least distance from the groove to the end face
};

struct RingTableRow {
    const char16_t* diameter; // the list's text of the nominal diameter
    RingSize size;
};

std::span<const RingTableRow> ringTable(RingKind kind);

// The nominal diameters of the kind as the list shows them, in table order.
QStringList ringDiameters(RingKind kind);

// The size at the position of the kind's list; none outside the table.
std::optional<RingSize> ringSize(RingKind kind, int index);
