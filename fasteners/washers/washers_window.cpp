#include "fasteners/washers/washers_window.h"
#include "ui_washers_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/picture_row_ui.h"
#include "common/ui/sketch_print_ui.h"
#include "common/ui/topmost_ui.h"

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kPrintBackground = qRgb(255, 255, 255);
// The window's outer size after loading, twips.
constexpr int kWasherWindowWidth = 8600;
constexpr int kWasherWindowHeight = 6300;
// The printed part of the window, outer size in twips: the designation and
// the sketch with its labels.
constexpr int kPrintWidth = 4500;
constexpr int kPrintHeight = 4050;
// The sketches are drawn at this size in the sketch box, twips.
constexpr int kSketchWidth = 4125;
constexpr int kSketchHeight = 3000;

} // namespace

Shaiby::Shaiby()
    : m_ui(std::make_unique<Ui::Shaiby>())
{
    setUpForm(*m_ui, this, u":/fasteners/washers_icon.svg"_s);
    m_ui->Рисунок3->attach(m_ui->Проверка1);
    fillLists();
    connectControls();
    load();
}

Shaiby::~Shaiby() = default;

std::array<QLabel*, kWasherStandards> Shaiby::pictures() const
{
    return { m_ui->И1_0, m_ui->И1_1, m_ui->И1_2, m_ui->И1_3, m_ui->И1_4, m_ui->И1_5, m_ui->И1_6, m_ui->И1_7, m_ui->И1_8,
        m_ui->И1_9, m_ui->И1_10, m_ui->И1_11 };
}

std::array<QLabel*, kWasherStandards> Shaiby::captions() const
{
    return { m_ui->Метка1_0, m_ui->Метка1_1, m_ui->Метка1_2, m_ui->Метка1_3, m_ui->Метка1_4, m_ui->Метка1_5,
        m_ui->Метка1_6, m_ui->Метка1_7, m_ui->Метка1_8, m_ui->Метка1_9, m_ui->Метка1_10, m_ui->Метка1_11 };
}

std::array<QLabel*, kWasherLabels> Shaiby::marks() const
{
    return { m_ui->Метка9_0, m_ui->Метка9_1, m_ui->Метка9_2, m_ui->Метка9_3, m_ui->Метка9_4, m_ui->Метка9_5,
        m_ui->Метка9_6, m_ui->Метка9_7 };
}

void Shaiby::fillLists()
{
    for (QComboBox* list : { m_ui->Комбо0, m_ui->Комбо1, m_ui->Комбо2, m_ui->Комбо3, m_ui->Комбо4 })
        list->setCompleter(nullptr);
    for (int standard = 0; standard < kWasherStandards; ++standard) {
        pictures()[std::size_t(standard)]->setPixmap(
            picture(u":/fasteners/washer%1.svg"_s.arg(standard), QSize(tw(840), tw(690))));
        captions()[std::size_t(standard)]->setText(washerStandardCaption(standard));
    }
    // Only Backspace edits the lists of choices and the results; the count
    // takes digits. The type list takes what is typed.
    for (QWidget* field : std::initializer_list<QWidget*> { m_ui->Комбо0, m_ui->Комбо0->lineEdit(), m_ui->Комбо1,
             m_ui->Комбо1->lineEdit(), m_ui->Комбо2, m_ui->Комбо2->lineEdit(), m_ui->Комбо3, m_ui->Комбо3->lineEdit(),
             m_ui->Текст2, m_ui->Текст3 })
        installKeyFilter(field, QString());
    installKeyFilter(m_ui->Текст1, u"1234567890"_s);
}

void Shaiby::connectControls()
{
    for (int standard = 0; standard < kWasherStandards; ++standard) {
        const auto choose = [this, standard] { showChoice(chooseWasherStandard(m_choice, standard)); };
        connect(
            static_cast<ClickableLabel*>(pictures()[std::size_t(standard)]), &ClickableLabel::clicked, this, choose);
        connect(
            static_cast<ClickableLabel*>(captions()[std::size_t(standard)]), &ClickableLabel::clicked, this, choose);
    }
    const auto size = [this] { showChoice(chooseWasherSize(m_choice, m_ui->Комбо0->currentIndex())); };
    const auto execution = [this] { showChoice(chooseWasherExecution(m_choice, m_ui->Комбо1->currentIndex())); };
    const auto accuracy = [this] { showChoice(chooseWasherClass(m_choice, m_ui->Комбо2->currentIndex())); };
    const auto type = [this] { showChoice(chooseWasherType(m_choice, m_ui->Комбо4->currentIndex())); };
    const auto grade = [this] {
        m_choice.grade = m_ui->Комбо3->currentIndex();
        AA();
    };
    connect(m_ui->Комбо0, &QComboBox::activated, this, size);
    connect(m_ui->Комбо1, &QComboBox::activated, this, execution);
    connect(m_ui->Комбо2, &QComboBox::activated, this, accuracy);
    connect(m_ui->Комбо3, &QComboBox::activated, this, grade);
    connect(m_ui->Комбо4, &QComboBox::activated, this, type);
    // A list text edited to no entry leaves nothing computed for another
    // choice on screen.
    const auto recompute = [this] { AA(); };
    onListTextEdited(m_ui->Комбо0, this, size, recompute);
    onListTextEdited(m_ui->Комбо1, this, execution, recompute);
    onListTextEdited(m_ui->Комбо2, this, accuracy, recompute);
    onListTextEdited(m_ui->Комбо3, this, grade, recompute);
    onListTextEdited(m_ui->Комбо4, this, type, recompute);
    connect(m_ui->Текст1, &QLineEdit::textChanged, this, recompute);
    sendToXOnDoubleClick(m_ui->Текст2, this);
    connect(m_ui->Комманда2, &QPushButton::clicked, this, &Shaiby::print);
}

void Shaiby::load()
{
    m_ui->Рисунок3->start(true);
    fillSilently(m_ui->Текст1, [this] { m_ui->Текст1->setText(u"1000"_s); });
    showChoice(washersOpening());
    fixOuterSizeTw(this, kWasherWindowWidth, kWasherWindowHeight);
    centerOnScreen(this);
}

void Shaiby::showChoice(const WashersChoice& choice)
{
    m_choice = choice;
    const auto pictureRow = pictures();
    const auto captionRow = captions();
    markChosenPicture({ pictureRow.begin(), pictureRow.end() }, { captionRow.begin(), captionRow.end() },
        choice.standard, QFrame::Sunken);
    m_ui->Метка2->setText(washerStandardDescription(choice.standard));
    m_ui->Метка5->setText(choice.sizeCaption);
    m_ui->Комбо0->resize(tw(choice.sizeWidth), m_ui->Комбо0->height());
    showEntries(m_ui->Комбо0, choice.sizes, choice.size);
    showEntries(m_ui->Комбо1, choice.executions, choice.execution);
    m_ui->Комбо1->setVisible(choice.executionShown);
    m_ui->Метка3->setVisible(choice.executionShown);
    showEntries(m_ui->Комбо2, choice.classes, choice.accuracy);
    m_ui->Комбо2->setVisible(choice.classShown);
    m_ui->Метка4->setVisible(choice.classShown);
    showEntries(m_ui->Комбо4, choice.types, choice.type);
    m_ui->Комбо4->setVisible(choice.typeShown);
    m_ui->Метка11->setVisible(choice.typeShown);
    showEntries(m_ui->Комбо3, choice.grades, choice.grade);
    AA();
}

void Shaiby::AA()
{
    WashersInput input;
    input.standard = m_choice.standard;
    input.size = m_ui->Комбо0->currentText();
    input.execution = m_ui->Комбо1->currentIndex();
    input.executionText = m_ui->Комбо1->currentText();
    input.executionShown = m_ui->Комбо1->isVisibleTo(this);
    input.accuracy = m_ui->Комбо2->currentIndex();
    input.accuracyText = m_ui->Комбо2->currentText();
    input.type = m_ui->Комбо4->currentIndex();
    input.typeText = m_ui->Комбо4->currentText();
    input.grade = m_ui->Комбо3->currentText();
    input.count = m_ui->Текст1->text();
    const WashersOutcome out = computeWashers(input);
    countComputation(this);
    m_ui->Рисунок1->setPixmap(picture(
        u":/fasteners/washer_sketch%1.svg"_s.arg(out.sketch), QSize(tw(kSketchWidth), tw(kSketchHeight))));
    for (int i = 0; i < kWasherLabels; ++i) {
        QLabel* mark = marks()[std::size_t(i)];
        if (const std::optional<QPoint>& place = out.places[std::size_t(i)])
            mark->move(tw(place->x()), tw(place->y()));
        mark->setText(out.labels[std::size_t(i)]);
        mark->setVisible(out.shown[std::size_t(i)]);
    }
    m_ui->Текст3->setText(out.designation);
    fillSilently(m_ui->Текст2, [&] { m_ui->Текст2->setText(out.mass); });
}

void Shaiby::print()
{
    // The printed look: the designation and the sketch on white. The screen
    // look comes back before the printer is asked for.
    const QPalette palette = this->palette();
    QPalette white = palette;
    white.setColor(QPalette::Window, QColor(kPrintBackground));
    setPalette(white);
    const QSize size = insideSizeTw(this, kPrintWidth, kPrintHeight);
    const QImage image = grab(QRect(QPoint(0, 0), size)).toImage();
    setPalette(palette);
    showPrintOutcome(this, printPicture(this, image));
}
