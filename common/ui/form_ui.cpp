/*
 * Asks for Liberation Sans, then Sans Serif; the sans-serif style hint covers desktops with
 * neither.
 */
#include "common/ui/form_ui.h"

using namespace Qt::StringLiterals;

QFont sansFont(double pointSize, bool bold)
{
    QFont font;
    font.setFamilies({u"Liberation Sans"_s, u"Sans Serif"_s});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}
