#pragma once
// Materials of the fastener windows' material lists and their densities; a
// list's edit part may hold a typed density instead.
#include <QString>
#include <QStringList>
#include <optional>

// "сталь", "алюминий", "бронза", "латунь": the names matched, in the order
// of the studs window's list.
const QStringList& fastenerMaterials();

// Density in g/cm3 of a material name (exact match: 7.85, 2.7946, 7.6145,
// 8.478); other text read as a typed density in the locale's number format.
// No value for text that is neither, a negative number or empty text.
std::optional<double> fastenerDensity(const QString& material);
