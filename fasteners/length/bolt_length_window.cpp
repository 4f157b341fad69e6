#include "fasteners/length/bolt_length_window.h"
#include "ui_bolt_length_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "fasteners/length/bolt_length_table.h"
#include "fasteners/metiz.h"

using namespace Qt::StringLiterals;

raschet_bolt::raschet_bolt()
    : m_ui(std::make_unique<Ui::raschet_bolt>())
{
    setUpForm(*m_ui, this, u":/fasteners/bolt_icon.svg"_s);
    fillLists();
    connectControls();
    load();
}

raschet_bolt::~raschet_bolt() = default;

void raschet_bolt::fillLists()
{
    const QSize sketch = m_ui->Изображение2->size();
    m_ui->Изображение2->setPixmap(picture(u":/fasteners/bolt_joint1.svg"_s, sketch));
    m_ui->Изображение1->setPixmap(picture(u":/fasteners/bolt_joint2.svg"_s, sketch));
    m_ui->Изображение3->setPixmap(
        picture(u":/fasteners/bolt_joint1_small.svg"_s, m_ui->Изображение3->size() - QSize(4, 4)));
    m_ui->Изображение4->setPixmap(
        picture(u":/fasteners/bolt_joint2_small.svg"_s, m_ui->Изображение4->size() - QSize(4, 4)));

    // The lists are looked up by their exact text: no completion.
    for (QComboBox* list : { m_ui->Комбо1, m_ui->Комбо2, m_ui->Комбо3, m_ui->Комбо4, m_ui->Комбо5, m_ui->DD }) {
        list->setCompleter(nullptr);
        installKeyFilter(list, QString());
    }
    installKeyFilter(m_ui->Текст2, kBoltThicknessKeys.toString());
    refillCombo(m_ui->Комбо1, boltStandards());
    refillCombo(m_ui->Комбо2, Метиз::washerStandards());
    refillCombo(m_ui->Комбо4, Метиз::washerStandards());
    refillCombo(m_ui->Комбо3, materialGroups());
}

void raschet_bolt::connectControls()
{
    const auto on = [this](QComboBox* list, List from) {
        connect(list, &QComboBox::activated, this, [this, from] { refresh(from); });
        // A list text shortened to no entry shows no result of another entry.
        onListTextEdited(list, this, [this, from] { refresh(from); }, [this] { clearResults(); });
    };
    on(m_ui->Комбо1, List::Standard);
    on(m_ui->DD, List::Thread);
    on(m_ui->Комбо5, List::Nut);
    on(m_ui->Комбо2, List::HeadWasher);
    on(m_ui->Комбо4, List::NutWasher);
    on(m_ui->Комбо3, List::Group);
    const auto joint = [this](BoltJoint chosen) {
        showJoint(chosen);
        refresh(List::Entry);
    };
    connect(m_ui->Изображение3, &ClickableLabel::clicked, this, [joint] { joint(BoltJoint::IntoPart); });
    connect(m_ui->Изображение4, &ClickableLabel::clicked, this, [joint] { joint(BoltJoint::WithNut); });
    connect(m_ui->Текст2, &QLineEdit::textChanged, this, [this] { refresh(List::Entry); });
}

void raschet_bolt::load()
{
    showJoint(BoltJoint::IntoPart);
    selectSilently(m_ui->Комбо1, boltDefaultStandard());
    refill(List::Standard);
    selectSilently(m_ui->Комбо2, Метиз::washerStandards().front());
    refill(List::HeadWasher);
    selectSilently(m_ui->Комбо3, materialGroups().front());
    refill(List::Group);
    selectSilently(m_ui->Комбо4, Метиз::washerStandards().front());
    refill(List::NutWasher);
    fillSilently(m_ui->Текст2, [this] { m_ui->Текст2->clear(); });
    AA();
}

void raschet_bolt::refill(List from)
{
    switch (from) {
    case List::Standard:
        m_ui->Комбо1->setToolTip(boltKind(m_ui->Комбо1->currentText()));
        refillCombo(m_ui->DD, boltThreads(m_ui->Комбо1->currentText()));
        [[fallthrough]];
    case List::Thread:
        refillCombo(m_ui->Комбо5, boltNuts(m_ui->DD->currentText()));
        [[fallthrough]];
    case List::Nut:
        m_ui->Комбо5->setToolTip(Метиз::nutKind(m_ui->Комбо5->currentText()));
        break;
    case List::HeadWasher:
        m_ui->Комбо2->setToolTip(Метиз::washerKind(m_ui->Комбо2->currentText()));
        break;
    case List::NutWasher:
        m_ui->Комбо4->setToolTip(Метиз::washerKind(m_ui->Комбо4->currentText()));
        break;
    case List::Group:
        m_ui->Метка4->setText(materialGroupDescription(m_ui->Комбо3->currentText()));
        break;
    case List::Entry:
        break;
    }
}

void raschet_bolt::refresh(List from)
{
    refill(from);
    AA();
}

void raschet_bolt::showJoint(BoltJoint joint)
{
    m_joint = joint;
    const bool withNut = joint == BoltJoint::WithNut;
    m_ui->Изображение3->setFrameShape(withNut ? QFrame::NoFrame : QFrame::Box);
    m_ui->Изображение4->setFrameShape(withNut ? QFrame::Box : QFrame::NoFrame);
    m_ui->Изображение1->setVisible(withNut);
    m_ui->Изображение2->setVisible(!withNut);
    for (QWidget* nutSide : std::initializer_list<QWidget*> { m_ui->Комбо4, m_ui->Комбо5, m_ui->Метка7, m_ui->Метка8 })
        nutSide->setVisible(withNut);
    for (QWidget* partSide : std::initializer_list<QWidget*> { m_ui->Метка3, m_ui->Метка4, m_ui->Метка5, m_ui->Комбо3 })
        partSide->setVisible(!withNut);
}

void raschet_bolt::AA()
{
    const BoltLengthOutcome out = computeBoltLength({ m_ui->Комбо1->currentText(), m_ui->DD->currentText(),
        m_ui->Комбо3->currentText(), m_joint, m_ui->Комбо2->currentText(), m_ui->Комбо4->currentText(),
        m_ui->Комбо5->currentText(), m_ui->Текст2->text() });
    countComputation(this);
    m_ui->Метка6->setText(out.headWasher);
    m_ui->Метка7->setText(out.nutWasher);
    m_ui->Метка8->setText(out.nut);
    m_ui->Метка5->setText(out.depth);
    m_ui->Метка11->setText(out.largestA);
    m_ui->Метка12->setText(out.result);
}

void raschet_bolt::clearResults()
{
    for (QLabel* field : { m_ui->Метка6, m_ui->Метка7, m_ui->Метка8, m_ui->Метка5, m_ui->Метка11, m_ui->Метка12 })
        field->clear();
}
