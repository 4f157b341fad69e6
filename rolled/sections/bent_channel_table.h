#pragma once
// Bent steel channels: the four size lists (equal- and unequal-flange, each
// for two steel classes) as the fixed-width rows that the size list shows.
#include <QString>
#include <QStringList>
#include <optional>

enum class BentChannelList {
    EqualFlangeRimmed,   // equal-flange, rimmed and semi-killed carbon steel
    EqualFlangeKilled,   // equal-flange, killed carbon and low-alloy steel
    UnequalFlangeRimmed, // unequal-flange, rimmed and semi-killed carbon steel
    UnequalFlangeKilled, // unequal-flange, killed carbon and low-alloy steel
};

// The sizes of a channel as the lists write them (decimal commas), mm.
struct EqualFlangeChannel {
    const char16_t* h;
    const char16_t* b;
    const char16_t* S;
    const char16_t* R;
};
struct UnequalFlangeChannel {
    const char16_t* h;
    const char16_t* b;
    const char16_t* b1;
    const char16_t* S;
    const char16_t* R;
};

// The rows of a list in list order, each exactly 26 characters.
const QStringList& bentChannelRows(BentChannelList list);

// Row texts from their values (texts as written in the lists, e.g. "2,5").
// Equal-flange: h 1-3 and b 9-11 right-aligned, S 17-21 left-aligned,
// R 25-26 right-aligned. Unequal-flange: h 1-3, b 7-9, b1 14-15
// right-aligned, S 20-23 left-aligned, R 25-26 right-aligned.
QString equalFlangeRow(const QString& h, const QString& b, const QString& S, const QString& R);
QString unequalFlangeRow(const QString& h, const QString& b, const QString& b1, const QString& S, const QString& R);

// The sizes of a row text of the equal- or unequal-flange lists as the
// sketch shows them: h and b right-aligned in three places, b1 in two (empty
// for equal flanges), S left-aligned in three, R as written. None for a text
// that is no row of the kind.
struct BentChannelSizes {
    QString h, b, b1, S, R;
};
std::optional<BentChannelSizes> bentChannelSizes(bool equalFlange, const QString& row);
