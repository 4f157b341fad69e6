#include "fasteners/screws/screws_window.h"
#include "ui_screws_window.h"

#include "common/ui/clickable_label_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/twips_ui.h"
#include "fasteners/screws/screws.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace {

// The drawing area and a thumbnail, twips.
constexpr int kDrawingWidth = 5895;
constexpr int kDrawingHeight = 3735;
constexpr int kThumbnailWidth = 780;
constexpr int kThumbnailHeight = 480;

// Selects an entry of a list by code, its text too, without its handlers.
void selectSilently(QComboBox* box, int index)
{
    fillSilently(box, [&] {
        box->setCurrentIndex(index);
        box->setEditText(box->itemText(index));
    });
}

} // namespace

ScrewsWindow::ScrewsWindow()
    : m_ui(std::make_unique<Ui::ScrewsWindow>())
{
    setUpForm(*m_ui, this, u":/fasteners/screws_icon.svg"_s);
    // The drawing stands on the desktop's window colour.
    QPalette drawingPalette = m_ui->drawing->palette();
    drawingPalette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    m_ui->drawing->setPalette(drawingPalette);
    QTextOption centred = m_ui->standardDescription->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    m_ui->standardDescription->document()->setDefaultTextOption(centred);
    makeThumbnails();
    fillLists();
    connectControls();
    load();
}

ScrewsWindow::~ScrewsWindow() = default;

std::array<QLabel*, kScrewLabels> ScrewsWindow::dimensionLabels() const
{
    return { m_ui->dimensionLabel_0, m_ui->dimensionLabel_1, m_ui->dimensionLabel_2, m_ui->dimensionLabel_3,
        m_ui->dimensionLabel_4, m_ui->dimensionLabel_5, m_ui->dimensionLabel_6, m_ui->dimensionLabel_7,
        m_ui->dimensionLabel_8, m_ui->dimensionLabel_9 };
}

void ScrewsWindow::makeThumbnails()
{
    const QSize size(tw(kThumbnailWidth), tw(kThumbnailHeight));
    for (int place = 0; place < kScrewStandards; ++place) {
        const ScrewStandardInfo& standard = screwStandard(*screwStandardAt(place));
        auto* thumbnail = new ClickableLabel(m_ui->thumbnailPanel);
        thumbnail->setObjectName(u"И1(%1)"_s.arg(place));
        thumbnail->setGeometry(tw(standard.thumbnail.x()), tw(standard.thumbnail.y()), size.width(), size.height());
        thumbnail->setFrameShape(QFrame::Box);
        thumbnail->setFrameShadow(QFrame::Plain);
        thumbnail->setAlignment(Qt::AlignCenter);
        thumbnail->setPixmap(
            picture(u":/fasteners/screw_standard%1_small.svg"_s.arg(place), thumbnail->contentsRect().size()));
        thumbnail->setToolTip(standard.tooltip);
        connect(thumbnail, &ClickableLabel::clicked, this, [this, place] { chooseStandard(place); });
    }
    // The frame of the chosen thumbnail lies over the thumbnails and lets
    // their clicks through.
    m_ui->chosenThumbnailFrame->raise();
    m_ui->chosenThumbnailFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ScrewsWindow::fillLists()
{
    for (QComboBox* list : { m_ui->lengthList, m_ui->executionList, m_ui->pitchList, m_ui->diameterList,
             m_ui->materialList, m_ui->standardList, m_ui->threadLengthList })
        list->setCompleter(nullptr);
    QStringList standards;
    for (const ScrewStandardInfo& standard : screwStandards())
        standards << standard.listText;
    refillCombo(m_ui->standardList, standards);
    refillCombo(m_ui->executionList, { u"1"_s, u"2"_s });
    refillCombo(m_ui->pitchList, screwPitches());
    refillCombo(m_ui->threadLengthList, screwThreadLengths());
    refillCombo(m_ui->materialList, screwMaterials());
}

void ScrewsWindow::connectControls()
{
    // A standard's text cut to no entry takes the standard's description
    // with the results. The list's position turns into its standard here,
    // once.
    m_standardLink = m_lists.add(m_ui->standardList, nullptr, [this] {
        const std::optional<ScrewStandard> standard = screwStandardAt(m_ui->standardList->currentIndex());
        if (!standard)
            return;
        m_standard = *standard;
        showStandard();
    }, [this] {
        m_ui->standardDescription->clear();
        compute();
    });
    // A typed diameter is looked up as a chosen one: a size of the table
    // computes with its own lengths, any other text leaves nothing computed.
    m_diameterLink = m_lists.add(m_ui->diameterList, [this](ListLink) {
        refillCombo(m_ui->diameterList, screwStandard(m_standard).diameters, 0);
        return Refilled::Changed;
    }, {}, [this] { m_lists.changed(m_diameterLink); });
    m_executionLink = m_lists.add(m_ui->executionList, [this](ListLink) {
        showOptionLists();
        return Refilled::Changed;
    });
    // An execution shows its drawing and keeps the lengths; an execution
    // without its drawing changes nothing.
    m_lists.add(m_ui->lengthList, [this](ListLink changed) {
        if (changed == m_executionLink)
            return showExecution() ? Refilled::Kept : Refilled::NothingChosen;
        refillLengths();
        return Refilled::Changed;
    });
    const auto recompute = [this] { compute(); };
    for (QComboBox* list : { m_ui->pitchList, m_ui->threadLengthList, m_ui->materialList })
        onChoice(list, this, recompute, recompute);
    connect(m_ui->count, &QLineEdit::textChanged, this, recompute);
}

void ScrewsWindow::load()
{
    m_ui->topmostPin->start(true);
    fillSilently(m_ui->count, [this] { m_ui->count->setText(u"1000"_s); });
    chooseStandard(0);
}

void ScrewsWindow::chooseStandard(int place)
{
    if (!screwStandardAt(place))
        return;
    selectSilently(m_ui->standardList, place);
    m_lists.changed(m_standardLink);
}

void ScrewsWindow::showStandard()
{
    const ScrewStandardInfo& standard = screwStandard(m_standard);
    m_ui->chosenThumbnailFrame->move(tw(standard.thumbnail.x()), tw(standard.thumbnail.y()));
    m_ui->standardDescription->setPlainText(standard.description);
    showDrawing(screwDrawing(m_standard, ScrewExecution::Slotted));
    // The labels are placed before the first computation, which then shows
    // the thread length of the semi-round and semi-countersunk heads as
    // their drawing has it.
    placeLabels();
}

ScrewOptions ScrewsWindow::options() const
{
    ScrewOptions chosen;
    // An execution list on no entry counts as its first entry, as when hidden.
    chosen.execution = screwExecutionAt(m_ui->executionList->currentIndex()).value_or(ScrewExecution::Slotted);
    chosen.finePitch = screwPitchAt(m_ui->pitchList->currentIndex()) == ScrewPitch::Fine;
    chosen.extendedThread = screwThreadLengthAt(m_ui->threadLengthList->currentIndex()) == ScrewThreadLength::Extended;
    return chosen;
}

void ScrewsWindow::showOptionLists()
{
    const ScrewOptionLists lists = screwOptionLists(m_standard, entryOrTypedText(m_ui->diameterList), options());
    m_ui->executionList->setVisible(lists.execution);
    m_ui->executionLabel->setVisible(lists.execution);
    m_ui->pitchList->setVisible(lists.pitch);
    m_ui->pitchLabel->setVisible(lists.pitch);
    m_ui->threadLengthList->setVisible(lists.threadLength);
    m_ui->threadLengthLabel->setVisible(lists.threadLength);
    // A hidden list stands on its first entry: the drawing of another
    // execution, or of a text that names none, goes back to it.
    const bool executionBack
        = !lists.execution && screwExecutionAt(chosenEntry(m_ui->executionList)) != ScrewExecution::Slotted;
    if (!lists.execution)
        selectSilently(m_ui->executionList, 0);
    if (!lists.pitch)
        selectSilently(m_ui->pitchList, 0);
    if (!lists.threadLength)
        selectSilently(m_ui->threadLengthList, 0);
    if (executionBack)
        showExecution();
}

bool ScrewsWindow::showExecution()
{
    const QString drawing = screwDrawing(m_standard, options().execution);
    if (drawing.isEmpty())
        return false;
    showDrawing(drawing);
    placeLabels();
    return true;
}

bool ScrewsWindow::choicesRead() const
{
    return shownListsChosen({ m_ui->standardList, m_ui->executionList, m_ui->pitchList, m_ui->threadLengthList });
}

void ScrewsWindow::placeLabels()
{
    for (QLabel* mark : dimensionLabels())
        mark->hide();
    for (const ScrewLabelPlace& place : screwLabelPlaces(m_standard, options().execution)) {
        QLabel* mark = dimensionLabels()[std::size_t(place.label)];
        mark->move(tw(place.place.x()), tw(place.place.y()));
        mark->setVisible(place.shown);
    }
}

void ScrewsWindow::refillLengths()
{
    // Lists edited into none of their entries keep the lengths shown.
    if (choicesRead())
        m_lengths = screwLengths(m_standard, entryOrTypedText(m_ui->diameterList));
    refillCombo(m_ui->lengthList, m_lengths, m_lengths.isEmpty() ? -1 : 0);
    if (m_lengths.isEmpty())
        fillSilently(m_ui->lengthList, [this] { m_ui->lengthList->setEditText(QString()); });
}

void ScrewsWindow::compute()
{
    ScrewInput input;
    input.standard = m_standard;
    input.diameter = entryOrTypedText(m_ui->diameterList);
    input.length = entryOrTypedText(m_ui->lengthList);
    input.options = options();
    input.count = m_ui->count->text();
    input.material = entryOrTypedText(m_ui->materialList);
    // A choice edited into none of its entries leaves nothing computed.
    const bool read = choicesRead();
    const ScrewOutcome out = read ? computeScrew(input) : ScrewOutcome {};
    writingResults(this);

    const std::array<QLabel*, kScrewLabels> labels = dimensionLabels();
    for (int i = 0; i < kScrewLabels; ++i) {
        labels[std::size_t(i)]->setText(out.labels[std::size_t(i)]);
        if (const std::optional<bool>& shown = out.labelShown[std::size_t(i)])
            labels[std::size_t(i)]->setVisible(*shown);
    }
    if (!out.drawing.isEmpty())
        showDrawing(out.drawing);
    if (read)
        m_lengths = out.lengths;
    m_ui->designationResult->setText(out.designation);
    m_ui->massResult->setText(out.mass);
}

void ScrewsWindow::showDrawing(const QString& drawing)
{
    auto held = m_drawings.find(drawing);
    if (held == m_drawings.end()) {
        const QString resource = screwDrawingResource(drawing);
        if (resource.isEmpty())
            return;
        held = m_drawings.insert(drawing, picture(resource, QSize(tw(kDrawingWidth), tw(kDrawingHeight))));
    }
    m_ui->drawing->setPixmap(*held);
    m_ui->drawing->setProperty("drawing", drawing);
}
