/*
 * Runs the nuts window: it builds the form and lists, wires each control, and recomputes on every
 * change. A choice flows through a choose* function that returns a new NutsChoice. settle stores
 * it, showChoice redraws the pictures, lists and sketch, and compute runs the calculation. compute
 * rebuilds NutsInput from the controls' texts, so a typed text that is no entry reaches
 * computeNuts as typed. It writes each label's text, visibility and place, the notice, the
 * designation and the mass. print briefly rearranges the window into its printed look and restores
 * it before printing.
 */
#include "fasteners/nuts/nuts_window.h"
#include "ui_nuts_window.h"

#include "common/key_sets.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/picture_row_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/sketch_print_ui.h"
#include "common/ui/topmost_ui.h"
#include "common/ui/twips_ui.h"
#include "common/ui/window_frame_ui.h"
#include "fasteners/nuts/nut_compute.h"

using namespace Qt::StringLiterals;

namespace {

// The printed part of the window: its top, down to the sketch, in twips of
// outer height; the designation stands above the sketch meanwhile.
constexpr int kPrintHeight = 4380;
// While printing, the designation is moved to this top in twips, keeping its left, so it sits
// above the sketch.
constexpr int kPrintDesignationTop = 120;

// choice.sketch is the number inside the resource name.
QString sketchResource(int sketch) { return u":/fasteners/nut_sketch%1.svg"_s.arg(sketch); }

} // namespace

// Lists are filled before connectControls, so filling them triggers no computation; load runs last
// to settle the opening choice.
NutsWindow::NutsWindow()
    : m_ui(std::make_unique<Ui::NutsWindow>())
{
    setUpForm(*m_ui, this, u":/fasteners/nuts_icon.svg"_s);
    fillLists();
    connectControls();
    load();
}

NutsWindow::~NutsWindow() = default;

// Index i is the group at place i, matching nutGroupAt(i) in connectControls.
std::array<QLabel*, kNutGroups> NutsWindow::groupPictures() const
{
    return { m_ui->groupPicture_0, m_ui->groupPicture_1, m_ui->groupPicture_2, m_ui->groupPicture_3,
        m_ui->groupPicture_4, m_ui->groupPicture_5, m_ui->groupPicture_6, m_ui->groupPicture_7 };
}

std::array<QLabel*, kNutGroups> NutsWindow::groupCaptions() const
{
    return { m_ui->groupCaption_0, m_ui->groupCaption_1, m_ui->groupCaption_2, m_ui->groupCaption_3,
        m_ui->groupCaption_4, m_ui->groupCaption_5, m_ui->groupCaption_6, m_ui->groupCaption_7 };
}

// Index i shows slot i of NutsOutcome's labels, shown and places.
std::array<QLabel*, kNutLabels> NutsWindow::dimensionLabels() const
{
    return { m_ui->dimensionLabel_0, m_ui->dimensionLabel_1, m_ui->dimensionLabel_2, m_ui->dimensionLabel_3,
        m_ui->dimensionLabel_4, m_ui->dimensionLabel_5, m_ui->dimensionLabel_6, m_ui->dimensionLabel_7,
        m_ui->dimensionLabel_8, m_ui->dimensionLabel_9 };
}

void NutsWindow::fillLists()
{
    for (QComboBox* list :
        { m_ui->standardList, m_ui->executionList, m_ui->pitchList, m_ui->diameterList, m_ui->materialList })
        list->setCompleter(nullptr);
    // The pitch list starts on index 0, the coarse pitch.
    showEntries(m_ui->pitchList, nutPitches(), 0);
    showEntries(m_ui->materialList, nutMaterials(), 0);
    for (int group = 0; group < kNutGroups; ++group)
        groupPictures()[std::size_t(group)]->setPixmap(
            picture(u":/fasteners/nut_group%1.svg"_s.arg(group), twSize(810, 510)));

    // Only Backspace edits the lists of choices and the results; the count
    // takes digits, the material box a density.
    for (QWidget* field : std::initializer_list<QWidget*> { m_ui->executionList, m_ui->executionList->lineEdit(),
             m_ui->pitchList, m_ui->pitchList->lineEdit(), m_ui->diameterList, m_ui->diameterList->lineEdit(),
             m_ui->massResult, m_ui->designationResult })
        installKeyFilter(field, QString());
    // The material box accepts number keys so that a density can be typed instead of choosing a
    // material.
    installKeyFilter(m_ui->materialList, kNumberKeys);
    installKeyFilter(m_ui->materialList->lineEdit(), kNumberKeys);
    installKeyFilter(m_ui->count, kDigitKeys);
}

// Each group's picture and caption call the same lambda, with the group captured by value.
void NutsWindow::connectControls()
{
    for (int place = 0; place < kNutGroups; ++place) {
        const NutGroup group = *nutGroupAt(place);
        const auto choose = [this, group] { settle(chooseNutGroup(m_choice, group)); };
        connect(
            static_cast<ClickableLabel*>(groupPictures()[std::size_t(place)]), &ClickableLabel::clicked, this, choose);
        connect(
            static_cast<ClickableLabel*>(groupCaptions()[std::size_t(place)]), &ClickableLabel::clicked, this, choose);
    }
    // A list text edited to no entry leaves nothing computed for another
    // choice on screen; the material box takes a typed density as well.
    const auto recompute = [this] { compute(); };
    // The nut's name is the standard's: a standard's text of no entry names none.
    onChoice(m_ui->standardList, this,
        [this] { settle(chooseNutStandard(m_choice, m_ui->standardList->currentIndex())); }, [this] {
            // A standard text that matches no entry names no nut, so the title is cleared before
            // recomputing.
            m_ui->nutName->clear();
            compute();
        });
    onChoice(m_ui->executionList, this,
        [this] { settle(chooseNutExecution(m_choice, m_ui->executionList->currentIndex())); }, recompute);
    // A pitch of no entry chooses nothing.
    onChoice(m_ui->pitchList, this, [this] {
        // A pitch of no entry still settles the unchanged choice, which redraws the lists and
        // recomputes.
        const std::optional<NutPitch> pitch = nutPitchAt(m_ui->pitchList->currentIndex());
        settle(pitch ? chooseNutPitch(m_choice, *pitch) : m_choice);
    }, recompute);
    // A diameter settles no other list: it only computes.
    onChoice(m_ui->diameterList, this, [this] {
        // Stored so later redraws of the diameter list keep this index.
        m_choice.diameter = m_ui->diameterList->currentIndex();
        compute();
    }, recompute);
    // Choosing or typing a material changes only the mass, so both paths just recompute.
    onChoice(m_ui->materialList, this, recompute, recompute);
    connect(m_ui->count, &QLineEdit::textChanged, this, recompute);
    sendToXOnDoubleClick(m_ui->massResult, this);
    connect(m_ui->printButton, &QPushButton::clicked, this, &NutsWindow::print);
}

void NutsWindow::load()
{
    m_ui->topmostPin->start(true);
    // The count is filled before settle so the opening computation reads 1000 nuts.
    fillSilently(m_ui->count, [this] { m_ui->count->setText(u"1000"_s); });
    settle(nutsOpening());
}

// The order matters: compute reads the lists' texts, so showChoice must put the new entries on
// screen first.
void NutsWindow::settle(NutsChoice choice)
{
    m_choice = std::move(choice);
    showChoice();
    compute();
}

void NutsWindow::showChoice()
{
    const NutsChoice& choice = m_choice;
    const auto pictureRow = groupPictures();
    const auto captionRow = groupCaptions();
    markChosenPicture({ pictureRow.begin(), pictureRow.end() }, { captionRow.begin(), captionRow.end() }, int(choice.group),
        QFrame::Raised);
    showEntries(m_ui->standardList, choice.standards, choice.standard);
    m_ui->standardList->setVisible(choice.standardShown);
    m_ui->standardLabel->setVisible(choice.standardShown);
    showEntries(m_ui->executionList, choice.executions, choice.execution);
    m_ui->executionList->setVisible(choice.executionShown);
    m_ui->executionLabel->setVisible(choice.executionShown);
    showEntries(m_ui->pitchList, nutPitches(), nutPitchPlace(choice.pitch));
    m_ui->pitchList->setVisible(choice.pitchShown);
    m_ui->pitchLabel->setVisible(choice.pitchShown);
    showEntries(m_ui->diameterList, choice.diameters, choice.diameter);
    // The sketch is drawn at 4020 by 2865 twips; label places from the groups are relative to this
    // box.
    m_ui->sketch->setPixmap(picture(sketchResource(choice.sketch), QSize(tw(4020), tw(2865))));
    m_ui->nutName->setText(choice.title);
}

void NutsWindow::compute()
{
    NutsInput input;
    input.group = m_choice.group;
    input.standard = entryOrTypedText(m_ui->standardList);
    input.execution = entryOrTypedText(m_ui->executionList);
    input.pitch = entryOrTypedText(m_ui->pitchList);
    input.size = entryOrTypedText(m_ui->diameterList);
    input.count = m_ui->count->text();
    input.material = entryOrTypedText(m_ui->materialList);
    const NutsOutcome out = computeNuts(input);
    writingResults(this);
    for (int i = 0; i < kNutLabels; ++i) {
        QLabel* mark = dimensionLabels()[std::size_t(i)];
        // With no place, the label keeps its last position, so a group lists only the labels it
        // moves.
        if (const std::optional<QPoint>& place = out.places[std::size_t(i)])
            mark->move(tw(place->x()), tw(place->y()));
        mark->setText(out.labels[std::size_t(i)]);
        mark->setVisible(out.shown[std::size_t(i)]);
    }
    m_ui->noDataNote->setVisible(out.noData);
    m_ui->designationResult->setText(out.designation);
    fillSilently(m_ui->massResult, [&] { m_ui->massResult->setText(out.mass); });
}

// Widgets are restored with their earlier visibility, so a list hidden for the current group stays
// hidden afterward.
void NutsWindow::print()
{
    // The printed look: the sketch and the designation above it on white,
    // without the group panel, the keys and the standard list. The screen
    // look comes back before the printer is asked for.
    showPrintOutcome(this, printPicture(this, [this] {
        const QPoint designationPlace = m_ui->designationResult->pos();
        const QList<QWidget*> hidden
            = { m_ui->printButton, m_ui->groupPanel, m_ui->topmostPin, m_ui->standardList, m_ui->standardLabel };
        QList<bool> wasShown;
        for (QWidget* widget : hidden) {
            wasShown << widget->isVisibleTo(this);
            widget->hide();
        }
        m_ui->designationResult->move(designationPlace.x(), tw(kPrintDesignationTop));
        // The image height is the inside height that corresponds to an outer height of
        // kPrintHeight twips.
        const int height = insideSizeTw(this, 0, kPrintHeight).height();
        const QImage image = drawnOnWhite(this, QRect(0, 0, width(), height));
        m_ui->designationResult->move(designationPlace);
        for (qsizetype i = 0; i < hidden.size(); ++i)
            hidden[i]->setVisible(wasShown[i]);
        return image;
    }));
}
