#pragma once
// Hexagon nuts of group 0: the thirteen standards of the standard list and
// their tables (the two high-nut standards "15523-70" and "15524-70" share
// one table). A table lists every size its standard has; a size whose row we
// do not hold is offered all the same and has no row.
#include "fasteners/nuts/nut_types.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <span>

// Row layouts: A (reduced width across flats, accuracy class А), B, and C
// (with the washer-face height c).
enum class HexNutLayout { A, B, C };

struct HexNutStandard {
    NutStandard standard;
    const char16_t* text; // the list text, "5915-70"
    const char16_t* title; // the full name the window shows
    HexNutLayout layout;
    bool reducedFlats; // S from size 8 up in the reduced series
};

// The standards in list order: the list index is the index into this span.
std::span<const HexNutStandard> hexNutStandards();
// The index of a list text (exact match), or -1.
int hexNutStandardIndex(const QString& text);

// The keys of a standard's table in table order ("(14)": second choice in
// brackets, decimal commas); empty for a standard of the slotted nuts.
QStringList hexNutKeys(NutStandard standard);
// The numbers of a held row.
struct HexNutFields {
    double coarsePitch;
    std::optional<double> Pf; // fine pitch; none below size 8
    double S; // width across flats
    double e; // width across corners, min
    double daMin; // countersink diameter
    double daMax;
    double dw; // bearing-face diameter, min
    std::optional<double> cMax; // washer-face height, layout C only
    std::optional<double> cMin;
    double m; // nut height
    double mass1000; // kg per 1000 steel nuts

    bool operator==(const HexNutFields&) const = default;
};
// The held row of a key; none when the key is none of the table's or its
// row is not held.
std::optional<HexNutFields> hexNutFields(NutStandard standard, const QString& key);

// The columns that depend on the size alone, which every table holds alike
// (S by the standard's series from size 8 up, dw below size 8); what a size
// shows when its row is not held. None for a key that is none of the standard's table.
struct HexNutSizeColumns {
    double d; // nominal diameter: the key's number, brackets dropped
    std::optional<double> Pf; // none below size 8
    double daMin;
    double daMax;
    double S;
    std::optional<double> dw; // bearing-face diameter, the same in every table below size 8
};
std::optional<HexNutSizeColumns> hexNutSizeColumns(NutStandard standard, const QString& key);

// The nominal diameter of a size key: "(14)" is 14, "(3,5)" 3.5, "1,6" 1.6;
// none for text that is no number.
std::optional<double> nutSizeDiameter(const QString& key);
