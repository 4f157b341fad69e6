#pragma once
// Whether a dimension label of a sketch stands clear of the sketch's lines:
// the screws', pins' and washers' labels are placed over their SVG
// drawings, and a label placed by eye at one size or font may stand on a
// line at another caption, font DPI or pixel ratio.
//
// The sketch is drawn from its SVG, its labels left out, at the size its
// box shows it and at a pixel ratio (1, and 2 as at 200 %), on white; a
// caption's whole ink box (descenders and commas included), laid out as its
// label lays it out at its place, is searched for dark pixels. The end of
// the label's own leader (an SVG line with an end at the label) may touch
// its caption; every other line, the rest of the leader included, may not.
#include <QFile>
#include <QHash>
#include <QDebug>
#include <QImage>
#include <QLabel>
#include <QLineF>
#include <QMap>
#include <QPainter>
#include <QSvgRenderer>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace sketch_lines {

// The stretch of a leader at its label's end that may touch its caption,
// and how far from the line a pixel counts as the line's, logical pixels.
inline constexpr qreal kLeaderEnd = 8;
inline constexpr qreal kLineReach = 1.5;

// The text of a built-in resource.
inline QByteArray resourceText(const QString& resource)
{
    QFile file(resource);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline qreal distanceToSegment(QPointF p, const QLineF& line)
{
    const QPointF d = line.p2() - line.p1();
    const qreal length2 = QPointF::dotProduct(d, d);
    const qreal t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - line.p1(), d) / length2, 0.0, 1.0) : 0.0;
    const QPointF nearest = line.p1() + t * d;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// A sketch as its box shows it: drawn at `size` (logical pixels) from the
// box's point `origin` (its contents' top left, where the labels' places
// are counted from), at a pixel ratio.
class Sketch {
public:
    Sketch(const QByteArray& svg, QSize size, QPoint origin, qreal ratio)
        : m_origin(origin)
        , m_image(size * ratio, QImage::Format_RGB32)
    {
        m_image.setDevicePixelRatio(ratio);
        m_image.fill(Qt::white);
        QSvgRenderer renderer(svg);
        QPainter painter(&m_image);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        painter.end();
        // The straight lines, in the box's logical pixels.
        const QRectF box = renderer.viewBoxF();
        const qreal sx = size.width() / box.width();
        const qreal sy = size.height() / box.height();
        QXmlStreamReader reader(svg);
        while (!reader.atEnd()) {
            reader.readNext();
            if (!reader.isStartElement() || reader.name() != u"line")
                continue;
            const auto at = [&](const QString& x, const QString& y) {
                return QPointF(origin) + QPointF((reader.attributes().value(x).toDouble() - box.x()) * sx,
                           (reader.attributes().value(y).toDouble() - box.y()) * sy);
            };
            m_lines << QLineF(at(u"x1"_s, u"y1"_s), at(u"x2"_s, u"y2"_s));
        }
    }

    // The box of a caption's ink as `label` lays `text` out with its top
    // left at `place`, in the box's logical pixels.
    static QRect inkOf(const QLabel* label, const QString& text, QPoint place)
    {
        const QFontMetrics metrics(label->font());
        const QRect laid = metrics.boundingRect(label->contentsRect(), int(label->alignment()), text);
        return metrics.tightBoundingRect(text).translated(place + QPoint(laid.left(), laid.top() + metrics.ascent()));
    }

    // The dark pixels of the sketch within the whole ink box of `text`
    // drawn by `label` at `place`, but those of the end of the label's own
    // leader.
    int linesUnder(const QLabel* label, const QString& text, QPoint place) const
    {
        const QRectF at = QRectF(place, label->size()).adjusted(-2, -2, 2, 2);
        const QRect ink = inkOf(label, text, place);
        // The label's own leaders, each by the end at the label: of a line
        // with both ends within the label's box, the end nearer the caption.
        const auto fromCaption = [&](QPointF end) { return QLineF(QRectF(ink).center(), end).length(); };
        QList<QLineF> leaders;
        for (const QLineF& line : m_lines) {
            const bool first = at.contains(line.p1());
            const bool second = at.contains(line.p2());
            if (second && !(first && fromCaption(line.p1()) < fromCaption(line.p2())))
                leaders << line;
            else if (first)
                leaders << QLineF(line.p2(), line.p1());
        }
        const qreal ratio = m_image.devicePixelRatio();
        int dark = 0;
        for (int y = int(std::floor(ink.top() * ratio)); y < int(std::ceil((ink.bottom() + 1) * ratio)); ++y) {
            for (int x = int(std::floor(ink.left() * ratio)); x < int(std::ceil((ink.right() + 1) * ratio)); ++x) {
                const QPoint pixel = QPoint(x, y) - m_origin * ratio;
                if (!m_image.rect().contains(pixel) || qGray(m_image.pixel(pixel)) >= 160)
                    continue;
                const QPointF logical((x + 0.5) / ratio, (y + 0.5) / ratio);
                const bool leaderEnd = std::any_of(leaders.cbegin(), leaders.cend(), [&](const QLineF& leader) {
                    return distanceToSegment(logical, leader) <= kLineReach
                        && QLineF(leader.p2(), logical).length() <= kLeaderEnd;
                });
                if (!leaderEnd)
                    ++dark;
            }
        }
        return dark;
    }

private:
    QPoint m_origin;
    QImage m_image;
    QList<QLineF> m_lines;
};

// A check of every label of every state of a window's sketches: each
// caption measured at pixel ratios 1 and 2 (as at 200 %) over the sketch
// its box shows, each caption at its place measured once, and the captions
// on lines told by state and label with the sizes they stand there at.
class LabelsClear {
public:
    // The sketches are drawn at `size` from the top left of `box`'s contents.
    LabelsClear(const QLabel* box, QSize size)
        : m_size(size)
        , m_origin(box->contentsRect().topLeft())
    {
    }

    // Measures `text` drawn by `label` at `place` over the SVG `svg` names
    // (read once by `read`); `state` names the state, `size` its size.
    template <class Read>
    void measure(const QString& svg, Read read, const QLabel* label, const QString& text, QPoint place,
        const QString& state, const QString& size)
    {
        ++m_measured;
        const QString key = u"%1 %2 %3 %4,%5"_s.arg(svg, label->objectName(), text).arg(place.x()).arg(place.y());
        auto found = m_found.constFind(key);
        if (found == m_found.cend()) {
            QStringList ratios;
            for (const qreal ratio : { 1.0, 2.0 }) {
                const QString drawn = svg + u' ' + QString::number(ratio);
                auto sketch = m_sketches.constFind(drawn);
                if (sketch == m_sketches.cend())
                    sketch = m_sketches.insert(drawn, Sketch(read(), m_size, m_origin, ratio));
                if (sketch->linesUnder(label, text, place) > 0)
                    ratios << u'x' + QString::number(ratio);
            }
            found = m_found.insert(key, ratios.join(u','));
        }
        if (!found->isEmpty())
            m_onLines[state + u": "_s + label->objectName()] << size + u'=' + text + u" ("_s + *found + u')';
    }

    int measured() const { return m_measured; }
    // Whether every caption stood clear; else each state and label whose
    // captions stood on lines is told, with how many sizes and the first.
    bool allClear() const
    {
        for (auto [state, found] : m_onLines.asKeyValueRange()) {
            QStringList sizes = found;
            sizes.removeDuplicates(); // a state reached again by a list its sketch does not read
            qWarning().noquote() << u"%1 at %2 sizes: %3"_s.arg(state).arg(sizes.size()).arg(sizes.mid(0, 4).join(u' '));
        }
        return m_onLines.isEmpty();
    }

private:
    QSize m_size;
    QPoint m_origin;
    int m_measured = 0;
    QHash<QString, Sketch> m_sketches; // by SVG and pixel ratio
    QHash<QString, QString> m_found; // the ratios a caption at a place stands on lines at
    QMap<QString, QStringList> m_onLines;
};

} // namespace sketch_lines
