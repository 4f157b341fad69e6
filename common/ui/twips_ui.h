#pragma once
// Twips and placement: the forms are laid out in twips, which the screen's
// logical DPI turns into pixels.
#include <QSize>

class QWidget;

// Twips to pixels at the screen's logical DPI: 15 twips make one pixel at
// 96 DPI, 10 at 144 DPI.
int tw(double twips);
double toTwips(int pixels);
// The screen's pixels for one pixel of a form, which is laid out at 96 DPI
// (1.5 at 144 DPI); setUpForm places the form's controls with it.
double formScale();
// A size given in twips, in pixels (tw() of each side): the size of a
// picture or icon that is not its box's.
QSize twSize(int widthTwips, int heightTwips);
// Places a control at left, top, width, height given in twips.
void placeTw(QWidget* w, int left, int top, int width, int height);
