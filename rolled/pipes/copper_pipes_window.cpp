#include "rolled/pipes/copper_pipes_window.h"
#include "ui_copper_pipes_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/lead_lines_ui.h"
#include "common/number_text.h"
#include "common/ui/mode_captions_ui.h"
#include "common/ui/options_ui.h"

#include <cmath>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// Leads from each box of the scheme down to the field it explains: from the
// middle of the box's lower edge straight down to the field, or down to the
// field's first line and across to its edge.
constexpr LeadSegment kLeads[] = {
    {2940, 1140, 2940, 1320}, {2940, 1320, 2760, 1320}, // Метка11 to Метка14
    {3225, 1140, 3225, 1560}, {3225, 1560, 2760, 1560}, // Метка10 to Метка15
    {3510, 1140, 3510, 1800}, {3510, 1800, 2760, 1800}, // Метка9 to Метка16
    {3750, 1140, 3750, 2220}, {3750, 2220, 2760, 2220}, // Метка18 to Метка20
    {4200, 1140, 4200, 1185},                           // Метка8 to Метка17
    {4725, 1140, 4725, 2820}, {4725, 2820, 2760, 2820}, // Метка7 to Метка19
    {5175, 1140, 5175, 1425},                           // Метка13 to Метка1
    {5670, 1140, 5670, 1185},                           // Метка6 to Форма47
};

// The explanation of a code; a code the list lacks leaves the label its
// caption alone.
void setLabel(QLabel* label, const std::optional<QString>& text)
{
    label->setText(text ? *text : copperCodeCaption(label->text()));
}

void chooseFirst(QComboBox* box)
{
    fillSilently(box, [box] { box->setCurrentIndex(box->count() > 0 ? 0 : -1); });
}

} // namespace

CopperPipesWindow::CopperPipesWindow(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::CopperPipesWindow>())
{
    setUpForm(*m_ui, this, u":/rolled/copper_icon.svg"_s);
    m_ui->m_leadLines->setSegments(kLeads);
    m_ui->topmostPin->attach(m_ui->pinState);
    fillLists();
    installKeyFilter(m_ui->lengthOrMass, u"1234567890.,"_s);
    installKeyFilter(m_ui->pieceCount, u"1234567890"_s);
    installKeyFilter(m_ui->designation, QString());
    installKeyFilter(m_ui->result, QString());
    connectControls();
    load();
}

CopperPipesWindow::~CopperPipesWindow() = default;

void CopperPipesWindow::fillLists()
{
    // The code lists take no typing, only Backspace.
    const std::pair<QComboBox*, QStringList> codeLists[] = {
        { m_ui->grade, {} },
        { m_ui->precisionCode, copperPrecisionCodes() },
        { m_ui->stateCode, copperStateCodes() },
        { m_ui->lengthCode, copperLengthCodes() },
        { m_ui->specialCode, copperSpecialCodes(u"НД"_s) },
    };
    for (const auto& [box, codes] : codeLists) {
        box->addItems(codes);
        installKeyFilter(box, QString());
        installKeyFilter(box->lineEdit(), QString());
    }
    m_ui->precisionMeaning->setText(*copperPrecisionText(u"Н"_s));
    m_ui->stateMeaning->setText(*copperStateText(u"М"_s));
    m_ui->lengthMeaning->setText(*copperLengthText(u"НД"_s));
}

void CopperPipesWindow::connectControls()
{
    onChosen(m_ui->drawn, this, [this] { refresh(List::Method); });
    onChosen(m_ui->pressed, this, [this] { refresh(List::Method); });
    connect(m_ui->grade, &QComboBox::activated, this, [this] { refresh(List::Grade); });
    onEntryChosen(m_ui->diameterList, this, [this] { refresh(List::Diameter); });
    onEntryChosen(m_ui->wallList, this, [this] { refresh(List::Wall); });
    connect(m_ui->precisionCode, &QComboBox::activated, this, &CopperPipesWindow::choosePrecision);
    connect(m_ui->stateCode, &QComboBox::activated, this, &CopperPipesWindow::chooseState);
    connect(m_ui->lengthCode, &QComboBox::activated, this, &CopperPipesWindow::chooseLengthCode);
    connect(m_ui->specialCode, &QComboBox::activated, this, &CopperPipesWindow::chooseSpecial);
    onListTextEdited(m_ui->grade, this, [this] { refresh(List::Grade); }, [this] { compute(); });
    const std::tuple<QComboBox*, void (CopperPipesWindow::*)(), QLabel*> codeLists[] = {
        {m_ui->precisionCode, &CopperPipesWindow::choosePrecision, m_ui->precisionMeaning},
        {m_ui->stateCode, &CopperPipesWindow::chooseState, m_ui->stateMeaning},
        {m_ui->lengthCode, &CopperPipesWindow::chooseLengthCode, m_ui->lengthMeaning},
        {m_ui->specialCode, &CopperPipesWindow::chooseSpecial, m_ui->specialMeaning},
    };
    // A code cut to none takes its meaning with it.
    for (const auto& [box, chosen, label] : codeLists) {
        onListTextEdited(box, this, [this, chosen] { (this->*chosen)(); }, [this, label] {
            setLabel(label, std::nullopt);
            compute();
        });
    }
    onChosen(m_ui->massFromLength, this, [this] { chooseMode(true); });
    onChosen(m_ui->lengthFromMass, this, [this] { chooseMode(false); });
    connect(m_ui->pieceCount, &QLineEdit::textChanged, this, &CopperPipesWindow::compute);
    connect(m_ui->lengthOrMass, &QLineEdit::textChanged, this, &CopperPipesWindow::compute);
    sendToXOnDoubleClick(m_ui->result, this);
}

void CopperPipesWindow::load()
{
    centerOnScreen(this);

    fillSilently(m_ui->drawn, [this] { m_ui->drawn->setChecked(true); });
    refresh(List::Method);
    fillSilently(m_ui->massFromLength, [this] { m_ui->massFromLength->setChecked(true); });
    chooseMode(true);
    chooseFirst(m_ui->precisionCode);
    choosePrecision();
    chooseFirst(m_ui->stateCode);
    chooseState();
    chooseFirst(m_ui->lengthCode);
    chooseLengthCode();
    chooseFirst(m_ui->specialCode);
    chooseSpecial();
    m_ui->topmostPin->start(true);
}

CopperMethod CopperPipesWindow::method() const
{
    return m_ui->drawn->isChecked() ? CopperMethod::Drawn : CopperMethod::Pressed;
}

void CopperPipesWindow::refresh(List from)
{
    switch (from) {
    case List::Method:
        fillGrades();
        fillDiameters();
        break;
    case List::Grade: {
        // No diameter chosen: nothing to compute from.
        const auto before = parseTableNumber(currentItemText(m_ui->diameterList));
        if (!before)
            return;
        if (!keepDiameter(std::lround(*before))) {
            compute();
            return;
        }
        break;
    }
    case List::Diameter:
    case List::Wall:
        break;
    }
    if (from != List::Wall)
        fillWalls(method());
    compute();
}

void CopperPipesWindow::fillGrades()
{
    refillCombo(m_ui->grade, copperGrades(method()));
}

void CopperPipesWindow::fillDiameters()
{
    refillList(m_ui->diameterList, copperDiameters(method(), m_ui->grade->currentText()));
}

void CopperPipesWindow::fillWalls(CopperMethod table)
{
    const auto diameter = parseTableNumber(currentItemText(m_ui->diameterList));
    const QStringList walls =
        diameter ? copperWalls(table, static_cast<int>(std::lround(*diameter))) : QStringList();
    refillList(m_ui->wallList, walls);
}

// The drawn pipes' diameters depend on the grade; the brass list keeps only
// diameters up to 30.
bool CopperPipesWindow::keepDiameter(long diameter)
{
    bool changed = false;
    if (method() == CopperMethod::Drawn) {
        fillDiameters();
        changed = true;
    }
    if (m_ui->grade->currentText() != copperBrassGrade() || diameter <= 30) {
        const auto found = m_ui->diameterList->findItems(QString::number(diameter), Qt::MatchExactly);
        if (!found.isEmpty() && found.first() != m_ui->diameterList->currentItem()) {
            fillSilently(m_ui->diameterList, [&] { m_ui->diameterList->setCurrentItem(found.first()); });
            changed = true;
        }
    }
    return changed;
}

void CopperPipesWindow::choosePrecision()
{
    setLabel(m_ui->precisionMeaning, copperPrecisionText(m_ui->precisionCode->currentText()));
    compute();
}

void CopperPipesWindow::chooseState()
{
    setLabel(m_ui->stateMeaning, copperStateText(m_ui->stateCode->currentText()));
    compute();
}

void CopperPipesWindow::chooseLengthCode()
{
    setLabel(m_ui->lengthMeaning, copperLengthText(m_ui->lengthCode->currentText()));
    refillCombo(m_ui->specialCode, copperSpecialCodes(m_ui->lengthCode->currentText()));
    setLabel(m_ui->specialMeaning, copperSpecialText(m_ui->specialCode->currentText()));
    compute();
}

void CopperPipesWindow::chooseSpecial()
{
    setLabel(m_ui->specialMeaning, copperSpecialText(m_ui->specialCode->currentText()));
    compute();
}

void CopperPipesWindow::chooseMode(bool massFromLength)
{
    startMode(m_ui->lengthOrMassCaption, m_ui->resultCaption, m_ui->lengthOrMass, massFromLength);
    compute();
}

void CopperPipesWindow::compute()
{
    countComputation(this);
    // A grade or code edited to none of its list makes no pipe: no mass and
    // no designation.
    for (const QComboBox* box : {m_ui->grade, m_ui->precisionCode, m_ui->stateCode, m_ui->lengthCode, m_ui->specialCode}) {
        if (!textIsEntry(box)) {
            m_ui->result->clear();
            m_ui->designation->clear();
            return;
        }
    }
    CopperInput in;
    in.method = method();
    in.mode = m_ui->massFromLength->isChecked() ? CopperMode::MassFromLength : CopperMode::LengthFromMass;
    in.grade = m_ui->grade->currentText();
    in.diameter = currentItemText(m_ui->diameterList);
    in.wall = currentItemText(m_ui->wallList);
    in.precision = m_ui->precisionCode->currentText();
    in.state = m_ui->stateCode->currentText();
    in.lengthCode = m_ui->lengthCode->currentText();
    in.special = m_ui->specialCode->currentText();
    in.amount = m_ui->lengthOrMass->text();
    in.count = m_ui->pieceCount->text();

    const CopperOutcome outcome = computeCopperPipes(in);
    m_ui->result->setText(outcome.result);
    m_ui->designation->setText(outcome.designation);
}
