#include "fasteners/length/screw_length_window.h"
#include "ui_screw_length_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "fasteners/metiz.h"
#include "fasteners/length/screw_length.h"

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kChosenCaption = qRgb(176, 0, 0);

QString sketchOf(int screw)
{
    return u":/fasteners/screw%1_sketch.svg"_s.arg(screw);
}

} // namespace

raschet_wint::raschet_wint()
    : m_ui(std::make_unique<Ui::raschet_wint>())
{
    setUpForm(*m_ui, this, u":/fasteners/screw_icon.svg"_s);
    fillLists();
    connectControls();
    load();
}

raschet_wint::~raschet_wint() = default;

std::array<ClickableLabel*, 8> raschet_wint::captions() const
{
    return { m_ui->Метка1_0, m_ui->Метка1_1, m_ui->Метка1_2, m_ui->Метка1_3, m_ui->Метка1_4, m_ui->Метка1_5,
        m_ui->Метка1_6, m_ui->Метка1_7 };
}

std::array<ClickableLabel*, 8> raschet_wint::pictures() const
{
    return { m_ui->Изображение1_0, m_ui->Изображение1_1, m_ui->Изображение1_2, m_ui->Изображение1_3,
        m_ui->Изображение1_4, m_ui->Изображение1_5, m_ui->Изображение1_6, m_ui->Изображение1_7 };
}

void raschet_wint::fillLists()
{
    const QList<ScrewLengthStandard>& screws = screwLengthStandards();
    for (int i = 0; i < int(captions().size()) && i < screws.size(); ++i) {
        ClickableLabel* caption = captions()[std::size_t(i)];
        ClickableLabel* small = pictures()[std::size_t(i)];
        caption->setText(screws[i].caption);
        caption->setToolTip(screws[i].tooltip);
        small->setToolTip(screws[i].tooltip);
        small->setPixmap(picture(u":/fasteners/screw%1_small.svg"_s.arg(i), small->size() - QSize(2, 2)));
    }
    for (QComboBox* list : { m_ui->Комбо2, m_ui->Комбо3, m_ui->DD }) {
        list->setCompleter(nullptr);
        installKeyFilter(list, QString());
    }
    installKeyFilter(m_ui->Текст2, kScrewThicknessKeys.toString());
    refillCombo(m_ui->Комбо2, Метиз::washerStandards());
    refillCombo(m_ui->Комбо3, materialGroups());
}

void raschet_wint::connectControls()
{
    for (int i = 0; i < int(captions().size()); ++i) {
        connect(captions()[std::size_t(i)], &ClickableLabel::clicked, this, [this, i] { chooseScrew(i); });
        connect(pictures()[std::size_t(i)], &ClickableLabel::clicked, this, [this, i] { chooseScrew(i); });
    }
    connect(m_ui->DD, &QComboBox::activated, this, &raschet_wint::AA);
    connect(m_ui->Комбо2, &QComboBox::activated, this, &raschet_wint::washerClicked);
    connect(m_ui->Комбо3, &QComboBox::activated, this, &raschet_wint::groupClicked);
    connect(m_ui->Текст2, &QLineEdit::textChanged, this, &raschet_wint::AA);

    // A list text shortened to no entry shows no result of another entry.
    onListTextEdited(m_ui->DD, this, [this] { AA(); }, [this] { clearResults(); });
    onListTextEdited(m_ui->Комбо2, this, [this] { washerClicked(); }, [this] { clearResults(); });
    onListTextEdited(m_ui->Комбо3, this, [this] { groupClicked(); }, [this] { clearResults(); });
}

void raschet_wint::load()
{
    fillSilently(m_ui->Текст2, [this] { m_ui->Текст2->clear(); });
    selectSilently(m_ui->Комбо2, Метиз::washerStandards().front());
    washerClicked();
    selectSilently(m_ui->Комбо3, materialGroups().front());
    groupClicked();
    chooseScrew(kScrewDefault);
}

void raschet_wint::chooseScrew(int screw)
{
    m_screw = screw;
    for (int i = 0; i < int(pictures().size()); ++i) {
        pictures()[std::size_t(i)]->setFrameShape(i == screw ? QFrame::Box : QFrame::NoFrame);
        setTextColour(captions()[std::size_t(i)], i == screw ? kChosenCaption : qRgb(0, 0, 0));
    }
    m_ui->Изображение3->setPixmap(picture(sketchOf(screw), m_ui->Изображение3->size()));
    ddd();
    AA();
}

void raschet_wint::ddd() { refillCombo(m_ui->DD, screwLengthThreads(m_screw)); }

void raschet_wint::washerClicked()
{
    m_ui->Комбо2->setToolTip(Метиз::washerKind(m_ui->Комбо2->currentText()));
    AA();
}

void raschet_wint::groupClicked()
{
    m_ui->Метка5->setText(materialGroupDescription(m_ui->Комбо3->currentText()));
    AA();
}

// The washer line, list and thickness field of the chosen screw. A screw
// with its washer fixed leaves that washer in the hidden list, so that a
// later screw with a washer to choose starts from it.
void raschet_wint::showWasher()
{
    const ScrewLengthStandard& screw = screwLengthStandards()[m_screw];
    m_ui->Метка2->setText(screw.washerLine);
    m_ui->Комбо2->setVisible(screw.washer == ScrewWasher::Chosen);
    m_ui->Метка3->setVisible(screw.washer != ScrewWasher::None);
    if (screw.washer == ScrewWasher::Fixed) {
        selectSilently(m_ui->Комбо2, kScrewFixedWasher.toString());
        m_ui->Комбо2->setToolTip(Метиз::washerKind(m_ui->Комбо2->currentText()));
    }
}

void raschet_wint::AA()
{
    showWasher();
    const ScrewLengthOutcome out = computeScrewLength(
        { m_screw, m_ui->DD->currentText(), m_ui->Комбо3->currentText(), m_ui->Комбо2->currentText(), m_ui->Текст2->text() });
    countComputation(this);
    m_ui->Метка3->setText(out.washer);
    m_ui->Метка4->setText(out.depth);
    m_ui->Метка11->setText(out.largestA);
    m_ui->Метка12->setText(out.result);
}

void raschet_wint::clearResults()
{
    for (QLabel* field : { m_ui->Метка3, m_ui->Метка4, m_ui->Метка11, m_ui->Метка12 })
        field->clear();
}
