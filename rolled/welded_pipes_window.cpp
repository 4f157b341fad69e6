/*
 * Builds the welded-pipe window in code at a fixed size in twips, using the pipe control makers.
 * Choosing a standard refills the diameters (Diam) and, from the current diameter, the walls
 * (Stenka); choosing a diameter refills the walls. Every change ends in AA, which hands the
 * standard, the mode, the chosen items and the typed texts to computeWeldedPipes. AA overwrites
 * both the result and the designation. Apart from the control pointers nothing is stored: each
 * call reads the controls afresh.
 */
#include "rolled/welded_pipes_window.h"

#include "common/form_ui.h"
#include "common/lists_ui.h"
#include "common/topmost_ui.h"
#include "rolled/pipe_window_ui.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

constexpr QRgb kDarkRed = qRgb(128, 0, 0);
constexpr QRgb kLightYellow = qRgb(255, 255, 192);

} // namespace

Трубы_свар::Трубы_свар()
{
    setupWindow(this, QStringLiteral("Трубы_свар"), QStringLiteral("Трубы сварные"),
        QStringLiteral(":/rolled/welded_icon.svg"));
    setFont(sansFont(8.25, true));
    // 6900 by 4680 twips, converted with tw; the window cannot be resized.
    setFixedSize(tw(6900), tw(4680));
    createControls();
    connectControls();
    load();
}

void Трубы_свар::createControls()
{
    pipeLabel(
        this, QStringLiteral("Метка20"), QStringLiteral("Наружный диаметр, мм"), 0, 240, 1455, 495, Qt::AlignCenter);
    m_diameters = pipeList(this, QStringLiteral("Комбо7"), 240, 720, 855, 3765);

    pipeLabel(this, QStringLiteral("Метка18"), QStringLiteral("Толщина стенки, мм"), 1320, 240, 1215, 495,
        Qt::AlignCenter, kDarkRed);
    m_walls = pipeList(this, QStringLiteral("Комбо8"), 1440, 720, 855, 3765);
    // The wall list's text takes the same dark red as its caption.
    setTextColour(m_walls, kDarkRed);

    QGroupBox* standards = pipeFrame(this, QStringLiteral("Рамка1"), QString(), 2520, 120, 4215, 2415);
    // The pin stands on the frame's right end; the first caption wraps
    // before it rather than running under it.
    m_standards[0] = pipeOption(standards, QStringLiteral("Опция1"),
        QStringLiteral(" - трубы стальные электросварные прямошовные по ГОСТ 10704-91"), 120, 120, 3480, 615,
        qRgb(0, 64, 0));
    // Each option gets its own text colour; the fourth keeps pipeOption's colour argument as given
    // here.
    m_standards[1] = pipeOption(standards, QStringLiteral("Опция2"),
        QStringLiteral(" - трубы стальные электросварные прямошовные по ГОСТ 10706-76"), 120, 600, 3615, 495,
        qRgb(0, 64, 64));
    m_standards[2] = pipeOption(standards, QStringLiteral("Опция3"),
        QStringLiteral(" - трубы стальные электросварные холоднодеформированные  по ГОСТ 10707-80"), 120, 1080, 3495,
        615, qRgb(0, 0, 64));
    m_standards[3] = pipeOption(standards, QStringLiteral("Опция6"),
        QStringLiteral("- трубы стальные электросварные со спиральным швом общего назначения по ГОСТ 8696-74"), 120,
        1680, 3975, 615);

    QGroupBox* modes = pipeFrame(this, QStringLiteral("Рамка2"), QStringLiteral("Считать"), 2520, 2640, 4215, 615);
    m_massMode
        = pipeOption(modes, QStringLiteral("Опция4"), QStringLiteral("массу по длине"), 240, 240, 1815, 255, kDarkRed);
    m_lengthMode
        = pipeOption(modes, QStringLiteral("Опция5"), QStringLiteral("длину по массе"), 2160, 240, 1935, 255, kDarkRed);

    m_amountCaption = pipeLabel(this, QStringLiteral("Метка4"), QStringLiteral("Длина, мм"), 2520, 3360, 1095, 255);
    // The length or mass field accepts digits, point and comma; it starts at 1000.
    m_amount = pipeField(
        this, QStringLiteral("L"), QStringLiteral("1000"), 3600, 3360, 1095, QStringLiteral("0123456789.,"));
    pipeLabel(this, QStringLiteral("Метка6"), QStringLiteral("Количество"), 4800, 3360, 1095, 255);
    // The count takes digits only, so a typed count cannot be fractional or negative.
    m_count = pipeField(this, QStringLiteral("K"), QStringLiteral("1"), 5880, 3360, 855, QStringLiteral("0123456789"));

    // The designation field shows its own name until the first AA call replaces it.
    m_designation = pipeField(this, QStringLiteral("Текст13"), QStringLiteral("Текст13"), 2400, 3720, 4335, QString());
    setTextColour(m_designation, kLightYellow);
    setBackgroundColour(m_designation, kDarkRed);

    m_resultCaption = pipeLabel(this, QStringLiteral("Метка19"), QStringLiteral("Масса, кг"), 2520, 4200, 1095, 255,
        Qt::AlignLeft | Qt::AlignVCenter, kDarkRed);
    m_result = pipeField(this, QStringLiteral("Текст12"), QString(), 3480, 4200, 1095, QString());
    setTextColour(m_result, kDarkRed);

    pipeExitButton(this, QStringLiteral("Комманда2"), 5520, 4080, 1215, 375, qRgb(255, 192, 192), 9.75);
    // The pin is placed on the standards frame's right end, as the comment there explains.
    m_pin = makePin(this, QStringLiteral("Рисунок3"), 6240, 300, 5040, 4080);
}

void Трубы_свар::connectControls()
{
    for (QRadioButton* option : m_standards)
        onChosen(option, this, [this] { chooseStandard(); });
    onChosen(m_massMode, this, [this] { chooseMode(true); });
    onChosen(m_lengthMode, this, [this] { chooseMode(false); });
    onEntryChosen(m_diameters, this, [this] {
        // The walls are refilled before AA, because the computation reads the newly chosen wall.
        Stenka();
        AA();
    });
    onEntryChosen(m_walls, this, [this] { AA(); });
    // Typing in either field recomputes without refilling any list.
    connect(m_amount, &QLineEdit::textChanged, this, &Трубы_свар::AA);
    connect(m_count, &QLineEdit::textChanged, this, &Трубы_свар::AA);
    sendToXOnDoubleClick(m_result, this);
}

void Трубы_свар::load()
{
    setBackgroundColour(this, qRgb(230, 240, 230));
    // Before a mode is chosen the computation reads the length mode; choosing
    // the mass mode next replaces that result.
    m_standards[0]->setChecked(true);
    m_massMode->setChecked(true);
    // The pin starts after the options are checked, at the end of load.
    m_pin->start(true);
}

WeldedStandard Трубы_свар::standard() const
{
    // The options are tested in order; when none of the first three is checked, the answer is ГОСТ
    // 8696-74.
    if (m_standards[0]->isChecked())
        return WeldedStandard::Gost10704;
    if (m_standards[1]->isChecked())
        return WeldedStandard::Gost10706;
    if (m_standards[2]->isChecked())
        return WeldedStandard::Gost10707;
    return WeldedStandard::Gost8696;
}

void Трубы_свар::chooseStandard()
{
    // The diameters go first, because Stenka reads the current diameter item to list its walls.
    Diam();
    Stenka();
    AA();
}

void Трубы_свар::chooseMode(bool massFromLength)
{
    // startMode gets both captions and the amount field; AA then recomputes in the new mode.
    startMode(m_amountCaption, m_resultCaption, m_amount, massFromLength);
    AA();
}

void Трубы_свар::Diam()
{
    // After the refill, Stenka lists the walls of whichever diameter is now current.
    refillList(m_diameters, weldedDiameterItems(standard()));
    Stenka();
    AA();
}

void Трубы_свар::Stenka()
{
    // The walls depend on both the standard and the current diameter text.
    refillList(m_walls, weldedWallItems(standard(), currentItemText(m_diameters)));
    AA();
}

void Трубы_свар::AA()
{
    const WeldedPipesOutcome out = computeWeldedPipes(
        { standard(), m_massMode->isChecked() ? PipeMode::MassFromLength : PipeMode::LengthFromMass,
            currentItemText(m_diameters), currentItemText(m_walls), m_amount->text(), m_count->text() });
    m_result->setText(out.result);
    m_designation->setText(out.designation);
}
