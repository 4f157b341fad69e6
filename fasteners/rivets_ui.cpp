/*
 * Holds the screen helpers the rivet windows share. connectRivetHeads gives each head type's
 * picture and number label a click that selects its option, and maps a newly selected option to
 * its list index. chosenRivetHead reads that index back. setUpRivetBoxes sets the key filters of
 * the common boxes. onRivetGroupChosen routes group picks and edits. showRivetGroup fills the
 * grade and kind of a known code.
 */
#include "fasteners/rivets_ui.h"

#include "common/clickable_label_ui.h"
#include "common/controls_ui.h"
#include "common/form_ui.h"
#include "common/lists_ui.h"
#include "common/options_ui.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The size at which the small head pictures are rendered.
constexpr QSize kThumbnailSize(34, 18);

}

void connectRivetHeads(const QList<RivetHeadControls>& heads, QWidget* window, std::function<void(int)> chosen)
{
    for (qsizetype i = 0; i < heads.size(); ++i) {
        const RivetHeadControls& head = heads[i];
        head.picture->setPixmap(picture(head.pictureResource, kThumbnailSize));
        head.picture->setAlignment(Qt::AlignCenter);
        QRadioButton* option = head.option;
        // The handler outlives this call, so it holds the option pointer rather than a reference
        // into heads.
        const auto select = [option] { option->setChecked(true); };
        QObject::connect(head.picture, &ClickableLabel::clicked, window, select);
        QObject::connect(head.number, &ClickableLabel::clicked, window, select);
        // The index is this head's position in heads, copied into the handler.
        onChosen(option, window, [chosen, i] { chosen(int(i)); });
    }
}

int chosenRivetHead(const QList<RivetHeadControls>& heads)
{
    for (qsizetype i = 0; i < heads.size(); ++i) {
        if (heads[i].option->isChecked())
            return int(i);
    }
    // With no option checked, or an empty list, the first head is reported.
    return 0;
}

void setUpRivetBoxes(QComboBox* group, QLineEdit* count, QLineEdit* mass, QLineEdit* designation, QWidget* window)
{
    group->setCompleter(nullptr);
    installKeyFilter(group, QString());
    // The box's edit field gets the same filter as the box itself, so typed keys are filtered as
    // well.
    installKeyFilter(group->lineEdit(), QString());
    installKeyFilter(count, QStringLiteral("1234567890"));
    installKeyFilter(mass, QString());
    installKeyFilter(designation, QString());
    sendToXOnDoubleClick(mass, window);
}

void onRivetGroupChosen(QComboBox* group, QWidget* window, std::function<void()> chosen,
                        std::function<void()> recompute)
{
    // activated comes only from a pick by the user, so setting the index in code does not run
    // chosen.
    QObject::connect(group, &QComboBox::activated, window, chosen);
    onListTextEdited(group, window, chosen, std::move(recompute));
}

const RivetGroup* showRivetGroup(std::span<const RivetGroup> groups, const QString& code, QLabel* grade,
                                 QLabel* kind)
{
    const RivetGroup* found = findRivetGroup(groups, code);
    // An unknown code leaves both labels with their previous text.
    if (found) {
        grade->setText(QString::fromUtf16(found->grade));
        kind->setText(QString::fromUtf16(found->kind));
    }
    return found;
}
