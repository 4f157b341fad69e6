/*
 * Converts each lead segment's twip coordinates to pixels with tw() and paints them. setSegments
 * stores only a view of the caller's table and requests a repaint; lines() and paintEvent convert
 * through the same helper, so the reported lines match the drawn ones.
 */
#include "common/ui/lead_lines_ui.h"

#include "common/ui/twips_ui.h"

#include <QPainter>

namespace {

QLine pixels(const LeadSegment& segment)
{
    return QLine(tw(segment.x1), tw(segment.y1), tw(segment.x2), tw(segment.y2));
}

} // namespace

LeadLines::LeadLines(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LeadLines::setSegments(std::span<const LeadSegment> segments)
{
    m_segments = segments;
    update();
}

QList<QLine> LeadLines::lines() const
{
    QList<QLine> out;
    out.reserve(qsizetype(m_segments.size()));
    for (const LeadSegment& segment : m_segments)
        out << pixels(segment);
    return out;
}

void LeadLines::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (const LeadSegment& segment : m_segments) {
        // The pen is set for each segment because solid and dashed pieces may alternate.
        painter.setPen(QPen(Qt::black, 1, segment.style == LeadStyle::Dashed ? Qt::DashLine : Qt::SolidLine));
        painter.drawLine(pixels(segment));
    }
}
