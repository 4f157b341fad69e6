#pragma once
// Mass of a turned part described as coaxial elements: each a cylinder or a
// truncated cone by its larger diameter, length and taper, either material
// ("вал") or a bore ("отв."), occurring a number of times in one part; and
// the total length of the shaft elements of one part.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

inline constexpr int kTurnedRows = 15;

// The element kinds of the kind lists.
inline const QString kShaftKind = u"вал"_s;
inline const QString kBoreKind = u"отв."_s;

// The taper list, in list order.
const QStringList& taperItems();

// Density in kg/dm3 of a listed material (exact name) or of a typed density;
// none for other text or a negative number.
std::optional<double> turnedDensity(const QString& material);

// The full apex angle in degrees of a taper text: a typed number is the
// angle itself; "нет", a Morse taper or a ratio "a : b" give
// atan(a / 2b) x 360 / pi. None when the text is neither, or the angle is
// not that of a cone (below 0, 180 and more).
std::optional<double> taperAngle(const QString& taper);

struct TurnedRow {
    QString kind;     // "вал" or "отв."
    QString diameter; // the larger diameter, mm
    QString length;   // mm
    QString count;    // of this element in one part
    QString taper;
};

struct TurnedInput {
    std::vector<TurnedRow> rows; // the shown rows
    QString material;
    QString parts = u"1"_s;
};

struct TurnedOutcome {
    QString mass;   // kg of all parts, three decimals at most
    QString length; // mm of the shaft elements of one part
};

// Both texts empty when anything cannot be computed: an unreadable or
// negative number, a kind that is neither of the two, a taper that runs the
// small diameter below 0, bores that take more than the shafts hold.
TurnedOutcome computeTurnedPart(const TurnedInput& input);
