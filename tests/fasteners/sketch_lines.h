#pragma once
// Whether a dimension label of a sketch stands clear of the sketch's lines:
// the screws', pins' and washers' labels are placed over their SVG
// drawings, and a label placed by eye at one size or font may stand on a
// line at another caption, font DPI or pixel ratio.
//
// Each caption is read from the window as it shows it: the label's text,
// font and place over the sketch's box. The sketch is drawn from the SVG
// the box shows, its labels left out, at the size the box shows it and at a
// pixel ratio (1, and 2 as at 200 %), on white, every line whole: a dashed
// line's gaps filled, and the gap between two pieces of one line drawn (a
// caption set in it stands on the line as one whose ground hides the line
// where they cross). The caption's whole ink box (descenders and commas
// included), laid out as its label lays it out at its place, is searched
// for dark pixels. The end of the label's own leader (a solid SVG line with
// an end at the label) may touch its caption; every other line, the rest
// of the leader and every dashed line (a centre line, a hidden edge: never
// a leader) included, may not.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QDebug>
#include <QImage>
#include <QLabel>
#include <QLineF>
#include <QMap>
#include <QPainter>
#include <QPen>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QStringList>
#include <QTest>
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

// Moves a drop-down list to its entry as its user runs through a list: the
// next entry by the Down key on the closed box, any other from the opened
// list.
inline void moveListTo(QComboBox* list, int entry)
{
    if (list->currentIndex() == entry)
        return;
    if (entry == list->currentIndex() + 1)
        QTest::keyClick(list, Qt::Key_Down);
    else
        testing_support::pickEntry(list, entry);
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
        // Every line drawn whole: a caption over a dashed line's gap still
        // stands on the line.
        QSvgRenderer renderer(
            QString::fromUtf8(svg).remove(QRegularExpression(u"stroke-dasharray=\"[^\"]*\""_s)).toUtf8());
        QPainter painter(&m_image);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        // The straight lines in the box's logical pixels, each with its
        // stroke (its width and dashes, a group's where it gives none).
        const QRectF box = renderer.viewBoxF();
        const qreal sx = size.width() / box.width();
        const qreal sy = size.height() / box.height();
        struct Stroke {
            QString width;
            QString dashes;
            bool operator==(const Stroke&) const = default;
        };
        QList<std::pair<QLineF, Stroke>> lines;
        QList<Stroke> groups { { u"1"_s, u"none"_s } }; // the strokes of the groups the reader is in
        QXmlStreamReader reader(svg);
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isEndElement() && reader.name() == u"g")
                groups.removeLast();
            if (!reader.isStartElement())
                continue;
            const QXmlStreamAttributes attributes = reader.attributes();
            const auto given = [&](const QString& name, const QString& inherited) {
                return attributes.hasAttribute(name) ? attributes.value(name).toString() : inherited;
            };
            const Stroke stroke { given(u"stroke-width"_s, groups.last().width),
                given(u"stroke-dasharray"_s, groups.last().dashes) };
            if (reader.name() == u"g")
                groups << stroke;
            if (reader.name() != u"line")
                continue;
            const auto at = [&](const QString& x, const QString& y) {
                return QPointF(origin)
                    + QPointF((attributes.value(x).toDouble() - box.x()) * sx, (attributes.value(y).toDouble() - box.y()) * sy);
            };
            const QLineF line(at(u"x1"_s, u"y1"_s), at(u"x2"_s, u"y2"_s));
            lines.append({ line, stroke });
            if (stroke.dashes == u"none")
                m_solidLines << line;
        }
        // A line drawn in pieces along one straight, of one stroke, runs on
        // through the gaps between them: a caption set in such a gap stands
        // on the line as one set over it (its ground hiding the line).
        painter.translate(-QPointF(origin));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            for (qsizetype j = i + 1; j < lines.size(); ++j) {
                const QLineF& a = lines[i].first;
                const QLineF& b = lines[j].first;
                const Stroke& stroke = lines[i].second;
                if (!(stroke == lines[j].second) || a.length() == 0 || b.length() == 0)
                    continue;
                const qreal angle = std::fmod(a.angleTo(b), 180.0);
                if (std::min(angle, 180 - angle) > 1.0)
                    continue;
                const auto off = [&](QPointF p) {
                    const QPointF d = a.p2() - a.p1();
                    return std::abs(d.x() * (p.y() - a.p1().y()) - d.y() * (p.x() - a.p1().x())) / a.length();
                };
                if (off(b.p1()) > 1.0 || off(b.p2()) > 1.0)
                    continue;
                // The gap between their nearest ends, where they do not
                // overlap.
                QLineF gap(a.p1(), b.p1());
                for (const QPointF& p : { a.p1(), a.p2() }) {
                    for (const QPointF& q : { b.p1(), b.p2() }) {
                        if (QLineF(p, q).length() < gap.length())
                            gap = QLineF(p, q);
                    }
                }
                if (distanceToSegment(gap.p1(), b) < 0.5 || distanceToSegment(gap.p2(), a) < 0.5)
                    continue;
                painter.setPen(QPen(Qt::black, std::max(1.0, stroke.width.toDouble() * sx)));
                painter.drawLine(gap);
            }
        }
        painter.end();
    }

    // The box of a caption's ink as `label` lays its text out with its top
    // left at `place`, in the box's logical pixels.
    static QRect inkOf(const QLabel* label, QPoint place)
    {
        const QFontMetrics metrics(label->font());
        const QRect laid = metrics.boundingRect(label->contentsRect(), int(label->alignment()), label->text());
        return metrics.tightBoundingRect(label->text())
            .translated(place + QPoint(laid.left(), laid.top() + metrics.ascent()));
    }

    // The dark pixels of the sketch within the whole ink box of the caption
    // `label` draws at `place`, but those of the end of the label's own
    // leader.
    int linesUnder(const QLabel* label, QPoint place) const
    {
        const QRectF at = QRectF(place, label->size()).adjusted(-2, -2, 2, 2);
        const QRect ink = inkOf(label, place);
        // The label's own leaders, each by the end at the label: of a line
        // with both ends within the label's box, the end nearer the caption.
        const auto fromCaption = [&](QPointF end) { return QLineF(QRectF(ink).center(), end).length(); };
        QList<QLineF> leaders;
        for (const QLineF& line : m_solidLines) {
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
    QList<QLineF> m_solidLines; // the leaders among them
};

// A check of every label of every state of a window's sketches: each
// caption the window shows measured at pixel ratios 1 and 2 (as at 200 %)
// over the sketch its box shows, each caption at its place measured once,
// and the captions on lines told by state and label with the sizes they
// stand there at.
class LabelsClear {
public:
    // The sketches are drawn at `size` from the top left of `box`'s contents.
    LabelsClear(const QLabel* box, QSize size)
        : m_box(box)
        , m_size(size)
        , m_origin(box->contentsRect().topLeft())
    {
    }

    // Measures each caption of `labels` the window shows, as it shows it
    // (its text, font and place over the box), over the SVG `svg` names
    // (read once by `read`); `state` names the state, `size` its size.
    template <class Read>
    void measureShown(const QString& svg, Read read, const QList<const QLabel*>& labels, const QString& state,
        const QString& size)
    {
        for (const QLabel* label : labels) {
            if (label->isVisibleTo(m_box->window()) && !label->text().isEmpty())
                measure(svg, read, label, state, size);
        }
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
    template <class Read>
    void measure(const QString& svg, Read read, const QLabel* label, const QString& state, const QString& size)
    {
        ++m_measured;
        // The label's place over the box, whichever widget holds it.
        const QPoint place = label->mapTo(label->window(), QPoint(0, 0)) - m_box->mapTo(m_box->window(), QPoint(0, 0));
        const QString text = label->text();
        const QString key = u"%1 %2 %3 %4,%5 %6x%7"_s.arg(svg, label->objectName(), text)
                                .arg(place.x())
                                .arg(place.y())
                                .arg(label->width())
                                .arg(label->height());
        auto found = m_found.constFind(key);
        if (found == m_found.cend()) {
            QStringList ratios;
            for (const qreal ratio : { 1.0, 2.0 }) {
                const QString drawn = svg + u' ' + QString::number(ratio);
                auto sketch = m_sketches.constFind(drawn);
                if (sketch == m_sketches.cend())
                    sketch = m_sketches.insert(drawn, Sketch(read(), m_size, m_origin, ratio));
                if (sketch->linesUnder(label, place) > 0)
                    ratios << u'x' + QString::number(ratio);
            }
            found = m_found.insert(key, ratios.join(u','));
        }
        if (!found->isEmpty())
            m_onLines[state + u": "_s + label->objectName()]
                << u"%1=%2 at %3,%4 (%5)"_s.arg(size, text).arg(place.x()).arg(place.y()).arg(*found);
    }

    const QLabel* m_box;
    QSize m_size;
    QPoint m_origin;
    int m_measured = 0;
    QHash<QString, Sketch> m_sketches; // by SVG and pixel ratio
    QHash<QString, QString> m_found; // the ratios a caption at a place stands on lines at
    QMap<QString, QStringList> m_onLines;
};

} // namespace sketch_lines
