#include "geometry/extras/circumscribed_diameter_window.h"
#include "ui_circumscribed_diameter_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "geometry/extras/circumscribed_diameter.h"

using namespace Qt::StringLiterals;

namespace {

const QStringList kSectionPictures = {
    u":/geometry_extras/section_rounded_square.svg"_s,
    u":/geometry_extras/section_rounded_rectangle.svg"_s,
    u":/geometry_extras/section_chamfered_square.svg"_s,
    u":/geometry_extras/section_chamfered_rectangle.svg"_s,
    u":/geometry_extras/section_hexagon.svg"_s,
};

} // namespace

Diametr::Diametr()
    : m_ui(std::make_unique<Ui::Diametr>())
{
    setUpForm(*m_ui, this, u":/geometry_extras/diameter_icon.svg"_s, false);
    m_ui->Рисунок1->attach(m_ui->Проверка1);
    m_ui->Рисунок0->setPictures(u"И1"_s, kSectionPictures, 44, 4);
    for (QLineEdit* field : { m_ui->Размер3, m_ui->Размер4, m_ui->Размер5 }) {
        installKeyFilter(field, u"0123456789.,"_s);
        connect(field, &QLineEdit::textChanged, this, &Diametr::AA);
    }
    installKeyFilter(m_ui->Текст1, QString());
    installKeyFilter(m_ui->Комбо3, QString());
    m_ui->Рисунок0->onClicked([this](int section) { chooseSection(section); });
    connect(m_ui->Комбо3, &QComboBox::activated, this, &Diametr::AA);
    sendToXOnDoubleClick(m_ui->Текст1, this);

    m_ui->Рисунок1->start(true);
    fillSilently(m_ui->Комбо3, [this] { m_ui->Комбо3->setCurrentIndex(1); });
    m_sectionType = 0;
    m_ui->Рисунок0->showChosen(0);
    m_ui->Текст1->clear();
    Wid();
}

Diametr::~Diametr() = default;

void Diametr::chooseSection(int section)
{
    m_sectionType = section;
    m_ui->Рисунок0->showChosen(section);
    Wid();
    AA();
}

void Diametr::Wid()
{
    const SectionCaptions captions = sectionCaptions(static_cast<BarSection>(m_sectionType));
    m_ui->Метка3->setText(captions.side);
    m_ui->Метка4->setText(captions.secondSide);
    m_ui->Метка5->setText(captions.corner);
    m_ui->Метка4->setVisible(!captions.secondSide.isEmpty());
    m_ui->Размер4->setVisible(!captions.secondSide.isEmpty());
    m_ui->Метка5->setVisible(!captions.corner.isEmpty());
    m_ui->Размер5->setVisible(!captions.corner.isEmpty());
}

void Diametr::AA()
{
    countComputation(this);
    m_ui->Текст1->setText(computeCircumscribedDiameter({ static_cast<BarSection>(m_sectionType),
        m_ui->Размер3->text(), m_ui->Размер4->text(), m_ui->Размер5->text(), m_ui->Комбо3->currentIndex() }));
}
