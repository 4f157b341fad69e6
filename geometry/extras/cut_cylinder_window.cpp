#include "geometry/extras/cut_cylinder_window.h"
#include "ui_cut_cylinder_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/input_helpers.h"
#include "common/ui/messages_ui.h"
#include "common/ui/options_ui.h"
#include "common/ui/topmost_ui.h"
#include "geometry/extras/cut_cylinder.h"
#include "geometry/frame/solver_frame_ui.h"

#include <QApplication>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {

const QString kSizeKeys = u"0123456789.,"_s;
const QString kAngleKeys = u"-0123456789.,"_s;
const QRgb kSwitchRest = qRgb(255, 192, 192);
const QRgb kSwitchPressed = qRgb(255, 0, 0);

// The sketches fill their boxes inside the border.
constexpr QSize kSketchSize(199, 195);

} // namespace

Форма65::Форма65()
    : m_ui(std::make_unique<Ui::Форма65>())
{
    setUpForm(*m_ui, this, u":/geometry_extras/cut_cylinder_icon.svg"_s);
    m_ui->Изображение2->setPixmap(picture(u":/geometry_extras/cut_cylinder.svg"_s, kSketchSize));
    m_ui->Изображение1->setPixmap(picture(u":/geometry_extras/cut_pipe.svg"_s, kSketchSize));
    // Looked up by the exact name: no completion while typing.
    m_ui->Комбо1->setCompleter(nullptr);
    m_ui->Комбо3->setCompleter(nullptr);
    fillSilently(m_ui->Комбо1, [this] { m_ui->Комбо1->addItems(materialNames()); });
    for (QWidget* field : { static_cast<QWidget*>(m_ui->Диаметр), static_cast<QWidget*>(m_ui->Диаметр_в),
             static_cast<QWidget*>(m_ui->Длина), static_cast<QWidget*>(m_ui->Комбо1),
             static_cast<QWidget*>(m_ui->Комбо1->lineEdit()) })
        installKeyFilter(field, kSizeKeys);
    installKeyFilter(m_ui->Угол, kAngleKeys);
    for (QLineEdit* result : { m_ui->h, m_ui->Площадь, m_ui->ПлощадьС, m_ui->Объем, m_ui->Масса })
        installKeyFilter(result, QString());
    m_ui->Метка9->installEventFilter(this);
    m_ui->Метка9->setMouseTracking(true);
    setMouseTracking(true);
    connectControls();
    load();
}

Форма65::~Форма65() = default;

void Форма65::connectControls()
{
    connect(m_ui->Комманда1, &QPushButton::clicked, this, &Форма65::AA);
    for (QComboBox* list : { m_ui->Комбо1, m_ui->Комбо2, m_ui->Комбо3 })
        connect(list, &QComboBox::activated, this, &Форма65::AA);
    for (QLineEdit* input : { m_ui->Диаметр, m_ui->Диаметр_в, m_ui->Длина, m_ui->Угол })
        connect(input, &QLineEdit::textChanged, this, &Форма65::Очистить);
    // An edited material or decimals text no longer matches the results.
    for (QComboBox* list : { m_ui->Комбо1, m_ui->Комбо3 })
        connect(list, &QComboBox::editTextChanged, this, &Форма65::Очистить);
    onChosen(m_ui->Опция1, this, [this] { choosePipe(false); });
    onChosen(m_ui->Опция2, this, [this] { choosePipe(true); });
    for (QLineEdit* result : { m_ui->h, m_ui->Площадь, m_ui->ПлощадьС, m_ui->Объем, m_ui->Масса })
        sendToXOnDoubleClick(result, this);
}

void Форма65::load()
{
    centerOnScreen(this);
    m_ui->Опция1->setChecked(true); // runs choosePipe
    m_ui->Проверка1->setChecked(true);
    m_ui->Метка9->setText(u"Поверх окон /вкл"_s);
    m_ui->Метка9->setToolTip(u"Поверх всех окон /включить"_s);
    showSwitchColour(kSwitchRest);
    for (QLabel* unit : { m_ui->Текст1, m_ui->Текст2, m_ui->Текст3, m_ui->Текст4, m_ui->Текст5 })
        unit->setText(u" "_s);
    fillSilently(m_ui->Комбо1, [this] {
        m_ui->Комбо1->setCurrentIndex(int(materialNames().indexOf(u"Сталь конструкционная"_s)));
    });
    fillSilently(m_ui->Комбо2, [this] { m_ui->Комбо2->setCurrentIndex(0); });
    fillSilently(m_ui->Комбо3, [this] { m_ui->Комбо3->setCurrentIndex(3); });
}

void Форма65::choosePipe(bool pipe)
{
    m_ui->Диаметр_в->setVisible(pipe);
    m_ui->Метка4->setVisible(pipe);
    m_ui->Изображение1->setVisible(pipe);
    m_ui->Изображение2->setVisible(!pipe);
    Очистить();
    if (pipe)
        m_ui->Диаметр->setFocus();
}

void Форма65::Очистить()
{
    for (QLineEdit* result : { m_ui->Масса, m_ui->Объем, m_ui->Площадь, m_ui->ПлощадьС, m_ui->h })
        result->clear();
}

void Форма65::AA()
{
    countComputation(this);
    CutCylinderInput input;
    input.pipe = m_ui->Опция2->isChecked();
    input.diameter = m_ui->Диаметр->text();
    input.bore = m_ui->Диаметр_в->text();
    input.length = m_ui->Длина->text();
    input.angle = m_ui->Угол->text();
    input.material = m_ui->Комбо1->currentText();
    input.unit = m_ui->Комбо2->currentText();
    input.decimals = m_ui->Комбо3->currentText();
    const CutCylinderOutcome out = computeCutCylinder(input);
    if (out.failure == CutCylinderFailure::NothingGiven)
        return;

    m_ui->Масса->setText(out.mass);
    m_ui->Объем->setText(out.volume);
    m_ui->Площадь->setText(out.fullArea);
    m_ui->ПлощадьС->setText(out.cutArea);
    m_ui->h->setText(out.shortSide);
    if (out.failure == CutCylinderFailure::None) {
        m_ui->Текст3->setText(out.massUnit);
        m_ui->Текст2->setText(out.volumeUnit);
        m_ui->Текст1->setText(out.areaUnit);
        m_ui->Текст5->setText(out.areaUnit);
        m_ui->Текст4->setText(out.lengthUnit);
    }

    if (out.badMaterial)
        ShowInputError(this);
    switch (out.failure) {
    case CutCylinderFailure::None:
    case CutCylinderFailure::NothingGiven:
        break;
    case CutCylinderFailure::BadInput:
        // One input-error message where the material already gave it.
        if (!out.badMaterial)
            ShowInputError(this);
        break;
    case CutCylinderFailure::BoreTooLarge:
        showMessage(this, u"Внутренний диаметр должен быть меньше наружного"_s);
        break;
    case CutCylinderFailure::AngleOutOfRange:
        refuseWithFocus(this, u"Уточните параметры!\n\rУгол  должен быть в интервале -90° < A < 90°  ! "_s, m_ui->Угол);
        break;
    case CutCylinderFailure::NegativeShortSide:
        showMessage(this, u"Уточните параметры!\n\rРазмер ''h'' получается отрицательным! "_s);
        break;
    }
}

void Форма65::toggleOnTop()
{
    const bool ordinary = m_ui->Проверка1->isChecked();
    SetTopmost(this, ordinary);
    m_ui->Проверка1->setChecked(!ordinary);
    m_ui->Метка9->setText(ordinary ? u"Поверх окон /откл."_s : u"Поверх окон /вкл."_s);
    m_ui->Метка9->setToolTip(
        ordinary ? u"Поверх всех окон /отключить"_s : u"Поверх всех окон /включить"_s);
}

void Форма65::showSwitchColour(QRgb colour)
{
    setBackgroundColour(m_ui->Метка9, colour);
}

bool Форма65::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->Метка9) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            showSwitchColour(kSwitchPressed);
            break;
        case QEvent::MouseMove:
            if (!(static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton))
                showSwitchColour(QApplication::palette().color(QPalette::Base).rgb());
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
                && m_ui->Метка9->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
                showSwitchColour(QApplication::palette().color(QPalette::Base).rgb());
                toggleOnTop();
            }
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Форма65::mouseMoveEvent(QMouseEvent* event)
{
    showSwitchColour(kSwitchRest);
    QWidget::mouseMoveEvent(event);
}
