#include "rolled/welded_pipes_window.h"

#include "common/form_ui.h"
#include "common/send_to_x_ui.h"
#include "common/topmost_ui.h"
#include "rolled/welded_pipe_controls_ui.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr QRgb kDarkRed = qRgb(128, 0, 0);
constexpr QRgb kLightYellow = qRgb(255, 255, 192);

} // namespace

Трубы_свар::Трубы_свар()
{
    setObjectName(QStringLiteral("Трубы_свар"));
    setWindowTitle(QStringLiteral("Трубы сварные"));
    setWindowIcon(QIcon(picture(QStringLiteral(":/rolled/welded_icon.svg"), QSize(32, 32))));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(sansFont(8.25, true));
    setFixedSize(tw(6900), tw(4680));
    createControls();
    connectControls();
    load();
}

void Трубы_свар::createControls()
{
    pipeLabel(this, "Метка20", QStringLiteral("Наружный диаметр, мм"), 0, 240, 1455, 495, Qt::AlignCenter);
    m_diameters = new QListWidget(this);
    m_diameters->setObjectName(QStringLiteral("Комбо7"));
    placeTw(m_diameters, 240, 720, 855, 3765);

    pipeLabel(this, "Метка18", QStringLiteral("Толщина стенки, мм"), 1320, 240, 1215, 495, Qt::AlignCenter, kDarkRed);
    m_walls = new QListWidget(this);
    m_walls->setObjectName(QStringLiteral("Комбо8"));
    m_walls->setStyleSheet(QStringLiteral("QListWidget { color: %1; }").arg(cssColour(kDarkRed)));
    placeTw(m_walls, 1440, 720, 855, 3765);

    QGroupBox* standards = pipeFrame(this, "Рамка1", QString(), 2520, 120, 4215, 2415);
    m_standards[0] = pipeOption(standards, "Опция1",
        QStringLiteral(" - трубы стальные электросварные прямошовные по ГОСТ 10704-91"), 120, 120, 3735, 615,
        qRgb(0, 64, 0));
    m_standards[1] = pipeOption(standards, "Опция2",
        QStringLiteral(" - трубы стальные электросварные прямошовные по ГОСТ 10706-76"), 120, 600, 3615, 495,
        qRgb(0, 64, 64));
    m_standards[2] = pipeOption(standards, "Опция3",
        QStringLiteral(" - трубы стальные электросварные холоднодеформированные  по ГОСТ 10707-80"), 120, 1080, 3495,
        615, qRgb(0, 0, 64));
    m_standards[3] = pipeOption(standards, "Опция6",
        QStringLiteral("- трубы стальные электросварные со спиральным швом общего назначения по ГОСТ 8696-74"), 120,
        1680, 3975, 615, qRgb(0, 0, 0));

    QGroupBox* modes = pipeFrame(this, "Рамка2", QStringLiteral("Считать"), 2520, 2640, 4215, 615);
    m_massMode = pipeOption(modes, "Опция4", QStringLiteral("массу по длине"), 240, 240, 1815, 255, kDarkRed);
    m_lengthMode = pipeOption(modes, "Опция5", QStringLiteral("длину по массе"), 2160, 240, 1935, 255, kDarkRed);

    m_amountCaption = pipeLabel(this, "Метка4", QStringLiteral("Длина, мм"), 2520, 3360, 1095, 255, Qt::AlignLeft);
    m_amount = pipeField(this, "L", QStringLiteral("1000"), 3600, 3360, 1095, QStringLiteral("0123456789.,"));
    pipeLabel(this, "Метка6", QStringLiteral("Количество"), 4800, 3360, 1095, 255, Qt::AlignLeft);
    m_count = pipeField(this, "K", QStringLiteral("1"), 5880, 3360, 855, QStringLiteral("0123456789"));

    m_designation = pipeField(this, "Текст13", QStringLiteral("Текст13"), 2400, 3720, 4335, QString());
    m_designation->setStyleSheet(QStringLiteral("QLineEdit { color: %1; background-color: %2; }")
                                     .arg(cssColour(kLightYellow), cssColour(kDarkRed)));

    m_resultCaption
        = pipeLabel(this, "Метка19", QStringLiteral("Масса, кг"), 2520, 4200, 1095, 255, Qt::AlignLeft, kDarkRed);
    m_result = pipeField(this, "Текст12", QString(), 3480, 4200, 1095, QString());
    m_result->setStyleSheet(QStringLiteral("QLineEdit { color: %1; }").arg(cssColour(kDarkRed)));

    auto* exit = new QPushButton(QStringLiteral("Выход"), this);
    exit->setObjectName(QStringLiteral("Комманда2"));
    exit->setFont(sansFont(9.75, true));
    exit->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; }").arg(cssColour(qRgb(255, 192, 192))));
    placeTw(exit, 5520, 4080, 1215, 375);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);

    m_pin = new TopmostPin(this, QStringLiteral("Рисунок3"), QStringLiteral("Проверка1"));
    placeTw(m_pin, 6240, 300, 380, 380);
    placeTw(m_pin->stateBox(), 5040, 4080, 255, 255);
}

void Трубы_свар::connectControls()
{
    for (QRadioButton* option : m_standards)
        connect(option, &QRadioButton::toggled, this, &Трубы_свар::chooseStandard);
    connect(m_massMode, &QRadioButton::toggled, this, &Трубы_свар::chooseMassMode);
    connect(m_lengthMode, &QRadioButton::toggled, this, &Трубы_свар::chooseLengthMode);
    connect(m_diameters, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0)
            return;
        Stenka();
        AA();
    });
    connect(m_walls, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            AA();
    });
    connect(m_amount, &QLineEdit::textChanged, this, &Трубы_свар::AA);
    connect(m_count, &QLineEdit::textChanged, this, &Трубы_свар::AA);
    onDoubleClick(m_result, [this] { sendResultToX(this, m_result->text()); });
}

void Трубы_свар::load()
{
    setBackgroundColour(this, qRgb(230, 240, 230));
    // Before a mode is chosen the computation reads the length mode; choosing
    // the mass mode next replaces that result.
    m_standards[0]->setChecked(true);
    m_massMode->setChecked(true);
    m_pin->start(true);
}

WeldedStandard Трубы_свар::standard() const
{
    if (m_standards[0]->isChecked())
        return WeldedStandard::Gost10704;
    if (m_standards[1]->isChecked())
        return WeldedStandard::Gost10706;
    if (m_standards[2]->isChecked())
        return WeldedStandard::Gost10707;
    return WeldedStandard::Gost8696;
}

void Трубы_свар::chooseStandard(bool checked)
{
    // Only the option that became selected acts; the one released is silent.
    if (!checked)
        return;
    Diam();
    Stenka();
    AA();
}

void Трубы_свар::chooseMassMode(bool checked)
{
    if (!checked)
        return;
    m_amountCaption->setText(QStringLiteral("Длина, мм"));
    m_resultCaption->setText(QStringLiteral("Масса, кг"));
    m_amount->setText(QStringLiteral("1000"));
    AA();
}

void Трубы_свар::chooseLengthMode(bool checked)
{
    if (!checked)
        return;
    m_resultCaption->setText(QStringLiteral("Длина, мм"));
    m_amountCaption->setText(QStringLiteral("Масса, кг"));
    m_amount->setText(QStringLiteral("1"));
    AA();
}

void Трубы_свар::Diam()
{
    fillSilently(m_diameters, [this] {
        m_diameters->clear();
        m_diameters->addItems(weldedDiameterItems(standard()));
        m_diameters->setCurrentRow(0);
    });
    Stenka();
    AA();
}

void Трубы_свар::Stenka()
{
    const QStringList walls = weldedWallItems(standard(), selectedItemText(m_diameters));
    fillSilently(m_walls, [this, &walls] {
        m_walls->clear();
        m_walls->addItems(walls);
        if (!walls.isEmpty())
            m_walls->setCurrentRow(0);
    });
    AA();
}

void Трубы_свар::clearResults()
{
    m_result->clear();
    m_designation->clear();
}

void Трубы_свар::AA()
{
    const QString diameter = selectedItemText(m_diameters);
    const QString wall = selectedItemText(m_walls);
    if (diameter.isEmpty() || wall.isEmpty()) {
        clearResults();
        return;
    }
    const PipeMode mode = m_massMode->isChecked() ? PipeMode::MassFromLength : PipeMode::LengthFromMass;
    const auto result = weldedPipeResult(standard(), diameter, wall, m_amount->text(), m_count->text(), mode);
    if (result)
        m_result->setText(*result);
    else
        m_result->clear();
    m_designation->setText(weldedDesignation(standard(), diameter, wall));
}
