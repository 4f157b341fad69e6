#pragma once
// Round-link chain: the link's length A, width B and wire diameter D give the
// mass of one link; one given quantity (the chain's mass, its length or its
// number of links) gives the number of links, and from it the chain's mass
// and its length over the end links. Inputs and results are number texts as
// the window shows them.
#include <QString>
#include <optional>

enum class ChainMode { ByMass, ByLength, ByCount };

// Factor from millimetres to "мм", "см", "дм" or "м"; none for other text.
std::optional<double> chainUnitFactor(const QString& unit);

// Mass in kg of one link: the wire's section times the link's centre line
// (two half circles of diameter B - D and two straight pieces A - B).
double chainLinkMass(double a, double b, double d);

struct ChainInput {
    ChainMode mode = ChainMode::ByMass;
    QString unit; // unit of the given and of the result length
    QString given; // mass in kg, length in the unit, or number of links
    QString a;
    QString b;
    QString d;
};

// Texts of the three results; none when the chain has no result.
struct ChainResult {
    QString links;
    QString mass;
    QString length;
};
std::optional<ChainResult> computeChain(const ChainInput& in);

// Mass rounded by its magnitude: one decimal from 10, two from 1, three
// from 0.01, four below, whole from 999 kg.
double roundChainMass(double mass);

// Why computeChain gave no result, as the "?" button tells it; empty when
// there is a result.
QString chainNoResultReason(const ChainInput& in);
// The message when the given count cannot be made whole.
QString chainCountSeparatorText();
// Title of the explanations.
QString chainReasonTitle();
