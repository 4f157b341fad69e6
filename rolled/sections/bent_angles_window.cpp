#include "rolled/sections/bent_angles_window.h"
#include "ui_bent_angles_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/messages_ui.h"
#include "common/ui/options_ui.h"
#include "common/ui/topmost_ui.h"
#include "rolled/sections/bent_angle.h"

using namespace Qt::StringLiterals;

Форма42::Форма42()
    : m_ui(std::make_unique<Ui::Форма42>())
{
    setUpForm(*m_ui, this, u":/rolled/angle_icon.svg"_s);
    m_ui->Рисунок1->setPixmap(picture(u":/rolled/angle_sketch.svg"_s, QSize(tw(2295), tw(2895))));
    m_ui->Рисунок3->attach(m_ui->Проверка1);
    fitCaptionGroup({ m_ui->Опция3, m_ui->Опция4 });
    installKeyFilter(m_ui->L, u"1234567890.,"_s);
    installKeyFilter(m_ui->K, u"1234567890"_s);
    installKeyFilter(m_ui->FF, QString());
    installKeyFilter(m_ui->MM, QString());
    // The size list looks its rows up by their exact text.
    m_ui->N->setCompleter(nullptr);
    m_ui->N->setEditText(bentAngleNoSize());
    connectControls();
    load();
}

Форма42::~Форма42() = default;

void Форма42::connectControls()
{
    sendToXOnDoubleClick(m_ui->FF, this);
    sendToXOnDoubleClick(m_ui->MM, this);

    connect(m_ui->N, &QComboBox::activated, this, [this] { AA(); });
    // While a size is being typed no result of the last one stays, and no
    // message comes with each key; the count and length boxes then take the
    // typed size as it stands.
    onListTextEdited(m_ui->N, this, [this] { AA(); }, [this] {
        for (QLineEdit* box : { m_ui->b, m_ui->b1, m_ui->s, m_ui->R1, m_ui->FF, m_ui->MM })
            box->clear();
    });
    connect(m_ui->K, &QLineEdit::textChanged, this, [this] { AA(); });
    connect(m_ui->L, &QLineEdit::textChanged, this, [this] { AA(); });
    onChosen(m_ui->Опция1, this, [this] { massFromLengthClicked(); });
    onChosen(m_ui->Опция2, this, [this] { lengthFromMassClicked(); });
    onChosen(m_ui->Опция3, this, [this] { equalLegsClicked(); });
    onChosen(m_ui->Опция4, this, [this] { unequalLegsClicked(); });
    onChosen(m_ui->Опция5, this, [this] { lowStrengthClicked(); });
    onChosen(m_ui->Опция6, this, [this] { highStrengthClicked(); });
}

void Форма42::load()
{
    // Each choice runs its option's handler.
    m_ui->Опция1->setChecked(true);
    m_ui->Опция3->setChecked(true);
    m_ui->Опция5->setChecked(true);
    m_ui->Рисунок3->start(true);
}

void Форма42::fillSizes(const QStringList& rows)
{
    QComboBox* N = m_ui->N;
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

void Форма42::massFromLengthClicked()
{
    m_ui->Метка2->setText(u"длина, мм"_s);
    m_ui->Метка3->setText(u"масса, кг"_s);
    m_ui->L->setText(u"1000"_s);
    m_ui->MM->clear();
}

void Форма42::lengthFromMassClicked()
{
    m_ui->Метка3->setText(u"длина, мм"_s);
    m_ui->Метка2->setText(u"масса, кг"_s);
    m_ui->L->setText(u"1"_s);
    m_ui->MM->clear();
}

void Форма42::equalLegsClicked()
{
    m_ui->Опция5->isChecked() ? Г1() : Г2();
    AA();
    m_ui->Метка1->setText(u"b  -  s  -  R"_s);
}

void Форма42::unequalLegsClicked()
{
    m_ui->Опция5->isChecked() ? Г3() : Г4();
    AA();
    m_ui->Метка1->setText(u"b  -  b1 -  s  -  R"_s);
}

void Форма42::lowStrengthClicked()
{
    m_ui->Опция3->isChecked() ? Г1() : Г3();
    AA();
}

void Форма42::highStrengthClicked()
{
    m_ui->Опция3->isChecked() ? Г2() : Г4();
    AA();
}

void Форма42::AA()
{
    countComputation(this);
    const BentAngleOutcome out = computeBentAngle({ m_ui->N->currentText(),
        m_ui->Опция3->isChecked() ? AngleLegs::Equal : AngleLegs::Unequal, m_ui->K->text(), m_ui->L->text(),
        m_ui->Опция1->isChecked() });
    m_ui->b->setText(out.b);
    m_ui->s->setText(out.s);
    m_ui->b1->setText(out.b1);
    m_ui->R1->setText(out.R1);
    // Show each piece from its start even where it fills its box.
    for (QLineEdit* box : { m_ui->b, m_ui->s, m_ui->b1, m_ui->R1 })
        box->setCursorPosition(0);
    m_ui->FF->setText(out.FF);
    m_ui->MM->setText(out.MM);
    if (out.failure == BentAngleFailure::InputError)
        ShowInputError(this);
}
