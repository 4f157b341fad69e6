#include "fasteners/rings/retaining_rings_window.h"
#include "ui_retaining_rings_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "fasteners/rings/retaining_rings.h"

using namespace Qt::StringLiterals;

namespace {

// The drawings: the four plan views, the two sections and the two grooves.
struct Drawing {
    const char* resource;
    QSize size;
};
const Drawing kDrawings[] = {
    { ":/fasteners/ring_shaft_plan.svg", { 185, 190 } },
    { ":/fasteners/ring_lugs_plan.svg", { 185, 190 } },
    { ":/fasteners/ring_hole_plan.svg", { 185, 190 } },
    { ":/fasteners/ring_hole_steps.svg", { 185, 190 } },
    { ":/fasteners/ring_section_1.svg", { 64, 190 } },
    { ":/fasteners/ring_section_2.svg", { 64, 190 } },
    { ":/fasteners/ring_groove_shaft.svg", { 100, 190 } },
    { ":/fasteners/ring_groove_hole.svg", { 100, 190 } },
};
constexpr int kFirstSection = 4;
constexpr int kFirstGroove = 6;

const QString kCountKeys = u"0123456789"_s;

// The position of the entry the list's text names; -1 for a text that names
// none (shortened with Backspace).

} // namespace

Kolzo1::Kolzo1()
    : m_ui(std::make_unique<Ui::Kolzo1>())
{
    setUpForm(*m_ui, this, u":/fasteners/ring_icon.svg"_s);
    fillLists();
    connectControls();
    load();
}

Kolzo1::~Kolzo1() = default;

std::array<QLabel*, 13> Kolzo1::valueLabels() const
{
    return { m_ui->Метка9, m_ui->Метка10, m_ui->Метка11, m_ui->Метка12, m_ui->Метка13, m_ui->Метка14, m_ui->Метка15,
        m_ui->Метка16, m_ui->Метка17, m_ui->Метка18, m_ui->Метка19, m_ui->Метка20, m_ui->Метка21 };
}

void Kolzo1::fillLists()
{
    const QList<QComboBox*> lists = { m_ui->Комбо00, m_ui->Комбо1, m_ui->Комбо11, m_ui->Комбо2, m_ui->Комбо3 };
    for (QComboBox* list : lists) {
        // The lists look entries up by their exact text: no completion.
        list->setCompleter(nullptr);
        installKeyFilter(list, QString());
        installKeyFilter(list->lineEdit(), QString());
    }
    refillCombo(m_ui->Комбо00, ringKinds(), -1);
    refillCombo(m_ui->Комбо1, ringExecutions(), -1);
    refillCombo(m_ui->Комбо2, ringClasses(), -1);
    refillCombo(m_ui->Комбо3, ringSteels(), -1);
    installKeyFilter(m_ui->Текст1, kCountKeys);
    installKeyFilter(m_ui->Текст2, QString());
    installKeyFilter(m_ui->Текст3, QString());
}

void Kolzo1::connectControls()
{
    const auto compute = [this] { AA(); };
    connect(m_ui->Комбо00, &QComboBox::activated, this, &Kolzo1::kindChosen);
    onListTextEdited(m_ui->Комбо00, this, [this] { kindChosen(); }, compute);
    onEntryChosen(m_ui->Список1, this, [this] { diameterChosen(); });
    for (QComboBox* list : { m_ui->Комбо1, m_ui->Комбо11 }) {
        connect(list, &QComboBox::activated, this, &Kolzo1::drawingChosen);
        onListTextEdited(list, this, [this] { drawingChosen(); }, compute);
    }
    for (QComboBox* list : { m_ui->Комбо2, m_ui->Комбо3 }) {
        connect(list, &QComboBox::activated, this, compute);
        onListTextEdited(list, this, compute, compute);
    }
    connect(m_ui->Текст1, &QLineEdit::textChanged, this, compute);
    sendToXOnDoubleClick(m_ui->Текст2, this);
}

void Kolzo1::load()
{
    fillSilently(m_ui->Комбо1, [this] { m_ui->Комбо1->setCurrentIndex(0); });
    fillSilently(m_ui->Комбо2, [this] { m_ui->Комбо2->setCurrentIndex(0); });
    fillSilently(m_ui->Комбо3, [this] { m_ui->Комбо3->setCurrentIndex(kRingPlainSteel); });
    fillSilently(m_ui->Текст1, [this] { m_ui->Текст1->setText(u"1000"_s); });
    fillSilently(m_ui->Комбо00, [this] { m_ui->Комбо00->setCurrentIndex(0); });
    kindChosen();
    centerOnScreen(this);
}

std::optional<RingKind> Kolzo1::kind() const
{
    switch (chosenEntry(m_ui->Комбо00)) {
    case 0:
        return RingKind::Shafts;
    case 1:
        return RingKind::Holes;
    default:
        return std::nullopt;
    }
}

void Kolzo1::kindChosen()
{
    Vid();
    diameterChosen();
}

void Kolzo1::diameterChosen()
{
    Ispol();
    Iso();
    AA();
}

void Kolzo1::drawingChosen()
{
    Iso();
    AA();
}

void Kolzo1::Vid()
{
    const std::optional<RingKind> chosen = kind();
    if (chosen)
        refillList(m_ui->Список1, ringDiameters(*chosen));
}

void Kolzo1::Ispol()
{
    const std::optional<RingKind> chosen = kind();
    if (!chosen)
        return;
    const int diameter = m_ui->Список1->currentRow();
    refillCombo(m_ui->Комбо11, ringVariants(*chosen, diameter), 0);
    const bool shown = ringVariantsShown(*chosen, diameter);
    m_ui->Комбо11->setVisible(shown);
    m_ui->Метка8->setVisible(shown);
}

void Kolzo1::showDrawing(QLabel* image, int drawing)
{
    QPixmap& pixmap = m_pictures[std::size_t(drawing)];
    if (pixmap.isNull())
        pixmap = picture(QString::fromLatin1(kDrawings[drawing].resource), kDrawings[drawing].size);
    image->setPixmap(pixmap);
}

void Kolzo1::Iso()
{
    const std::optional<RingKind> chosen = kind();
    if (!chosen)
        return;
    const RingDrawings drawings = ringDrawings(
        *chosen, m_ui->Список1->currentRow(), chosenEntry(m_ui->Комбо1), chosenEntry(m_ui->Комбо11));
    showDrawing(m_ui->Изо2, kFirstSection + (drawings.section == RingSection::ExecutionOne ? 0 : 1));
    showDrawing(m_ui->Изо3, kFirstGroove + (drawings.groove == RingGroove::Shaft ? 0 : 1));
    if (drawings.plan)
        showDrawing(m_ui->Изо1, int(*drawings.plan));
}

void Kolzo1::AA()
{
    RingsInput input;
    input.kind = kind();
    input.diameter = m_ui->Список1->currentRow();
    input.diameterText = currentItemText(m_ui->Список1);
    input.execution = chosenEntry(m_ui->Комбо1);
    input.variant = chosenEntry(m_ui->Комбо11);
    input.accuracy = m_ui->Комбо2->currentText();
    input.steel = m_ui->Комбо3->currentText();
    input.count = m_ui->Текст1->text();
    const RingsOutcome out = computeRings(input);
    countComputation(this);

    const std::array<QLabel*, kRingLabels> labels = valueLabels();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i]->setText(out.labels[i]);
        labels[i]->setVisible(out.shown[i]);
    }
    m_ui->Текст3->setText(out.designation);
    m_ui->Текст2->setText(out.mass);
}
