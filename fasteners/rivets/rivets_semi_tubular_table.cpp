// Semi-tubular rivets ГОСТ 12641-80 (semi-round head), 12642-80 (flat head)
// and 12643-80 (countersunk head); fields in
// fasteners/rivets/rivets_semi_tubular_table.h.
#include "fasteners/rivets/rivets_semi_tubular_table.h"

namespace {

// ГОСТ 12641-80: diameter, mass row, head-size rows of executions 1 and 2.
const SemiTubularRivetRow kRows12641[] = {
    { u"1,0",  { 2, 6, 0.015, 0.039 },   SemiTubularHead { 0.4, 0.6, 1, 2 },   std::nullopt },
    { u"1,2",  { 2, 6, 0.02, 0.056 },    SemiTubularHead { 0.5, 0.6, 1, 2.4 }, std::nullopt },
    { u"1,6",  { 3, 10, 0.06, 0.172 },   SemiTubularHead { 0.7, 1, 1.5, 3.2 }, std::nullopt },
    { u"2,0",  { 3, 10, 0.1, 0.273 },    SemiTubularHead { 0.8, 1.2, 1.5, 4 }, SemiTubularHead { 0.7, 1.2, 1.5, 4 } },
    { u"2,5",  { 4, 20, 0.191, 0.807 },  SemiTubularHead { 1, 1.6, 2.5, 5 },   SemiTubularHead { 0.85, 1.6, 2.5, 5 } },
    { u"3,0",  { 4, 40, 0.294, 2.292 },  SemiTubularHead { 1.2, 2, 2.5, 6 },   SemiTubularHead { 1, 2, 2.5, 6 } },
    { u"3,5",  { 5, 40, 0.488, 3.183 },  SemiTubularHead { 1.4, 2.5, 4, 7 },   SemiTubularHead { 1.2, 2.5, 4, 7 } },
    { u"4,0",  { 6, 48, 0.715, 4.858 },  SemiTubularHead { 1.6, 2.8, 4, 8 },   SemiTubularHead { 1.4, 2.8, 4, 8 } },
    { u"5,0",  { 7, 50, 1.321, 7.947 },  SemiTubularHead { 2, 3.5, 5, 10 },    SemiTubularHead { 1.7, 3.5, 5, 10 } },
    { u"6,0",  { 7, 50, 2.215, 11.754 }, SemiTubularHead { 2.5, 4.5, 5, 12 },  SemiTubularHead { 2, 4.5, 5, 12 } },
    { u"8,0",  { 10, 50, 5.021, 20.8 },  SemiTubularHead { 3, 6, 6, 16 },      std::nullopt },
    { u"10,0", { 16, 50, 11.62, 32.59 }, SemiTubularHead { 4, 8, 8, 20 },      std::nullopt },
};
// ГОСТ 12642-80: diameter, mass row, head-size rows of executions 1 and 2.
const SemiTubularRivetRow kRows12642[] = {
    { u"1,0",  { 3, 6, 0.024, 0.043 },   SemiTubularHead { 0.5, 0.6, 1, 1.8 },   std::nullopt },
    { u"1,2",  { 3, 6, 0.039, 0.066 },   SemiTubularHead { 0.6, 0.6, 1, 2.2 },   std::nullopt },
    { u"1,4",  { 3, 6, 0.064, 0.1 },     SemiTubularHead { 0.8, 0.8, 1.5, 2.5 }, std::nullopt },
    { u"1,6",  { 3, 12, 0.074, 0.217 },  SemiTubularHead { 0.8, 1, 1.5, 3 },     std::nullopt },
    { u"2,0",  { 3, 20, 0.135, 0.557 },  SemiTubularHead { 1, 1.2, 1.5, 3.8 },   SemiTubularHead { 0.6, 1.2, 1.5, 4 } },
    { u"2,5",  { 4, 30, 0.258, 1.259 },  SemiTubularHead { 1.2, 1.6, 2.5, 4.8 }, SemiTubularHead { 0.7, 1.6, 2.5, 5 } },
    { u"3,0",  { 4, 40, 0.405, 2.385 },  SemiTubularHead { 1.6, 2, 2.5, 5.5 },   SemiTubularHead { 0.9, 2, 2.5, 6 } },
    { u"3,5",  { 5, 40, 0.704, 3.399 },  SemiTubularHead { 1.8, 2.5, 4, 6.5 },   SemiTubularHead { 1, 2.5, 4, 7 } },
    { u"4,0",  { 6, 40, 0.98, 4.332 },   SemiTubularHead { 2, 2.8, 4, 7.5 },     SemiTubularHead { 1.1, 2.8, 4, 8 } },
    { u"5,0",  { 7, 60, 1.873, 10.039 }, SemiTubularHead { 2.5, 3.5, 5, 9.5 },   SemiTubularHead { 1.5, 3.5, 5, 10 } },
    { u"6,0",  { 7, 60, 2.809, 14.348 }, SemiTubularHead { 3, 4.5, 5, 11 },      SemiTubularHead { 1.8, 4.5, 5, 12 } },
    { u"8,0",  { 11, 60, 7.06, 26 },     SemiTubularHead { 4, 6, 6, 14 },        SemiTubularHead { 2.5, 6, 6, 16 } },
    { u"10,0", { 16, 60, 12.98, 39.51 }, SemiTubularHead { 5, 8, 8, 16 },        std::nullopt },
};
// ГОСТ 12643-80: diameter, mass row, head-size rows of executions 1 and 2.
const SemiTubularRivetRow kRows12643[] = {
    { u"1,0",  { 3, 8, 0.022, 0.053 },     SemiTubularHead { 0.5, 0.6, 1, 1.9 },   std::nullopt },
    { u"1,2",  { 3, 8, 0.036, 0.08 },      SemiTubularHead { 0.6, 0.6, 1, 2.3 },   std::nullopt },
    { u"1,4",  { 3, 9, 0.042, 0.114 },     SemiTubularHead { 0.7, 0.8, 1.5, 2.7 }, std::nullopt },
    { u"1,6",  { 3, 10, 0.059, 0.171 },    SemiTubularHead { 0.7, 1, 1.5, 2.9 },   std::nullopt },
    { u"2,0",  { 4, 16, 0.139, 0.435 },    SemiTubularHead { 1, 1.2, 1.5, 3.9 },   SemiTubularHead { 0.6, 1.2, 1.5, 4 } },
    { u"2,5",  { 5, 20, 0.233, 0.81 },     SemiTubularHead { 1.1, 1.6, 2.5, 4.5 }, SemiTubularHead { 0.75, 1.6, 2.5, 5 } },
    { u"3,0",  { 5, 40, 0.336, 2.279 },    SemiTubularHead { 1.2, 2, 2.5, 5.2 },   SemiTubularHead { 0.9, 2, 2.5, 6 } },
    { u"3,5",  { 6, 40, 0.55, 3.168 },     SemiTubularHead { 1.4, 2.5, 4, 6.1 },   SemiTubularHead { 1, 2.5, 4, 7 } },
    { u"4,0",  { 7, 50, 0.788, 5.029 },    SemiTubularHead { 1.6, 2.8, 4, 7 },     SemiTubularHead { 1.2, 2.8, 4, 8 } },
    { u"5,0",  { 8, 60, 1.43, 9.398 },     SemiTubularHead { 2, 3.5, 5, 8.8 },     SemiTubularHead { 1.5, 3.5, 5, 10 } },
    { u"6,0",  { 10, 60, 2.553, 13.429 },  SemiTubularHead { 2.4, 4.5, 5, 10.3 },  SemiTubularHead { 1.8, 4.5, 5, 12 } },
    { u"8,0",  { 10, 60, 4.914, 24.784 },  SemiTubularHead { 3.2, 6, 6, 13.9 },    std::nullopt },
    { u"10,0", { 15, 65, 11.528, 41.984 }, SemiTubularHead { 4.8, 8, 8, 17 },      std::nullopt },
};

// The series is in increasing order, which rivetLengths keeps. Each row's lmin and lmax cut it.
// Example: ГОСТ 12641-80 "2,0" spans 3 to 10 and lists the eight lengths 3 through 10. The value
// 19 is removed by the caller for every head type except the semi-round one.
constexpr double kSemiTubularRivetLengths[] = { 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 24, 26, 28,
    30, 32, 34, 36, 38, 40, 42, 45, 48, 50, 52, 55, 58, 60, 65 };

// Each entry is the code, the grade text, the kind text and the density in g/cm3; the material
// text is left at its empty default. The list order is the order codes are offered in. Codes are
// matched exactly and the first match wins, so a repeated code would hide the later entry. The
// density is divided by steel's 7.85 when weighing: group "31" at 2.65 gives about 0.34 of the
// steel mass.
const RivetGroup kSemiTubularRivetGroups[] = {
    { u"01", u"08 кп, 10, 10 кп", u"Углеродистые стали", 7.85 },
    { u"03", u"15 кп", u"Углеродистые стали", 7.85 },
    { u"04", u"20, 20 кп", u"Углеродистые стали", 7.85 },
    { u"21", u"12Х18Н9Т, 12Х18Н10Т", u"Коррозионно-стойкие стали", 7.9 },
    { u"32", u"Л63", u"Латунь", 8.47 },
    { u"33", u"Л63 (антимагнитная)", u"Латунь", 8.47 },
    { u"23", u"Л96", u"Латунь", 8.85 },
    { u"38", u"М3", u"Медь", 8.95 },
    { u"31", u"АМг5П", u"Алюминиевые сплавы", 2.65 },
    { u"36", u"Д18", u"Алюминиевые сплавы", 2.67 },
    { u"37", u"АД1", u"Алюминиевые сплавы", 2.71 },
    { u"41", u"В65", u"Алюминиевые сплавы", 2.75 },
};

// There is one entry per head type. findRivetStandard dereferences the result of its search, so
// each head type a caller passes needs an entry here. The number fills "ГОСТ %5-80" in the
// designation, so SemiRound gives ГОСТ 12641-80.
const RivetStandard<SemiTubularRivetHeadType, SemiTubularRivetRow> kSemiTubularRivetStandards[] = {
    { SemiTubularRivetHeadType::SemiRound, 12641, kRows12641 },
    { SemiTubularRivetHeadType::Flat, 12642, kRows12642 },
    { SemiTubularRivetHeadType::Countersunk, 12643, kRows12643 },
};

} // namespace

// The span views a static array, so it stays valid for as long as the program runs.
std::span<const SemiTubularRivetRow> semiTubularRivetRows(SemiTubularRivetHeadType head)
{
    return findRivetStandard(kSemiTubularRivetStandards, head).rows;
}

// Reads the standard number from the same entry that gives the rows, so rows and number always
// belong to one head type.
int semiTubularRivetStandard(SemiTubularRivetHeadType head)
{
    return findRivetStandard(kSemiTubularRivetStandards, head).number;
}

// The returned span views the static series, so callers may keep it.
std::span<const double> semiTubularRivetLengthSeries() { return kSemiTubularRivetLengths; }

// The codes are offered in this order, and findRivetGroup searches them in it.
std::span<const RivetGroup> semiTubularRivetGroups() { return kSemiTubularRivetGroups; }
