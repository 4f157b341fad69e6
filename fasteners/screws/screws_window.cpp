#include "fasteners/screws/screws_window.h"
#include "ui_screws_window.h"

#include "common/ui/clickable_label_ui.h"
#include "common/ui/compute_count_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "fasteners/screws/screws.h"

#include <QApplication>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// The drawing area and a thumbnail, twips.
constexpr int kDrawingWidth = 5895;
constexpr int kDrawingHeight = 3735;
constexpr int kThumbnailWidth = 780;
constexpr int kThumbnailHeight = 480;

// The resource of a drawing by its name: И0 execution 1, И2 execution 2,
// И3 and И4 the same with the thread up to the head.
QString drawingResource(const QString& drawing)
{
    static const QRegularExpression name(u"^И([0-4])\\((\\d+)\\)$"_s);
    const QRegularExpressionMatch match = name.match(drawing);
    if (!match.hasMatch())
        return QString();
    static const QHash<QString, QString> kinds = {
        { u"0"_s, QString() },
        { u"2"_s, u"_recess"_s },
        { u"3"_s, u"_full_thread"_s },
        { u"4"_s, u"_recess_full_thread"_s },
    };
    if (!kinds.contains(match.captured(1)))
        return QString();
    return u":/fasteners/screw_standard%1%2.svg"_s.arg(match.captured(2), kinds.value(match.captured(1)));
}

// Selects an entry of a list by code, its text too, without its handlers.
void selectSilently(QComboBox* box, int index)
{
    fillSilently(box, [&] {
        box->setCurrentIndex(index);
        box->setEditText(box->itemText(index));
    });
}

} // namespace

Winty::Winty()
    : m_ui(std::make_unique<Ui::Winty>())
{
    setUpForm(*m_ui, this, u":/fasteners/screws_icon.svg"_s);
    m_ui->Рисунок3->attach(m_ui->Проверка1);
    // The drawing stands on the desktop's window colour.
    QPalette drawingPalette = m_ui->Рисунок2->palette();
    drawingPalette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    m_ui->Рисунок2->setPalette(drawingPalette);
    QTextOption centred = m_ui->Текст4->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    m_ui->Текст4->document()->setDefaultTextOption(centred);
    makeThumbnails();
    fillLists();
    connectControls();
    load();
}

Winty::~Winty() = default;

std::array<QLabel*, kScrewLabels> Winty::marks() const
{
    return { m_ui->Метка0_0, m_ui->Метка0_1, m_ui->Метка0_2, m_ui->Метка0_3, m_ui->Метка0_4, m_ui->Метка0_5,
        m_ui->Метка0_6, m_ui->Метка0_7, m_ui->Метка0_8, m_ui->Метка0_9 };
}

void Winty::makeThumbnails()
{
    const QSize size(tw(kThumbnailWidth), tw(kThumbnailHeight));
    for (int type = 0; type < kScrewTypes; ++type) {
        const ScrewStandard& standard = *screwStandard(type);
        auto* thumbnail = new ClickableLabel(m_ui->Рисунок1);
        thumbnail->setObjectName(u"И1(%1)"_s.arg(type));
        thumbnail->setGeometry(tw(standard.thumbnail.x()), tw(standard.thumbnail.y()), size.width(), size.height());
        thumbnail->setFrameShape(QFrame::Box);
        thumbnail->setFrameShadow(QFrame::Plain);
        thumbnail->setAlignment(Qt::AlignCenter);
        thumbnail->setPixmap(
            picture(u":/fasteners/screw_standard%1_small.svg"_s.arg(type), size - QSize(2, 2)));
        thumbnail->setToolTip(standard.tooltip);
        connect(thumbnail, &ClickableLabel::clicked, this, [this, type] { chooseStandard(type); });
    }
    // The frame of the chosen thumbnail lies over the thumbnails and lets
    // their clicks through.
    m_ui->Пр1->raise();
    m_ui->Пр1->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Winty::fillLists()
{
    for (QComboBox* list : { m_ui->Комбо1, m_ui->Комбо2, m_ui->Комбо3, m_ui->Комбо4, m_ui->Комбо5, m_ui->Комбо6,
             m_ui->Комбо7 })
        list->setCompleter(nullptr);
    QStringList standards;
    for (const ScrewStandard& standard : screwStandards())
        standards << standard.listText;
    refillCombo(m_ui->Комбо6, standards);
    refillCombo(m_ui->Комбо2, { u"1"_s, u"2"_s });
    refillCombo(m_ui->Комбо3, { u"крупный"_s, u"мелкий"_s });
    refillCombo(m_ui->Комбо7, { u"нормальная"_s, u"удлиненная"_s });
    refillCombo(m_ui->Комбо5, screwMaterials());
}

void Winty::connectControls()
{
    const auto compute = [this] { refresh(List::Entry); };
    connect(m_ui->Комбо6, &QComboBox::activated, this, [this](int index) { chooseStandard(index); });
    onListTextEdited(m_ui->Комбо6, this, [this] { chooseStandard(m_ui->Комбо6->currentIndex()); }, compute);
    // A typed diameter is looked up as a chosen one: a size of the table
    // computes with its own lengths, any other text leaves nothing computed.
    const auto diameter = [this] { refresh(List::Diameter); };
    connect(m_ui->Комбо4, &QComboBox::activated, this, diameter);
    onListTextEdited(m_ui->Комбо4, this, diameter, diameter);
    const auto execution = [this] { refresh(List::Execution); };
    connect(m_ui->Комбо2, &QComboBox::activated, this, execution);
    onListTextEdited(m_ui->Комбо2, this, execution, compute);
    for (QComboBox* list : { m_ui->Комбо1, m_ui->Комбо3, m_ui->Комбо7 }) {
        connect(list, &QComboBox::activated, this, compute);
        onListTextEdited(list, this, compute, compute);
    }
    connect(m_ui->Комбо5, &QComboBox::activated, this, compute);
    connect(m_ui->Комбо5->lineEdit(), &QLineEdit::textEdited, this, compute);
    connect(m_ui->Текст1, &QLineEdit::textChanged, this, compute);
}

void Winty::load()
{
    m_ui->Рисунок3->start(true);
    fillSilently(m_ui->Текст1, [this] { m_ui->Текст1->setText(u"1000"_s); });
    chooseStandard(0);
    centerOnScreen(this);
}

void Winty::chooseStandard(int type)
{
    if (!screwStandard(type))
        return;
    m_type = type;
    selectSilently(m_ui->Комбо6, type);
    refresh(List::Standard);
}

void Winty::refresh(List from)
{
    switch (from) {
    case List::Standard:
        Vid();
        [[fallthrough]];
    case List::Diameter:
        showOptionLists();
        Dlina1();
        break;
    case List::Execution:
        // An execution without its drawing changes nothing.
        if (!showExecution())
            return;
        break;
    case List::Entry:
        break;
    }
    AA();
}

void Winty::Vid()
{
    const ScrewStandard& standard = *screwStandard(m_type);
    m_ui->Пр1->move(tw(standard.thumbnail.x()), tw(standard.thumbnail.y()));
    m_ui->Текст4->setPlainText(standard.description);
    showDrawing(screwDrawing(m_type, 1));
    // The labels are placed before the first computation, which then shows
    // the thread length of the semi-round and semi-countersunk heads as
    // their drawing has it.
    Mesto();
    refillCombo(m_ui->Комбо4, standard.diameters, 0);
}

ScrewOptions Winty::options() const
{
    ScrewOptions chosen;
    chosen.execution = m_ui->Комбо2->currentIndex() == 1 ? 2 : 1;
    chosen.finePitch = m_ui->Комбо3->currentIndex() == 1;
    chosen.extendedThread = m_ui->Комбо7->currentIndex() == 1;
    return chosen;
}

void Winty::showOptionLists()
{
    const ScrewOptionLists lists = screwOptionLists(m_type, m_ui->Комбо4->currentText(), options());
    m_ui->Комбо2->setVisible(lists.execution);
    m_ui->Метка2->setVisible(lists.execution);
    m_ui->Комбо3->setVisible(lists.pitch);
    m_ui->Метка3->setVisible(lists.pitch);
    m_ui->Комбо7->setVisible(lists.threadLength);
    m_ui->Метка7->setVisible(lists.threadLength);
    // A hidden list stands on its first entry.
    const bool executionBack = !lists.execution && m_ui->Комбо2->currentText() != m_ui->Комбо2->itemText(0);
    if (!lists.execution)
        selectSilently(m_ui->Комбо2, 0);
    if (!lists.pitch)
        selectSilently(m_ui->Комбо3, 0);
    if (!lists.threadLength)
        selectSilently(m_ui->Комбо7, 0);
    if (executionBack)
        showExecution();
}

bool Winty::showExecution()
{
    const QString drawing = screwDrawing(m_type, options().execution);
    if (drawing.isEmpty())
        return false;
    showDrawing(drawing);
    Mesto();
    return true;
}

bool Winty::choicesRead() const
{
    bool read = textIsEntry(m_ui->Комбо6);
    for (QComboBox* list : { m_ui->Комбо2, m_ui->Комбо3, m_ui->Комбо7 })
        read = read && (list->isHidden() || textIsEntry(list));
    return read;
}

void Winty::Mesto()
{
    for (QLabel* mark : marks())
        mark->hide();
    for (const ScrewLabelPlace& place : screwLabelPlaces(m_type, options().execution)) {
        QLabel* mark = marks()[std::size_t(place.label)];
        mark->move(tw(place.place.x()), tw(place.place.y()));
        mark->setVisible(place.shown);
    }
}

void Winty::Dlina1()
{
    // Lists edited into none of their entries keep the lengths shown.
    if (choicesRead())
        m_lengths = screwLengths(m_type, m_ui->Комбо4->currentText());
    refillCombo(m_ui->Комбо1, m_lengths, m_lengths.isEmpty() ? -1 : 0);
    if (m_lengths.isEmpty())
        fillSilently(m_ui->Комбо1, [this] { m_ui->Комбо1->setEditText(QString()); });
}

void Winty::AA()
{
    ScrewInput input;
    input.type = m_type;
    input.diameter = m_ui->Комбо4->currentText();
    input.length = m_ui->Комбо1->currentText();
    input.options = options();
    input.count = m_ui->Текст1->text();
    input.material = m_ui->Комбо5->currentText();
    ScrewOutcome out = computeScrew(input);
    countComputation(this);
    // A choice edited into none of its entries leaves nothing computed.
    const bool read = choicesRead();
    if (!read)
        out = ScrewOutcome {};

    const std::array<QLabel*, kScrewLabels> labels = marks();
    for (int i = 0; i < kScrewLabels; ++i)
        labels[std::size_t(i)]->setText(out.labels[std::size_t(i)]);
    if (out.threadLabelShown)
        labels[kThreadLabel]->setVisible(*out.threadLabelShown);
    if (!out.drawing.isEmpty())
        showDrawing(out.drawing);
    if (read)
        m_lengths = out.lengths;
    m_ui->Текст3->setText(out.designation);
    m_ui->Текст2->setText(out.mass);
}

void Winty::showDrawing(const QString& drawing)
{
    auto held = m_drawings.find(drawing);
    if (held == m_drawings.end()) {
        const QString resource = drawingResource(drawing);
        if (resource.isEmpty())
            return;
        held = m_drawings.insert(drawing, picture(resource, QSize(tw(kDrawingWidth), tw(kDrawingHeight))));
    }
    m_ui->Рисунок2->setPixmap(*held);
    m_ui->Рисунок2->setProperty("drawing", drawing);
}
