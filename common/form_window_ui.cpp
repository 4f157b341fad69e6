#include "common/form_window_ui.h"

#include "common/form_ui.h"
#include "common/number_text.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDynamicPropertyChangeEvent>
#include <QIcon>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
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

// A form writes the numbers it holds as defaults ("7,85") with a decimal
// comma. Under a locale with another separator such a text becomes number
// text of the locale, so that the window can read its own default. Texts that
// are no plain number ("R2,5 max") stay, and so do the boxes of lists and
// spin boxes, whose texts are their entries.
std::optional<QString> localisedDefault(const QString& formText)
{
    if (!formText.contains(u','))
        return std::nullopt;
    const std::optional<double> value = parseNumber(formText, u',');
    if (!value)
        return std::nullopt;
    return formatNumber(*value);
}

void localiseDefaultNumbers(QWidget* window)
{
    if (decimalSeparator() == u',')
        return;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        QWidget* owner = edit->parentWidget();
        if (qobject_cast<QComboBox*>(owner) || qobject_cast<QAbstractSpinBox*>(owner))
            continue;
        if (const std::optional<QString> text = localisedDefault(edit->text()))
            edit->setText(*text);
    }
    for (QPlainTextEdit* edit : window->findChildren<QPlainTextEdit*>()) {
        if (const std::optional<QString> text = localisedDefault(edit->toPlainText()))
            edit->setPlainText(*text);
    }
    for (QTextEdit* edit : window->findChildren<QTextEdit*>()) {
        if (const std::optional<QString> text = localisedDefault(edit->toPlainText()))
            edit->setPlainText(*text);
    }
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
    localiseDefaultNumbers(window);
}
