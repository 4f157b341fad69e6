#include "tolerances/roughness_window.h"
#include "ui_roughness_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/line_breaks.h"
#include "tolerances/roughness.h"

using namespace Qt::StringLiterals;

namespace {

void showPicture(QLabel* box, const QString& resource)
{
    box->setPixmap(picture(resource, box->size()));
}

} // namespace

Форма27::Форма27()
    : m_ui(std::make_unique<Ui::Форма27>())
{
    setUpForm(*m_ui, this, u":/tolerances/roughness_icon.svg"_s);
    Ui::Форма27& ui = *m_ui;
    ui.Метка1->setText(normalizeLineBreaks(ui.Метка1->text()));
    ui.Метка10->setText(normalizeLineBreaks(ui.Метка10->text()));
    showPicture(ui.Рисунок2, u":/tolerances/roughness_signs.svg"_s);
    showPicture(ui.Рисунок1, u":/tolerances/roughness_classes.svg"_s);
    showPicture(ui.Изображение15, u":/tolerances/roughness_examples_max.svg"_s);
    showPicture(ui.Изображение16, u":/tolerances/roughness_examples_min.svg"_s);
    for (QLabel* arrow : { ui.Изображение17, ui.Изображение18, ui.Изображение19 })
        showPicture(arrow, u":/tolerances/arrow.svg"_s);
    m_laySketches = { ui.Изображение2, ui.Изображение3, ui.Изображение4, ui.Изображение5, ui.Изображение6, ui.Изображение7 };
    m_laySymbols = { ui.Изображение9, ui.Изображение10, ui.Изображение11, ui.Изображение12, ui.Изображение13, ui.Изображение14 };
    for (int i = 0; i < m_laySketches.size(); ++i) {
        showPicture(m_laySketches[i], u":/tolerances/lay_sketch_%1.svg"_s.arg(i + 1));
        showPicture(m_laySymbols[i], u":/tolerances/lay_symbol_%1.svg"_s.arg(i + 1));
    }
    ui.Изображение1->setPixmap(m_laySketches[0]->pixmap());
    ui.Изображение8->setPixmap(m_laySymbols[0]->pixmap());

    // The lay list takes only Backspace; its text is looked up as it stands.
    ui.Комбо10->setCompleter(nullptr);
    fillSilently(ui.Комбо10, [&ui] {
        ui.Комбо10->addItems(layDirections());
        ui.Комбо10->setCurrentIndex(0);
    });
    installKeyFilter(ui.Комбо10, QString());
    installKeyFilter(ui.Комбо10->lineEdit(), QString());
    connect(ui.Комбо10, &QComboBox::activated, this, &Форма27::layChosen);

    fillSilently(ui.Комбо1, [&ui] { ui.Комбо1->addItems(roughnessKinds()); });
    connect(ui.Комбо1, &QComboBox::activated, this, [this] {
        Oper();
        SSS();
        SSS_S();
    });
    connect(ui.Комбо2, &QComboBox::activated, this, [this] {
        SSS();
        SSS_S();
    });
    connect(ui.Комбо3, &QComboBox::activated, this, &Форма27::SSS_S);

    ui.Комбо1->setCurrentIndex(0);
    Oper();
    SSS();
    SSS_S();
}

Форма27::~Форма27() = default;

void Форма27::Oper()
{
    fillSilently(m_ui->Комбо2, [this] {
        m_ui->Комбо2->clear();
        m_ui->Комбо2->addItems(roughnessMethods(m_ui->Комбо1->currentIndex()));
        m_ui->Комбо2->setCurrentIndex(0);
    });
}

void Форма27::SSS()
{
    const int kind = m_ui->Комбо1->currentIndex();
    const int method = m_ui->Комбо2->currentIndex();
    fillSilently(m_ui->Комбо3, [&] {
        m_ui->Комбо3->clear();
        m_ui->Комбо3->addItems(roughnessClasses(kind, method));
        m_ui->Комбо3->setCurrentIndex(0);
    });
    m_ui->Комбо3->setVisible(roughnessClassesShown(kind, method));
}

void Форма27::SSS_S()
{
    countComputation(this);
    const RoughnessOutcome out
        = computeRoughness({ m_ui->Комбо1->currentIndex(), m_ui->Комбо2->currentIndex(), m_ui->Комбо3->currentIndex() });
    if (!out.ra.isEmpty())
        m_ui->Метка30->setText(out.ra);
}

void Форма27::layChosen()
{
    const int lay = layDirections().indexOf(m_ui->Комбо10->currentText());
    if (lay < 0)
        return;
    m_ui->Изображение1->setPixmap(m_laySketches[lay]->pixmap());
    m_ui->Изображение8->setPixmap(m_laySymbols[lay]->pixmap());
}
