#include "fasteners/length/stud_length_window.h"
#include "ui_stud_length_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "fasteners/metiz.h"
#include "fasteners/length/stud_length.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kSketchWidth = 3495;
constexpr int kSketchHeight = 3135;
constexpr int kJointWidth = 675;
constexpr int kJointHeight = 900;

// Sets a list's tooltip to what its text names; other text keeps the
// tooltip it has.
void setKindTip(QComboBox* list, const QString& kind)
{
    if (!kind.isEmpty())
        list->setToolTip(kind);
}

} // namespace

raschet_shp::raschet_shp()
    : m_ui(std::make_unique<Ui::raschet_shp>())
{
    setUpForm(*m_ui, this, u":/fasteners/stud_icon.svg"_s);
    const QSize sketchSize(tw(kSketchWidth), tw(kSketchHeight));
    m_ui->Изображение2->setPixmap(picture(u":/fasteners/stud_joint_screw_in.svg"_s, sketchSize));
    m_ui->Изображение1->setPixmap(picture(u":/fasteners/stud_joint_through.svg"_s, sketchSize));
    const QSize jointSize(tw(kJointWidth), tw(kJointHeight));
    m_ui->Изображение3->setPixmap(
        picture(u":/fasteners/stud_joint_screw_in_small.svg"_s, jointSize));
    m_ui->Изображение4->setPixmap(picture(u":/fasteners/stud_joint_through_small.svg"_s, jointSize));
    const QList<QComboBox*> lists
        = { m_ui->Комбо1, m_ui->Комбо2, m_ui->Комбо3, m_ui->Комбо4, m_ui->Комбо5, m_ui->DD };
    for (QComboBox* list : lists) {
        list->setCompleter(nullptr);
        installKeyFilter(list, QString());
        installKeyFilter(list->lineEdit(), QString());
    }
    installKeyFilter(m_ui->Текст2, kStudThicknessKeys.toString());
    fillSilently(m_ui->Комбо1, [this] { m_ui->Комбо1->addItems(studStandards(StudJoint::ScrewIn)); });
    fillSilently(m_ui->DD, [this] { m_ui->DD->addItems(studSizes(StudPitch::Coarse)); });
    for (QComboBox* washers : { m_ui->Комбо2, m_ui->Комбо4 })
        fillSilently(washers, [washers] { washers->addItems(Метиз::washerStandards()); });
    connectControls();
    load();
}

raschet_shp::~raschet_shp() = default;

void raschet_shp::connectControls()
{
    connect(m_ui->Изображение3, &ClickableLabel::clicked, this, [this] { jointClicked(false); });
    connect(m_ui->Изображение4, &ClickableLabel::clicked, this, [this] { jointClicked(true); });
    for (QComboBox* list : { m_ui->DD, m_ui->Комбо1, m_ui->Комбо2, m_ui->Комбо4, m_ui->Комбо3, m_ui->Комбо5 }) {
        connect(list, &QComboBox::activated, this, [this, list] { refresh(list); });
        // A list text edited into no entry leaves nothing computed for it.
        onListTextEdited(list, this, [this, list] { refresh(list); }, [this] { AA(); });
    }
    connect(m_ui->Текст2, &QLineEdit::textChanged, this, &raschet_shp::AA);
}

void raschet_shp::load()
{
    m_ui->Изображение3->setFrameShape(QFrame::Box);
    m_ui->Изображение4->setFrameShape(QFrame::NoFrame);
    fillSilently(m_ui->DD, [this] { m_ui->DD->setCurrentIndex(5); });
    refill(m_ui->DD);
    fillSilently(m_ui->Комбо1, [this] { m_ui->Комбо1->setCurrentIndex(0); });
    refill(m_ui->Комбо1);
    for (QComboBox* washers : { m_ui->Комбо2, m_ui->Комбо4 }) {
        fillSilently(washers, [washers] { washers->setCurrentIndex(0); });
        refill(washers);
    }
    m_ui->Метка9->hide();
    fillSilently(m_ui->Текст2, [this] { m_ui->Текст2->clear(); });
    AA();
    centerOnScreen(this);
}

void raschet_shp::jointClicked(bool through)
{
    m_ui->Изображение3->setFrameShape(through ? QFrame::NoFrame : QFrame::Box);
    m_ui->Изображение4->setFrameShape(through ? QFrame::Box : QFrame::NoFrame);
    m_ui->Изображение1->setVisible(through);
    m_ui->Изображение2->setVisible(!through);
    for (QWidget* lower : std::initializer_list<QWidget*> {
             m_ui->Комбо4, m_ui->Комбо5, m_ui->Метка7, m_ui->Метка8, m_ui->Метка9 })
        lower->setVisible(through);
    refillCombo(m_ui->Комбо1, studStandards(through ? StudJoint::Through : StudJoint::ScrewIn));
    refresh(m_ui->Комбо1);
    m_ui->Текст2->setFocus();
}

void raschet_shp::refill(QComboBox* changed)
{
    if (changed == m_ui->DD) {
        const QStringList nuts = studNuts(m_ui->DD->currentText());
        for (QComboBox* list : { m_ui->Комбо3, m_ui->Комбо5 }) {
            refillCombo(list, nuts);
            setKindTip(list, Метиз::nutKind(list->currentText()));
        }
        LLLL();
    } else if (changed == m_ui->Комбо1) {
        setKindTip(m_ui->Комбо1, studStandardKind(m_ui->Комбо1->currentText()));
        LLLL();
    } else if (changed == m_ui->Комбо2 || changed == m_ui->Комбо4) {
        setKindTip(changed, Метиз::washerKind(changed->currentText()));
    } else if (changed == m_ui->Комбо3 || changed == m_ui->Комбо5) {
        setKindTip(changed, Метиз::nutKind(changed->currentText()));
    }
}

void raschet_shp::refresh(QComboBox* changed)
{
    refill(changed);
    AA();
}

void raschet_shp::LLLL()
{
    m_ui->Параметры->setText(chooseStudRecord(m_ui->Комбо1->currentText(), m_ui->DD->currentText()).parameters);
}

void raschet_shp::AA()
{
    StudLengthInput input;
    input.standard = m_ui->Комбо1->currentText();
    input.thread = m_ui->DD->currentText();
    input.upperNut = m_ui->Комбо3->currentText();
    input.upperWasher = m_ui->Комбо2->currentText();
    input.lowerWasher = m_ui->Комбо4->currentText();
    input.lowerNut = m_ui->Комбо5->currentText();
    input.thickness = m_ui->Текст2->text();
    const StudLengthOutcome out = computeStudLength(input);
    countComputation(this);
    m_ui->Метка9->setText(out.pitches);
    m_ui->Метка5->setText(out.upperNut);
    m_ui->Метка6->setText(out.upperWasher);
    m_ui->Метка7->setText(out.lowerWasher);
    m_ui->Метка8->setText(out.lowerNut);
    m_ui->Метка11->setText(out.largestA);
    m_ui->Метка12->setText(out.result);
}
