#pragma once
// The nail standards' tables: the mass of 1000 nails by shank diameter text
// and length, the head diameters and section sizes by diameter text, and
// the diameters each standard and kind offers with its drawing.
#include <optional>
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

// The standards, in the order of their list.
enum class NailStandard { G4028, G4029, G4030, G4032, G4033, G4034, G4035, G6750, G9870 };
// The kinds of nail of 4028-63 (flat head, round, fluted, fluted with
// bridges) and of 4034-63 (flat head, conical head).
enum class NailKind { FlatHead, Round, Fluted, FlutedBridged, ConicalHead };
// The mass tables of a standard: its own, and the second one of 4034-63
// (conical head).
enum class NailMassTable { Main, Conical };

// Tables of a standard; none where the standard has no such table.
std::span<const NailMassRow> nailMasses(NailStandard standard, NailMassTable table = NailMassTable::Main);
std::span<const NailSizeRow> nailHeads(NailStandard standard);
// The size of the fluted section of 4028-63.
std::span<const NailSizeRow> nailSections();

// The drawings of the nails: flat head, flat head with a blunt end, small
// and large domed head, the fluted shank, the fluted shank with bridges,
// the conical head.
enum class NailSketch { Flat, FlatBlunt, Round, RoundLarge, Fluted, FlutedBridged, Conical };
inline constexpr int kNailSketches = 7;

struct NailDiameterRow {
    NailStandard standard;
    std::optional<NailKind> kind; // none: any kind
    NailSketch sketch;
    std::span<const char16_t* const> diameters;
};
std::span<const NailDiameterRow> nailDiameterRows();
