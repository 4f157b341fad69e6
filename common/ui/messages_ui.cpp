#include "common/ui/messages_ui.h"

#include "common/ui/topmost_ui.h"
#include "common/line_breaks.h"
#include "common/number_text.h"

#include <QApplication>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
MessageHook g_hook;
// How many silent runs are going on (one inside another).
int g_silentRuns = 0;
} // namespace

SilentRun::SilentRun(QWidget* control)
    : m_window(control->window())
    , m_focus(control->window()->focusWidget())
{
    ++g_silentRuns;
}

SilentRun::~SilentRun()
{
    --g_silentRuns;
    if (m_window && m_focus && m_window->focusWidget() != m_focus)
        m_focus->setFocus();
}

void setMessageHook(MessageHook hook)
{
    g_hook = std::move(hook);
}

void showMessage(QWidget* parent, const QString& text, const QString& title, QMessageBox::Icon icon)
{
    if (g_silentRuns > 0)
        return;
    const ShownMessage message{normalizeLineBreaks(text), title, icon};
    if (g_hook) {
        g_hook(message);
        return;
    }
    const std::unique_ptr<QMessageBox> box(makeMessageBox(parent, message.text, message.title, message.icon));
    box->exec();
}

QMessageBox* makeMessageBox(QWidget* parent, const QString& text, const QString& title, QMessageBox::Icon icon)
{
    QString shown = normalizeLineBreaks(text);
    // The box wraps long text at word boundaries by a width of its own; text
    // already broken into lines keeps its lines whole through non-breaking
    // blanks, and the box grows to the longest line.
    if (shown.contains(u'\n'))
        shown.replace(u' ', QChar(0x00A0));
    auto* box = new QMessageBox(icon, title, shown, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    // Above the windows that stay on top (the line calculator, a pinned
    // window), also for the second copy's notice, which has no parent.
    keepAboveOnTopWindows(box);
    return box;
}

void beep()
{
    QApplication::beep();
}

QString inputErrorText()
{
    const bool comma = decimalSeparator() == u',';
    return u"Уточните исходные данные!\nПроверьте также, что для отделения целой части числа от дробной, \n"_s
        + (comma ? u"применяете запятую, а не точку!"_s
                 : u"применяете точку, а не запятую!"_s);
}

void showInputError(QWidget* parent)
{
    showMessage(parent, inputErrorText());
}
