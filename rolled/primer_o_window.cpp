/*
 * Builds a fixed-size window that explains steel designations with coloured caption boxes from
 * kBoxes, four editable lists, one picture per designation example and connector lines drawn in
 * paintEvent. The constructor runs createControls, placeControls, connectControls and load, in
 * that order. load selects entry 0 of each list without raising a handler, then calls the product,
 * group and example handlers itself. Each handler reads its list's current text, looks it up and
 * writes the match into a label; exampleClicked also shows the one picture whose index matches.
 */
#include "rolled/primer_o_window.h"

#include "common/controls_ui.h"
#include "common/form_ui.h"
#include "common/lists_ui.h"
#include "common/topmost_ui.h"
#include "rolled/designation_examples.h"
#include "rolled/section_controls_ui.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

// Used both as the window title and as the text of the heading label Метка1.
const QString kTitle = QStringLiteral(
    "Обозначение горячекатаного сортового и фасонного проката общего и специального обозначения из стали "
    "углеродистой обыкновенного качества по ГОСТ 535-88.");

// One caption box of the diagram; name becomes the object name, which is how Метка15 and Метка16
// are found again after the loop.
struct DiagramBox {
    const char* name;
    const char16_t* text;
    // Passed to makeLabel in the same coordinates as kJoins: the first join runs down x 1800 to y
    // 2640, the top of Метка4, whose box spans x 1560 to 2055.
    int left, top, width, height;
    QColor colour; // invalid: the system's window colour
    bool large; // the boxes of the designation itself
};

// Two-line captions are written as two pieces, each ending in a line break.
const DiagramBox kBoxes[] = {
    { "Метка15", u"Метка15", 5880, 840, 1575, 255, QColor(255, 255, 192), false },
    { "Метка12", u"Размер или \r\n№ профиля\r\n", 1080, 1320, 1575, 495, QColor(192, 255, 192), false },
    { "Метка14", u"Класс кривизны I, II (ГОСТ 2590 и др.) \r\nили серповидности 1, 2 (ГОСТ 103)\r\n", 3000, 1320, 3735,
        495, QColor(255, 192, 255), false },
    { "Метка13", u"Точность\r\n(А, Б, В)\r\n", 2040, 1920, 975, 495, QColor(192, 255, 255), false },
    { "Метка4", u"X", 1560, 2640, 495, 375, QColor(192, 255, 192), true },
    { "Метка6", u"X", 2280, 2640, 495, 375, QColor(192, 255, 255), true },
    { "Метка5", u"X", 3000, 2640, 495, 375, QColor(255, 192, 255), true },
    { "Метка7", u"ГОСТ ...", 3720, 2640, 1095, 375, QColor(255, 255, 192), true },
    { "Метка3", u"X . . .", 480, 2880, 855, 375, QColor(255, 255, 192), true },
    { "Метка8", u"X", 1560, 3240, 495, 375, QColor(224, 224, 224), true },
    { "Метка10", u"X", 2280, 3240, 495, 375, QColor(192, 192, 255), true },
    { "Метка9", u"X", 3000, 3240, 495, 375, QColor(255, 224, 192), true },
    { "Метка11", u"ГОСТ 535-88", 3720, 3240, 1575, 375, QColor(), true },
    { "Метка2", u"Марка стали", 1080, 3840, 855, 495, QColor(224, 224, 224), false },
    { "Метка17", u"Группа по назначению \r\nдля сортового проката\r\n", 3000, 3840, 2415, 495, QColor(255, 224, 192),
        false },
    { "Метка18", u"Категория проката \r\n1, 2, 3, 4, 5 (ГОСТ 535-88)\r\n", 1920, 4440, 2775, 495, QColor(192, 192, 255),
        false },
    { "Метка16", u"Метка16", 4800, 4440, 2655, 495, QColor(255, 224, 192), false },
};

// Thin lines joining each explaining box to its "X" box or list, in twips;
// a polyline where the join turns a corner.
const QList<QList<QPoint>> kJoins = {
    { { 1800, 1800 }, { 1800, 2640 } },
    { { 2520, 2400 }, { 2520, 2640 } },
    { { 3240, 1800 }, { 3240, 2640 } },
    { { 840, 2880 }, { 840, 960 } },
    { { 4800, 2880 }, { 6840, 2880 }, { 6840, 1080 } },
    { { 1800, 3600 }, { 1800, 3840 } },
    { { 1080, 4080 }, { 840, 4080 }, { 840, 4440 } },
    { { 2520, 3600 }, { 2520, 4440 } },
    { { 3240, 3600 }, { 3240, 3840 } },
    { { 5400, 4080 }, { 5880, 4080 } },
    { { 6480, 4080 }, { 6840, 4080 }, { 6840, 4440 } },
};

// Applies tw to both coordinates of a point given in twips.
QPoint px(QPoint twips) { return QPoint(tw(twips.x()), tw(twips.y())); }

// An editable list whose typed text is never added as an entry (NoInsert) and gets no completion.
// Base and text colours change only when valid, so Комбо4 keeps the palette's base and only turns
// its text dark red.
QComboBox* listBox(QWidget* parent, const QString& name, const QColor& base, const QColor& text = QColor())
{
    auto* combo = makeControl<QComboBox>(parent, name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    QPalette pal = combo->palette();
    if (base.isValid())
        pal.setColor(QPalette::Base, base);
    if (text.isValid())
        pal.setColor(QPalette::Text, text);
    combo->setPalette(pal);
    return combo;
}

// Selects an entry by code, as the load does, without raising the handler.
void selectQuietly(QComboBox* combo, int index)
{
    fillSilently(combo, [&] { combo->setCurrentIndex(index); });
}

} // namespace

Primer_o::Primer_o()
{
    createControls();
    placeControls();
    connectControls();
    load();
}

void Primer_o::createControls()
{
    setupWindow(this, QStringLiteral("Primer_o"), kTitle, QStringLiteral(":/rolled/primer_icon.svg"));
    setFont(sansFont(8.25, true));

    Метка1 = makeLabel(this, QStringLiteral("Метка1"), kTitle, 240, 120, 6615, 735, Qt::AlignHCenter | Qt::AlignTop);
    Метка1->setWordWrap(true);

    m_pin = makePin(this, QStringLiteral("Рисунок3"), 7200, 120, 7680, 240);
    setBackgroundColour(m_pin, qRgb(255, 255, 255));

    // Boxes given an invalid colour, here Метка11, fall back to the palette's Base colour, read
    // once before the loop.
    const QColor window = palette().color(QPalette::Base);
    for (const DiagramBox& box : kBoxes) {
        // Large boxes stay on one line, vertically centred, with a bigger font; the others wrap
        // from the top.
        QLabel* label = makeLabel(this, QString::fromUtf8(box.name), QString::fromUtf16(box.text), box.left, box.top,
            box.width, box.height, Qt::AlignHCenter | (box.large ? Qt::AlignVCenter : Qt::AlignTop));
        label->setFrameShape(QFrame::Box);
        label->setWordWrap(!box.large);
        if (box.large)
            label->setFont(sansFont(9.75, true));
        setBackgroundColour(label, (box.colour.isValid() ? box.colour : window).rgb());
        setTextColour(label, palette().color(QPalette::Text).rgb());
    }
    // findChild returns the first child with that name; each name appears once in kBoxes, so these
    // are the labels made in the loop.
    Метка15 = findChild<QLabel*>(QStringLiteral("Метка15"));
    Метка16 = findChild<QLabel*>(QStringLiteral("Метка16"));

    Комбо2 = listBox(this, QStringLiteral("Комбо2"), QColor(255, 255, 192));
    Комбо3 = listBox(this, QStringLiteral("Комбо3"), QColor(255, 224, 192));
    Комбо1 = listBox(this, QStringLiteral("Комбо1"), QColor(224, 224, 224));
    Комбо4 = listBox(this, QStringLiteral("Комбо4"), QColor(), QColor(128, 0, 0));
    // Each list is filled from its table inside fillSilently, and its edit text shows its own name
    // until load selects entry 0.
    fillSilently(Комбо2, [this] {
        for (const NamedText& product : productTypes())
            Комбо2->addItem(QString::fromUtf16(product.name));
        Комбо2->setEditText(QStringLiteral("Комбо2"));
    });
    fillSilently(Комбо3, [this] {
        for (const NamedText& group : purposeGroups())
            Комбо3->addItem(QString::fromUtf16(group.name));
        Комбо3->setEditText(QStringLiteral("Комбо3"));
    });
    fillSilently(Комбо1, [this] {
        for (const char16_t* grade : steelGrades())
            Комбо1->addItem(QString::fromUtf16(grade));
        Комбо1->setEditText(QStringLiteral("Комбо1"));
    });
    fillSilently(Комбо4, [this] {
        for (const DesignationExample& example : designationExamples())
            Комбо4->addItem(QString::fromUtf16(example.name));
        Комбо4->setEditText(QStringLiteral("Комбо4"));
    });

    QLabel* heading = makeLabel(this, QStringLiteral("Метка19"), QStringLiteral("Примеры условных обозначений:"), 480,
        5320, 3255, 255, Qt::AlignCenter);
    setTextColour(heading, qRgb(128, 0, 0));

    Метка20 = makeControl<QLabel>(this, QStringLiteral("Метка20"));
    Метка20->setText(QStringLiteral("Метка20"));
    Метка20->setWordWrap(true);
    // Three lines of the longest example must fit the designed height.
    Метка20->setFont(sansFont(7.5, true));
    Метка20->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // One picture label per example, in the order of designationExamples(), so an index from
    // designationExampleIndex addresses both that table and m_pictures; the names run from
    // Изображение1 upward.
    for (const DesignationExample& example : designationExamples()) {
        auto* image = makeControl<QLabel>(this, QStringLiteral("Изображение%1").arg(m_pictures.size() + 1));
        image->setFrameShape(QFrame::Box);
        image->setAlignment(Qt::AlignCenter);
        setBackgroundColour(image, qRgb(255, 255, 255));
        image->setPixmap(picture(QString::fromUtf16(example.picture), QSize(280, 40)));
        m_pictures << image;
    }

    QPushButton* exit = makeExitButton(this, QStringLiteral("Комманда1"), 6240, 6600, 1335, 350);
    setButtonColour(exit, qRgb(255, 128, 128));
}

void Primer_o::placeControls()
{
    // The client area is set in twips first and the resulting size is then fixed, so the window
    // cannot be resized.
    resizeClientTw(this, 7665, 7125);
    setFixedSize(size());
    placeTw(Комбо2, 240, 840, 4815, 315);
    placeTw(Комбо3, 5880, 3960, 615, 315);
    placeTw(Комбо1, 720, 4440, 1095, 315);
    placeTw(Комбо4, 3720, 5280, 2895, 315);
    placeTw(Метка20, 240, 5760, 7215, 495);
    // Every picture gets the same rectangle; exampleClicked keeps at most one of them visible.
    for (QLabel* image : m_pictures)
        placeTw(image, 1320, 6360, 4260, 660);
}

void Primer_o::connectControls()
{
    // activated is raised only by a user's choice, so the quiet selections in load leave these
    // handlers to be called directly.
    connect(Комбо2, &QComboBox::activated, this, &Primer_o::productClicked);
    connect(Комбо3, &QComboBox::activated, this, &Primer_o::groupClicked);
    connect(Комбо4, &QComboBox::activated, this, &Primer_o::exampleClicked);
    // A text typed over a list's entry shows nothing that belongs to
    // another entry.
    onListTextEdited(Комбо2, this, [this] { productClicked(); }, [this] { Метка15->clear(); });
    onListTextEdited(Комбо3, this, [this] { groupClicked(); }, [this] { Метка16->clear(); });
    onListTextEdited(Комбо4, this, [this] { exampleClicked(); }, [this] {
        Метка20->clear();
        for (QLabel* image : m_pictures)
            image->hide();
    });
}

// Each selectQuietly is followed by the handler it did not raise, so Метка15, Метка16, Метка20 and
// the picture match entry 0 of their lists; Комбо1 has no handler.
void Primer_o::load()
{
    m_pin->start(true);
    setWindowColour(this, qRgb(245, 245, 245));
    selectQuietly(Комбо1, 0);
    selectQuietly(Комбо2, 0);
    productClicked();
    selectQuietly(Комбо3, 0);
    groupClicked();
    selectQuietly(Комбо4, 0);
    exampleClicked();
    centerOnScreen(this);
}

// When the list's text matches no product, designationTextFor gives no text and Метка15 keeps its
// previous text.
void Primer_o::productClicked()
{
    if (const char16_t* standard = designationTextFor(productTypes(), Комбо2->currentText()))
        Метка15->setText(QString::fromUtf16(standard));
}

void Primer_o::groupClicked()
{
    if (const char16_t* meaning = designationTextFor(purposeGroups(), Комбо3->currentText()))
        Метка16->setText(QString::fromUtf16(meaning));
}

// All pictures are hidden first; with no matching example (index below 0) none is shown and
// Метка20 keeps its previous text.
void Primer_o::exampleClicked()
{
    for (QLabel* image : m_pictures)
        image->hide();
    const int index = designationExampleIndex(Комбо4->currentText());
    if (index < 0)
        return;
    Метка20->setText(QString::fromUtf16(designationExamples()[index].text));
    m_pictures[index]->show();
}

void Primer_o::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    // Each join is drawn as segments between consecutive points: a two-point join is one line, and
    // a three-point join turns one corner.
    for (const QList<QPoint>& join : kJoins) {
        for (int i = 1; i < join.size(); ++i)
            painter.drawLine(px(join[i - 1]), px(join[i]));
    }
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    // The dashed line joins the end of Комбо2, which runs from x 240 to 5055, to the Метка15 box
    // at x 5880, both spanning y 960.
    painter.drawLine(px({ 5040, 960 }), px({ 5880, 960 }));
    // The fraction bar of the designation and the rule above the examples.
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(px({ 1560, 3120 }), px({ 5400, 3120 }));
    painter.drawLine(px({ 120, 5160 }), px({ 7440, 5160 }));
}
