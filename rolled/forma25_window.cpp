/*
 * Builds the bent-channel window and keeps its sketch, dimension boxes, area and result in step
 * with three independent option pairs and the size list. The constructor lays out the controls,
 * wires their signals and then runs load, which sets the defaults through the same handlers a
 * click would use. The flange and steel options pick one of four size lists through Г1–Г4, and
 * each of these refills N and recomputes. The mode option swaps the captions of the L box and the
 * result box. Raschet turns the current controls into displayed values, and every edit of N, K or
 * L leads to it.
 */
#include "rolled/forma25_window.h"

#include "common/controls_ui.h"
#include "common/form_ui.h"
#include "common/messages_ui.h"
#include "common/topmost_ui.h"
#include "rolled/bent_channel.h"
#include "rolled/bent_channel_table.h"
#include "rolled/section_controls_ui.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr QRgb kDarkRed = qRgb(0x80, 0, 0);
constexpr QRgb kPurple = qRgb(0x80, 0, 0x80);
constexpr QRgb kGreen = qRgb(0, 0x80, 0);

QRadioButton* colouredOption(
    QWidget* parent, const QString& name, const QString& text, QRgb colour, int left, int top, int width, int height)
{
    QRadioButton* option = makeOption(parent, name, text, left, top, width, height);
    setTextColour(option, colour);
    return option;
}

// The headings of the three option pairs: right-aligned and underlined.
void heading(
    QWidget* parent, const QString& name, const QString& text, QRgb colour, int left, int top, int width, int height)
{
    QLabel* label = makeLabel(parent, name, text, left, top, width, height, Qt::AlignRight | Qt::AlignVCenter);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    setTextColour(label, colour);
}

// Every entry and result box in the window has the same 1095 by 285 size; only its place, starting
// text and allowed keys differ.
QLineEdit* centredField(
    QWidget* parent, const QString& name, const QString& text, int left, int top, const QString& allowedKeys)
{
    QLineEdit* field = makeField(parent, name, text, left, top, 1095, 285, allowedKeys);
    field->setAlignment(Qt::AlignCenter);
    return field;
}

} // namespace

// load runs last because it checks options and calls handlers that read and write controls made by
// createControls.
Форма25::Форма25()
{
    setupWindow(this, QStringLiteral("Форма25"), QStringLiteral("Швеллер стальной гнутый"),
        QStringLiteral(":/rolled/bentchannel_icon.svg"));
    setFont(sansFont(8.25, true));
    setWindowColour(this, qRgb(255, 255, 255));
    createControls();
    connectControls();
    load();
}

void Форма25::createControls()
{
    // The client area is sized first, so setFixedSize freezes the window at the size just set.
    resizeClientTw(this, 5865, 5280);
    setFixedSize(size());

    heading(this, QStringLiteral("Метка3"), QStringLiteral("Считать"), kDarkRed, 0, 120, 975, 255);
    Опция1 = colouredOption(
        this, QStringLiteral("Опция1"), QStringLiteral("массу по длине"), kDarkRed, 1200, 120, 1815, 255);
    Опция2 = colouredOption(
        this, QStringLiteral("Опция2"), QStringLiteral("длину по массе"), kDarkRed, 3120, 120, 2055, 255);
    heading(this, QStringLiteral("Метка4"), QStringLiteral("швеллер"), kPurple, 120, 480, 855, 255);
    // Each option pair gets its own parent because Qt radio buttons are exclusive only among
    // siblings. Опция1/2 on the window, Опция3/4 in Рисунок1 and Опция5/6 in Рисунок3 therefore
    // form three independent choices.
    auto* Рисунок1 = makeControl<QWidget>(this, QStringLiteral("Рисунок1"));
    placeTw(Рисунок1, 1200, 480, 3975, 255);
    Опция3
        = colouredOption(Рисунок1, QStringLiteral("Опция3"), QStringLiteral("равнополочный"), kPurple, 0, 0, 1815, 255);
    Опция4 = colouredOption(
        Рисунок1, QStringLiteral("Опция4"), QStringLiteral("неравнополочный"), kPurple, 1920, 0, 2055, 255);
    heading(this, QStringLiteral("Метка5"), QStringLiteral("из стали"), kGreen, 120, 840, 855, 255);
    auto* Рисунок3 = makeControl<QWidget>(this, QStringLiteral("Рисунок3"));
    placeTw(Рисунок3, 960, 840, 4935, 495);
    Опция5 = colouredOption(Рисунок3, QStringLiteral("Опция5"), QStringLiteral("углеродистой кипящей и полуспокойной"),
        kGreen, 240, 0, 4095, 255);
    Опция6 = colouredOption(Рисунок3, QStringLiteral("Опция6"),
        QStringLiteral("углеродистой спокойной и низколегированной"), kGreen, 240, 240, 4695, 255);
    fitOptionCaptions({ Опция5, Опция6 });

    Метка7 = makeLabel(
        this, QStringLiteral("Метка7"), QStringLiteral("h    -    b    -    S   -   R"), 2880, 1440, 2535, 255);
    N = makeControl<QComboBox>(this, QStringLiteral("N"));
    placeTw(N, 2880, 1680, 2655, 315);
    Метка2 = makeLabel(
        this, QStringLiteral("Метка2"), QStringLiteral("длина, мм"), 3120, 2160, 1095, 255, Qt::AlignCenter);
    L = centredField(this, QStringLiteral("L"), QStringLiteral("1000"), 4320, 2160, QStringLiteral("1234567890.,"));
    QLabel* Метка8 = makeLabel(this, QStringLiteral("Метка8"), QStringLiteral("количество"), 3120, 2520, 1095, 255);
    K = centredField(this, QStringLiteral("K"), QStringLiteral("1"), 4320, 2520, QStringLiteral("1234567890"));
    QLabel* Метка6 = makeLabel(this, QStringLiteral("Метка6"), QStringLiteral("площадь поперечного сечения"), 3120,
        3480, 2295, 495, Qt::AlignLeft | Qt::AlignTop);
    FF = centredField(this, QStringLiteral("FF"), QString(), 4440, 3720, QString());
    Метка1 = makeLabel(
        this, QStringLiteral("Метка1"), QStringLiteral("масса, кг"), 3240, 4200, 1095, 255, Qt::AlignCenter);
    MM = centredField(this, QStringLiteral("MM"), QString(), 4440, 4200, QString());
    // With wrapping, a caption longer than its box breaks onto another line instead of being cut
    // off; Метка6 is given two lines of height for this.
    for (QLabel* caption : { Метка2, Метка8, Метка6, Метка1 })
        caption->setWordWrap(true);
    QPushButton* exit = makeExitButton(this, QStringLiteral("Комманда2"), 4320, 4680, 1215, 375);
    exit->setFont(sansFont(9.75));
    setButtonColour(exit, qRgb(0xFF, 0xC0, 0xC0));

    // The unequal-flange sketch lies beneath the equal-flange one, which is
    // hidden for unequal flanges; the dimension boxes lie above both.
    const QSize sketchPixels(175, 250);
    Рисунок4 = makeSketch(this, QStringLiteral("Рисунок4"), QStringLiteral(":/rolled/bentchannel_unequal.svg"),
        sketchPixels, 120, 1320, 2655, 3855);
    Рисунок2 = makeSketch(this, QStringLiteral("Рисунок2"), QStringLiteral(":/rolled/bentchannel_equal.svg"),
        sketchPixels, 120, 1320, 2655, 3855);
    for (QLabel* sketch : { Рисунок4, Рисунок2 }) {
        sketch->setFrameShape(QFrame::Box);
        sketch->setAlignment(Qt::AlignCenter);
    }
    h = makeSketchField(this, QStringLiteral("h"), 200, 1560, 615, 200);
    b1 = makeSketchField(this, QStringLiteral("b1"), 1280, 1560, 615, 200);
    S = makeSketchField(this, QStringLiteral("S"), 1440, 3000, 615, 200);
    R1 = makeSketchField(this, QStringLiteral("R1"), 1920, 3480, 855, 200);
    b = makeSketchField(this, QStringLiteral("b"), 1320, 4760, 615, 200);

    // The state box has no place in the design; it is hidden anyway.
    m_pin = makePin(this, QStringLiteral("Рисунок5"), 5280, 120, 5280, 120);

    setTabOrder(N, L);
    setTabOrder(L, K);
    setTabOrder(K, exit);
    setTabOrder(exit, Опция1);
    setTabOrder(Опция1, Опция2);
    setTabOrder(Опция2, MM);
}

void Форма25::connectControls()
{
    // activated comes only from user picks, so refills do not trigger it and call Raschet
    // themselves instead. Each keystroke in K or L recomputes at once.
    connect(N, &QComboBox::activated, this, &Форма25::Raschet);
    connect(K, &QLineEdit::textChanged, this, &Форма25::Raschet);
    connect(L, &QLineEdit::textChanged, this, &Форма25::Raschet);
    connect(Опция1, &QRadioButton::clicked, this, &Форма25::chooseMode);
    connect(Опция2, &QRadioButton::clicked, this, &Форма25::chooseMode);
    connect(Опция3, &QRadioButton::clicked, this, &Форма25::chooseEqualFlange);
    connect(Опция4, &QRadioButton::clicked, this, &Форма25::chooseUnequalFlange);
    connect(Опция5, &QRadioButton::clicked, this, &Форма25::chooseSteel);
    connect(Опция6, &QRadioButton::clicked, this, &Форма25::chooseSteel);
    sendToXOnDoubleClick(MM, this);
    sendToXOnDoubleClick(FF, this);
}

void Форма25::load()
{
    // Checking an option does not emit clicked, so each default is checked and then its handler is
    // called by hand.
    fillSilently(Опция1, [this] { Опция1->setChecked(true); });
    // N has no rows yet, so the count check in chooseMode skips the computation here.
    chooseMode();
    fillSilently(Опция3, [this] { Опция3->setChecked(true); });
    // The steel default is set only afterwards, so this call may fill the Г2 list. chooseSteel
    // then refills N from both settled options and ends on Г1.
    chooseEqualFlange();
    fillSilently(Опция5, [this] { Опция5->setChecked(true); });
    chooseSteel();
    m_pin->start(true);
    N->setFocus();
}

void Форма25::Г1() { fillSizes(BentChannelList::Г1); }

void Форма25::Г2() { fillSizes(BentChannelList::Г2); }

void Форма25::Г3() { fillSizes(BentChannelList::Г3); }

void Форма25::Г4() { fillSizes(BentChannelList::Г4); }

// Selects row 0 and recomputes once for it. On a list with no rows, setCurrentIndex(0) leaves
// index -1, and Raschet then runs on an empty size text.
void Форма25::fillSizes(BentChannelList list)
{
    fillSilently(N, [this, list] {
        N->clear();
        N->addItems(bentChannelRows(list));
        N->setCurrentIndex(0);
    });
    Raschet();
}

// In mass mode L holds a length (1000 mm) and the result is a mass. Otherwise L holds a mass (1
// kg) and the result is a length, so the two captions trade texts.
void Форма25::chooseMode()
{
    const bool massMode = Опция1->isChecked();
    Метка2->setText(massMode ? QStringLiteral("длина, мм") : QStringLiteral("масса, кг"));
    Метка1->setText(massMode ? QStringLiteral("масса, кг") : QStringLiteral("длина, мм"));
    // The new value runs the computation once, also when L already held it,
    // so that MM never keeps a result of the other mode.
    fillSilently(L, [this, massMode] { L->setText(massMode ? QStringLiteral("1000") : QStringLiteral("1")); });
    if (N->count() > 0)
        Raschet();
}

// Showing Рисунок2 covers the unequal sketch beneath it, and hiding b1 removes the width the
// equal-flange caption leaves out.
void Форма25::chooseEqualFlange()
{
    if (Опция5->isChecked())
        Г1();
    else
        Г2();
    Метка7->setText(QStringLiteral("h    -    b    -    S   -   R"));
    Рисунок2->show();
    b1->hide();
}

// Hiding Рисунок2 uncovers Рисунок4, and b1 reappears because Метка7 now lists b1 among the row's
// dimensions.
void Форма25::chooseUnequalFlange()
{
    if (Опция5->isChecked())
        Г3();
    else
        Г4();
    Метка7->setText(QStringLiteral("h   -   b   -   b1  -  S  -  R"));
    Рисунок2->hide();
    b1->show();
}

// Equal flanges take Г1 for Опция5 and Г2 for Опция6; unequal flanges take Г3 and Г4. The sketch
// and Метка7 stay as the flange handlers left them.
void Форма25::chooseSteel()
{
    const bool rimmed = Опция5->isChecked();
    if (Опция3->isChecked())
        rimmed ? Г1() : Г2();
    else
        rimmed ? Г3() : Г4();
}

// Every field of the outcome is copied, so a box the outcome leaves empty is cleared.
// ShowInputError is called only for InputError.
void Форма25::Raschet()
{
    const BentChannelOutcome out
        = computeBentChannel({ N->currentText(), Опция3->isChecked(), K->text(), L->text(), Опция1->isChecked() });
    h->setText(out.h);
    b->setText(out.b);
    b1->setText(out.b1);
    S->setText(out.S);
    R1->setText(out.R1);
    FF->setText(out.FF);
    MM->setText(out.MM);
    if (out.failure == BentChannelFailure::InputError)
        ShowInputError(this);
}
