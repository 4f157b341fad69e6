/*
 * Runs the plane-figures window, which has a thumbnail grid, up to nine variant buttons, four
 * input rows, sixteen result rows on one or two pages, and lists for count, span, decimals and
 * angle unit. Choosing a thumbnail resets the window and lays it out from figureLayout for the
 * figure and its selected variant; choosing a variant empties the results and lays out again.
 * compute checks the visible inputs and passes the normalised texts to solve. solve builds a
 * FigureRun, calls runFigure and writes the inputs, rows and base hand-off from the outcome.
 * m_figure, m_lastVariant, m_lastRow and the two arrow states are shared by these steps, so layOut
 * and solve do nothing until a figure is chosen.
 */
#include "geometry/figures/figures_window.h"
#include "ui_figures_window.h"

#include "common/key_sets.h"
#include "common/ui/clickable_label_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/messages_ui.h"
#include "common/number_text.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/twips_ui.h"
#include "geometry/frame/solver_frame_ui.h"
#include "common/ui/options_ui.h"
#include "common/ui/window_registry_ui.h"

#include <QToolButton>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kBlack = qRgb(0, 0, 0);
// The chosen variant's button text is drawn in this dark red, and every other button's in black.
constexpr QRgb kChosenVariant = qRgb(196, 0, 0);
// Thumbnail columns and rows sit 720 twips apart, which leaves a 90-twip gap between the 630-twip
// buttons.
constexpr int kThumbLefts[kGridColumns] = { 120, 840, 1560, 2280, 3000, 3720 };
constexpr int kThumbTops[kGridRows] = { 240, 960, 1680, 2400, 3120, 3840, 4560 };
constexpr int kThumbSize = 630;
// Second-page tops for result rows 8 to 15, picked by row % 4, so rows 8 and 12 both go to 240.
constexpr int kSecondPageTops[4] = { 240, 600, 960, 1320 };
// A row goes to register X written out in plain decimals (never the
// exponent form, which the key filters cannot take back).
constexpr RowToX kRowToX { NumberStyle::FifteenDigits, true };

QString thumbnailResource(int figure)
{
    // The figure number is padded to two digits, so figure 7 gives thumb_07.svg.
    return u":/geometry_figures/thumb_%1.svg"_s.arg(figure, 2, 10, QChar(u'0'));
}

QPixmap arrowPicture(int state)
{
    // State is 0 to 3, where 1 and 3 are the pressed pictures of 0 and 2; every picture is drawn
    // at 360 by 1290 twips.
    return picture(u":/geometry_figures/arrow_%1.svg"_s.arg(state), twSize(360, 1290));
}

// The caption of a result row's first page top: rows 8 to 15 stand below
// the frame's visible height.
int firstPageCaptionTop(int row)
{
    // Rows are laid out in columns of four: row 6 goes to 240 + 720 = 960, and row 10 goes to 1920
    // + 720 = 2640.
    const int inColumn = row % 4;
    if (row < 8)
        return row == 5 ? 600 : 240 + 360 * inColumn;
    return 1920 + 360 * inColumn;
}

} // namespace

PlaneFiguresWindow::PlaneFiguresWindow(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::PlaneFiguresWindow>())
{
    // The form is set up before collectControls copies its widgets into the arrays that every
    // later step indexes.
    setUpForm(*m_ui, this, u":/geometry_figures/figures_icon.svg"_s);
    collectControls();
    buildThumbnails();
    for (QLineEdit* input : m_inputs)
        installKeyFilter(input, kNumberKeys);
    for (QLineEdit* result : m_results)
        installKeyFilter(result, QString());
    for (QComboBox* list : { m_ui->decimalsList, m_ui->sideCountList, m_ui->angleUnitList, m_ui->diagonalSpanList })
        guardChoiceList(list);
    connectControls();
    load();
}

PlaneFiguresWindow::~PlaneFiguresWindow() = default;

void PlaneFiguresWindow::collectControls()
{
    // Array position equals the widget's number suffix, so index i in these arrays is input,
    // letter, button or result row i everywhere else.
    m_letters = { m_ui->sketchLetter_0, m_ui->sketchLetter_1, m_ui->sketchLetter_2, m_ui->sketchLetter_3,
                  m_ui->sketchLetter_4, m_ui->sketchLetter_5, m_ui->sketchLetter_6, m_ui->sketchLetter_7 };
    m_inputCaptions = { m_ui->inputCaption_0, m_ui->inputCaption_1, m_ui->inputCaption_2, m_ui->inputCaption_3 };
    m_inputs = { m_ui->input_0, m_ui->input_1, m_ui->input_2, m_ui->input_3 };
    m_options = { m_ui->variantOption_0, m_ui->variantOption_1, m_ui->variantOption_2, m_ui->variantOption_3, m_ui->variantOption_4,
                  m_ui->variantOption_5, m_ui->variantOption_6, m_ui->variantOption_7, m_ui->variantOption_8 };
    m_resultCaptions = { m_ui->resultCaption_0,  m_ui->resultCaption_1,  m_ui->resultCaption_2,  m_ui->resultCaption_3,
                         m_ui->resultCaption_4,  m_ui->resultCaption_5,  m_ui->resultCaption_6,  m_ui->resultCaption_7,
                         m_ui->resultCaption_8,  m_ui->resultCaption_9,  m_ui->resultCaption_10, m_ui->resultCaption_11,
                         m_ui->resultCaption_12, m_ui->resultCaption_13, m_ui->resultCaption_14, m_ui->resultCaption_15 };
    m_results = { m_ui->result_0,  m_ui->result_1,  m_ui->result_2,  m_ui->result_3,
                  m_ui->result_4,  m_ui->result_5,  m_ui->result_6,  m_ui->result_7,
                  m_ui->result_8,  m_ui->result_9,  m_ui->result_10, m_ui->result_11,
                  m_ui->result_12, m_ui->result_13, m_ui->result_14, m_ui->result_15 };
}

void PlaneFiguresWindow::buildThumbnails()
{
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            const int figure = figureAtCell(column, row);
            // Each thumbnail is stored at its figure number, not at its grid position, so
            // m_thumbs[i] is figure i.
            auto* thumb = makeControl<QToolButton>(m_ui->figureGrid, u"И_0(%1)"_s.arg(figure));
            placeTw(thumb, kThumbLefts[column], kThumbTops[row], kThumbSize, kThumbSize);
            setKeyPicture(thumb, thumbnailResource(figure), twSize(540, 540));
            thumb->setAutoRaise(true);
            thumb->setCheckable(true);
            thumb->setAutoFillBackground(true);
            setBackgroundColour(thumb, qRgb(255, 255, 255));
            thumb->setToolTip(QString::fromUtf16(figureEntry(figure).tooltip));
            // A figure whose computation is not here yet cannot be chosen.
            thumb->setEnabled(figureBuilt(figure));
            m_thumbs[static_cast<std::size_t>(figure)] = thumb;
        }
    }
}

void PlaneFiguresWindow::connectControls()
{
    for (int i = 0; i < kFigureCount; ++i)
        connect(m_thumbs[static_cast<std::size_t>(i)], &QToolButton::clicked, this, [this, i] { chooseFigure(i); });
    for (int i = 0; i < kVariantButtons; ++i)
        onChosen(m_options[static_cast<std::size_t>(i)], this, [this, i] { chooseVariant(i); });
    for (QLineEdit* input : m_inputs)
        connect(input, &QLineEdit::textChanged, this, [this] { emptyResults(kResultRows - 1); });
    for (int i = 0; i < kResultRows; ++i)
        onDoubleClick(m_results[static_cast<std::size_t>(i)], [this, i] { sendToRegisterX(i); });
    connect(m_ui->computeButton, &QPushButton::clicked, this, &PlaneFiguresWindow::compute);
    // openPrism writes this body kind to bodyKind before it opens the prism window.
    connect(m_ui->prismButton, &QPushButton::clicked, this, [this] { openPrism(u"1"_s); });
    connect(m_ui->pyramidButton, &QPushButton::clicked, this, [this] { openPrism(u"2"_s); });

    // A list's text edited to no entry empties the results it feeds; the
    // next computation then reports it.
    const auto emptyAll = [this] { emptyResults(kResultRows - 1); };
    // The count list has no refill step of its own. A change to it empties the results and clears
    // a note that depends on N.
    m_countLink = m_lists.add(m_ui->sideCountList, nullptr, {}, [this] {
        emptyResults(kResultRows - 1);
        // The note on the count goes with the count.
        if (m_figure && figureEntry(*m_figure).countNote)
            m_ui->figureNote->clear();
    });
    // fillSpans is the span list's refill step in m_lists and reads the count list.
    m_lists.add(m_ui->diagonalSpanList, [this](ListLink) { return fillSpans(); }, {}, emptyAll);
    // A new decimals choice reruns solve with no checked inputs, so the rows are rewritten from
    // the inputs as they stand.
    onChoice(m_ui->decimalsList, this, [this] { solve(); }, emptyAll);
    // The unit feeds the angle rows only.
    onChoice(m_ui->angleUnitList, this, [this] { solve(); }, [this] {
        // m_angleRows from the last run marks which rows hold angles, and only those rows are
        // emptied.
        for (std::size_t i = 0; i < kResultRows; ++i) {
            if (m_angleRows[i])
                emptyResultBoxes({ m_results[i] });
        }
    });

    // A pressed arrow shows its pressed picture; the press ended, its
    // picture before the press again, and a click (the release over it, or
    // Space and Enter with the focus on it) turns its page.
    for (ClickableLabel* arrow : { m_ui->resultPageArrow, m_ui->variantPageArrow }) {
        connect(arrow, &ClickableLabel::pressed, this, [this, arrow] {
            // m_pressedFrom keeps the state from before the press so pressEnded can restore it.
            // State 0 shows pressed picture 1, and any other state shows 3.
            m_pressedFrom = arrow == m_ui->resultPageArrow ? m_resultArrowState : m_variantArrowState;
            showArrow(arrow, m_pressedFrom == 0 ? 1 : 3);
        });
        connect(arrow, &ClickableLabel::pressEnded, this, [this, arrow] {
            // -1 means no press is pending, so a repeated pressEnded does nothing; std::exchange
            // restores the picture and clears the mark in one step.
            if (m_pressedFrom >= 0)
                showArrow(arrow, std::exchange(m_pressedFrom, -1));
        });
        connect(arrow, &ClickableLabel::clicked, this, [this, arrow] { turnPage(arrow); });
    }
}

void PlaneFiguresWindow::load()
{
    // State 2 is the first-page arrow, and m_resultArrowState must be set before any
    // showResultPage call reads it.
    showArrow(m_ui->resultPageArrow, 2);
    QStringList decimals;
    for (int d = 0; d <= 12; ++d)
        decimals << QString::number(d);
    // Decimals run from 0 to 12 with 3 chosen, the same range decimalsFromText accepts.
    refillCombo(m_ui->decimalsList, decimals, 3);
    refillCombo(m_ui->angleUnitList, { u"градусах"_s, u"радианах"_s, u"ГГ°ММ'СС\""_s }, 0);
    emptyResults(7);
    showVariantPage();
}

void PlaneFiguresWindow::emptyResults(int last)
{
    for (int i = 0; i <= last; ++i)
        emptyResultBoxes({ m_results[static_cast<std::size_t>(i)] });
}

std::optional<int> PlaneFiguresWindow::selectedVariant() const
{
    // Only buttons up to the figure's last variant count, so a checked button left over from a
    // figure with more variants is ignored. If none is checked, figureLayout treats it as no
    // variant and solve as variant 0.
    for (int i = 0; i <= m_lastVariant && i < kVariantButtons; ++i) {
        if (m_options[static_cast<std::size_t>(i)]->isChecked())
            return i;
    }
    return std::nullopt;
}

void PlaneFiguresWindow::chooseFigure(int index)
{
    // Unbuilt and out-of-range figures are ignored, which also protects the bounds-checked
    // figureEntry call below.
    if (index < 0 || index >= kFigureCount || !figureBuilt(index))
        return;
    m_ui->computeButton->show();
    m_ui->solidFrame->show();
    for (int i = 0; i < kVariantButtons; ++i)
        m_options[static_cast<std::size_t>(i)]->move(0, tw(280 * i));
    for (QLineEdit* input : m_inputs)
        input->clear();
    emptyResults(kResultRows - 1);
    // Both arrows go back to state 2 and are hidden, and the result rows return to their
    // first-page places, before the new figure's rows are shown.
    showArrow(m_ui->resultPageArrow, 2);
    m_ui->resultPageArrow->hide();
    showArrow(m_ui->variantPageArrow, 2);
    m_ui->variantPageArrow->hide();
    restoreFirstResultPage();
    m_ui->sketch->show();
    // m_figure is set before showVariants and layOut, which both dereference it.
    m_figure = index;
    for (QToolButton* thumb : m_thumbs)
        thumb->setChecked(false);
    m_thumbs[static_cast<std::size_t>(index)]->setChecked(true);
    const FigureEntry& entry = figureEntry(index);
    // These must be set before showVariants, layOut and showResultPage, which loop up to them.
    m_lastVariant = entry.lastVariant();
    m_lastRow = entry.lastRow;
    m_ui->figureNumber->setText(QString::number(index));
    m_ui->lastRowNumber->setText(QString::number(m_lastRow));
    for (int i = 0; i < kVariantButtons; ++i)
        m_options[static_cast<std::size_t>(i)]->setVisible(i <= m_lastVariant);
    for (int i = 0; i < kResultRows; ++i) {
        m_resultCaptions[static_cast<std::size_t>(i)]->setVisible(i <= m_lastRow);
        m_results[static_cast<std::size_t>(i)]->setVisible(i <= m_lastRow);
    }
    showVariants();
    layOut();
    const QString sketch = entry.sketch ? QString::fromUtf16(entry.sketch) : QString();
    // A figure with no sketch resource shows an empty picture; the resource path, empty or not, is
    // kept as a widget property.
    m_ui->sketch->setPixmap(sketch.isEmpty() ? QPixmap() : picture(sketch, m_ui->sketch->size()));
    m_ui->sketch->setProperty("sketchResource", sketch);
    m_inputs[0]->setFocus();
    m_ui->sketchFrame->setTitle(sketchFrameCaption(index));
    m_ui->resultPageArrow->setVisible(entry.resultArrow);
    // The note is shown for a fixed note or an N-dependent one; fillSpans writes the N-dependent
    // one's text.
    m_ui->figureNote->setVisible(entry.note != nullptr || entry.countNote != nullptr);
    if (entry.note)
        m_ui->figureNote->setText(QString::fromUtf16(entry.note));
}

void PlaneFiguresWindow::showVariants()
{
    const int figure = *m_figure;
    const FigureEntry& entry = figureEntry(figure);
    // The hidden button 0 can still be checked, so selectedVariant still finds variant 0.
    if (entry.hidesVariantButton)
        m_options[0]->hide();
    for (int i = 0; i <= m_lastVariant; ++i) {
        if (const std::optional<QString> caption = variantCaption(figure, i))
            m_options[static_cast<std::size_t>(i)]->setText(*caption);
    }
    // fillSilently sets the check and chooseVariant(0) is then called directly. If button 0 was
    // already checked, the new figure's layout comes from the layOut call in chooseFigure.
    if (!m_options[0]->isChecked()) {
        fillSilently(m_options[0], [this] { m_options[0]->setChecked(true); });
        chooseVariant(0);
    }
    m_inputs[0]->setFocus();
}

void PlaneFiguresWindow::layOut()
{
    if (!m_figure)
        return;
    // If selectedVariant is none, only the figure-level parts are laid out.
    const FigureLayout layout = figureLayout(*m_figure, selectedVariant());
    for (std::size_t i = 0; i < kInputRows; ++i) {
        const InputRowLayout& row = layout.inputs[i];
        QLabel* caption = m_inputCaptions[i];
        QLineEdit* input = m_inputs[i];
        caption->move(caption->x(), tw(row.labelTop));
        input->move(input->x(), tw(row.boxTop));
        if (row.caption)
            caption->setText(*row.caption);
        caption->setVisible(row.visible);
        // A caption-only row, used for a count list or a heading row, shows its label and hides
        // its box.
        input->setVisible(row.visible && !row.captionOnly);
    }
    const auto placeList = [](QComboBox* list, const CountRowLayout& row) {
        if (!row.visible) {
            list->hide();
            // A hidden list is emptied too, so entries from another figure do not remain in it.
            fillSilently(list, [list] { list->clear(); });
            return false;
        }
        list->move(list->x(), tw(row.top));
        list->show();
        return true;
    };
    // The span list is placed before the count list is refilled, and m_lists.changed then reports
    // the refilled count list to the list chain.
    placeList(m_ui->diagonalSpanList, layout.spanK);
    if (placeList(m_ui->sideCountList, layout.countN)) {
        refillCombo(m_ui->sideCountList, layout.countN.entries, layout.countN.selected);
        m_lists.changed(m_countLink);
    }
    for (std::size_t j = 0; j < kSketchLetters; ++j) {
        const LetterLayout& letter = layout.letters[j];
        QLabel* label = m_letters[j];
        label->setVisible(letter.visible);
        if (!letter.visible) {
            // Hidden letters go back to red, so a letter shown later starts unmarked.
            setTextColour(label, kRed);
            continue;
        }
        label->setText(letter.text);
        label->move(tw(letter.left), tw(letter.top));
        setTextColour(label, letter.black ? kBlack : kRed);
    }
    for (std::size_t i = 0; i < kResultRows; ++i) {
        if (layout.results[i])
            m_resultCaptions[i]->setText(*layout.results[i]);
    }
    // A figure with a second result page lays out the page its arrow shows.
    if (figureEntry(*m_figure).resultArrow) {
        showResultPage();
        m_ui->resultFrame->setTitle(u"Результат"_s);
    }
    // Result box 5 follows its caption to the height figureLayout chose, 500 or 600 twips.
    m_ui->resultCaption_5->move(m_ui->resultCaption_5->x(), tw(layout.resultCaption5Top));
    m_ui->result_5->move(m_ui->result_5->x(), m_ui->resultCaption_5->y());
    // Writing the default text can fire textChanged, which empties the results again.
    if (layout.defaultInputText)
        m_inputs[static_cast<std::size_t>(layout.defaultInputRow)]->setText(*layout.defaultInputText);
}

void PlaneFiguresWindow::chooseVariant(int index)
{
    // Every row of both result pages belonged to the other variant.
    emptyResults(kResultRows - 1);
    layOut();
    m_inputs[0]->setFocus();
    for (int i = 0; i < kVariantButtons; ++i)
        setTextColour(m_options[static_cast<std::size_t>(i)], i == index ? kChosenVariant : kBlack);
    if (m_figure && figureEntry(*m_figure).resultArrow)
        showResultPage();
    if (m_ui->clearOnVariant->isChecked()) {
        for (QLineEdit* input : m_inputs)
            input->clear();
        m_inputs[0]->setFocus();
    }
}

Refilled PlaneFiguresWindow::fillSpans()
{
    // The count comes from the chosen entry or the typed text. Anything that is not a number from
    // 0 to 255 empties the results and leaves the span list as it was.
    const std::optional<double> n = parseNumber(entryOrTypedText(m_ui->sideCountList));
    if (!n || *n < 0 || *n > 255) {
        emptyResults(kResultRows - 1);
        return Refilled::NothingChosen;
    }
    QStringList spans;
    // Spans run from 2 to n - 2: n = 7 gives 2, 3, 4 and 5, a fractional n is cut down first, and
    // n below 4 gives an empty list with nothing chosen.
    for (int k = 2; k <= static_cast<int>(*n) - 2; ++k)
        spans << QString::number(k);
    refillCombo(m_ui->diagonalSpanList, spans, spans.isEmpty() ? -1 : 0);
    if (m_figure && figureEntry(*m_figure).countNote)
        m_ui->figureNote->setText(figureEntry(*m_figure).countNote(entryOrTypedText(m_ui->sideCountList)));
    return Refilled::Changed;
}

void PlaneFiguresWindow::compute()
{
    emptyResults(kResultRows - 1);
    if (!m_figure)
        return;
    std::vector<TypedInput> typed;
    // Only inputs that are not hidden are checked, so rows a variant does not use never block a
    // run.
    for (int i = 0; i < kInputRows; ++i) {
        if (!m_inputs[static_cast<std::size_t>(i)]->isHidden())
            typed.push_back(TypedInput { i, m_inputs[static_cast<std::size_t>(i)]->text() });
    }
    const TypedInputCheck check
        = checkTypedInputs(typed, TypedInputRules { !figureEntry(*m_figure).zeroAccepted, kFigureInputStyle });
    if (!check.refusal.message.isEmpty()) {
        // A refused input also clears the base perimeter and area the prism window reads.
        handOffBase(false);
        return refuseWithFocus(this, check.refusal.message, m_inputs[static_cast<std::size_t>(check.refusal.focus)]);
    }
    // The normalised texts go to solve, which writes them back into the boxes only when the run
    // completes.
    solve(check.normalised);
}

void PlaneFiguresWindow::solve(const std::vector<std::pair<int, QString>>& checked)
{
    // An empty first input means there is nothing to compute, and the rows stay as they are.
    if (!m_figure || m_inputs[0]->text().isEmpty())
        return;
    FigureRun run;
    run.figure = *m_figure;
    run.variant = selectedVariant().value_or(0);
    for (std::size_t i = 0; i < kInputRows; ++i)
        run.inputs[i] = m_inputs[i]->text();
    // Checked texts replace the typed ones for this run only; the boxes are rewritten later,
    // depending on the outcome.
    for (const auto& [i, text] : checked)
        run.inputs[static_cast<std::size_t>(i)] = text;
    // A count shortened to no entry of its list is no count.
    run.countN = chosenText(m_ui->sideCountList);
    run.spanK = chosenText(m_ui->diagonalSpanList);
    run.decimals = chosenText(m_ui->decimalsList);
    // A unit shortened to no entry is none: the angle rows stay empty.
    run.unit = angleUnitOf(m_ui->angleUnitList);
    writingResults(this);
    const FigureOutcome outcome = runFigure(run);
    // A run that did not start writes nothing and leaves the base fields as they were.
    if (outcome.status == FigureOutcome::Status::NotRun)
        return;
    // A run that computes shows the inputs as it read them and put them in
    // order; one refused at a limit writes only the boxes its solver put in
    // order or rewrote, the others keeping their text and their undo
    // history; one that fails leaves every input as typed (it writes none).
    if (outcome.status == FigureOutcome::Status::Done) {
        // Inputs are written before the rows because each input's textChanged empties every result
        // row; writing them afterwards would wipe the new rows.
        for (const auto& [input, text] : checked)
            writeInput(m_inputs[static_cast<std::size_t>(input)], text);
    }
    for (const auto& [input, text] : outcome.inputsWritten)
        writeInput(m_inputs[static_cast<std::size_t>(input)], text);
    for (std::size_t i = 0; i < kResultRows; ++i) {
        // Unrounded values are replaced only for rows this run filled; the others keep values from
        // earlier runs.
        if (outcome.values[i])
            m_rowValues[i] = outcome.values[i];
    }
    m_angleRows = outcome.angleRows;
    // Rows 0 to lastRow are written, blank ones included, from the run's own row texts.
    for (int i = 0; i <= outcome.lastRow; ++i)
        m_results[static_cast<std::size_t>(i)]->setText(outcome.rows[static_cast<std::size_t>(i)]);
    // The base is handed on only after a Done run; a limit refusal or a failure clears it.
    handOffBase(outcome.status == FigureOutcome::Status::Done);
    if (!outcome.message.isEmpty())
        refuseWithFocus(this, outcome.message,
                        outcome.focusInput >= 0 ? m_inputs[static_cast<std::size_t>(outcome.focusInput)] : nullptr);
}

void PlaneFiguresWindow::handOffBase(bool computed)
{
    std::array<QString, kInputRows> inputs;
    for (std::size_t i = 0; i < kInputRows; ++i)
        inputs[i] = m_inputs[i]->text();
    const std::optional<BaseHandOff> base
        = computed && m_figure ? baseHandOff(*m_figure, selectedVariant().value_or(0), m_rowValues, inputs)
                               : std::nullopt;
    // A base that this run did not compute is never handed on.
    m_ui->basePerimeter->setText(base ? base->perimeter : QString());
    m_ui->baseArea->setText(base ? base->area : QString());
}

void PlaneFiguresWindow::sendToRegisterX(int row)
{
    sendRowToX(this, m_results[static_cast<std::size_t>(row)], kRowToX);
}

void PlaneFiguresWindow::openPrism(const QString& body)
{
    // An empty result 0 is taken to mean nothing has been computed yet.
    if (m_results[0]->text().isEmpty())
        return showMessage(this, u"Нажмите сначала кнопку ''Считать''!"_s);
    // Both labels are written before the prism window opens, and 0 stands for no chosen figure.
    m_ui->figureNumber->setText(QString::number(m_figure.value_or(0)));
    m_ui->bodyKind->setText(body);
    // An open prism window is closed first, so it opens anew with these values.
    if (QWidget* prism = existingWindow(u"prizma"_s))
        prism->close();
    openWindow(u"prizma"_s);
}

void PlaneFiguresWindow::turnPage(QLabel* arrow)
{
    // An arrow with no picture is not in use and turns no page.
    if (arrow->pixmap().isNull())
        return;
    const int from = arrow == m_ui->resultPageArrow ? m_resultArrowState : m_variantArrowState;
    // State 0 flips to 2 and any other state to 0. For example, the first click on state 2 shows
    // arrow 0 and the second result page.
    showArrow(arrow, from == 0 ? 2 : 0);
    if (arrow == m_ui->resultPageArrow)
        showResultPage();
    else
        showVariantPage();
}

void PlaneFiguresWindow::showArrow(QLabel* arrow, int state)
{
    (arrow == m_ui->resultPageArrow ? m_resultArrowState : m_variantArrowState) = state;
    arrow->setPixmap(arrowPicture(state));
}

void PlaneFiguresWindow::restoreFirstResultPage()
{
    if (m_ui->resultFrame->title() == u"Результат:"_s)
        return;
    m_ui->resultFrame->setTitle(u"Результат"_s);
    // Each caption goes to its first-page top, and its box follows it to the same height.
    for (int i = 0; i < kResultRows; ++i) {
        QLabel* caption = m_resultCaptions[static_cast<std::size_t>(i)];
        caption->move(caption->x(), tw(firstPageCaptionTop(i)));
        m_results[static_cast<std::size_t>(i)]->move(m_results[static_cast<std::size_t>(i)]->x(), caption->y());
    }
}

void PlaneFiguresWindow::showResultPage()
{
    // All the figure's rows are shown first, and the arrow state then hides one page of them.
    for (int i = 0; i <= m_lastRow; ++i) {
        m_resultCaptions[static_cast<std::size_t>(i)]->show();
        m_results[static_cast<std::size_t>(i)]->show();
    }
    // State 0 shows the second page: rows 0 to 7 are hidden and rows 8 to 15 move up to the four
    // top places, so row 13, for example, goes to 600.
    if (m_resultArrowState == 0) {
        for (int i = 0; i < 8; ++i) {
            m_resultCaptions[static_cast<std::size_t>(i)]->hide();
            m_results[static_cast<std::size_t>(i)]->hide();
        }
        for (int i = 8; i < kResultRows; ++i) {
            QLabel* caption = m_resultCaptions[static_cast<std::size_t>(i)];
            caption->move(caption->x(), tw(kSecondPageTops[i % 4]));
        }
        m_ui->resultFrame->setTitle(u"Результат (окончание)"_s);
    } else if (m_resultArrowState == 2) {
        for (int i = 8; i < kResultRows; ++i) {
            m_resultCaptions[static_cast<std::size_t>(i)]->hide();
            m_results[static_cast<std::size_t>(i)]->hide();
        }
        m_ui->resultFrame->setTitle(u"Результат"_s);
    }
    // In every state each box follows its caption to the caption's height.
    for (int i = 0; i < kResultRows; ++i)
        m_results[static_cast<std::size_t>(i)]->move(m_results[static_cast<std::size_t>(i)]->x(),
                                                     m_resultCaptions[static_cast<std::size_t>(i)]->y());
}

void PlaneFiguresWindow::showVariantPage()
{
    // State 0 lifts every button by 1120 twips, four button steps, to show the later buttons;
    // state 2 puts them back, and any other state returns without moving them.
    const int offset = m_variantArrowState == 0 ? -1120 : m_variantArrowState == 2 ? 0 : -1;
    if (offset == -1)
        return;
    for (int i = 0; i < kVariantButtons; ++i)
        m_options[static_cast<std::size_t>(i)]->move(0, tw(280 * i + offset));
}

