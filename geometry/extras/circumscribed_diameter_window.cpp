/*
 * Window for the circumscribed diameter. A picture strip chooses the section, three number boxes
 * and a decimals list feed computeCircumscribedDiameter, and every edit or pick recomputes the
 * result box. m_sectionType holds the section as a BarSection integer, which is also its picture's
 * place in kSectionPictures.
 */
#include "geometry/extras/circumscribed_diameter_window.h"
#include "ui_circumscribed_diameter_window.h"

#include "common/key_sets.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "geometry/extras/circumscribed_diameter.h"

using namespace Qt::StringLiterals;

namespace {

// Listed in BarSection's order, because the clicked index is cast straight to BarSection.
const QStringList kSectionPictures = {
    u":/geometry_extras/section_rounded_square.svg"_s,
    u":/geometry_extras/section_rounded_rectangle.svg"_s,
    u":/geometry_extras/section_chamfered_square.svg"_s,
    u":/geometry_extras/section_chamfered_rectangle.svg"_s,
    u":/geometry_extras/section_hexagon.svg"_s,
};

} // namespace

CircumscribedDiameterWindow::CircumscribedDiameterWindow()
    : m_ui(std::make_unique<Ui::CircumscribedDiameterWindow>())
{
    setUpForm(*m_ui, this, u":/geometry_extras/diameter_icon.svg"_s, false);
    m_ui->sectionStrip->setPictures(u"И1"_s, kSectionPictures, 660, 60);
    for (QLineEdit* field : { m_ui->sideSize, m_ui->secondSideSize, m_ui->cornerSize }) {
        installKeyFilter(field, kNumberKeys);
        // Hidden boxes stay connected. Their text is skipped in the computation because their
        // caption is empty.
        connect(field, &QLineEdit::textChanged, this, &CircumscribedDiameterWindow::compute);
    }
    installKeyFilter(m_ui->diameterResult, QString());
    installKeyFilter(m_ui->decimalsList, QString());
    m_ui->sectionStrip->onClicked([this](int section) { chooseSection(section); });
    onChoice(m_ui->decimalsList, this, [this] { compute(); });
    sendToXOnDoubleClick(m_ui->diameterResult, this);

    m_ui->topmostPin->start(true);
    // The decimals count is the chosen entry's text read as an integer, not its index.
    fillSilently(m_ui->decimalsList, [this] { m_ui->decimalsList->setCurrentIndex(1); });
    // The opening state is the rounded square with an empty result. Nothing is computed until the
    // first edit or pick.
    m_sectionType = 0;
    m_ui->sectionStrip->showChosen(0);
    emptyResultBoxes({ m_ui->diameterResult });
    showSectionInputs();
}

CircumscribedDiameterWindow::~CircumscribedDiameterWindow() = default;

void CircumscribedDiameterWindow::chooseSection(int section)
{
    // Stored first, because showSectionInputs and compute both read m_sectionType.
    m_sectionType = section;
    m_ui->sectionStrip->showChosen(section);
    showSectionInputs();
    compute();
}

void CircumscribedDiameterWindow::showSectionInputs()
{
    const SectionCaptions captions = sectionCaptions(static_cast<BarSection>(m_sectionType));
    m_ui->sideCaption->setText(captions.side);
    m_ui->secondSideCaption->setText(captions.secondSide);
    m_ui->cornerCaption->setText(captions.corner);
    // An empty caption hides both the caption and its box.
    m_ui->secondSideCaption->setVisible(!captions.secondSide.isEmpty());
    m_ui->secondSideSize->setVisible(!captions.secondSide.isEmpty());
    m_ui->cornerCaption->setVisible(!captions.corner.isEmpty());
    m_ui->cornerSize->setVisible(!captions.corner.isEmpty());
}

void CircumscribedDiameterWindow::compute()
{
    writingResults(this);
    m_ui->diameterResult->setText(computeCircumscribedDiameter({ .section = static_cast<BarSection>(m_sectionType),
        .side = m_ui->sideSize->text(),
        .secondSide = m_ui->secondSideSize->text(),
        .corner = m_ui->cornerSize->text(),
        .decimals = chosenText(m_ui->decimalsList).toInt() }));
}
