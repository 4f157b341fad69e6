#include "app/about/about_window.h"
#include "ui_about_window.h"

#include "app/about/mail_link.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/topmost_ui.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QTimer>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

MailOpener& mailOpener()
{
    static MailOpener opener;
    return opener;
}

constexpr int kRingSize = 930;

// The section pictures, clockwise from the top left corner of the panel.
const char16_t* const kSectionPictures[Autor::kPictures] = {
    u":/app/about_micrometer.svg",
    u":/app/about_calculator.svg",
    u":/app/about_channel.svg",
    u":/app/about_thread.svg",
    u":/app/about_bolt.svg",
    u":/app/about_drawing.svg",
    u":/app/about_solids.svg",
    u":/app/about_welding.svg",
};

// The desktop's sans font may run wider than the one the layout was drawn
// for: the caption keeps its place and size and takes a smaller font
// instead of cutting its text.
void fitCaption(QLabel* label)
{
    const QRect line(0, 0, label->width(), QWIDGETSIZE_MAX);
    label->setFont(fittingFont(label->font(), line, Qt::TextSingleLine, label->text()));
}

} // namespace

void setMailOpener(MailOpener opener) { mailOpener() = std::move(opener); }

Autor::Autor()
    : m_ui(std::make_unique<Ui::Autor>())
{
    setUpForm(*m_ui, this, u":/app/about_icon.svg"_s, false);
    createControls();
    connectControls();
    load();
}

Autor::~Autor() = default;

void Autor::createControls()
{
    m_sections = { m_ui->Изображение1_0, m_ui->Изображение1_1, m_ui->Изображение1_2, m_ui->Изображение1_3,
        m_ui->Изображение1_4, m_ui->Изображение1_5, m_ui->Изображение1_6, m_ui->Изображение1_7 };
    for (int i = 0; i < kPictures; ++i) {
        m_ringFrames[i]
            = picture(u":/app/about_ring_%1.svg"_s.arg(i), QSize(tw(kRingSize), tw(kRingSize)));
        m_sections[i]->setPixmap(picture(QString::fromUtf16(kSectionPictures[i]), m_sections[i]->size()));
    }
    // The exit picture at rest is the ring's first frame.
    m_ui->Изображение2->setPixmap(m_ringFrames[0]);
    for (QLabel* caption : { m_ui->Метка2, m_ui->Метка5, m_ui->Метка7 })
        fitCaption(caption);

    m_ui->Текст1->setText(contactAddress());
    m_ui->Текст1->setCursorPosition(0);
    m_ui->Текст1->keepSelectionColours();

    m_timer = new QTimer(this);
    m_timer->setObjectName(u"Часы1"_s);
    m_timer->setInterval(kTickMs);
}

void Autor::connectControls()
{
    connect(m_ui->Текст1, &MailBox::clicked, this, &Autor::Текст1_Click);
    connect(m_timer, &QTimer::timeout, this, &Autor::Часы1_Timer);
}

void Autor::load()
{
    SetTopmost(this, true);
    m_timer->start();
}

void Autor::Часы1_Timer()
{
    m_ui->Изображение2->setPixmap(m_ringFrames[m_ringFrameNo]);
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
