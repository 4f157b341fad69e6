/*
 * Looks a material name up in a fixed table of names and densities in g/cm3; text that matches no
 * name is read as a typed non-negative density. The name list is built once, in table order.
 */
#include "common/fastener_material.h"

#include "common/number_text.h"
#include "common/keyed_rows.h"

namespace {

// Densities, g/cm3: steel 7.85 and the others as its multiples (aluminium
// 0.356, bronze 0.97, brass 1.08).
struct Material {
    const char16_t* name;
    double density;
};
constexpr Material kMaterials[] = {
    {u"сталь", 7.85},
    {u"алюминий", 2.7946},
    {u"бронза", 7.6145},
    {u"латунь", 8.478},
};

} // namespace

const QStringList& fastenerMaterials()
{
    // Built on the first call and then shared by every later caller.
    static const QStringList list = keysOf(kMaterials, &Material::name);
    return list;
}

std::optional<double> fastenerDensity(const QString& material)
{
    if (const Material* found = findKeyed(kMaterials, &Material::name, material))
        return found->density;
    return parseNonNegative(material);
}
