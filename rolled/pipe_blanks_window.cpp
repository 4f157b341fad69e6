/*
 * Builds the pipe-blank window and keeps its three lists, the grade box and the result texts in
 * step with the kind and mode options. A kind choice refills grades, diameters and walls in that
 * order, and the wall list follows the current diameter. Every refill and every edit ends in AA,
 * which reads all controls anew and writes both the result and the designation from
 * computePipeBlanks.
 */
#include "rolled/pipe_blanks_window.h"

#include "common/form_ui.h"
#include "common/lists_ui.h"
#include "common/topmost_ui.h"
#include "rolled/pipe_window_ui.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

constexpr QRgb kDarkRed = qRgb(128, 0, 0);
constexpr QRgb kLightYellow = qRgb(255, 255, 192);

} // namespace

Трубы_заготовки::Трубы_заготовки()
{
    setupWindow(this, QStringLiteral("Трубы_заготовки"), QStringLiteral("Трубы-заготовки для механической обработки"),
        QStringLiteral(":/rolled/blanks_icon.svg"));
    setFont(sansFont(8.25, true));
    setFixedSize(tw(6285), tw(3825));
    createControls();
    connectControls();
    load();
}

void Трубы_заготовки::createControls()
{
    pipeLabel(this, QStringLiteral("Метка20"), QStringLiteral("Наружный \nдиаметр, \nмм"), 0, 120, 1215, 615,
        Qt::AlignCenter);
    m_diameters = pipeList(this, QStringLiteral("Список1"), 120, 720, 855, 2985);

    pipeLabel(this, QStringLiteral("Метка18"), QStringLiteral("Толщина\nстенки,\nмм"), 960, 120, 1215, 615,
        Qt::AlignCenter, kDarkRed);
    m_walls = pipeList(this, QStringLiteral("Список2"), 1080, 720, 855, 2985);
    setTextColour(m_walls, kDarkRed);

    // Kinds and modes sit in separate frames so each radio pair is exclusive only within itself;
    // with a shared parent all four would form one group.
    QGroupBox* kinds = pipeFrame(this, QStringLiteral("Рамка1"), QString(), 2040, 120, 4095, 975);
    m_hot = pipeOption(kinds, QStringLiteral("Опция1"), QStringLiteral("- горячедеформированные"), 120, 240, 3015, 255);
    m_cold
        = pipeOption(kinds, QStringLiteral("Опция2"), QStringLiteral("- холоднодеформированные"), 120, 600, 3015, 255);

    pipeLabel(this, QStringLiteral("Метка1"), QStringLiteral("Марка стали"), 3240, 1200, 1335, 255);
    // The grade box takes free text without adding it as a row.
    m_grade = makeControl<QComboBox>(this, QStringLiteral("Комбо1"));
    m_grade->setEditable(true);
    m_grade->setInsertPolicy(QComboBox::NoInsert);
    m_grade->setEditText(QStringLiteral("Комбо1"));
    // The keys reach the list, which hands them to its line edit directly.
    installKeyFilter(m_grade, QString());
    installKeyFilter(m_grade->lineEdit(), QString());
    placeTw(m_grade, 4560, 1200, 1575, 315);

    QGroupBox* modes = pipeFrame(this, QStringLiteral("Рамка2"), QStringLiteral("Считать"), 2040, 1560, 4095, 735);
    m_massMode
        = pipeOption(modes, QStringLiteral("Опция3"), QStringLiteral("массу по длине"), 240, 240, 1455, 375, kDarkRed);
    m_lengthMode
        = pipeOption(modes, QStringLiteral("Опция4"), QStringLiteral("длину по массе"), 2640, 120, 1335, 495, kDarkRed);

    m_amountCaption = pipeLabel(this, QStringLiteral("Метка4"), QStringLiteral("Длина, мм"), 2040, 2460, 1095, 255);
    m_amount = pipeField(
        this, QStringLiteral("L"), QStringLiteral("1000"), 3120, 2460, 1095, QStringLiteral("0123456789.,"));
    pipeLabel(this, QStringLiteral("Метка6"), QStringLiteral("Кол-во"), 4440, 2460, 615, 255);
    m_count = pipeField(this, QStringLiteral("K"), QStringLiteral("1"), 5280, 2460, 855, QStringLiteral("0123456789"));

    m_designation = pipeField(this, QStringLiteral("Текст13"), QStringLiteral("Текст13"), 2040, 2880, 4095, QString());
    setTextColour(m_designation, kLightYellow);
    setBackgroundColour(m_designation, kDarkRed);

    m_resultCaption = pipeLabel(this, QStringLiteral("Метка19"), QStringLiteral("Масса, кг"), 2040, 3420, 1095, 255,
        Qt::AlignLeft | Qt::AlignVCenter, kDarkRed);
    m_result = pipeField(this, QStringLiteral("Текст12"), QString(), 3000, 3420, 1095, QString());
    setTextColour(m_result, kDarkRed);

    pipeExitButton(this, QStringLiteral("Комманда2"), 4920, 3360, 1215, 375, qRgb(255, 192, 192), 9.75);
    m_pin = makePin(this, QStringLiteral("Рисунок3"), 5640, 240, 4320, 3360);
}

void Трубы_заготовки::connectControls()
{
    onChosen(m_hot, this, [this] { chooseKind(); });
    onChosen(m_cold, this, [this] { chooseKind(); });
    onChosen(m_massMode, this, [this] { chooseMode(true); });
    onChosen(m_lengthMode, this, [this] { chooseMode(false); });
    // A new diameter refills the walls first, so the wall that AA reads comes from that diameter's
    // list.
    onEntryChosen(m_diameters, this, [this] {
        Stenka();
        AA();
    });
    onEntryChosen(m_walls, this, [this] { AA(); });
    // A grade shortened with Backspace takes the designation away at once,
    // so it never shows a grade that is not on screen.
    connect(m_grade, &QComboBox::activated, this, &Трубы_заготовки::AA);
    onListTextEdited(m_grade, this, [this] { AA(); }, [this] { AA(); });
    connect(m_amount, &QLineEdit::textChanged, this, &Трубы_заготовки::AA);
    connect(m_count, &QLineEdit::textChanged, this, &Трубы_заготовки::AA);
    sendToXOnDoubleClick(m_result, this);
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

// The diameters are refilled before Stenka reads the current diameter. Each AA recomputes from the
// controls alone, so the last call decides what is shown.
void Трубы_заготовки::chooseKind()
{
    Metall();
    Diametr();
    Stenka();
    AA();
}

void Трубы_заготовки::chooseMode(bool massFromLength)
{
    // The number in the length box stays; it is read anew as the mode says.
    showModeCaptions(m_amountCaption, m_resultCaption, massFromLength);
    AA();
}

// The grades are refilled for the current kind, and AA runs because the entered grade may no
// longer be an entry.
void Трубы_заготовки::Metall()
{
    refillCombo(m_grade, blankGradeItems(kind()));
    AA();
}

void Трубы_заготовки::Diametr()
{
    refillList(m_diameters, blankDiameterItems(kind()));
    Stenka();
    AA();
}

// blankWallItems gives an empty list when there is no current diameter or the kind has no row for
// it, and the wall list is then emptied.
void Трубы_заготовки::Stenka()
{
    refillList(m_walls, blankWallItems(kind(), currentItemText(m_diameters)));
    AA();
}

// Both boxes take the outcome's text as it is, so whatever the outcome leaves empty is cleared.
void Трубы_заготовки::AA()
{
    // A grade edited to no entry of the list reads as no grade: the mass
    // stands, the designation goes.
    const QString grade = textIsEntry(m_grade) ? m_grade->currentText() : QString();
    const PipeBlanksOutcome out = computePipeBlanks(
        { m_massMode->isChecked() ? PipeMode::MassFromLength : PipeMode::LengthFromMass, currentItemText(m_diameters),
            currentItemText(m_walls), grade, m_amount->text(), m_count->text() });
    m_result->setText(out.result);
    m_designation->setText(out.designation);
}
