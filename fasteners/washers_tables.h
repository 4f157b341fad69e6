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
