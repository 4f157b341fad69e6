#include "common/ui/frame_box_ui.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace {
// The caption starts this far from the frame's left edge and keeps this much
// room from the line on either side.
constexpr int kCaptionIndent = 6;
constexpr int kCaptionGap = 2;
} // namespace

int FrameBox::borderTop() const
{
    return fontMetrics().height() / 2;
}

QRect FrameBox::captionRect() const
{
    if (title().isEmpty())
        return QRect();
    const QFontMetrics metrics = fontMetrics();
    const int width = metrics.horizontalAdvance(title()) + 2 * kCaptionGap;
    return QRect(kCaptionIndent, 0, std::min(width, this->width() - 2 * kCaptionIndent), metrics.height());
}

void FrameBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect caption = captionRect();
    painter.save();
    // The line breaks off under the caption.
    if (!caption.isEmpty())
        painter.setClipRegion(QRegion(rect()).subtracted(QRegion(caption)));
    // An etched border, drawn here: the styles' own group box frame starts
    // below a title row and would cross the controls.
    qDrawShadeRect(&painter, rect().adjusted(0, borderTop(), 0, 0), palette(), true, 1, 0);
    painter.restore();

    if (!caption.isEmpty()) {
        const QRect text = caption.adjusted(kCaptionGap, 0, -kCaptionGap, 0);
        style()->drawItemText(&painter, text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                              isEnabled(), title(), QPalette::WindowText);
    }
}
