#pragma once
// Option captions of the rolled-section windows built in code, kept to their
// designed widths.
#include <QRadioButton>

#include <initializer_list>

// Gives a group of placed option buttons one caption size at which each
// fits its box (fitCaptionGroup), so no caption is cut.
void fitOptionCaptions(std::initializer_list<QRadioButton*> options);
