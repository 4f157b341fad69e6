#include "fasteners/pins/pins_window.h"
#include "ui_pins_window.h"

#include "common/ui/clickable_label_ui.h"
#include "common/ui/compute_count_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"

#include <QButtonGroup>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kDrawingSize(320, 152);
constexpr QSize kThumbnailSize(64, 32);

} // namespace

Shtifty::Shtifty()
    : m_ui(std::make_unique<Ui::Shtifty>())
{
    setUpForm(*m_ui, this, u":/fasteners/pin_icon.svg"_s);
    m_ui->Рисунок3->attach(m_ui->Проверка1);
    QLabel* const thumbnails[kPinStandards] = { m_ui->Изображение1_0, m_ui->Изображение1_1, m_ui->Изображение1_2,
        m_ui->Изображение1_3, m_ui->Изображение1_4, m_ui->Изображение1_5 };
    for (int i = 0; i < kPinStandards; ++i) {
        thumbnails[i]->setPixmap(
            picture(u":/fasteners/pin_small_%1.svg"_s.arg(pinStandard(i).number), kThumbnailSize));
    }
    for (QComboBox* list : { m_ui->Комбо1, m_ui->Комбо2 })
        list->setCompleter(nullptr);
    // The count takes digits; the designation and the mass no typing.
    installKeyFilter(m_ui->Текст2, kPinCountKeys.toString());
    installKeyFilter(m_ui->Текст1, QString());
    installKeyFilter(m_ui->Текст3, QString());
    connectControls();
    load();
}

Shtifty::~Shtifty() = default;

std::array<QLabel*, kPinLabels> Shtifty::marks() const
{
    return { m_ui->М1, m_ui->М2, m_ui->М3, m_ui->М4, m_ui->М5, m_ui->М6, m_ui->М7, m_ui->М8 };
}

std::array<QRadioButton*, kPinStandards> Shtifty::options() const
{
    return { m_ui->Опция1_0, m_ui->Опция1_1, m_ui->Опция1_2, m_ui->Опция1_3, m_ui->Опция1_4, m_ui->Опция1_5 };
}

void Shtifty::connectControls()
{
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < kPinStandards; ++i)
        group->addButton(options()[std::size_t(i)], i);
    // A standard's handler runs when its option becomes the chosen one, by
    // the user or by the window's own code.
    connect(group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            refresh(List::Standard);
    });
    ClickableLabel* const pictures[] = { m_ui->Изображение1_0, m_ui->Изображение1_1, m_ui->Изображение1_2,
        m_ui->Изображение1_3, m_ui->Изображение1_4, m_ui->Изображение1_5, m_ui->Метка1_0, m_ui->Метка1_1,
        m_ui->Метка1_2, m_ui->Метка1_3, m_ui->Метка1_4, m_ui->Метка1_5 };
    for (int i = 0; i < 2 * kPinStandards; ++i) {
        const int index = i % kPinStandards;
        connect(pictures[i], &ClickableLabel::clicked, this, [this, index] { standardPictureClicked(index); });
    }
    const auto recompute = [this] { refresh(List::Entry); };
    const auto execution = [this] { refresh(List::Execution); };
    connect(m_ui->Комбо1, &QComboBox::activated, this, execution);
    onListTextEdited(m_ui->Комбо1, this, execution, recompute);
    // The coating may be any text; the designation follows it as typed.
    connect(m_ui->Комбо2, &QComboBox::activated, this, recompute);
    connect(m_ui->Комбо2->lineEdit(), &QLineEdit::textEdited, this, recompute);
    onEntryChosen(m_ui->Список1, this, [this] { refresh(List::Lengths); });
    onEntryChosen(m_ui->Список2, this, recompute);
    connect(m_ui->Текст2, &QLineEdit::textChanged, this, recompute);
    sendToXOnDoubleClick(m_ui->Текст3, this);
}

void Shtifty::load()
{
    m_ui->Рисунок3->start(true);
    fillSilently(m_ui->Текст2, [this] { m_ui->Текст2->setText(u"1000"_s); });
    // The first standard's option becoming the chosen one fills the lists
    // and computes.
    m_ui->Опция1_0->setChecked(true);
    centerOnScreen(this);
}

int Shtifty::standard() const
{
    for (int i = 0; i < kPinStandards; ++i) {
        if (options()[std::size_t(i)]->isChecked())
            return i;
    }
    return -1;
}

void Shtifty::refresh(List from)
{
    switch (from) {
    case List::Standard:
        Kartinka();
        [[fallthrough]];
    case List::Execution:
        showExecution();
        if (from == List::Execution)
            break;
        [[fallthrough]];
    case List::Diameters:
        Diam();
        [[fallthrough]];
    case List::Lengths:
        Dlina();
        break;
    case List::Entry:
        break;
    }
    Raschet();
}

void Shtifty::standardPictureClicked(int index)
{
    // The option of another standard refreshes from the standard when it
    // becomes the chosen one; the chosen standard's picture refills its
    // diameters and lengths.
    QRadioButton* option = options()[std::size_t(index)];
    if (option->isChecked())
        refresh(List::Diameters);
    else
        option->setChecked(true);
}

void Shtifty::Kartinka()
{
    const int chosen = standard();
    const PinStandard& of = pinStandard(chosen);
    showDrawing(pinDrawing(chosen, 1).value_or(0));
    m_ui->Метка2->setText(of.title);
    m_ui->Метка3->setText(of.label);
    m_ui->Метка4->setText(of.executionCaption);
    refillCombo(m_ui->Комбо1, of.executions, 0);
    refillCombo(m_ui->Комбо2, of.coatings, -1);
    fillSilently(m_ui->Комбо2, [this] { m_ui->Комбо2->setEditText(QString()); });
}

void Shtifty::showExecution()
{
    Klass();
    const std::optional<int> drawing = pinDrawing(standard(), m_ui->Комбо1->currentText().toInt());
    if (drawing)
        showDrawing(*drawing);
}

void Shtifty::Klass()
{
    const int chosen = standard();
    const int execution = m_ui->Комбо1->currentText().toInt();
    const PinLabelLayout layout = pinLabelLayout(chosen, execution);
    const std::array<QLabel*, kPinLabels> labels = marks();
    for (int i = 0; i < kPinLabels; ++i) {
        QLabel* label = labels[std::size_t(i)];
        const int top = i == kPinLabels - 1 ? tw(layout.eighthTop) : label->y();
        label->move(tw(layout.left[std::size_t(i)]), top);
        label->setVisible(layout.shown[std::size_t(i)]);
    }
    if (const std::optional<QString> text = pinClassText(chosen, execution))
        m_ui->Метка5->setText(*text);
}

void Shtifty::Diam() { refillList(m_ui->Список1, pinDiameters(standard())); }

void Shtifty::Dlina() { refillList(m_ui->Список2, pinLengths(standard(), currentItemText(m_ui->Список1))); }

void Shtifty::showDrawing(int drawing)
{
    QPixmap& shown = m_drawings[std::size_t(drawing)];
    if (shown.isNull())
        shown = picture(u":/fasteners/pin_%1.svg"_s.arg(pinDrawingName(drawing)), kDrawingSize);
    m_ui->Рисунок1->setPixmap(shown);
}

void Shtifty::Raschet()
{
    PinsInput input;
    input.standard = standard();
    input.execution = m_ui->Комбо1->currentText();
    input.diameter = currentItemText(m_ui->Список1);
    input.length = currentItemText(m_ui->Список2);
    input.coating = m_ui->Комбо2->currentText();
    input.count = m_ui->Текст2->text();
    const PinsOutcome out = computePins(input);
    countComputation(this);
    const std::array<QLabel*, kPinLabels> labels = marks();
    for (int i = 0; i < kPinLabels; ++i)
        labels[std::size_t(i)]->setText(out.labels[std::size_t(i)]);
    m_ui->Текст1->setText(out.designation);
    m_ui->Текст3->setText(out.mass);
}
