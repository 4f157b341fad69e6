/*
 * Builds the copper and brass pipe window and keeps its mass or length result and its designation
 * in step with the controls. The constructor makes the controls and the coloured scheme, wires
 * them, and only then runs load, which checks the defaults and calls each choose method in turn so
 * every explanation and list is filled. The lists depend on one another: the method gives the
 * grades, method and grade give the diameters, and the chosen diameter gives the walls, each
 * refill passing its choice on to the next. Every path ends in AA, which reads all controls into
 * one CopperInput and shows what computeCopperPipes returns.
 */
#include "rolled/copper_pipes_window.h"

#include "common/form_ui.h"
#include "common/lists_ui.h"
#include "common/lead_lines_ui.h"
#include "common/number_text.h"
#include "common/topmost_ui.h"
#include "rolled/pipe_window_ui.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

// Each part of the designation keeps one colour for its box on the scheme, its explanation field
// and its code list, so a field can be matched to its box by colour; the precision colour also
// fills the special-conditions frame.
constexpr QRgb kWindowColour = qRgb(255, 245, 245);
constexpr QRgb kMethodColour = qRgb(255, 255, 255);
constexpr QRgb kPrecisionColour = qRgb(255, 224, 192);
constexpr QRgb kStateColour = qRgb(192, 192, 255);
constexpr QRgb kSizeColour = qRgb(255, 192, 255);
constexpr QRgb kLengthColour = qRgb(192, 255, 192);
constexpr QRgb kGradeColour = qRgb(255, 255, 192);
constexpr QRgb kShapeColour = qRgb(192, 255, 255);
// Captions without a field colour show what lies beneath them.
constexpr QRgb kNoFill = qRgba(0, 0, 0, 0);

// Leads from each box of the scheme down to the field it explains: from the
// middle of the box's lower edge straight down to the field, or down to the
// field's first line and across to its edge.
constexpr LeadSegment kLeads[] = {
    {2940, 1140, 2940, 1320}, {2940, 1320, 2760, 1320}, // Метка11 to Метка14
    {3225, 1140, 3225, 1560}, {3225, 1560, 2760, 1560}, // Метка10 to Метка15
    {3510, 1140, 3510, 1800}, {3510, 1800, 2760, 1800}, // Метка9 to Метка16
    {3750, 1140, 3750, 2220}, {3750, 2220, 2760, 2220}, // Метка18 to Метка20
    {4200, 1140, 4200, 1185},                           // Метка8 to Метка17
    {4725, 1140, 4725, 2820}, {4725, 2820, 2760, 2820}, // Метка7 to Метка19
    {5175, 1140, 5175, 1425},                           // Метка13 to Метка1
    {5670, 1140, 5670, 1185},                           // Метка6 to Форма47
};

// A field of the scheme: filled with the colour of its box.
QLabel* schemeLabel(QWidget* parent, const QString& name, const QString& text, QRgb colour, int left, int top,
                    int width, int height, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    QLabel* label = makeLabel(parent, name, text, left, top, width, height, align);
    // Word wrap lets the longer explanations break across the taller fields, such as the 420 and
    // 540 high ones for precision and state.
    label->setWordWrap(true);
    if (colour != kNoFill)
        setBackgroundColour(label, colour);
    return label;
}

// A drop-down list of codes: no typing, only Backspace.
QComboBox* codeList(QWidget* parent, const QString& name, const QStringList& codes, QRgb colour, int left, int top,
                    int width)
{
    auto* box = makeControl<QComboBox>(parent, name);
    // The box is editable only so that Backspace can cut its text short; NoInsert stops Enter from
    // adding that text as a new item, and AA later tests what remains with textIsEntry.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(codes);
    setBackgroundColour(box, colour);
    setButtonColour(box, colour);
    // The filter goes on the box and on its line edit, since an editable box hands its keys to the
    // line edit.
    installKeyFilter(box, QString());
    installKeyFilter(box->lineEdit(), QString());
    placeTw(box, left, top, width, 315);
    return box;
}

void setLabel(QLabel* label, const std::optional<QString>& text)
{
    // A code the list lacks leaves the explanation as it was.
    if (text)
        label->setText(*text);
}

void chooseFirst(QComboBox* box)
{
    // Index 0 when the list has entries, -1 when it is empty; the caller then runs the matching
    // choose method itself, as load does for each code list.
    fillSilently(box, [box] { box->setCurrentIndex(box->count() > 0 ? 0 : -1); });
}

} // namespace

Трубы_медные::Трубы_медные(QWidget* parent) : QWidget(parent)
{
    // Controls must exist before they are connected, and load comes last because its choose
    // methods read and fill controls made by the earlier steps.
    createControls();
    createDiagram();
    connectControls();
    load();
}

void Трубы_медные::createControls()
{
    setupWindow(this, u"Трубы_медные"_qs, u"Трубы медные"_qs, u":/rolled/copper_icon.svg"_qs);
    resizeClientTw(this, 7305, 5190);
    // The size is fixed because every control and lead sits at an absolute position.
    setFixedSize(size());
    setFont(sansFont(8.25, true));

    // Made first so that it lies beneath every later sibling, with the boxes and fields drawn over
    // it.
    m_leadLines = makeControl<LeadLines>(this, u"m_leadLines"_qs);
    placeTw(m_leadLines, 0, 0, 7305, 5190);
    m_leadLines->setSegments(kLeads);

    Рамка1 = makeFrame(this, u"Рамка1"_qs, u"Способ изготовления"_qs, 120, 120, 6480, 495);
    Опция1 = makeOption(Рамка1, u"Опция1"_qs, u" - тянутые и холоднокатаные (Д)"_qs, 120, 200, 3720, 255);
    Опция2 = makeOption(Рамка1, u"Опция2"_qs, u" - прессованные (Г)"_qs, 3960, 200, 2400, 255);
    Рисунок3 = makePin(this, u"Рисунок3"_qs, 6720, 240, 6720, 4680);

    // The explanation fields: each code list stands right of its caption;
    // the sizes and the grade sit under their boxes of the scheme, between
    // the leads of the state and the length, and the special conditions
    // fill the frame at the right.
    Метка14 = schemeLabel(this, u"Метка14"_qs, u"Способ изготовления: Д, Г"_qs, kMethodColour, 120, 1200, 2640, 240);
    Метка15
        = schemeLabel(this, u"Метка15"_qs, u"Форма сечения: КР (круглая)"_qs, kShapeColour, 120, 1440, 2640, 240);
    // Each explanation starts with the text for a code the table is expected to hold; the
    // dereference needs copperPrecisionText, and the state and length lookups below, to find that
    // code.
    Метка16 = schemeLabel(this, u"Метка16"_qs, *copperPrecisionText(u"Н"_qs), kPrecisionColour, 120, 1680, 2640, 420);
    Комбо2 = codeList(this, u"Комбо2"_qs, copperPrecisionCodes(), kPrecisionColour, 2820, 1710, 720);
    Метка20 = schemeLabel(this, u"Метка20"_qs, *copperStateText(u"М"_qs), kStateColour, 120, 2100, 2640, 540);
    Комбо3 = codeList(this, u"Комбо3"_qs, copperStateCodes(), kStateColour, 2820, 2220, 720);
    Метка19 = schemeLabel(this, u"Метка19"_qs, *copperLengthText(u"НД"_qs), kLengthColour, 120, 2700, 2640, 255);
    Комбо4 = codeList(this, u"Комбо4"_qs, copperLengthCodes(), kLengthColour, 2820, 2670, 720);
    Метка17 = schemeLabel(this, u"Метка17"_qs, u"размеры"_qs, kSizeColour, 3855, 1200, 765, 255, Qt::AlignCenter);
    Метка1 = schemeLabel(this, u"Метка1"_qs, u"Марка"_qs, kGradeColour, 4830, 1440, 720, 255, Qt::AlignCenter);
    // Starts empty: the grades depend on the manufacturing method and are filled by Mater when
    // load chooses the method.
    Комбо1 = codeList(this, u"Комбо1"_qs, {}, kGradeColour, 4830, 1710, 720);

    Форма47 = makeControl<QFrame>(this, u"Форма47"_qs);
    Форма47->setFrameShape(QFrame::Box);
    setBackgroundColour(Форма47, kPrecisionColour);
    placeTw(Форма47, 5610, 1200, 1605, 1575);
    Метка21 = schemeLabel(this, u"Метка21"_qs, u"Особые условия:"_qs, kNoFill, 5670, 1260, 1485, 255);
    // Filled for the length code "НД", the one Метка19 starts with; chooseLengthCode refills it
    // whenever the length code changes.
    Комбо5 = codeList(this, u"Комбо5"_qs, copperSpecialCodes(u"НД"_qs), kPrecisionColour, 5670, 1530, 720);
    // Left empty until chooseSpecial writes the explanation of the chosen special code.
    Метка22 = schemeLabel(this, u"Метка22"_qs, QString(), kNoFill, 5670, 1890, 1485, 840);
    // The special conditions lie inside their frame.
    for (QWidget* w : {static_cast<QWidget*>(Метка21), static_cast<QWidget*>(Комбо5), static_cast<QWidget*>(Метка22)})
        w->raise();

    Метка3 = schemeLabel(this, u"Метка3"_qs, u"Наружный диаметр, мм"_qs, kNoFill, 60, 2985, 960, 600,
                         Qt::AlignCenter);
    // Diameters in Список1 and walls in Список2 share the colour of the scheme's size box.
    Список1 = pipeList(this, u"Список1"_qs, 120, 3600, 855, 1470);
    setBackgroundColour(Список1, kSizeColour);
    Метка4 = schemeLabel(this, u"Метка4"_qs, u"Толщина стенки, мм"_qs, kNoFill, 1020, 2985, 960, 600,
                         Qt::AlignCenter);
    Список2 = pipeList(this, u"Список2"_qs, 1080, 3600, 855, 1470);
    setBackgroundColour(Список2, kSizeColour);

    Рамка2 = makeFrame(this, u"Рамка2"_qs, u"Считать"_qs, 2040, 3120, 5160, 615);
    Опция4 = makeOption(Рамка2, u"Опция4"_qs, u"массу по длине"_qs, 120, 260, 2200, 255);
    Опция5 = makeOption(Рамка2, u"Опция5"_qs, u"длину по массе"_qs, 2520, 260, 2200, 255);

    Метка24 = schemeLabel(this, u"Метка24"_qs, u"Длина, мм"_qs, kNoFill, 2160, 3870, 1000, 255);
    L = makeField(this, u"L"_qs, u"1000"_qs, 3240, 3840, 1200, 315, u"1234567890.,"_qs);
    L->setAlignment(Qt::AlignRight);
    Метка23 = schemeLabel(this, u"Метка23"_qs, u"Количество"_qs, kNoFill, 5040, 3870, 1150, 255);
    K = makeField(this, u"K"_qs, u"1"_qs, 6240, 3840, 900, 315, u"1234567890"_qs);
    K->setAlignment(Qt::AlignRight);

    // Текст1 receives the designation from AA and Текст12 the mass or length; AA clears both when
    // a code list holds text that is not one of its codes.
    Текст1 = makeField(this, u"Текст1"_qs, QString(), 2040, 4200, 5175, 345, QString());
    Текст1->setAlignment(Qt::AlignCenter);
    setTextColour(Текст1, qRgb(255, 255, 255));
    setBackgroundColour(Текст1, qRgb(0, 0, 96));
    Метка25 = schemeLabel(this, u"Метка25"_qs, u"Масса, кг"_qs, kNoFill, 2160, 4710, 1000, 255);
    Текст12 = makeField(this, u"Текст12"_qs, QString(), 3240, 4680, 1500, 315, QString());
    Текст12->setAlignment(Qt::AlignCenter);
    Комманда2 = makeExitButton(this, u"Комманда2"_qs, 6120, 4560, 1095, 435);
}

QLabel* Трубы_медные::diagramBox(const QString& name, const QString& text, QRgb colour, int left, int width)
{
    // Every box shares top 840 and height 300, so its lower edge lies at 840 + 300 = 1140, the y
    // at which each lead in kLeads starts.
    QLabel* box = makeLabel(this, name, text, left, 840, width, 300, Qt::AlignCenter);
    box->setFrameShape(QFrame::Box);
    setBackgroundColour(box, colour);
    return box;
}

void Трубы_медные::createDiagram()
{
    Метка2 = schemeLabel(this, u"Метка2"_qs, u"Схема условного обозначения труб:"_qs, kNoFill, 240, 720, 1980,
                         435);
    // Boxes left to right from 2280; each lead drops from the middle of its
    // box, so the boxes are as wide as keeps the leads apart.
    diagramBox(u"Метка5"_qs, u"Труба"_qs, kLengthColour, 2280, 555);
    // Each box starts where the previous one ends, for example 2280 + 555 = 2835 and 2835 + 240 =
    // 3075, so the row runs unbroken to the last box at 5910.
    diagramBox(u"Метка11"_qs, u"Г"_qs, kMethodColour, 2835, 240);
    diagramBox(u"Метка10"_qs, u"КР"_qs, kShapeColour, 3075, 330);
    diagramBox(u"Метка9"_qs, u"Х"_qs, kPrecisionColour, 3405, 240);
    diagramBox(u"Метка18"_qs, u"Х"_qs, kStateColour, 3645, 240);
    diagramBox(u"Метка8"_qs, u" . . . . "_qs, kSizeColour, 3885, 660);
    diagramBox(u"Метка7"_qs, u"ХХ"_qs, kLengthColour, 4545, 375);
    diagramBox(u"Метка13"_qs, u". . ."_qs, kGradeColour, 4920, 540);
    diagramBox(u"Метка6"_qs, u" . . . "_qs, kPrecisionColour, 5460, 450);
    diagramBox(u"Метка12"_qs, u"ГОСТ 617-90"_qs, kLengthColour, 5910, 1305);
}

void Трубы_медные::connectControls()
{
    // Both method options share one handler, since method() reads which of them is checked.
    onChosen(Опция1, this, [this] { chooseMethod(); });
    onChosen(Опция2, this, [this] { chooseMethod(); });
    // activated fires only on a user's pick, so programmatic index changes in the choose methods
    // never re-enter these handlers.
    connect(Комбо1, &QComboBox::activated, this, &Трубы_медные::chooseGrade);
    onEntryChosen(Список1, this, [this] { chooseDiameter(); });
    // A wall change alters only the result, so it goes straight to AA.
    onEntryChosen(Список2, this, [this] { AA(); });
    connect(Комбо2, &QComboBox::activated, this, &Трубы_медные::choosePrecision);
    connect(Комбо3, &QComboBox::activated, this, &Трубы_медные::chooseState);
    connect(Комбо4, &QComboBox::activated, this, &Трубы_медные::chooseLengthCode);
    connect(Комбо5, &QComboBox::activated, this, &Трубы_медные::chooseSpecial);
    const std::pair<QComboBox*, void (Трубы_медные::*)()> codeLists[] = {
        {Комбо1, &Трубы_медные::chooseGrade},     {Комбо2, &Трубы_медные::choosePrecision},
        {Комбо3, &Трубы_медные::chooseState},     {Комбо4, &Трубы_медные::chooseLengthCode},
        {Комбо5, &Трубы_медные::chooseSpecial},
    };
    // Text edited in a code list reaches the same choose method a pick would, with AA as the
    // second callback of onListTextEdited.
    for (const auto& [box, chosen] : codeLists)
        onListTextEdited(box, this, [this, chosen] { (this->*chosen)(); }, [this] { AA(); });
    onChosen(Опция4, this, [this] { chooseMode(true); });
    onChosen(Опция5, this, [this] { chooseMode(false); });
    // Each keystroke in K or L recomputes at once.
    connect(K, &QLineEdit::textChanged, this, &Трубы_медные::AA);
    connect(L, &QLineEdit::textChanged, this, &Трубы_медные::AA);
    sendToXOnDoubleClick(Текст12, this);
}

void Трубы_медные::load()
{
    setBackgroundColour(this, kWindowColour);
    centerOnScreen(this);

    // The checks happen inside fillSilently and each choose method is then called directly, so the
    // steps run in exactly this order rather than as signals arrive.
    fillSilently(Опция1, [this] { Опция1->setChecked(true); });
    chooseMethod();
    fillSilently(Опция4, [this] { Опция4->setChecked(true); });
    chooseMode(true);
    chooseFirst(Комбо2);
    choosePrecision();
    chooseFirst(Комбо3);
    chooseState();
    // Комбо4 goes before Комбо5 because chooseLengthCode refills Комбо5 with the special codes of
    // the chosen length code; only then is Комбо5's first entry picked.
    chooseFirst(Комбо4);
    chooseLengthCode();
    chooseFirst(Комбо5);
    chooseSpecial();
    Рисунок3->start(true);
}

CopperMethod Трубы_медные::method() const
{
    // Опция1 means drawn; any other state, including neither option checked, counts as pressed.
    return Опция1->isChecked() ? CopperMethod::Drawn : CopperMethod::Pressed;
}

void Трубы_медные::chooseMethod()
{
    // Grades first, because Diametr reads the chosen grade, and the diameters in turn decide the
    // walls.
    Mater();
    Diametr();
    AA();
}

void Трубы_медные::Mater()
{
    // With no parsable diameter chosen yet, as on the first load, chooseGrade returns at once and
    // leaves the diameter list to Diametr.
    refillCombo(Комбо1, copperGrades(method()));
    chooseGrade();
}

void Трубы_медные::Diametr()
{
    // The diameter list depends on both the method and the grade; chooseDiameter then refills the
    // walls for whatever diameter is current.
    refillList(Список1, copperDiameters(method(), Комбо1->currentText()));
    chooseDiameter();
}

void Трубы_медные::Stenka1()
{
    fillWalls(CopperMethod::Drawn);
}

void Трубы_медные::Stenka2()
{
    fillWalls(CopperMethod::Pressed);
}

void Трубы_медные::fillWalls(CopperMethod table)
{
    // The diameter text is read as a number and rounded to the nearest whole, so 12.0 looks up
    // walls for 12; with no chosen or parsable diameter the wall list is emptied.
    const auto diameter = parseTableNumber(currentItemText(Список1));
    const QStringList walls =
        diameter ? copperWalls(table, static_cast<int>(std::lround(*diameter))) : QStringList();
    refillList(Список2, walls);
    AA();
}

void Трубы_медные::chooseDiameter()
{
    // Drawn and pressed pipes have separate wall tables.
    if (method() == CopperMethod::Drawn)
        Stenka1();
    else
        Stenka2();
    AA();
}

// A grade change keeps the chosen diameter where the new grade has it; the
// brass list keeps only diameters up to 30.
void Трубы_медные::chooseGrade()
{
    // The diameter is remembered before Diametr refills the list; with none chosen the method ends
    // here, without a recompute.
    const auto before = parseTableNumber(currentItemText(Список1));
    if (!before)
        return;
    const long diameter = std::lround(*before);
    // Only drawn pipes get a new diameter list on a grade change; for pressed pipes the list stays
    // as it was.
    if (method() == CopperMethod::Drawn)
        Diametr();
    // The old diameter is reselected unless the new grade is the brass grade and the diameter
    // exceeds 30: brass with diameter 40 leaves the list's own choice.
    if (Комбо1->currentText() != copperBrassGrade() || diameter <= 30) {
        const auto found = Список1->findItems(QString::number(diameter), Qt::MatchExactly);
        // The walls are refilled only when the selection actually moves to another row.
        if (!found.isEmpty() && found.first() != Список1->currentItem()) {
            fillSilently(Список1, [&] { Список1->setCurrentItem(found.first()); });
            chooseDiameter();
        }
    }
    AA();
}

void Трубы_медные::choosePrecision()
{
    setLabel(Метка16, copperPrecisionText(Комбо2->currentText()));
    AA();
}

void Трубы_медные::chooseState()
{
    setLabel(Метка20, copperStateText(Комбо3->currentText()));
    AA();
}

void Трубы_медные::chooseLengthCode()
{
    setLabel(Метка19, copperLengthText(Комбо4->currentText()));
    // The special codes depend on the length code, so the list is refilled and its explanation
    // redone before the result.
    refillCombo(Комбо5, copperSpecialCodes(Комбо4->currentText()));
    chooseSpecial();
    AA();
}

void Трубы_медные::chooseSpecial()
{
    setLabel(Метка22, copperSpecialText(Комбо5->currentText()));
    AA();
}

void Трубы_медные::chooseMode(bool massFromLength)
{
    startMode(Метка24, Метка25, L, massFromLength);
    AA();
}

void Трубы_медные::AA()
{
    // A grade or code edited to none of its list makes no pipe: no mass and
    // no designation.
    for (const QComboBox* box : {Комбо1, Комбо2, Комбо3, Комбо4, Комбо5}) {
        if (!textIsEntry(box)) {
            Текст12->clear();
            Текст1->clear();
            return;
        }
    }
    CopperInput in;
    in.method = method();
    // Опция4 selects mass from length; otherwise length from mass.
    in.mode = Опция4->isChecked() ? CopperMode::MassFromLength : CopperMode::LengthFromMass;
    in.grade = Комбо1->currentText();
    // Diameter and wall travel as the text of their current entries; computeCopperPipes derives
    // the result and the designation from these strings.
    in.diameter = currentItemText(Список1);
    in.wall = currentItemText(Список2);
    in.precision = Комбо2->currentText();
    in.state = Комбо3->currentText();
    in.lengthCode = Комбо4->currentText();
    in.special = Комбо5->currentText();
    in.amount = L->text();
    in.count = K->text();

    const CopperOutcome outcome = computeCopperPipes(in);
    Текст12->setText(outcome.result);
    Текст1->setText(outcome.designation);
}
