#pragma once
// The fixed sheet of the designation scheme window: twelve boxes in a row,
// each with the separator that follows it and the caption joined to it by a
// leader, the note on what a designation leaves out, and two example
// designations, each explained in words when chosen.
#include <QList>
#include <QString>
#include <QStringList>

struct SchemeBox {
    QString separator; // Метка2(separatorIndex) after the box; empty: none
    int separatorIndex; // -1 without a separator
    bool separatorShown;
    QString caption; // Метка3(captionIndex)
    int captionIndex;
    int captionLeft; // twips
    int captionTop;
};

// Boxes Форма5(0) to Форма5(11), left to right: box i stands at left
// 360 + 720·i, top 2640, 495×255 twips.
const QList<SchemeBox>& schemeBoxes();

// Метка4: four lines, each ended by a line break.
QString schemeNote();

// The examples of Комбо1 in list order, and the words Метка7 shows for the
// chosen index (the first example for index 0, the second for any other).
const QStringList& schemeExamples();
QString schemeExampleWords(int index);
