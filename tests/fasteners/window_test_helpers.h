#pragma once
// What the fastener window tests read alike: a drop-down list's entries and
// the picture a drawing resource gives at a picture box's size.
#include "common/ui/pictures_ui.h"
#include "common/ui/twips_ui.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QImage>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace fastener_test {

// The shared fixture's reader, so that files naming either namespace meet
// one function.
using testing_support::entries;

// The drawing fasteners/resources/<file> at widthTw x heightTw twips.
inline QImage sketchImage(const QString& file, int widthTw, int heightTw)
{
    return picture(u":/fasteners/"_s + file, QSize(tw(widthTw), tw(heightTw))).toImage();
}

} // namespace fastener_test
