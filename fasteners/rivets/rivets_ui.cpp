#include "fasteners/rivets/rivets_ui.h"

#include "common/key_sets.h"
#include "common/ui/clickable_label_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/topmost_ui.h"
#include "common/ui/twips_ui.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {


}

// The lambda captures the option pointer rather than the loop's reference to head, because head
// refers into the controls parameter, which is gone once this method returns and the connections
// remain.
void RivetWindow::connectRivetWindow(const RivetWindowControls& controls)
{
    m_controls = controls;
    for (const RivetHeadControls& head : controls.heads) {
        head.picture->setPixmap(picture(head.pictureResource, twSize(510, 270)));
        head.picture->setAlignment(Qt::AlignCenter);
        QRadioButton* option = head.option;
        const auto select = [option] { option->setChecked(true); };
        connect(head.picture, &ClickableLabel::clicked, this, select);
        connect(head.number, &ClickableLabel::clicked, this, select);
    }
    guardChoiceList(controls.group);

    // The count's textChanged recomputes on every edit, so any later change to the count must go
    // through fillSilently to avoid an early compute.
    installKeyFilter(controls.count, kDigitKeys);
    connect(controls.count, &QLineEdit::textChanged, this, [this] { compute(); });
    installKeyFilter(controls.mass, QString());
    installKeyFilter(controls.designation, QString());
    sendToXOnDoubleClick(controls.mass, this);
}

void RivetWindow::startRivetWindow()
{
    m_controls.pin->start(true);
    // fillSilently keeps the count's textChanged, wired in connectRivetWindow, from running
    // compute before the lists are filled.
    fillSilently(m_controls.count, [this] { m_controls.count->setText(u"1000"_s); });
}

void RivetWindow::loadDrawings(const QLabel* box, std::span<const QString> resources)
{
    // Clearing makes a repeated call replace the drawings instead of appending, so m_drawings[i]
    // stays the picture of resources[i]; windows index it by their drawing enum.
    m_drawings.clear();
    for (const QString& resource : resources)
        m_drawings.push_back(picture(resource, box->contentsRect().size()));
}

QList<QRadioButton*> RivetWindow::headOptions() const
{
    QList<QRadioButton*> options;
    for (const RivetHeadControls& head : m_controls.heads)
        options << head.option;
    return options;
}

int RivetWindow::headPlace() const
{
    for (qsizetype i = 0; i < m_controls.heads.size(); ++i) {
        if (m_controls.heads[i].option->isChecked())
            return int(i);
    }
    // With no option checked, place 0 makes the window act as if the first head type were chosen.
    return 0;
}

const RivetGroup* RivetWindow::showRivetGroup(std::span<const RivetGroup> groups, QLabel* grade, QLabel* kind)
{
    // The group box may hold a typed text; when it is no code, found is null and both labels are
    // emptied.
    const RivetGroup* found = findRivetGroup(groups, entryOrTypedText(m_controls.group));
    grade->setText(found ? QString::fromUtf16(found->grade) : QString());
    kind->setText(found ? QString::fromUtf16(found->kind) : QString());
    return found;
}
