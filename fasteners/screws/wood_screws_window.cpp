#include "fasteners/screws/wood_screws_window.h"
#include "ui_wood_screws_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/options_ui.h"
#include "common/number_text.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kSketchWidth = 4005;
constexpr int kSketchHeight = 2400;

const char16_t* const kResourceNames[] = { u"1144", u"1145", u"1146", u"11473" };

QString sketchResource(int sketch)
{
    const int standard = sketch / 4;
    return u":/fasteners/wood_screw_%1_%2.svg"_s
        .arg(QString::fromUtf16(kResourceNames[standard]))
        .arg(sketch % 4 + 1);
}

} // namespace

ФормаШурупы::ФормаШурупы()
    : m_ui(std::make_unique<Ui::ФормаШурупы>())
{
    setUpForm(*m_ui, this, u":/fasteners/wood_screw_icon.svg"_s);
    m_ui->Рисунок3->attach(m_ui->Проверка1);
    fillLists();
    connectControls();
    load();
}

ФормаШурупы::~ФормаШурупы() = default;

std::array<QRadioButton*, 4> ФормаШурупы::options() const
{
    return { m_ui->О1144, m_ui->О1145, m_ui->О1146, m_ui->О11473 };
}

WoodScrewStandard ФормаШурупы::standard() const
{
    const std::array<QRadioButton*, 4> all = options();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i]->isChecked())
            return static_cast<WoodScrewStandard>(i);
    }
    return WoodScrewStandard::Gost1144;
}

void ФормаШурупы::fillLists()
{
    const QSize sketchSize(tw(kSketchWidth), tw(kSketchHeight));
    for (int i = 0; i < kWoodScrewSketches; ++i)
        m_sketches[std::size_t(i)] = picture(sketchResource(i), sketchSize);
    const std::array<QLabel*, 4> heads = { m_ui->И1144, m_ui->И1145, m_ui->И1146, m_ui->И11473 };
    for (std::size_t i = 0; i < heads.size(); ++i)
        heads[i]->setPixmap(
            picture(u":/fasteners/wood_screw_%1_small.svg"_s.arg(QString::fromUtf16(kResourceNames[i])),
                heads[i]->size()));
    for (QComboBox* list : { m_ui->Комбо1, m_ui->Комбо2, m_ui->Комбо3, m_ui->Комбо4 }) {
        list->setCompleter(nullptr);
        installKeyFilter(list, QString());
        installKeyFilter(list->lineEdit(), QString());
    }
    installKeyFilter(m_ui->Текст1, QString());
    // The mass is a result: no typed character, only its number to register X.
    installKeyFilter(m_ui->MMMM, QString());
    installKeyFilter(m_ui->K, kWoodScrewQuantityKeys.toString());
    refillCombo(m_ui->Комбо4, woodScrewMaterials(), -1);
}

void ФормаШурупы::connectControls()
{
    const std::array<QRadioButton*, 4> all = options();
    const std::array<ClickableLabel*, 4> pictures = { m_ui->И1144, m_ui->И1145, m_ui->И1146, m_ui->И11473 };
    const std::array<ClickableLabel*, 4> captions = { m_ui->М1, m_ui->М2, m_ui->М3, m_ui->М4 };
    for (std::size_t i = 0; i < all.size(); ++i) {
        QRadioButton* option = all[i];
        onChosen(option, this, [this] { standardClicked(); });
        // Choosing the standard by its picture or caption runs the option's
        // handler, where it is not the chosen one already.
        const auto select = [option] { option->setChecked(true); };
        connect(pictures[i], &ClickableLabel::clicked, this, select);
        connect(captions[i], &ClickableLabel::clicked, this, select);
    }
    const auto recompute = [this] { AA(); };
    connect(m_ui->Комбо2, &QComboBox::activated, this, &ФормаШурупы::diameterClicked);
    onListTextEdited(
        m_ui->Комбо2, this, [this] { diameterClicked(); }, recompute);
    connect(m_ui->Комбо3, &QComboBox::activated, this, &ФормаШурупы::lengthClicked);
    onListTextEdited(
        m_ui->Комбо3, this, [this] { lengthClicked(); }, recompute);
    connect(m_ui->Комбо1, &QComboBox::activated, this, &ФормаШурупы::executionClicked);
    onListTextEdited(
        m_ui->Комбо1, this, [this] { executionClicked(); }, recompute);
    connect(m_ui->Комбо4, &QComboBox::activated, this, recompute);
    onListTextEdited(m_ui->Комбо4, this, recompute, recompute);
    connect(m_ui->K, &QLineEdit::textChanged, this, recompute);
    // The pin's click computes anew once it has switched.
    connect(m_ui->Проверка1, &QCheckBox::toggled, this, recompute);
    sendToXOnDoubleClick(m_ui->MMMM, this);
}

void ФормаШурупы::load()
{
    m_ui->Рисунок3->start(true);
    fillSilently(m_ui->Комбо4, [this] { m_ui->Комбо4->setCurrentIndex(0); });
    fillSilently(m_ui->K, [this] { m_ui->K->setText(u"1000"_s); });
    m_ui->О1144->setChecked(true); // runs standardClicked
}

void ФормаШурупы::standardClicked()
{
    refillCombo(m_ui->Комбо2, woodScrewDiameters(standard()), 0);
    diameterClicked();
}

void ФормаШурупы::diameterClicked()
{
    const std::optional<WoodScrewMassRow> row = woodScrewMassRow(standard(), m_ui->Комбо2->currentText());
    if (!row) {
        AA();
        return;
    }
    refillCombo(m_ui->Комбо3, woodScrewLengths(standard(), *row), 0);
    lengthClicked();
}

void ФормаШурупы::lengthClicked()
{
    const bool executions = standard() != WoodScrewStandard::Gost11473;
    m_ui->Комбо1->setVisible(executions);
    m_ui->Метка12->setVisible(executions);
    const std::optional<double> length = parseTableNumber(m_ui->Комбо3->currentText());
    refillCombo(m_ui->Комбо1, length ? woodScrewExecutions(standard(), *length) : QStringList(), 0);
    executionClicked();
}

void ФормаШурупы::executionClicked() { AA(); }

void ФормаШурупы::AA()
{
    WoodScrewsInput input;
    input.standard = standard();
    input.diameter = m_ui->Комбо2->currentText();
    input.length = m_ui->Комбо3->currentText();
    input.execution = m_ui->Комбо1->currentText();
    input.material = m_ui->Комбо4->currentText();
    input.quantity = m_ui->K->text();
    const WoodScrewsOutcome out = computeWoodScrews(input);
    countComputation(this);
    if (out.sketch)
        m_ui->Рисунок1->setPixmap(m_sketches[std::size_t(*out.sketch)]);
    m_ui->Метка1->setText(out.headHeight);
    m_ui->Метка2->setText(out.diameter);
    m_ui->Метка3->setText(out.head);
    m_ui->Метка4->setText(out.dome);
    m_ui->Метка4->setVisible(out.domeShown);
    m_ui->Метка5->setText(out.length);
    m_ui->Текст1->setText(out.designation);
    m_ui->MMMM->setText(out.mass);
}
