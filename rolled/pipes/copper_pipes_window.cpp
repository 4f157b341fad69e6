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

Трубы_медные::Трубы_медные(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::Трубы_медные>())
{
    setUpForm(*m_ui, this, u":/rolled/copper_icon.svg"_s);
    m_ui->m_leadLines->setSegments(kLeads);
    m_ui->Рисунок3->attach(m_ui->Проверка1);
    fillLists();
    installKeyFilter(m_ui->L, u"1234567890.,"_s);
    installKeyFilter(m_ui->K, u"1234567890"_s);
    installKeyFilter(m_ui->Текст1, QString());
    installKeyFilter(m_ui->Текст12, QString());
    connectControls();
    load();
}

Трубы_медные::~Трубы_медные() = default;

void Трубы_медные::fillLists()
{
    // The code lists take no typing, only Backspace.
    const std::pair<QComboBox*, QStringList> codeLists[] = {
        { m_ui->Комбо1, {} },
        { m_ui->Комбо2, copperPrecisionCodes() },
        { m_ui->Комбо3, copperStateCodes() },
        { m_ui->Комбо4, copperLengthCodes() },
        { m_ui->Комбо5, copperSpecialCodes(u"НД"_s) },
    };
    for (const auto& [box, codes] : codeLists) {
        box->addItems(codes);
        installKeyFilter(box, QString());
        installKeyFilter(box->lineEdit(), QString());
    }
    m_ui->Метка16->setText(*copperPrecisionText(u"Н"_s));
    m_ui->Метка20->setText(*copperStateText(u"М"_s));
    m_ui->Метка19->setText(*copperLengthText(u"НД"_s));
}

void Трубы_медные::connectControls()
{
    onChosen(m_ui->Опция1, this, [this] { refresh(List::Method); });
    onChosen(m_ui->Опция2, this, [this] { refresh(List::Method); });
    connect(m_ui->Комбо1, &QComboBox::activated, this, [this] { refresh(List::Grade); });
    onEntryChosen(m_ui->Список1, this, [this] { refresh(List::Diameter); });
    onEntryChosen(m_ui->Список2, this, [this] { refresh(List::Wall); });
    connect(m_ui->Комбо2, &QComboBox::activated, this, &Трубы_медные::choosePrecision);
    connect(m_ui->Комбо3, &QComboBox::activated, this, &Трубы_медные::chooseState);
    connect(m_ui->Комбо4, &QComboBox::activated, this, &Трубы_медные::chooseLengthCode);
    connect(m_ui->Комбо5, &QComboBox::activated, this, &Трубы_медные::chooseSpecial);
    onListTextEdited(m_ui->Комбо1, this, [this] { refresh(List::Grade); }, [this] { AA(); });
    const std::tuple<QComboBox*, void (Трубы_медные::*)(), QLabel*> codeLists[] = {
        {m_ui->Комбо2, &Трубы_медные::choosePrecision, m_ui->Метка16},
        {m_ui->Комбо3, &Трубы_медные::chooseState, m_ui->Метка20},
        {m_ui->Комбо4, &Трубы_медные::chooseLengthCode, m_ui->Метка19},
        {m_ui->Комбо5, &Трубы_медные::chooseSpecial, m_ui->Метка22},
    };
    // A code cut to none takes its meaning with it.
    for (const auto& [box, chosen, label] : codeLists) {
        onListTextEdited(box, this, [this, chosen] { (this->*chosen)(); }, [this, label] {
            setLabel(label, std::nullopt);
            AA();
        });
    }
    onChosen(m_ui->Опция4, this, [this] { chooseMode(true); });
    onChosen(m_ui->Опция5, this, [this] { chooseMode(false); });
    connect(m_ui->K, &QLineEdit::textChanged, this, &Трубы_медные::AA);
    connect(m_ui->L, &QLineEdit::textChanged, this, &Трубы_медные::AA);
    sendToXOnDoubleClick(m_ui->Текст12, this);
}

void Трубы_медные::load()
{
    centerOnScreen(this);

    fillSilently(m_ui->Опция1, [this] { m_ui->Опция1->setChecked(true); });
    refresh(List::Method);
    fillSilently(m_ui->Опция4, [this] { m_ui->Опция4->setChecked(true); });
    chooseMode(true);
    chooseFirst(m_ui->Комбо2);
    choosePrecision();
    chooseFirst(m_ui->Комбо3);
    chooseState();
    chooseFirst(m_ui->Комбо4);
    chooseLengthCode();
    chooseFirst(m_ui->Комбо5);
    chooseSpecial();
    m_ui->Рисунок3->start(true);
}

CopperMethod Трубы_медные::method() const
{
    return m_ui->Опция1->isChecked() ? CopperMethod::Drawn : CopperMethod::Pressed;
}

void Трубы_медные::refresh(List from)
{
    switch (from) {
    case List::Method:
        Mater();
        Diametr();
        break;
    case List::Grade: {
        // No diameter chosen: nothing to compute from.
        const auto before = parseTableNumber(currentItemText(m_ui->Список1));
        if (!before)
            return;
        if (!keepDiameter(std::lround(*before))) {
            AA();
            return;
        }
        break;
    }
    case List::Diameter:
    case List::Wall:
        break;
    }
    if (from != List::Wall) {
        if (method() == CopperMethod::Drawn)
            Stenka1();
        else
            Stenka2();
    }
    AA();
}

void Трубы_медные::Mater()
{
    refillCombo(m_ui->Комбо1, copperGrades(method()));
}

void Трубы_медные::Diametr()
{
    refillList(m_ui->Список1, copperDiameters(method(), m_ui->Комбо1->currentText()));
}

void Трубы_медные::Stenka1()
{
    fillWalls(CopperMethod::Drawn);
}

void Трубы_медные::Stenka2()
{
    fillWalls(CopperMethod::Pressed);
}

void Трубы_медные::fillWalls(CopperMethod table)
{
    const auto diameter = parseTableNumber(currentItemText(m_ui->Список1));
    const QStringList walls =
        diameter ? copperWalls(table, static_cast<int>(std::lround(*diameter))) : QStringList();
    refillList(m_ui->Список2, walls);
}

// The drawn pipes' diameters depend on the grade; the brass list keeps only
// diameters up to 30.
bool Трубы_медные::keepDiameter(long diameter)
{
    bool changed = false;
    if (method() == CopperMethod::Drawn) {
        Diametr();
        changed = true;
    }
    if (m_ui->Комбо1->currentText() != copperBrassGrade() || diameter <= 30) {
        const auto found = m_ui->Список1->findItems(QString::number(diameter), Qt::MatchExactly);
        if (!found.isEmpty() && found.first() != m_ui->Список1->currentItem()) {
            fillSilently(m_ui->Список1, [&] { m_ui->Список1->setCurrentItem(found.first()); });
            changed = true;
        }
    }
    return changed;
}

void Трубы_медные::choosePrecision()
{
    setLabel(m_ui->Метка16, copperPrecisionText(m_ui->Комбо2->currentText()));
    AA();
}

void Трубы_медные::chooseState()
{
    setLabel(m_ui->Метка20, copperStateText(m_ui->Комбо3->currentText()));
    AA();
}

void Трубы_медные::chooseLengthCode()
{
    setLabel(m_ui->Метка19, copperLengthText(m_ui->Комбо4->currentText()));
    refillCombo(m_ui->Комбо5, copperSpecialCodes(m_ui->Комбо4->currentText()));
    setLabel(m_ui->Метка22, copperSpecialText(m_ui->Комбо5->currentText()));
    AA();
}

void Трубы_медные::chooseSpecial()
{
    setLabel(m_ui->Метка22, copperSpecialText(m_ui->Комбо5->currentText()));
    AA();
}

void Трубы_медные::chooseMode(bool massFromLength)
{
    startMode(m_ui->Метка24, m_ui->Метка25, m_ui->L, massFromLength);
    AA();
}

void Трубы_медные::AA()
{
    countComputation(this);
    // A grade or code edited to none of its list makes no pipe: no mass and
    // no designation.
    for (const QComboBox* box : {m_ui->Комбо1, m_ui->Комбо2, m_ui->Комбо3, m_ui->Комбо4, m_ui->Комбо5}) {
        if (!textIsEntry(box)) {
            m_ui->Текст12->clear();
            m_ui->Текст1->clear();
            return;
        }
    }
    CopperInput in;
    in.method = method();
    in.mode = m_ui->Опция4->isChecked() ? CopperMode::MassFromLength : CopperMode::LengthFromMass;
    in.grade = m_ui->Комбо1->currentText();
    in.diameter = currentItemText(m_ui->Список1);
    in.wall = currentItemText(m_ui->Список2);
    in.precision = m_ui->Комбо2->currentText();
    in.state = m_ui->Комбо3->currentText();
    in.lengthCode = m_ui->Комбо4->currentText();
    in.special = m_ui->Комбо5->currentText();
    in.amount = m_ui->L->text();
    in.count = m_ui->K->text();

    const CopperOutcome outcome = computeCopperPipes(in);
    m_ui->Текст12->setText(outcome.result);
    m_ui->Текст1->setText(outcome.designation);
}
