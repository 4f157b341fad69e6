/*
 * Drives the washers window. The constructor sets up the form, fills the standard strip and lists,
 * wires the controls, then loads the opening choice. Every pick passes through settle: the
 * engine's returned WashersChoice replaces m_choice, showChoice redraws the lists from it, then
 * compute reads the lists back as text, hands a WashersInput to computeWashers and writes the
 * sketch, the dimension labels, the designation and the mass from the outcome. print renders the
 * window's printed part on white.
 */
#include "fasteners/washers/washers_window.h"
#include "ui_washers_window.h"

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

using namespace Qt::StringLiterals;

namespace {

// The window's outer size after loading, twips.
constexpr int kWasherWindowWidth = 8600;
constexpr int kWasherWindowHeight = 6300;
// The printed part of the window, outer size in twips: the designation and
// the sketch with its labels.
constexpr int kPrintWidth = 4500;
constexpr int kPrintHeight = 4050;
// The sketches are drawn at this size in the sketch box, twips.
constexpr int kSketchWidth = 4125;
constexpr int kSketchHeight = 3000;

} // namespace

// The order matters. setUpForm creates the widgets everything else uses, and the handlers are
// connected before load, whose settle is the first compute.
WashersWindow::WashersWindow()
    : m_ui(std::make_unique<Ui::WashersWindow>())
{
    setUpForm(*m_ui, this, u":/fasteners/washers_icon.svg"_s);
    fillLists();
    connectControls();
    load();
}

// Defaulted here because the header only forward-declares Ui::WashersWindow, and the unique_ptr
// needs the complete type where it is destroyed.
WashersWindow::~WashersWindow() = default;

// Built anew on each call. Position i pairs with washerStandardAt(i), with picture file
// washer<i>.svg and with caption i.
std::array<QLabel*, kWasherStandards> WashersWindow::standardPictures() const
{
    return { m_ui->standardPicture_0, m_ui->standardPicture_1, m_ui->standardPicture_2, m_ui->standardPicture_3,
        m_ui->standardPicture_4, m_ui->standardPicture_5, m_ui->standardPicture_6, m_ui->standardPicture_7,
        m_ui->standardPicture_8, m_ui->standardPicture_9, m_ui->standardPicture_10, m_ui->standardPicture_11 };
}

std::array<QLabel*, kWasherStandards> WashersWindow::standardCaptions() const
{
    return { m_ui->standardCaption_0, m_ui->standardCaption_1, m_ui->standardCaption_2, m_ui->standardCaption_3,
        m_ui->standardCaption_4, m_ui->standardCaption_5, m_ui->standardCaption_6, m_ui->standardCaption_7,
        m_ui->standardCaption_8, m_ui->standardCaption_9, m_ui->standardCaption_10, m_ui->standardCaption_11 };
}

std::array<QLabel*, kWasherLabels> WashersWindow::dimensionLabels() const
{
    return { m_ui->dimensionLabel_0, m_ui->dimensionLabel_1, m_ui->dimensionLabel_2, m_ui->dimensionLabel_3,
        m_ui->dimensionLabel_4, m_ui->dimensionLabel_5, m_ui->dimensionLabel_6, m_ui->dimensionLabel_7 };
}

void WashersWindow::fillLists()
{
    // With no completer, typing into an editable list is not completed to a matching entry.
    for (QComboBox* list : { m_ui->sizeList, m_ui->executionList, m_ui->accuracyList, m_ui->gradeList, m_ui->typeList })
        list->setCompleter(nullptr);
    for (int place = 0; place < kWasherStandards; ++place) {
        // The place index picks the picture file, and the caption comes from the standard at the
        // same place, so strip order, files and standards stay in step.
        standardPictures()[std::size_t(place)]->setPixmap(
            picture(u":/fasteners/washer%1.svg"_s.arg(place), QSize(tw(840), tw(690))));
        standardCaptions()[std::size_t(place)]->setText(washerStandardCaption(*washerStandardAt(place)));
    }
    // Only Backspace edits the lists of choices and the results; the count
    // takes digits. The type list takes what is typed.
    for (QWidget* field : std::initializer_list<QWidget*> { m_ui->sizeList, m_ui->sizeList->lineEdit(),
             m_ui->executionList, m_ui->executionList->lineEdit(), m_ui->accuracyList, m_ui->accuracyList->lineEdit(),
             m_ui->gradeList, m_ui->gradeList->lineEdit(), m_ui->massResult, m_ui->designationResult })
        installKeyFilter(field, QString());
    installKeyFilter(m_ui->count, kDigitKeys);
}

void WashersWindow::connectControls()
{
    // Each picture and its caption get the same handler, so clicking either one chooses that
    // standard.
    for (int place = 0; place < kWasherStandards; ++place) {
        const WasherStandard standard = *washerStandardAt(place);
        // The standard is captured by value when connecting, so each label keeps its own standard.
        // chooseWasherStandard builds a new choice from the current one.
        const auto choose = [this, standard] { settle(chooseWasherStandard(m_choice, standard)); };
        // The static_cast is unchecked. The form's labels must really be ClickableLabel objects.
        connect(static_cast<ClickableLabel*>(standardPictures()[std::size_t(place)]), &ClickableLabel::clicked, this,
            choose);
        connect(static_cast<ClickableLabel*>(standardCaptions()[std::size_t(place)]), &ClickableLabel::clicked, this,
            choose);
    }
    // A list text edited to no entry leaves nothing computed for another
    // choice on screen.
    const auto recompute = [this] { compute(); };
    // Sizes are passed by list index. The engine then re-settles every list from the new choice.
    onChoice(m_ui->sizeList, this, [this] { settle(chooseWasherSize(m_choice, m_ui->sizeList->currentIndex())); },
        recompute);
    onChoice(m_ui->executionList, this,
        [this] { settle(chooseWasherExecution(m_choice, m_ui->executionList->currentIndex())); }, recompute);
    onChoice(m_ui->accuracyList, this,
        [this] { settle(chooseWasherClass(m_choice, m_ui->accuracyList->currentIndex())); }, recompute);
    onChoice(m_ui->typeList, this, [this] { settle(chooseWasherType(m_choice, m_ui->typeList->currentIndex())); },
        recompute);
    // A grade settles no other list: it only computes.
    onChoice(m_ui->gradeList, this, [this] {
        // Kept in m_choice, which later choose calls receive along with the new pick.
        m_choice.grade = m_ui->gradeList->currentIndex();
        compute();
    }, recompute);
    // Editing the count recomputes without settling, since no list depends on it.
    connect(m_ui->count, &QLineEdit::textChanged, this, recompute);
    sendToXOnDoubleClick(m_ui->massResult, this);
    connect(m_ui->printButton, &QPushButton::clicked, this, &WashersWindow::print);
}

void WashersWindow::load()
{
    m_ui->topmostPin->start(true);
    // 1000 is the opening count. It is set before the first settle, so the first compute already
    // reads it.
    fillSilently(m_ui->count, [this] { m_ui->count->setText(u"1000"_s); });
    settle(washersOpening());
    // The outer size is fixed last, after the opening choice has been shown.
    fixOuterSizeTw(this, kWasherWindowWidth, kWasherWindowHeight);
}

void WashersWindow::settle(WashersChoice choice)
{
    // showChoice must come before compute, because compute reads the lists' current text and
    // visibility rather than m_choice.
    m_choice = std::move(choice);
    showChoice();
    compute();
}

void WashersWindow::showChoice()
{
    const WashersChoice& choice = m_choice;
    const auto pictureRow = standardPictures();
    const auto captionRow = standardCaptions();
    // The standard's enum value is used as its place in the strip, so it must equal the place
    // washerStandardAt gives it.
    markChosenPicture({ pictureRow.begin(), pictureRow.end() }, { captionRow.begin(), captionRow.end() },
        int(choice.standard), QFrame::Sunken);
    m_ui->standardDescription->setText(washerStandardDescription(choice.standard));
    m_ui->sizeLabel->setText(choice.sizeCaption);
    // The width comes from the choice in twips; the height is kept.
    m_ui->sizeList->resize(tw(choice.sizeWidth), m_ui->sizeList->height());
    showEntries(m_ui->sizeList, choice.sizes, choice.size);
    showEntries(m_ui->executionList, choice.executions, choice.execution);
    // This visibility is how executionShown reaches the computation: compute reads it back.
    m_ui->executionList->setVisible(choice.executionShown);
    m_ui->executionLabel->setVisible(choice.executionShown);
    showEntries(m_ui->accuracyList, choice.classes, choice.accuracy);
    m_ui->accuracyList->setVisible(choice.classShown);
    m_ui->accuracyLabel->setVisible(choice.classShown);
    showEntries(m_ui->typeList, choice.types, choice.type);
    m_ui->typeList->setVisible(choice.typeShown);
    m_ui->typeLabel->setVisible(choice.typeShown);
    showEntries(m_ui->gradeList, choice.grades, choice.grade);
}

void WashersWindow::compute()
{
    WashersInput input;
    input.standard = m_choice.standard;
    // Each list read once, as the entry its text names (none: no entry).
    input.size = chosenText(m_ui->sizeList);
    input.execution = washerExecutionNamed(chosenText(m_ui->executionList));
    // isVisibleTo(this) answers correctly even before the window itself is shown, as during load.
    input.executionShown = m_ui->executionList->isVisibleTo(this);
    input.accuracy = washerClassNamed(chosenText(m_ui->accuracyList));
    input.type = washerTypeNamed(chosenText(m_ui->typeList));
    input.grade = chosenText(m_ui->gradeList);
    input.count = m_ui->count->text();
    const WashersOutcome out = computeWashers(input);
    writingResults(this);
    // The outcome's sketch number selects washer_sketch<n>.svg, drawn at the fixed sketch size.
    m_ui->sketch->setPixmap(
        picture(u":/fasteners/washer_sketch%1.svg"_s.arg(out.sketch), QSize(tw(kSketchWidth), tw(kSketchHeight))));
    for (int i = 0; i < kWasherLabels; ++i) {
        QLabel* mark = dimensionLabels()[std::size_t(i)];
        // A label without a place keeps its last position. Its text and visibility are still
        // rewritten every time.
        if (const std::optional<QPoint>& place = out.places[std::size_t(i)])
            mark->move(tw(place->x()), tw(place->y()));
        mark->setText(out.labels[std::size_t(i)]);
        mark->setVisible(out.shown[std::size_t(i)]);
    }
    m_ui->designationResult->setText(out.designation);
    fillSilently(m_ui->massResult, [&] { m_ui->massResult->setText(out.mass); });
}

void WashersWindow::print()
{
    // The printed look: the designation and the sketch on white. The screen
    // look comes back before the printer is asked for.
    showPrintOutcome(this, printPicture(this, [this] {
        // The printed area is the rectangle of the print size starting at the window's top-left
        // corner.
        return drawnOnWhite(this, QRect(QPoint(0, 0), insideSizeTw(this, kPrintWidth, kPrintHeight)));
    }));
}
