#include "fasteners/rivets/tubular_rivets_window.h"
#include "ui_tubular_rivets_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "fasteners/rivets/rivets_tubular.h"

using namespace Qt::StringLiterals;

namespace {

const QString kTubularRivetDrawings[] = {
    u":/fasteners/tubular_rivet12638_1.svg"_s, // Rounded1
    u":/fasteners/tubular_rivet12638_2.svg"_s, // Rounded2
    u":/fasteners/tubular_rivet12639_1.svg"_s, // Flat1
    u":/fasteners/tubular_rivet12639_2.svg"_s, // Flat2
    u":/fasteners/tubular_rivet12640_1.svg"_s, // Countersunk1
    u":/fasteners/tubular_rivet12640_3.svg"_s, // Countersunk3
};

} // namespace

Zaklep_pust::Zaklep_pust()
    : m_ui(std::make_unique<Ui::Zaklep_pust>())
{
    setUpForm(*m_ui, this, u":/fasteners/rivet_icon.svg"_s);
    m_ui->Рисунок3->attach(m_ui->Проверка1);
    connectRivetWindow({
        {
            { m_ui->О12638, m_ui->И12638_0, m_ui->М1, u":/fasteners/tubular_rivet12638_small.svg"_s },
            { m_ui->О12639, m_ui->И12639_0, m_ui->М2, u":/fasteners/tubular_rivet12639_small.svg"_s },
            { m_ui->О12640, m_ui->И12640_0, m_ui->М3, u":/fasteners/tubular_rivet12640_small.svg"_s },
        },
        m_ui->Комбо1, m_ui->Комбо2, m_ui->Комбо3, m_ui->K, m_ui->Текст12, m_ui->Текст1, m_ui->Рисунок3,
        m_ui->Комбо4, m_ui->Комбо5,
    });
    loadDrawings(m_ui->Рисунок1, kTubularRivetDrawings);
    refillCombo(m_ui->Комбо3, rivetGroupCodes(tubularRivetGroups()), -1);
    load();
}

Zaklep_pust::~Zaklep_pust() = default;

void Zaklep_pust::load()
{
    startRivetWindow();
    // Choosing the first head type fills the lists and computes.
    m_ui->О12638->setChecked(true);
    centerOnScreen(this);
}

void Zaklep_pust::diameterLists()
{
    const QString diameter = currentItemText(m_ui->Комбо1);
    refillCombo(m_ui->Комбо3, tubularRivetGroupCodes(head(), diameter), 0);
    Gruppa();
    if (head() == kHollowRivetCountersunkHead) {
        refillList(m_ui->Комбо4, tubularRivetExecutions(head(), diameter));
        showExecution();
    }
    Massa();
    Stenka();
}

void Zaklep_pust::groupLists()
{
    Gruppa();
    Stenka();
}

void Zaklep_pust::executionLists()
{
    showExecution();
    Massa();
}

void Zaklep_pust::Kartinka()
{
    m_ui->Рисунок1->setPixmap(m_drawings.at(std::size_t(tubularRivetDrawing(head(), u"1"_s))));
    m_ui->Метка4->setVisible(head() == kHollowRivetCountersunkHead);
    m_ui->Метка4->setText(tubularRivetAngle(u"1"_s));
    refillList(m_ui->Комбо4, tubularRivetExecutions(head()));
}

void Zaklep_pust::showExecution()
{
    const QString execution = currentItemText(m_ui->Комбо4);
    m_ui->Рисунок1->setPixmap(m_drawings.at(std::size_t(tubularRivetDrawing(head(), execution))));
    if (head() == kHollowRivetCountersunkHead)
        m_ui->Метка4->setText(tubularRivetAngle(execution));
}

void Zaklep_pust::Diametr() { refillList(m_ui->Комбо1, tubularRivetDiameters(head())); }

void Zaklep_pust::Massa() { refillList(m_ui->Комбо2, tubularRivetLengths(head(), currentItemText(m_ui->Комбо1))); }

void Zaklep_pust::Stenka()
{
    refillList(m_ui->Комбо5, tubularRivetWalls(head(), currentItemText(m_ui->Комбо1), m_material));
}

void Zaklep_pust::Gruppa()
{
    if (const RivetGroup* group = showRivetGroup(tubularRivetGroups(), m_ui->Метка10, m_ui->Метка11))
        m_material = QString::fromUtf16(group->material);
}

void Zaklep_pust::Raschet()
{
    TubularRivetsInput input;
    input.head = head();
    input.diameter = currentItemText(m_ui->Комбо1);
    input.length = currentItemText(m_ui->Комбо2);
    input.execution = currentItemText(m_ui->Комбо4);
    input.wall = currentItemText(m_ui->Комбо5);
    input.group = m_ui->Комбо3->currentText();
    input.count = m_ui->K->text();
    const TubularRivetsOutcome out = computeTubularRivets(input);
    countComputation(this);
    if (out.headRow) {
        m_ui->Метка1->setText(out.height);
        m_ui->Метка3->setText(out.headDiameter);
    }
    m_ui->Метка2->setText(out.rod);
    m_ui->Метка5->setText(out.length);
    m_ui->Метка12->setText(out.wall);
    m_ui->Текст1->setText(out.designation);
    m_ui->Текст12->setText(out.mass);
}
