/*
 * Holds the nail standards' data as constant arrays and hands them out as spans: the mass of 1000
 * nails by diameter text and length, head diameters, the fluted section of 4028-63 and, per
 * standard and kind, the drawing and offered diameters. Every array has static storage, so each
 * returned span stays valid for the whole run. Diameters are texts with a decimal comma, and the
 * mass, head and section rows use the same strings as the diameter lists.
 */
#include "fasteners/nails/nails_table.h"

namespace {

// clang-format off
// Mass of 1000 nails in kg: diameter text, length in mm, mass. GOST 4028-63
// (the same mass for every kind).
constexpr NailMassRow k4028Masses[] = {
    { u"0,8", 8, 0.032 }, { u"0,8", 12, 0.051 }, { u"1", 16, 0.1 }, { u"1,2", 16, 0.147 }, { u"1,2", 20, 0.183 },
    { u"1,2", 25, 0.219 }, { u"1,4", 25, 0.302 }, { u"1,4", 32, 0.385 }, { u"1,4", 40, 0.482 },
    { u"1,6", 25, 0.397 }, { u"1,6", 40, 0.633 }, { u"1,6", 50, 0.791 }, { u"1,8", 32, 0.64 },
    { u"1,8", 40, 0.787 }, { u"1,8", 50, 0.967 }, { u"1,8", 60, 1.16 }, { u"2", 40, 0.949 }, { u"2", 50, 1.19 },
    { u"2,5", 50, 1.87 }, { u"2,5", 60, 2.23 }, { u"3", 70, 3.77 }, { u"3", 80, 4.33 }, { u"3,5", 90, 6.6 },
    { u"4", 100, 9.5 }, { u"4", 120, 11.5 }, { u"5", 120, 17.8 }, { u"5", 150, 21.9 }, { u"6", 150, 32.4 },
    { u"6", 200, 43.1 }, { u"8", 250, 96.2 },
};
// GOST 4029-63.
constexpr NailMassRow k4029[] = {
    { u"2", 20, 0.482 }, { u"2", 25, 0.605 }, { u"2,5", 32, 1.22 }, { u"2,5", 40, 1.52 }, { u"3", 40, 2.23 },
};
// GOST 4030-63: its one size.
constexpr NailMassRow k4030[] = { { u"3,5", 40, 2.67 } };
// GOST 4032-63.
constexpr NailMassRow k4032[] = {
    { u"0,8", 10, 0.027 }, { u"1", 16, 0.085 }, { u"1,2", 20, 0.167 }, { u"1,6", 25, 0.36 }, { u"1,6", 32, 0.471 },
    { u"2", 40, 0.935 },
};
// GOST 4033-63.
constexpr NailMassRow k4033[] = { { u"1,6", 12, 0.18 }, { u"1,6", 16, 0.213 }, { u"2", 20, 0.462 } };
// GOST 4034-63, flat head.
constexpr NailMassRow k4034Flat[] = {
    { u"1,4", 25, 0.291 }, { u"1,4", 30, 0.351 }, { u"1,6", 25, 0.394 }, { u"1,6", 35, 0.46 },
    { u"1,8", 32, 0.641 }, { u"1,8", 40, 0.783 }, { u"1,8", 45, 0.883 }, { u"2", 40, 0.99 }, { u"2", 45, 1.11 },
    { u"2,2", 50, 1.49 }, { u"2,5", 50, 1.92 }, { u"2,5", 60, 2.29 }, { u"3", 70, 3.82 }, { u"3", 80, 4.38 },
};
// GOST 4034-63, conical head.
constexpr NailMassRow k4034Conical[] = {
    { u"1,6", 25, 0.384 }, { u"1,6", 35, 0.53 }, { u"1,8", 32, 0.61 }, { u"1,8", 40, 0.784 },
    { u"1,8", 45, 0.884 }, { u"2", 40, 0.97 }, { u"2", 45, 1.12 }, { u"2,2", 50, 1.49 }, { u"2,5", 50, 1.91 },
    { u"2,5", 60, 2.28 }, { u"3", 70, 3.81 }, { u"3", 80, 4.36 },
};
// GOST 4035-63.
constexpr NailMassRow k4035[] = {
    { u"1,2", 50, 0.442 }, { u"1,4", 60, 0.722 }, { u"1,4", 70, 0.843 }, { u"1,6", 80, 1.29 },
    { u"1,6", 100, 1.59 }, { u"1,8", 120, 2.37 }, { u"1,8", 150, 3.17 },
};
// GOST 6750-75.
constexpr NailMassRow k6750[] = {
    { u"1,2", 20, 0.215 }, { u"1,6", 20, 0.396 }, { u"1,6", 30, 0.565 }, { u"2", 20, 0.622 }, { u"2", 30, 0.899 },
    { u"2", 40, 1.195 }, { u"2,5", 30, 1.412 }, { u"2,5", 40, 1.868 }, { u"2,5", 50, 2.303 },
    { u"3", 30, 1.985 }, { u"3", 40, 2.642 }, { u"3", 50, 3.275 }, { u"3", 60, 3.961 }, { u"3,5", 50, 4.514 },
    { u"3,5", 60, 5.457 }, { u"3,5", 70, 6.31 }, { u"4", 50, 5.74 }, { u"4", 60, 6.978 }, { u"4", 70, 8.09 },
    { u"4", 80, 9.202 }, { u"5", 50, 9.129 }, { u"5", 60, 11.09 }, { u"5", 70, 12.85 }, { u"5", 80, 14.58 },
    { u"5", 90, 16.33 }, { u"5", 100, 18.27 },
};
// GOST 9870-61.
constexpr NailMassRow k9870[] = { { u"4", 90, 10.5 }, { u"4", 100, 10.93 }, { u"4", 120, 13.3 },
    { u"4,5", 120, 15.84 } };

// Head diameters in mm by diameter text.
constexpr NailSizeRow k4028Heads[] = { { u"1,8", 3.5 }, { u"2", 4 }, { u"2,5", 5 }, { u"3", 6 }, { u"3,5", 7 },
    { u"4", 7.5 }, { u"5", 9 }, { u"6", 11 }, { u"8", 14 } };
// 1,6 mm takes 2,8 where the formula of the others would give 2,9.
constexpr NailSizeRow k4032Heads[] = { { u"1,6", 2.8 } };
// Covers each diameter of both 4034-63 lists; the conical-head diameters are a subset of the
// flat-head ones, so one head table serves both kinds.
constexpr NailSizeRow k4034Heads[] = { { u"1,4", 3.5 }, { u"1,6", 4 }, { u"1,8", 4.5 }, { u"2", 5 }, { u"2,2", 5.5 },
    { u"2,5", 6 }, { u"3", 6.5 } };
// One head size for each of the four 4035-63 diameters.
constexpr NailSizeRow k4035Heads[] = { { u"1,2", 2 }, { u"1,4", 2.5 }, { u"1,6", 2.8 }, { u"1,8", 3.2 } };
// One head size for each diameter in kD6750, in the same order.
constexpr NailSizeRow k6750Heads[] = { { u"1,2", 2.6 }, { u"1,6", 3.5 }, { u"2", 5 }, { u"2,5", 6 }, { u"3", 6.5 },
    { u"3,5", 8 }, { u"4", 9 }, { u"5", 11 } };
// Section A-A of the fluted shanks of 4028-63.
constexpr NailSizeRow kSections[] = { { u"2", 1.75 }, { u"2,5", 2.2 }, { u"3", 2.65 }, { u"3,5", 3.1 },
    { u"4", 3.55 }, { u"5", 4.45 }, { u"6", 5.3 }, { u"8", 7.13 } };

// Diameters offered by standard and kind, in list order.
constexpr const char16_t* kFlat4028[] = { u"0,8", u"1", u"1,2", u"1,4", u"1,6" };
// Round nails of 4028-63 take the diameters 1,8 to 8, and k4028Heads has a row for each of them,
// while the flat-head diameters 0,8 to 1,6 in kFlat4028 have none.
constexpr const char16_t* kRound4028[] = { u"1,8", u"2", u"2,5", u"3", u"3,5", u"4", u"5", u"6", u"8" };
// Shared by the fluted and fluted-with-bridges kinds; kSections has a section size for each of
// these eight diameters, and their masses come from k4028Masses like those of the other kinds.
constexpr const char16_t* kFluted4028[] = { u"2", u"2,5", u"3", u"3,5", u"4", u"5", u"6", u"8" };
constexpr const char16_t* kD4029[] = { u"2", u"2,5", u"3" };
constexpr const char16_t* kD4030[] = { u"3,5" };
constexpr const char16_t* kD4032[] = { u"0,8", u"1", u"1,2", u"1,6", u"2" };
constexpr const char16_t* kD4033[] = { u"1,6", u"2" };
constexpr const char16_t* kFlat4034[] = { u"1,4", u"1,6", u"1,8", u"2", u"2,2", u"2,5", u"3" };
// The conical-head kind lacks 1,4, which only the flat-head mass table k4034Flat lists.
constexpr const char16_t* kConical4034[] = { u"1,6", u"1,8", u"2", u"2,2", u"2,5", u"3" };
constexpr const char16_t* kD4035[] = { u"1,2", u"1,4", u"1,6", u"1,8" };
constexpr const char16_t* kD6750[] = { u"1,2", u"1,6", u"2", u"2,5", u"3", u"3,5", u"4", u"5" };
constexpr const char16_t* kD9870[] = { u"4", u"4,5" };

// Rows with no kind apply to the standard whatever kind is asked; 4028-63 and 4034-63 have one row
// per kind, and the two fluted kinds differ only in drawing, sharing kFluted4028. The sketch field
// indexes the window's drawing array, which is kept in NailSketch order.
constexpr NailDiameterRow kDiameterRows[] = {
    { NailStandard::G4028, NailKind::FlatHead, NailSketch::Flat, kFlat4028 },
    { NailStandard::G4028, NailKind::Round, NailSketch::Conical, kRound4028 },
    { NailStandard::G4028, NailKind::Fluted, NailSketch::Fluted, kFluted4028 },
    { NailStandard::G4028, NailKind::FlutedBridged, NailSketch::FlutedBridged, kFluted4028 },
    { NailStandard::G4029, std::nullopt, NailSketch::Flat, kD4029 },
    { NailStandard::G4030, std::nullopt, NailSketch::Conical, kD4030 },
    { NailStandard::G4032, std::nullopt, NailSketch::Round, kD4032 },
    { NailStandard::G4033, std::nullopt, NailSketch::RoundLarge, kD4033 },
    { NailStandard::G4034, NailKind::FlatHead, NailSketch::Flat, kFlat4034 },
    { NailStandard::G4034, NailKind::ConicalHead, NailSketch::Conical, kConical4034 },
    { NailStandard::G4035, std::nullopt, NailSketch::FlatBlunt, kD4035 },
    { NailStandard::G6750, std::nullopt, NailSketch::Conical, kD6750 },
    { NailStandard::G9870, std::nullopt, NailSketch::Flat, kD9870 },
};

// clang-format on

} // namespace

// The Conical table exists only for 4034-63, and any other standard gets an empty span, so no row
// can match; the Main table is the standard's own list, which for 4034-63 is the flat-head one.
std::span<const NailMassRow> nailMasses(NailStandard standard, NailMassTable table)
{
    if (table == NailMassTable::Conical)
        return standard == NailStandard::G4034 ? std::span<const NailMassRow>(k4034Conical)
                                               : std::span<const NailMassRow>();
    switch (standard) {
    case NailStandard::G4028:
        return k4028Masses;
    case NailStandard::G4029:
        return k4029;
    case NailStandard::G4030:
        return k4030;
    case NailStandard::G4032:
        return k4032;
    case NailStandard::G4033:
        return k4033;
    case NailStandard::G4034:
        return k4034Flat;
    case NailStandard::G4035:
        return k4035;
    case NailStandard::G6750:
        return k6750;
    case NailStandard::G9870:
        break;
    }
    // Reached for G9870 through its break and for any value the switch has no case for, so a Main
    // lookup never returns an empty span.
    return k9870;
}

// Only 4028-63, 4032-63, 4034-63, 4035-63 and 6750-75 have head rows; the four other standards get
// an empty span, and 4032-63 lists only its 1,6 mm exception.
std::span<const NailSizeRow> nailHeads(NailStandard standard)
{
    switch (standard) {
    case NailStandard::G4028:
        return k4028Heads;
    case NailStandard::G4032:
        return k4032Heads;
    case NailStandard::G4034:
        return k4034Heads;
    case NailStandard::G4035:
        return k4035Heads;
    case NailStandard::G6750:
        return k6750Heads;
    case NailStandard::G4029:
    case NailStandard::G4030:
    case NailStandard::G4033:
    case NailStandard::G9870:
        break;
    }
    return {};
}

// Sections belong to the fluted kinds of 4028-63 alone, so no standard is taken.
std::span<const NailSizeRow> nailSections() { return kSections; }

// The whole table, in declaration order.
std::span<const NailDiameterRow> nailDiameterRows() { return kDiameterRows; }
