#pragma once
// Whether a window's captions show whole and uncovered: every label's,
// option's and check box's text laid out as its control lays it out, whole
// in its control, and no other control drawn over it unless the form puts
// it there (a text laid on a picture or frame). The looks' checks measure
// the windows with it at 96 DPI and where only the font grows, the screen
// checks at a fractional scale.
#include "common/ui/controls_ui.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QRadioButton>
#include <QRect>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace window_captions {

using namespace Qt::StringLiterals;

struct Finding {
    QString window;
    QString control;
    // "cut", "covered", "rows", "result start", "at border".
    QString kind;
    QString detail;
};

// A finding that the form means: the window, the control, the kind and why.
struct Intended {
    QString window;
    QString control;
    QString kind;
    QString reason;
};

inline const QList<Intended>& intended()
{
    static const QList<Intended> table = {};
    return table;
}

inline bool isControl(const QWidget* w)
{
    return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
}

// The control a widget belongs to: itself, or its nearest named ancestor
// (a list's line edit, a scroll area's viewport).
inline const QWidget* namedControl(const QWidget* w)
{
    while (w && !isControl(w))
        w = w->parentWidget();
    return w;
}

inline bool isLine(const QWidget* w)
{
    const auto* frame = qobject_cast<const QFrame*>(w);
    return frame && (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine);
}

inline bool isRichText(const QLabel* label)
{
    return label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// A button's caption without its mnemonic marks.
inline QString shownText(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// A caption the control draws: where it may stand, its text, how it lays it
// out and the size it takes.
struct Caption {
    QRect area;
    QSize needed;
    int flags = 0;
    bool wraps = false;
    // Blanks before and after a single line's glyphs, in pixels.
    int leadingBlank = 0;
    int trailingBlank = 0;
    // The lines of a plain text of several lines, where each stands in the
    // control's pixels.
    QList<QRect> lines;
};

// The lines a plain text of several lines is laid out in over the area.
inline QList<QRect> lineRects(const QString& text, const QFont& font, const QRect& area, int flags)
{
    QString laid = text;
    laid.remove(u'\r');
    laid.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(laid, font);
    QTextOption option(Qt::Alignment(flags & Qt::AlignHorizontal_Mask));
    option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    QList<QRect> lines;
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, y));
        y += line.height();
        lines << line.naturalTextRect().toAlignedRect();
    }
    layout.endLayout();
    int top = area.top();
    if (flags & Qt::AlignVCenter)
        top += (area.height() - int(std::ceil(y))) / 2;
    else if (flags & Qt::AlignBottom)
        top += area.height() - int(std::ceil(y));
    for (QRect& line : lines)
        line.translate(area.left(), top);
    return lines;
}

// A text as it shows: line breaks at its end show nothing.
inline QString visibleText(QString text)
{
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

inline void measureBlanks(Caption& caption, const QFontMetrics& metrics, const QString& text)
{
    if (caption.wraps || text.contains(u'\n'))
        return;
    const qsizetype glyphsFrom = text.size() - QString(text).remove(QRegularExpression(u"^\\s+"_s)).size();
    const QString trimmedEnd = QString(text).remove(QRegularExpression(u"\\s+$"_s));
    caption.leadingBlank = metrics.horizontalAdvance(text.left(glyphsFrom));
    caption.trailingBlank = metrics.horizontalAdvance(text) - metrics.horizontalAdvance(trimmedEnd);
}

inline std::optional<Caption> captionOf(const QWidget* c)
{
    Caption caption;
    if (const auto* label = qobject_cast<const QLabel*>(c)) {
        if (label->text().isEmpty() || (label->pixmap().isNull() == false))
            return std::nullopt;
        caption.area = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        // A framed label indents its text by half an "x" where none is set.
        const int indent = label->indent() >= 0 ? label->indent()
            : label->frameWidth() > 0              ? label->fontMetrics().horizontalAdvance(u'x') / 2
                                                   : 0;
        const Qt::Alignment align = label->alignment();
        if (align & Qt::AlignLeft)
            caption.area.setLeft(caption.area.left() + indent);
        else if (align & Qt::AlignRight)
            caption.area.setRight(caption.area.right() - indent);
        caption.wraps = label->wordWrap();
        caption.flags = int(align) | (caption.wraps ? Qt::TextWordWrap : 0);
        if (isRichText(label)) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setDocumentMargin(0);
            doc.setHtml(label->text());
            if (caption.wraps)
                doc.setTextWidth(caption.area.width());
            caption.needed = QSize(int(std::ceil(caption.wraps ? doc.size().width() : doc.idealWidth())),
                int(std::ceil(doc.size().height())));
        } else {
            const QString text = visibleText(label->text());
            const QRect wide(0, 0, caption.wraps ? caption.area.width() : 100000, 100000);
            caption.needed = label->fontMetrics().boundingRect(wide, caption.flags, text).size();
            measureBlanks(caption, label->fontMetrics(), text);
            if (caption.needed.height() > label->fontMetrics().height())
                caption.lines = lineRects(text, label->font(), caption.area, caption.flags);
        }
        return caption;
    }
    const bool option = qobject_cast<const QRadioButton*>(c) != nullptr;
    if (!option && !qobject_cast<const QCheckBox*>(c))
        return std::nullopt;
    // An option whose caption wraps draws it itself.
    if (dynamic_cast<const WrappingRadioButton*>(c))
        return std::nullopt;
    const auto* button = static_cast<const QAbstractButton*>(c);
    const QString text = shownText(button->text());
    if (text.isEmpty())
        return std::nullopt;
    QStyleOptionButton style;
    style.initFrom(button);
    caption.area = button->style()
                       ->subElementRect(option ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &style,
                           button)
                       .intersected(button->rect());
    caption.flags = Qt::AlignLeft | Qt::AlignVCenter;
    caption.needed = button->fontMetrics().boundingRect(QRect(0, 0, 100000, 100000), caption.flags, text).size();
    measureBlanks(caption, button->fontMetrics(), text);
    return caption;
}

// Where the control's caption is drawn, in its own pixels: its lines.
inline QList<QRect> drawnText(const QWidget* c, const Caption& caption)
{
    if (!caption.lines.isEmpty()) {
        QList<QRect> lines;
        for (const QRect& line : caption.lines)
            lines << line.intersected(c->rect());
        return lines;
    }
    return { QStyle::alignedRect(c->layoutDirection(),
        Qt::Alignment(caption.flags & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)), caption.needed,
        caption.area)
        .adjusted(caption.leadingBlank, 0, -caption.trailingBlank, 0)
        .intersected(c->rect()) };
}

// The part of a widget its ancestors up to the window let it show, in the
// window's pixels.
inline QRect shownRect(const QWidget* w, const QWidget* window)
{
    QRect shown(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        shown &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return shown;
}

// True where `above` is painted after `below`: the later of their branches
// under their nearest common ancestor.
inline bool paintedAfter(const QWidget* above, const QWidget* below)
{
    QList<const QWidget*> chain;
    for (const QWidget* w = below; w; w = w->parentWidget())
        chain << w;
    const QWidget* a = above;
    const QWidget* aChild = nullptr;
    while (a && !chain.contains(a)) {
        aChild = a;
        a = a->parentWidget();
    }
    if (!a || !aChild)
        return false;
    const QWidget* bChild = chain.value(chain.indexOf(a) - 1);
    const QObjectList& order = a->children();
    return order.indexOf(aChild) > order.indexOf(bChild);
}

// A widget that draws nothing of its own over its place: a bare container,
// an empty frameless label or frame without a filled background.
inline bool drawsNothing(const QWidget* w)
{
    if (w->autoFillBackground())
        return false;
    if (w->metaObject() == &QWidget::staticMetaObject)
        return true;
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->text().isEmpty() && label->pixmap().isNull() && label->frameWidth() == 0;
    if (w->metaObject() == &QFrame::staticMetaObject)
        return static_cast<const QFrame*>(w)->frameWidth() == 0;
    return false;
}

// A ground that texts are placed on: a picture, a frame, a group.
inline bool isGround(const QWidget* w)
{
    if (isLine(w))
        return false;
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->text().isEmpty();
    return qobject_cast<const QGroupBox*>(w) || w->metaObject() == &QFrame::staticMetaObject
        || w->metaObject() == &QWidget::staticMetaObject || w->inherits("LeadLines");
}

// Two areas share more than a touching edge: a pixel's rounding of a
// designed place is no overlap.
inline bool crosses(const QRect& a, const QRect& b)
{
    const QRect common = a & b;
    return common.width() > 1 && common.height() > 1;
}

// A label that draws nothing but its text: no frame, no filled ground, no
// picture.
inline bool isBareLabel(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    return label && !label->autoFillBackground() && label->frameWidth() == 0 && label->pixmap().isNull()
        && !label->text().isEmpty();
}

inline QList<QWidget*> shownControls(QWidget* window)
{
    QList<QWidget*> shown;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || w->window() != window || !w->isVisibleTo(window) || !isControl(w))
            continue;
        shown << w;
    }
    return shown;
}

// The captions that are cut or covered: of every control shown, or only of
// those in `only` where it is given (other controls may still cover them).
inline QList<Finding> cutAndCoveredTexts(QWidget* window, const QSet<const QWidget*>* only = nullptr)
{
    QList<Finding> found;
    const QList<QWidget*> controls = shownControls(window);
    // Where each control shows, found once for every caption it may cover.
    QList<std::pair<QWidget*, QRect>> places;
    for (QWidget* other : controls) {
        if (!drawsNothing(other))
            places.append({ other, shownRect(other, window) });
    }
    for (QWidget* c : controls) {
        if (only && !only->contains(c))
            continue;
        // An option's or check box's mark shows whole.
        if (const auto* mark = qobject_cast<const QAbstractButton*>(c);
            mark && (qobject_cast<const QCheckBox*>(c) || qobject_cast<const QRadioButton*>(c))) {
            QStyleOptionButton style;
            style.initFrom(mark);
            const QRect indicator = mark->style()->subElementRect(qobject_cast<const QCheckBox*>(c)
                    ? QStyle::SE_CheckBoxIndicator
                    : QStyle::SE_RadioButtonIndicator,
                &style, mark);
            if (!mark->rect().contains(indicator))
                found << Finding { window->objectName(), c->objectName(), u"cut"_s,
                    u"mark %1×%2 in %3×%4"_s
                        .arg(indicator.width())
                        .arg(indicator.height())
                        .arg(mark->width())
                        .arg(mark->height()) };
        }
        const std::optional<Caption> caption = captionOf(c);
        if (!caption)
            continue;
        // Blanks at the end (and, where the text is not set from the left,
        // at its start) may run past the box.
        const int glyphs = caption->needed.width() - caption->trailingBlank
            - ((caption->flags & Qt::AlignLeft) ? 0 : caption->leadingBlank);
        const bool cutWide = !caption->wraps && glyphs > caption->area.width();
        // A line whose descent runs past the box loses no glyph's body.
        const bool cutHigh = caption->needed.height() - caption->area.height() > c->fontMetrics().descent();
        if (cutWide || cutHigh)
            found << Finding { window->objectName(), c->objectName(), u"cut"_s,
                u"text %1×%2 in %3×%4"_s
                    .arg(caption->needed.width())
                    .arg(caption->needed.height())
                    .arg(caption->area.width())
                    .arg(caption->area.height()) };
        for (const QRect& line : drawnText(c, *caption)) {
            const QRect text = line.translated(c->mapTo(window, QPoint(0, 0))) & shownRect(c, window);
            if (text.isEmpty())
                continue;
            for (const auto& [other, place] : places) {
                if (!crosses(place, text) || other == c || other->isAncestorOf(c) || c->isAncestorOf(other))
                    continue;
                // A text laid on a picture or frame is meant to stand there.
                if (isGround(other) && (paintedAfter(c, other) || place.contains(text)))
                    continue;
                // A bare label draws only its text.
                if (isBareLabel(other)) {
                    const std::optional<Caption> its = captionOf(other);
                    const QList<QRect> itsLines = its ? drawnText(other, *its) : QList<QRect>();
                    const QPoint itsCorner = other->mapTo(window, QPoint(0, 0));
                    const QRect itsPlace = place;
                    if (std::none_of(itsLines.begin(), itsLines.end(), [&](const QRect& l) {
                            return crosses(l.translated(itsCorner) & itsPlace, text);
                        }))
                        continue;
                }
                found << Finding { window->objectName(), c->objectName(), u"covered"_s,
                    u"by %1 (text at %2,%3 %4×%5; it at %6,%7 %8×%9)"_s
                        .arg(other->objectName())
                        .arg(text.x())
                        .arg(text.y())
                        .arg(text.width())
                        .arg(text.height())
                        .arg(place.x())
                        .arg(place.y())
                        .arg(place.width())
                        .arg(place.height()) };
            }
        }
    }
    return found;
}

inline bool listed(const Finding& f)
{
    return std::any_of(intended().begin(), intended().end(), [&](const Intended& e) {
        return e.window == f.window && e.control == f.control && e.kind == f.kind;
    });
}

inline QString describe(const Finding& f)
{
    return u"%1 %2: %3 %4"_s.arg(f.window, f.control, f.kind, f.detail);
}

// The findings the form does not mean, described.
inline QStringList unintended(const QList<Finding>& found)
{
    QStringList described;
    for (const Finding& f : found) {
        if (!listed(f))
            described << describe(f);
    }
    return described;
}

} // namespace window_captions
