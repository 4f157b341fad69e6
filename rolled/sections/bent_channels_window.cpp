/*
 * Runs the bent-channel window. Choice groups for flange kind and steel class pick one of four
 * size lists. Changes to the count, the length, the mode or the size list lead to compute, which
 * passes the boxes' texts to computeBentChannel and writes every output back. The ListChain member
 * links the choice groups to the size list and is given compute as its callback. fillSilently is
 * used wherever a fill must not fire handlers.
 */
#include "rolled/sections/bent_channels_window.h"
#include "ui_bent_channels_window.h"

#include "common/key_sets.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/messages_ui.h"
#include "common/ui/options_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/topmost_ui.h"
#include "common/ui/twips_ui.h"
#include "rolled/sections/bent_channel.h"
#include "rolled/sections/bent_channel_table.h"

using namespace Qt::StringLiterals;

BentChannelsWindow::BentChannelsWindow()
    : m_ui(std::make_unique<Ui::BentChannelsWindow>())
{
    setUpForm(*m_ui, this, u":/rolled/bentchannel_icon.svg"_s);
    const QSize sketchPixels = twSize(2625, 3750);
    m_ui->unequalFlangeSketch->setPixmap(picture(u":/rolled/bentchannel_unequal.svg"_s, sketchPixels));
    m_ui->equalFlangeSketch->setPixmap(picture(u":/rolled/bentchannel_equal.svg"_s, sketchPixels));
    fitCaptionGroup({ m_ui->rimmedSteel, m_ui->killedSteel });
    // The count box takes digits only, while the length or mass box takes number keys.
    installKeyFilter(m_ui->lengthOrMass, kNumberKeys);
    installKeyFilter(m_ui->pieceCount, kDigitKeys);
    installKeyFilter(m_ui->sectionArea, QString());
    installKeyFilter(m_ui->result, QString());
    // Connections come before load, so whatever load sets without a silent fill reaches live
    // handlers.
    connectControls();
    load();
}

BentChannelsWindow::~BentChannelsWindow() = default;

void BentChannelsWindow::connectControls()
{
    // The kind of flanges and the steel class fill the size list.
    m_lists.add({ m_ui->equalFlanges, m_ui->unequalFlanges }, nullptr, [this] { showFlanges(); });
    m_lists.add({ m_ui->rimmedSteel, m_ui->killedSteel });
    m_lists.add(m_ui->channelSize, [this](ListLink) {
        refillSizes();
        return Refilled::Changed;
    });
    connect(m_ui->pieceCount, &QLineEdit::textChanged, this, &BentChannelsWindow::compute);
    connect(m_ui->lengthOrMass, &QLineEdit::textChanged, this, &BentChannelsWindow::compute);
    onChosen(m_ui->massFromLength, this, [this] { chooseMode(); });
    onChosen(m_ui->lengthFromMass, this, [this] { chooseMode(); });
    sendToXOnDoubleClick(m_ui->result, this);
    sendToXOnDoubleClick(m_ui->sectionArea, this);
}

void BentChannelsWindow::load()
{
    // Mass mode is set first. chooseMode then writes L's default, and with the size list still
    // empty it does not compute yet.
    fillSilently(m_ui->massFromLength, [this] { m_ui->massFromLength->setChecked(true); });
    chooseMode();
    fillSilently(m_ui->equalFlanges, [this] { m_ui->equalFlanges->setChecked(true); });
    fillSilently(m_ui->rimmedSteel, [this] { m_ui->rimmedSteel->setChecked(true); });
    // The silent fills skip the flange group's handler, so the caption, sketch and b1 box are set
    // here directly.
    showFlanges();
    // Fills the size list for the default flanges and steel through refillSizes, which reports
    // each refill as a change.
    m_lists.refillAll();
    m_ui->topmostPin->start(true);
    m_ui->channelSize->setFocus();
}

void BentChannelsWindow::showSizes(BentChannelList list)
{
    // Runs silently, so clearing and adding rows does not compute once per change.
    fillSilently(m_ui->channelSize, [this, list] {
        m_ui->channelSize->clear();
        m_ui->channelSize->addItems(bentChannelRows(list));
        m_ui->channelSize->setCurrentIndex(0);
    });
}

void BentChannelsWindow::chooseMode()
{
    const bool massMode = m_ui->massFromLength->isChecked();
    m_ui->lengthOrMassCaption->setText(massMode ? u"длина, мм"_s : u"масса, кг"_s);
    m_ui->resultCaption->setText(massMode ? u"масса, кг"_s : u"длина, мм"_s);
    // The new value runs the computation once, also when L already held it,
    // so that the result never keeps a result of the other mode.
    fillSilently(m_ui->lengthOrMass, [this, massMode] {
        m_ui->lengthOrMass->setText(massMode ? u"1000"_s : u"1"_s);
    });
    // Before the first refill the size list is empty, so there is no row to compute with.
    if (m_ui->channelSize->count() > 0)
        compute();
}

void BentChannelsWindow::showFlanges()
{
    const bool equal = m_ui->equalFlanges->isChecked();
    m_ui->sizeOrderCaption->setText(equal ? u"h    -    b    -    S   -   R"_s : u"h   -   b   -   b1  -  S  -  R"_s);
    m_ui->equalFlangeSketch->setVisible(equal);
    m_ui->secondFlangeWidth->setVisible(!equal);
}

void BentChannelsWindow::refillSizes()
{
    const bool rimmed = m_ui->rimmedSteel->isChecked();
    // Two choices give four lists: flange kind picks equal or unequal, and steel class picks
    // rimmed or killed.
    if (m_ui->equalFlanges->isChecked())
        showSizes(rimmed ? BentChannelList::EqualFlangeRimmed : BentChannelList::EqualFlangeKilled);
    else
        showSizes(rimmed ? BentChannelList::UnequalFlangeRimmed : BentChannelList::UnequalFlangeKilled);
}

void BentChannelsWindow::compute()
{
    writingResults(this);
    // The designated fields follow BentChannelInput's declaration order, as C++20 requires.
    const BentChannelOutcome out = computeBentChannel({ .row = entryOrTypedText(m_ui->channelSize),
        .equalFlange = m_ui->equalFlanges->isChecked(),
        .count = m_ui->pieceCount->text(),
        .lengthOrMass = m_ui->lengthOrMass->text(),
        .massFromLength = m_ui->massFromLength->isChecked() });
    // Every box is rewritten on each call, so a NoRow outcome empties them all. Only InputError
    // shows the message, and the dimensions stay shown.
    m_ui->height->setText(out.h);
    m_ui->flangeWidth->setText(out.b);
    m_ui->secondFlangeWidth->setText(out.b1);
    m_ui->thickness->setText(out.S);
    m_ui->bendRadius->setText(out.R1);
    m_ui->sectionArea->setText(out.area);
    m_ui->result->setText(out.result);
    if (out.failure == BentChannelFailure::InputError)
        showInputError(this);
}
