#include "common/ui/application_ui.h"

#include "common/ui/form_ui.h"
#include "common/ui/lists_ui.h"
#include "common/number_text.h"

#include <QApplication>
#include <QIconEngine>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QHash>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStyleOption>
#include <QStyleFactory>
#include <QToolTip>
#include <QTranslator>
#include <array>
#include <deque>
#include <optional>
#include <utility>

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

// One palette for each content the controls are drawn with. The style keeps
// the pictures of combo boxes, keys and other controls in Qt's pixmap cache
// under names made of the palette's identity, not its content, and a window
// made anew gives each of its controls a new palette: every opening of a
// coloured window left names and pictures behind that nothing asked for
// again (and Qt keeps a name even after its picture is gone). Drawn with
// the palette of their content, the controls of every opening meet the
// pictures of the last one.
class SharedPalettes {
public:
    const QPalette& of(const QPalette& palette)
    {
        // A palette keeps its identity until it changes, so an identity seen
        // lately names its shared palette without a look at the colours.
        const quint64 identity = quint64(palette.cacheKey());
        Seen& seen = m_seen[identity % m_seen.size()];
        if (seen.cacheKey == identity && seen.shared)
            return *seen.shared;
        const QPalette* shared = sameContent(palette);
        seen = {identity, shared};
        return shared ? *shared : palette;
    }

private:
    // The program's windows are drawn with some 230 palettes; past this
    // many a palette is drawn as it comes.
    static constexpr size_t kMost = 1024;

    struct Seen {
        quint64 cacheKey = 0;
        const QPalette* shared = nullptr;
    };

    static size_t contentHash(const QPalette& palette)
    {
        size_t hash = 0;
        for (int group = 0; group < QPalette::NColorGroups; ++group) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const QBrush& brush = palette.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role));
                hash = qHashMulti(hash, brush.color().rgba64(), int(brush.style()));
            }
        }
        return hash;
    }

    const QPalette* sameContent(const QPalette& palette)
    {
        const size_t hash = contentHash(palette);
        for (auto it = m_byContent.constFind(hash); it != m_byContent.cend() && it.key() == hash; ++it) {
            if (**it == palette)
                return *it;
        }
        if (m_palettes.size() >= kMost)
            return nullptr;
        const QPalette* shared = &m_palettes.emplace_back(palette);
        m_byContent.insert(hash, shared);
        return shared;
    }

    // A deque keeps its palettes in place: the seen identities point there.
    std::deque<QPalette> m_palettes;
    QMultiHash<size_t, const QPalette*> m_byContent;
    std::array<Seen, 64> m_seen;
};

// The platform's style, except that the menu bar's arrow for the menus that
// do not fit is one icon for the program, read when it is first shown:
// every window with a menu bar asks for one, and reading it at once loads
// every picture format the system knows; and that controls are drawn with
// the shared palette of their palette's content.
class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        withSharedPalette(option, [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        withSharedPalette(option, [&] { QProxyStyle::drawControl(element, option, painter, widget); });
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        withSharedPalette(option, [&] { QProxyStyle::drawComplexControl(control, option, painter, widget); });
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton && !option) {
            // Made once; asked whether it is null, it would read the picture.
            if (!m_extensionArrow)
                m_extensionArrow = QIcon(new PictureOnUse(baseStyle(), which));
            return *m_extensionArrow;
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }

private:
    // The option is the caller's, made for this drawing; it gets its own
    // palette back once the drawing is done.
    template <class Draw> void withSharedPalette(const QStyleOption* option, Draw draw) const
    {
        if (!option) {
            draw();
            return;
        }
        const QPalette& shared = m_palettes.of(option->palette);
        if (shared.isCopyOf(option->palette)) {
            draw();
            return;
        }
        auto* own = const_cast<QStyleOption*>(option);
        const QPalette ownPalette = std::exchange(own->palette, shared);
        draw();
        own->palette = ownPalette;
    }

    mutable SharedPalettes m_palettes;
    // The menu bar's arrow, one icon for every window: Qt names each pixmap
    // an icon draws in its pixmap cache after the pixmap's identity and keeps
    // the name after the picture is gone, so an arrow read anew for every
    // window (the main window's, at 200 % narrower than its menus) left a
    // name and a picture behind at each opening.
    mutable std::optional<QIcon> m_extensionArrow;
};

// Enter on a button that has the keyboard focus (a push button, a tool
// button such as a figure's cell; not an option or a check box, which Enter
// leaves alone) presses it, as Space does. The key goes its usual way first: a window that sees keys before its
// controls (the calculator's "="), the button itself where Enter is its own
// (a dialog's buttons) and the button's parents get it as ever; only a key
// that none of them took presses the button.
class EnterPressesButtons : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || event == m_delivering)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button) || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        const QPointer<QAbstractButton> pressed(button);
        {
            const QScopedValueRollback<const QEvent*> delivering(m_delivering, event);
            qApp->notify(button, event);
        }
        if (!key->isAccepted() && pressed)
            pressed->click();
        key->accept();
        return true;
    }

private:
    const QEvent* m_delivering = nullptr;
};

// The program's light colours: black text, white boxes and light grey
// faces, for every role in every group, so that nothing of a desktop's
// scheme is left to fill in.
QPalette lightPalette()
{
    struct RoleColours {
        QPalette::ColorRole role;
        QRgb active;
        QRgb disabled;
    };
    static constexpr RoleColours kColours[] = {
        {QPalette::WindowText, 0xff000000, 0xffbebebe},
        {QPalette::Button, 0xffefefef, 0xffefefef},
        {QPalette::Light, 0xffffffff, 0xffffffff},
        {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
        {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
        {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
        {QPalette::Text, 0xff000000, 0xffbebebe},
        {QPalette::BrightText, 0xffffffff, 0xffffffff},
        {QPalette::ButtonText, 0xff000000, 0xffbebebe},
        {QPalette::Base, 0xffffffff, 0xffefefef},
        {QPalette::Window, 0xffefefef, 0xffefefef},
        {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
        // A chosen entry's white text stands out from it 6.5:1.
        {QPalette::Highlight, 0xff2060a0, 0xff919191},
        {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
        {QPalette::Link, 0xff0000ff, 0xff0000ff},
        {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
        {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
        {QPalette::NoRole, 0xff000000, 0xff000000},
        {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText, 0xff000000, 0xff000000},
        {QPalette::PlaceholderText, 0x80000000, 0x80000000},
    };
    QPalette palette;
    for (const RoleColours& c : kColours) {
        const QColor active = QColor::fromRgba(c.active);
        palette.setColor(QPalette::Active, c.role, active);
        palette.setColor(QPalette::Inactive, c.role, active);
        palette.setColor(QPalette::Disabled, c.role, QColor::fromRgba(c.disabled));
    }
    return palette;
}

// The kinds of controls a desktop's scheme gives palettes of their own.
const char* const kThemedKinds[] = { "QToolButton", "QAbstractButton", "QPushButton", "QCheckBox",
    "QRadioButton", "QHeaderView", "QAbstractItemView", "QMessageBoxLabel", "QTabBar", "QLabel", "QTextEdit",
    "QTextControl", "QPlainTextEdit", "QLineEdit", "QComboBox", "QGroupBox", "QMenu", "QMenuBar" };

// Keeps the program's palette when the desktop changes its scheme while
// the program runs: the platform then gives the application, or kinds of
// its controls, its new colours, and the program takes its own back once
// the change is done.
class KeepsProgramPalette : public QObject {
public:
    using QObject::QObject;

    void keepProgramPalette()
    {
        const QScopedValueRollback<bool> setting(m_setting, true);
        m_pending = false;
        const QPalette& program = programPalette();
        bool changed = false;
        if (QApplication::palette() != program) {
            QApplication::setPalette(program);
            changed = true;
        }
        for (const char* kind : kThemedKinds) {
            if (QApplication::palette(kind) != program) {
                QApplication::setPalette(program, kind);
                changed = true;
            }
        }
        if (QToolTip::palette() != program)
            QToolTip::setPalette(program);
        // Every control takes its colours anew, the controls of a kind that
        // had the desktop's palette included.
        if (changed) {
            QEvent paletteChange(QEvent::ApplicationPaletteChange);
            for (QWidget* widget : QApplication::allWidgets())
                QCoreApplication::sendEvent(widget, &paletteChange);
        }
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::ApplicationPaletteChange || type == QEvent::ThemeChange) && !m_setting && !m_pending) {
            m_pending = true;
            QMetaObject::invokeMethod(this, &KeepsProgramPalette::keepProgramPalette, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_setting = false;
    bool m_pending = false;
};

} // namespace

const QPalette& programPalette()
{
    static const QPalette palette = lightPalette();
    return palette;
}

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
    // The windows' own colours on any desktop: the desktop's scheme (a dark
    // one) never mixes into them, also when it changes later.
    auto* keeper = new KeepsProgramPalette(qApp);
    keeper->keepProgramPalette();
    qApp->installEventFilter(keeper);
    QApplication::setFont(sansFont(8.25));
    installWheelGuard();
    qApp->installEventFilter(new EnterPressesButtons(qApp));
}
