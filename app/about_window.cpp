#include "app/about_window.h"

#include "app/mail_link.h"
#include "common/controls_ui.h"
#include "common/form_ui.h"
#include "common/topmost_ui.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

namespace {

MailOpener& mailOpener()
{
    static MailOpener opener;
    return opener;
}

// A picture or text control that reports a left click released over it, as
// a button does.
template <class Base>
class Clickable : public Base {
public:
    using Base::Base;
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        Base::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && this->rect().contains(event->position().toPoint()) && onClick)
            onClick();
    }
};

// The e-mail box: a click opens the mail link, and a selection made in it
// stays shown after the box loses the focus.
class MailBox : public Clickable<QLineEdit> {
public:
    using Clickable<QLineEdit>::Clickable;

protected:
    void focusOutEvent(QFocusEvent* event) override
    {
        const int start = selectionStart();
        const int length = selectedText().size();
        QLineEdit::focusOutEvent(event);
        if (start >= 0 && length > 0)
            setSelection(start, length);
    }
};

struct SectionPicture {
    int left, top, width, height;
    const char16_t* resource;
};

// Clockwise from the top left corner of the panel, in twips.
const SectionPicture kSections[Autor::kPictures] = {
    { 120, 120, 1185, 855, u":/app/about_micrometer.svg" },
    { 1560, 120, 810, 780, u":/app/about_calculator.svg" },
    { 2760, 120, 975, 735, u":/app/about_channel.svg" },
    { 2640, 1200, 1095, 1005, u":/app/about_thread.svg" },
    { 2760, 2400, 915, 750, u":/app/about_bolt.svg" },
    { 1560, 2400, 840, 825, u":/app/about_drawing.svg" },
    { 120, 2280, 1095, 975, u":/app/about_solids.svg" },
    { 120, 1080, 1065, 1035, u":/app/about_welding.svg" },
};

constexpr int kRingSize = 930;

const QColor kWindowColour(255, 255, 245);

// A label in the design's font and colour. The desktop's sans font may run
// wider than the one the layout was drawn for: the label keeps its place and
// size and takes a smaller font instead of cutting its text.
QLabel* makeColouredLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                          int height, Qt::Alignment align, double points, QRgb colour)
{
    QLabel* label = makeLabel(parent, name, text, left, top, width, height, align);
    setTextColour(label, colour);
    const QRect line(0, 0, label->width(), QWIDGETSIZE_MAX);
    label->setFont(fittingFont(sansFont(points, true), line, Qt::TextSingleLine, text));
    return label;
}

} // namespace

void setMailOpener(MailOpener opener) { mailOpener() = std::move(opener); }

Autor::Autor()
{
    setupWindow(this, QStringLiteral("Autor"), QStringLiteral("О программе"), QStringLiteral(":/app/about_icon.svg"),
                false);
    setFixedSize(tw(8340), tw(3975));
    createControls();
    connectControls();
    load();
}

void Autor::createControls()
{
    m_panel = makeControl<QWidget>(this, QStringLiteral("Рисунок1"));
    m_panel->setBackgroundRole(QPalette::Base);
    m_panel->setAutoFillBackground(true);
    placeTw(m_panel, 120, 120, 3975, 3375);

    auto* exit = makeControl<Clickable<QLabel>>(m_panel, QStringLiteral("Изображение2"));
    exit->setToolTip(QStringLiteral("Выход"));
    exit->setAlignment(Qt::AlignCenter);
    placeTw(exit, 1440, 1200, kRingSize, kRingSize);
    exit->onClick = [this] { close(); };
    m_exit = exit;

    for (int i = 0; i < kPictures; ++i) {
        m_ringFrames[i]
            = picture(QStringLiteral(":/app/about_ring_%1.svg").arg(i), QSize(tw(kRingSize), tw(kRingSize)));
        const SectionPicture& s = kSections[i];
        auto* label = makeControl<QLabel>(m_panel, QStringLiteral("Изображение1_%1").arg(i));
        label->setAlignment(Qt::AlignCenter);
        placeTw(label, s.left, s.top, s.width, s.height);
        label->setPixmap(picture(QString::fromUtf16(s.resource), label->size()));
        label->setFrameShape(QFrame::NoFrame);
        m_sections[i] = label;
    }
    // The design picture is the ring at rest.
    m_exit->setPixmap(m_ringFrames[0]);

    QLabel* name = makeColouredLabel(this, QStringLiteral("Метка2"), QStringLiteral("Ларбен"), 4200, 240, 3975, 375,
                                     Qt::AlignCenter, 13.5, qRgb(192, 0, 0));
    QFont nameFont = name->font();
    nameFont.setUnderline(true);
    name->setFont(nameFont);
    makeColouredLabel(this, QStringLiteral("Метка5"), QStringLiteral("Версия 5.3 от 12.01.2011 г."), 4320, 720, 3975,
                      255, Qt::AlignCenter, 12, qRgb(128, 0, 0));
    makeColouredLabel(this, QStringLiteral("Метка7"), QStringLiteral("E-mail:"), 4200, 1440, 855, 255,
                      Qt::AlignLeft | Qt::AlignVCenter, 12, qRgb(192, 64, 0));

    auto* mail = makeControl<MailBox>(this, QStringLiteral("Текст1"));
    mail->setText(contactAddress());
    mail->setFrame(false);
    mail->setFont(sansFont(12, true));
    mail->setToolTip(QStringLiteral("Чтобы написать письмо кликните на адрес"));
    setTextColour(mail, qRgb(192, 0, 0));
    setBackgroundColour(mail, qRgb(255, 255, 192));
    QPalette pal = mail->palette();
    // The selection looks the same whether or not the box has the focus.
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
    mail->setPalette(pal);
    mail->setCursorPosition(0);
    placeTw(mail, 5040, 1440, 3135, 375);
    mail->onClick = [this] { Текст1_Click(); };
    m_mail = mail;

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Часы1"));
    m_timer->setInterval(kTickMs);
}

void Autor::connectControls() { connect(m_timer, &QTimer::timeout, this, &Autor::Часы1_Timer); }

void Autor::load()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kWindowColour);
    setPalette(pal);
    setAutoFillBackground(true);

    setBackgroundColour(m_mail, kWindowColour.rgb());

    SetTopmost(this, true);
    m_timer->start();
}

void Autor::Часы1_Timer()
{
    m_exit->setPixmap(m_ringFrames[m_ringFrameNo]);
    m_shownRingFrame = m_ringFrameNo;
    if (++m_ringFrameNo == kPictures) {
        m_ringFrameNo = 0;
        ++m_sectionMarkNo;
    }
    if (m_sectionMarkNo == kPictures)
        m_sectionMarkNo = 0;
    for (int i = 0; i < kPictures; ++i) {
        m_sections[i]->setFrameShape(i == m_sectionMarkNo ? QFrame::Box : QFrame::NoFrame);
        m_sections[i]->setFrameShadow(QFrame::Plain);
    }
}

void Autor::Текст1_Click()
{
    // A mail program that is missing or fails is not the about box's
    // business: nothing is reported.
    try {
        const QUrl link = mailLink();
        if (mailOpener())
            mailOpener()(link);
        else
            QDesktopServices::openUrl(link);
    } catch (...) {
    }
}

void Autor::closeEvent(QCloseEvent* event)
{
    m_timer->stop();
    QWidget::closeEvent(event);
}
