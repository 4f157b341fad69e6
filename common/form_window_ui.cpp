#include "common/form_window_ui.h"

#include "common/form_ui.h"

#include <QDynamicPropertyChangeEvent>
#include <QIcon>
#include <QWidget>

namespace {

const char* const kPointSize = "pointSizeF";

void applyPointSize(QWidget* widget)
{
    const QVariant size = widget->property(kPointSize);
    if (!size.isValid() || widget->font().pointSizeF() == size.toDouble())
        return;
    QFont font = widget->font();
    font.setPointSizeF(size.toDouble());
    widget->setFont(font);
}

// A form names the generic "Sans Serif" face; the program's face is the one
// sansFont() asks for first (Liberation Sans, with the designed widths).
void preferProgramFace(QWidget* widget)
{
    QFont font = widget->font();
    if (!(font.resolveMask() & QFont::FamiliesResolved) || font.family() != QLatin1String("Sans Serif"))
        return;
    font.setFamilies(sansFont(font.pointSizeF()).families());
    widget->setFont(font);
}

} // namespace

void setWindowFrame(QWidget* window, const QString& iconResource, bool minimiseBox)
{
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimiseBox)
        flags |= Qt::WindowMinimizeButtonHint;
    window->setWindowFlags(flags);
    if (!iconResource.isEmpty())
        window->setWindowIcon(QIcon(picture(iconResource, QSize(32, 32))));
}

FormWindowFont::FormWindowFont(QWidget* window)
    : m_window(window)
{
    apply();
    window->installEventFilter(this);
}

FormWindowFont::~FormWindowFont() { m_window->removeEventFilter(this); }

void FormWindowFont::apply()
{
    m_applying = true;
    // The same face as sansFont() asks for, so that the fonts the windows
    // built in code have loaded serve the forms too.
    QFont font = m_window->font();
    const QFont sans = sansFont(font.pointSizeF(), font.bold());
    if (font.styleHint() != QFont::SansSerif || font.families() != sans.families()) {
        font.setFamilies(sans.families());
        font.setStyleHint(QFont::SansSerif);
        m_window->setFont(font);
    }
    applyPointSize(m_window);
    m_applying = false;
}

bool FormWindowFont::eventFilter(QObject* watched, QEvent* event)
{
    const bool sizeSet = event->type() == QEvent::DynamicPropertyChange
        && static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == kPointSize;
    if (watched == m_window && !m_applying && (sizeSet || event->type() == QEvent::FontChange))
        apply();
    return false;
}

void completeForm(QWidget* window, const QString& iconResource, bool minimiseBox)
{
    setWindowFrame(window, iconResource, minimiseBox);
    for (QWidget* control : window->findChildren<QWidget*>()) {
        preferProgramFace(control);
        applyPointSize(control);
    }
}
