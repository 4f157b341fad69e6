/*
 * Builds the Шары window in code at twip positions and recomputes through AA on every input
 * change. AA hands the diameter, the amount, the group and the chosen size to computeBalls and
 * writes the three result texts. Опция1 and Опция2 switch between mass from count and count from
 * mass, which changes the labels, the exact-mass box and the keys the amount box accepts. Picking
 * a size writes its diameter into Текст1, and picking a group shows its description in Метка2.
 * Construction order matters, because load sets texts that fire the connected handlers.
 */
#include "rolled/balls_window.h"

#include "common/controls_ui.h"
#include "common/form_ui.h"
#include "common/line_breaks.h"
#include "common/lists_ui.h"
#include "common/number_text.h"
#include "common/topmost_ui.h"
#include "rolled/section_controls_ui.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr QRgb kPurple = qRgb(64, 0, 64);
constexpr QRgb kDarkRed = qRgb(128, 0, 0);

// A centred label that wraps, for captions that run over more than one line.
QLabel* centredLabel(
    QWidget* parent, const QString& name, const QString& text, int left, int top, int width, int height)
{
    QLabel* label = makeLabel(parent, name, text, left, top, width, height, Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

// A centred text box that accepts only allowedKeys, set through makeField.
QLineEdit* centredBox(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
    int height, const QString& allowedKeys)
{
    QLineEdit* box = makeField(parent, name, text, left, top, width, height, allowedKeys);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

} // namespace

Шары::Шары()
{
    createControls();
    connectControls();
    load();
}

void Шары::createControls()
{
    setupWindow(this, QStringLiteral("Шары"), QStringLiteral("Шары"), QStringLiteral(":/rolled/balls_icon.svg"));
    setFont(sansFont(8.25, true));
    // The client area is sized in twips and then fixed at that size.
    resizeClientTw(this, 4080, 5940);
    setFixedSize(size());

    Метка3 = centredLabel(this, QStringLiteral("Метка3"),
        normalizeLineBreaks(QStringLiteral("ШАРЫ СТАЛЬНЫЕ МЕЛЮЩИЕ\r\nДЛЯ ШАРОВЫХ МЕЛЬНИЦ\r\n")), 120, 120, 3375, 495);
    m_pin = makePin(this, QStringLiteral("Рисунок3"), 3480, 120, 3600, 600);

    Рамка1 = makeFrame(this, QStringLiteral("Рамка1"), QStringLiteral("Считать"), 120, 600, 3855, 735);
    Опция1 = makeOption(Рамка1, QStringLiteral("Опция1"), QStringLiteral("массу по количеству"), 240, 240, 3375, 195);
    Опция2 = makeOption(Рамка1, QStringLiteral("Опция2"), QStringLiteral("количество по массе"), 240, 480, 2895, 195);

    Метка1 = makeLabel(this, QStringLiteral("Метка1"), QStringLiteral("Группа"), 120, 1440, 735, 255);
    setTextColour(Метка1, kPurple);
    Комбо1 = makeControl<QComboBox>(this, QStringLiteral("Комбо1"));
    // Editable so that a group can be typed. NoInsert keeps typed text out of the list and there
    // is no completer to finish it, which keeps the textIsEntry check in AA meaningful.
    Комбо1->setEditable(true);
    Комбо1->setInsertPolicy(QComboBox::NoInsert);
    Комбо1->setCompleter(nullptr);
    fillSilently(Комбо1, [this] {
        Комбо1->addItems({ QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4") });
        // A placeholder edit text, replaced by 1 in load.
        Комбо1->setEditText(QStringLiteral("Комбо1"));
    });
    setTextColour(Комбо1, kPurple);
    placeTw(Комбо1, 120, 1680, 735, 315);
    installKeyFilter(Комбо1, QString());
    installKeyFilter(Комбо1->lineEdit(), QString());
    Метка2 = makeLabel(this, QStringLiteral("Метка2"), QStringLiteral("Метка2"), 1080, 1440, 2775, 855);
    Метка2->setWordWrap(true);
    setTextColour(Метка2, kPurple);

    Метка4 = centredLabel(this, QStringLiteral("Метка4"), QStringLiteral("Условный диаметр, мм"), 0, 2280, 1335, 495);
    Список1 = makeControl<QListWidget>(this, QStringLiteral("Список1"));
    // Rows follow the order of ballSizes, so the current row is also an index into that table for
    // sizeClicked and ballDesignation.
    for (const BallSize& size : ballSizes())
        Список1->addItem(QString::fromUtf16(size.item));
    placeTw(Список1, 240, 2760, 735, 2595);

    // A count takes digits only, a mass separators too (connectControls).
    const QString decimals = QStringLiteral("1234567890.,");
    Метка8 = centredLabel(this, QStringLiteral("Метка8"), QStringLiteral("Количество"), 1440, 2320, 1215, 255);
    Текст5 = centredBox(this, QStringLiteral("Текст5"), QStringLiteral("1"), 2760, 2280, 1095, 285, decimals);
    Метка5 = centredLabel(
        this, QStringLiteral("Метка5"), QStringLiteral("Номинальный диаметр, мм"), 1080, 3000, 1455, 495);
    setTextColour(Метка5, kDarkRed);
    // This placeholder, like those of Текст3, Текст6 and Текст4, is replaced by load and AA during
    // construction.
    Текст1 = centredBox(this, QStringLiteral("Текст1"), QStringLiteral("Текст1"), 1320, 3480, 1095, 285, decimals);
    setTextColour(Текст1, kDarkRed);
    Текст1->setToolTip(QStringLiteral("Можете ввести произвольный диаметр шара"));
    Метка7 = centredLabel(
        this, QStringLiteral("Метка7"), QStringLiteral("Расчетная номинальная масса, кг"), 1200, 4030, 1455, 735);
    Текст3 = centredBox(this, QStringLiteral("Текст3"), QStringLiteral("Текст3"), 1320, 4680, 1215, 285, QString());
    Метка9
        = centredLabel(this, QStringLiteral("Метка9"), QStringLiteral("Уточненная масса, кг"), 2640, 4200, 1455, 495);
    Текст6 = centredBox(this, QStringLiteral("Текст6"), QStringLiteral("Текст6"), 2760, 4680, 1215, 285, QString());

    Комманда2 = makeExitButton(this, QStringLiteral("Комманда2"), 2760, 5040, 1215, 375);
    setButtonColour(Комманда2, qRgb(255, 192, 128));
    Текст4 = centredBox(this, QStringLiteral("Текст4"), QStringLiteral("Текст4"), 240, 5520, 3735, 285, QString());
    setTextColour(Текст4, qRgb(255, 255, 192));
    setBackgroundColour(Текст4, qRgb(0, 0, 64));
}

void Шары::connectControls()
{
    connect(Опция1, &QRadioButton::clicked, this, &Шары::massModeClicked);
    connect(Опция2, &QRadioButton::clicked, this, &Шары::countModeClicked);
    connect(Комбо1, &QComboBox::activated, this, &Шары::groupClicked);
    onListTextEdited(Комбо1, this, [this] { groupClicked(); }, [this] { AA(); });
    // Both signals call sizeClicked: a click on the row that is already current emits no row
    // change, yet it still puts the table diameter back over a typed one.
    connect(Список1, &QListWidget::currentRowChanged, this, &Шары::sizeClicked);
    connect(Список1, &QListWidget::itemClicked, this, &Шары::sizeClicked);
    connect(Текст1, &QLineEdit::textChanged, this, [this] { AA(); });
    connect(Текст5, &QLineEdit::textChanged, this, [this] { AA(); });

    // A checked Опция1 means a count, so the amount box takes digits only; otherwise a mass may
    // also contain separators.
    connect(Опция1, &QRadioButton::toggled, this, [this](bool count) {
        setAllowedKeys(Текст5, count ? QStringLiteral("1234567890") : QStringLiteral("1234567890.,"));
    });
    sendToXOnDoubleClick(Текст3, this);
}

void Шары::load()
{
    // The window's and the frame's own colours; the text boxes stay white.
    // The options are transparent and so show their frame's colour.
    setWindowColour(this, qRgb(245, 245, 240));
    setWindowColour(Рамка1, qRgb(255, 255, 235));

    Комбо1->setEditText(QStringLiteral("1"));
    Текст1->setText(QStringLiteral("15"));
    Метка2->setText(ballGroupDescription(1));
    m_pin->start(true);
    // If row 0 becomes current here, sizeClicked writes its table diameter over the 15 set above.
    Список1->setCurrentRow(0);
    // setChecked emits toggled, which limits the amount box to digits, but it does not emit
    // clicked, so massModeClicked is called by hand.
    Опция1->setChecked(true);
    massModeClicked();
    AA();
}

// Mass from count: the exact-mass label and box are hidden and the amount starts again at one
// ball.
void Шары::massModeClicked()
{
    Метка8->setText(QStringLiteral("Количество"));
    Метка7->setText(normalizeLineBreaks(QStringLiteral("Расчетная\n\rноминальная\n\rмасса, кг")));
    Метка9->hide();
    Текст6->hide();
    Текст5->setText(QStringLiteral("1"));
    AA();
}

// Count from mass: the amount box is emptied for a mass and gets the focus; AA runs first, with
// that empty amount.
void Шары::countModeClicked()
{
    Метка8->setText(QStringLiteral("Масса . . . . "));
    Метка7->setText(normalizeLineBreaks(QStringLiteral("\n\r\n\rКоличество")));
    Метка9->show();
    Текст6->show();
    Текст5->clear();
    AA();
    Текст5->setFocus();
}

void Шары::groupClicked()
{
    // Only groups reading 1 to 4 change the description. Any other text, or text that can't be
    // read, keeps the last description shown, while AA still recomputes.
    const auto group = parseNumber(Комбо1->currentText());
    for (int g = 1; group && g <= 4; ++g) {
        if (*group == g)
            Метка2->setText(ballGroupDescription(g));
    }
    AA();
}

void Шары::sizeClicked()
{
    // Rows out of range, and table diameters that can't be read, leave Текст1 as it is.
    const int row = Список1->currentRow();
    // The diameter is typed over by the user, so it goes in in the locale's
    // notation.
    if (row >= 0 && row < int(ballSizes().size())) {
        if (const auto d = parseTableNumber(QString::fromUtf16(ballSizes()[row].diameter)))
            Текст1->setText(formatNumber(*d));
    }
    AA();
}

// The options count as count from mass unless Опция1 is checked and Опция2 is not. The outcome's
// texts go straight into the boxes, so a failed outcome, or one without a diameter, empties the
// result, the exact mass and the designation alike.
void Шары::AA()
{
    // A group edited to no entry of the list reads as no group: no
    // designation and so no result.
    const QString group = textIsEntry(Комбо1) ? Комбо1->currentText() : QString();
    const BallsOutcome out = computeBalls(
        { Опция2->isChecked() || !Опция1->isChecked(), Текст1->text(), Текст5->text(), group, Список1->currentRow() });
    Текст3->setText(out.result);
    Текст6->setText(out.exactMass);
    Текст4->setText(out.designation);
}
