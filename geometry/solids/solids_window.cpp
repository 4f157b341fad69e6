#include "geometry/solids/solids_window.h"
#include "ui_solids_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/input_helpers.h"
#include "common/ui/lists_ui.h"
#include "common/ui/messages_ui.h"
#include "common/number_text.h"
#include "common/ui/controls_ui.h"
#include "geometry/frame/solver_frame_ui.h"
#include "geometry/solids/solids.h"
#include "geometry/solids/solids_catalogue.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace {

const QString kGivenKeys = u"0123456789.,"_s;
const QString kFacesCaption = u"Кол-во боковых граней, соединяемых сечением AВСD"_s;
// Design places in the frame "Исходные данные", in twips.
constexpr int kInputLeft = 120;
constexpr int kInputCaptionLeft = 1440;
constexpr int kFirstInputTop = 240;
constexpr int kInputStep = 360;
constexpr int kChoiceHeight = 315;
constexpr int kChoiceCaptionWidth = 6015;
constexpr int kChoiceCaptionHeight = 255;
constexpr int kInputWidth = 1215;
constexpr int kInputHeight = 285;
constexpr int kInputCaptionWidth = 6015;
constexpr int kInputCaptionHeight = 255;
constexpr int kPictureWidth = 3015;
constexpr int kPictureHeight = 3135;
// The solid whose inputs stand one row lower, under its number of sides.
constexpr int kNGonalPyramid = 3;

// Rows and the mass go to register X with all their digits; the mass box
// never holds an angle.
constexpr RowToX kRowToX { NumberStyle::AllDigits, true };
constexpr RowToX kMassToX { NumberStyle::AllDigits, false };

} // namespace

Tela::Tela()
    : m_ui(std::make_unique<Ui::Tela>())
{
    setUpForm(*m_ui, this, u":/geometry_solids/ball.svg"_s);
    m_inputs = { m_ui->Текст1_0, m_ui->Текст1_1, m_ui->Текст1_2, m_ui->Текст1_3, m_ui->Текст1_4, m_ui->Текст1_5 };
    m_inputCaptions = { m_ui->Метка1_0, m_ui->Метка1_1, m_ui->Метка1_2, m_ui->Метка1_3, m_ui->Метка1_4, m_ui->Метка1_5 };
    m_rows = { m_ui->Текст2_0, m_ui->Текст2_1, m_ui->Текст2_2, m_ui->Текст2_3, m_ui->Текст2_4, m_ui->Текст2_5,
        m_ui->Текст2_6, m_ui->Текст2_7, m_ui->Текст2_8, m_ui->Текст2_9, m_ui->Текст2_10, m_ui->Текст2_11,
        m_ui->Текст2_12, m_ui->Текст2_13 };
    m_rowCaptions = { m_ui->Метка2_0, m_ui->Метка2_1, m_ui->Метка2_2, m_ui->Метка2_3, m_ui->Метка2_4, m_ui->Метка2_5,
        m_ui->Метка2_6, m_ui->Метка2_7, m_ui->Метка2_8, m_ui->Метка2_9, m_ui->Метка2_10, m_ui->Метка2_11,
        m_ui->Метка2_12, m_ui->Метка2_13 };
    for (QComboBox* list : { m_ui->Комбо1, m_ui->Комбо2, m_ui->Комбо3, m_ui->Комбо4, m_ui->Комбо5 })
        list->setCompleter(nullptr);
    for (QComboBox* list : { m_ui->Комбо1, m_ui->Комбо2, m_ui->Комбо3, m_ui->Комбо4 }) {
        installKeyFilter(list, QString());
        installKeyFilter(list->lineEdit(), QString());
    }
    installKeyFilter(m_ui->Комбо5, kGivenKeys);
    installKeyFilter(m_ui->Комбо5->lineEdit(), kGivenKeys);
    for (QLineEdit* input : m_inputs)
        installKeyFilter(input, kGivenKeys);
    for (QLineEdit* row : m_rows)
        installKeyFilter(row, QString());
    installKeyFilter(m_ui->Текст3, QString());
    fillSilently(m_ui->Комбо5, [this] { m_ui->Комбо5->addItems(materialNames()); });
    buildMenu();
    connectControls();
    load();
}

Tela::~Tela() = default;

void Tela::buildMenu()
{
    QHash<QString, QMenu*> menus;
    for (const SolidMenuItem& item : solidsMenu()) {
        const QString parentName = QString::fromLatin1(item.parent);
        const QString caption = QString::fromUtf16(item.caption);
        const QString name = QString::fromLatin1(item.name);
        if (item.solid < 0) {
            QMenu* menu = parentName.isEmpty() ? menuBar()->addMenu(caption) : menus[parentName]->addMenu(caption);
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            menus.insert(name, menu);
            continue;
        }
        QAction* action = menus[parentName]->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, &item] { chooseSolid(item); });
    }
    // The client area keeps its designed size under the menu bar.
    setFixedSize(tw(10920), tw(7590) + menuBar()->sizeHint().height());
}

void Tela::connectControls()
{
    onEntryChosen(m_ui->Список1, this, [this] { variantChosen(); });
    connect(m_ui->Комбо1, &QComboBox::activated, this, [this] { choiceChosen(); });
    onListTextEdited(m_ui->Комбо1, this, [this] { choiceChosen(); }, [this] { ИТОГО(); });
    const auto recompute = [this] { ИТОГО(); };
    for (QComboBox* list : { m_ui->Комбо2, m_ui->Комбо3, m_ui->Комбо4 }) {
        connect(list, &QComboBox::activated, this, recompute);
        onListTextEdited(list, this, recompute, recompute);
    }
    connect(m_ui->Комбо5, &QComboBox::activated, this, recompute);
    // A pick computes on its activation, a typed edit on the text it leaves:
    // one computation each.
    connect(m_ui->Комбо5->lineEdit(), &QLineEdit::textEdited, this, [this] { ИТОГО(true); });
    for (QLineEdit* input : m_inputs)
        connect(input, &QLineEdit::textChanged, this, [this] { clearResults(kSolidRows - 1); });
    for (QLineEdit* row : m_rows)
        onDoubleClick(row, [this, row] { rowDoubleClicked(row); });
    onDoubleClick(m_ui->Текст3, [this] { massDoubleClicked(); });
    connect(m_ui->Комманда1, &QPushButton::clicked, this, [this] { calculate(); });
}

void Tela::load()
{
    m_ui->Метка0->clear();
    {
        const QSignalBlocker decimals(m_ui->Комбо2);
        const QSignalBlocker angles(m_ui->Комбо3);
        const QSignalBlocker material(m_ui->Комбо5);
        m_ui->Комбо2->setCurrentIndex(3);
        m_ui->Комбо3->setCurrentIndex(0);
        m_ui->Комбо5->setCurrentText(u"Сталь конструкционная"_s);
    }
    for (QLineEdit* input : m_inputs)
        input->clear();
    clearResults(kSolidRows - 1);
    centerOnScreen(this);
}

const SolidEntry* Tela::entry() const
{
    return solidEntry(m_solidNo);
}

void Tela::chooseSolid(const SolidMenuItem& item)
{
    m_solidNo = item.solid;
    m_ui->Метка0->setText(QString::fromUtf16(item.title));
    Spisok();
    Dano();
}

void Tela::Spisok()
{
    {
        const QSignalBlocker blocker(m_ui->Список1);
        m_ui->Список1->clear();
        for (const char16_t* variant : entry()->variants)
            m_ui->Список1->addItem(QString::fromUtf16(variant));
        m_ui->Список1->setCurrentRow(0);
    }
    variantChosen();
}

void Tela::Dano()
{
    const SolidEntry& solid = *entry();
    m_ui->Метка21->hide();
    m_ui->МеткаКомбо1->hide();
    const QString pictureName = QString::fromUtf16(solid.picture);
    m_ui->Рисунок1->setPixmap(pictureName.isEmpty() ? QPixmap()
                                                    : picture(pictureName, QSize(tw(kPictureWidth), tw(kPictureHeight))));
    m_ui->Комбо4->hide();
    const int inputsTop = solid.number == kNGonalPyramid ? kFirstInputTop + kInputStep : kFirstInputTop;
    for (int i = 0; i < 4; ++i) {
        placeTw(m_inputs[i], kInputLeft, inputsTop + kInputStep * i, kInputWidth, kInputHeight);
        placeTw(m_inputCaptions[i], kInputCaptionLeft, inputsTop + kInputStep * i, kInputCaptionWidth,
            kInputCaptionHeight);
    }
    for (int i = 0; i < kSolidInputs; ++i) {
        m_inputs[i]->setVisible(i <= solid.lastInput);
        m_inputCaptions[i]->setVisible(i <= solid.lastInput);
    }
    m_lastRow = solid.lastRow;
    showRows(solid.lastRow);

    m_ui->Комбо1->hide();
    if (solid.choice) {
        const SolidChoice& choice = *solid.choice;
        {
            const QSignalBlocker blocker(m_ui->Комбо1);
            m_ui->Комбо1->clear();
            m_ui->Комбо1->addItems(choiceEntries(choice));
            m_ui->Комбо1->setCurrentIndex(0);
        }
        placeTw(m_ui->Комбо1, choice.left, choice.top, choice.width, kChoiceHeight);
        m_ui->Комбо1->show();
        if (choice.caption) {
            m_ui->МеткаКомбо1->setText(QString::fromUtf16(choice.caption));
            placeTw(m_ui->МеткаКомбо1, choice.captionLeft, choice.captionTop, kChoiceCaptionWidth,
                kChoiceCaptionHeight);
            m_ui->МеткаКомбо1->show();
        }
        if (choice.faces) {
            m_ui->Комбо4->show();
            m_ui->Метка1_3->setText(kFacesCaption);
            m_ui->Метка1_3->show();
        }
    }
    const QString description = solid.description ? QString::fromUtf16(solid.description) : QString();
    m_ui->Метка3->setText(description);
    m_ui->Метка3->setVisible(!description.isEmpty());
    if (solid.choice)
        choiceChosen();
}

void Tela::applyCaptions()
{
    const SolidEntry& solid = *entry();
    const SolidCaptions captions
        = solid.captions ? solid.captions(m_ui->Список1->currentRow(), m_ui->Комбо1->currentIndex()) : SolidCaptions {};
    for (int i = 0; i < kSolidInputs; ++i)
        m_inputCaptions[i]->setText(captions.inputs[i]);
    for (int i = 0; i < kSolidRows; ++i)
        m_rowCaptions[i]->setText(captions.rows[i]);
    fitRowCaptions();
    if (solid.choice && solid.choice->faces)
        m_ui->Метка1_3->setText(kFacesCaption);
}

void Tela::fitRowCaptions()
{
    for (int i = 0; i < kSolidRows; ++i) {
        // A long caption of the left column shrinks rather than run under
        // the value box of the right one; where that box is hidden, the
        // caption has its whole width.
        QLabel* caption = m_rowCaptions[i];
        const bool besideBox = i < kSolidRows / 2 && !m_rows[i + kSolidRows / 2]->isHidden();
        const int room = besideBox ? m_rows[i + kSolidRows / 2]->x() - caption->x() - 4 : caption->width();
        caption->setFont(fittingFont(font(), QRect(0, 0, room, caption->height()), Qt::TextSingleLine, caption->text()));
    }
}

void Tela::variantChosen()
{
    if (!entry())
        return;
    applyCaptions();
    clearResults(m_lastRow);
}

void Tela::choiceChosen()
{
    const SolidEntry* solid = entry();
    if (!solid || !solid->choice)
        return;
    const int choice = m_ui->Комбо1->currentIndex();
    const int before = m_solidNo;
    m_solidNo = solidOfChoice(m_solidNo, choice);
    if (m_solidNo != before) {
        const QString pictureName = QString::fromUtf16(entry()->picture);
        m_ui->Рисунок1->setPixmap(pictureName.isEmpty()
                ? QPixmap()
                : picture(pictureName, QSize(tw(kPictureWidth), tw(kPictureHeight))));
    }
    const SolidChoice& kind = *entry()->choice;
    if (kind.faces) {
        const QSignalBlocker blocker(m_ui->Комбо4);
        m_ui->Комбо4->clear();
        m_ui->Комбо4->addItems(faceEntries(kind.first + choice));
        m_ui->Комбо4->setCurrentIndex(0);
    }
    if (kind.last == 0)
        applyCaptions();
    if (choice >= 0 && choice < static_cast<int>(kind.rowsByEntry.size()) && kind.rowsByEntry[choice] > 0)
        showRows(kind.rowsByEntry[choice]);
    ИТОГО();
}

void Tela::showRows(int lastRow)
{
    for (int i = 0; i < kSolidRows; ++i) {
        m_rowCaptions[i]->setVisible(i <= lastRow);
        m_rows[i]->setVisible(i <= lastRow);
    }
    fitRowCaptions();
}

void Tela::clearResults(int lastRow)
{
    for (int i = 0; i <= lastRow && i < kSolidRows; ++i)
        m_rows[i]->clear();
    m_ui->Текст3->clear();
}

void Tela::calculate()
{
    clearResults(kSolidRows - 1);
    const SolidEntry* solid = entry();
    if (!solid)
        return;
    std::array<QString, kSolidInputs> given;
    for (int i = 0; i < kSolidInputs; ++i)
        given[i] = m_inputs[i]->text();
    // Only the inputs on view are checked; the number of faces stands in the
    // place of the fourth.
    int lastChecked = solid->lastInput;
    while (lastChecked >= 0 && !m_inputs[lastChecked]->isVisibleTo(this))
        --lastChecked;
    const TypedInputCheck check = checkGiven(given, lastChecked);
    for (const auto& [i, text] : check.normalised)
        m_inputs[i]->setText(text);
    if (!check.refusal.message.isEmpty())
        return refuseWithFocus(this, check.refusal.message, m_inputs[check.refusal.focus]);
    ИТОГО();
}

void Tela::ИТОГО(bool quiet)
{
    SolidsInput in;
    in.solidNo = m_solidNo;
    in.variant = m_ui->Список1->currentRow();
    in.choiceText = m_ui->Комбо1->currentText();
    in.facesText = m_ui->Комбо4->currentText();
    for (int i = 0; i < kSolidInputs; ++i)
        in.given[i] = m_inputs[i]->text();
    in.decimalsText = m_ui->Комбо2->currentText();
    in.angleUnit = angleUnitOf(m_ui->Комбо3);
    in.material = m_ui->Комбо5->currentText();
    if (in.given[0].isEmpty())
        return;
    countComputation(this);
    const SolidsOutcome out = computeSolid(in);
    for (int i = 0; i < kSolidInputs; ++i) {
        if (out.rewrites[i])
            m_inputs[i]->setText(*out.rewrites[i]);
    }
    for (int i = 0; i < kSolidRows; ++i)
        m_rows[i]->setText(out.rows[i]);
    m_ui->Текст3->setText(out.mass);
    if (quiet)
        return;
    if (!out.message.isEmpty())
        refuseWithFocus(this, out.message, out.focus >= 0 ? m_inputs[out.focus] : nullptr);
    if (out.densityRefused)
        ShowInputError(this);
}

void Tela::rowDoubleClicked(QLineEdit* row)
{
    sendRowToX(this, row, kRowToX);
}

void Tela::massDoubleClicked()
{
    sendRowToX(this, m_ui->Текст3, kMassToX);
}
