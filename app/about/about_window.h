#pragma once
// The about box: product name, version and contact address, and a small
// animation of a ring turning in the centre while the section pictures
// around it are framed one after another. The controls are the form
// about_window.ui.
#include <QPixmap>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QLabel;
class QTimer;
class QUrl;

namespace Ui {
class AboutWindow;
}

// Hands a mail link to the desktop. Tests replace it so that nothing is
// launched; an empty function restores the desktop's mail handler.
using MailOpener = std::function<void(const QUrl&)>;
void setMailOpener(MailOpener opener);

class AboutWindow : public QWidget {
public:
    AboutWindow();
    ~AboutWindow() override;

    static constexpr int kTickMs = 150;
    static constexpr int kPictures = 8;

    // One animation step, what each tick of the timer runs.
    void animationStep();
    // Opens a new message to the contact address.
    void openMailLink();

    // The ring frame the next step shows, and the framed section picture.
    int ringFrameNo() const { return m_ringFrameNo; }
    int markedSection() const { return m_markedSection; }
    // The ring frame the exit picture shows; -1 for its design picture.
    int shownRingFrame() const { return m_shownRingFrame; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void connectControls();
    void load();

    std::unique_ptr<Ui::AboutWindow> m_ui;
    // Изображение1(0) to Изображение1(7), clockwise from the top left.
    std::array<QLabel*, kPictures> m_sections {};
    std::array<QPixmap, kPictures> m_ringFrames;
    QTimer* m_timer = nullptr;
    int m_ringFrameNo = 0;
    int m_markedSection = 0;
    int m_shownRingFrame = -1;
};
