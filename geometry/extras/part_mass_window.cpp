/*
 * Runs the part-mass window. A picture strip picks the element kind, and the dimension boxes,
 * material and decimals recompute the element mass on every change. "+", "-" and the clear button
 * keep the part's running total. compute writes the element mass and, on success, keeps it with
 * its text in m_mass. changeTotal passes the boxes' texts with m_mass and m_total to addToTotal or
 * takeFromTotal, then keeps the new total in m_total. These kept values count only while their
 * boxes still show the texts written for them.
 */
#include "geometry/extras/part_mass_window.h"
#include "ui_part_mass_window.h"

#include "common/key_sets.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/input_helpers.h"
#include "common/ui/lists_ui.h"
#include "common/ui/messages_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/twips_ui.h"
#include "common/ui/window_registry_ui.h"
#include "geometry/extras/part_mass.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// The pictures follow ElementKind's order: the strip's index is cast straight to ElementKind, so
// reordering one list without the other picks the wrong kind.
const QStringList kElementPictures = {
    u":/geometry_extras/element_rectangle.svg"_s,
    u":/geometry_extras/element_square.svg"_s,
    u":/geometry_extras/element_hexagon.svg"_s,
    u":/geometry_extras/element_round.svg"_s,
    u":/geometry_extras/element_tube_bore.svg"_s,
    u":/geometry_extras/element_tube_wall.svg"_s,
    u":/geometry_extras/element_area.svg"_s,
};

} // namespace

PartMassWindow::PartMassWindow()
    : m_ui(std::make_unique<Ui::PartMassWindow>())
{
    setUpForm(*m_ui, this, u":/geometry_extras/part_mass_icon.svg"_s);
    m_ui->elementStrip->setPictures(u"И1"_s, kElementPictures, 570, 60);
    setKeyPicture(m_ui->turnedPartButton, u":/geometry_extras/stepped_shaft.svg"_s, twSize(600, 600));
    setKeyPicture(m_ui->clearTotalButton, u":/geometry_extras/clear_total.svg"_s, twSize(330, 330));
    // Looked up by the exact name: no completion while typing.
    m_ui->materialList->setCompleter(nullptr);
    fillSilently(m_ui->materialList, [this] { m_ui->materialList->addItems(materialNames()); });
    // Sizes and the material list take number keys, since a density may be typed in place of a
    // material name.
    for (QWidget* field : { static_cast<QWidget*>(m_ui->firstSize), static_cast<QWidget*>(m_ui->secondSize),
             static_cast<QWidget*>(m_ui->length), static_cast<QWidget*>(m_ui->materialList),
             static_cast<QWidget*>(m_ui->materialList->lineEdit()) })
        installKeyFilter(field, kNumberKeys);
    // The element count takes digits only: a whole number of elements.
    installKeyFilter(m_ui->elementCount, kDigitKeys);
    installKeyFilter(m_ui->elementMass, QString());
    installKeyFilter(m_ui->partMass, QString());
    connectControls();
    load();
}

PartMassWindow::~PartMassWindow() = default;

void PartMassWindow::connectControls()
{
    // The strip reports a clicked picture's index, which chooseKind takes as the kind.
    m_ui->elementStrip->onClicked([this](int kind) { chooseKind(kind); });
    // Each keystroke in a size box recomputes the element mass.
    for (QLineEdit* field : { m_ui->firstSize, m_ui->secondSize, m_ui->length })
        connect(field, &QLineEdit::textChanged, this, &PartMassWindow::compute);
    // A pick and a typed edit compute once each, whether the text left is a
    // material or a density.
    const auto recompute = [this] { compute(); };
    onChoice(m_ui->materialList, this, recompute, recompute);
    onChoice(m_ui->decimalsList, this, recompute);
    // The same changeTotal serves both buttons; only the function passed to it differs.
    connect(m_ui->addButton, &QPushButton::clicked, this, [this] { changeTotal(addToTotal); });
    connect(m_ui->subtractButton, &QPushButton::clicked, this, [this] { changeTotal(takeFromTotal); });
    connect(m_ui->clearTotalButton, &QPushButton::clicked, this, &PartMassWindow::clearTotal);
    connect(m_ui->turnedPartButton, &QPushButton::clicked, this, &PartMassWindow::openTurnedPart);
    sendToXOnDoubleClick(m_ui->elementMass, this);
    sendToXOnDoubleClick(m_ui->partMass, this);
}

void PartMassWindow::load()
{
    m_ui->topmostPin->start(true);
    fillSilently(m_ui->materialList, [this] {
        m_ui->materialList->setCurrentIndex(int(materialNames().indexOf(u"Сталь конструкционная"_s)));
    });
    fillSilently(m_ui->decimalsList, [this] { m_ui->decimalsList->setCurrentIndex(3); });
    // Kind 0 is ElementKind::Rectangle.
    m_elementType = 0;
    m_ui->elementStrip->showChosen(0);
    // The same starting texts that clearTotal writes.
    m_ui->partMass->setText(u"0"_s);
    m_ui->elementCount->setText(u"1"_s);
    emptyResultBoxes({ m_ui->elementMass });
}

void PartMassWindow::chooseKind(int kind)
{
    // The kind is stored first because showKindInputs and compute both read m_elementType.
    m_elementType = kind;
    m_ui->elementStrip->showChosen(kind);
    showKindInputs();
    // Recomputes with the new kind, which may now need a second dimension or drop one.
    compute();
}

void PartMassWindow::showKindInputs()
{
    const auto kind = static_cast<ElementKind>(m_elementType);
    const ElementCaptions captions = elementCaptions(kind);
    m_ui->firstSizeCaption->setText(captions.first);
    const bool second = usesSecondDimension(kind);
    // Kinds with one dimension keep the old caption text, but the caption and box are hidden.
    if (second)
        m_ui->secondSizeCaption->setText(captions.second);
    m_ui->secondSizeCaption->setVisible(second);
    m_ui->secondSize->setVisible(second);
    m_ui->firstSize->setFocus();
}

void PartMassWindow::compute()
{
    writingResults(this);
    ElementInput input;
    input.kind = static_cast<ElementKind>(m_elementType);
    input.first = m_ui->firstSize->text();
    input.second = m_ui->secondSize->text();
    input.length = m_ui->length->text();
    input.material = entryOrTypedText(m_ui->materialList);
    // QString::toInt gives 0 for text that is not a number.
    input.decimals = chosenText(m_ui->decimalsList).toInt();
    const ElementOutcome outcome = computeElementMass(input);
    // On any failure the outcome's mass is empty, so the box is emptied.
    m_ui->elementMass->setText(outcome.mass);
    // Reset before every run, so after a failure "+" and "-" cannot reuse a mass from an earlier
    // run.
    m_mass.reset();
    if (outcome.failure == ElementFailure::None)
        m_mass = ComputedValue { outcome.value, outcome.mass };
    // Empty and NoFit show no message.
    if (outcome.failure == ElementFailure::BadInput || outcome.failure == ElementFailure::BadMaterial)
        showInputError(this);
}

void PartMassWindow::changeTotal(TotalOutcome (*change)(const TotalInput&))
{
    const TotalOutcome out = change({ .total = m_ui->partMass->text(),
        .count = m_ui->elementCount->text(),
        .elementMass = m_ui->elementMass->text(),
        .decimals = chosenText(m_ui->decimalsList).toInt(),
        .computedMass = m_mass,
        .computedTotal = m_total });
    m_ui->partMass->setText(out.total);
    m_ui->elementCount->setText(out.count);
    // When the run stopped early, m_total keeps its earlier value.
    if (out.value)
        m_total = ComputedValue { *out.value, out.total };
}

void PartMassWindow::clearTotal()
{
    // With no kept total, the "0" written here is read as text by the next "+" or "-".
    m_total.reset();
    m_ui->partMass->setText(u"0"_s);
    m_ui->elementCount->setText(u"1"_s);
}

void PartMassWindow::openTurnedPart()
{
    // Opens another window by its registered name and closes this one.
    openWindow(u"TeloW"_s);
    close();
}
