/*
 * Builds the I-beam window around computeIBeam. Every change of count, length, number or mode
 * reruns compute, which writes all seven labels and both results from a single outcome. The number
 * list is filled once, at construction. load then picks the mass mode, with its given length of
 * 1000, and the first beam number. fillLists must precede load, because load reads the list's
 * first item.
 */
#include "rolled/sections/ibeams_window.h"
#include "ui_ibeams_window.h"

#include "common/key_sets.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/mode_captions_ui.h"
#include "common/ui/options_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/topmost_ui.h"
#include "common/ui/twips_ui.h"
#include "rolled/sections/ibeam.h"
#include "rolled/sections/ibeam_table.h"

using namespace Qt::StringLiterals;

IBeamsWindow::IBeamsWindow()
    : m_ui(std::make_unique<Ui::IBeamsWindow>())
{
    setUpForm(*m_ui, this, u":/rolled/ibeam_icon.svg"_s);
    m_ui->sketch->setPixmap(picture(u":/rolled/ibeam_section.svg"_s, twSize(2910, 2700)));
    // The pin shows on the face colour of the keys.
    setBackgroundColour(m_ui->topmostPin, palette().color(QPalette::Button).rgb());
    installKeyFilter(m_ui->lengthOrMass, kNumberKeys);
    installKeyFilter(m_ui->pieceCount, kDigitKeys);
    installKeyFilter(m_ui->beamNumber, QString());
    installKeyFilter(m_ui->beamNumber->lineEdit(), QString());
    // Both results take no typed character: only their numbers go to register X.
    installKeyFilter(m_ui->result, QString());
    installKeyFilter(m_ui->sectionArea, QString());
    fillLists();
    connectControls();
    load();
}

IBeamsWindow::~IBeamsWindow() = default;

void IBeamsWindow::fillLists()
{
    fillSilently(m_ui->beamNumber, [this] {
        m_ui->beamNumber->addItems(ibeamNumbers());
        // load later replaces this edit text with the first number. Any compute before that finds
        // no beam and leaves every label empty.
        m_ui->beamNumber->setEditText(u"Комбо1"_s);
    });
}

void IBeamsWindow::connectControls()
{
    connect(m_ui->pieceCount, &QLineEdit::textChanged, this, &IBeamsWindow::compute);
    connect(m_ui->lengthOrMass, &QLineEdit::textChanged, this, &IBeamsWindow::compute);
    // A number shortened to no beam finds no row: the run empties the sketch
    // and both results, without a message.
    onChoice(m_ui->beamNumber, this, [this] { compute(); }, [this] { compute(); });
    onChosen(m_ui->massFromLength, this, [this] { chooseMassFromLength(); });
    onChosen(m_ui->lengthFromMass, this, [this] { chooseLengthFromMass(); });
    sendToXOnDoubleClick(m_ui->result, this);
    sendToXOnDoubleClick(m_ui->sectionArea, this);
}

void IBeamsWindow::load()
{
    m_ui->topmostPin->start(true);
    fillSilently(m_ui->massFromLength, [this] { m_ui->massFromLength->setChecked(true); });
    // Computes while the number text is still as fillLists left it, so this run ends in NoBeam.
    // The compute at the end of load is the first with a real beam.
    chooseMassFromLength();
    // Index and edit text are both set silently so the list raises no choice. The final compute
    // then runs once, for "10".
    fillSilently(m_ui->beamNumber, [this] {
        m_ui->beamNumber->setCurrentIndex(0);
        m_ui->beamNumber->setEditText(m_ui->beamNumber->itemText(0));
    });
    compute();
}

void IBeamsWindow::chooseMassFromLength()
{
    // The mode itself comes from the checked option read in compute; this call only changes the
    // captions.
    showModeCaptions(m_ui->lengthOrMassCaption, m_ui->resultCaption, true);
    // The new given length computes once, here, not again on its change.
    fillSilently(m_ui->lengthOrMass, [this] { m_ui->lengthOrMass->setText(u"1000"_s); });
    compute();
}

void IBeamsWindow::chooseLengthFromMass()
{
    showModeCaptions(m_ui->lengthOrMassCaption, m_ui->resultCaption, false);
    // The new given length computes once, here, not again on its change.
    fillSilently(m_ui->lengthOrMass, [this] { m_ui->lengthOrMass->setText(u"1"_s); });
    compute();
}

void IBeamsWindow::compute()
{
    writingResults(this);
    // One outcome drives every label and result. On NoBeam all are empty. On EmptyInput or
    // BadNumber the sizes stay shown but both results are empty. The failure value is never read
    // here, so no message appears.
    const IBeamOutcome out = computeIBeam({
        .number = entryOrTypedText(m_ui->beamNumber),
        .count = m_ui->pieceCount->text(),
        .lengthOrMass = m_ui->lengthOrMass->text(),
        .massFromLength = m_ui->massFromLength->isChecked(),
    });
    m_ui->flangeWidthLabel->setText(out.b);
    m_ui->heightLabel->setText(out.h);
    m_ui->webThicknessLabel->setText(out.s);
    m_ui->flangeThicknessLabel->setText(out.t);
    m_ui->flangeThicknessPlaceLabel->setText(out.quarter);
    m_ui->webFilletLabel->setText(out.R);
    m_ui->flangeEdgeRadiusLabel->setText(out.r);
    m_ui->result->setText(out.result);
    m_ui->sectionArea->setText(out.area);
}
