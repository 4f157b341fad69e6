// What the user sees of every window's texts: captions whole in their
// controls, no control over another's text, list boxes of whole rows, result
// boxes showing the beginning of their texts, and texts clear of the border
// of a framed picture they stand in.
#include "tests/app/window_contract.h"
#include "tests/support/one_pass.h"

using namespace Qt::StringLiterals;

namespace window_looks_test {

using namespace window_contract;
using window_readers::computeOnce;

// What the user sees of every window's texts: captions whole in their
// controls, no control over another's text, list boxes of whole rows, result
// boxes showing the beginning of their texts, and texts clear of the border
// of a framed picture they stand in. Checked as the window opens and after a
// computation with its defaults.
namespace looks {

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

const QList<Intended>& intended()
{
    static const QList<Intended> table = {};
    return table;
}

bool isControl(const QWidget* w)
{
    return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
}

// The control a widget belongs to: itself, or its nearest named ancestor
// (a list's line edit, a scroll area's viewport).
const QWidget* namedControl(const QWidget* w)
{
    while (w && !isControl(w))
        w = w->parentWidget();
    return w;
}

bool isLine(const QWidget* w)
{
    const auto* frame = qobject_cast<const QFrame*>(w);
    return frame && (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine);
}

bool isRichText(const QLabel* label)
{
    return label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// A button's caption without its mnemonic marks.
QString shownText(const QString& text)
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
QList<QRect> lineRects(const QString& text, const QFont& font, const QRect& area, int flags)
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
QString visibleText(QString text)
{
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

void measureBlanks(Caption& caption, const QFontMetrics& metrics, const QString& text)
{
    if (caption.wraps || text.contains(u'\n'))
        return;
    const qsizetype glyphsFrom = text.size() - QString(text).remove(QRegularExpression(u"^\\s+"_s)).size();
    const QString trimmedEnd = QString(text).remove(QRegularExpression(u"\\s+$"_s));
    caption.leadingBlank = metrics.horizontalAdvance(text.left(glyphsFrom));
    caption.trailingBlank = metrics.horizontalAdvance(text) - metrics.horizontalAdvance(trimmedEnd);
}

std::optional<Caption> captionOf(const QWidget* c)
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
QList<QRect> drawnText(const QWidget* c, const Caption& caption)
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
QRect shownRect(const QWidget* w, const QWidget* window)
{
    QRect shown(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        shown &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return shown;
}

// True where `above` is painted after `below`: the later of their branches
// under their nearest common ancestor.
bool paintedAfter(const QWidget* above, const QWidget* below)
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
bool drawsNothing(const QWidget* w)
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
bool isGround(const QWidget* w)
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
bool crosses(const QRect& a, const QRect& b)
{
    const QRect common = a & b;
    return common.width() > 1 && common.height() > 1;
}

// A label that draws nothing but its text: no frame, no filled ground, no
// picture.
bool isBareLabel(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    return label && !label->autoFillBackground() && label->frameWidth() == 0 && label->pixmap().isNull()
        && !label->text().isEmpty();
}

QList<QWidget*> shownControls(QWidget* window)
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
QList<Finding> cutAndCoveredTexts(QWidget* window, const QSet<const QWidget*>* only = nullptr)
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

QList<Finding> cutRows(QWidget* window)
{
    QList<Finding> found;
    for (QListView* list : window->findChildren<QListView*>()) {
        if (list->window() != window || !list->isVisibleTo(window) || !list->model()
            || list->model()->rowCount(list->rootIndex()) == 0)
            continue;
        const int row = list->sizeHintForRow(0) + 2 * list->spacing();
        const int shown = list->viewport()->height();
        if (row > 0 && shown % row != 0)
            found << Finding { window->objectName(), namedControl(list)->objectName(), u"rows"_s,
                u"%1 px for rows of %2 px"_s.arg(shown).arg(row) };
    }
    return found;
}

QList<Finding> resultsFromTheirEnd(QWidget* window, const QStringList& results)
{
    QList<Finding> found;
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        const QWidget* named = namedControl(box);
        // A list's text is its entry, not a result.
        if (box->window() != window || !box->isVisibleTo(window) || box->text().isEmpty() || box->hasFocus()
            || qobject_cast<const QComboBox*>(box->parentWidget())
            || !(isResultBox(box) || results.contains(named->objectName())))
            continue;
        if (box->cursorPosition() != 0)
            found << Finding { window->objectName(), named->objectName(), u"result start"_s,
                u"cursor at %1 of \"%2\""_s.arg(box->cursorPosition()).arg(box->text()) };
    }
    return found;
}

bool carriesText(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return !label->text().isEmpty();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return !button->text().isEmpty();
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w);
}

// How far a label's text starts from its left edge: a centred or
// right-aligned caption stands clear of the edge its box touches.
int textIndent(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    if (!label || label->textFormat() == Qt::RichText || label->wordWrap())
        return 0;
    int widest = 0;
    for (const QString& line : label->text().split(u'\n'))
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    const int room = label->contentsRect().width() - widest;
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    const int indent = std::max(0, label->indent()) + label->margin() + label->contentsRect().left();
    if (align & Qt::AlignHCenter)
        return label->contentsRect().left() + std::max(0, room / 2);
    if (align & Qt::AlignRight)
        return label->contentsRect().left() + std::max(0, room);
    return indent;
}

QList<Finding> textsOnBorders(QWidget* window)
{
    QList<Finding> found;
    const QList<QWidget*> controls = shownControls(window);
    for (QWidget* picture : controls) {
        const auto* frame = qobject_cast<const QFrame*>(picture);
        if (!frame || frame->frameWidth() == 0 || isLine(frame)
            || !(qobject_cast<const QLabel*>(frame) || frame->metaObject() == &QFrame::staticMetaObject))
            continue;
        const QRect place = shownRect(picture, window);
        for (QWidget* c : controls) {
            if (c == picture || !carriesText(c))
                continue;
            // Inside the picture: its child, or a control laid over it.
            const bool inside = picture->isAncestorOf(c)
                || (paintedAfter(c, picture) && place.contains(shownRect(c, window)));
            if (!inside)
                continue;
            const int left = c->mapTo(window, QPoint(0, 0)).x() + textIndent(c) - place.left();
            if (left < frame->frameWidth())
                found << Finding { window->objectName(), c->objectName(), u"at border"_s,
                    u"%1 px from the left of %2, whose border is %3 px"_s
                        .arg(left)
                        .arg(picture->objectName())
                        .arg(frame->frameWidth()) };
        }
    }
    return found;
}

bool listed(const Finding& f)
{
    return std::any_of(intended().begin(), intended().end(), [&](const Intended& e) {
        return e.window == f.window && e.control == f.control && e.kind == f.kind;
    });
}

QString describe(const Finding& f)
{
    return u"%1 %2: %3 %4"_s.arg(f.window, f.control, f.kind, f.detail);
}

// The findings the form does not mean, described.
QStringList unintended(const QList<Finding>& found)
{
    QStringList described;
    for (const Finding& f : found) {
        if (!listed(f))
            described << describe(f);
    }
    return described;
}

} // namespace looks

namespace {

// Tells the entries of the lists, of the kinds a check looks for, that it
// no longer finds in the window.
void tellEntriesNoLongerFound(const QString& window, const QStringList& kinds, const QList<looks::Finding>& found)
{
    for (const looks::Intended& e : looks::intended()) {
        const bool seen = std::any_of(found.begin(), found.end(), [&](const looks::Finding& f) {
            return f.window == e.window && f.control == e.control && f.kind == e.kind;
        });
        if (e.window == window && kinds.contains(e.kind) && !seen)
            qInfo("looks list entry no longer found: %s %s %s", qPrintable(e.window), qPrintable(e.control),
                qPrintable(e.kind));
    }
}

using LooksCheck = QList<looks::Finding> (*)(QWidget* window, const QStringList& results);

QList<looks::Finding> textsOf(QWidget* window, const QStringList&) { return looks::cutAndCoveredTexts(window); }

QList<looks::Finding> rowsOf(QWidget* window, const QStringList&) { return looks::cutRows(window); }

QList<looks::Finding> bordersOf(QWidget* window, const QStringList&) { return looks::textsOnBorders(window); }

// The checks of a window as it opens and after a computation with its
// defaults, each of its own kinds of findings.
const LooksCheck kOpeningChecks[] = { textsOf, rowsOf, looks::resultsFromTheirEnd, bordersOf };

// What every check of kOpeningChecks finds in the window as it opens and
// after a computation with its defaults: the window is opened once for all
// of them, the first time one asks.
const QList<looks::Finding>& openingFindings(const QString& window)
{
    static QHash<QString, QList<looks::Finding>> found;
    if (const auto known = found.constFind(window); known != found.cend())
        return *known;
    closeWindowsAndMessages();
    QWidget* w = testing_support::open(window);
    QCoreApplication::processEvents();
    QList<looks::Finding> all;
    for (const LooksCheck check : kOpeningChecks)
        all += check(w, resultsOf(w));
    if (computeOnce(w)) {
        for (const LooksCheck check : kOpeningChecks)
            all += check(w, resultsOf(w));
    }
    // The results written again with their own texts, each after its user
    // put the cursor at its end and left the box.
    if (const std::optional<QString> how = window_readers::rewriteResultsWithTheirOwnTexts(w)) {
        QCoreApplication::processEvents();
        for (looks::Finding f : looks::resultsFromTheirEnd(w, resultsOf(w))) {
            f.detail += u", written again "_s + *how;
            all << f;
        }
    }
    // Written again with the result boxes' signals blocked, and with the
    // keyboard left in each result box by what takes no keyboard from it.
    for (const auto& [box, away] : window_readers::resultsWrittenAwayFromTheirBeginning(w))
        all << looks::Finding { window, box, u"result start"_s, away };
    closeWindowsAndMessages();
    return *found.insert(window, all);
}

// What the checks of the kinds given find as the window opens and after a
// computation with its defaults, less what the form means; entries of the
// lists that are no longer found are told, so they can go.
QStringList unexpectedFindings(const QString& window, const QStringList& kinds)
{
    QList<looks::Finding> found;
    for (const looks::Finding& f : openingFindings(window)) {
        if (kinds.contains(f.kind))
            found << f;
    }
    QStringList unexpected = looks::unintended(found);
    unexpected.removeDuplicates();
    tellEntriesNoLongerFound(window, kinds, found);
    return unexpected;
}

// A caption as it shows: its text and its control's place.
struct ShownCaption {
    QString text;
    QRect place;
    bool operator==(const ShownCaption&) const = default;
};

using ShownCaptions = QHash<const QWidget*, ShownCaption>;

// The caption each control shown draws (a label's, an option's or a check
// box's text), by control.
ShownCaptions shownCaptions(QWidget* window)
{
    ShownCaptions shown;
    for (QWidget* c : looks::shownControls(window)) {
        if (const auto* label = qobject_cast<const QLabel*>(c))
            shown.insert(c, { label->text(), c->geometry() });
        else if (qobject_cast<const QCheckBox*>(c) || qobject_cast<const QRadioButton*>(c))
            shown.insert(c, { static_cast<const QAbstractButton*>(c)->text(), c->geometry() });
    }
    return shown;
}

// The captions shown after a step that were hidden before it, read
// otherwise or stood elsewhere.
QSet<const QWidget*> changedCaptions(const ShownCaptions& before, const ShownCaptions& after)
{
    QSet<const QWidget*> changed;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const auto was = before.constFind(it.key());
        if (was == before.cend() || *was != it.value())
            changed.insert(it.key());
    }
    return changed;
}

// Picks every entry of every list the window shows as it opens, as its user
// does, calling afterEach with what was picked after each pick: a drop-down
// list's first entry from its opened list, each next one with the Down key
// on the closed box (the way a user runs through a list), a list box's
// entries each with a click. The entries no pick reached (the list hidden or
// disabled by a pick before, an entry the Down key passes over) are returned.
// The lists in `leftOut` are not picked.
QStringList pickEveryEntry(QWidget* w, const std::function<void(const QString& picked)>& afterEach,
    const QSet<const QWidget*>& leftOut = {})
{
    const auto usable = [w](const QWidget* list) { return list && list->isVisibleTo(w) && list->isEnabledTo(w); };
    QList<QPointer<QWidget>> lists;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if ((qobject_cast<QComboBox*>(c) || qobject_cast<QListWidget*>(c)) && c->window() == w && usable(c)
            && !leftOut.contains(c))
            lists << c;
    }
    QStringList unreached;
    for (const QPointer<QWidget>& list : lists) {
        if (!usable(list))
            continue;
        const QString name = list->objectName();
        QSet<int> reached;
        int count = 0;
        const auto picked = [&](int index, const QString& text) {
            reached.insert(index);
            afterEach(u"%1 entry %2 \"%3\""_s.arg(name).arg(index).arg(text));
        };
        if (auto* box = qobject_cast<QComboBox*>(list.data())) {
            count = box->count();
            if (count > 0) {
                testing_support::pickEntry(box, 0);
                if (QTest::currentTestFailed())
                    return unreached;
                picked(box->currentIndex(), box->currentText());
            }
            for (int step = 1; step < count && usable(list); ++step) {
                const int from = box->currentIndex();
                QTest::keyClick(keyTarget(box), Qt::Key_Down);
                if (!list || box->currentIndex() == from)
                    break;
                picked(box->currentIndex(), box->currentText());
            }
        } else {
            auto* rows = static_cast<QListWidget*>(list.data());
            count = rows->count();
            for (int row = 0; row < count && usable(list) && row < rows->count(); ++row) {
                const QString text = rows->item(row)->text();
                testing_support::clickEntry(rows, row);
                picked(row, text);
            }
        }
        for (int index = 0; index < count; ++index) {
            if (!reached.contains(index))
                unreached << u"%1 entry %2"_s.arg(name).arg(index);
        }
    }
    return unreached;
}

// Picks every entry of every list the window shows (pickEveryEntry) and
// measures the captions each pick writes, shows or moves: what is cut or
// covered, each with the pick after which it was; the entries no pick
// reached go to `unreached`; the lists in `leftOut` are not picked.
QStringList captionsCutByEveryPick(QWidget* w, QStringList& unreached, const QSet<const QWidget*>& leftOut = {})
{
    ShownCaptions shown = shownCaptions(w);
    QStringList unexpected;
    unreached += pickEveryEntry(w, [&](const QString& picked) {
        const ShownCaptions now = shownCaptions(w);
        const QSet<const QWidget*> changed = changedCaptions(shown, now);
        shown = now;
        if (changed.isEmpty())
            return;
        for (const looks::Finding& f : looks::cutAndCoveredTexts(w, &changed)) {
            if (!looks::listed(f))
                unexpected << u"%1 after %2: \"%3\""_s.arg(looks::describe(f), picked,
                    now.value(child<QWidget>(w, f.control)).text);
        }
    }, leftOut);
    testing_support::takeMessages();
    return unexpected;
}

// The entries of every list a window shows, by list.
QHash<const QWidget*, QStringList> shownListEntries(QWidget* w)
{
    QHash<const QWidget*, QStringList> shown;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (c->window() != w || !c->isVisibleTo(w))
            continue;
        if (auto* box = qobject_cast<QComboBox*>(c))
            shown.insert(c, testing_support::entries(box));
        else if (auto* rows = qobject_cast<QListWidget*>(c))
            shown.insert(c, testing_support::entries(rows));
    }
    return shown;
}

// Every label that shows a picture shows one of its contents' size, so a
// sketch and the dimension labels over it grow together where only the font
// grows; a picture a pixel or two off its box (a frame's rounding) counts as
// of its size. The pictures meant a few pixels smaller or larger than their
// boxes (and the keys whose picture is meant smaller than the key) are
// listed, each with why; they stay within an eighth of their box's
// size each way, so that they too grow with it (a picture left at its 96-DPI
// size is a fifth smaller than its box at 120 DPI).
namespace pictures {

constexpr int kSlack = 2;
constexpr double kListedPart = 0.125;
// At the least, for a small picture.
constexpr int kListedSlack = 4;

struct MeantSmaller {
    QString window;
    QString control;
    QString reason;
};

const QList<MeantSmaller>& meantSmaller()
{
    // A control ending in "*" stands for every control whose name begins so
    // (every picture of a row).
    static const QList<MeantSmaller> table = {
        { u"Dwutawr_1"_s, u"Рисунок1"_s, u"the section is drawn at the box's top left, 5 pixels short of its "
            "right and bottom at 96 DPI, and the dimension texts are placed on it there"_s },
        { u"Форма16"_s, u"Рисунок1"_s, u"the channel's sketch runs 11 pixels past its box's right at 96 DPI, "
            "cut there, with the dimension texts placed on it"_s },
        { u"Форма16"_s, u"Рисунок2"_s, u"as Рисунок1, the other kind of channel"_s },
        { u"Форма25"_s, u"Рисунок2"_s, u"the bent channel is drawn 5 pixels shorter than its frame, centred, "
            "with the dimension texts placed on it"_s },
        { u"Форма25"_s, u"Рисунок4"_s, u"as Рисунок2, the other kind of bent channel"_s },
        { u"Shplinty"_s, u"Рисунок1"_s, u"the cotter pin is drawn 14 pixels short of its frame's right at 96 "
            "DPI, with the dimension texts placed on it"_s },
        { u"Gayki"_s, u"Рисунок2"_s, u"the nut's sketch is drawn a little inside its frame, the dimension "
            "texts placed on it"_s },
        { u"Gayki"_s, u"И1(*"_s, u"a nut group's picture keeps its size as the chosen group's frame thickens "
            "to a sunken panel, so the row does not jump"_s },
        { u"Shaiby"_s, u"Рисунок1"_s, u"the washer's sketch is drawn a little inside its frame, the dimension "
            "texts placed on it"_s },
        { u"Shaiby"_s, u"И1(*"_s, u"a standard's picture keeps its size as the chosen one's frame thickens, "
            "so the row does not jump"_s },
        { u"ФормаШурупы"_s, u"Рисунок1"_s, u"the wood screw's sketch is drawn 14 pixels short of its frame's "
            "right at 96 DPI, with the dimension texts placed on it"_s },
        { u"Figury"_s, u"Стрелка3"_s, u"the page arrow stands at the top of its box, 11 pixels shorter at 96 "
            "DPI, beside the result rows it turns"_s },
        { u"Primer_o"_s, u"Изображение*"_s, u"an example is drawn with a pixel of white inside its frame at 96 "
            "DPI, a few pixels where the box grows"_s },
        { u"Tela"_s, u"Рисунок1"_s, u"a solid's picture is drawn at its box's outer size, its edge under the "
            "frame"_s },
        { u"raschet_bolt"_s, u"Изображение3"_s, u"a joint's picture stays inside the frame the chosen joint "
            "takes, so it keeps its place as the choice moves"_s },
        { u"raschet_bolt"_s, u"Изображение4"_s, u"as Изображение3, the other joint"_s },
        { turned_part_controls::kWindow, turned_part_controls::given_names::addRowButton,
            u"the key's plus is drawn at two thirds of its square key"_s },
        { turned_part_controls::kWindow, turned_part_controls::given_names::removeRowButton,
            u"as the add key's plus, the minus"_s },
    };
    return table;
}

bool isMeantSmaller(const QString& window, const QString& control)
{
    return std::any_of(meantSmaller().cbegin(), meantSmaller().cend(), [&](const MeantSmaller& m) {
        return m.window == window
            && (m.control.endsWith(u'*') ? control.startsWith(m.control.chopped(1)) : m.control == control);
    });
}

// The shown labels whose picture is not of their contents' size, each with
// both sizes and what had been done when it was found.
QStringList notOfTheirBoxes(QWidget* w, const QString& window, const QString& after)
{
    QStringList found;
    for (QLabel* label : w->findChildren<QLabel*>()) {
        if (label->window() != w || !label->isVisibleTo(w) || label->pixmap().isNull() || label->hasScaledContents())
            continue;
        const QSize shown = label->pixmap().deviceIndependentSize().toSize();
        const QSize box = label->contentsRect().size();
        const QString name = looks::namedControl(label)->objectName();
        const bool listed = isMeantSmaller(window, name);
        const auto near = [listed](int picture, int side) {
            return std::abs(picture - side) <= (listed ? std::max(kListedSlack, int(side * kListedPart)) : kSlack);
        };
        if (!near(shown.width(), box.width()) || !near(shown.height(), box.height()))
            found << u"%1 %2: picture %3x%4 in a box of %5x%6 (%7)"_s.arg(window, name)
                         .arg(shown.width())
                         .arg(shown.height())
                         .arg(box.width())
                         .arg(box.height())
                         .arg(after);
    }
    return found;
}

// Every key's picture fills its key, less the key's frame, on the side it
// fills best (a key wider than high keeps its square picture at its height),
// so that it grows with its key where only the font grows: a picture of a
// size written out in pixels stays small in a key a fifth larger at 120 DPI
// and falls below the share. The keys whose picture is meant smaller are
// listed with the pictures meant smaller (meantSmaller), at a smaller share.
constexpr double kKeyShare = 0.75;
constexpr double kListedKeyShare = 0.6;

// The keys of the window whose picture is not within its key or fills less
// of it than its share, each with both sizes.
QStringList keyPicturesNotFillingTheirKeys(QWidget* w, const QString& window)
{
    QStringList found;
    for (QAbstractButton* key : w->findChildren<QAbstractButton*>()) {
        // Qt's own keys (a menu bar's extension arrow) take the style's icons.
        if (key->window() != w || key->icon().isNull() || key->objectName().startsWith(u"qt_"_s))
            continue;
        const QSize icon = key->iconSize();
        const QSize box = key->size();
        const QString name = looks::namedControl(key)->objectName();
        const bool listed = isMeantSmaller(window, name);
        const double filled = std::max(double(icon.width()) / box.width(), double(icon.height()) / box.height());
        const bool within = icon.width() <= box.width() && icon.height() <= box.height();
        if (!within || filled < (listed ? kListedKeyShare : kKeyShare))
            found << u"%1 %2: picture %3x%4 on a key of %5x%6"_s.arg(window, name)
                         .arg(icon.width())
                         .arg(icon.height())
                         .arg(box.width())
                         .arg(box.height());
    }
    return found;
}

// Each finding once, with the first step after which it was.
QStringList firstOfEach(const QStringList& found)
{
    QStringList first;
    QSet<QString> seen;
    for (const QString& f : found) {
        const QString what = f.section(u" ("_s, 0, 0);
        if (!seen.contains(what)) {
            seen.insert(what);
            first << f;
        }
    }
    return first;
}

} // namespace pictures

// What one pass over a solid or a figure chosen finds, for the captions'
// check and the pictures' check alike.
struct ChoiceFindings {
    QList<looks::Finding> captions; // cut or covered, after each step
    QStringList cutByPicks; // captions a list's pick cut or covered
    QStringList unreached; // list entries no pick reached
    QStringList pictures; // pictures not of their boxes, after each step
};

// The steps of a pass over a solid or a figure chosen: the window opened
// and brought to the choice, each of its variants clicked, every entry of
// the lists the choice shows or fills anew picked, then "Считать". A pass
// whose picks failed the check stops there.
ChoiceFindings passOverChoice(const QString& window, const QStringList& reach)
{
    ChoiceFindings f;
    QWidget* w = testing_support::open(window);
    QCoreApplication::processEvents();
    const QHash<const QWidget*, QStringList> openedWith = shownListEntries(w);
    window_states::reach(w, reach);
    QCoreApplication::processEvents();
    f.pictures = pictures::notOfTheirBoxes(w, window, reach.join(u'/'));
    f.captions = looks::cutAndCoveredTexts(w);
    for (QRadioButton* variant : w->findChildren<QRadioButton*>()) {
        if (!variant->isVisibleTo(w) || variant->isChecked())
            continue;
        QTest::mouseClick(variant, Qt::LeftButton);
        QCoreApplication::processEvents();
        f.captions += looks::cutAndCoveredTexts(w);
        f.pictures += pictures::notOfTheirBoxes(w, window, variant->objectName());
    }
    // The lists the choice shows or fills anew (a solid's result set, the
    // given quantity, a figure's lists) write captions too; the lists it
    // leaves as the window opened with them (the materials) are picked
    // by captionsShowWholeForEveryListEntry.
    QSet<const QWidget*> unchanged;
    const QHash<const QWidget*, QStringList> chosenWith = shownListEntries(w);
    for (auto it = chosenWith.cbegin(); it != chosenWith.cend(); ++it) {
        if (openedWith.contains(it.key()) && openedWith.value(it.key()) == it.value())
            unchanged.insert(it.key());
    }
    f.cutByPicks = captionsCutByEveryPick(w, f.unreached, unchanged);
    if (QTest::currentTestFailed())
        return f;
    if (computeOnce(w)) {
        f.captions += looks::cutAndCoveredTexts(w);
        f.pictures += pictures::notOfTheirBoxes(w, window, u"computed"_s);
    }
    testing_support::takeMessages();
    return f;
}

} // namespace

class WindowLooksTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_regime.beginRow(); }
    void cleanup() { m_regime.endRow(); }

    // Every caption shows whole in its control and no other control stands
    // over it, unless the form puts it there.
    void captionsShowWholeAndUncovered_data() { addEveryWindowRows(); }

    void captionsShowWholeAndUncovered()
    {
        m_regime.undrawn(testing_support::NoRepaints::FirstDrawing::kept);
        QFETCH(QString, window);
        const QStringList unexpected = unexpectedFindings(window, { u"cut"_s, u"covered"_s });
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
    }

    // So too with each solid and each figure chosen (their captions are
    // written as they are chosen), as each variant is clicked, as every
    // entry of the lists it shows is picked, and after "Считать".
    void captionsShowWholeForEverySolidAndFigure_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("reach");
        for (const auto& [window, reach] : solidAndFigureChoices())
            QTest::newRow(qPrintable(window + u'/' + reach.join(u'/'))) << window << reach;
    }

    void captionsShowWholeForEverySolidAndFigure()
    {
        m_regime.undrawn(testing_support::NoRepaints::FirstDrawing::kept);
        QFETCH(QString, window);
        QFETCH(QStringList, reach);
        const ChoiceFindings pass = passOverChoice(window, reach);
        if (QTest::currentTestFailed())
            return;
        // The pictures' check over the same choices rides on this pass
        // (picturesFillTheirBoxesForEverySolidAndFigure).
        m_choicePictures.keep(QTest::currentDataTag(), pass.pictures);
        QVERIFY2(pass.unreached.isEmpty(), qPrintable(u"entries not reached: "_s + pass.unreached.join(u", "_s)));
        QStringList unexpected = pass.cutByPicks + looks::unintended(pass.captions);
        unexpected.removeDuplicates();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
    }

    // So too with every entry of every list the window shows picked as its
    // user does: the captions a pick writes, shows or moves show whole and
    // uncovered.
    void captionsShowWholeForEveryListEntry_data() { addEveryWindowRows(); }

    void captionsShowWholeForEveryListEntry()
    {
        m_regime.undrawn(testing_support::NoRepaints::FirstDrawing::kept);
        QFETCH(QString, window);
        QWidget* w = testing_support::open(window);
        QCoreApplication::processEvents();
        QStringList unreached;
        const QStringList unexpected = captionsCutByEveryPick(w, unreached);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(unreached.isEmpty(), qPrintable(u"entries not reached: "_s + unreached.join(u", "_s)));
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
    }

    // A list box is a whole number of rows high: no row shows cut.
    void listBoxesShowWholeRows_data() { addEveryWindowRows(); }

    void listBoxesShowWholeRows()
    {
        m_regime.undrawn(testing_support::NoRepaints::FirstDrawing::kept);
        QFETCH(QString, window);
        const QStringList unexpected = unexpectedFindings(window, { u"rows"_s });
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
    }

    // A list box keeps whole rows in every state a computation with the
    // window's defaults leaves: after the compute keys, each entry of a
    // mode list and each click on a list box.
    void listBoxesShowWholeRowsAfterComputing_data() { addWindowRows(); }

    void listBoxesShowWholeRowsAfterComputing()
    {
        m_regime.undrawn(testing_support::NoRepaints::FirstDrawing::kept);
        QFETCH(QString, window);
        QStringList unexpected;
        int looked = 0;
        messagesComputingWithDefaults(window, [&](QWidget* w) {
            QCoreApplication::processEvents();
            ++looked;
            unexpected += looks::unintended(looks::cutRows(w));
        });
        QVERIFY(looked > 0);
        unexpected.removeDuplicates();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
    }

    // The prism window opened on a base computed in the plane figures
    // window shows the base's result rows whole, however many they are,
    // before and after it computes.
    void prismBaseListShowsWholeRows_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<bool>("pyramid"); // opened by the pyramid key, not the prism key
        QTest::newRow("triangle, prism") << Figure::Triangle << QStringList { u"3"_s, u"4"_s, u"5"_s } << false;
        QTest::newRow("triangle, pyramid") << Figure::Triangle << QStringList { u"3"_s, u"4"_s, u"5"_s } << true;
        QTest::newRow("square, prism") << Figure::Square << QStringList { u"10"_s } << false;
        QTest::newRow("rectangle, pyramid") << Figure::Rectangle << QStringList { u"20"_s, u"10"_s } << true;
    }

    void prismBaseListShowsWholeRows()
    {
        m_regime.undrawn(testing_support::NoRepaints::FirstDrawing::kept);
        QFETCH(Figure, figure);
        QFETCH(QStringList, inputs);
        QFETCH(bool, pyramid);
        QWidget* figures = figures_controls::openPlaneFigures();
        figures_driver::computeFigure(figures, figure, 0, inputs);
        figures_driver::clickButton(
            pyramid ? figures_driver::pyramidButton(figures) : figures_driver::prismButton(figures));
        QWidget* prism = existingWindow(prism_controls::kWindow);
        QVERIFY(prism && prism->isVisible());
        QCoreApplication::processEvents();
        QVERIFY(prism_controls::baseResults(prism)->count() > 0);
        QList<looks::Finding> found = looks::cutRows(prism);
        testing_support::typeKeys(prism_controls::givenValue(prism), u"10"_s);
        if (QPushButton* compute = computeKey(prism))
            QTest::mouseClick(compute, Qt::LeftButton);
        QCoreApplication::processEvents();
        testing_support::takeMessages();
        found += looks::cutRows(prism);
        QStringList unexpected;
        for (const looks::Finding& f : found)
            unexpected << looks::describe(f);
        unexpected.removeDuplicates();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
    }

    // A result box shows the beginning of its text, however long.
    void resultBoxesShowTheirBeginning_data() { addEveryWindowRows(); }

    void resultBoxesShowTheirBeginning()
    {
        m_regime.undrawn(testing_support::NoRepaints::FirstDrawing::kept);
        QFETCH(QString, window);
        const QStringList unexpected = unexpectedFindings(window, { u"result start"_s });
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
    }

    // A text in a framed picture stands clear of the frame's border.
    void textsStandClearOfPictureBorders_data() { addEveryWindowRows(); }

    void textsStandClearOfPictureBorders()
    {
        m_regime.undrawn(testing_support::NoRepaints::FirstDrawing::kept);
        QFETCH(QString, window);
        const QStringList unexpected = unexpectedFindings(window, { u"at border"_s });
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
    }

    // Every picture a label shows is of the label's size: as the window
    // opens, after each entry of its lists is picked and after "Считать".
    void picturesFillTheirBoxes_data() { addEveryWindowRows(); }

    void picturesFillTheirBoxes()
    {
        m_regime.undrawn(testing_support::NoRepaints::FirstDrawing::kept);
        QFETCH(QString, window);
        QWidget* w = testing_support::open(window);
        QCoreApplication::processEvents();
        QStringList found = pictures::notOfTheirBoxes(w, window, u"opened"_s);
        pickEveryEntry(w, [&](const QString& picked) {
            QCoreApplication::processEvents();
            found += pictures::notOfTheirBoxes(w, window, picked);
        });
        testing_support::takeMessages();
        if (QTest::currentTestFailed())
            return;
        if (computeOnce(w))
            found += pictures::notOfTheirBoxes(w, window, u"computed"_s);
        found = pictures::firstOfEach(found);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // Every key's picture fills its key, at every font DPI as at 96.
    void keyPicturesFillTheirKeys_data() { addEveryWindowRows(); }

    void keyPicturesFillTheirKeys()
    {
        m_regime.undrawn(testing_support::NoRepaints::FirstDrawing::kept);
        QFETCH(QString, window);
        QWidget* w = testing_support::open(window);
        QCoreApplication::processEvents();
        const QStringList found = pictures::keyPicturesNotFillingTheirKeys(w, window);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // So too with each solid and each figure chosen, each of its variants
    // clicked, every entry of its lists picked and after "Считать" (the
    // captions' pass over the choice, passOverChoice): their pictures show
    // only after the choice.
    void picturesFillTheirBoxesForEverySolidAndFigure_data() { captionsShowWholeForEverySolidAndFigure_data(); }

    void picturesFillTheirBoxesForEverySolidAndFigure()
    {
        m_regime.undrawn(testing_support::NoRepaints::FirstDrawing::kept);
        QFETCH(QString, window);
        QFETCH(QStringList, reach);
        // Read from the captions' pass over the choice where it ran in this
        // process; made by the same steps where it did not.
        const std::optional<QStringList> kept = m_choicePictures.take(QTest::currentDataTag());
        const QStringList found = pictures::firstOfEach(kept ? *kept : passOverChoice(window, reach).pictures);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

private:
    // The looks read what Qt settles as it first draws a window.
    testing_support::RowRegime m_regime;
    // The pictures' findings of each solid and figure, from the captions'
    // pass over them.
    testing_support::OnePass<QStringList> m_choicePictures;
};

LARBEN_TEST_MAIN(WindowLooksTest)

} // namespace window_looks_test

#include "test_window_looks.moc"
