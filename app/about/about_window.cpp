#include "app/about/about_window.h"
#include "ui_about_window.h"

#include "app/about/mail_link.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/topmost_ui.h"
#include "common/ui/twips_ui.h"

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
const char16_t* const kSectionPictures[AboutWindow::kPictures] = {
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

AboutWindow::AboutWindow()
    : m_ui(std::make_unique<Ui::AboutWindow>())
{
    setUpForm(*m_ui, this, u":/app/about_icon.svg"_s, false);
    createControls();
    connectControls();
    load();
}

AboutWindow::~AboutWindow() = default;

void AboutWindow::createControls()
{
    m_sections = { m_ui->sectionPicture_0, m_ui->sectionPicture_1, m_ui->sectionPicture_2, m_ui->sectionPicture_3,
        m_ui->sectionPicture_4, m_ui->sectionPicture_5, m_ui->sectionPicture_6, m_ui->sectionPicture_7 };
    for (int i = 0; i < kPictures; ++i) {
        m_ringFrames[i]
            = picture(u":/app/about_ring_%1.svg"_s.arg(i), QSize(tw(kRingSize), tw(kRingSize)));
        m_sections[i]->setPixmap(picture(QString::fromUtf16(kSectionPictures[i]), m_sections[i]->size()));
    }
    // The exit picture at rest is the ring's first frame.
    m_ui->exitPicture->setPixmap(m_ringFrames[0]);
    for (QLabel* caption : { m_ui->productName, m_ui->versionLabel, m_ui->mailCaption })
        fitCaption(caption);

    m_ui->mailAddress->setText(contactAddress());
    m_ui->mailAddress->setCursorPosition(0);
    m_ui->mailAddress->keepSelectionColours();

    m_timer = new QTimer(this);
    m_timer->setObjectName(u"Часы1"_s);
    m_timer->setInterval(kTickMs);
}

void AboutWindow::connectControls()
{
    connect(m_ui->mailAddress, &MailBox::clicked, this, &AboutWindow::openMailLink);
    connect(m_timer, &QTimer::timeout, this, &AboutWindow::animationStep);
}

void AboutWindow::load()
{
    setTopmost(this, true);
    m_timer->start();
}

void AboutWindow::animationStep()
{
    m_ui->exitPicture->setPixmap(m_ringFrames[m_ringFrameNo]);
    m_shownRingFrame = m_ringFrameNo;
    if (++m_ringFrameNo == kPictures) {
        m_ringFrameNo = 0;
        ++m_markedSection;
    }
    if (m_markedSection == kPictures)
        m_markedSection = 0;
    for (int i = 0; i < kPictures; ++i) {
        m_sections[i]->setFrameShape(i == m_markedSection ? QFrame::Box : QFrame::NoFrame);
        m_sections[i]->setFrameShadow(QFrame::Plain);
    }
}

void AboutWindow::openMailLink()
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

void AboutWindow::closeEvent(QCloseEvent* event)
{
    m_timer->stop();
    QWidget::closeEvent(event);
}
