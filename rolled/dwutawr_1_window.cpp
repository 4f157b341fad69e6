/*
 * Builds the I-beam window and refreshes it from its controls. Every change to count K, length L,
 * the beam number or the mode reaches AA, which hands these four values to computeIBeam and writes
 * the returned sizes onto the labels over the sketch, the mass or length into Текст1 and the
 * cross-section area into Текст2. The constructor makes the controls before connecting them, and
 * load checks the mass mode and picks the first beam before the first AA.
 */
#include "rolled/dwutawr_1_window.h"

#include "common/controls_ui.h"
#include "common/form_ui.h"
#include "common/lists_ui.h"
#include "common/mode_captions_ui.h"
#include "common/topmost_ui.h"
#include "rolled/ibeam.h"
#include "rolled/ibeam_table.h"
#include "rolled/section_controls_ui.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Returns the field it was given, so a field can be made and centred in one expression.
QLineEdit* centred(QLineEdit* field)
{
    field->setAlignment(Qt::AlignCenter);
    return field;
}

} // namespace

Dwutawr_1::Dwutawr_1()
{
    setupWindow(this, QStringLiteral("Dwutawr_1"), QStringLiteral("Двутавры по ГОСТ 8239-89"),
        QStringLiteral(":/rolled/ibeam_icon.svg"));
    setFont(sansFont(8.25, true));
    createControls();
    connectControls();
    load();
}

void Dwutawr_1::createControls()
{
    resizeClientTw(this, 5640, 3570);
    setFixedSize(size());

    auto* Рамка1 = makeFrame(this, QStringLiteral("Рамка1"), QStringLiteral("Считать"), 120, 120, 2175, 855);
    setBackgroundColour(Рамка1, qRgb(255, 255, 255));
    Опция1 = makeOption(Рамка1, QStringLiteral("Опция1"), QStringLiteral("массу по длине"), 240, 240, 1815, 255);
    Опция2 = makeOption(Рамка1, QStringLiteral("Опция2"), QStringLiteral("длину по массе"), 240, 480, 1815, 255);
    setTextColour(Опция1, qRgb(128, 0, 0));
    setTextColour(Опция2, qRgb(128, 0, 0));

    Метка8 = makeLabel(this, QStringLiteral("Метка8"), QStringLiteral("Длина, мм"), 120, 1080, 1095, 255);
    L = centred(makeField(
        this, QStringLiteral("L"), QStringLiteral("1000"), 1200, 1080, 1095, 285, QStringLiteral("1234567890.,")));
    makeLabel(this, QStringLiteral("Метка6"), QStringLiteral("Количество"), 120, 1440, 1215, 255);
    K = centred(
        makeField(this, QStringLiteral("K"), QStringLiteral("1"), 1560, 1440, 735, 285, QStringLiteral("1234567890")));
    makeLabel(this, QStringLiteral("Метка7"), QStringLiteral("№  двутавра"), 120, 1920, 2055, 255);
    Комбо1 = makeControl<QComboBox>(this, QStringLiteral("Комбо1"));
    Комбо1->setEditable(true);
    Комбо1->setInsertPolicy(QComboBox::NoInsert);
    // The list is filled without signals and the edit text set to a placeholder; load replaces it
    // with the first beam's number.
    fillSilently(Комбо1, [this] {
        Комбо1->addItems(ibeamNumbers());
        Комбо1->setEditText(QStringLiteral("Комбо1"));
    });
    placeTw(Комбо1, 1560, 1920, 735, 315);
    // Keys are filtered on the box and on its line edit, which receives the typing when the box is
    // editable.
    installKeyFilter(Комбо1, QString());
    installKeyFilter(Комбо1->lineEdit(), QString());
    auto* Строка1 = makeControl<QFrame>(this, QStringLiteral("Строка1"));
    Строка1->setFrameShape(QFrame::HLine);
    Строка1->setLineWidth(2);
    placeTw(Строка1, 120, 2385, 2160, 30);
    Метка9 = makeLabel(this, QStringLiteral("Метка9"), QStringLiteral("Длина, мм"), 120, 2640, 1095, 255);
    Текст1 = centred(
        makeField(this, QStringLiteral("Текст1"), QStringLiteral("текст1"), 1200, 2640, 1095, 285, QString()));
    makeLabel(this, QStringLiteral("Метка12"), QStringLiteral("Площадь поперечного \nсечения, кв. см.\n"), 120, 3000,
        2295, 615, Qt::AlignLeft | Qt::AlignTop);
    // The area box takes typing (the next computation overwrites it).
    Текст2 = centred(makeControl<QLineEdit>(this, QStringLiteral("Текст2")));
    Текст2->setText(QStringLiteral("текст2"));
    placeTw(Текст2, 2160, 3120, 1095, 285);
    QPushButton* exit = makeExitButton(this, QStringLiteral("Комманда2"), 4320, 3000, 1095, 375);
    exit->setFont(sansFont(9.75, true));
    setButtonColour(exit, qRgb(255, 192, 192));

    auto* Рисунок1 = makeControl<QLabel>(this, QStringLiteral("Рисунок1"));
    setBackgroundColour(Рисунок1, qRgb(255, 255, 255));
    Рисунок1->setFrameShape(QFrame::Box);
    Рисунок1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Рисунок1->setPixmap(picture(QStringLiteral(":/rolled/ibeam_section.svg"), QSize(194, 180)));
    placeTw(Рисунок1, 2400, 120, 3015, 2775);
    m_pin = makePin(Рисунок1, QStringLiteral("Рисунок3"), 2520, 120, 2160, 120);
    setBackgroundColour(m_pin, palette().color(QPalette::Button).rgb());
    const Qt::Alignment middle = Qt::AlignCenter;
    // The dimension labels are children of the sketch, placed in its own coordinates; their
    // placeholder texts are overwritten by AA during load.
    Метка1 = makeLabel(Рисунок1, QStringLiteral("Метка1"), QStringLiteral("Метка1"), 600, 100, 1335, 255, middle);
    Метка10 = makeLabel(Рисунок1, QStringLiteral("Метка10"), QStringLiteral("Метка10"), 120, 870, 735, 255, middle);
    Метка3 = makeLabel(Рисунок1, QStringLiteral("Метка3"), QStringLiteral("Метка3"), 1560, 960, 1215, 255, middle);
    Метка2 = makeLabel(Рисунок1, QStringLiteral("Метка2"), QStringLiteral("Метка2"), 240, 1370, 855, 255, middle);
    Метка4 = makeLabel(Рисунок1, QStringLiteral("Метка4"), QStringLiteral("Метка4"), 1680, 1370, 1095, 255, middle);
    Метка5 = makeLabel(Рисунок1, QStringLiteral("Метка5"), QStringLiteral("Метка5"), 1800, 1680, 1095, 255, middle);
    Метка11 = makeLabel(Рисунок1, QStringLiteral("Метка11"), QStringLiteral("Метка11"), 120, 1800, 975, 255, middle);
}

void Dwutawr_1::connectControls()
{
    connect(K, &QLineEdit::textChanged, this, &Dwutawr_1::AA);
    connect(L, &QLineEdit::textChanged, this, &Dwutawr_1::AA);
    // activated comes only from a user's pick, so the programmatic selection in load does not
    // trigger it; load calls AA itself.
    connect(Комбо1, &QComboBox::activated, this, &Dwutawr_1::AA);
    // A number shortened to no beam finds no row: the run empties the sketch
    // and both results, without a message.
    onListTextEdited(Комбо1, this, [this] { AA(); }, [this] { AA(); });
    // clicked comes only from the user, so load's setChecked inside fillSilently runs no handler
    // and load calls chooseMassFromLength directly.
    connect(Опция1, &QRadioButton::clicked, this, &Dwutawr_1::chooseMassFromLength);
    connect(Опция2, &QRadioButton::clicked, this, &Dwutawr_1::chooseLengthFromMass);
    sendToXOnDoubleClick(Текст1, this);
    sendToXOnDoubleClick(Текст2, this);
}

void Dwutawr_1::load()
{
    setWindowColour(this, qRgb(245, 245, 245));
    m_pin->start(true);
    fillSilently(Опция1, [this] { Опция1->setChecked(true); });
    chooseMassFromLength();
    // Selecting index 0 and copying its text into the edit field replaces the placeholder, so AA
    // sees a real beam number.
    fillSilently(Комбо1, [this] {
        Комбо1->setCurrentIndex(0);
        Комбо1->setEditText(Комбо1->itemText(0));
    });
    AA();
}

void Dwutawr_1::chooseMassFromLength()
{
    showModeCaptions(Метка8, Метка9, true);
    // Each mode starts L at its own default, 1000 in mass mode and 1 in length mode; AA is also
    // called directly, so the result follows the mode change even when L already held that value.
    L->setText(QStringLiteral("1000"));
    AA();
}

void Dwutawr_1::chooseLengthFromMass()
{
    showModeCaptions(Метка8, Метка9, false);
    L->setText(QStringLiteral("1"));
    AA();
}

void Dwutawr_1::AA()
{
    // The fourth value is true when mass is computed from length.
    const IBeamOutcome out = computeIBeam({ Комбо1->currentText(), K->text(), L->text(), Опция1->isChecked() });
    // Each returned dimension goes to the label at its place on the sketch.
    Метка1->setText(out.b);
    Метка2->setText(out.h);
    Метка3->setText(out.s);
    Метка4->setText(out.t);
    Метка5->setText(out.quarter);
    Метка10->setText(out.R);
    Метка11->setText(out.r);
    // Текст1 holds the mass or the length, Текст2 the area.
    Текст1->setText(out.result);
    Текст2->setText(out.area);
}
