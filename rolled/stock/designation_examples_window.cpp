#include "rolled/stock/designation_examples_window.h"
#include "ui_designation_examples_window.h"

#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/lead_lines_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/topmost_ui.h"
#include "common/ui/twips_ui.h"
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

DesignationExamplesWindow::DesignationExamplesWindow()
    : m_ui(std::make_unique<Ui::DesignationExamplesWindow>())
{
    setUpForm(*m_ui, this, u":/rolled/primer_icon.svg"_s);
    m_ui->m_leadLines->setSegments(kLeads);
    fillLists();
    connectControls();
    load();
}

DesignationExamplesWindow::~DesignationExamplesWindow() = default;

std::array<QLabel*, 5> DesignationExamplesWindow::pictures() const
{
    return { m_ui->examplePicture1, m_ui->examplePicture2, m_ui->examplePicture3, m_ui->examplePicture4, m_ui->examplePicture5 };
}

void DesignationExamplesWindow::fillLists()
{
    // The lists look entries up by their exact text: no completion while
    // typing.
    for (QComboBox* list : { m_ui->steelGrade, m_ui->productType, m_ui->purposeGroup, m_ui->exampleList })
        list->setCompleter(nullptr);
    fillSilently(m_ui->productType, [this] {
        for (const NamedText& product : productTypes())
            m_ui->productType->addItem(QString::fromUtf16(product.name));
    });
    fillSilently(m_ui->purposeGroup, [this] {
        for (const NamedText& group : purposeGroups())
            m_ui->purposeGroup->addItem(QString::fromUtf16(group.name));
    });
    fillSilently(m_ui->steelGrade, [this] {
        for (const char16_t* grade : steelGrades())
            m_ui->steelGrade->addItem(QString::fromUtf16(grade));
    });
    fillSilently(m_ui->exampleList, [this] {
        for (const DesignationExample& example : designationExamples())
            m_ui->exampleList->addItem(QString::fromUtf16(example.name));
    });
    const auto examples = designationExamples();
    for (std::size_t i = 0; i < examples.size() && i < pictures().size(); ++i)
        pictures()[i]->setPixmap(picture(QString::fromUtf16(examples[i].picture), twSize(4200, 600)));
}

void DesignationExamplesWindow::connectControls()
{
    // A text typed over a list's entry shows nothing that belongs to
    // another entry.
    onChoice(m_ui->productType, this, [this] { showStandard(); }, [this] { m_ui->productStandard->clear(); });
    // The grades are only looked at: a grade picked or typed is chosen and
    // runs nothing.
    onChoice(m_ui->steelGrade, this, [] {});
    onChoice(m_ui->purposeGroup, this, [this] { showGroupMeaning(); }, [this] { m_ui->groupMeaning->clear(); });
    onChoice(m_ui->exampleList, this, [this] { showExample(); }, [this] {
        m_ui->exampleText->clear();
        for (QLabel* image : pictures())
            image->hide();
    });
}

void DesignationExamplesWindow::load()
{
    m_ui->topmostPin->start(true);
    selectQuietly(m_ui->steelGrade, 0);
    selectQuietly(m_ui->productType, 0);
    showStandard();
    selectQuietly(m_ui->purposeGroup, 0);
    showGroupMeaning();
    selectQuietly(m_ui->exampleList, 0);
    showExample();
}

void DesignationExamplesWindow::showStandard()
{
    if (const char16_t* standard = designationTextFor(productTypes(), entryOrTypedText(m_ui->productType)))
        m_ui->productStandard->setText(QString::fromUtf16(standard));
}

void DesignationExamplesWindow::showGroupMeaning()
{
    if (const char16_t* meaning = designationTextFor(purposeGroups(), entryOrTypedText(m_ui->purposeGroup)))
        m_ui->groupMeaning->setText(QString::fromUtf16(meaning));
}

void DesignationExamplesWindow::showExample()
{
    for (QLabel* image : pictures())
        image->hide();
    const int index = designationExampleIndex(entryOrTypedText(m_ui->exampleList));
    if (index < 0)
        return;
    m_ui->exampleText->setText(QString::fromUtf16(designationExamples()[index].text));
    pictures()[std::size_t(index)]->show();
}
