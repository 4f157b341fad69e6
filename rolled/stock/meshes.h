#pragma once
// Wire meshes of seven standards: the chosen standard lays out the window
// (title, purpose, captions, first list, shape or coating list, sketch); an
// entry of the first list gives the second list; the two lists' texts (and
// for 5336-80 and 51285-99 the shape or coating) are the key of the mass of
// one square metre (rolled/stock/meshes_table.h), and the area typed gives the
// mass. The window reads its controls into MeshesInput and writes the mass
// of the outcome; nothing carries over from one computation to the next.
#include <QString>
#include <QStringList>

#include <optional>

inline constexpr int kMeshStandards = 7;
inline constexpr int kMeshSketches = 12;

// The standards in the order of the standard list (5336-80's third list
// chooses the cell shape, 51285-99's the coating), and the shapes of
// 5336-80 in the order of its shape list.
enum class MeshStandard { Filter3187, Ribbed3306, Seed3339, Square3826, Woven5336, Square13603, Twisted51285 };
enum class MeshShape { Rhombic, Square };
// The standard or the shape at a list's position; none outside its entries.
std::optional<MeshStandard> meshStandardAt(int place);
std::optional<MeshShape> meshShapeAt(int place);

// The items of the standard list, in order.
const QStringList& meshStandards();

// What choosing a standard shows (layOutStandard).
struct MeshLayout {
    QString title;
    QString purpose;
    QString firstCaption;
    QString secondCaption;
    QStringList firstList; // for 5336-80 those of the first shape
    QStringList thirdList; // shapes or coatings; empty: the list is hidden
    bool coatingShown = false; // the coating and its caption
};
MeshLayout meshLayout(int standard);

// The mesh numbers of 5336-80 for a shape (0: rhombic, any other: square).
QStringList meshShapeNumbers(int shape);
// The coating in words for a coating's position; empty for any other.
QString meshCoating(int coating);

// The second list for an entry of the first (by position, or by text for
// 3826-82 and 5336-80) and the sketch that goes with it, 0 to 11.
struct MeshDesignations {
    QStringList items;
    int sketch = 0;
};
MeshDesignations meshDesignations(int standard, int entry, const QString& entryText, int third);

struct MeshesInput {
    int standard = -1; // position in meshStandards()
    QString first; // the first list's text
    QString second; // the second list's text
    int third = -1; // the third list's chosen position (shape or coating); -1: none
    QString area; // m²
};

enum class MeshesFailure {
    None,
    NoKey, // the lists' texts are no key of the standard's table
    BadArea, // empty, no number, negative, or a mass too large
};

struct MeshesOutcome {
    MeshesFailure failure = MeshesFailure::NoKey;
    double kgPerM2 = 0; // the table's value when a key matched
    QString mass; // kg
};

// The window's computation: the table procedure of the standard, then the mass.
MeshesOutcome computeMeshes(const MeshesInput& input);
