#pragma once
// Shared input helpers without widgets: key screening, the material density
// table, volume units. The windows show the messages (common/ui/messages_ui.h).
#include <QString>
#include <QStringList>
#include <optional>

// Backspace always passes; any other character passes only when it is in the
// allowed set (exact, case-sensitive). Returns the key code or 0.
int screenedKey(int keyCode, const QString& allowed);

// The 59 material names of the density table, in table order (the material
// lists of the solids, prism, part-mass and cut-cylinder windows).
const QStringList& materialNames();

// Density in g/cm3 of a table name (exact match); 0 for empty text; other
// text read as a typed density in the locale's number format. No value when
// the text is none of these.
std::optional<double> densityOf(const QString& name);

// Factor from a cubic "мм", "см", "дм" or "м" to cubic decimetres; 0 for any
// other text.
double volumeUnitFactor(const QString& unit);

// Steel, the default material of the mass calculations (g/cm3).
inline constexpr double kSteelDensity = 7.85;
