#include "rolled/stock/clamps_window.h"
#include "ui_clamps_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/sketch_print_ui.h"
#include "common/ui/topmost_ui.h"
#include "rolled/stock/clamps.h"
#include "rolled/stock/clamps_table.h"

using namespace Qt::StringLiterals;

namespace {

// The printed part of the window: its top, down to the designation, in
// twips of outer height.
constexpr int kPrintHeight = 5650;
// The window's outer height, twips; its width is the form's.
constexpr int kClampWindowHeight = 7215;
constexpr QRgb kPrintBackground = qRgb(255, 255, 255);

const QString kDensityKeys = u"0123456789.,"_s;
const QString kCountKeys = u"1234567890"_s;

} // namespace

Homut::Homut()
    : m_ui(std::make_unique<Ui::Homut>())
{
    setUpForm(*m_ui, this, u":/rolled/clamp_icon.svg"_s);
    m_ui->Рисунок3->attach(m_ui->Проверка1);
    fillLists();
    connectControls();
    load();
}

Homut::~Homut() = default;

std::array<QLabel*, 6> Homut::marks() const
{
    return { m_ui->Метка0_0, m_ui->Метка0_1, m_ui->Метка0_2, m_ui->Метка0_3, m_ui->Метка0_4, m_ui->Метка0_5 };
}

void Homut::fillLists()
{
    m_ui->Рисунок2->setPixmap(picture(u":/rolled/clamp_sketch.svg"_s, m_ui->Рисунок2->size()));
    refillList(m_ui->Список1, clampDiameters());
    m_ui->Комбо5->setCompleter(nullptr);
    refillCombo(m_ui->Комбо5, clampMaterials(), -1);
    installKeyFilter(m_ui->Комбо5, kDensityKeys);
    installKeyFilter(m_ui->Комбо5->lineEdit(), kDensityKeys);
    installKeyFilter(m_ui->Текст1, kCountKeys);
    installKeyFilter(m_ui->Текст2, QString());
    installKeyFilter(m_ui->Текст3, QString());
}

void Homut::connectControls()
{
    const auto compute = [this] { AA(); };
    onEntryChosen(m_ui->Список1, this, compute);
    connect(m_ui->Текст1, &QLineEdit::textChanged, this, compute);
    // A pick computes once, through its click; a typed or pasted text
    // computes as it changes.
    connect(m_ui->Комбо5, &QComboBox::activated, this, compute);
    connect(m_ui->Комбо5->lineEdit(), &QLineEdit::textEdited, this, compute);
    sendToXOnDoubleClick(m_ui->Текст2, this);
    connect(m_ui->Комманда2, &QPushButton::clicked, this, &Homut::print);
}

void Homut::load()
{
    m_ui->Рисунок3->start(true);
    fixOuterSizeTw(this, 0, kClampWindowHeight);
    fillSilently(m_ui->Текст1, [this] { m_ui->Текст1->setText(u"1"_s); });
    fillSilently(m_ui->Комбо5, [this] { m_ui->Комбо5->setCurrentIndex(0); });
    AA();
    centerOnScreen(this);
}

void Homut::AA()
{
    countComputation(this);
    ClampsInput input;
    input.diameter = currentItemText(m_ui->Список1);
    input.material = m_ui->Комбо5->currentText();
    input.count = m_ui->Текст1->text();
    const ClampsOutcome out = computeClamps(input);
    const std::array<QLabel*, kClampLabels> labels = marks();
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i]->setText(out.labels[i]);
    m_ui->Текст3->setText(out.designation);
    m_ui->Текст2->setText(out.mass);
}

void Homut::print()
{
    // The printed look: the window's top on white, without the size list
    // and the designation's caption. The screen look comes back before the
    // printer is asked for.
    const QPalette palette = this->palette();
    const QList<QWidget*> hidden = { m_ui->Список1, m_ui->Метка10 };
    for (QWidget* widget : hidden)
        widget->hide();
    QPalette white = palette;
    white.setColor(QPalette::Window, QColor(kPrintBackground));
    setPalette(white);
    const int height = insideSizeTw(this, 0, kPrintHeight).height();
    const QImage image = grab(QRect(0, 0, width(), height)).toImage();
    setPalette(palette);
    for (QWidget* widget : hidden)
        widget->show();

    showPrintOutcome(this, printPicture(this, image));
}
