#pragma once
// Dimension tables of the screws that the screws window computes: one table
// per procedure, its rows keyed by the exact text of the diameter list
// ("1,2", "(3,5)"). Lengths in mm.
#include <QString>
#include <optional>

// The procedure that computes a standard; None for the standards
// without dimension tables.
enum class ScrewProcedure {
    None,
    SlottedSetScrew,
    SlottedDogPoint,
    SocketConePoint,
    SocketFlatPoint,
    SocketDogPoint,
    SemiRoundHead,
    SemiCountersunkHead,
};

// SlottedSetScrew, 1476-93 and 1477-93: slotted set screws with a cone
// point (dt) or a flat point (dp). 1477-93 takes its longest length from
// lMaxFlat.
struct SlottedSetScrewRow {
    const char16_t* key;
    double dtMax, nMin, nMax, tMin, tMax, lMin, lMax, dpMin, dpMax;
    double lMaxFlat;
};

// SlottedDogPoint, 1478-93: slotted set screw with a dog point of diameter dp and
// length z.
struct SlottedDogPointRow {
    const char16_t* key;
    double nMin, nMax, tMin, tMax, zMin, zMax, lMin, lMax, dpMin, dpMax;
};

// SocketConePoint, SocketFlatPoint, SocketDogPoint: set screws with a hexagon socket of width e across
// corners, s across flats and depth t. The cone point of 8878-93 has dt (0 for
// the sizes whose cone ends in a point), the flat point of 11074-93 and the
// dog point of 11075-93 dp, the dog point z; fields a standard lacks have no
// value.
struct SocketSetScrewRow {
    const char16_t* key;
    std::optional<double> dtMax, dpMax, dpMin;
    double eMin, s, tMin, lMin, lMax;
    std::optional<double> zMin, zMax;
};

// SemiRoundHead and SemiCountersunkHead: screws with a semi-round or a semi-countersunk head: head
// diameter D and height k, the raised part f (17474-80; none for 17473-80), the
// radius R, the cross recess m and h (none outside diameters 2 to 12), the
// thread lengths b and bExt (extended; none below diameter 2), the slot n and t.
struct HeadScrewRow {
    const char16_t* key;
    double D, k;
    std::optional<double> f;
    double R;
    std::optional<double> m, h, bExt;
    double b, lMin, lMax, nMin, nMax, tMin, tMax;
};

// The row of a diameter text in a procedure's table, compared exactly;
// none for any other text.
const SlottedSetScrewRow* slottedSetScrewRow(const QString& diameter); // SlottedSetScrew
const SlottedDogPointRow* slottedDogPointRow(const QString& diameter); // SlottedDogPoint
const SocketSetScrewRow* socketSetScrewRow(ScrewProcedure procedure, const QString& diameter); // the socket set screws
const HeadScrewRow* headScrewRow(ScrewProcedure procedure, const QString& diameter); // the head screws
