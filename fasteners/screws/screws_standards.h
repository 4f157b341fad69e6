#pragma once
// What the screws window knows of its 21 standards besides their dimension
// tables: the list entry, the thumbnail's place, the description and
// tooltip, the diameters offered, the places of the dimension labels on the
// drawing and the procedure that computes the standard. The window turns the
// place of a standard in its list into the standard once (screwStandardAt);
// all else reads the standard. Places are left and top in twips.
#include "fasteners/length/fastener_length.h"
#include "fasteners/screws/screws_tables.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

// Dimension labels on the drawing.
inline constexpr int kScrewLabels = 10;

// The standards, in the order of the standard list; the thumbnails and
// drawings are numbered in that order too.
enum class ScrewStandard {
    Gost1476, // slotted set screw, cone point
    Gost1477, // slotted set screw, flat point
    Gost1478, // slotted set screw, dog point
    Gost1482, // square head set screw, dog point
    Gost1485, // square head set screw, drilled point
    Gost1488, // square head set screw with a collar
    Gost1491, // cheese head
    Gost8878, // socket set screw, cone point
    Gost8922, // lifting screw (trunnion)
    Gost10338, // captive, hexagon head
    Gost10341, // captive, round head
    Gost10342, // captive, socket head
    Gost10343, // captive, flatted
    Gost11074, // socket set screw, flat point
    Gost11075, // socket set screw, dog point
    Gost11644, // rounded cheese head
    Gost11738, // socket head cap screw
    Gost13897, // adjusting screw
    Gost17473, // semi-round head
    Gost17474, // semi-countersunk head
    Gost17475, // countersunk head
};
// The cross-recessed execution 2 of the semi-round and semi-countersunk
// heads; every other screw is slotted or has no slot (its execution 1).
enum class ScrewExecution { Slotted, CrossRecess };

struct ScrewStandardInfo {
    QString listText; // standard list entry: four-digit numbers with a leading blank
    QString number; // the standard's number in the designation ("1476-93")
    int row; // thumbnail row and column in the thumbnail grid, from 1
    int column;
    QPoint thumbnail; // the thumbnail's place in the grid, where the frame of the chosen one goes
    QString description;
    QString tooltip; // of the thumbnail
    QStringList diameters; // diameter list entries in list order
    ScrewProcedure procedure;
};

inline constexpr int kScrewStandards = 21;
// The standards in list order.
const QList<ScrewStandardInfo>& screwStandards();
const ScrewStandardInfo& screwStandard(ScrewStandard standard);
// The window's lists turned into their entries, once for each list: the
// standard at a place of the standard list (and of the thumbnails), the
// execution at a place of the execution list ("1", "2"); none outside them.
std::optional<ScrewStandard> screwStandardAt(int place);
std::optional<ScrewExecution> screwExecutionAt(int place);
// The pitch list ("крупный", "мелкий") and the thread length list
// ("нормальная", "удлиненная") in list order, and the entry of a position of
// each; none outside the entries.
enum class ScrewPitch { Coarse, Fine };
enum class ScrewThreadLength { Normal, Extended };
const QStringList& screwPitches();
const QStringList& screwThreadLengths();
std::optional<ScrewPitch> screwPitchAt(int place);
std::optional<ScrewThreadLength> screwThreadLengthAt(int place);

// The materials of the material list in list order (densities: fastenerDensity).
const QStringList& screwMaterials();

// The semi-round and semi-countersunk heads (17473-80, 17474-80): a slotted
// execution 1 and a cross-recessed execution 2, with a choice of pitch and
// thread length.
bool screwHasTwoExecutions(ScrewStandard standard);

// One dimension label as the placement leaves it.
struct ScrewLabelPlace {
    int label; // index of the dimension label
    QPoint place; // twips within the drawing
    bool shown;
};

// Places of the labels a standard shows, label 0 first, from the table of
// its drawing's labels by name (fasteners/screws/screw_labels.h): the
// cross recess's diameter on the semi-round and semi-countersunk heads
// follows the execution; their thread length is placed hidden on the
// semi-countersunk head (its computation shows it). Labels missing from the
// list are hidden; a standard without a procedure shows none.
QList<ScrewLabelPlace> screwLabelPlaces(ScrewStandard standard, ScrewExecution execution);

// The drawing of a standard and execution, named by its kind and the
// standard's place in the list ("И0(7)", "И2(18)"); empty where the standard
// has none for the execution (the cross recess of a standard without it).
QString screwDrawing(ScrewStandard standard, ScrewExecution execution);
// The resource of a drawing by its name: И0 execution 1, И2 execution 2,
// И3 and И4 the same with the thread up to the head; empty for a name of
// no drawing.
QString screwDrawingResource(const QString& drawing);

// The standard lengths between the shortest and longest length of a size,
// both included, as number text in series order; empty without bounds or
// when none lies between them.
QStringList screwLengthList(std::optional<LengthRange> bounds);

// Fine pitch of a diameter text of the list, compared exactly; no value for
// sizes without one.
std::optional<double> screwFinePitch(const QString& diameter);
