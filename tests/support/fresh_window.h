#pragma once
// A window as it opens, for checks that try each of many steps on a window
// just opened: the window is opened again only when a step left it other
// than it opened. Opening a window is most of such a check's time (under the
// sanitizers a large window costs a tenth of a second to build, paint and
// tear down), and most steps that change nothing the user sees (a key that
// opens a dialog that is cancelled, a click that changes nothing) leave the
// window as it opened.
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <utility>

namespace testing_support {

class FreshWindow {
public:
    // `open` closes what stands open and opens the window as the check
    // starts from; `look` is everything the check compares of it (its
    // controls, the other windows shown, the messages since the last look).
    FreshWindow(std::function<QWidget*()> open, std::function<QStringList(const QPointer<QWidget>&)> look)
        : m_open(std::move(open))
        , m_look(std::move(look))
    {
    }

    // The window as it opened, and what the check sees of it then: the one
    // open where the last step left it as it opened, else a new one.
    QWidget* take()
    {
        if (m_window && m_window->isVisible() && m_look(m_window) == m_opened)
            return m_window;
        m_window = m_open();
        m_opened = m_look(m_window);
        return m_window;
    }

    // What the check sees of the window as it opened.
    const QStringList& opened() const { return m_opened; }

private:
    std::function<QWidget*()> m_open;
    std::function<QStringList(const QPointer<QWidget>&)> m_look;
    QPointer<QWidget> m_window;
    QStringList m_opened;
};

} // namespace testing_support
