#pragma once
// What the screws window knows of its 21 standards besides their dimension
// tables: the list entry, the thumbnail's place, the description and
// tooltip, the diameters offered, the places of the dimension labels on the
// drawing and the procedure that computes the standard. The type of a
// standard is its position in the list (0 to 20). Places are left and top
// in twips.
#include "fasteners/length/fastener_length.h"
#include "fasteners/screws/screws_tables.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

// Dimension labels on the drawing.
inline constexpr int kScrewLabels = 10;
// Label 6 of types 18 and 19: the thread length.
inline constexpr int kThreadLabel = 6;

struct ScrewStandard {
    QString listText; // standard list entry: four-digit numbers with a leading blank
    QString number; // the standard's number in the designation ("1476-93")
    int row; // thumbnail row and column in the thumbnail grid, from 1
    int column;
    QPoint thumbnail; // the thumbnail's place in the grid, where the frame of the chosen one goes
    QString description;
    QString tooltip; // of the thumbnail
    QStringList diameters; // diameter list entries in list order
    QList<QPoint> labels; // places of the dimension labels with execution 1; empty without a procedure
    ScrewProcedure procedure;
};

inline constexpr int kScrewTypes = 21;
const QList<ScrewStandard>& screwStandards();
// The standard of a type; none outside 0..20.
const ScrewStandard* screwStandard(int type);

// The materials of the material list in list order (densities: fastenerDensity).
const QStringList& screwMaterials();

// Types 18 and 19: a slotted execution 1 and a cross-recessed execution 2,
// with a choice of pitch and thread length.
bool screwHasTwoExecutions(int type);

// One dimension label as the placement leaves it.
struct ScrewLabelPlace {
    int label; // index of the dimension label
    QPoint place; // twips within the drawing
    bool shown;
};

// Places of the labels a type shows, label 0 first: label 4 of types 18 and
// 19 follows the execution (1 or 2); label 6 of type 19 is placed hidden
// (its computation shows it). Labels missing from the list are hidden; a
// type without a procedure shows none.
QList<ScrewLabelPlace> screwLabelPlaces(int type, int execution);

// The drawing of a type and execution ("И0(7)", "И2(18)"); empty where the
// type has none for the execution (execution 2 of types other than 18, 19).
QString screwDrawing(int type, int execution);

// The standard lengths between the shortest and longest length of a size,
// both included, as number text in series order; empty without bounds or
// when none lies between them.
QStringList screwLengthList(std::optional<LengthRange> bounds);

// Fine pitch of a diameter text of the list, compared exactly; no value for
// sizes without one.
std::optional<double> screwFinePitch(const QString& diameter);
