#include "fasteners/rivets/semi_tubular_rivets_window.h"
#include "ui_semi_tubular_rivets_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "fasteners/rivets/rivets_semi_tubular.h"

using namespace Qt::StringLiterals;

namespace {

const QString kSemiTubularRivetDrawings[] = {
    u":/fasteners/semi_tubular_rivet12641.svg"_s, // SemiRound
    u":/fasteners/semi_tubular_rivet12642_1.svg"_s, // FlatTapered
    u":/fasteners/semi_tubular_rivet12642_2.svg"_s, // FlatRounded
    u":/fasteners/semi_tubular_rivet12643.svg"_s, // Countersunk
};

} // namespace

Zaklep_polu::Zaklep_polu()
    : m_ui(std::make_unique<Ui::Zaklep_polu>())
{
    setUpForm(*m_ui, this, u":/fasteners/rivet_icon.svg"_s);
    m_ui->Рисунок3->attach(m_ui->Проверка1);
    connectRivetWindow({
        {
            { m_ui->О12641, m_ui->И12641_0, m_ui->М1,
                u":/fasteners/semi_tubular_rivet12641_small.svg"_s },
            { m_ui->О12642, m_ui->И12642_0, m_ui->М2,
                u":/fasteners/semi_tubular_rivet12642_small.svg"_s },
            { m_ui->О12643, m_ui->И12643_0, m_ui->М3,
                u":/fasteners/semi_tubular_rivet12643_small.svg"_s },
        },
        m_ui->Комбо1, m_ui->Комбо2, m_ui->Комбо3, m_ui->K, m_ui->Текст12, m_ui->Текст1, m_ui->Рисунок3,
        m_ui->Комбо4,
    });
    loadDrawings(m_ui->Рисунок1, kSemiTubularRivetDrawings);
    fillSilently(m_ui->Комбо3, [this] { m_ui->Комбо3->addItems(rivetGroupCodes(semiTubularRivetGroups())); });
    installKeyFilter(m_ui->Комбо4, QString());
    load();
}

Zaklep_polu::~Zaklep_polu() = default;

void Zaklep_polu::load()
{
    startRivetWindow();
    fillSilently(m_ui->Комбо3, [this] { m_ui->Комбо3->setCurrentIndex(0); });
    Gruppa();
    // Choosing the first head type fills the lists and computes.
    m_ui->О12641->setChecked(true);
    centerOnScreen(this);
}

void Zaklep_polu::Kartinka()
{
    m_ui->Рисунок1->setPixmap(m_drawings.at(std::size_t(semiTubularRivetDrawing(head(), u"1"_s))));
    m_ui->Метка12->setVisible(head() == kHollowRivetCountersunkHead);
}

void Zaklep_polu::Diametr() { refillList(m_ui->Комбо1, semiTubularRivetDiameters(head())); }

void Zaklep_polu::Massa()
{
    const QString diameter = currentItemText(m_ui->Комбо1);
    refillList(m_ui->Комбо4, semiTubularRivetExecutions(head(), diameter));
    showExecution();
    refillList(m_ui->Комбо2, semiTubularRivetLengths(head(), diameter));
}

void Zaklep_polu::showExecution()
{
    const QString execution = currentItemText(m_ui->Комбо4);
    m_ui->Рисунок1->setPixmap(m_drawings.at(std::size_t(semiTubularRivetDrawing(head(), execution))));
    if (head() == kHollowRivetCountersunkHead)
        m_ui->Метка12->setText(semiTubularRivetAngle(execution));
}

void Zaklep_polu::Gruppa()
{
    showRivetGroup(semiTubularRivetGroups(), m_ui->Метка10, m_ui->Метка11);
}

void Zaklep_polu::Raschet()
{
    SemiTubularRivetsInput input;
    input.head = head();
    input.diameter = currentItemText(m_ui->Комбо1);
    input.execution = currentItemText(m_ui->Комбо4);
    input.length = currentItemText(m_ui->Комбо2);
    input.group = m_ui->Комбо3->currentText();
    input.count = m_ui->K->text();
    const SemiTubularRivetsOutcome out = computeSemiTubularRivets(input);
    countComputation(this);
    if (out.headRow) {
        m_ui->Метка1->setText(out.height);
        m_ui->Метка2->setText(out.holeDiameter);
        m_ui->Метка4->setText(out.holeDepth);
        m_ui->Метка5->setText(out.headDiameter);
    }
    m_ui->Метка3->setText(out.rod);
    m_ui->Метка6->setText(out.length);
    m_ui->Текст1->setText(out.designation);
    m_ui->Текст12->setText(out.mass);
}
