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

void connectRivetWindow(const RivetWindowControls& controls, QWidget* window, const RivetWindowSteps& steps)
{
    for (const RivetHeadControls& head : controls.heads) {
        head.picture->setPixmap(picture(head.pictureResource, kThumbnailSize));
        head.picture->setAlignment(Qt::AlignCenter);
        QRadioButton* option = head.option;
        const auto select = [option] { option->setChecked(true); };
        QObject::connect(head.picture, &ClickableLabel::clicked, window, select);
        QObject::connect(head.number, &ClickableLabel::clicked, window, select);
        onChosen(option, window, steps.headChosen);
    }
    onEntryChosen(controls.diameters, window, steps.diameterChosen);
    onEntryChosen(controls.lengths, window, steps.recompute);

    QComboBox* group = controls.group;
    group->setCompleter(nullptr);
    installKeyFilter(group, QString());
    installKeyFilter(group->lineEdit(), QString());
    QObject::connect(group, &QComboBox::activated, window, steps.groupChosen);
    onListTextEdited(group, window, steps.groupChosen, steps.groupLeft);

    installKeyFilter(controls.count, u"1234567890"_s);
    QObject::connect(controls.count, &QLineEdit::textChanged, window, steps.recompute);
    installKeyFilter(controls.mass, QString());
    installKeyFilter(controls.designation, QString());
    sendToXOnDoubleClick(controls.mass, window);
}

void startRivetWindow(const RivetWindowControls& controls)
{
    controls.pin->start(true);
    fillSilently(controls.count, [&] { controls.count->setText(u"1000"_s); });
}

std::vector<QPixmap> rivetDrawings(const QLabel* box, std::span<const QString> resources)
{
    std::vector<QPixmap> drawings;
    for (const QString& resource : resources)
        drawings.push_back(picture(resource, box->contentsRect().size()));
    return drawings;
}

int chosenRivetHead(const QList<RivetHeadControls>& heads)
{
    for (qsizetype i = 0; i < heads.size(); ++i) {
        if (heads[i].option->isChecked())
            return int(i);
    }
    return 0;
}

const RivetGroup* showRivetGroup(std::span<const RivetGroup> groups, const QString& code, QLabel* grade,
                                 QLabel* kind)
{
    const RivetGroup* found = findRivetGroup(groups, code);
    grade->setText(found ? QString::fromUtf16(found->grade) : QString());
    kind->setText(found ? QString::fromUtf16(found->kind) : QString());
    return found;
}
