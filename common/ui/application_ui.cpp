#include "common/ui/application_ui.h"

#include "common/ui/form_ui.h"
#include "common/ui/lists_ui.h"
#include "common/number_text.h"

#include <QApplication>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

// A picture of the style's own, read when it is first drawn or measured.
class PictureOnUse : public QIconEngine {
public:
    PictureOnUse(const QStyle* style, QStyle::StandardPixmap which)
        : m_style(style), m_which(which)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        picture().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return picture().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return picture().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return picture().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return picture().availableSizes(mode, state);
    }
    bool isNull() override { return picture().isNull(); }
    QIconEngine* clone() const override { return new PictureOnUse(m_style, m_which); }

private:
    const QIcon& picture()
    {
        if (!m_read) {
            m_read = true;
            if (m_style)
                m_picture = m_style->standardIcon(m_which);
        }
        return m_picture;
    }

    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QIcon m_picture;
    bool m_read = false;
};

// The platform's style, except that the menu bar's arrow for the menus that
// do not fit is read when it is first shown: every window with a menu bar
// makes one, and reading it at once loads every picture format the system
// knows.
class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton && !option)
            return QIcon(new PictureOnUse(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

void setUpApplication()
{
    useProgramLocale();
    // Qt's own texts (the print dialog, the text boxes' context menu, the
    // buttons of questions) in the program's language. Where the
    // translation is not installed they stay as Qt has them.
    auto* qtTexts = new QTranslator(qApp);
    if (qtTexts->load(u"qtbase_ru"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
    else
        delete qtTexts;
    if (QStyle* platform = QStyleFactory::create(QApplication::style()->name()))
        QApplication::setStyle(new ProgramStyle(platform));
    QApplication::setFont(sansFont(8.25));
    installWheelGuard();
}
