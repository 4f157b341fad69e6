/*
 * Drives the chain window. Every edit of the given or link boxes, every mode or unit choice and
 * every turn of the pin runs compute. compute hides the links result in count mode, passes the
 * boxes to computeChain, and shows the "?" button whenever there is no result. The mode buttons
 * set which keys the given box accepts and relabel the captions, and explain recomputes from the
 * present boxes to show the reason. load sets the mass mode and the fourth unit, then clears every
 * box so the window opens empty.
 */
#include "rolled/stock/chain_window.h"
#include "ui_chain_window.h"

#include "common/key_sets.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/messages_ui.h"
#include "common/ui/options_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/topmost_ui.h"
#include "common/ui/twips_ui.h"

using namespace Qt::StringLiterals;

ChainWindow::ChainWindow()
    : m_ui(std::make_unique<Ui::ChainWindow>())
{
    setUpForm(*m_ui, this, u":/rolled/chain_icon.svg"_s);
    // The sketch is sized from twips, 2400 by 1440, less two pixels each way.
    m_ui->sketch->setPixmap(
        picture(u":/rolled/chain_links.svg"_s, QSize(tw(2400) - 2, tw(1440) - 2)));
    // The mode captions show in one size, the largest at which each fits.
    fitCaptionGroup({ m_ui->byMass, m_ui->byLength, m_ui->byCount });
    // The given quantity's key filter follows the mode (measureModeChosen,
    // countModeClicked).
    for (QLineEdit* box : { m_ui->given, m_ui->linkLength, m_ui->linkWidth, m_ui->wireDiameter })
        installKeyFilter(box, kNumberKeys);
    for (QLineEdit* box : { m_ui->links, m_ui->mass, m_ui->length })
        installKeyFilter(box, QString());
    connectControls();
    load();
}

ChainWindow::~ChainWindow() = default;

void ChainWindow::connectControls()
{
    onChosen(m_ui->byMass, this, [this] { measureModeChosen(); });
    onChosen(m_ui->byLength, this, [this] { measureModeChosen(); });
    onChosen(m_ui->byCount, this, [this] { countModeClicked(); });
    // A new unit changes the length captions before the lengths are recomputed in it.
    onChoice(m_ui->lengthUnit, this, [this] {
        relabelForMode();
        compute();
    });
    for (QLineEdit* box : { m_ui->given, m_ui->linkLength, m_ui->linkWidth, m_ui->wireDiameter })
        connect(box, &QLineEdit::textChanged, this, [this] { compute(); });
    for (QLineEdit* box : { m_ui->links, m_ui->mass, m_ui->length })
        sendToXOnDoubleClick(box, this);
    connect(m_ui->reasonButton, &QPushButton::clicked, this, &ChainWindow::explain);
    // Turning the pin over recomputes, as any other action does.
    connect(m_ui->topmostPin->stateBox(), &QCheckBox::toggled, this, [this] { compute(); });
}

void ChainWindow::load()
{
    m_ui->topmostPin->start(true);
    m_ui->byMass->setChecked(true); // runs measureModeChosen
    // The unit is set after the mode, and relabelForMode is called directly, so the captions carry
    // the unit whether or not setting the index runs the choice handler.
    m_ui->lengthUnit->setCurrentIndex(3);
    relabelForMode();
    compute();
    // Each clear fires textChanged and so compute; the result boxes are emptied only after all of
    // them.
    for (QLineEdit* box : { m_ui->given, m_ui->linkLength, m_ui->linkWidth, m_ui->wireDiameter })
        box->clear();
    emptyResultBoxes({ m_ui->links, m_ui->mass, m_ui->length });
    relabelForMode();
}

ChainMode ChainWindow::mode() const
{
    // The count button wins over the length button, and no checked button reads as the mass mode.
    if (m_ui->byCount->isChecked())
        return ChainMode::ByCount;
    if (m_ui->byLength->isChecked())
        return ChainMode::ByLength;
    return ChainMode::ByMass;
}

ChainInput ChainWindow::input() const
{
    // The unit may be typed text; anything other than the four units gives CheckData.
    return { .mode = mode(),
        .unit = entryOrTypedText(m_ui->lengthUnit),
        .given = m_ui->given->text(),
        .linkLength = m_ui->linkLength->text(),
        .linkWidth = m_ui->linkWidth->text(),
        .wireDiameter = m_ui->wireDiameter->text() };
}

void ChainWindow::relabelForMode()
{
    const QString unit = entryOrTypedText(m_ui->lengthUnit);
    const QString length = u"Длина цепи, "_s + unit;
    switch (mode()) {
    case ChainMode::ByMass:
        m_ui->givenCaption->setText(u"Масса цепи, кг"_s);
        // In mass mode the mass is recomputed from whole links, so it is captioned as refined; in
        // length mode the length is.
        m_ui->massCaption->setText(u"Масса цепи (уточненная), кг"_s);
        m_ui->lengthCaption->setText(length);
        break;
    case ChainMode::ByLength:
        m_ui->givenCaption->setText(length);
        m_ui->massCaption->setText(u"Масса цепи, кг"_s);
        m_ui->lengthCaption->setText(u"Длина цепи (уточненная), "_s + unit);
        break;
    case ChainMode::ByCount:
        m_ui->givenCaption->setText(u"Количество звеньев, шт."_s);
        m_ui->massCaption->setText(u"Масса цепи, кг"_s);
        m_ui->lengthCaption->setText(length);
        break;
    }
}

void ChainWindow::compute()
{
    writingResults(this);
    const bool byCount = m_ui->byCount->isChecked();
    // In count mode the links are the given quantity, so their result box and caption are hidden.
    m_ui->links->setVisible(!byCount);
    m_ui->linksCaption->setVisible(!byCount);

    const ChainOutcome out = computeChain(input());
    m_ui->links->setText(out.links);
    m_ui->mass->setText(out.mass);
    m_ui->length->setText(out.length);
    // The "?" button shows for any failure, empty boxes included.
    m_ui->reasonButton->setVisible(out.failure != ChainFailure::None);
}

void ChainWindow::measureModeChosen()
{
    setAllowedKeys(m_ui->given, kNumberKeys);
    relabelForMode();
    compute();
}

void ChainWindow::countModeClicked()
{
    // Counts take digits only, and a fraction already in the box is rounded to whole links below.
    setAllowedKeys(m_ui->given, kDigitKeys);
    relabelForMode();
    if (!m_ui->given->text().isEmpty()) {
        const auto count = chainWholeCount(m_ui->given->text());
        // An unreadable count stops here with the separator message and no recompute, so the
        // earlier results stay shown.
        if (!count) {
            showMessage(this, chainCountSeparatorText(), chainReasonTitle());
            return;
        }
        // The whole count computes once, below, not again on its change.
        fillSilently(m_ui->given, [this, &count] { m_ui->given->setText(*count); });
    }
    compute();
}

void ChainWindow::explain()
{
    writingResults(this);
    // The failure is recomputed rather than kept, so the reason matches the boxes as they are when
    // the button is pressed.
    const ChainFailure failure = computeChain(input()).failure;
    if (failure != ChainFailure::None)
        showMessage(this, chainFailureText(failure), chainReasonTitle());
}
