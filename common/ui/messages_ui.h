#pragma once
// Message boxes of the windows. Every message goes through showMessage so
// that tests can watch them instead of blocking on a modal box.
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <functional>

using namespace Qt::StringLiterals;

inline const QString kSorryTitle = u"Извините, но ..."_s;

struct ShownMessage {
    QString text;
    QString title;
    QMessageBox::Icon icon;
};

// Shows a modal box with an OK button. Line breaks may be written as LF, CR
// LF or LF CR; they all show as one break. A text broken into lines shows
// those lines as they are, never wrapped further; every box stays above the
// program's always-on-top windows.
void showMessage(QWidget* parent, const QString& text, const QString& title = kSorryTitle,
                 QMessageBox::Icon icon = QMessageBox::Information);

// A run that tells nothing: while one lives, showMessage shows no message
// and the focus of the window of `control` comes back, when it ends, to where
// it stood as it began (a refusal's focus on an input included). An edit
// that leaves a list's text at no entry runs its action so
// (onListTextEdited): it empties what the list feeds, whatever the other
// boxes hold, and the next run that reads the list tells what it finds.
class SilentRun {
public:
    explicit SilentRun(QWidget* control);
    ~SilentRun();
    SilentRun(const SilentRun&) = delete;
    SilentRun& operator=(const SilentRun&) = delete;

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focus;
};

// The box showMessage shows, not yet shown (the caller owns it).
QMessageBox* makeMessageBox(QWidget* parent, const QString& text, const QString& title = kSorryTitle,
                            QMessageBox::Icon icon = QMessageBox::Information);

// The system beep that precedes some of the calculator's messages.
void beep();

// Tests install a hook that receives each message in place of a box. An
// empty function restores the real boxes.
using MessageHook = std::function<void(const ShownMessage&)>;
void setMessageHook(MessageHook hook);

// "Уточните исходные данные!" with the line on the separator the locale expects.
QString inputErrorText();
void showInputError(QWidget* parent = nullptr);

