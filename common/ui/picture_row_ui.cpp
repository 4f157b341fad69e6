/*
 * Marks the chosen picture of a row by its frame, line width and caption colour.
 */
#include "common/ui/picture_row_ui.h"

#include "common/ui/controls_ui.h"

#include <QLabel>

void markChosenPicture(
    const QList<QLabel*>& pictures, const QList<QLabel*>& captions, int chosen, QFrame::Shadow shadow)
{
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        const bool isChosen = i == chosen;
        QLabel* picture = pictures[i];
        picture->setFrameShape(isChosen ? QFrame::Panel : QFrame::Box);
        picture->setFrameShadow(isChosen ? shadow : QFrame::Plain);
        picture->setLineWidth(isChosen ? 2 : 1);
        // There may be fewer captions than pictures, and a picture past the last caption gets only
        // its frame; a chosen index outside the row, such as -1, leaves every picture plain.
        if (i < captions.size())
            setTextColour(captions[i], isChosen ? qRgb(245, 0, 0) : qRgb(0, 0, 0));
    }
}
