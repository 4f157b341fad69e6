#include "fasteners/nails/nails_window.h"
#include "ui_nails_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kSketchWidth = 5655;
constexpr int kSketchHeight = 2535;

// By NailSketch.
const char16_t* const kSketchFiles[kNailSketches] = { u"nail_flat", u"nail_flat_blunt", u"nail_round",
    u"nail_round_large", u"nail_fluted", u"nail_fluted_bridged", u"nail_conical" };

} // namespace

Gwozdi::Gwozdi()
    : m_ui(std::make_unique<Ui::Gwozdi>())
{
    setUpForm(*m_ui, this, u":/fasteners/nail_icon.svg"_s);
    m_ui->Рисунок3->attach(m_ui->Проверка1);
    fillLists();
    connectControls();
    load();
}

Gwozdi::~Gwozdi() = default;

std::array<QLabel*, kNailLabels> Gwozdi::marks() const
{
    return { m_ui->Метка0_0, m_ui->Метка0_1, m_ui->Метка0_2, m_ui->Метка0_3, m_ui->Метка0_4, m_ui->Метка0_5,
        m_ui->Метка0_6 };
}

void Gwozdi::fillLists()
{
    const QSize sketchSize(tw(kSketchWidth), tw(kSketchHeight));
    for (int i = 0; i < kNailSketches; ++i)
        m_sketches[std::size_t(i)]
            = picture(u":/fasteners/%1.svg"_s.arg(QString::fromUtf16(kSketchFiles[i])), sketchSize);
    for (QComboBox* list : { m_ui->Комбо1, m_ui->Комбо2, m_ui->Комбо3, m_ui->Комбо4 })
        list->setCompleter(nullptr);
    installKeyFilter(m_ui->ТекстК, kNailQuantityKeys.toString());
    refillCombo(m_ui->Комбо1, nailStandards(), -1);
}

void Gwozdi::connectControls()
{
    const auto recompute = [this] { AA(); };
    connect(m_ui->Комбо1, &QComboBox::activated, this, &Gwozdi::standardClicked);
    onListTextEdited(
        m_ui->Комбо1, this, [this] { standardClicked(); }, recompute);
    connect(m_ui->Комбо2, &QComboBox::activated, this, &Gwozdi::kindClicked);
    onListTextEdited(
        m_ui->Комбо2, this, [this] { kindClicked(); }, recompute);
    connect(m_ui->Комбо3, &QComboBox::activated, this, &Gwozdi::diameterClicked);
    onListTextEdited(
        m_ui->Комбо3, this, [this] { diameterClicked(); }, recompute);
    connect(m_ui->Комбо4, &QComboBox::activated, this, recompute);
    onListTextEdited(m_ui->Комбо4, this, recompute, recompute);
    connect(m_ui->ТекстК, &QLineEdit::textChanged, this, recompute);
}

void Gwozdi::load()
{
    m_ui->Рисунок3->start(true);
    fillSilently(m_ui->ТекстК, [this] { m_ui->ТекстК->setText(u"1000"_s); });
    fillSilently(m_ui->Комбо1, [this] { m_ui->Комбо1->setCurrentIndex(0); });
    standardClicked();
}

int Gwozdi::kind() const { return textIsEntry(m_ui->Комбо2) ? m_ui->Комбо2->currentIndex() : -1; }

void Gwozdi::standardClicked()
{
    const QString standard = m_ui->Комбо1->currentText();
    const QStringList kinds = nailKinds(standard);
    m_ui->Комбо2->setVisible(!kinds.isEmpty());
    m_ui->Метка1->setText(nailTitle(standard));
    // A standard without kinds leaves the last list of kinds as it was.
    if (!kinds.isEmpty())
        refillCombo(m_ui->Комбо2, kinds, 0);
    Vid();
}

void Gwozdi::kindClicked() { Vid(); }

void Gwozdi::Vid()
{
    // A standard or kind text that is none of the entries keeps the lists.
    const std::optional<NailDiameters> offered = nailDiameters(m_ui->Комбо1->currentText(), kind());
    if (!offered) {
        AA();
        return;
    }
    m_ui->Рисунок1->setPixmap(m_sketches[std::size_t(offered->sketch)]);
    refillCombo(m_ui->Комбо3, offered->diameters, 0);
    diameterClicked();
}

void Gwozdi::diameterClicked()
{
    const QStringList lengths = nailLengths(m_ui->Комбо1->currentText(), m_ui->Комбо3->currentText());
    if (!lengths.isEmpty())
        refillCombo(m_ui->Комбо4, lengths, 0);
    AA();
}

void Gwozdi::AA()
{
    NailsInput input;
    input.standard = m_ui->Комбо1->currentText();
    input.kind = kind();
    input.diameter = m_ui->Комбо3->currentText();
    input.length = m_ui->Комбо4->currentText();
    input.quantity = m_ui->ТекстК->text();
    const NailsOutcome out = computeNails(input);
    countComputation(this);
    for (int i = 0; i < kNailLabels; ++i) {
        QLabel* mark = marks()[std::size_t(i)];
        mark->setText(out.labels[std::size_t(i)]);
        mark->setVisible(out.shown[std::size_t(i)]);
    }
    m_ui->ТекстО->setText(out.designation);
    m_ui->ТекстМ->setText(out.mass);
}
