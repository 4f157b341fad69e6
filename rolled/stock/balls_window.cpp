#include "rolled/stock/balls_window.h"
#include "ui_balls_window.h"

#include "common/key_sets.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/line_breaks.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/ui/lists_ui.h"
#include "common/number_text.h"
#include "common/ui/options_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/topmost_ui.h"

using namespace Qt::StringLiterals;

BallsWindow::BallsWindow()
    : m_ui(std::make_unique<Ui::BallsWindow>())
{
    setUpForm(*m_ui, this, u":/rolled/balls_icon.svg"_s);
    fillLists();
    // The count or mass box takes the keys of its mode (massModeClicked,
    // countModeClicked).
    installKeyFilter(m_ui->countOrMass, kNumberKeys);
    installKeyFilter(m_ui->nominalDiameter, kNumberKeys);
    for (QLineEdit* box : { m_ui->result, m_ui->exactMass, m_ui->designation })
        installKeyFilter(box, QString());
    connectControls();
    load();
}

BallsWindow::~BallsWindow() = default;

void BallsWindow::fillLists()
{
    // The group is looked up by its exact text: no completion while typing,
    // and no key but Backspace.
    guardChoiceList(m_ui->hardnessGroup);
    fillSilently(m_ui->hardnessGroup, [this] { m_ui->hardnessGroup->setEditText(u"Комбо1"_s); });
    for (const BallSize& size : ballSizes())
        m_ui->sizeList->addItem(QString::fromUtf16(size.item));
}

void BallsWindow::connectControls()
{
    onChosen(m_ui->massFromCount, this, [this] { massModeClicked(); });
    onChosen(m_ui->countFromMass, this, [this] { countModeClicked(); });
    // A group cut to no entry takes its description with it.
    onChoice(m_ui->hardnessGroup, this, [this] { chooseGroup(); }, [this] {
        m_ui->groupDescription->clear();
        compute();
    });
    // A click on the chosen size puts back a diameter typed over.
    onChoice(m_ui->sizeList, this, [this] { chooseSize(); }, [this] {
        if (sizeDiameter() != m_ui->nominalDiameter->text())
            chooseSize();
    });
    connect(m_ui->nominalDiameter, &QLineEdit::textChanged, this, [this] { compute(); });
    connect(m_ui->countOrMass, &QLineEdit::textChanged, this, [this] { compute(); });
    sendToXOnDoubleClick(m_ui->result, this);
}

void BallsWindow::load()
{
    m_ui->hardnessGroup->setEditText(u"1"_s);
    m_ui->nominalDiameter->setText(u"15"_s);
    m_ui->groupDescription->setText(ballGroupDescription(1));
    m_ui->topmostPin->start(true);
    m_ui->sizeList->setCurrentRow(0);
    m_ui->massFromCount->setChecked(true); // runs massModeClicked
    compute();
}

void BallsWindow::massModeClicked()
{
    m_ui->countOrMassCaption->setText(u"Количество"_s);
    m_ui->resultCaption->setText(normalizeLineBreaks(u"Расчетная\n\rноминальная\n\rмасса, кг"_s));
    m_ui->exactMassCaption->hide();
    m_ui->exactMass->hide();
    setAllowedKeys(m_ui->countOrMass, kDigitKeys);
    fillSilently(m_ui->countOrMass, [this] { m_ui->countOrMass->setText(u"1"_s); });
    compute();
}

void BallsWindow::countModeClicked()
{
    m_ui->countOrMassCaption->setText(u"Масса . . . . "_s);
    m_ui->resultCaption->setText(normalizeLineBreaks(u"\n\r\n\rКоличество"_s));
    m_ui->exactMassCaption->show();
    m_ui->exactMass->show();
    setAllowedKeys(m_ui->countOrMass, kNumberKeys);
    fillSilently(m_ui->countOrMass, [this] { m_ui->countOrMass->clear(); });
    compute();
    m_ui->countOrMass->setFocus();
}

void BallsWindow::chooseGroup()
{
    const auto group = parseNumber(entryOrTypedText(m_ui->hardnessGroup));
    for (int g = 1; group && g <= 4; ++g) {
        if (*group == g)
            m_ui->groupDescription->setText(ballGroupDescription(g));
    }
    compute();
}

std::optional<QString> BallsWindow::sizeDiameter() const
{
    const int row = m_ui->sizeList->currentRow();
    // The diameter is typed over by the user, so it goes in in the locale's
    // notation.
    if (row >= 0 && row < int(ballSizes().size())) {
        if (const auto d = parseTableNumber(QString::fromUtf16(ballSizes()[row].diameter)))
            return formatNumber(*d);
    }
    return std::nullopt;
}

void BallsWindow::chooseSize()
{
    if (const std::optional<QString> diameter = sizeDiameter())
        fillSilently(m_ui->nominalDiameter, [&] { m_ui->nominalDiameter->setText(*diameter); });
    compute();
}

void BallsWindow::compute()
{
    writingResults(this);
    // A group edited to no entry of the list reads as no group: no
    // designation and so no result.
    const QString group = chosenText(m_ui->hardnessGroup);
    const BallsOutcome out = computeBalls({
        .countFromMass = m_ui->countFromMass->isChecked() || !m_ui->massFromCount->isChecked(),
        .diameter = m_ui->nominalDiameter->text(),
        .amount = m_ui->countOrMass->text(),
        .group = group,
        .sizeRow = m_ui->sizeList->currentRow(),
    });
    m_ui->result->setText(out.result);
    m_ui->exactMass->setText(out.exactMass);
    m_ui->designation->setText(out.designation);
}
