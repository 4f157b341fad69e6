#pragma once
// The washers' tables: one fixed-width row of text per size, keyed by the
// size as the size list shows it (second-choice sizes in parentheses), the
// values written with decimal commas and cut at the columns each table's
// comment gives (common/fixed_row.h).
#include <span>

struct WasherRow {
    const char16_t* key;
    const char16_t* row;
};

// Plain washers 11371-78, reduced 10450-78 and enlarged 6958-78: columns
// 1-4 inner diameter of class C, 5-8 inner diameter of class A ("0" where
// the class lacks the size), 9-11 outer diameter, 12-14 thickness, mm.
std::span<const WasherRow> plainWasherRows();
std::span<const WasherRow> reducedWasherRows();
std::span<const WasherRow> enlargedWasherRows();

// Spring washers 6402-70: 1-4 d, 5-7 and 8-10 width and thickness of the
// light section, 11-13 normal, 14-16 heavy, 17-19 extra heavy section, 20-23
// k of execution 2, mm.
std::span<const WasherRow> springWasherRows();
// Washers for pins 9649-78 (keyed by the pin diameter): 1-3 D, 4-6 s, mm.
std::span<const WasherRow> pinWasherRows();
// Tapered washers 10906-78: 1-3 d, 4-5 side B, 6-8 thickness H, mm.
std::span<const WasherRow> taperedWasherRows();
// Quick-release thrust washers 11648-75 by shaft range: 1-3 d, 4-5 D, 6-8 s,
// 9-11 and 12-15 dimensions, 16-18 and 19-21 radii, mm; 31-35 kg per 1000.
std::span<const WasherRow> quickReleaseWasherRows();
// Multi-tab lock washers 11872-89, 47 characters (see the table's comment).
std::span<const WasherRow> multiTabWasherRows();
// Lock washers with a tab 13463-77 and 13464-77, 24 characters (the row of
// size 5 of 13463-77 holds 25), and with a nose 13465-77 and 13466-77, 31.
std::span<const WasherRow> tabWasherRows();
std::span<const WasherRow> reducedTabWasherRows();
std::span<const WasherRow> noseWasherRows();
std::span<const WasherRow> reducedNoseWasherRows();
