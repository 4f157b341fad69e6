#pragma once
// Tables of the wire meshes of seven standards: the mass of one square
// metre of each mesh, keyed by the exact texts the window's lists hold, and
// the lists themselves (for each entry of the first list, the entries of the
// second). A key compares texts character for character: "4,0" is not "4",
// "2,0" not "2".
#include <span>

// The key sets: one per standard, two for 5336-80 (by cell shape) and two
// for 51285-99 (by coating).
enum class MeshSet {
    S3187,
    S3306,
    S3339,
    S3826,
    Rhombic5336,
    Square5336,
    S13603,
    Zinc51285,
    Polymer51285,
};

struct MeshKey {
    const char16_t* number; // the first list's text; empty where the designation alone is the key
    const char16_t* wire; // the second list's text; null: any text
    const char16_t* kgPerM2;
};

struct MeshList {
    const char16_t* entry; // an entry of the first list
    const char16_t* items; // the second list's entries for it, separated by "|"
};

std::span<const MeshKey> meshKeys(MeshSet set);
// The lists of a set; the two sets of 51285-99 share theirs.
std::span<const MeshList> meshLists(MeshSet set);
