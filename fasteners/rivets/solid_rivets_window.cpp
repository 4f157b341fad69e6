#include "fasteners/rivets/solid_rivets_window.h"
#include "ui_solid_rivets_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"

using namespace Qt::StringLiterals;

namespace {

const QString kSolidRivetDrawings[] = {
    u":/fasteners/solid_rivet10299.svg"_s,
    u":/fasteners/solid_rivet10300.svg"_s,
    u":/fasteners/solid_rivet10301.svg"_s,
    u":/fasteners/solid_rivet10302.svg"_s,
    u":/fasteners/solid_rivet10303.svg"_s,
};

} // namespace

zaklep::zaklep()
    : m_ui(std::make_unique<Ui::zaklep>())
{
    setUpForm(*m_ui, this, u":/fasteners/rivet_icon.svg"_s);
    m_ui->Рисунок3->attach(m_ui->Проверка1);
    connectRivetWindow({
        {
            { m_ui->О10299, m_ui->И10299_0, m_ui->М1, u":/fasteners/solid_rivet10299_small.svg"_s },
            { m_ui->О10300, m_ui->И10300_0, m_ui->М2, u":/fasteners/solid_rivet10300_small.svg"_s },
            { m_ui->О10301, m_ui->И10301_0, m_ui->М3, u":/fasteners/solid_rivet10301_small.svg"_s },
            { m_ui->О10302, m_ui->И10302_0, m_ui->М4, u":/fasteners/solid_rivet10302_small.svg"_s },
            { m_ui->О10303, m_ui->И10303_0, m_ui->М5, u":/fasteners/solid_rivet10303_small.svg"_s },
        },
        m_ui->Комбо1, m_ui->Комбо2, m_ui->Комбо3, m_ui->K, m_ui->Текст12, m_ui->Текст1, m_ui->Рисунок3,
    });
    loadDrawings(m_ui->Рисунок1, kSolidRivetDrawings);
    fillSilently(m_ui->Комбо3, [this] { m_ui->Комбо3->addItems(rivetGroupCodes(solidRivetGroups())); });
    load();
}

zaklep::~zaklep() = default;

void zaklep::load()
{
    startRivetWindow();
    fillSilently(m_ui->Комбо3, [this] { m_ui->Комбо3->setCurrentIndex(0); });
    Gruppa();
    // Choosing the first head type fills the lists and computes.
    m_ui->О10299->setChecked(true);
    centerOnScreen(this);
}

std::array<QLabel*, kSolidRivetLabels> zaklep::drawingLabels() const
{
    return { m_ui->Метка1, m_ui->Метка2, m_ui->Метка3, m_ui->Метка4, m_ui->Метка5, m_ui->Метка6 };
}

void zaklep::Kartinka()
{
    m_ui->Рисунок1->setPixmap(m_drawings.at(std::size_t(head())));
    const auto labels = drawingLabels();
    const auto shown = solidRivetLabelsShown(head());
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i]->setVisible(shown[i]);
    m_ui->Метка6->move(tw(solidRivetLengthLabelLeft(head())), m_ui->Метка6->y());
    const QPoint lowerHeight = solidRivetLowerHeightLabelPlace(head());
    m_ui->Метка4->move(tw(lowerHeight.x()), tw(lowerHeight.y()));
}

void zaklep::Diametr() { refillList(m_ui->Комбо1, solidRivetDiameters(head())); }

void zaklep::Massa() { refillList(m_ui->Комбо2, solidRivetLengths(head(), currentItemText(m_ui->Комбо1))); }

void zaklep::Gruppa() { showRivetGroup(solidRivetGroups(), m_ui->Метка10, m_ui->Метка11); }

void zaklep::Raschet()
{
    SolidRivetsInput input;
    input.head = head();
    input.diameter = currentItemText(m_ui->Комбо1);
    input.length = currentItemText(m_ui->Комбо2);
    input.group = m_ui->Комбо3->currentText();
    input.count = m_ui->K->text();
    const SolidRivetsOutcome out = computeSolidRivets(input);
    countComputation(this);
    const auto labels = drawingLabels();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (out.written[i])
            labels[i]->setText(out.labels[i]);
    }
    m_ui->Текст1->setText(out.designation);
    m_ui->Текст12->setText(out.mass);
}
