#include "fasteners/rivets/rivets_ui.h"

#include "common/ui/clickable_label_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/options_ui.h"
#include "common/ui/topmost_ui.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kThumbnailSize(34, 18);

}

void RivetWindow::refresh(RivetChange from)
{
    switch (from) {
    case RivetChange::Head:
        showHeadDrawing();
        refillDiameters();
        refillAfterDiameter();
        break;
    case RivetChange::Diameter:
        refillAfterDiameter();
        break;
    case RivetChange::GroupCode:
        refillAfterGroup();
        break;
    case RivetChange::GroupCleared:
        showGroup();
        break;
    case RivetChange::Execution:
        refillAfterExecution();
        break;
    case RivetChange::Entry:
        break;
    }
    compute();
}

void RivetWindow::connectRivetWindow(const RivetWindowControls& controls)
{
    m_controls = controls;
    for (const RivetHeadControls& head : controls.heads) {
        head.picture->setPixmap(picture(head.pictureResource, kThumbnailSize));
        head.picture->setAlignment(Qt::AlignCenter);
        QRadioButton* option = head.option;
        const auto select = [option] { option->setChecked(true); };
        connect(head.picture, &ClickableLabel::clicked, this, select);
        connect(head.number, &ClickableLabel::clicked, this, select);
        onChosen(option, this, [this] { refresh(RivetChange::Head); });
    }
    const auto entry = [this] { refresh(RivetChange::Entry); };
    onEntryChosen(controls.diameters, this, [this] { refresh(RivetChange::Diameter); });
    onEntryChosen(controls.lengths, this, entry);
    if (controls.executions)
        onEntryChosen(controls.executions, this, [this] { refresh(RivetChange::Execution); });
    if (controls.walls)
        onEntryChosen(controls.walls, this, entry);

    QComboBox* group = controls.group;
    group->setCompleter(nullptr);
    installKeyFilter(group, QString());
    installKeyFilter(group->lineEdit(), QString());
    const auto groupCode = [this] { refresh(RivetChange::GroupCode); };
    connect(group, &QComboBox::activated, this, groupCode);
    onListTextEdited(group, this, groupCode, [this] { refresh(RivetChange::GroupCleared); });

    installKeyFilter(controls.count, u"1234567890"_s);
    connect(controls.count, &QLineEdit::textChanged, this, entry);
    installKeyFilter(controls.mass, QString());
    installKeyFilter(controls.designation, QString());
    sendToXOnDoubleClick(controls.mass, this);
}

void RivetWindow::startRivetWindow()
{
    m_controls.pin->start(true);
    fillSilently(m_controls.count, [this] { m_controls.count->setText(u"1000"_s); });
}

void RivetWindow::loadDrawings(const QLabel* box, std::span<const QString> resources)
{
    m_drawings.clear();
    for (const QString& resource : resources)
        m_drawings.push_back(picture(resource, box->contentsRect().size()));
}

int RivetWindow::head() const
{
    for (qsizetype i = 0; i < m_controls.heads.size(); ++i) {
        if (m_controls.heads[i].option->isChecked())
            return int(i);
    }
    return 0;
}

const RivetGroup* RivetWindow::showRivetGroup(std::span<const RivetGroup> groups, QLabel* grade, QLabel* kind)
{
    const RivetGroup* found = findRivetGroup(groups, m_controls.group->currentText());
    grade->setText(found ? QString::fromUtf16(found->grade) : QString());
    kind->setText(found ? QString::fromUtf16(found->kind) : QString());
    return found;
}
