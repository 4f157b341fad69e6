#pragma once
// Wood screws: the standard chosen by its option gives the diameter list;
// a diameter's mass row gives the lengths from the shortest to the longest
// of the standard's series; a length gives the executions (1 and 3 above
// 22 mm, 1 to 4 up to 22 mm; none for the hexagon head). The computation
// writes the head sizes of the drawing from the head row, the designation,
// and the mass of the quantity: the mass of 1000 steel screws interpolated
// between the row's two lengths, times the quantity and the material's
// factor, rounded by its magnitude.
#include <QString>
#include <QStringList>
#include <optional>

enum class WoodScrewStandard {
    Gost1144, // О1144: semi-round head
    Gost1145, // О1145: countersunk head
    Gost1146, // О1146: semi-countersunk head
    Gost11473, // О11473: hexagon head, no executions
};

// "1144-80", "1145-80", "1146-80", "11473-75".
QString woodScrewStandardName(WoodScrewStandard standard);

// The diameter list of the standard (Diam).
QStringList woodScrewDiameters(WoodScrewStandard standard);

// A mass row cut at the standard's columns (Param): kg per 1000 steel
// screws at the shortest and longest length, mm.
struct WoodScrewMassRow {
    double m1 = 0;
    double m2 = 0;
    double lmin = 0;
    int lmax = 0;
};

// The row of a diameter text of the list (compared exactly); none for other
// text.
std::optional<WoodScrewMassRow> woodScrewMassRow(WoodScrewStandard standard, const QString& diameter);

// The lengths of the standard's series from Lmin to Lmax, both included
// (Dlina).
QStringList woodScrewLengths(WoodScrewStandard standard, const WoodScrewMassRow& row);

// The executions a length offers: "1", "3" above 22 mm, "1" to "4" up to
// 22 mm; none for the hexagon head.
QStringList woodScrewExecutions(WoodScrewStandard standard, double length);

// The window's material list; steel first.
const QStringList& woodScrewMaterials();

// The drawing of Рисунок1: 0-3 the executions of 1144-80, 4-7 of 1145-80,
// 8-11 of 1146-80, 12 the hexagon head.
inline constexpr int kWoodScrewSketches = 13;

struct WoodScrewsInput {
    WoodScrewStandard standard = WoodScrewStandard::Gost1144;
    QString diameter; // Комбо2
    QString length; // Комбо3
    QString execution; // Комбо1 (not read for the hexagon head)
    QString material; // Комбо4
    QString quantity; // K
};

// The window shows no message for any of these.
enum class WoodScrewsFailure {
    None,
    NoQuantity, // K empty: every result but the mass
    BadQuantity, // K no number (pasted): every result but the mass
    BadMaterial, // a material text edited to no entry: every result but the mass
    NoExecution, // an execution text that the length does not offer: the drawing's labels only
    NoLength, // a length text that the diameter does not offer: the drawing's labels only
    NoDiameter, // a diameter text that is none of the list's: Метка2 and Метка5 only
    MassNotShown, // a mass beyond plain number text
};

struct WoodScrewsOutcome {
    WoodScrewsFailure failure = WoodScrewsFailure::None;
    QString headHeight; // Метка1: H, k; " max" after H of 1146-80
    QString diameter; // Метка2: "ф" and the diameter's text
    QString head; // Метка3: "ф" and D, or "S" and S
    QString dome; // Метка4: f of 1146-80
    bool domeShown = false; // Метка4 shows for 1146-80 only
    QString length; // Метка5: the length's text
    QString designation; // Текст1
    QString mass; // MMMM, kg
    std::optional<int> sketch; // Kartinka; none: the drawing stays
};

// The window's computation AA with the drawing's choice (Kartinka).
WoodScrewsOutcome computeWoodScrews(const WoodScrewsInput& input);

// The keys the quantity K takes besides Backspace.
inline constexpr QStringView kWoodScrewQuantityKeys = u"1234567890";
