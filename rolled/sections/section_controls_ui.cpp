/*
 * Converts the option buttons into a widget list and hands it to fitCaptionGroup.
 */
#include "rolled/sections/section_controls_ui.h"

#include "common/ui/controls_ui.h"

void fitOptionCaptions(std::initializer_list<QRadioButton*> options)
{
    fitCaptionGroup(QList<QWidget*>(options.begin(), options.end()));
}
