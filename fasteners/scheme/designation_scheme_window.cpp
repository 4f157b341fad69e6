/*
 * Builds the static designation scheme window. fillLists puts each box's separator and caption
 * into the form's labels, found by name, and collects two lead segments per caption: one vertical
 * from the box and one under the caption. It also sets the note and the example list.
 * connectControls makes a new example show its words, and an edited text clear them. load selects
 * the first example and shows its words.
 */
#include "fasteners/scheme/designation_scheme_window.h"
#include "ui_designation_scheme_window.h"

#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/ui/twips_ui.h"
#include "fasteners/scheme/designation_scheme.h"

using namespace Qt::StringLiterals;

namespace {

// The row of boxes, in twips.
constexpr int kBoxLeft = 360;
// Box i starts at 360 + 720·i, as the scheme header states.
constexpr int kBoxStep = 720;
constexpr int kBoxWidth = 495;
constexpr int kBoxTop = 2640;
constexpr int kBoxHeight = 255;
// The line under a caption runs this far below the caption's top.
constexpr int kUnderline = 240;

} // namespace

DesignationSchemeWindow::DesignationSchemeWindow()
    : m_ui(std::make_unique<Ui::DesignationSchemeWindow>())
{
    setUpForm(*m_ui, this, u":/fasteners/scheme_icon.svg"_s);
    fillLists();
    connectControls();
    load();
}

DesignationSchemeWindow::~DesignationSchemeWindow() = default;

// Captions, separators and leads from the scheme's table: each box is
// joined to its caption by a line up or down from the box's middle and a
// line under the caption.
void DesignationSchemeWindow::fillLists()
{
    const QList<SchemeBox>& boxes = schemeBoxes();
    for (int i = 0; i < boxes.size(); ++i) {
        const SchemeBox& box = boxes[i];
        if (box.separatorIndex >= 0) {
            // Separator and caption labels are found by name; a box whose caption label is missing
            // gets no leads.
            if (auto* separator = control<QLabel>(this, u"Метка2(%1)"_s.arg(box.separatorIndex)))
                separator->setText(box.separator);
        }
        auto* caption = control<QLabel>(this, u"Метка3(%1)"_s.arg(box.captionIndex));
        if (!caption)
            continue;
        caption->setText(box.caption);
        // For box 0, middle = 360 + 0 + 495/2 = 360 + 247 = 607.
        const int middle = kBoxLeft + kBoxStep * i + kBoxWidth / 2;
        const int under = box.captionTop + kUnderline;
        // A caption line above the boxes' top gets a lead from the top edge; any other gets a lead
        // from the bottom edge, at 2640 + 255 = 2895. For example, box 0 (caption top 5160, under
        // 5400) leads down from 2895, and box 11 (caption top 720, under 960) leads up from 2640.
        const bool above = under < kBoxTop;
        m_leads.push_back({ middle, above ? kBoxTop : kBoxTop + kBoxHeight, middle, under });
        const int textEnd
            = box.captionLeft + int(toTwips(caption->fontMetrics().horizontalAdvance(box.caption)) + 0.5);
        // The underline stretches to the lead's x when the caption lies wholly to one side of it.
        // For example, box 11 has middle 8527 and caption left 5520, so the line runs to at least
        // 8527.
        m_leads.push_back({ std::min(box.captionLeft, middle), under, std::max(textEnd, middle), under });
    }
    // fillLists runs once, from the constructor; m_leads is only appended to, so a second call
    // would duplicate every segment.
    m_ui->leadLines->setSegments(m_leads);
    m_ui->schemeNote->setText(schemeNote());
    m_ui->exampleList->setCompleter(nullptr);
    installKeyFilter(m_ui->exampleList, QString());
    fillSilently(m_ui->exampleList, [this] { m_ui->exampleList->addItems(schemeExamples()); });
}

void DesignationSchemeWindow::connectControls()
{
    // Editing the text clears the words instead of showing another example's.
    onChoice(m_ui->exampleList, this, [this] { showExampleWords(); }, [this] { m_ui->exampleWords->clear(); });
}

void DesignationSchemeWindow::load()
{
    fillSilently(m_ui->exampleList, [this] { m_ui->exampleList->setCurrentIndex(0); });
    // The words are shown directly, after the index is set inside fillSilently.
    showExampleWords();
}

void DesignationSchemeWindow::showExampleWords()
{
    // Index 0 gives the screw's words; index 1, and any other index including -1, gives the nut's.
    m_ui->exampleWords->setText(schemeExampleWords(m_ui->exampleList->currentIndex()));
}
