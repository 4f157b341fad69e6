/*
 * Builds the solids menu from the catalogue and, on each choice, lays out the chosen solid's
 * variant list, inputs, result rows, extra choice list and faces list. `m_solid` holds the chosen
 * solid, and `takeChoice` may swap it for its other form, so every later step re-reads it through
 * `entry()`. Editing an input clears the results. "Считать" checks the visible inputs and then
 * calls `solve`, while changes of the choice, faces, decimals, angle unit or material lists call
 * `solve` directly on the raw texts. `solve` packs the controls into a `SolidsInput`, runs
 * `computeSolid` and writes back the rows, the mass, any rewritten inputs and any refusal.
 */
#include "geometry/solids/solids_window.h"
#include "ui_solids_window.h"

#include "common/key_sets.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/input_helpers.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/messages_ui.h"
#include "common/number_text.h"
#include "common/ui/controls_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/twips_ui.h"
#include "geometry/frame/solver_frame_ui.h"
#include "geometry/solids/solids.h"
#include "geometry/solids/solids_catalogue.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace {

// Stands on input 3's caption whenever the choice carries faces; `applyCaptions` sets it again
// after its loop, which would otherwise overwrite it.
const QString kFacesCaption = u"Кол-во боковых граней, соединяемых сечением AВСD"_s;
// Design places in the frame "Исходные данные", in twips.
constexpr int kInputLeft = 120;
constexpr int kInputCaptionLeft = 1440;
constexpr int kFirstInputTop = 240;
// Inputs stack one step apart: input i's top is `inputsTop + 360 * i`, giving 240, 600, 960 and
// 1320 for the first four.
constexpr int kInputStep = 360;
constexpr int kChoiceHeight = 315;
constexpr int kChoiceCaptionWidth = 6015;
constexpr int kChoiceCaptionHeight = 255;
constexpr int kInputWidth = 1215;
constexpr int kInputHeight = 285;
constexpr int kInputCaptionWidth = 6015;
constexpr int kInputCaptionHeight = 255;
constexpr int kPictureWidth = 3015;
constexpr int kPictureHeight = 3135;

// Rows and the mass go to register X with all their digits; the mass box
// never holds an angle.
constexpr RowToX kRowToX { NumberStyle::AllDigits, true };
constexpr RowToX kMassToX { NumberStyle::AllDigits, false };

} // namespace

// The widget arrays are filled before `connectControls`, whose lambdas loop over them; `load` runs
// last, after every handler is connected.
SolidsWindow::SolidsWindow()
    : m_ui(std::make_unique<Ui::SolidsWindow>())
{
    setUpForm(*m_ui, this, u":/geometry_solids/ball.svg"_s);
    m_inputs = { m_ui->input_0, m_ui->input_1, m_ui->input_2, m_ui->input_3, m_ui->input_4, m_ui->input_5 };
    m_inputCaptions = { m_ui->inputCaption_0, m_ui->inputCaption_1, m_ui->inputCaption_2, m_ui->inputCaption_3, m_ui->inputCaption_4, m_ui->inputCaption_5 };
    m_rows = { m_ui->result_0, m_ui->result_1, m_ui->result_2, m_ui->result_3, m_ui->result_4, m_ui->result_5,
        m_ui->result_6, m_ui->result_7, m_ui->result_8, m_ui->result_9, m_ui->result_10, m_ui->result_11,
        m_ui->result_12, m_ui->result_13 };
    m_rowCaptions = { m_ui->resultCaption_0, m_ui->resultCaption_1, m_ui->resultCaption_2, m_ui->resultCaption_3, m_ui->resultCaption_4, m_ui->resultCaption_5,
        m_ui->resultCaption_6, m_ui->resultCaption_7, m_ui->resultCaption_8, m_ui->resultCaption_9, m_ui->resultCaption_10, m_ui->resultCaption_11,
        m_ui->resultCaption_12, m_ui->resultCaption_13 };
    for (QComboBox* list : { m_ui->choiceList, m_ui->decimalsList, m_ui->angleUnitList, m_ui->facesList })
        guardChoiceList(list);
    // The material box is editable, so both the combo and its line edit take the number-key
    // filter, letting a density be typed in place of a material.
    m_ui->materialList->setCompleter(nullptr);
    installKeyFilter(m_ui->materialList, kNumberKeys);
    installKeyFilter(m_ui->materialList->lineEdit(), kNumberKeys);
    for (QLineEdit* input : m_inputs)
        installKeyFilter(input, kNumberKeys);
    for (QLineEdit* row : m_rows)
        installKeyFilter(row, QString());
    installKeyFilter(m_ui->massResult, QString());
    // Materials are added before `connectControls`, so no handler is connected yet when they
    // arrive.
    fillSilently(m_ui->materialList, [this] { m_ui->materialList->addItems(materialNames()); });
    buildMenu();
    connectControls();
    load();
}

SolidsWindow::~SolidsWindow() = default;

// Each item's parent must come earlier in `solidsMenu()`, because `menus[parentName]` yields null
// for a name not yet inserted. Items are captured by reference, so the menu data must outlive the
// window.
void SolidsWindow::buildMenu()
{
    QHash<QString, QMenu*> menus;
    for (const SolidMenuItem& item : solidsMenu()) {
        const QString parentName = QString::fromLatin1(item.parent);
        const QString caption = QString::fromUtf16(item.caption);
        const QString name = QString::fromLatin1(item.name);
        if (!item.solid) {
            // Both the menu and its action take the item's name, so either can be found by object
            // name.
            QMenu* menu = parentName.isEmpty() ? menuBar()->addMenu(caption) : menus[parentName]->addMenu(caption);
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            menus.insert(name, menu);
            continue;
        }
        QAction* action = menus[parentName]->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, &item] { chooseSolid(item); });
    }
    // The client area keeps its designed size under the menu bar.
    setFixedSize(tw(10920), tw(7590) + menuBar()->sizeHint().height());
}

void SolidsWindow::connectControls()
{
    // The variant list has one handler, `variantChosen`, which redoes captions and clears the rows
    // shown.
    onChoice(m_ui->variantList, this, [this] { variantChosen(); });
    // The choice of the solid's kind fills its number of faces; a text
    // edited to no entry of either computes as it stands.
    m_choiceLink = m_lists.add(m_ui->choiceList, nullptr, [this] {
        // Picking an entry gives its rows their captions back, then applies the solid, sketch and
        // rows of that kind.
        m_choiceLeft = false;
        takeChoice();
    }, [this] {
        // A text matching no entry blanks the row captions and computes with the text as typed.
        m_choiceLeft = true;
        applyCaptions();
        solve();
    });
    // The faces list follows the choice list in the chain; `fillFaces` refills it from the chosen
    // number of sides.
    m_lists.add(m_ui->facesList, [this](ListLink) { return fillFaces(); });
    const auto recompute = [this] { solve(); };
    for (QComboBox* list : { m_ui->decimalsList, m_ui->angleUnitList })
        onChoice(list, this, recompute, recompute);
    // A pick, or a typed text that is a material, computes once as chosen;
    // any other typed text (a density) computes as it stands.
    onChoice(m_ui->materialList, this, recompute, recompute);
    // Any edit of an input clears every row and the mass, so no result stands beside inputs it was
    // not computed from.
    for (QLineEdit* input : m_inputs)
        connect(input, &QLineEdit::textChanged, this, [this] { clearResults(kSolidRows - 1); });
    for (QLineEdit* row : m_rows)
        onDoubleClick(row, [this, row] { rowDoubleClicked(row); });
    onDoubleClick(m_ui->massResult, [this] { massDoubleClicked(); });
    connect(m_ui->computeButton, &QPushButton::clicked, this, [this] { compute(); });
}

void SolidsWindow::load()
{
    m_ui->solidTitle->clear();
    {
        // The blockers keep these defaults (index 3 of decimals, the first angle unit) from
        // triggering a solve before any solid is chosen.
        const QSignalBlocker decimals(m_ui->decimalsList);
        const QSignalBlocker angles(m_ui->angleUnitList);
        m_ui->decimalsList->setCurrentIndex(3);
        m_ui->angleUnitList->setCurrentIndex(0);
    }
    showListText(m_ui->materialList, u"Сталь конструкционная"_s);
    for (QLineEdit* input : m_inputs)
        input->clear();
    clearResults(kSolidRows - 1);
}

// Null until the first menu choice; the list handlers check it because they can fire before then.
const SolidEntry* SolidsWindow::entry() const
{
    return m_solid ? &solidEntry(*m_solid) : nullptr;
}

void SolidsWindow::chooseSolid(const SolidMenuItem& item)
{
    // A new solid's rows get their captions, so any edited-away choice text from the previous
    // solid no longer counts.
    m_solid = item.solid;
    m_choiceLeft = false;
    m_ui->solidTitle->setText(QString::fromUtf16(item.title));
    // Variants come first: `variantChosen` sets captions for variant 0, and `showInputs` then lays
    // out the controls and starts the choice chain.
    fillVariants();
    showInputs();
}

void SolidsWindow::fillVariants()
{
    {
        // Blocked so that clearing, adding and selecting row 0 do not each call `variantChosen`;
        // it is called once below instead.
        const QSignalBlocker blocker(m_ui->variantList);
        m_ui->variantList->clear();
        for (const char16_t* variant : entry()->variants)
            m_ui->variantList->addItem(QString::fromUtf16(variant));
        m_ui->variantList->setCurrentRow(0);
    }
    variantChosen();
}

void SolidsWindow::showInputs()
{
    const SolidEntry& solid = *entry();
    m_ui->chooseHint->hide();
    m_ui->choiceCaption->hide();
    const QString pictureName = QString::fromUtf16(solid.picture);
    m_ui->sketch->setPixmap(pictureName.isEmpty() ? QPixmap()
                                                    : picture(pictureName, QSize(tw(kPictureWidth), tw(kPictureHeight))));
    m_ui->facesList->hide();
    // The N-gonal pyramid's inputs stand one row lower, under its number of sides.
    const int inputsTop = solid.solid == Solid::NGonalPyramid ? kFirstInputTop + kInputStep : kFirstInputTop;
    // Only the first four inputs are moved; inputs 4 and 5 keep their designed places.
    for (int i = 0; i < 4; ++i) {
        placeTw(m_inputs[i], kInputLeft, inputsTop + kInputStep * i, kInputWidth, kInputHeight);
        placeTw(m_inputCaptions[i], kInputCaptionLeft, inputsTop + kInputStep * i, kInputCaptionWidth,
            kInputCaptionHeight);
    }
    for (int i = 0; i < kSolidInputs; ++i) {
        // Inputs 0 to `lastInput` are shown, for example 0 to 2 when `lastInput` is 2.
        m_inputs[i]->setVisible(i <= solid.lastInput);
        m_inputCaptions[i]->setVisible(i <= solid.lastInput);
    }
    m_lastRow = solid.lastRow;
    showRows(solid.lastRow);

    m_ui->choiceList->hide();
    if (solid.choice) {
        const SolidChoice& choice = *solid.choice;
        {
            // Refilled under a blocker, so the list's own signals do not fire mid-fill;
            // `m_lists.changed` below runs the chain once the whole layout is in place.
            const QSignalBlocker blocker(m_ui->choiceList);
            m_ui->choiceList->clear();
            m_ui->choiceList->addItems(choiceEntries(choice));
            m_ui->choiceList->setCurrentIndex(0);
        }
        placeTw(m_ui->choiceList, choice.left, choice.top, choice.width, kChoiceHeight);
        m_ui->choiceList->show();
        if (choice.caption) {
            m_ui->choiceCaption->setText(QString::fromUtf16(choice.caption));
            placeTw(m_ui->choiceCaption, choice.captionLeft, choice.captionTop, kChoiceCaptionWidth,
                kChoiceCaptionHeight);
            m_ui->choiceCaption->show();
        }
        if (choice.faces) {
            m_ui->facesList->show();
            m_ui->inputCaption_3->setText(kFacesCaption);
            m_ui->inputCaption_3->show();
        }
    }
    const QString description = solid.description ? QString::fromUtf16(solid.description) : QString();
    m_ui->solidDescription->setText(description);
    m_ui->solidDescription->setVisible(!description.isEmpty());
    if (solid.choice)
        m_lists.changed(m_choiceLink);
}

void SolidsWindow::applyCaptions()
{
    const SolidEntry& solid = *entry();
    const SolidCaptions captions
        = solid.captions ? solid.captions(m_ui->variantList->currentRow(), m_ui->choiceList->currentIndex()) : SolidCaptions {};
    for (int i = 0; i < kSolidInputs; ++i)
        m_inputCaptions[i]->setText(captions.inputs[i]);
    // The rows of a result set edited to no entry have no captions either.
    for (int i = 0; i < kSolidRows; ++i)
        m_rowCaptions[i]->setText(m_choiceLeft ? QString() : captions.rows[i]);
    fitRowCaptions();
    if (solid.choice && solid.choice->faces)
        m_ui->inputCaption_3->setText(kFacesCaption);
}

void SolidsWindow::fitRowCaptions()
{
    for (int i = 0; i < kSolidRows; ++i) {
        // A long caption of the left column shrinks rather than run under
        // the value box of the right one; where that box is hidden, the
        // caption has its whole width.
        QLabel* caption = m_rowCaptions[i];
        // Captions of the first half share a line with the box half a list further on; with 14
        // rows, caption 2 sits beside box 9 and its room is that box's x minus the caption's x
        // minus 4.
        const bool besideBox = i < kSolidRows / 2 && !m_rows[i + kSolidRows / 2]->isHidden();
        const int room = besideBox ? m_rows[i + kSolidRows / 2]->x() - caption->x() - 4 : caption->width();
        caption->setFont(fittingFont(font(), QRect(0, 0, room, caption->height()), Qt::TextSingleLine, caption->text()));
    }
}

void SolidsWindow::variantChosen()
{
    if (!entry())
        return;
    applyCaptions();
    // Clears only the rows of the solid's layout, up to `m_lastRow`; the mass is always cleared.
    clearResults(m_lastRow);
}

void SolidsWindow::takeChoice()
{
    const SolidEntry* solid = entry();
    if (!solid || !solid->choice)
        return;
    const int choice = m_ui->choiceList->currentIndex();
    const Solid before = solid->solid;
    // For the ball segment and ball layer the entry switches the solid itself, so the sketch is
    // reloaded. `entry()` below then reads the new solid's catalogue row.
    m_solid = solidOfChoice(before, choice);
    if (m_solid != before) {
        const QString pictureName = QString::fromUtf16(entry()->picture);
        m_ui->sketch->setPixmap(pictureName.isEmpty()
                ? QPixmap()
                : picture(pictureName, QSize(tw(kPictureWidth), tw(kPictureHeight))));
    }
    const SolidChoice& kind = *entry()->choice;
    // A list of texts (`last` 0) words the rows by its entry, so captions are redone; a list of
    // numbers keeps them.
    if (kind.last == 0)
        applyCaptions();
    const std::optional<SolidChoiceEntry> chosen = choiceEntryAt(kind, choice);
    // An entry with a `lastRow` of its own shows rows up to it; 0 leaves the layout's rows.
    if (chosen && chosen->lastRow > 0)
        showRows(chosen->lastRow);
}

Refilled SolidsWindow::fillFaces()
{
    const SolidEntry* solid = entry();
    if (!solid || !solid->choice)
        return Refilled::NothingChosen;
    const SolidChoice& kind = *solid->choice;
    if (kind.faces) {
        const QSignalBlocker blocker(m_ui->facesList);
        m_ui->facesList->clear();
        const std::optional<SolidChoiceEntry> chosen = choiceEntryAt(kind, m_ui->choiceList->currentIndex());
        // The faces run from 2 to N − 2 for the chosen number of sides N: 6 sides gives 2, 3 and
        // 4.
        m_ui->facesList->addItems(faceEntries(chosen ? chosen->number : 0));
        m_ui->facesList->setCurrentIndex(0);
    }
    return Refilled::Changed;
}

void SolidsWindow::showRows(int lastRow)
{
    for (int i = 0; i < kSolidRows; ++i) {
        m_rowCaptions[i]->setVisible(i <= lastRow);
        m_rows[i]->setVisible(i <= lastRow);
    }
    // Fitted after the visibility change, because a caption's room depends on whether the box
    // beside it is hidden.
    fitRowCaptions();
}

void SolidsWindow::clearResults(int lastRow)
{
    // Capped at `kSolidRows`, so `kSolidRows - 1` clears every row.
    for (int i = 0; i <= lastRow && i < kSolidRows; ++i)
        emptyResultBoxes({ m_rows[i] });
    emptyResultBoxes({ m_ui->massResult });
}

void SolidsWindow::compute()
{
    clearResults(kSolidRows - 1);
    const SolidEntry* solid = entry();
    if (!solid)
        return;
    std::array<QString, kSolidInputs> given;
    for (int i = 0; i < kSolidInputs; ++i)
        given[i] = m_inputs[i]->text();
    // Only the inputs on view are checked; the number of faces stands in the
    // place of the fourth.
    int lastChecked = solid->lastInput;
    // Walks back past hidden inputs. Where the faces list stands in input 3's place, a `lastInput`
    // of 3 ends at 2.
    while (lastChecked >= 0 && !m_inputs[lastChecked]->isVisibleTo(this))
        --lastChecked;
    const TypedInputCheck check = checkGiven(given, lastChecked);
    if (!check.refusal.message.isEmpty())
        return refuseWithFocus(this, check.refusal.message, m_inputs[check.refusal.focus]);
    solve(check.normalised);
}

// Called from the list handlers with no checked texts, so the inputs go to the solver exactly as
// typed.
void SolidsWindow::solve(const std::vector<std::pair<int, QString>>& checked)
{
    SolidsInput in;
    in.solidNo = solidNo();
    in.variant = m_ui->variantList->currentRow();
    in.choiceText = entryOrTypedText(m_ui->choiceList);
    in.facesText = entryOrTypedText(m_ui->facesList);
    for (int i = 0; i < kSolidInputs; ++i)
        in.given[i] = m_inputs[i]->text();
    for (const auto& [i, text] : checked)
        in.given[i] = text;
    in.decimalsText = entryOrTypedText(m_ui->decimalsList);
    in.angleUnit = angleUnitOf(m_ui->angleUnitList);
    in.material = entryOrTypedText(m_ui->materialList);
    // With input 0 empty nothing runs, so a list change before any typing leaves the results
    // empty.
    if (in.given[0].isEmpty())
        return;
    writingResults(this);
    const SolidsOutcome out = computeSolid(in);
    // A run that computes shows the inputs as it read them and put them in
    // order; one refused at a limit writes only the boxes its solver put in
    // order or rewrote, the others keeping their text and their undo
    // history; one that fails leaves every input as typed.
    if (out.inputsShown) {
        // Inputs normalised by the check are written back only when the run produced no message.
        if (out.message.isEmpty()) {
            for (const auto& [i, text] : checked)
                writeInput(m_inputs[i], text);
        }
        for (int i = 0; i < kSolidInputs; ++i) {
            if (out.rewrites[i])
                writeInput(m_inputs[i], *out.rewrites[i]);
        }
    }
    for (int i = 0; i < kSolidRows; ++i)
        m_rows[i]->setText(out.rows[i]);
    m_ui->massResult->setText(out.mass);
    if (!out.message.isEmpty())
        refuseWithFocus(this, out.message, out.focus >= 0 ? m_inputs[out.focus] : nullptr);
    if (out.densityRefused)
        showInputError(this);
}

void SolidsWindow::rowDoubleClicked(QLineEdit* row)
{
    // A row may hold an angle, so `kRowToX` allows for one; the mass uses `kMassToX`, which does
    // not.
    sendRowToX(this, row, kRowToX);
}

void SolidsWindow::massDoubleClicked()
{
    sendRowToX(this, m_ui->massResult, kMassToX);
}
