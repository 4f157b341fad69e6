#include "rolled/pipe_blanks_window.h"

#include "common/form_ui.h"
#include "common/send_to_x_ui.h"
#include "common/topmost_ui.h"
#include "rolled/welded_pipe_controls_ui.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr QRgb kDarkRed = qRgb(128, 0, 0);
constexpr QRgb kLightYellow = qRgb(255, 255, 192);
constexpr QRgb kBlack = qRgb(0, 0, 0);

} // namespace

Трубы_заготовки::Трубы_заготовки()
{
    setObjectName(QStringLiteral("Трубы_заготовки"));
    setWindowTitle(QStringLiteral("Трубы-заготовки для механической обработки"));
    setWindowIcon(QIcon(picture(QStringLiteral(":/rolled/blanks_icon.svg"), QSize(32, 32))));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(sansFont(8.25, true));
    setFixedSize(tw(6285), tw(3825));
    createControls();
    connectControls();
    load();
}

void Трубы_заготовки::createControls()
{
    pipeLabel(this, "Метка20", QStringLiteral("Наружный \nдиаметр, \nмм"), 0, 120, 1215, 615, Qt::AlignCenter);
    m_diameters = new QListWidget(this);
    m_diameters->setObjectName(QStringLiteral("Список1"));
    placeTw(m_diameters, 120, 720, 855, 2985);

    pipeLabel(this, "Метка18", QStringLiteral("Толщина\nстенки,\nмм"), 960, 120, 1215, 615, Qt::AlignCenter, kDarkRed);
    m_walls = new QListWidget(this);
    m_walls->setObjectName(QStringLiteral("Список2"));
    m_walls->setStyleSheet(QStringLiteral("QListWidget { color: %1; }").arg(cssColour(kDarkRed)));
    placeTw(m_walls, 1080, 720, 855, 2985);

    QGroupBox* kinds = pipeFrame(this, "Рамка1", QString(), 2040, 120, 4095, 975);
    m_hot = pipeOption(kinds, "Опция1", QStringLiteral("- горячедеформированные"), 120, 240, 3015, 255, kBlack);
    m_cold = pipeOption(kinds, "Опция2", QStringLiteral("- холоднодеформированные"), 120, 600, 3015, 255, kBlack);

    pipeLabel(this, "Метка1", QStringLiteral("Марка стали"), 3240, 1200, 1335, 255, Qt::AlignLeft);
    m_grade = new QComboBox(this);
    m_grade->setObjectName(QStringLiteral("Комбо1"));
    m_grade->setEditable(true);
    m_grade->setInsertPolicy(QComboBox::NoInsert);
    m_grade->setEditText(QStringLiteral("Комбо1"));
    installKeyFilter(m_grade->lineEdit(), QString());
    placeTw(m_grade, 4560, 1200, 1575, 315);

    QGroupBox* modes = pipeFrame(this, "Рамка2", QStringLiteral("Считать"), 2040, 1560, 4095, 735);
    m_massMode = pipeOption(modes, "Опция3", QStringLiteral("массу по длине"), 240, 240, 1455, 375, kDarkRed);
    m_lengthMode = pipeOption(modes, "Опция4", QStringLiteral("длину по массе"), 2640, 120, 1335, 495, kDarkRed);

    m_amountCaption = pipeLabel(this, "Метка4", QStringLiteral("Длина, мм"), 2040, 2460, 1095, 255, Qt::AlignLeft);
    m_amount = pipeField(this, "L", QStringLiteral("1000"), 3120, 2460, 1095, QStringLiteral("0123456789.,"));
    pipeLabel(this, "Метка6", QStringLiteral("Кол-во"), 4440, 2460, 615, 255, Qt::AlignLeft);
    m_count = pipeField(this, "K", QStringLiteral("1"), 5280, 2460, 855, QStringLiteral("0123456789"));

    m_designation = pipeField(this, "Текст13", QStringLiteral("Текст13"), 2040, 2880, 4095, QString());
    m_designation->setStyleSheet(QStringLiteral("QLineEdit { color: %1; background-color: %2; }")
                                     .arg(cssColour(kLightYellow), cssColour(kDarkRed)));

    m_resultCaption
        = pipeLabel(this, "Метка19", QStringLiteral("Масса, кг"), 2040, 3420, 1095, 255, Qt::AlignLeft, kDarkRed);
    m_result = pipeField(this, "Текст12", QString(), 3000, 3420, 1095, QString());
    m_result->setStyleSheet(QStringLiteral("QLineEdit { color: %1; }").arg(cssColour(kDarkRed)));

    auto* exit = new QPushButton(QStringLiteral("Выход"), this);
    exit->setObjectName(QStringLiteral("Комманда2"));
    exit->setFont(sansFont(9.75, true));
    exit->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; }").arg(cssColour(qRgb(255, 192, 192))));
    placeTw(exit, 4920, 3360, 1215, 375);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);

    m_pin = new TopmostPin(this, QStringLiteral("Рисунок3"), QStringLiteral("Проверка1"));
    placeTw(m_pin, 5640, 240, 380, 380);
    placeTw(m_pin->stateBox(), 4320, 3360, 255, 255);
}

void Трубы_заготовки::connectControls()
{
    connect(m_hot, &QRadioButton::toggled, this, &Трубы_заготовки::chooseKind);
    connect(m_cold, &QRadioButton::toggled, this, &Трубы_заготовки::chooseKind);
    connect(m_massMode, &QRadioButton::toggled, this, &Трубы_заготовки::chooseMassMode);
    connect(m_lengthMode, &QRadioButton::toggled, this, &Трубы_заготовки::chooseLengthMode);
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
    // A grade picked from the list or shortened with Backspace goes straight
    // into the designation, so it never shows a grade that is not on screen.
    connect(m_grade, &QComboBox::editTextChanged, this, &Трубы_заготовки::AA);
    connect(m_amount, &QLineEdit::textChanged, this, &Трубы_заготовки::AA);
    connect(m_count, &QLineEdit::textChanged, this, &Трубы_заготовки::AA);
    onDoubleClick(m_result, [this] { sendResultToX(this, m_result->text()); });
}

void Трубы_заготовки::load()
{
    // Before a mode is chosen the computation reads the length mode; choosing
    // the mass mode next replaces that result.
    m_hot->setChecked(true);
    m_massMode->setChecked(true);
    setBackgroundColour(this, qRgb(235, 245, 235));
    m_pin->start(true);
}

BlankKind Трубы_заготовки::kind() const
{
    return m_hot->isChecked() ? BlankKind::HotDeformed : BlankKind::ColdDeformed;
}

void Трубы_заготовки::chooseKind(bool checked)
{
    // Only the option that became selected acts; the one released is silent.
    if (!checked)
        return;
    Metall();
    Diametr();
    Stenka();
    AA();
}

void Трубы_заготовки::chooseMassMode(bool checked)
{
    if (!checked)
        return;
    m_amountCaption->setText(QStringLiteral("Длина, мм"));
    m_resultCaption->setText(QStringLiteral("Масса, кг"));
    AA();
}

void Трубы_заготовки::chooseLengthMode(bool checked)
{
    if (!checked)
        return;
    m_resultCaption->setText(QStringLiteral("Длина, мм"));
    m_amountCaption->setText(QStringLiteral("Масса, кг"));
    AA();
}

void Трубы_заготовки::Metall()
{
    fillSilently(m_grade, [this] {
        m_grade->clear();
        m_grade->addItems(blankGradeItems(kind()));
        m_grade->setCurrentIndex(0);
    });
    AA();
}

void Трубы_заготовки::Diametr()
{
    fillSilently(m_diameters, [this] {
        m_diameters->clear();
        m_diameters->addItems(blankDiameterItems(kind()));
        m_diameters->setCurrentRow(0);
    });
    Stenka();
    AA();
}

void Трубы_заготовки::Stenka()
{
    const QStringList walls = blankWallItems(kind(), selectedItemText(m_diameters));
    fillSilently(m_walls, [this, &walls] {
        m_walls->clear();
        m_walls->addItems(walls);
        if (!walls.isEmpty())
            m_walls->setCurrentRow(0);
    });
    AA();
}

void Трубы_заготовки::AA()
{
    const QString diameter = selectedItemText(m_diameters);
    const QString wall = selectedItemText(m_walls);
    if (diameter.isEmpty() || wall.isEmpty()) {
        m_result->clear();
        m_designation->clear();
        return;
    }
    const PipeMode mode = m_massMode->isChecked() ? PipeMode::MassFromLength : PipeMode::LengthFromMass;
    const auto result = blankResult(diameter, wall, m_amount->text(), m_count->text(), mode);
    if (result)
        m_result->setText(*result);
    else
        m_result->clear();
    m_designation->setText(blankDesignation(diameter, wall, m_grade->currentText()));
}
