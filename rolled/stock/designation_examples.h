#pragma once
// The designation scheme of hot-rolled bar and shaped steel of ordinary
// quality: product types with their standards, steel grades, groups by
// purpose with their meaning, and worked examples with their pictures.
#include <QString>
#include <span>

struct NamedText {
    const char16_t* name;
    const char16_t* text;
};

// Product type and the standard of its sizes.
std::span<const NamedText> productTypes();
// Steel grades of the scheme.
std::span<const char16_t* const> steelGrades();
// Group by purpose and its meaning.
std::span<const NamedText> purposeGroups();

struct DesignationExample {
    const char16_t* name;
    const char16_t* text;
    const char16_t* picture; // resource of the written designation
};
std::span<const DesignationExample> designationExamples();

// The text of the entry whose name equals `name` exactly; none when no entry
// has that name.
const char16_t* designationTextFor(std::span<const NamedText> entries, const QString& name);
// Position of the example named exactly so, or -1.
int designationExampleIndex(const QString& name);
