/*
 * Builds the bent-angle window, whose option pairs for mode, leg kind and steel class decide which
 * size rows fill the editable list N. Every handler leads to AA, which turns N, K, L and the
 * options into the sketch boxes, the area and the result. The list is refilled with no selection
 * and shows the bentAngleNoSize placeholder until a size is picked or typed. load sets the
 * defaults by checking options and calling their handlers, because checking alone sends no click.
 */
#include "rolled/forma42_window.h"

#include "common/controls_ui.h"
#include "common/form_ui.h"
#include "common/lists_ui.h"
#include "common/messages_ui.h"
#include "common/topmost_ui.h"
#include "rolled/bent_angle.h"
#include "rolled/section_controls_ui.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr QRgb kModeText = qRgb(128, 0, 0);

// The dimension boxes sit on the sketch and only display values. They are read-only and
// unfocusable so Tab skips them, and they have no text margins and a smaller face so more text
// fits their narrow width.
QLineEdit* sketchBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
    Qt::Alignment align = Qt::AlignCenter)
{
    QLineEdit* box = makeSketchField(parent, name, left, top, width, height, align);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setTextMargins(0, 0, 0, 0);
    box->setFont(sansFont(7.5, true));
    return box;
}

QLineEdit* whiteField(
    QWidget* parent, const QString& name, const QString& text, int left, int top, const QString& allowedKeys)
{
    QLineEdit* field = makeField(parent, name, text, left, top, 1095, 285, allowedKeys);
    field->setAlignment(Qt::AlignCenter);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::white);
    field->setPalette(palette);
    return field;
}

} // namespace

// setupWindow runs inside createControls here, so the title, icon and font exist before any
// control is made.
Форма42::Форма42()
{
    createControls();
    connectControls();
    load();
}

void Форма42::createControls()
{
    setupWindow(
        this, QStringLiteral("Форма42"), QStringLiteral("Уголок гнутый"), QStringLiteral(":/rolled/angle_icon.svg"));
    setFont(sansFont(8.25, true));
    // Frames, options and labels share the window's colour; the text boxes
    // stay white.
    setWindowColour(this, qRgb(255, 224, 192));
    resizeClientTw(this, 5100, 6060);
    setFixedSize(size());

    // Each option pair lives in its own frame, and Qt keeps radio buttons exclusive only among
    // siblings, so the three pairs choose independently.
    Рамка1 = makeFrame(this, QStringLiteral("Рамка1"), QStringLiteral("Считать"), 120, 120, 4335, 495);
    setTextColour(Рамка1, kModeText);
    Опция1 = makeOption(Рамка1, QStringLiteral("Опция1"), QStringLiteral("массу по длине"), 120, 240, 1815, 195);
    Опция2 = makeOption(Рамка1, QStringLiteral("Опция2"), QStringLiteral("длину по массе"), 2400, 240, 1815, 195);

    m_pin = makePin(this, QStringLiteral("Рисунок3"), 4560, 240, 3360, 5640);
    setBackgroundColour(m_pin, qRgb(255, 255, 255));

    Рамка2 = makeFrame(this, QStringLiteral("Рамка2"), QStringLiteral("Уголок"), 120, 600, 4815, 495);
    Опция3 = makeOption(Рамка2, QStringLiteral("Опция3"), QStringLiteral("равнополочный"), 120, 240, 1935, 195);
    // Wider than designed, up to the frame's edge: the desktop font needs
    // the room.
    Опция4 = makeOption(Рамка2, QStringLiteral("Опция4"), QStringLiteral("неравнополочный"), 2520, 240, 2175, 195);
    fitOptionCaptions({ Опция3, Опция4 });

    Рамка3 = makeFrame(this, QStringLiteral("Рамка3"), QStringLiteral("Сталь"), 120, 1200, 4815, 1695);
    // The long class texts wrap inside their option boxes, in the regular
    // face.
    Опция5 = makeControl<WrappingRadioButton>(Рамка3, QStringLiteral("Опция5"));
    Опция5->setText(QStringLiteral("Углеродистая кипящая и полуспокойная обыкновенного качества. Качественная с "
                                   "временным сопротивлением разрыву не более 460 Н/кв. мм"));
    placeTw(Опция5, 120, 240, 4455, 615);
    Опция6 = makeControl<WrappingRadioButton>(Рамка3, QStringLiteral("Опция6"));
    Опция6->setText(QStringLiteral("Углеродистая полуспокойная и спокойная обыкновенного качества. Качественная с "
                                   "временным сопротивлением разрыву более 460 Н/кв. мм"));
    placeTw(Опция6, 120, 840, 4575, 735);
    for (QRadioButton* option : { Опция5, Опция6 })
        option->setFont(sansFont(8.25, false));

    Рисунок1 = makeSketch(this, QStringLiteral("Рисунок1"), QStringLiteral(":/rolled/angle_sketch.svg"),
        QSize(tw(2295), tw(2895)), 240, 3000, 2295, 2895);
    setBackgroundColour(Рисунок1, qRgb(255, 255, 255));
    Рисунок1->setFrameShape(QFrame::Box);
    b1 = sketchBox(Рисунок1, QStringLiteral("b1"), 120, 200, 735, 200);
    s = sketchBox(Рисунок1, QStringLiteral("s"), 1200, 680, 855, 200, Qt::AlignLeft | Qt::AlignVCenter);
    R1 = sketchBox(Рисунок1, QStringLiteral("R1"), 1440, 1400, 735, 200);
    b = sketchBox(Рисунок1, QStringLiteral("b"), 1000, 2460, 735, 200);

    Метка1 = makeLabel(this, QStringLiteral("Метка1"), QStringLiteral("Метка1"), 2880, 3000, 1815, 255);
    N = makeControl<QComboBox>(this, QStringLiteral("N"));
    // Typed sizes are neither added as rows nor completed, so the edit text reaches AA exactly as
    // typed. It starts out as the no-size placeholder.
    N->setEditable(true);
    N->setInsertPolicy(QComboBox::NoInsert);
    N->setCompleter(nullptr);
    N->setEditText(bentAngleNoSize());
    placeTw(N, 2760, 3240, 2175, 315);

    Метка2 = makeLabel(
        this, QStringLiteral("Метка2"), QStringLiteral("длина, мм"), 2760, 3600, 1095, 255, Qt::AlignCenter);
    L = whiteField(this, QStringLiteral("L"), QStringLiteral("1000"), 3840, 3600, QStringLiteral("1234567890.,"));
    Метка8 = makeLabel(this, QStringLiteral("Метка8"), QStringLiteral("количество"), 2760, 3960, 1095, 255);
    K = whiteField(this, QStringLiteral("K"), QStringLiteral("1"), 3840, 3960, QStringLiteral("1234567890"));
    Метка6 = makeLabel(
        this, QStringLiteral("Метка6"), QStringLiteral("площадь поперечного сечения"), 2760, 4440, 2295, 495);
    Метка6->setWordWrap(true);
    FF = whiteField(this, QStringLiteral("FF"), QString(), 3840, 4680, QString());
    Метка3 = makeLabel(
        this, QStringLiteral("Метка3"), QStringLiteral("масса, кг"), 2760, 5160, 1095, 255, Qt::AlignCenter);
    MM = whiteField(this, QStringLiteral("MM"), QString(), 3840, 5160, QString());

    Комманда2 = makeExitButton(this, QStringLiteral("Комманда2"), 3960, 5520, 975, 375);
    Комманда2->setFont(sansFont(9.75, false));
    setButtonColour(Комманда2, qRgb(255, 192, 192));
}

void Форма42::connectControls()
{
    sendToXOnDoubleClick(FF, this);
    sendToXOnDoubleClick(MM, this);

    connect(N, &QComboBox::activated, this, [this] { AA(); });
    // While a size is being typed no result of the last one stays, and no
    // message comes with each key; the count and length boxes then take the
    // typed size as it stands.
    onListTextEdited(N, this, [this] { AA(); }, [this] {
        for (QLineEdit* box : { b, b1, s, R1, FF, MM })
            box->clear();
    });
    connect(K, &QLineEdit::textChanged, this, [this] { AA(); });
    connect(L, &QLineEdit::textChanged, this, [this] { AA(); });
    connect(Опция1, &QRadioButton::clicked, this, &Форма42::massFromLengthClicked);
    connect(Опция2, &QRadioButton::clicked, this, &Форма42::lengthFromMassClicked);
    connect(Опция3, &QRadioButton::clicked, this, &Форма42::equalLegsClicked);
    connect(Опция4, &QRadioButton::clicked, this, &Форма42::unequalLegsClicked);
    connect(Опция5, &QRadioButton::clicked, this, &Форма42::lowStrengthClicked);
    connect(Опция6, &QRadioButton::clicked, this, &Форма42::highStrengthClicked);
}

void Форма42::load()
{
    // setChecked emits no clicked signal, so each default is checked and then its handler is
    // called directly.
    Опция1->setChecked(true);
    massFromLengthClicked();
    Опция3->setChecked(true);
    // Опция5 is checked only on the next line, so equalLegsClicked takes the Опция6 branch and
    // fills Г2. lowStrengthClicked then sees equal legs and low strength and refills with Г1.
    equalLegsClicked();
    Опция5->setChecked(true);
    lowStrengthClicked();
    m_pin->start(true);
}

// Leaves no row selected and puts the placeholder back, so a size from the old list is never shown
// against the new one. It does not recompute; the click handlers call AA after it.
void Форма42::fillSizes(const QStringList& rows)
{
    fillSilently(N, [&] {
        N->clear();
        N->addItems(rows);
        N->setCurrentIndex(-1);
        N->setEditText(bentAngleNoSize());
    });
}

void Форма42::Г1() { fillSizes(bentAngleRows(AngleLegs::Equal, AngleSteel::UpTo460)); }

void Форма42::Г2() { fillSizes(bentAngleRows(AngleLegs::Equal, AngleSteel::Over460)); }

void Форма42::Г3() { fillSizes(bentAngleRows(AngleLegs::Unequal, AngleSteel::UpTo460)); }

void Форма42::Г4() { fillSizes(bentAngleRows(AngleLegs::Unequal, AngleSteel::Over460)); }

// Метка2 is the caption of L and Метка3 the caption of MM. In this mode L is a length, 1000 mm by
// default, and MM is a mass.
void Форма42::massFromLengthClicked()
{
    Метка2->setText(QStringLiteral("длина, мм"));
    Метка3->setText(QStringLiteral("масса, кг"));
    L->setText(QStringLiteral("1000"));
    MM->clear();
}

// This mode mirrors the mass mode: L becomes a mass of 1 kg by default, and MM becomes a length.
void Форма42::lengthFromMassClicked()
{
    Метка3->setText(QStringLiteral("длина, мм"));
    Метка2->setText(QStringLiteral("масса, кг"));
    L->setText(QStringLiteral("1"));
    MM->clear();
}

// The list follows the steel option: Опция5 gives Г1 and Опция6 gives Г2. AA then recomputes
// against the refilled list, which has no selection yet.
void Форма42::equalLegsClicked()
{
    Опция5->isChecked() ? Г1() : Г2();
    AA();
    Метка1->setText(QStringLiteral("b  -  s  -  R"));
}

void Форма42::unequalLegsClicked()
{
    Опция5->isChecked() ? Г3() : Г4();
    AA();
    Метка1->setText(QStringLiteral("b  -  b1 -  s  -  R"));
}

// Changing the steel keeps the leg kind: equal legs take Г1 for this class and unequal legs take
// Г3. Метка1 stays as the leg handlers set it.
void Форма42::lowStrengthClicked()
{
    Опция3->isChecked() ? Г1() : Г3();
    AA();
}

void Форма42::highStrengthClicked()
{
    Опция3->isChecked() ? Г2() : Г4();
    AA();
}

// Reads every input anew on each call, so it can run after any change in any order. Each box is
// overwritten with the outcome's text.
void Форма42::AA()
{
    const BentAngleOutcome out = computeBentAngle({ N->currentText(),
        Опция3->isChecked() ? AngleLegs::Equal : AngleLegs::Unequal, K->text(), L->text(), Опция1->isChecked() });
    b->setText(out.b);
    s->setText(out.s);
    b1->setText(out.b1);
    R1->setText(out.R1);
    // Show each piece from its start even where it fills its box.
    for (QLineEdit* box : { b, s, b1, R1 })
        box->setCursorPosition(0);
    FF->setText(out.FF);
    MM->setText(out.MM);
    if (out.failure == BentAngleFailure::InputError)
        ShowInputError(this);
}
