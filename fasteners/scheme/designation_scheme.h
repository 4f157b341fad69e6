#pragma once
// The fixed sheet of the designation scheme window: twelve boxes in a row,
// each with the separator that follows it and the caption joined to it by a
// leader, the note on what a designation leaves out, and two example
// designations, each explained in words when chosen.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct SchemeBox {
    QString separator; // the separator label separatorIndex after the box; empty: none
    int separatorIndex; // -1 without a separator
    bool separatorShown;
    QString caption; // the caption label captionIndex
    int captionIndex;
    int captionLeft; // twips
    int captionTop;
};

// The twelve boxes, left to right: box i stands at left 360 + 720·i, top
// 2640, 495×255 twips.
const QList<SchemeBox>& schemeBoxes();

// The note: four lines, each ended by a line break.
QString schemeNote();

// The examples of the example list in list order, the example of a list
// position (none outside the entries) and the words shown for the chosen
// position: the screw's for the screw, the nut's for any other.
enum class SchemeExample { Screw, Nut };
const QStringList& schemeExamples();
std::optional<SchemeExample> schemeExampleAt(int place);
QString schemeExampleWords(int place);
