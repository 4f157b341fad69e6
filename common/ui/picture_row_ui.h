#pragma once
// A row of pictures with captions of which the user chooses one (the nut
// groups, the washer standards): the chosen one stands out.
#include <QFrame>
#include <QList>

class QLabel;

// The chosen picture takes a three-dimensional border of the given shadow
// and its caption red text (RGB 245, 0, 0); the others a single plain border
// and black text.
void markChosenPicture(
    const QList<QLabel*>& pictures, const QList<QLabel*>& captions, int chosen, QFrame::Shadow shadow);
