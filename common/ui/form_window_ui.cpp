#include "common/ui/form_window_ui.h"

#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/number_text.h"
#include "common/ui/twips_ui.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDynamicPropertyChangeEvent>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QListView>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QWidget>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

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
// Returns whether the face changed.
bool preferProgramFace(QWidget* widget)
{
    QFont font = widget->font();
    if (!(font.resolveMask() & QFont::FamiliesResolved) || font.family() != QLatin1String("Sans Serif"))
        return false;
    font.setFamilies(sansFont(font.pointSizeF()).families());
    widget->setFont(font);
    return true;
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
        setWindowPicture(window, iconResource);
}

FormWindowFont::FormWindowFont(QWidget* window)
    : m_window(window)
{
    apply();
    window->installEventFilter(this);
    qApp->installEventFilter(this);
}

FormWindowFont::~FormWindowFont()
{
    qApp->removeEventFilter(this);
    m_window->removeEventFilter(this);
}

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
    // A control the form gives the generic face takes the program's face
    // before it lays out its text: a text box lays out its text at every
    // change of font, and each face and size it meets is loaded from disk.
    // The change to the program's face brings its own font-change event, so
    // the one for the generic face is not needed.
    if (watched != m_window && event->type() == QEvent::FontChange && watched->isWidgetType()) {
        auto* control = static_cast<QWidget*>(watched);
        if (control->window() == m_window && preferProgramFace(control))
            return true;
    }
    return false;
}

bool isResultBox(const QLineEdit* box)
{
    // A list's text is its entry, shortened with Backspace where it takes
    // no typed character.
    if (qobject_cast<const QComboBox*>(box->parentWidget()))
        return false;
    if (box->isReadOnly() || box->property("sendsToX").toBool() || box->property("sendsAngle").toBool())
        return true;
    const QVariant allowed = box->property("allowedKeys");
    return allowed.isValid() && allowed.toString().isEmpty();
}

int listRowHeight(const QListView* list)
{
    if (list->model() && list->model()->rowCount(list->rootIndex()) > 0)
        return list->sizeHintForRow(0);
    // A row of plain text in the list's font, as the list's items draw.
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.font = list->font();
    option.fontMetrics = QFontMetrics(list->font());
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = u"Ág"_s;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    return list->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), list).height();
}

void fitToWholeRows(QListView* list)
{
    const int row = listRowHeight(list) + 2 * list->spacing();
    const int inside = list->contentsRect().height();
    if (row <= 0 || inside < row)
        return;
    list->resize(list->width(), list->height() - inside % row);
}

namespace {

int scaledLength(int pixels, double scale)
{
    return pixels == QWIDGETSIZE_MAX ? pixels : int(std::lround(pixels * scale));
}

QSize scaledSize(const QSize& size, double scale)
{
    return QSize(scaledLength(size.width(), scale), scaledLength(size.height(), scale));
}

// A control that gives way to the boxes and lists beside it: a label (a
// caption, one the code writes later, or a picture), an option, a check box.
bool givesWay(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w);
}

// One axis of a control's place and a neighbour's: where the control
// reached one pixel into the neighbour in the form (edges meant to meet, as
// the twips round), its scaled edge reaches no further in than that pixel.
// designed: the control's and the neighbour's start and end (past the last
// pixel) in the form; start, end: the control's scaled ones; its: the
// neighbour's scaled ones.
void keepOnePixelIn(int designedStart, int designedEnd, int itsDesignedStart, int itsDesignedEnd, int& start,
    int& end, int itsStart, int itsEnd)
{
    if (designedStart < itsDesignedStart && designedEnd == itsDesignedStart + 1 && designedEnd < itsDesignedEnd)
        end = std::min(end, itsStart + 1);
    if (designedEnd > itsDesignedEnd && designedStart == itsDesignedEnd - 1 && designedStart > itsDesignedStart)
        start = std::max(start, itsEnd - 1);
}

// Whether two spans share more than a pixel.
bool shareMoreThanAPixel(int start, int end, int itsStart, int itsEnd)
{
    return std::min(end, itsEnd) - std::max(start, itsStart) > 1;
}

// The form's places and sizes, laid out in pixels of 96 DPI, at the
// screen's logical DPI: the edges land where tw() puts them. A label, option
// or check box that reached one pixel into a box or list beside it in the
// form reaches one pixel into it scaled too, not the one and a half pixels,
// rounded to two, that would cover the end of its caption. scale:
// formScale(), other than 1.
void scaleToScreen(QWidget* window, double scale)
{
    QList<QWidget*> all = window->findChildren<QWidget*>();
    all.prepend(window);
    QHash<const QWidget*, QRect> designed;
    for (const QWidget* control : all)
        designed.insert(control, control->geometry());
    const auto scaled = [scale](const QRect& r) {
        const int left = scaledLength(r.left(), scale), top = scaledLength(r.top(), scale);
        return QRect(QPoint(left, top),
            QSize(scaledLength(r.left() + r.width(), scale) - left, scaledLength(r.top() + r.height(), scale) - top));
    };
    for (QWidget* control : all) {
        if (control != window && control->isWindow())
            continue;
        const QSize min = scaledSize(control->minimumSize(), scale);
        const QSize max = scaledSize(control->maximumSize(), scale);
        control->setMinimumSize(0, 0);
        control->setMaximumSize(max);
        control->setMinimumSize(min);
        if (control == window) {
            control->resize(scaled(designed.value(control)).size());
            continue;
        }
        const QRect own = designed.value(control);
        QRect place = scaled(own);
        if (givesWay(control)) {
            int left = place.left(), right = place.left() + place.width();
            int top = place.top(), bottom = place.top() + place.height();
            for (const QObject* object : control->parentWidget()->children()) {
                const auto* neighbour = qobject_cast<const QWidget*>(object);
                if (!neighbour || neighbour == control || neighbour->isWindow() || givesWay(neighbour))
                    continue;
                const QRect its = designed.value(neighbour);
                const QRect itsPlace = scaled(its);
                if (shareMoreThanAPixel(own.top(), own.top() + own.height(), its.top(), its.top() + its.height()))
                    keepOnePixelIn(own.left(), own.left() + own.width(), its.left(), its.left() + its.width(), left,
                        right, itsPlace.left(), itsPlace.left() + itsPlace.width());
                if (shareMoreThanAPixel(own.left(), own.left() + own.width(), its.left(), its.left() + its.width()))
                    keepOnePixelIn(own.top(), own.top() + own.height(), its.top(), its.top() + its.height(), top,
                        bottom, itsPlace.top(), itsPlace.top() + itsPlace.height());
            }
            place = QRect(QPoint(left, top), QSize(right - left, bottom - top));
        }
        control->setGeometry(place);
    }
}

// A caption label's text as it shows: blanks and line breaks at its end
// take no room.
QString shownCaption(const QLabel* label)
{
    QString text = label->text();
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

// A caption label's text, laid out as the label lays it out, shows whole in
// the area: one line no wider, and no line cut above its descent (the
// descent of the last may run past the area: no letter loses its body).
bool captionFits(const QLabel* label, const QRect& area, int flags)
{
    const QRect needed = label->fontMetrics().boundingRect(
        QRect(0, 0, label->wordWrap() ? area.width() : QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), flags, shownCaption(label));
    return (label->wordWrap() || needed.width() <= area.width())
        && needed.height() - area.height() <= label->fontMetrics().descent();
}

// Whether a strip beside a label, in its parent's pixels, is free: inside
// the parent and clear of every other control there, shown or not, but
// those the label stands on (a picture or a frame holding its whole place);
// a control the strip meets in one row only (a pixel's rounding of edges
// meant to meet) leaves it free.
bool freeBeside(const QLabel* label, const QRect& strip)
{
    const QWidget* parent = label->parentWidget();
    if (!parent->contentsRect().contains(strip))
        return false;
    for (const QObject* object : parent->children()) {
        const auto* other = qobject_cast<const QWidget*>(object);
        if (!other || other == label || other->isWindow() || other->geometry().contains(label->geometry()))
            continue;
        const QRect common = other->geometry() & strip;
        if (common.width() > 0 && common.height() > 1)
            return false;
    }
    return true;
}

// A scaled form's caption label whose text the face's hinting makes a few
// pixels wider than its scaled place (glyphs a pixel wider here and there
// than half as wide again at 144 DPI): it takes the pixels it lacks beside
// it where they are free, on the side its text grows to (both sides for a
// centred one), and otherwise the largest font at which it fits. A text that
// needs more than a twentieth more room is the form's own matter, left as it
// shows at 96 DPI.
void fitScaledCaption(QLabel* label)
{
    constexpr int kFewPixelsPart = 20;
    if (label->text().isEmpty() || !label->pixmap().isNull() || label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())) || label->frameWidth() > 0
        || label->indent() > 0)
        return;
    const QRect area = captionArea(label);
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
    if (captionFits(label, area, flags))
        return;
    const int few = std::max(1, area.width() / kFewPixelsPart);
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    for (int more = 1; more <= few; ++more) {
        if (!captionFits(label, area.adjusted(0, 0, more, 0), flags))
            continue;
        const QRect place = label->geometry();
        const int toLeft = (align & Qt::AlignRight) ? more : (align & Qt::AlignHCenter) ? more / 2 : 0;
        const int toRight = more - toLeft;
        const QRect left(place.left() - toLeft, place.top(), toLeft, place.height());
        const QRect right(place.left() + place.width(), place.top(), toRight, place.height());
        if ((toLeft == 0 || freeBeside(label, left)) && (toRight == 0 || freeBeside(label, right))) {
            label->setGeometry(place.adjusted(-toLeft, 0, toRight, 0));
            return;
        }
        break;
    }
    const QFont fitted = fittingFont(
        label->font(), area.adjusted(0, 0, 0, label->fontMetrics().descent()), flags, shownCaption(label));
    if (fitted.pointSizeF() * kFewPixelsPart >= label->font().pointSizeF() * (kFewPixelsPart - 1))
        label->setFont(fitted);
}

} // namespace

void completeForm(QWidget* window, const QString& iconResource, bool minimiseBox)
{
    setWindowFrame(window, iconResource, minimiseBox);
    // At 96 DPI the form stands as it was laid out.
    const double scale = formScale();
    const bool scaled = std::abs(scale - 1.0) >= 1e-9;
    if (scaled)
        scaleToScreen(window, scale);
    for (QWidget* control : window->findChildren<QWidget*>()) {
        preferProgramFace(control);
        applyPointSize(control);
    }
    if (scaled) {
        for (QLabel* label : window->findChildren<QLabel*>())
            fitScaledCaption(label);
    }
    localiseDefaultNumbers(window);
    // A text typed into a drop-down list chooses one of its entries or none:
    // Enter never makes it a new entry.
    for (QComboBox* list : window->findChildren<QComboBox*>())
        list->setInsertPolicy(QComboBox::NoInsert);
    // No one types a tab into a text area of the program: Tab and Shift+Tab
    // go on to the next control from it, as from every other.
    for (QPlainTextEdit* area : window->findChildren<QPlainTextEdit*>())
        area->setTabChangesFocus(true);
    for (QTextEdit* area : window->findChildren<QTextEdit*>())
        area->setTabChangesFocus(true);
    // After the fonts, which set the rows' height.
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        keepBoxCursorAtBeginning(box);
    for (QListView* list : window->findChildren<QListView*>()) {
        // The drop-down lists of combo boxes are sized by their boxes.
        if (list->window() == window)
            fitToWholeRows(list);
    }
}
