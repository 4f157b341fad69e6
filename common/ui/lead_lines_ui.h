#pragma once
// Lead lines of a designation scheme: the thin lines that join each box of
// a scheme to the field or list that explains it, drawn from a table in
// twips. Every scheme window draws its leads with this one painter.
#include <QLine>
#include <QList>
#include <QWidget>

#include <span>

enum class LeadStyle { Solid, Dashed };

// One straight piece of a lead, from (x1, y1) to (x2, y2) in twips of the
// painter's area; a lead that turns a corner is two pieces.
struct LeadSegment {
    int x1, y1, x2, y2;
    LeadStyle style = LeadStyle::Solid;
};

// A transparent layer under the other controls of its window that draws the
// segments one pixel wide in black; mouse events pass through it. It is a
// promoted widget of a form (the first child, covering the scheme), or made
// in code and lowered beneath its siblings.
class LeadLines : public QWidget {
public:
    explicit LeadLines(QWidget* parent = nullptr);

    // The table must outlive the painter (a constant table does).
    void setSegments(std::span<const LeadSegment> segments);
    // The lines as drawn, in pixels of the painter's area.
    QList<QLine> lines() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::span<const LeadSegment> m_segments;
};
