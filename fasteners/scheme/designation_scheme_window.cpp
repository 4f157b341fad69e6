#include "fasteners/scheme/designation_scheme_window.h"
#include "ui_designation_scheme_window.h"

#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/lists_ui.h"
#include "fasteners/scheme/designation_scheme.h"

using namespace Qt::StringLiterals;

namespace {

// The row of boxes, in twips.
constexpr int kBoxLeft = 360;
constexpr int kBoxStep = 720;
constexpr int kBoxWidth = 495;
constexpr int kBoxTop = 2640;
constexpr int kBoxHeight = 255;
// The line under a caption runs this far below the caption's top.
constexpr int kUnderline = 240;

} // namespace

Cxema::Cxema()
    : m_ui(std::make_unique<Ui::Cxema>())
{
    setUpForm(*m_ui, this, u":/fasteners/scheme_icon.svg"_s);
    fillLists();
    connectControls();
    load();
}

Cxema::~Cxema() = default;

// Captions, separators and leads from the scheme's table: each box is
// joined to its caption by a line up or down from the box's middle and a
// line under the caption.
void Cxema::fillLists()
{
    const QList<SchemeBox>& boxes = schemeBoxes();
    for (int i = 0; i < boxes.size(); ++i) {
        const SchemeBox& box = boxes[i];
        if (box.separatorIndex >= 0) {
            if (auto* separator = control<QLabel>(this, u"Метка2(%1)"_s.arg(box.separatorIndex)))
                separator->setText(box.separator);
        }
        auto* caption = control<QLabel>(this, u"Метка3(%1)"_s.arg(box.captionIndex));
        if (!caption)
            continue;
        caption->setText(box.caption);
        const int middle = kBoxLeft + kBoxStep * i + kBoxWidth / 2;
        const int under = box.captionTop + kUnderline;
        const bool above = under < kBoxTop;
        m_leads.push_back({ middle, above ? kBoxTop : kBoxTop + kBoxHeight, middle, under });
        const int textEnd
            = box.captionLeft + int(toTwips(caption->fontMetrics().horizontalAdvance(box.caption)) + 0.5);
        m_leads.push_back({ std::min(box.captionLeft, middle), under, std::max(textEnd, middle), under });
    }
    m_ui->m_leadLines->setSegments(m_leads);
    m_ui->Метка4->setText(schemeNote());
    m_ui->Комбо1->setCompleter(nullptr);
    installKeyFilter(m_ui->Комбо1, QString());
    fillSilently(m_ui->Комбо1, [this] { m_ui->Комбо1->addItems(schemeExamples()); });
}

void Cxema::connectControls()
{
    connect(m_ui->Комбо1, &QComboBox::activated, this, &Cxema::exampleClicked);
    onListTextEdited(m_ui->Комбо1, this, [this] { exampleClicked(); }, [this] { m_ui->Метка7->clear(); });
}

void Cxema::load()
{
    fillSilently(m_ui->Комбо1, [this] { m_ui->Комбо1->setCurrentIndex(0); });
    exampleClicked();
    centerOnScreen(this);
}

void Cxema::exampleClicked()
{
    m_ui->Метка7->setText(schemeExampleWords(m_ui->Комбо1->currentIndex()));
}
