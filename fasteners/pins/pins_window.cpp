/*
 * Lets the user pick a pin standard by its option, picture or number, then an execution, a
 * diameter, a length, a coating and a count, and shows the drawing's labels, the designation and
 * the mass that computePins returns. The standard options, the execution list, a reported sizes
 * link and the diameter and length lists are chained in m_lists, so a change upstream refills the
 * lists below it. A standard shows its texts and refills the execution and coating lists; an
 * execution places the labels, sets the accuracy class and picks the drawing number kept in
 * m_drawing. compute reads every control afresh, writes the outcome and only then redraws, since
 * the drawing hides the leaders of empty or hidden labels.
 */
#include "fasteners/pins/pins_window.h"
#include "ui_pins_window.h"

#include "common/key_sets.h"
#include "common/ui/clickable_label_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/twips_ui.h"

#include <QButtonGroup>

using namespace Qt::StringLiterals;

namespace {


} // namespace

PinsWindow::PinsWindow()
    : m_ui(std::make_unique<Ui::PinsWindow>())
{
    setUpForm(*m_ui, this, u":/fasteners/pin_icon.svg"_s);
    // Each picture is named by its standard's number: option 1, the taper pins, loads
    // pin_small_3129.svg at 960 by 480 twips.
    QLabel* const thumbnails[kPinStandards] = { m_ui->standardPicture_0, m_ui->standardPicture_1, m_ui->standardPicture_2,
        m_ui->standardPicture_3, m_ui->standardPicture_4, m_ui->standardPicture_5 };
    for (int i = 0; i < kPinStandards; ++i) {
        thumbnails[i]->setPixmap(picture(
            u":/fasteners/pin_small_%1.svg"_s.arg(pinStandardTexts(*pinStandardAt(i)).number), twSize(960, 480)));
    }
    // With no completer a typed text is not completed to an entry, so an execution or coating
    // typed by hand reaches compute as typed.
    for (QComboBox* list : { m_ui->execution, m_ui->coating })
        list->setCompleter(nullptr);
    // The count takes digits; the designation and the mass no typing.
    installKeyFilter(m_ui->count, kDigitKeys);
    installKeyFilter(m_ui->designation, QString());
    installKeyFilter(m_ui->massResult, QString());
    // Connecting must come before load, because load's checking of the first option is what fills
    // the lists and computes.
    connectControls();
    load();
}

PinsWindow::~PinsWindow() = default;

// Index 0 is label 1, matching the order of PinLabelLayout and PinsOutcome::labels.
std::array<QLabel*, kPinLabels> PinsWindow::dimensionLabels() const
{
    return { m_ui->dimension_0, m_ui->dimension_1, m_ui->dimension_2, m_ui->dimension_3, m_ui->dimension_4, m_ui->dimension_5, m_ui->dimension_6, m_ui->dimension_7 };
}

std::array<QRadioButton*, kPinStandards> PinsWindow::standardOptions() const
{
    return { m_ui->standardOption_0, m_ui->standardOption_1, m_ui->standardOption_2, m_ui->standardOption_3, m_ui->standardOption_4, m_ui->standardOption_5 };
}

void PinsWindow::connectControls()
{
    const std::array<QRadioButton*, kPinStandards> options = standardOptions();
    // The group is exclusive, so checking one option unchecks the others and exactly one stays
    // chosen; the ids are the option numbers.
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < kPinStandards; ++i)
        group->addButton(options[std::size_t(i)], i);
    // A standard's option refills the lists when it becomes the chosen one,
    // by the user or by the window's own code.
    m_lists.add({ options.begin(), options.end() });
    // An execution's text cut to no entry takes its accuracy class with the
    // results.
    m_executionLink = m_lists.add(m_ui->execution, [this](ListLink) {
        showStandard();
        showExecution();
        return Refilled::Changed;
    }, [this] { showExecution(); }, [this] {
        m_ui->accuracyClass->clear();
        compute();
    });
    m_sizesLink = m_lists.addReported(); // the sizes, by a click on the chosen standard's picture
    m_lists.add(m_ui->diameters, [this](ListLink changed) {
        // Diameters depend on the standard alone, so a new execution keeps the chosen diameter
        // instead of refilling the list.
        if (changed == m_executionLink)
            return Refilled::Kept;
        refillDiameters();
        return Refilled::Changed;
    });
    m_lists.add(m_ui->lengths, [this](ListLink) {
        refillLengths();
        return Refilled::Changed;
    });
    ClickableLabel* const pictures[] = { m_ui->standardPicture_0, m_ui->standardPicture_1, m_ui->standardPicture_2,
        m_ui->standardPicture_3, m_ui->standardPicture_4, m_ui->standardPicture_5, m_ui->standardNumber_0, m_ui->standardNumber_1,
        m_ui->standardNumber_2, m_ui->standardNumber_3, m_ui->standardNumber_4, m_ui->standardNumber_5 };
    for (int i = 0; i < 2 * kPinStandards; ++i) {
        // Pictures and numbers share the standard indexes: i = 7 is standardNumber_1, which
        // chooses standard 1.
        const int index = i % kPinStandards;
        connect(pictures[i], &ClickableLabel::clicked, this, [this, index] { chooseStandard(index); });
    }
    // The coating may be any text; the designation follows it as typed.
    const auto recompute = [this] { compute(); };
    onChoice(m_ui->coating, this, recompute, recompute);
    connect(m_ui->count, &QLineEdit::textChanged, this, recompute);
    sendToXOnDoubleClick(m_ui->massResult, this);
}

void PinsWindow::load()
{
    m_ui->topmostPin->start(true);
    // A default count of 1000, set before the first option is checked so the first computation
    // already has it.
    fillSilently(m_ui->count, [this] { m_ui->count->setText(u"1000"_s); });
    // The first standard's option becoming the chosen one fills the lists
    // and computes.
    m_ui->standardOption_0->setChecked(true);
}

PinStandard PinsWindow::standard() const
{
    // The window opens on the first option, and one option stays chosen.
    const std::array<QRadioButton*, kPinStandards> options = standardOptions();
    for (int option = 0; option < kPinStandards; ++option) {
        if (options[std::size_t(option)]->isChecked())
            return *pinStandardAt(option);
    }
    // Reached only if no option is checked.
    return PinStandard::Cylindrical;
}

// A text that names no entry gives none, which the layout, class and drawing lookups each treat on
// their own terms.
std::optional<PinExecution> PinsWindow::execution() const { return pinExecutionNamed(chosenText(m_ui->execution)); }

void PinsWindow::chooseStandard(int index)
{
    // The option of another standard refills the lists when it becomes the
    // chosen one; the chosen standard's picture refills its diameters and
    // lengths.
    QRadioButton* option = standardOptions()[std::size_t(index)];
    // Checking an option that is already checked changes nothing and so would refill nothing; the
    // sizes link is reported instead to refill the diameters and lengths.
    if (option->isChecked())
        m_lists.changed(m_sizesLink);
    else
        option->setChecked(true);
}

void PinsWindow::showStandard()
{
    const PinStandard chosen = standard();
    const PinStandardTexts& of = pinStandardTexts(chosen);
    // Every standard's list offers "1", so its first execution's drawing is always found: 9465
    // gives 7.
    m_drawing = pinDrawing(chosen, PinExecution::First).value_or(0);
    m_ui->standardTitle->setText(of.title);
    m_ui->standardLabel->setText(of.label);
    m_ui->executionCaption->setText(of.executionCaption);
    // The execution list takes its first entry; the coating list takes none and its text is
    // emptied, so the coating reaches computePins empty.
    refillCombo(m_ui->execution, of.executions, 0);
    refillCombo(m_ui->coating, of.coatings, -1);
    fillSilently(m_ui->coating, [this] { m_ui->coating->setEditText(QString()); });
}

void PinsWindow::showExecution()
{
    placeDimensionsAndClass();
    // Only an execution the standard offers changes the drawing; a typed text that names none
    // keeps the previous drawing.
    if (const std::optional<int> drawing = pinDrawing(standard(), execution()))
        m_drawing = *drawing;
}

void PinsWindow::placeDimensionsAndClass()
{
    const PinStandard chosen = standard();
    const std::optional<PinExecution> executionChosen = execution();
    const PinLabelLayout layout = pinLabelLayout(chosen, executionChosen);
    const std::array<QLabel*, kPinLabels> labels = dimensionLabels();
    for (int i = 0; i < kPinLabels; ++i) {
        QLabel* label = labels[std::size_t(i)];
        // Only labels that the standard names are moved, converted from twips; the others keep
        // their place and are shown or hidden all the same.
        if (const std::optional<QPoint>& place = layout.places[std::size_t(i)])
            label->move(tw(place->x()), tw(place->y()));
        label->setVisible(layout.shown[std::size_t(i)]);
    }
    // With no class text the one already shown stays.
    if (const std::optional<QString> text = pinClassText(chosen, executionChosen))
        m_ui->accuracyClass->setText(*text);
}

void PinsWindow::refillDiameters() { refillList(m_ui->diameters, pinDiameters(standard())); }

// Reads the diameter list's current text, so a text that is no diameter of the standard leaves the
// length list empty.
void PinsWindow::refillLengths() { refillList(m_ui->lengths, pinLengths(standard(), currentItemText(m_ui->diameters))); }

void PinsWindow::showDrawing()
{
    // A label hidden or without its caption (an execution typed that names
    // no entry keeps the drawing) takes its leader with it.
    QStringList hiddenLeaders;
    for (const QLabel* label : dimensionLabels()) {
        if (label->isHidden() || label->text().isEmpty())
            hiddenLeaders << sketchLeader(label);
    }
    // Drawing 7, for instance, loads pin_9465_1.svg at 4800 by 2280 twips.
    m_ui->drawing->setPixmap(
        picture(u":/fasteners/pin_%1.svg"_s.arg(pinDrawingName(m_drawing)), twSize(4800, 2280), hiddenLeaders));
}

void PinsWindow::compute()
{
    PinsInput input;
    input.standard = standard();
    // Typed texts go in as they stand, so the designation follows an execution or coating that
    // names no entry.
    input.execution = entryOrTypedText(m_ui->execution);
    input.diameter = currentItemText(m_ui->diameters);
    input.length = currentItemText(m_ui->lengths);
    input.coating = entryOrTypedText(m_ui->coating);
    input.count = m_ui->count->text();
    const PinsOutcome out = computePins(input);
    writingResults(this);
    const std::array<QLabel*, kPinLabels> labels = dimensionLabels();
    for (int i = 0; i < kPinLabels; ++i)
        labels[std::size_t(i)]->setText(out.labels[std::size_t(i)]);
    // Drawn after the labels are written, since showDrawing hides the leaders of labels left
    // without text.
    showDrawing();
    m_ui->designation->setText(out.designation);
    m_ui->massResult->setText(out.mass);
}
