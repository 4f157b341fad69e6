/*
 * Builds and repaints the row of kind pictures. setPictures makes one ClickableLabel per resource,
 * keeps a chosen and a grey pixmap for each, and passes clicks as indexes to the action given to
 * onClicked. showChosen then swaps pixmaps to mark one index.
 */
#include "geometry/extras/picture_strip_ui.h"

#include "common/ui/clickable_label_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/twips_ui.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

const QColor kGreyInk(192, 192, 192);

} // namespace

PictureStrip::PictureStrip(QWidget* parent)
    : QFrame(parent)
{
    // Auto-fill with a white Window colour gives the strip its white background.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

QPixmap PictureStrip::greyed(const QPixmap& drawing)
{
    QPixmap grey = drawing;
    QPainter painter(&grey);
    // SourceIn keeps the drawing's alpha and replaces its colour with grey, so transparent parts
    // stay transparent.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF(QPointF(0, 0), grey.deviceIndependentSize()), kGreyInk);
    return grey;
}

void PictureStrip::setPictures(const QString& name, const QStringList& resources, int cellTwips, int gapTwips)
{
    const int cell = tw(cellTwips);
    const int left = frameWidth() + tw(gapTwips) / 2;
    // Cells are centred in the strip's height.
    const int top = (height() - cell) / 2;
    for (int i = 0; i < resources.size(); ++i) {
        auto* box = new ClickableLabel(this);
        box->setObjectName(u"%1(%2)"_s.arg(name).arg(i));
        box->setGeometry(left + tw(i * (cellTwips + gapTwips)), top, cell, cell);
        const QPixmap drawing = picture(resources[i], box->contentsRect().size());
        m_chosenLooks.push_back(drawing);
        m_greyLooks.push_back(greyed(drawing));
        // Every picture starts grey until showChosen marks one.
        box->setPixmap(m_greyLooks.back());
        connect(box, &ClickableLabel::clicked, this, [this, i] {
            // A click before onClicked has set an action does nothing.
            if (m_action)
                m_action(i);
        });
        m_boxes.push_back(box);
    }
}

void PictureStrip::showChosen(int index)
{
    m_chosen = index;
    // An index outside the boxes leaves every picture grey.
    for (int i = 0; i < int(m_boxes.size()); ++i)
        m_boxes[i]->setPixmap(i == index ? m_chosenLooks[i] : m_greyLooks[i]);
}
