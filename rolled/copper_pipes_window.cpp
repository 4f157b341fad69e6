#include "rolled/copper_pipes_window.h"

#include "common/form_ui.h"
#include "common/number_text.h"
#include "common/send_to_x_ui.h"
#include "common/topmost_ui.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

const QColor kPrecisionColour(255, 224, 192);
const QColor kStateColour(192, 192, 255);
const QColor kSizeColour(255, 192, 255);
const QColor kLengthColour(192, 255, 192);
const QColor kGradeColour(255, 255, 192);
const QColor kShapeColour(192, 255, 255);

template <class T>
T* named(QWidget* parent, const QString& name)
{
    auto* w = new T(parent);
    w->setObjectName(name);
    return w;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = named<QLabel>(parent, name);
    l->setText(text);
    l->setWordWrap(true);
    return l;
}

void paint(QWidget* w, QColor colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Button, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QComboBox* codeList(QWidget* parent, const QString& name, const QStringList& codes, QColor colour)
{
    auto* box = named<QComboBox>(parent, name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(codes);
    paint(box, colour);
    installKeyFilter(box, QString());
    installKeyFilter(box->lineEdit(), QString());
    return box;
}

QString selectedText(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    return item && list->currentRow() >= 0 ? item->text() : QString();
}

void setLabel(QLabel* label, const std::optional<QString>& text)
{
    // A code the list lacks leaves the explanation as it was.
    if (text)
        label->setText(*text);
}

void chooseFirst(QComboBox* box)
{
    fillSilently(box, [box] { box->setCurrentIndex(box->count() > 0 ? 0 : -1); });
}

} // namespace

Трубы_медные::Трубы_медные(QWidget* parent) : QWidget(parent)
{
    createControls();
    createDiagram();
    placeControls();
    connectControls();
    load();
}

void Трубы_медные::createControls()
{
    setObjectName(u"Трубы_медные"_qs);
    setWindowTitle(u"Трубы медные"_qs);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setWindowIcon(QIcon(picture(u":/rolled/copper_icon.svg"_qs, QSize(32, 32))));
    // The desktop's sans face runs wider than the original one: a smaller
    // size keeps the captions inside their fields.
    setFont(sansFont(7.5, true));

    Рамка1 = named<QGroupBox>(this, u"Рамка1"_qs);
    Рамка1->setTitle(u"Способ изготовления"_qs);
    Опция1 = named<QRadioButton>(Рамка1, u"Опция1"_qs);
    Опция1->setText(u" - тянутые и холоднокатаные (Д)"_qs);
    Опция2 = named<QRadioButton>(Рамка1, u"Опция2"_qs);
    Опция2->setText(u" - прессованные (Г)"_qs);
    Рисунок3 = new TopmostPin(this, u"Рисунок3"_qs, u"Проверка1"_qs);

    Метка14 = label(this, u"Метка14"_qs, u"Способ изготовления: Д, Г"_qs);
    paint(Метка14, Qt::white);
    Метка15 = label(this, u"Метка15"_qs, u"Форма сечения: КР (круглая)"_qs);
    paint(Метка15, kShapeColour);
    Метка16 = label(this, u"Метка16"_qs, *copperPrecisionText(u"Н"_qs));
    paint(Метка16, kPrecisionColour);
    Комбо2 = codeList(this, u"Комбо2"_qs, copperPrecisionCodes(), kPrecisionColour);
    Метка20 = label(this, u"Метка20"_qs, *copperStateText(u"М"_qs));
    paint(Метка20, kStateColour);
    Комбо3 = codeList(this, u"Комбо3"_qs, copperStateCodes(), kStateColour);
    Метка19 = label(this, u"Метка19"_qs, *copperLengthText(u"НД"_qs));
    paint(Метка19, kLengthColour);
    Комбо4 = codeList(this, u"Комбо4"_qs, copperLengthCodes(), kLengthColour);
    Метка17 = label(this, u"Метка17"_qs, u"размеры"_qs);
    Метка17->setAlignment(Qt::AlignCenter);
    paint(Метка17, kSizeColour);
    Метка1 = label(this, u"Метка1"_qs, u"Марка"_qs);
    Метка1->setAlignment(Qt::AlignCenter);
    paint(Метка1, kGradeColour);
    Комбо1 = codeList(this, u"Комбо1"_qs, {}, kGradeColour);

    Форма47 = named<QFrame>(this, u"Форма47"_qs);
    Форма47->setFrameShape(QFrame::Box);
    paint(Форма47, kPrecisionColour);
    Метка21 = label(this, u"Метка21"_qs, u"Особые условия:"_qs);
    Комбо5 = codeList(this, u"Комбо5"_qs, copperSpecialCodes(u"НД"_qs), kPrecisionColour);
    Метка22 = label(this, u"Метка22"_qs, QString());

    Метка3 = label(this, u"Метка3"_qs, u"Наружный диаметр, мм"_qs);
    Метка3->setAlignment(Qt::AlignCenter);
    Список1 = named<QListWidget>(this, u"Список1"_qs);
    paint(Список1, kSizeColour);
    Метка4 = label(this, u"Метка4"_qs, u"Толщина стенки, мм"_qs);
    Метка4->setAlignment(Qt::AlignCenter);
    Список2 = named<QListWidget>(this, u"Список2"_qs);
    paint(Список2, kSizeColour);

    Рамка2 = named<QGroupBox>(this, u"Рамка2"_qs);
    Рамка2->setTitle(u"Считать"_qs);
    Опция4 = named<QRadioButton>(Рамка2, u"Опция4"_qs);
    Опция4->setText(u"массу по длине"_qs);
    Опция5 = named<QRadioButton>(Рамка2, u"Опция5"_qs);
    Опция5->setText(u"длину по массе"_qs);

    Метка24 = label(this, u"Метка24"_qs, u"Длина, мм"_qs);
    L = named<QLineEdit>(this, u"L"_qs);
    L->setText(u"1000"_qs);
    L->setAlignment(Qt::AlignRight);
    Метка23 = label(this, u"Метка23"_qs, u"Количество"_qs);
    K = named<QLineEdit>(this, u"K"_qs);
    K->setText(u"1"_qs);
    K->setAlignment(Qt::AlignRight);

    Текст1 = named<QLineEdit>(this, u"Текст1"_qs);
    Текст1->setAlignment(Qt::AlignCenter);
    Текст1->setStyleSheet(u"QLineEdit { color: white; background: rgb(0, 0, 96); }"_qs);
    Метка25 = label(this, u"Метка25"_qs, u"Масса, кг"_qs);
    Текст12 = named<QLineEdit>(this, u"Текст12"_qs);
    Текст12->setAlignment(Qt::AlignCenter);
    Комманда2 = named<QPushButton>(this, u"Комманда2"_qs);
    Комманда2->setText(u"Выход"_qs);
}

QLabel* Трубы_медные::diagramBox(const QString& name, const QString& text, QColor colour)
{
    auto* box = named<QLabel>(this, name);
    box->setText(text);
    box->setAlignment(Qt::AlignCenter);
    box->setFrameShape(QFrame::Box);
    paint(box, colour);
    m_boxes << box;
    return box;
}

void Трубы_медные::createDiagram()
{
    Метка2 = label(this, u"Метка2"_qs, u"Схема условного обозначения труб:"_qs);
    diagramBox(u"Метка5"_qs, u"Труба"_qs, kLengthColour);
    QLabel* method = diagramBox(u"Метка11"_qs, u"Г"_qs, Qt::white);
    QLabel* shape = diagramBox(u"Метка10"_qs, u"КР"_qs, kShapeColour);
    QLabel* precision = diagramBox(u"Метка9"_qs, u"Х"_qs, kPrecisionColour);
    QLabel* state = diagramBox(u"Метка18"_qs, u"Х"_qs, kStateColour);
    QLabel* sizes = diagramBox(u"Метка8"_qs, u" . . . . "_qs, kSizeColour);
    QLabel* length = diagramBox(u"Метка7"_qs, u"ХХ"_qs, kLengthColour);
    QLabel* grade = diagramBox(u"Метка13"_qs, u". . ."_qs, kGradeColour);
    QLabel* special = diagramBox(u"Метка6"_qs, u" . . . "_qs, kPrecisionColour);
    diagramBox(u"Метка12"_qs, u"ГОСТ 617-90"_qs, kLengthColour);
    m_leads = {{method, Метка14}, {shape, Метка15},   {precision, Метка16}, {state, Метка20},
               {sizes, Метка17},  {length, Метка19},  {grade, Метка1},      {special, Форма47}};
}

void Трубы_медные::placeControls()
{
    resizeTw(this, 7305, 5190);
    setFixedSize(size());
    placeTw(Рамка1, 120, 120, 6480, 495);
    placeTw(Опция1, 120, 200, 3720, 255);
    placeTw(Опция2, 3960, 200, 2400, 255);
    placeTw(Рисунок3, 6720, 240, 380, 380);

    placeTw(Метка2, 240, 720, 1980, 435);
    const int widths[] = {555, 240, 330, 240, 240, 570, 375, 450, 450, 1305};
    int left = 2280;
    for (int i = 0; i < m_boxes.size(); ++i) {
        placeTw(m_boxes[i], left, 840, widths[i], 300);
        left += widths[i];
    }

    placeTw(Метка14, 120, 1200, 2640, 240);
    placeTw(Метка15, 120, 1440, 2640, 240);
    placeTw(Метка16, 120, 1680, 2640, 420);
    placeTw(Комбо2, 2820, 1710, 720, 315);
    placeTw(Метка20, 120, 2100, 2640, 540);
    placeTw(Комбо3, 2820, 2220, 720, 315);
    placeTw(Метка19, 120, 2700, 2640, 255);
    placeTw(Комбо4, 2820, 2670, 720, 315);
    placeTw(Метка17, 3720, 1200, 1200, 255);
    placeTw(Метка1, 3720, 1680, 1200, 255);
    placeTw(Комбо1, 3720, 1950, 1200, 315);
    placeTw(Форма47, 5160, 1200, 2025, 1575);
    placeTw(Метка21, 5220, 1260, 1905, 255);
    placeTw(Комбо5, 5220, 1530, 720, 315);
    placeTw(Метка22, 5220, 1890, 1905, 840);

    placeTw(Метка3, 60, 2985, 960, 600);
    placeTw(Список1, 120, 3600, 855, 1470);
    placeTw(Метка4, 1020, 2985, 960, 600);
    placeTw(Список2, 1080, 3600, 855, 1470);
    placeTw(Рамка2, 2040, 3120, 5160, 615);
    placeTw(Опция4, 120, 260, 2200, 255);
    placeTw(Опция5, 2520, 260, 2200, 255);
    placeTw(Метка24, 2160, 3870, 1000, 255);
    placeTw(L, 3240, 3840, 1200, 315);
    placeTw(Метка23, 5040, 3870, 1150, 255);
    placeTw(K, 6240, 3840, 900, 315);
    placeTw(Текст1, 2040, 4200, 5175, 345);
    placeTw(Метка25, 2160, 4710, 1000, 255);
    placeTw(Текст12, 3240, 4680, 1500, 315);
    placeTw(Комманда2, 6120, 4560, 1095, 435);
    // The special conditions lie inside their frame.
    for (QWidget* w : {static_cast<QWidget*>(Метка21), static_cast<QWidget*>(Комбо5), static_cast<QWidget*>(Метка22)})
        w->raise();
}

void Трубы_медные::connectControls()
{
    connect(Опция1, &QRadioButton::clicked, this, &Трубы_медные::chooseMethod);
    connect(Опция2, &QRadioButton::clicked, this, &Трубы_медные::chooseMethod);
    connect(Комбо1, &QComboBox::activated, this, &Трубы_медные::chooseGrade);
    connect(Список1, &QListWidget::currentRowChanged, this, &Трубы_медные::chooseDiameter);
    connect(Список2, &QListWidget::currentRowChanged, this, &Трубы_медные::AA);
    connect(Комбо2, &QComboBox::activated, this, &Трубы_медные::choosePrecision);
    connect(Комбо3, &QComboBox::activated, this, &Трубы_медные::chooseState);
    connect(Комбо4, &QComboBox::activated, this, &Трубы_медные::chooseLengthCode);
    connect(Комбо5, &QComboBox::activated, this, &Трубы_медные::chooseSpecial);
    connect(Опция4, &QRadioButton::clicked, this, &Трубы_медные::chooseMassMode);
    connect(Опция5, &QRadioButton::clicked, this, &Трубы_медные::chooseLengthMode);
    connect(K, &QLineEdit::textChanged, this, &Трубы_медные::AA);
    connect(L, &QLineEdit::textChanged, this, &Трубы_медные::AA);
    connect(Комманда2, &QPushButton::clicked, this, &QWidget::close);

    installKeyFilter(K, u"1234567890"_qs);
    installKeyFilter(L, u"1234567890.,"_qs);
    installKeyFilter(Текст1, QString());
    installKeyFilter(Текст12, QString());
    Текст12->installEventFilter(this);
}

void Трубы_медные::load()
{
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 245, 245));
    setPalette(p);
    setAutoFillBackground(true);
    centerOnScreen(this);

    fillSilently(Опция1, [this] { Опция1->setChecked(true); });
    chooseMethod();
    fillSilently(Опция4, [this] { Опция4->setChecked(true); });
    chooseMassMode();
    chooseFirst(Комбо2);
    choosePrecision();
    chooseFirst(Комбо3);
    chooseState();
    chooseFirst(Комбо4);
    chooseLengthCode();
    chooseFirst(Комбо5);
    chooseSpecial();
    Рисунок3->start(true);
}

bool Трубы_медные::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Текст12 && event->type() == QEvent::MouseButtonDblClick) {
        sendResultToX(this, Текст12->text());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Трубы_медные::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Leads from each box of the scheme down to the field it explains.
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    for (const Lead& lead : m_leads) {
        const QRect box = lead.box->geometry();
        const QRect field = lead.field->geometry();
        const int x = box.center().x();
        if (x >= field.left() && x <= field.right()) {
            painter.drawLine(x, box.bottom() + 1, x, field.top() - 1);
            continue;
        }
        const int y = field.top() + qMin(field.height() / 2, tw(120));
        const int edge = x < field.left() ? field.left() - 1 : field.right() + 1;
        painter.drawLine(x, box.bottom() + 1, x, y);
        painter.drawLine(x, y, edge, y);
    }
}

CopperMethod Трубы_медные::method() const
{
    return Опция1->isChecked() ? CopperMethod::Drawn : CopperMethod::Pressed;
}

void Трубы_медные::chooseMethod()
{
    Mater();
    Diametr();
    AA();
}

void Трубы_медные::Mater()
{
    fillSilently(Комбо1, [this] {
        Комбо1->clear();
        Комбо1->addItems(copperGrades(method()));
        Комбо1->setCurrentIndex(0);
    });
    chooseGrade();
}

void Трубы_медные::Diametr()
{
    const QStringList diameters = copperDiameters(method(), Комбо1->currentText());
    fillSilently(Список1, [&] {
        Список1->clear();
        Список1->addItems(diameters);
        Список1->setCurrentRow(0);
    });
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
    const auto diameter = parseTableNumber(selectedText(Список1));
    const QStringList walls =
        diameter ? copperWalls(table, static_cast<int>(std::lround(*diameter))) : QStringList();
    fillSilently(Список2, [&] {
        Список2->clear();
        Список2->addItems(walls);
        if (!walls.isEmpty())
            Список2->setCurrentRow(0);
    });
    AA();
}

void Трубы_медные::chooseDiameter()
{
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
    const auto before = parseTableNumber(selectedText(Список1));
    if (!before)
        return;
    const long diameter = std::lround(*before);
    if (method() == CopperMethod::Drawn)
        Diametr();
    if (Комбо1->currentText() != copperBrassGrade() || diameter <= 30) {
        const auto found = Список1->findItems(QString::number(diameter), Qt::MatchExactly);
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
    const QStringList specials = copperSpecialCodes(Комбо4->currentText());
    fillSilently(Комбо5, [&] {
        Комбо5->clear();
        Комбо5->addItems(specials);
        Комбо5->setCurrentIndex(0);
    });
    chooseSpecial();
    AA();
}

void Трубы_медные::chooseSpecial()
{
    setLabel(Метка22, copperSpecialText(Комбо5->currentText()));
    AA();
}

void Трубы_медные::chooseMassMode()
{
    Метка24->setText(u"Длина, мм"_qs);
    Метка25->setText(u"Масса, кг"_qs);
    fillSilently(L, [this] { L->setText(u"1000"_qs); });
    AA();
}

void Трубы_медные::chooseLengthMode()
{
    Метка24->setText(u"Масса, кг"_qs);
    Метка25->setText(u"Длина, мм"_qs);
    fillSilently(L, [this] { L->setText(u"1"_qs); });
    AA();
}

void Трубы_медные::AA()
{
    CopperInput in;
    in.method = method();
    in.mode = Опция4->isChecked() ? CopperMode::MassFromLength : CopperMode::LengthFromMass;
    in.grade = Комбо1->currentText();
    in.diameter = selectedText(Список1);
    in.wall = selectedText(Список2);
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
