#include "geometry/extras/part_mass_window.h"
#include "ui_part_mass_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/input_helpers.h"
#include "common/ui/messages_ui.h"
#include "common/ui/window_registry_ui.h"
#include "geometry/extras/part_mass.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

const QStringList kElementPictures = {
    u":/geometry_extras/element_rectangle.svg"_s,
    u":/geometry_extras/element_square.svg"_s,
    u":/geometry_extras/element_hexagon.svg"_s,
    u":/geometry_extras/element_round.svg"_s,
    u":/geometry_extras/element_tube_bore.svg"_s,
    u":/geometry_extras/element_tube_wall.svg"_s,
    u":/geometry_extras/element_area.svg"_s,
};

const QString kDimensionKeys = u"0123456789.,"_s;

} // namespace

Форма3::Форма3()
    : m_ui(std::make_unique<Ui::Форма3>())
{
    setUpForm(*m_ui, this, u":/geometry_extras/part_mass_icon.svg"_s);
    m_ui->Рисунок1->attach(m_ui->Проверка1);
    m_ui->Рисунок3->setPictures(u"И1"_s, kElementPictures, 38, 4);
    m_ui->Комманда2->setIcon(picture(u":/geometry_extras/stepped_shaft.svg"_s, QSize(40, 40)));
    m_ui->Комманда2->setIconSize(QSize(40, 40));
    m_ui->Комманда5->setIcon(picture(u":/geometry_extras/clear_total.svg"_s, QSize(22, 22)));
    m_ui->Комманда5->setIconSize(QSize(22, 22));
    // Looked up by the exact name: no completion while typing.
    m_ui->Комбо1->setCompleter(nullptr);
    fillSilently(m_ui->Комбо1, [this] { m_ui->Комбо1->addItems(materialNames()); });
    for (QWidget* field : { static_cast<QWidget*>(m_ui->Ширина), static_cast<QWidget*>(m_ui->Высота),
             static_cast<QWidget*>(m_ui->Длина), static_cast<QWidget*>(m_ui->Комбо1),
             static_cast<QWidget*>(m_ui->Комбо1->lineEdit()) })
        installKeyFilter(field, kDimensionKeys);
    installKeyFilter(m_ui->Текст2, u"0123456789"_s);
    installKeyFilter(m_ui->Масса, QString());
    installKeyFilter(m_ui->Текст1, QString());
    connectControls();
    load();
}

Форма3::~Форма3() = default;

void Форма3::connectControls()
{
    m_ui->Рисунок3->onClicked([this](int kind) { chooseKind(kind); });
    for (QLineEdit* field : { m_ui->Ширина, m_ui->Высота, m_ui->Длина })
        connect(field, &QLineEdit::textChanged, this, &Форма3::AA);
    // A pick computes on its activation, a typed edit on the text it leaves:
    // one computation each.
    connect(m_ui->Комбо1->lineEdit(), &QLineEdit::textEdited, this, &Форма3::AA);
    connect(m_ui->Комбо1, &QComboBox::activated, this, &Форма3::AA);
    connect(m_ui->Комбо3, &QComboBox::activated, this, &Форма3::AA);
    connect(m_ui->Комманда3, &QPushButton::clicked, this, [this] { changeTotal(addToTotal); });
    connect(m_ui->Комманда4, &QPushButton::clicked, this, [this] { changeTotal(takeFromTotal); });
    connect(m_ui->Комманда5, &QPushButton::clicked, this, &Форма3::clearTotal);
    connect(m_ui->Комманда2, &QPushButton::clicked, this, &Форма3::openTurnedPart);
    sendToXOnDoubleClick(m_ui->Масса, this);
    sendToXOnDoubleClick(m_ui->Текст1, this);
}

void Форма3::load()
{
    centerOnScreen(this);
    m_ui->Рисунок1->start(true);
    fillSilently(m_ui->Комбо1, [this] {
        m_ui->Комбо1->setCurrentIndex(int(materialNames().indexOf(u"Сталь конструкционная"_s)));
    });
    fillSilently(m_ui->Комбо3, [this] { m_ui->Комбо3->setCurrentIndex(3); });
    m_elementType = 0;
    m_ui->Рисунок3->showChosen(0);
    m_ui->Текст1->setText(u"0"_s);
    m_ui->Текст2->setText(u"1"_s);
    m_ui->Масса->clear();
}

void Форма3::chooseKind(int kind)
{
    m_elementType = kind;
    m_ui->Рисунок3->showChosen(kind);
    Wid();
    AA();
}

void Форма3::Wid()
{
    const auto kind = static_cast<ElementKind>(m_elementType);
    const ElementCaptions captions = elementCaptions(kind);
    m_ui->Метка4->setText(captions.first);
    const bool second = usesSecondDimension(kind);
    if (second)
        m_ui->Метка5->setText(captions.second);
    m_ui->Метка5->setVisible(second);
    m_ui->Высота->setVisible(second);
    m_ui->Ширина->setFocus();
}

void Форма3::AA()
{
    countComputation(this);
    ElementInput input;
    input.kind = static_cast<ElementKind>(m_elementType);
    input.first = m_ui->Ширина->text();
    input.second = m_ui->Высота->text();
    input.length = m_ui->Длина->text();
    input.material = m_ui->Комбо1->currentText();
    input.decimals = m_ui->Комбо3->currentIndex();
    const ElementOutcome outcome = computeElementMass(input);
    m_ui->Масса->setText(outcome.mass);
    m_mass.reset();
    if (outcome.failure == ElementFailure::None)
        m_mass = ComputedValue { outcome.value, outcome.mass };
    if (outcome.failure == ElementFailure::BadInput || outcome.failure == ElementFailure::BadMaterial)
        ShowInputError(this);
}

void Форма3::changeTotal(TotalOutcome (*change)(const TotalInput&))
{
    const TotalOutcome out = change({ m_ui->Текст1->text(), m_ui->Текст2->text(), m_ui->Масса->text(),
        m_ui->Комбо3->currentIndex(), m_mass, m_total });
    m_ui->Текст1->setText(out.total);
    m_ui->Текст2->setText(out.count);
    if (out.value)
        m_total = ComputedValue { *out.value, out.total };
}

void Форма3::clearTotal()
{
    m_total.reset();
    m_ui->Текст1->setText(u"0"_s);
    m_ui->Текст2->setText(u"1"_s);
}

void Форма3::openTurnedPart()
{
    openWindow(u"TeloW"_s);
    close();
}
