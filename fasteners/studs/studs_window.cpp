/*
 * Builds the studs window and drives its computation. The constructor loads the three sketches,
 * sets up the lists, the option pairs and the key filters, then wires every control before load()
 * sets the start state, so the start choices already reach their handlers. The pitch, size and
 * length lists form a chain in m_lists, whose changes end in compute(). compute() gathers the
 * controls into a StudsInput, passes it to computeStuds and writes the outcome back. The hidden
 * record, Lmin and Lmax fields are written only by holdRecord() and load(); they keep their text
 * whenever the chosen standard and size give no record.
 */
#include "fasteners/studs/studs_window.h"
#include "ui_studs_window.h"

#include "common/key_sets.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/messages_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/twips_ui.h"
#include "fasteners/studs/stud_dimensions.h"

#include <QButtonGroup>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSketchWidth = 3135;
constexpr int kSketchHeight = 1575;

// The order must match StudSketch (ExecutionOne, ExecutionTwo, FullyThreaded), because showSketch
// indexes m_sketches by the enumerator's value.
const QString kSketchFiles[] = {
    u":/fasteners/stud_execution_1.svg"_s, // Изображение1
    u":/fasteners/stud_execution_2.svg"_s, // Изображение3
    u":/fasteners/stud_threaded.svg"_s, // Изображение2
};

} // namespace

StudsWindow::StudsWindow()
    : m_ui(std::make_unique<Ui::StudsWindow>())
{
    setUpForm(*m_ui, this, u":/fasteners/stud_icon.svg"_s);
    const QSize sketchSize(tw(kSketchWidth), tw(kSketchHeight));
    // Three is the length of both kSketchFiles and m_sketches.
    for (int i = 0; i < 3; ++i)
        m_sketches[i] = picture(kSketchFiles[i], sketchSize);
    // The lists look entries up by their exact text: no completion.
    for (QComboBox* list : { m_ui->standardList, m_ui->sizeList, m_ui->lengthList })
        guardChoiceList(list);
    // The material box is not guarded like the three lists, since it also takes a typed density,
    // but it too gets no completion.
    m_ui->materialList->setCompleter(nullptr);
    // The execution options stand beside the frame that holds the pitch
    // options: each pair is a group of its own.
    for (QRadioButton* pair : { m_ui->executionOneOption, m_ui->coarsePitchOption }) {
        // Each group is parented to the window, so the window owns it. Pairing the buttons makes
        // execution and pitch exclusive only within their own pair.
        auto* group = new QButtonGroup(this);
        group->addButton(pair);
        group->addButton(pair == m_ui->executionOneOption ? m_ui->executionTwoOption : m_ui->finePitchOption);
    }
    fillSilently(m_ui->standardList, [this] { m_ui->standardList->addItems(studStandards()); });
    fillSilently(m_ui->materialList, [this] { m_ui->materialList->addItems(studMaterials()); });
    // The filter goes on both the combo box and its line edit, so the density keys are limited
    // whichever widget receives them.
    installKeyFilter(m_ui->materialList, studDensityKeys());
    installKeyFilter(m_ui->materialList->lineEdit(), studDensityKeys());
    installKeyFilter(m_ui->count, kDigitKeys);
    // An empty key set lets no character key through, so the two result boxes cannot be typed
    // into.
    installKeyFilter(m_ui->massResult, QString());
    installKeyFilter(m_ui->designationResult, QString());
    connectControls();
    load();
}

StudsWindow::~StudsWindow() = default;

void StudsWindow::connectControls()
{
    // A standard's text cut to no entry names no kind.
    onChoice(m_ui->standardList, this, [this] { chooseStandard(); }, [this] {
        m_ui->standardList->setToolTip(QString());
        clearResults();
    });
    // The pitch pair refills nothing itself (nullptr). Its change only clears the results; the
    // chain then refills the sizes.
    m_lists.add({ m_ui->coarsePitchOption, m_ui->finePitchOption }, nullptr, [this] { clearResults(); });
    // The size link is kept so that refillLengths can tell a size change from a pitch change.
    m_sizeLink = m_lists.add(m_ui->sizeList, [this](ListLink) {
        refillSizes();
        return Refilled::Changed;
    }, [this] { chooseSize(); }, [this] { clearLengthsAndResults(); });
    m_lists.add(m_ui->lengthList, [this](ListLink changed) {
        refillLengths(changed);
        return Refilled::Changed;
    }, [this] { holdRecord(); });
    // The execution pair stands outside the chain, so choosing it refills no list.
    onChoice({ m_ui->executionOneOption, m_ui->executionTwoOption }, this, [this] { chooseExecution(); });
    // A typed density takes effect at the next computation; until then the
    // mass of the material it replaces goes.
    onChoice(m_ui->materialList, this, [this] { compute(); }, [this] { emptyResultBoxes({ m_ui->massResult }); });
    // Every edit of the count, typed or pasted, recomputes.
    connect(m_ui->count, &QLineEdit::textChanged, this, &StudsWindow::compute);
    sendToXOnDoubleClick(m_ui->massResult, this);
}

void StudsWindow::load()
{
    clearResults();
    m_ui->topmostPin->start(true);
    m_ui->lengthList->setEditText(QString());
    // The standard list is set to its first entry silently, so chooseStandard never runs; this
    // tooltip stands in for it.
    m_ui->standardList->setToolTip(studStandardKind(studStandards().first()));
    showSketch(StudSketch::ExecutionOne);
    // The start settings run no computation: with no size chosen it would
    // show nothing.
    fillSilently(m_ui->count, [this] { m_ui->count->setText(u"1000"_s); });
    emptyResultBoxes({ m_ui->massResult });
    fillSilently(m_ui->standardList, [this] { m_ui->standardList->setCurrentIndex(0); });
    // This record is shown until a size is chosen. With no size, holdRecord returns early and
    // leaves it in place.
    m_ui->recordField->setText(kStudStartRecord.toString());
    fillSilently(m_ui->materialList, [this] { m_ui->materialList->setCurrentIndex(0); });
    // Each choice runs its option's handler.
    m_ui->coarsePitchOption->setChecked(true);
    m_ui->executionOneOption->setChecked(true);
    // Once the option handlers have refilled the sizes with no entry chosen, both thread labels
    // show the empty size text.
    showThreadSizes();
    holdRecord();
}

// Holds only while the enumerators stay in the order of kSketchFiles.
void StudsWindow::showSketch(StudSketch sketch) { m_ui->sketch->setPixmap(m_sketches[static_cast<int>(sketch)]); }

void StudsWindow::clearResults()
{
    for (QLabel* label : { m_ui->leftThreadLabel, m_ui->shankLabel, m_ui->rightThreadLabel, m_ui->totalLengthLabel,
             m_ui->leftThreadLengthLabel, m_ui->rightThreadLengthLabel })
        label->clear();
    emptyResultBoxes({ m_ui->massResult, m_ui->designationResult });
}

void StudsWindow::showThreadSizes()
{
    m_ui->leftThreadLabel->setText(entryOrTypedText(m_ui->sizeList));
    m_ui->rightThreadLabel->setText(entryOrTypedText(m_ui->sizeList));
}

void StudsWindow::holdRecord()
{
    // A size that is no key of the chosen standard keeps the record held;
    // Lmin and Lmax follow the record only where it is this standard's.
    const StudRecordChoice choice = chooseStudRecord(entryOrTypedText(m_ui->standardList), entryOrTypedText(m_ui->sizeList));
    // Empty parameters mean the standard or the size is none of the entries. For example,
    // "22032-76" with an empty size gives an empty choice, so the record, Lmin and Lmax keep their
    // previous text.
    if (choice.parameters.isEmpty())
        return;
    m_ui->recordField->setText(choice.parameters);
    m_ui->minLengthField->setText(choice.lmin);
    m_ui->maxLengthField->setText(choice.lmax);
}

void StudsWindow::chooseStandard()
{
    m_ui->sizeList->setEditText(QString());
    m_ui->lengthList->setEditText(QString());
    const QString kind = studStandardKind(entryOrTypedText(m_ui->standardList));
    // An unknown standard leaves the previous tooltip in place; connectControls clears it when the
    // text is cut to no entry.
    if (!kind.isEmpty())
        m_ui->standardList->setToolTip(kind);
    clearResults();
    compute();
}

void StudsWindow::refillSizes()
{
    refillCombo(m_ui->sizeList, studSizes(m_ui->finePitchOption->isChecked() ? StudPitch::Fine : StudPitch::Coarse), -1);
    m_ui->sizeList->setEditText(QString());
    showThreadSizes();
}

void StudsWindow::chooseExecution()
{
    // Choosing an execution only swaps the sketch and empties the size, the length and the
    // results; it runs no computation.
    const bool second = m_ui->executionTwoOption->isChecked();
    showSketch(second ? StudSketch::ExecutionTwo : StudSketch::ExecutionOne);
    m_ui->sizeList->setEditText(QString());
    m_ui->lengthList->setEditText(QString());
    clearResults();
}

void StudsWindow::chooseSize()
{
    clearResults();
    holdRecord();
    showThreadSizes();
}

void StudsWindow::refillLengths(ListLink changed)
{
    // A change that came from the pitch keeps the length entries and only empties the length's
    // text.
    if (changed == m_sizeLink) {
        const StudRecordChoice choice = chooseStudRecord(entryOrTypedText(m_ui->standardList), entryOrTypedText(m_ui->sizeList));
        refillCombo(m_ui->lengthList, choice.lengths, -1);
    }
    m_ui->lengthList->setEditText(QString());
}

void StudsWindow::clearLengthsAndResults()
{
    // Done silently, so emptying the length list does not set off its own choice handler.
    fillSilently(m_ui->lengthList, [this] {
        m_ui->lengthList->clear();
        m_ui->lengthList->setEditText(QString());
    });
    clearResults();
}

void StudsWindow::compute()
{
    StudsInput input;
    input.standard = entryOrTypedText(m_ui->standardList);
    input.execution = m_ui->executionTwoOption->isChecked() ? StudExecution::Two : StudExecution::One;
    input.pitch = m_ui->finePitchOption->isChecked() ? StudPitch::Fine : StudPitch::Coarse;
    input.size = entryOrTypedText(m_ui->sizeList);
    input.length = entryOrTypedText(m_ui->lengthList);
    input.count = m_ui->count->text();
    input.material = entryOrTypedText(m_ui->materialList);
    const StudsOutcome out = computeStuds(input);
    writingResults(this);

    m_ui->shankLabel->setText(out.shank);
    m_ui->leftThreadLengthLabel->setText(out.screwInEnd);
    m_ui->rightThreadLengthLabel->setText(out.nutEnd);
    m_ui->totalLengthLabel->setText(out.total);
    m_ui->designationResult->setText(out.designation);
    m_ui->massResult->setText(out.mass);
    // With no sketch in the outcome, the picture already shown stays.
    if (out.sketch)
        showSketch(*out.sketch);
    // Only these four labels are toggled; the two thread labels' companions leftThreadLabel and
    // totalLengthLabel stay visible.
    if (out.sideLabelsShown) {
        for (QLabel* label :
            { m_ui->shankLabel, m_ui->rightThreadLabel, m_ui->leftThreadLengthLabel, m_ui->rightThreadLengthLabel })
            label->setVisible(*out.sideLabelsShown);
    }

    // Only NoCount, NoStandard and NoMaterial carry a message. Silent failures stop here, after
    // their partial results have been written.
    const QString message = studsMessage(out.failure);
    if (message.isEmpty())
        return;
    showMessage(this, message);
    switch (out.failure) {
    case StudsFailure::NoCount:
        m_ui->count->setFocus();
        break;
    case StudsFailure::NoStandard:
        m_ui->standardList->setFocus();
        break;
    case StudsFailure::NoMaterial:
        m_ui->materialList->setFocus();
        break;
    case StudsFailure::None: // silent: no message above
    case StudsFailure::UnknownStandard:
    case StudsFailure::NoSize:
    case StudsFailure::NoLength:
    case StudsFailure::BadDensity:
    case StudsFailure::BadCount:
    case StudsFailure::MassTooLarge:
        break;
    }
}
