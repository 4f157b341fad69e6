/*
 * Builds the screw window. Eight clickable caption and picture pairs pick the screw, the thread
 * list is refilled for the chosen screw, and the washer list, the group list and the thickness
 * field feed compute. m_screw holds the chosen number. chooseScrew stores it and reports
 * m_screwLink to the list chain; that link is added with showScrew, ahead of the thread list.
 * compute first sets the washer widgets for the screw, then reads every control into a
 * ScrewLengthInput and writes the outcome back.
 */
#include "fasteners/length/screw_length_window.h"
#include "ui_screw_length_window.h"

#include "common/key_sets.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "fasteners/metiz.h"
#include "fasteners/length/screw_length.h"

using namespace Qt::StringLiterals;

namespace {

// Colour of the chosen screw's caption; the other captions are drawn black.
constexpr QRgb kChosenCaption = qRgb(176, 0, 0);

QString sketchOf(int screw)
{
    // The screw number goes into the file name; for example, screw 4 gives
    // ":/fasteners/screw4_sketch.svg".
    return u":/fasteners/screw%1_sketch.svg"_s.arg(screw);
}

} // namespace

ScrewLengthWindow::ScrewLengthWindow()
    : m_ui(std::make_unique<Ui::ScrewLengthWindow>())
{
    setUpForm(*m_ui, this, u":/fasteners/screw_icon.svg"_s);
    fillLists();
    connectControls();
    load();
}

ScrewLengthWindow::~ScrewLengthWindow() = default;

std::array<ClickableLabel*, 8> ScrewLengthWindow::captions() const
{
    // The array's order is the screw number, as in screwLengthStandards.
    return { m_ui->screwCaption_0, m_ui->screwCaption_1, m_ui->screwCaption_2, m_ui->screwCaption_3, m_ui->screwCaption_4, m_ui->screwCaption_5,
        m_ui->screwCaption_6, m_ui->screwCaption_7 };
}

std::array<ClickableLabel*, 8> ScrewLengthWindow::pictures() const
{
    return { m_ui->screwPicture_0, m_ui->screwPicture_1, m_ui->screwPicture_2, m_ui->screwPicture_3,
        m_ui->screwPicture_4, m_ui->screwPicture_5, m_ui->screwPicture_6, m_ui->screwPicture_7 };
}

void ScrewLengthWindow::fillLists()
{
    const QList<ScrewLengthStandard>& screws = screwLengthStandards();
    // Bounded by both counts, so fewer standards than captions would leave the remaining captions
    // as the form has them.
    for (int i = 0; i < int(captions().size()) && i < screws.size(); ++i) {
        ClickableLabel* caption = captions()[std::size_t(i)];
        ClickableLabel* small = pictures()[std::size_t(i)];
        caption->setText(screws[i].caption);
        caption->setToolTip(screws[i].tooltip);
        small->setToolTip(screws[i].tooltip);
        // Inside the one-pixel frame the chosen screw takes.
        small->setPixmap(
            picture(u":/fasteners/screw%1_small.svg"_s.arg(i), small->size().shrunkBy(QMargins(1, 1, 1, 1))));
    }
    for (QComboBox* list : { m_ui->washerStandard, m_ui->materialGroup, m_ui->threadList }) {
        list->setCompleter(nullptr);
        installKeyFilter(list, QString());
    }
    installKeyFilter(m_ui->clampedThickness, kNumberKeys);
    refillCombo(m_ui->washerStandard, Fasteners::washerStandards());
    // The thread list is not filled here: the chain fills it once a screw is chosen.
    refillCombo(m_ui->materialGroup, materialGroups());
}

void ScrewLengthWindow::connectControls()
{
    for (int i = 0; i < int(captions().size()); ++i) {
        // The caption and the picture both choose the same screw.
        connect(captions()[std::size_t(i)], &ClickableLabel::clicked, this, [this, i] { chooseScrew(i); });
        connect(pictures()[std::size_t(i)], &ClickableLabel::clicked, this, [this, i] { chooseScrew(i); });
    }
    connect(m_ui->clampedThickness, &QLineEdit::textChanged, this, &ScrewLengthWindow::compute);

    // A list text shortened to no entry shows no result of another entry,
    // and no description of one.
    m_screwLink = m_lists.addReported([this] { showScrew(); });
    m_lists.add(m_ui->threadList, [this](ListLink) {
        refillThreads();
        return Refilled::Changed;
    }, {}, [this] { clearResults(); });
    // A choice shows the washer kind and recomputes; text that matches no entry only updates the
    // tooltip and empties the results.
    onChoice(m_ui->washerStandard, this, [this] { chooseWasher(); }, [this] {
        showWasherKind();
        clearResults();
    });
    onChoice(m_ui->materialGroup, this, [this] { chooseGroup(); }, [this] {
        showGroup();
        clearResults();
    });
}

void ScrewLengthWindow::load()
{
    // A is cleared silently first, and the washer and group are set before the screw, so the
    // screw's report through the chain refills the threads against choices already made.
    fillSilently(m_ui->clampedThickness, [this] { m_ui->clampedThickness->clear(); });
    selectSilently(m_ui->washerStandard, Fasteners::washerStandards().front());
    chooseWasher();
    selectSilently(m_ui->materialGroup, materialGroups().front());
    chooseGroup();
    chooseScrew(kScrewDefault);
}

void ScrewLengthWindow::chooseScrew(int screw)
{
    // Stored before the report so that showScrew and refillThreads read the new number.
    m_screw = screw;
    m_lists.changed(m_screwLink);
}

void ScrewLengthWindow::showScrew()
{
    const int screw = m_screw;
    for (int i = 0; i < int(pictures().size()); ++i) {
        // The chosen screw's picture gets the Box frame and its caption the chosen colour; every
        // other one gets no frame and black.
        pictures()[std::size_t(i)]->setFrameShape(i == screw ? QFrame::Box : QFrame::NoFrame);
        setTextColour(captions()[std::size_t(i)], i == screw ? kChosenCaption : qRgb(0, 0, 0));
    }
    m_ui->sketch->setPixmap(picture(sketchOf(screw), m_ui->sketch->size()));
}

// screwLengthThreads is empty for a number that is no screw, which leaves the list empty.
void ScrewLengthWindow::refillThreads() { refillCombo(m_ui->threadList, screwLengthThreads(m_screw)); }

void ScrewLengthWindow::chooseWasher()
{
    showWasherKind();
    compute();
}

void ScrewLengthWindow::chooseGroup()
{
    showGroup();
    compute();
}

void ScrewLengthWindow::showWasherKind()
{
    m_ui->washerStandard->setToolTip(Fasteners::washerKind(entryOrTypedText(m_ui->washerStandard)));
}

void ScrewLengthWindow::showGroup()
{
    m_ui->groupDescription->setText(materialGroupDescription(entryOrTypedText(m_ui->materialGroup)));
}

// The washer line, list and thickness field of the chosen screw. A screw
// with its washer fixed leaves that washer in the hidden list, so that a
// later screw with a washer to choose starts from it.
void ScrewLengthWindow::showWasher()
{
    // Reads the standard at m_screw to decide which washer widgets show.
    const ScrewLengthStandard& screw = screwLengthStandards()[m_screw];
    m_ui->washerLine->setText(screw.washerLine);
    m_ui->washerStandard->setVisible(screw.washer == ScrewWasher::Chosen);
    // The thickness field shows for both Chosen and Fixed, but the list only for Chosen.
    m_ui->washerThickness->setVisible(screw.washer != ScrewWasher::None);
    if (screw.washer == ScrewWasher::Fixed) {
        selectSilently(m_ui->washerStandard, kScrewFixedWasher.toString());
        showWasherKind();
    }
}

void ScrewLengthWindow::compute()
{
    // Runs first so the washer widgets and the hidden list follow m_screw before the washer text
    // is read below.
    showWasher();
    const ScrewLengthOutcome out = computeScrewLength({ .screw = m_screw,
        .thread = entryOrTypedText(m_ui->threadList),
        .group = entryOrTypedText(m_ui->materialGroup),
        .washer = entryOrTypedText(m_ui->washerStandard),
        .thickness = m_ui->clampedThickness->text() });
    writingResults(this);
    // Each label takes the outcome's text as it is, so a field the outcome leaves empty is
    // emptied.
    m_ui->washerThickness->setText(out.washer);
    m_ui->engagementDepth->setText(out.depth);
    m_ui->largestThickness->setText(out.largestA);
    m_ui->designation->setText(out.result);
}

void ScrewLengthWindow::clearResults()
{
    // Only the four result labels are emptied; the washer line, the tooltips and the group
    // description stay.
    for (QLabel* field : { m_ui->washerThickness, m_ui->engagementDepth, m_ui->largestThickness, m_ui->designation })
        field->clear();
}
