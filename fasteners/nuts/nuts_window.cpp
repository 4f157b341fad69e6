#include "fasteners/nuts/nuts_window.h"
#include "ui_nuts_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/picture_row_ui.h"
#include "common/ui/sketch_print_ui.h"
#include "common/ui/topmost_ui.h"
#include "fasteners/nuts/nut_compute.h"

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kPrintBackground = qRgb(255, 255, 255);
// The printed part of the window: its top, down to the sketch, in twips of
// outer height; the designation stands above the sketch meanwhile.
constexpr int kPrintHeight = 4380;
constexpr int kPrintDesignationTop = 120;

QString sketchResource(int sketch) { return u":/fasteners/nut_sketch%1.svg"_s.arg(sketch); }

} // namespace

Gayki::Gayki()
    : m_ui(std::make_unique<Ui::Gayki>())
{
    setUpForm(*m_ui, this, u":/fasteners/nuts_icon.svg"_s);
    m_ui->Рисунок3->attach(m_ui->Проверка1);
    fillLists();
    connectControls();
    load();
}

Gayki::~Gayki() = default;

std::array<QLabel*, kNutGroups> Gayki::pictures() const
{
    return { m_ui->И1_0, m_ui->И1_1, m_ui->И1_2, m_ui->И1_3, m_ui->И1_4, m_ui->И1_5, m_ui->И1_6, m_ui->И1_7 };
}

std::array<QLabel*, kNutGroups> Gayki::captions() const
{
    return { m_ui->Метка1_0, m_ui->Метка1_1, m_ui->Метка1_2, m_ui->Метка1_3, m_ui->Метка1_4, m_ui->Метка1_5,
        m_ui->Метка1_6, m_ui->Метка1_7 };
}

std::array<QLabel*, kNutLabels> Gayki::marks() const
{
    return { m_ui->Метка0_0, m_ui->Метка0_1, m_ui->Метка0_2, m_ui->Метка0_3, m_ui->Метка0_4, m_ui->Метка0_5,
        m_ui->Метка0_6, m_ui->Метка0_7, m_ui->Метка0_8, m_ui->Метка0_9 };
}

void Gayki::fillLists()
{
    for (QComboBox* list : { m_ui->Комбо1, m_ui->Комбо2, m_ui->Комбо3, m_ui->Комбо4, m_ui->Комбо5 })
        list->setCompleter(nullptr);
    showEntries(m_ui->Комбо3, nutPitches(), 0);
    showEntries(m_ui->Комбо5, nutMaterials(), 0);
    for (int group = 0; group < kNutGroups; ++group)
        pictures()[std::size_t(group)]->setPixmap(
            picture(u":/fasteners/nut_group%1.svg"_s.arg(group), QSize(54, 34)));

    // Only Backspace edits the lists of choices and the results; the count
    // takes digits, the material box a density.
    for (QWidget* field : std::initializer_list<QWidget*> { m_ui->Комбо2, m_ui->Комбо2->lineEdit(), m_ui->Комбо3,
             m_ui->Комбо3->lineEdit(), m_ui->Комбо4, m_ui->Комбо4->lineEdit(), m_ui->Текст2, m_ui->Текст3 })
        installKeyFilter(field, QString());
    installKeyFilter(m_ui->Комбо5, kNutDensityKeys.toString());
    installKeyFilter(m_ui->Комбо5->lineEdit(), kNutDensityKeys.toString());
    installKeyFilter(m_ui->Текст1, kNutCountKeys.toString());
}

void Gayki::connectControls()
{
    for (int group = 0; group < kNutGroups; ++group) {
        const auto choose = [this, group] { showChoice(chooseNutGroup(m_choice, group)); };
        connect(static_cast<ClickableLabel*>(pictures()[std::size_t(group)]), &ClickableLabel::clicked, this, choose);
        connect(static_cast<ClickableLabel*>(captions()[std::size_t(group)]), &ClickableLabel::clicked, this, choose);
    }
    const auto standard = [this] { showChoice(chooseNutStandard(m_choice, m_ui->Комбо1->currentIndex())); };
    const auto execution = [this] { showChoice(chooseNutExecution(m_choice, m_ui->Комбо2->currentIndex())); };
    const auto pitch = [this] { showChoice(chooseNutPitch(m_choice, m_ui->Комбо3->currentIndex())); };
    const auto diameter = [this] {
        m_choice.diameter = m_ui->Комбо4->currentIndex();
        AA();
    };
    connect(m_ui->Комбо1, &QComboBox::activated, this, standard);
    connect(m_ui->Комбо2, &QComboBox::activated, this, execution);
    connect(m_ui->Комбо3, &QComboBox::activated, this, pitch);
    connect(m_ui->Комбо4, &QComboBox::activated, this, diameter);
    // A list text edited to no entry leaves nothing computed for another
    // choice on screen.
    const auto recompute = [this] { AA(); };
    onListTextEdited(m_ui->Комбо1, this, standard, recompute);
    onListTextEdited(m_ui->Комбо2, this, execution, recompute);
    onListTextEdited(m_ui->Комбо3, this, pitch, recompute);
    onListTextEdited(m_ui->Комбо4, this, diameter, recompute);
    connect(m_ui->Комбо5, &QComboBox::activated, this, recompute);
    connect(m_ui->Комбо5->lineEdit(), &QLineEdit::textEdited, this, recompute);
    connect(m_ui->Текст1, &QLineEdit::textChanged, this, recompute);
    sendToXOnDoubleClick(m_ui->Текст2, this);
    connect(m_ui->Комманда2, &QPushButton::clicked, this, &Gayki::print);
}

void Gayki::load()
{
    m_ui->Рисунок3->start(true);
    fillSilently(m_ui->Текст1, [this] { m_ui->Текст1->setText(u"1000"_s); });
    showChoice(nutsOpening());
    centerOnScreen(this);
}

void Gayki::showChoice(const NutsChoice& choice)
{
    m_choice = choice;
    const auto pictureRow = pictures();
    const auto captionRow = captions();
    markChosenPicture({ pictureRow.begin(), pictureRow.end() }, { captionRow.begin(), captionRow.end() }, choice.group,
        QFrame::Raised);
    showEntries(m_ui->Комбо1, choice.standards, choice.standard);
    m_ui->Комбо1->setVisible(choice.standardShown);
    m_ui->Метка2->setVisible(choice.standardShown);
    showEntries(m_ui->Комбо2, choice.executions, choice.execution);
    m_ui->Комбо2->setVisible(choice.executionShown);
    m_ui->Метка4->setVisible(choice.executionShown);
    showEntries(m_ui->Комбо3, nutPitches(), choice.pitch);
    m_ui->Комбо3->setVisible(choice.pitchShown);
    m_ui->Метка5->setVisible(choice.pitchShown);
    showEntries(m_ui->Комбо4, choice.diameters, choice.diameter);
    m_ui->Рисунок2->setPixmap(picture(sketchResource(choice.sketch), QSize(tw(4020), tw(2865))));
    m_ui->Метка3->setText(choice.title);
    AA();
}

void Gayki::AA()
{
    NutsInput input;
    input.group = m_choice.group;
    input.standard = m_ui->Комбо1->currentText();
    input.execution = m_ui->Комбо2->currentText();
    input.pitch = m_ui->Комбо3->currentText();
    input.size = m_ui->Комбо4->currentText();
    input.count = m_ui->Текст1->text();
    input.material = m_ui->Комбо5->currentText();
    const NutsOutcome out = computeNuts(input);
    countComputation(this);
    for (int i = 0; i < kNutLabels; ++i) {
        QLabel* mark = marks()[std::size_t(i)];
        if (const std::optional<QPoint>& place = out.places[std::size_t(i)])
            mark->move(tw(place->x()), tw(place->y()));
        mark->setText(out.labels[std::size_t(i)]);
        mark->setVisible(out.shown[std::size_t(i)]);
    }
    m_ui->НетДанных->setVisible(out.noData);
    m_ui->Текст3->setText(out.designation);
    fillSilently(m_ui->Текст2, [&] { m_ui->Текст2->setText(out.mass); });
}

void Gayki::print()
{
    // The printed look: the sketch and the designation above it on white,
    // without the group panel, the keys and the standard list. The screen
    // look comes back before the printer is asked for.
    const QPalette palette = this->palette();
    const QPoint designationPlace = m_ui->Текст3->pos();
    const QList<QWidget*> hidden = { m_ui->Комманда2, m_ui->Рисунок1, m_ui->Рисунок3, m_ui->Комбо1, m_ui->Метка2 };
    QList<bool> wasShown;
    for (QWidget* widget : hidden) {
        wasShown << widget->isVisibleTo(this);
        widget->hide();
    }
    m_ui->Текст3->move(designationPlace.x(), tw(kPrintDesignationTop));
    QPalette white = palette;
    white.setColor(QPalette::Window, QColor(kPrintBackground));
    setPalette(white);
    const int height = insideSizeTw(this, 0, kPrintHeight).height();
    const QImage image = grab(QRect(0, 0, width(), height)).toImage();
    setPalette(palette);
    m_ui->Текст3->move(designationPlace);
    for (qsizetype i = 0; i < hidden.size(); ++i)
        hidden[i]->setVisible(wasShown[i]);

    showPrintOutcome(this, printPicture(this, image));
}
