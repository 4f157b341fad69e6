/*
 * Holds the four bent-channel size lists as string tables and serves them in two forms: as
 * fixed-width row texts for the size list, and as a lookup from such a text back to its sizes,
 * padded for the sketch. The same row builders make both the list entries and the hash keys, so a
 * row picked from a list is found again in the hash of its kind. Rows and hashes are built once,
 * on the first call, into function-local statics. The killed unequal-flange list is the rimmed one
 * with two entries replaced by position.
 */
#include "rolled/sections/bent_channel_table.h"

#include <QHash>

#include <span>

using namespace Qt::StringLiterals;

namespace {

// GOST 8278-83 (equal-flange) and GOST 8281-80 (unequal-flange) bent steel
// channels. Sizes in mm as h, b, S, R (equal-flange) or h, b, b1, S, R
// (unequal-flange), written as the lists show them, in the order of the size
// lists; the row texts are built from them by the layouts of the header.
// clang-format off
// Equal flanges, rimmed and semi-killed steel (173 rows): by h, then b, then
// S; 32-35-3-5 stands before 32-32-2-3.
const EqualFlangeChannel kEqualFlangeRimmed[] = {
    { u"25",  u"26",  u"2",   u"3" },
    { u"25",  u"30",  u"2",   u"3" },
    { u"28",  u"27",  u"2,5", u"4" },
    { u"30",  u"25",  u"3",   u"5" },
    { u"30",  u"30",  u"2",   u"3" },
    { u"32",  u"35",  u"3",   u"5" },
    { u"32",  u"32",  u"2",   u"3" },
    { u"38",  u"95",  u"2,5", u"3" },
    { u"40",  u"20",  u"2",   u"3" },
    { u"40",  u"20",  u"3",   u"5" },
    { u"40",  u"30",  u"2",   u"3" },
    { u"40",  u"30",  u"2,5", u"3" },
    { u"40",  u"40",  u"2",   u"3" },
    { u"40",  u"40",  u"2,5", u"3" },
    { u"40",  u"40",  u"3",   u"5" },
    { u"42",  u"42",  u"4",   u"6" },
    { u"43",  u"45",  u"2",   u"3" },
    { u"45",  u"25",  u"3",   u"5" },
    { u"45",  u"31",  u"2",   u"3" },
    { u"48",  u"70",  u"5",   u"7" },
    { u"50",  u"30",  u"2",   u"3" },
    { u"50",  u"30",  u"2,5", u"3" },
    { u"50",  u"32",  u"2,5", u"3" },
    { u"50",  u"40",  u"2",   u"3" },
    { u"50",  u"40",  u"2,5", u"3" },
    { u"50",  u"40",  u"3",   u"4" },
    { u"50",  u"40",  u"4",   u"6" },
    { u"50",  u"47",  u"6",   u"9" },
    { u"50",  u"50",  u"2,5", u"3" },
    { u"50",  u"50",  u"3",   u"4" },
    { u"50",  u"50",  u"4",   u"6" },
    { u"60",  u"26",  u"2,5", u"4" },
    { u"60",  u"30",  u"2,5", u"3" },
    { u"60",  u"30",  u"3",   u"5" },
    { u"60",  u"32",  u"2,5", u"3" },
    { u"60",  u"32",  u"3",   u"4" },
    { u"60",  u"32",  u"4",   u"6" },
    { u"60",  u"40",  u"2",   u"3" },
    { u"60",  u"40",  u"3",   u"4" },
    { u"60",  u"50",  u"3",   u"5" },
    { u"60",  u"60",  u"3",   u"4" },
    { u"60",  u"60",  u"4",   u"6" },
    { u"60",  u"80",  u"3",   u"5" },
    { u"60",  u"90",  u"5",   u"7" },
    { u"63",  u"21",  u"2,2", u"3" },
    { u"65",  u"75",  u"4",   u"6" },
    { u"68",  u"27",  u"1",   u"2" },
    { u"70",  u"30",  u"2",   u"3" },
    { u"70",  u"40",  u"3",   u"5" },
    { u"70",  u"50",  u"3",   u"5" },
    { u"70",  u"50",  u"4",   u"6" },
    { u"70",  u"60",  u"4",   u"6" },
    { u"78",  u"46",  u"6",   u"9" },
    { u"80",  u"25",  u"4",   u"6" },
    { u"80",  u"32",  u"4",   u"6" },
    { u"80",  u"35",  u"4",   u"6" },
    { u"80",  u"40",  u"2,5", u"3" },
    { u"80",  u"40",  u"3",   u"4" },
    { u"80",  u"50",  u"4",   u"6" },
    { u"80",  u"60",  u"3",   u"4" },
    { u"80",  u"60",  u"4",   u"6" },
    { u"80",  u"60",  u"6",   u"9" },
    { u"80",  u"80",  u"3",   u"4" },
    { u"80",  u"80",  u"4",   u"6" },
    { u"80",  u"85",  u"4",   u"6" },
    { u"80",  u"100", u"6",   u"9" },
    { u"90",  u"50",  u"3,5", u"5" },
    { u"90",  u"54",  u"5",   u"7" },
    { u"90",  u"100", u"2,5", u"4" },
    { u"100", u"40",  u"2,5", u"3" },
    { u"100", u"40",  u"3",   u"5" },
    { u"100", u"50",  u"3",   u"4" },
    { u"100", u"50",  u"4",   u"6" },
    { u"100", u"50",  u"5",   u"7" },
    { u"100", u"50",  u"6",   u"9" },
    { u"100", u"60",  u"3",   u"4" },
    { u"100", u"60",  u"4",   u"6" },
    { u"100", u"80",  u"3",   u"4" },
    { u"100", u"80",  u"4",   u"6" },
    { u"100", u"80",  u"5",   u"7" },
    { u"100", u"100", u"3",   u"5" },
    { u"100", u"100", u"6",   u"9" },
    { u"100", u"160", u"4",   u"6" },
    { u"104", u"20",  u"2",   u"3" },
    { u"106", u"50",  u"4",   u"6" },
    { u"108", u"70",  u"6",   u"9" },
    { u"110", u"26",  u"2,5", u"3" },
    { u"110", u"50",  u"4",   u"6" },
    { u"110", u"50",  u"5",   u"7" },
    { u"110", u"100", u"4",   u"6" },
    { u"120", u"25",  u"4",   u"6" },
    { u"120", u"50",  u"3",   u"5" },
    { u"120", u"50",  u"4",   u"6" },
    { u"120", u"50",  u"6",   u"9" },
    { u"120", u"60",  u"4",   u"6" },
    { u"120", u"60",  u"5",   u"7" },
    { u"120", u"60",  u"6",   u"9" },
    { u"120", u"70",  u"5",   u"7" },
    { u"120", u"80",  u"4",   u"6" },
    { u"120", u"80",  u"5",   u"7" },
    { u"140", u"40",  u"2,5", u"3" },
    { u"140", u"40",  u"3",   u"5" },
    { u"140", u"60",  u"3",   u"5" },
    { u"140", u"60",  u"5",   u"7" },
    { u"140", u"60",  u"6",   u"9" },
    { u"140", u"70",  u"5",   u"7" },
    { u"140", u"80",  u"4",   u"6" },
    { u"140", u"80",  u"5",   u"7" },
    { u"145", u"65",  u"3",   u"5" },
    { u"148", u"25",  u"4",   u"6" },
    { u"160", u"40",  u"2",   u"3" },
    { u"160", u"40",  u"3",   u"5" },
    { u"160", u"40",  u"5",   u"7" },
    { u"160", u"50",  u"2,5", u"4" },
    { u"160", u"50",  u"4",   u"6" },
    { u"160", u"50",  u"5",   u"7" },
    { u"160", u"50",  u"6",   u"9" },
    { u"160", u"60",  u"2,5", u"4" },
    { u"160", u"60",  u"3",   u"5" },
    { u"160", u"60",  u"4",   u"6" },
    { u"160", u"60",  u"5",   u"7" },
    { u"160", u"60",  u"6",   u"9" },
    { u"160", u"70",  u"4",   u"6" },
    { u"160", u"80",  u"2,5", u"3" },
    { u"160", u"80",  u"3",   u"5" },
    { u"160", u"80",  u"4",   u"6" },
    { u"160", u"80",  u"5",   u"7" },
    { u"160", u"80",  u"6",   u"9" },
    { u"160", u"100", u"3",   u"5" },
    { u"160", u"100", u"6",   u"9" },
    { u"160", u"120", u"5",   u"7" },
    { u"160", u"120", u"6",   u"9" },
    { u"160", u"160", u"6",   u"9" },
    { u"170", u"60",  u"4",   u"6" },
    { u"170", u"70",  u"5",   u"7" },
    { u"170", u"70",  u"6",   u"9" },
    { u"180", u"40",  u"3",   u"5" },
    { u"180", u"40",  u"4",   u"6" },
    { u"180", u"50",  u"4",   u"6" },
    { u"180", u"70",  u"6",   u"9" },
    { u"180", u"80",  u"4",   u"6" },
    { u"180", u"80",  u"5",   u"7" },
    { u"180", u"80",  u"6",   u"9" },
    { u"180", u"100", u"5",   u"7" },
    { u"180", u"100", u"6",   u"9" },
    { u"180", u"130", u"8",   u"12" },
    { u"185", u"100", u"3",   u"5" },
    { u"200", u"50",  u"3",   u"5" },
    { u"200", u"50",  u"4",   u"6" },
    { u"200", u"80",  u"4",   u"6" },
    { u"200", u"80",  u"5",   u"7" },
    { u"200", u"80",  u"6",   u"9" },
    { u"200", u"100", u"3",   u"5" },
    { u"200", u"100", u"6",   u"9" },
    { u"200", u"180", u"6",   u"9" },
    { u"205", u"38",  u"2,5", u"3" },
    { u"206", u"75",  u"6",   u"9" },
    { u"210", u"57",  u"4",   u"6" },
    { u"250", u"35",  u"3",   u"5" },
    { u"250", u"60",  u"3",   u"5" },
    { u"250", u"60",  u"4",   u"6" },
    { u"250", u"60",  u"5",   u"7" },
    { u"250", u"60",  u"6",   u"9" },
    { u"250", u"125", u"6",   u"9" },
    { u"270", u"100", u"7",   u"10" },
    { u"280", u"60",  u"3,9", u"6" },
    { u"280", u"140", u"5",   u"7" },
    { u"300", u"80",  u"6",   u"9" },
    { u"300", u"100", u"8",   u"12" },
    { u"310", u"100", u"6",   u"9" },
    { u"380", u"65",  u"6",   u"9" },
    { u"400", u"95",  u"8",   u"12" },
    { u"410", u"65",  u"6",   u"9" },
};

// Equal flanges, killed and low-alloy steel (134 rows): by h, then b, then S.
const EqualFlangeChannel kEqualFlangeKilled[] = {
    { u"25",  u"26",  u"2",   u"5" },
    { u"25",  u"30",  u"2",   u"5" },
    { u"30",  u"25",  u"3",   u"7" },
    { u"30",  u"30",  u"2",   u"5" },
    { u"38",  u"95",  u"2,5", u"6" },
    { u"40",  u"20",  u"2",   u"5" },
    { u"40",  u"30",  u"2",   u"5" },
    { u"40",  u"30",  u"2,5", u"6" },
    { u"40",  u"40",  u"2",   u"5" },
    { u"40",  u"40",  u"2,5", u"6" },
    { u"40",  u"40",  u"3",   u"7" },
    { u"48",  u"70",  u"5",   u"12" },
    { u"50",  u"30",  u"2",   u"5" },
    { u"50",  u"30",  u"2,5", u"6" },
    { u"50",  u"40",  u"2",   u"5" },
    { u"50",  u"40",  u"2,5", u"6" },
    { u"50",  u"40",  u"3",   u"7" },
    { u"50",  u"50",  u"2,5", u"6" },
    { u"50",  u"50",  u"3",   u"7" },
    { u"50",  u"50",  u"4",   u"10" },
    { u"50",  u"60",  u"4",   u"10" },
    { u"60",  u"30",  u"2,5", u"6" },
    { u"60",  u"30",  u"3",   u"7" },
    { u"60",  u"32",  u"2,5", u"6" },
    { u"60",  u"32",  u"3",   u"7" },
    { u"60",  u"40",  u"2",   u"5" },
    { u"60",  u"40",  u"3",   u"7" },
    { u"60",  u"50",  u"3",   u"7" },
    { u"60",  u"60",  u"3",   u"7" },
    { u"60",  u"60",  u"4",   u"10" },
    { u"60",  u"90",  u"5",   u"12" },
    { u"65",  u"40",  u"4",   u"10" },
    { u"65",  u"75",  u"4",   u"10" },
    { u"70",  u"40",  u"3",   u"7" },
    { u"70",  u"60",  u"4",   u"10" },
    { u"70",  u"65",  u"4",   u"10" },
    { u"78",  u"46",  u"6",   u"14" },
    { u"80",  u"32",  u"4",   u"10" },
    { u"80",  u"35",  u"4",   u"10" },
    { u"80",  u"40",  u"2,5", u"6" },
    { u"80",  u"40",  u"3",   u"7" },
    { u"80",  u"50",  u"4",   u"10" },
    { u"80",  u"60",  u"3",   u"7" },
    { u"80",  u"60",  u"4",   u"10" },
    { u"80",  u"60",  u"6",   u"14" },
    { u"80",  u"80",  u"3",   u"7" },
    { u"80",  u"80",  u"4",   u"10" },
    { u"80",  u"85",  u"4",   u"10" },
    { u"90",  u"54",  u"5",   u"12" },
    { u"90",  u"115", u"5",   u"12" },
    { u"100", u"40",  u"2,5", u"6" },
    { u"100", u"40",  u"3",   u"7" },
    { u"100", u"50",  u"3",   u"7" },
    { u"100", u"50",  u"4",   u"10" },
    { u"100", u"50",  u"5",   u"12" },
    { u"100", u"50",  u"7",   u"18" },
    { u"100", u"60",  u"3",   u"7" },
    { u"100", u"60",  u"4",   u"10" },
    { u"100", u"80",  u"3",   u"7" },
    { u"100", u"80",  u"4",   u"10" },
    { u"100", u"80",  u"5",   u"12" },
    { u"100", u"120", u"8",   u"20" },
    { u"100", u"160", u"4",   u"10" },
    { u"110", u"26",  u"2,5", u"6" },
    { u"110", u"50",  u"4",   u"10" },
    { u"110", u"50",  u"5",   u"12" },
    { u"120", u"25",  u"4",   u"10" },
    { u"120", u"50",  u"3",   u"7" },
    { u"120", u"60",  u"4",   u"10" },
    { u"120", u"60",  u"5",   u"12" },
    { u"120", u"60",  u"6",   u"14" },
    { u"120", u"75",  u"4",   u"10" },
    { u"120", u"80",  u"4",   u"10" },
    { u"120", u"80",  u"5",   u"12" },
    { u"120", u"90",  u"7",   u"18" },
    { u"120", u"105", u"8",   u"20" },
    { u"130", u"135", u"8",   u"20" },
    { u"140", u"40",  u"2,5", u"6" },
    { u"140", u"60",  u"4",   u"10" },
    { u"140", u"60",  u"5",   u"12" },
    { u"140", u"60",  u"6",   u"14" },
    { u"140", u"70",  u"5",   u"12" },
    { u"140", u"80",  u"4",   u"10" },
    { u"140", u"80",  u"5",   u"12" },
    { u"145", u"65",  u"3",   u"7" },
    { u"145", u"75",  u"5",   u"12" },
    { u"160", u"40",  u"3",   u"7" },
    { u"160", u"40",  u"5",   u"12" },
    { u"160", u"50",  u"4",   u"10" },
    { u"160", u"50",  u"5",   u"12" },
    { u"160", u"60",  u"3",   u"7" },
    { u"160", u"60",  u"4",   u"10" },
    { u"160", u"60",  u"5",   u"10" },
    { u"160", u"60",  u"6",   u"14" },
    { u"160", u"75",  u"8",   u"20" },
    { u"160", u"80",  u"2,5", u"6" },
    { u"160", u"80",  u"4",   u"10" },
    { u"160", u"80",  u"5",   u"12" },
    { u"160", u"120", u"6",   u"14" },
    { u"160", u"160", u"6",   u"14" },
    { u"170", u"70",  u"5",   u"12" },
    { u"170", u"70",  u"6",   u"14" },
    { u"180", u"50",  u"4",   u"10" },
    { u"180", u"70",  u"5",   u"12" },
    { u"180", u"70",  u"6",   u"14" },
    { u"180", u"70",  u"7",   u"18" },
    { u"180", u"80",  u"4",   u"10" },
    { u"180", u"80",  u"5",   u"12" },
    { u"180", u"80",  u"6",   u"14" },
    { u"180", u"80",  u"8",   u"20" },
    { u"180", u"100", u"5",   u"12" },
    { u"180", u"100", u"6",   u"14" },
    { u"180", u"130", u"8",   u"20" },
    { u"200", u"60",  u"4",   u"10" },
    { u"200", u"80",  u"4",   u"10" },
    { u"200", u"80",  u"5",   u"12" },
    { u"200", u"80",  u"6",   u"14" },
    { u"200", u"100", u"5",   u"12" },
    { u"200", u"100", u"6",   u"14" },
    { u"200", u"160", u"8",   u"20" },
    { u"205", u"38",  u"2,5", u"6" },
    { u"206", u"75",  u"6",   u"14" },
    { u"210", u"57",  u"4",   u"10" },
    { u"250", u"25",  u"3",   u"7" },
    { u"250", u"60",  u"4",   u"10" },
    { u"250", u"60",  u"5",   u"12" },
    { u"250", u"60",  u"6",   u"14" },
    { u"250", u"90",  u"8",   u"20" },
    { u"250", u"125", u"6",   u"14" },
    { u"270", u"100", u"7",   u"18" },
    { u"280", u"60",  u"3,9", u"10" },
    { u"280", u"60",  u"6",   u"14" },
    { u"300", u"80",  u"6",   u"14" },
    { u"310", u"100", u"6",   u"14" },
};

// Unequal flanges, rimmed and semi-killed steel (58 rows): by h, then b, then b1, then S.
const UnequalFlangeChannel kUnequalFlangeRimmed[] = {
    { u"32",  u"22",  u"12", u"3",   u"5" },
    { u"32",  u"32",  u"20", u"2",   u"3" },
    { u"32",  u"40",  u"15", u"3",   u"5" },
    { u"32",  u"50",  u"20", u"4",   u"6" },
    { u"35",  u"35",  u"26", u"2,5", u"4" },
    { u"37",  u"60",  u"32", u"3",   u"5" },
    { u"40",  u"32",  u"20", u"2",   u"3" },
    { u"40",  u"40",  u"20", u"2",   u"3" },
    { u"40",  u"50",  u"32", u"3",   u"5" },
    { u"43",  u"106", u"32", u"3",   u"5" },
    { u"45",  u"25",  u"15", u"3",   u"5" },
    { u"50",  u"40",  u"12", u"2,5", u"4" },
    { u"50",  u"40",  u"20", u"2",   u"3" },
    { u"50",  u"48",  u"15", u"3",   u"5" },
    { u"50",  u"50",  u"15", u"3",   u"5" },
    { u"50",  u"50",  u"25", u"2",   u"3" },
    { u"50",  u"50",  u"25", u"3",   u"5" },
    { u"50",  u"50",  u"25", u"4",   u"6" },
    { u"50",  u"55",  u"30", u"2",   u"3" },
    { u"50",  u"60",  u"32", u"3",   u"5" },
    { u"50",  u"60",  u"32", u"4",   u"6" },
    { u"50",  u"92",  u"60", u"3",   u"5" },
    { u"60",  u"40",  u"20", u"2",   u"3" },
    { u"60",  u"50",  u"25", u"3",   u"5" },
    { u"60",  u"60",  u"32", u"3",   u"5" },
    { u"65",  u"55",  u"20", u"2,5", u"4" },
    { u"65",  u"65",  u"40", u"4",   u"6" },
    { u"67",  u"65",  u"35", u"3",   u"5" },
    { u"70",  u"80",  u"50", u"4",   u"6" },
    { u"80",  u"50",  u"25", u"3",   u"5" },
    { u"80",  u"60",  u"32", u"3",   u"5" },
    { u"80",  u"60",  u"40", u"3",   u"5" },
    { u"80",  u"80",  u"40", u"3",   u"5" },
    { u"80",  u"80",  u"40", u"5",   u"7" },
    { u"80",  u"80",  u"50", u"4",   u"6" },
    { u"90",  u"80",  u"50", u"4",   u"6" },
    { u"100", u"50",  u"25", u"3",   u"5" },
    { u"100", u"60",  u"32", u"3",   u"5" },
    { u"100", u"80",  u"40", u"3",   u"5" },
    { u"100", u"80",  u"50", u"4",   u"6" },
    { u"100", u"80",  u"50", u"5",   u"7" },
    { u"100", u"100", u"60", u"4",   u"6" },
    { u"100", u"100", u"60", u"6",   u"9" },
    { u"100", u"180", u"35", u"8",   u"12" },
    { u"120", u"45",  u"35", u"5",   u"7" },
    { u"120", u"60",  u"50", u"5",   u"7" },
    { u"130", u"108", u"50", u"4",   u"6" },
    { u"135", u"50",  u"36", u"4",   u"6" },
    { u"140", u"70",  u"30", u"4",   u"6" },
    { u"144", u"160", u"90", u"6",   u"9" },
    { u"160", u"50",  u"30", u"3",   u"5" },
    { u"160", u"50",  u"30", u"4",   u"6" },
    { u"160", u"80",  u"50", u"5",   u"7" },
    { u"200", u"50",  u"30", u"4",   u"6" },
    { u"270", u"90",  u"72", u"8",   u"12" },
    { u"270", u"90",  u"80", u"6",   u"9" },
    { u"300", u"80",  u"40", u"4",   u"6" },
    { u"300", u"80",  u"40", u"5",   u"7" },
};
// clang-format on

// Unequal flanges, killed and low-alloy steel (58 rows): the rows of the
// rimmed steel, except two with the larger R of killed steel.
struct Replacement {
    // Must equal the position of the rimmed row with the same h, b, b1 and S. Index 13 is
    // 50-48-15-3, where R 5 becomes 7. Index 35 is 90-80-50-4, where R 6 becomes 10.
    int index; // 0-based position in the list
    UnequalFlangeChannel sizes;
};
// Used in two places: by position in bentChannelRows, and as extra keys in unequalFlangeSizes. A
// change here reaches both.
const Replacement kUnequalFlangeKilledChanges[] = {
    { 13, { u"50", u"48", u"15", u"3", u"7" } },
    { 35, { u"90", u"80", u"50", u"4", u"10" } },
};

// With the truncate flag, a text longer than the width is cut to it instead of widening the row.
// Every value in the tables fits its width, so no row loses characters.
QString rightAligned(const QString& value, int width) { return value.rightJustified(width, u' ', true); }

// Pads on the right, with the same truncation as rightAligned, so a row keeps its fixed length.
QString leftAligned(const QString& value, int width) { return value.leftJustified(width, u' ', true); }

// Reads a null-terminated UTF-16 literal from the tables into a QString.
QString valueText(const char16_t* value) { return QString::fromUtf16(value); }

// The list text and the hash key of one equal-flange channel. Both paths go through here, so they
// match character for character.
QString rowOf(const EqualFlangeChannel& c) { return equalFlangeRow(valueText(c.h), valueText(c.b), valueText(c.S), valueText(c.R)); }

// The unequal-flange counterpart; the killed replacements are also turned into rows here.
QString rowOf(const UnequalFlangeChannel& c)
{
    return unequalFlangeRow(valueText(c.h), valueText(c.b), valueText(c.b1), valueText(c.S), valueText(c.R));
}

// Builds the rows in array order, so a row's index in the list equals its array index. The
// replacement indices rely on this.
template <class Channel, std::size_t N> QStringList rowsOf(const Channel (&channels)[N])
{
    QStringList rows;
    for (const Channel& channel : channels)
        rows << rowOf(channel);
    return rows;
}

// The sketch's texts of a channel: h, b and b1 right-aligned in three and
// two places, S left-aligned in three, as the row shows them.
BentChannelSizes shownSizes(const QString& h, const QString& b, const QString& b1, const QString& S, const QString& R)
{
    // S gets three places here but five or four in the rows, so these texts are not slices of the
    // row. For example, S "3" shows as "3  " and h "40" as " 40". The blanks stay in the boxes and
    // computeBentChannel parses the texts with them.
    return { rightAligned(h, 3), rightAligned(b, 3), b1.isEmpty() ? QString() : rightAligned(b1, 2),
        leftAligned(S, 3), R };
}

// The rows of one kind by their text.
QHash<QString, BentChannelSizes> equalFlangeSizes()
{
    // Both equal-flange lists share one hash. A text present in both lists maps to the same sizes,
    // since the value comes from the same strings as the key, so the second insert changes
    // nothing. Rows that differ only in R, such as 25-26-2-3 and 25-26-2-5, get separate keys.
    QHash<QString, BentChannelSizes> sizes;
    using Channels = std::span<const EqualFlangeChannel>;
    // Spans give the two arrays of different lengths one element type, so a single loop covers
    // both.
    for (const Channels list : { Channels(kEqualFlangeRimmed), Channels(kEqualFlangeKilled) }) {
        for (const EqualFlangeChannel& c : list)
            sizes.insert(rowOf(c), shownSizes(valueText(c.h), valueText(c.b), QString(), valueText(c.S), valueText(c.R)));
    }
    return sizes;
}

QHash<QString, BentChannelSizes> unequalFlangeSizes()
{
    QHash<QString, BentChannelSizes> sizes;
    // Each channel's row text is its key. The value keeps the sketch's padding, not the row's.
    const auto add = [&sizes](const UnequalFlangeChannel& c) {
        sizes.insert(rowOf(c), shownSizes(valueText(c.h), valueText(c.b), valueText(c.b1), valueText(c.S), valueText(c.R)));
    };
    // All rimmed rows go in first.
    for (const UnequalFlangeChannel& c : kUnequalFlangeRimmed)
        add(c);
    // The two killed replacements differ from their rimmed rows in R, so they add keys beside
    // those rows instead of replacing them. A text from either unequal list is therefore found.
    for (const Replacement& change : kUnequalFlangeKilledChanges)
        add(change.sizes);
    return sizes;
}

} // namespace

// Example: 40, 40, "2,5", 3 gives " 40  -   40  -  2,5  -   3", with 3 + 5 + 3 + 5 + 5 + 3 + 2 =
// 26 characters.
QString equalFlangeRow(const QString& h, const QString& b, const QString& S, const QString& R)
{
    return rightAligned(h, 3) + u"  -  "_s + rightAligned(b, 3) + u"  -  "_s
        + leftAligned(S, 5) + u"-  "_s + rightAligned(R, 2);
}

// Widths are 3 + 3 + 3 + 4 + 2 + 4 + 4 + 1 + 2 = 26, the same length as an equal-flange row. Here
// b1 has only two places and S four, against five for S in the equal-flange layout.
QString unequalFlangeRow(const QString& h, const QString& b, const QString& b1, const QString& S, const QString& R)
{
    return rightAligned(h, 3) + u" - "_s + rightAligned(b, 3) + u"  - "_s
        + rightAligned(b1, 2) + u"  - "_s + leftAligned(S, 4) + u"-"_s + rightAligned(R, 2);
}

// The four lists are built on the first call and live until the program ends, so the returned
// reference stays valid.
const QStringList& bentChannelRows(BentChannelList list)
{
    // Local statics are initialised in order as control passes them, so unequalRimmed exists
    // before unequalKilled copies it.
    static const QStringList equalRimmed = rowsOf(kEqualFlangeRimmed);
    static const QStringList equalKilled = rowsOf(kEqualFlangeKilled);
    static const QStringList unequalRimmed = rowsOf(kUnequalFlangeRimmed);
    // Copies the rimmed rows and overwrites only the replaced positions, keeping the list's order
    // and length.
    static const QStringList unequalKilled = [] {
        QStringList rows = unequalRimmed;
        for (const Replacement& change : kUnequalFlangeKilledChanges)
            rows[change.index] = rowOf(change.sizes);
        return rows;
    }();
    switch (list) {
    case BentChannelList::EqualFlangeRimmed:
        return equalRimmed;
    case BentChannelList::EqualFlangeKilled:
        return equalKilled;
    case BentChannelList::UnequalFlangeRimmed:
        return unequalRimmed;
    case BentChannelList::UnequalFlangeKilled:
        // Control falls to the return below, so any value not matched above, including one outside
        // the enumerators, yields the killed unequal rows.
        break;
    }
    return unequalKilled;
}

std::optional<BentChannelSizes> bentChannelSizes(bool equalFlange, const QString& row)
{
    // Built once on first use. The lookup compares the whole text, blanks included, so a typed
    // text spaced differently from the rows is not found.
    static const QHash<QString, BentChannelSizes> equal = equalFlangeSizes();
    static const QHash<QString, BentChannelSizes> unequal = unequalFlangeSizes();
    // The flag picks the hash. The two layouts put different separators in the same places, so a
    // text of one kind is never found in the other kind's hash.
    const QHash<QString, BentChannelSizes>& sizes = equalFlange ? equal : unequal;
    const auto found = sizes.constFind(row);
    // Returns a copy of the stored sizes, or nullopt, which computeBentChannel reports as NoRow
    // with every box empty.
    return found == sizes.constEnd() ? std::nullopt : std::optional(*found);
}
