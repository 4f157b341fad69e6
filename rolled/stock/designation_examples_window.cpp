#include "rolled/stock/designation_examples_window.h"
#include "ui_designation_examples_window.h"

#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/lead_lines_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/topmost_ui.h"
#include "rolled/stock/designation_examples.h"

using namespace Qt::StringLiterals;

namespace {

// Thin lines joining each explaining box to its "X" box or list, in twips;
// the dashed one joins the product list to its standard.
constexpr LeadSegment kLeads[] = {
    { 1800, 1800, 1800, 2640 }, // Метка12 to Метка4
    { 2520, 2400, 2520, 2640 }, // Метка13 to Метка6
    { 3240, 1800, 3240, 2640 }, // Метка14 to Метка5
    { 840, 2880, 840, 960 }, // Метка3 to Комбо2
    { 5040, 960, 5880, 960, LeadStyle::Dashed }, // Комбо2 to Метка15
    { 4800, 2880, 6840, 2880 }, { 6840, 2880, 6840, 1080 }, // Метка7 to Метка15
    { 1800, 3600, 1800, 3840 }, // Метка8 to Метка2
    { 1080, 4080, 840, 4080 }, { 840, 4080, 840, 4440 }, // Метка2 to Комбо1
    { 2520, 3600, 2520, 4440 }, // Метка10 to Метка18
    { 3240, 3600, 3240, 3840 }, // Метка9 to Метка17
    { 5400, 4080, 5880, 4080 }, // Метка17 to Комбо3
    { 6480, 4080, 6840, 4080 }, { 6840, 4080, 6840, 4440 }, // Комбо3 to Метка16
};

// Selects an entry by code, as the load does, without raising the handler.
void selectQuietly(QComboBox* combo, int index)
{
    fillSilently(combo, [&] { combo->setCurrentIndex(index); });
}

} // namespace

Primer_o::Primer_o()
    : m_ui(std::make_unique<Ui::Primer_o>())
{
    setUpForm(*m_ui, this, u":/rolled/primer_icon.svg"_s);
    m_ui->m_leadLines->setSegments(kLeads);
    m_ui->Рисунок3->attach(m_ui->Проверка1);
    fillLists();
    connectControls();
    load();
}

Primer_o::~Primer_o() = default;

std::array<QLabel*, 5> Primer_o::pictures() const
{
    return { m_ui->Изображение1, m_ui->Изображение2, m_ui->Изображение3, m_ui->Изображение4, m_ui->Изображение5 };
}

void Primer_o::fillLists()
{
    // The lists look entries up by their exact text: no completion while
    // typing.
    for (QComboBox* list : { m_ui->Комбо1, m_ui->Комбо2, m_ui->Комбо3, m_ui->Комбо4 })
        list->setCompleter(nullptr);
    fillSilently(m_ui->Комбо2, [this] {
        for (const NamedText& product : productTypes())
            m_ui->Комбо2->addItem(QString::fromUtf16(product.name));
    });
    fillSilently(m_ui->Комбо3, [this] {
        for (const NamedText& group : purposeGroups())
            m_ui->Комбо3->addItem(QString::fromUtf16(group.name));
    });
    fillSilently(m_ui->Комбо1, [this] {
        for (const char16_t* grade : steelGrades())
            m_ui->Комбо1->addItem(QString::fromUtf16(grade));
    });
    fillSilently(m_ui->Комбо4, [this] {
        for (const DesignationExample& example : designationExamples())
            m_ui->Комбо4->addItem(QString::fromUtf16(example.name));
    });
    const auto examples = designationExamples();
    for (std::size_t i = 0; i < examples.size() && i < pictures().size(); ++i)
        pictures()[i]->setPixmap(picture(QString::fromUtf16(examples[i].picture), QSize(280, 40)));
}

void Primer_o::connectControls()
{
    connect(m_ui->Комбо2, &QComboBox::activated, this, &Primer_o::productClicked);
    connect(m_ui->Комбо3, &QComboBox::activated, this, &Primer_o::groupClicked);
    connect(m_ui->Комбо4, &QComboBox::activated, this, &Primer_o::exampleClicked);
    // A text typed over a list's entry shows nothing that belongs to
    // another entry.
    onListTextEdited(m_ui->Комбо2, this, [this] { productClicked(); }, [this] { m_ui->Метка15->clear(); });
    onListTextEdited(m_ui->Комбо3, this, [this] { groupClicked(); }, [this] { m_ui->Метка16->clear(); });
    onListTextEdited(m_ui->Комбо4, this, [this] { exampleClicked(); }, [this] {
        m_ui->Метка20->clear();
        for (QLabel* image : pictures())
            image->hide();
    });
}

void Primer_o::load()
{
    m_ui->Рисунок3->start(true);
    selectQuietly(m_ui->Комбо1, 0);
    selectQuietly(m_ui->Комбо2, 0);
    productClicked();
    selectQuietly(m_ui->Комбо3, 0);
    groupClicked();
    selectQuietly(m_ui->Комбо4, 0);
    exampleClicked();
    centerOnScreen(this);
}

void Primer_o::productClicked()
{
    if (const char16_t* standard = designationTextFor(productTypes(), m_ui->Комбо2->currentText()))
        m_ui->Метка15->setText(QString::fromUtf16(standard));
}

void Primer_o::groupClicked()
{
    if (const char16_t* meaning = designationTextFor(purposeGroups(), m_ui->Комбо3->currentText()))
        m_ui->Метка16->setText(QString::fromUtf16(meaning));
}

void Primer_o::exampleClicked()
{
    for (QLabel* image : pictures())
        image->hide();
    const int index = designationExampleIndex(m_ui->Комбо4->currentText());
    if (index < 0)
        return;
    m_ui->Метка20->setText(QString::fromUtf16(designationExamples()[index].text));
    pictures()[std::size_t(index)]->show();
}
