/*
 * Runs the channels window. The chosen series fills the size list and picks the sketch, and any
 * change of size, count, length or mode sends the controls to computeChannel, whose fields are
 * written back. A ListChain ties the five series options to the size list: a series change refills
 * the list through fillSizes, and the chain's own callback runs compute. connectControls must run
 * before load, because load's refillAll uses the links it adds.
 */
#include "rolled/sections/channels_window.h"
#include "ui_channels_window.h"

#include "common/key_sets.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/messages_ui.h"
#include "common/ui/mode_captions_ui.h"
#include "common/ui/options_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/topmost_ui.h"
#include "common/ui/twips_ui.h"
#include "rolled/sections/channel.h"
#include "rolled/sections/channel_table.h"

using namespace Qt::StringLiterals;

ChannelsWindow::ChannelsWindow()
    : m_ui(std::make_unique<Ui::ChannelsWindow>())
{
    setUpForm(*m_ui, this, u":/rolled/channel_icon.svg"_s);
    // Both sketches share one pixel size; clearSize keeps exactly one of them visible.
    const QSize sketchPixels = twSize(3660, 3900);
    m_ui->slopedSketch->setPixmap(picture(u":/rolled/channel_sloped.svg"_s, sketchPixels));
    m_ui->parallelSketch->setPixmap(picture(u":/rolled/channel_parallel.svg"_s, sketchPixels));
    fitCaptionGroup({ m_ui->slopedSeries, m_ui->parallelSeries, m_ui->economicalSeries, m_ui->lightSeries, m_ui->specialSeries });
    installKeyFilter(m_ui->lengthOrMass, kNumberKeys);
    installKeyFilter(m_ui->pieceCount, kDigitKeys);
    // An empty key set lets no typed character into the result, which can still be sent to
    // register X by double-click.
    installKeyFilter(m_ui->result, QString());
    connectControls();
    load();
}

ChannelsWindow::~ChannelsWindow() = default;

void ChannelsWindow::connectControls()
{
    // Both options call the same slot; chooseMode reads the checked state itself rather than
    // taking it as an argument.
    onChosen(m_ui->massFromLength, this, [this] { chooseMode(); });
    onChosen(m_ui->lengthFromMass, this, [this] { chooseMode(); });
    m_lists.add({ m_ui->slopedSeries, m_ui->parallelSeries, m_ui->economicalSeries, m_ui->lightSeries, m_ui->specialSeries });
    // The refill never computes on its own; the chain was built with compute as its callback.
    m_lists.add(m_ui->channelSize, [this](ListLink) {
        fillSizes();
        return Refilled::Changed;
    });
    connect(m_ui->lengthOrMass, &QLineEdit::textChanged, this, &ChannelsWindow::compute);
    connect(m_ui->pieceCount, &QLineEdit::textChanged, this, &ChannelsWindow::compute);
    sendToXOnDoubleClick(m_ui->result, this);
}

void ChannelsWindow::load()
{
    // The mode is checked without signals, and chooseMode then runs once by hand, so the captions
    // and L are set and compute runs only once.
    fillSilently(m_ui->massFromLength, [this] { m_ui->massFromLength->setChecked(true); });
    chooseMode();
    // The series is checked silently, so the list is filled only once, by refillAll, for that
    // series.
    fillSilently(m_ui->slopedSeries, [this] { m_ui->slopedSeries->setChecked(true); });
    m_lists.refillAll();
    m_ui->topmostPin->start(true);
}

ChannelSeries ChannelsWindow::series() const
{
    // The options are tested in order, and Sloped is returned when none of the other four is
    // checked, including when no option is checked at all.
    if (m_ui->parallelSeries->isChecked())
        return ChannelSeries::Parallel;
    if (m_ui->economicalSeries->isChecked())
        return ChannelSeries::Economical;
    if (m_ui->lightSeries->isChecked())
        return ChannelSeries::Light;
    if (m_ui->specialSeries->isChecked())
        return ChannelSeries::Special;
    return ChannelSeries::Sloped;
}

void ChannelsWindow::chooseMode()
{
    const bool massMode = m_ui->massFromLength->isChecked();
    // The new value runs the computation once, also when L already held it,
    // so that M never keeps a result of the other mode.
    startMode(m_ui->lengthOrMassCaption, m_ui->resultCaption, m_ui->lengthOrMass, massMode);
    compute();
}

void ChannelsWindow::fillSizes()
{
    // Runs first so that the sketch matches the new series and the old sizes and every field are
    // gone before the new list arrives.
    clearSize();
    // Filled without signals so that a half-built list never triggers a computation; the first
    // size of the series is then chosen.
    fillSilently(m_ui->channelSize, [this] {
        m_ui->channelSize->addItems(channelSizes(series()));
        m_ui->channelSize->setCurrentIndex(0);
    });
}

void ChannelsWindow::clearSize()
{
    const bool sloped = hasSlopedFlanges(series());
    m_ui->slopedSketch->setVisible(sloped);
    m_ui->parallelSketch->setVisible(!sloped);
    fillSilently(m_ui->channelSize, [this] { m_ui->channelSize->clear(); });
    emptyResultBoxes({ m_ui->height, m_ui->flangeThicknessPlace, m_ui->webThickness, m_ui->flangeThickness,
        m_ui->webFillet, m_ui->flangeEdgeRadius, m_ui->flangeWidth, m_ui->result });
}

void ChannelsWindow::compute()
{
    writingResults(this);
    // entryOrTypedText passes whatever text the size list holds, chosen or typed, and
    // computeChannel decides whether it names a size.
    const ChannelOutcome out = computeChannel({ .size = entryOrTypedText(m_ui->channelSize),
        .slopedFlanges = hasSlopedFlanges(series()),
        .count = m_ui->pieceCount->text(),
        .lengthOrMass = m_ui->lengthOrMass->text(),
        .massFromLength = m_ui->massFromLength->isChecked() });
    // All eight fields are written on every run, so an outcome with empty texts clears them, as
    // NoSize does.
    m_ui->height->setText(out.h);
    m_ui->flangeWidth->setText(out.b);
    m_ui->webThickness->setText(out.s);
    m_ui->flangeThickness->setText(out.t);
    m_ui->webFillet->setText(out.R1);
    m_ui->flangeEdgeRadius->setText(out.r);
    m_ui->flangeThicknessPlace->setText(out.bs);
    m_ui->result->setText(out.M);
    // Only InputError raises a message; NoSize empties everything silently.
    if (out.failure == ChannelFailure::InputError)
        showInputError(this);
}
