#include "rolled/stock/meshes_window.h"
#include "ui_meshes_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/topmost_ui.h"
#include "rolled/stock/meshes.h"

using namespace Qt::StringLiterals;

namespace {

const QSize kSketchSize(208, 156);
const QSize kThumbnailSize(46, 38);
// The frame around the chosen thumbnail stands this far outside it.
constexpr int kFrameMargin = 2;

QString sketchResource(int sketch) { return u":/rolled/mesh_sketch%1.svg"_s.arg(sketch); }

// The sketch of a standard's first entry stands for the standard.
int thumbnailSketch(int standard)
{
    const MeshLayout layout = meshLayout(standard);
    return meshDesignations(standard, 0, layout.firstList.value(0), 0).sketch;
}

} // namespace

Setki::Setki()
    : m_ui(std::make_unique<Ui::Setki>())
{
    setUpForm(*m_ui, this, u":/rolled/mesh_icon.svg"_s);
    m_ui->Рисунок3->attach(m_ui->Проверка1);
    fillLists();
    connectControls();
    load();
}

Setki::~Setki() = default;

std::array<QLabel*, 7> Setki::thumbnails() const
{
    return { m_ui->И_0_0, m_ui->И_0_1, m_ui->И_0_2, m_ui->И_0_3, m_ui->И_0_4, m_ui->И_0_5, m_ui->И_0_6 };
}

void Setki::fillLists()
{
    // The frame marks a thumbnail; the click goes to the thumbnail beneath.
    m_ui->ПР1->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int i = 0; i < kMeshStandards; ++i)
        thumbnails()[std::size_t(i)]->setPixmap(picture(sketchResource(thumbnailSketch(i)), kThumbnailSize));
    for (QComboBox* list : { m_ui->Комбо1, m_ui->Комбо2 })
        list->setCompleter(nullptr);
    refillCombo(m_ui->Комбо6, meshStandards(), -1);
}

void Setki::connectControls()
{
    const auto compute = [this] { refresh(List::Second); };
    connect(m_ui->Комбо6, &QComboBox::activated, this, [this](int index) { chooseStandard(index); });
    for (int i = 0; i < kMeshStandards; ++i) {
        connect(static_cast<ClickableLabel*>(thumbnails()[std::size_t(i)]), &ClickableLabel::clicked, this,
                [this, i] { chooseStandard(i); });
    }
    connect(m_ui->Комбо1, &QComboBox::activated, this, [this] { refresh(List::First); });
    onListTextEdited(m_ui->Комбо1, this, [this] { refresh(List::First); }, compute);
    connect(m_ui->Комбо2, &QComboBox::activated, this, compute);
    onListTextEdited(m_ui->Комбо2, this, compute, compute);
    connect(m_ui->Комбо3, &QComboBox::activated, this, [this] { refresh(List::Third); });
    connect(m_ui->Текст2, &QLineEdit::textChanged, this, compute);
}

void Setki::load()
{
    m_ui->Рисунок3->start(true);
    fillSilently(m_ui->Текст2, [this] { m_ui->Текст2->setText(u"1"_s); });
    chooseStandard(0);
    centerOnScreen(this);
}

void Setki::chooseStandard(int standard)
{
    m_standard = standard;
    fillSilently(m_ui->Комбо6, [this, standard] { m_ui->Комбо6->setCurrentIndex(standard); });
    refresh(List::Standard);
}

void Setki::refresh(List from)
{
    switch (from) {
    case List::Standard:
        // A standard without entries keeps the window as it was.
        if (meshLayout(m_standard).firstList.isEmpty())
            return;
        Vid();
        break;
    case List::Third: {
        const int third = m_ui->Комбо3->currentIndex();
        if (m_standard == kMeshShapeStandard) {
            refillCombo(m_ui->Комбо1, meshShapeNumbers(third), 0);
            break;
        }
        if (m_standard == kMeshCoatingStandard)
            m_ui->Метка8->setText(meshCoating(third));
        // The other lists do not hang on the coating.
        AA();
        return;
    }
    case List::First:
        break;
    case List::Second:
        AA();
        return;
    }
    fillSecond();
    AA();
}

void Setki::Vid()
{
    const MeshLayout layout = meshLayout(m_standard);
    if (layout.firstList.isEmpty())
        return;
    const QLabel* thumbnail = thumbnails()[std::size_t(m_standard)];
    m_ui->ПР1->move(thumbnail->pos() - QPoint(kFrameMargin, kFrameMargin));
    m_ui->Текст4->setPlainText(layout.title);
    m_ui->Текст4_1->setPlainText(layout.purpose);
    m_ui->Метка3->setText(layout.firstCaption);
    m_ui->Метка4->setText(layout.secondCaption);
    m_ui->Комбо3->setVisible(!layout.thirdList.isEmpty());
    m_ui->Метка7->setVisible(layout.coatingShown);
    m_ui->Метка8->setVisible(layout.coatingShown);
    // Shape and coating start again at their first entry, also for the
    // standard chosen again; the shape's numbers fill the first list.
    refillCombo(m_ui->Комбо3, layout.thirdList, layout.thirdList.isEmpty() ? -1 : 0);
    if (layout.coatingShown)
        m_ui->Метка8->setText(meshCoating(0));
    refillCombo(m_ui->Комбо1, layout.firstList, 0);
}

void Setki::fillSecond()
{
    const MeshDesignations list = meshDesignations(
        m_standard, m_ui->Комбо1->currentIndex(), m_ui->Комбо1->currentText(), m_ui->Комбо3->currentIndex());
    refillCombo(m_ui->Комбо2, list.items, list.items.isEmpty() ? -1 : 0);
    showSketch(list.sketch);
}

void Setki::showSketch(int sketch)
{
    if (sketch < 0 || sketch >= int(m_sketches.size()))
        return;
    QPixmap& pixmap = m_sketches[std::size_t(sketch)];
    if (pixmap.isNull())
        pixmap = picture(sketchResource(sketch), kSketchSize);
    m_ui->Рисунок2->setPixmap(pixmap);
}

void Setki::AA()
{
    countComputation(this);
    MeshesInput input;
    input.standard = m_standard;
    input.first = m_ui->Комбо1->currentText();
    input.second = m_ui->Комбо2->currentText();
    input.third = m_ui->Комбо3->currentIndex();
    input.area = m_ui->Текст2->text();
    m_ui->Текст1->setText(computeMeshes(input).mass);
}
