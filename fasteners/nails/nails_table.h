#pragma once
// The nail standards' tables: the mass of 1000 nails by shank diameter text
// and length, the head diameters and section sizes by diameter text, and
// the diameters each standard and kind offers with its drawing.
#include <span>

struct NailMassRow {
    const char16_t* diameter;
    int length; // mm
    double mass; // kg per 1000 pieces
};

struct NailSizeRow {
    const char16_t* diameter;
    double size; // mm
};

// Tables of a standard by its index in the standards' list (0 "4028-63" …
// 8 "9870-61"); `table` 1 is the second table of 4034-63 (conical head).
std::span<const NailMassRow> nailMasses(int standard, int table = 0);
std::span<const NailSizeRow> nailHeads(int standard);
// The size of the fluted section of 4028-63.
std::span<const NailSizeRow> nailSections();

// The drawings of the nails: flat head, flat head with a blunt end, small
// and large domed head, the fluted shank, the fluted shank with bridges,
// the conical head.
enum class NailSketch { Flat, FlatBlunt, Round, RoundLarge, Fluted, FlutedBridged, Conical };
inline constexpr int kNailSketches = 7;

struct NailDiameterRow {
    int standard;
    int kind; // -1: any kind
    NailSketch sketch;
    std::span<const char16_t* const> diameters;
};
std::span<const NailDiameterRow> nailDiameterRows();
