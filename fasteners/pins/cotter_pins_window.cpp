#include "fasteners/pins/cotter_pins_window.h"
#include "ui_cotter_pins_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "fasteners/pins/cotter_pins.h"

using namespace Qt::StringLiterals;

namespace {

// The sketch as drawn, in pixels.
constexpr QSize kSketchSize(361, 93);

} // namespace

Shplinty::Shplinty()
    : m_ui(std::make_unique<Ui::Shplinty>())
{
    setUpForm(*m_ui, this, u":/fasteners/cotter_pin_icon.svg"_s);
    m_ui->Рисунок3->attach(m_ui->Проверка1);
    m_ui->Рисунок1->setPixmap(picture(u":/fasteners/cotter_pin_sketch.svg"_s, kSketchSize));
    const QList<QComboBox*> lists = { m_ui->Комбо1, m_ui->Комбо2, m_ui->Комбо3, m_ui->Комбо4, m_ui->Комбо5 };
    // The lists are looked up by their exact text, and only Backspace edits
    // them; the results take no typing either.
    for (QComboBox* list : lists) {
        list->setCompleter(nullptr);
        installKeyFilter(list, QString());
        installKeyFilter(list->lineEdit(), QString());
    }
    installKeyFilter(m_ui->Текст1, QString());
    installKeyFilter(m_ui->Текст3, QString());
    installKeyFilter(m_ui->Текст2, kCotterCountKeys.toString());
    refillCombo(m_ui->Комбо1, cotterMaterials(), -1);
    refillCombo(m_ui->Комбо2, cotterCoatings(cotterMaterials().first()), -1);
    refillCombo(m_ui->Комбо3, cotterThicknesses(), -1);
    refillCombo(m_ui->Комбо4, cotterDiameters(), -1);
    for (QComboBox* list : lists)
        fillSilently(list, [list] { list->setEditText(QString()); });
    connectControls();
    load();
}

Shplinty::~Shplinty() = default;

void Shplinty::connectControls()
{
    const auto recompute = [this] { Raschet(); };
    connect(m_ui->Комбо1, &QComboBox::activated, this, &Shplinty::materialClicked);
    connect(m_ui->Комбо2, &QComboBox::activated, this, &Shplinty::coatingClicked);
    connect(m_ui->Комбо3, &QComboBox::activated, this, recompute);
    connect(m_ui->Комбо4, &QComboBox::activated, this, &Shplinty::diameterClicked);
    connect(m_ui->Комбо5, &QComboBox::activated, this, recompute);
    // A code text shortened to no code has no description either.
    onListTextEdited(m_ui->Комбо1, this, [this] { materialClicked(); }, [this] {
        m_ui->Метка9->clear();
        Raschet();
    });
    onListTextEdited(m_ui->Комбо2, this, [this] { coatingClicked(); }, [this] {
        m_ui->Метка11->clear();
        Raschet();
    });
    onListTextEdited(m_ui->Комбо3, this, recompute, recompute);
    onListTextEdited(m_ui->Комбо4, this, [this] { diameterClicked(); }, recompute);
    onListTextEdited(m_ui->Комбо5, this, recompute, recompute);
    connect(m_ui->Текст2, &QLineEdit::textChanged, this, recompute);
    sendToXOnDoubleClick(m_ui->Текст1, this);
}

void Shplinty::load()
{
    m_ui->Рисунок3->start(true);
    fillSilently(m_ui->Комбо4, [this] { m_ui->Комбо4->setCurrentIndex(0); });
    Dlina();
    fillSilently(m_ui->Комбо1, [this] { m_ui->Комбо1->setCurrentIndex(0); });
    m_ui->Метка9->setText(cotterMaterialText(m_ui->Комбо1->currentText()));
    m_ui->Метка11->clear();
    fillSilently(m_ui->Текст2, [this] { m_ui->Текст2->setText(u"1000"_s); });
    Raschet();
    centerOnScreen(this);
}

void Shplinty::Dlina()
{
    refillCombo(m_ui->Комбо5, cotterLengths(m_ui->Комбо4->currentText()), 0);
}

void Shplinty::Stal()
{
    refillCombo(m_ui->Комбо2, cotterCoatings(m_ui->Комбо1->currentText()), -1);
    fillSilently(m_ui->Комбо2, [this] { m_ui->Комбо2->setEditText(QString()); });
    m_ui->Метка11->clear();
    fillSilently(m_ui->Комбо3, [this] {
        m_ui->Комбо3->setCurrentIndex(-1);
        m_ui->Комбо3->setEditText(QString());
    });
}

void Shplinty::materialClicked()
{
    m_ui->Метка9->setText(cotterMaterialText(m_ui->Комбо1->currentText()));
    Stal();
    Raschet();
}

void Shplinty::coatingClicked()
{
    m_ui->Метка11->setText(cotterCoatingText(m_ui->Комбо2->currentText()));
    fillSilently(m_ui->Комбо3, [this] { m_ui->Комбо3->setCurrentIndex(0); });
    Raschet();
}

void Shplinty::diameterClicked()
{
    Dlina();
    Raschet();
}

void Shplinty::Raschet()
{
    CotterPinsInput input;
    input.diameter = m_ui->Комбо4->currentText();
    input.length = m_ui->Комбо5->currentText();
    input.material = m_ui->Комбо1->currentText();
    input.coating = m_ui->Комбо2->currentText();
    input.thickness = m_ui->Комбо3->currentText();
    input.count = m_ui->Текст2->text();
    const CotterPinsOutcome out = computeCotterPins(input);
    countComputation(this);
    m_ui->Метка1->setText(out.eyeLength);
    m_ui->Метка2->setText(out.length);
    for (QLabel* label : { m_ui->Метка3, m_ui->Метка4, m_ui->Метка5 })
        label->setText(out.legOffset);
    m_ui->Метка6->setText(out.eyeWidth);
    m_ui->Метка7->setText(out.wire);
    m_ui->Текст3->setText(out.designation);
    m_ui->Текст1->setText(out.mass);
}
