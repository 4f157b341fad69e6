/*
 * Drives the plane-figures window through the figures_driver helpers and checks what it shows: its
 * start state, the layout chosen for each figure and variant, computed rows and their decimals,
 * the checks and messages of "Считать", how inputs are rewritten or kept, result paging and the
 * sketch. Each test opens a fresh window, clicks a thumbnail and a variant, types or pastes
 * inputs, presses compute and reads boxes, labels and collected message texts. cleanup closes
 * every window and drains messages after each test, so one test's messages never reach the next.
 * The helpers in the anonymous namespace render a sketch's SVG and count dark pixels, so that
 * sketchLinesKeepClearOfLetters can find where lines cross texts.
 */
#include "common/ui/window_registry_ui.h"
#include "geometry/figures/figure_table.h"
#include "geometry/figures/figures_window.h"
#include "tests/geometry/figures/figure_runs.h"
#include "tests/geometry/figures/figures_driver.h"
#include "tests/geometry/typed_over.h"
#include "tests/support/test_support.h"
#include "tests/support/window_readers.h"

#include <QCheckBox>
#include <QFile>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QToolButton>

#include <utility>

using namespace Qt::StringLiterals;

using namespace figures_driver;
using namespace testing_support;

namespace {

// A pixel of a drawn line: dark enough to be ink, not the figure's pale fill.
bool darkPixel(const QImage& image, int x, int y)
{
    // The valid() check makes rectangles that reach past the image edge count only the pixels
    // inside it. The two thresholds keep faint edges out: a black pixel at alpha 128 counts, while
    // a pale fill with gray 230 or a nearly transparent pixel at alpha 40 does not.
    return image.valid(x, y) && qAlpha(image.pixel(x, y)) > 60 && qGray(image.pixel(x, y)) < 200;
}

// Counts inclusively over the rectangle, since QRect::bottom() and right() are the last row and
// column. A default-constructed QRect has bottom -1, so it counts nothing and returns 0.
int darkPixelsIn(const QImage& image, const QRect& area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            dark += darkPixel(image, x, y) ? 1 : 0;
    }
    return dark;
}

// Renders the whole SVG, scaled to the given size, onto a fully transparent image. Pixels the SVG
// never paints keep alpha 0, and darkPixel never counts them.
QImage drawnAt(const QByteArray& svg, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// A text a sketch's drawing writes itself (an angle, a digit, a letter) and
// the box its glyphs fill in the picture.
struct DrawnText {
    // The inner text of the SVG text element as captured, including any nested markup.
    QString text;
    // Bounding box, in image pixels, of every pixel where drawing this text changes the picture;
    // it stays empty if the text changes nothing.
    QRect glyphs;
};

// The texts the drawing writes, each found where it stands by drawing the
// sketch with that one text and without any, at the size the window shows
// it; and the drawing without its texts, its lines.
std::pair<QList<DrawnText>, QImage> textsOfDrawing(const QString& resource, QSize size)
{
    // A file that cannot be opened yields an empty pair whose image is null, which the caller
    // reports with the resource name.
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString svg = QString::fromUtf8(file.readAll());
    // Lazy match of each text element, so two elements on one line stay separate.
    // DotMatchesEverything lets a text span several lines. The \b keeps elements such as
    // <textPath> from matching, because no word boundary falls between "text" and "Path".
    static const QRegularExpression textElement(u"<text\\b[^>]*>(.*?)</text>"_s,
        QRegularExpression::DotMatchesEverythingOption);
    QList<QRegularExpressionMatch> found;
    for (auto it = textElement.globalMatch(svg); it.hasNext();)
        found << it.next();
    // Builds the SVG with every text element removed except the one at index kept; with -1 it
    // removes all of them. Removal runs from the last match to the first, so the offsets of
    // earlier matches stay valid: with elements at offsets 10, 50 and 90, cutting 90 first leaves
    // 10 and 50 where they were.
    const auto without = [&](qsizetype kept) {
        QString drawing = svg;
        for (qsizetype i = found.size() - 1; i >= 0; --i) {
            if (i != kept)
                drawing.remove(found[i].capturedStart(), found[i].capturedLength());
        }
        return drawing.toUtf8();
    };
    // The lines alone: the reference that each single-text drawing is compared against, and the
    // image the caller searches for dark pixels under each text.
    const QImage lines = drawnAt(without(-1), size);
    QList<DrawnText> texts;
    // Each text is drawn alone over the same lines. Any difference from the text-free image
    // therefore belongs to that text, even where texts would overlap each other.
    for (qsizetype i = 0; i < found.size(); ++i) {
        const QImage with = drawnAt(without(i), size);
        QRect glyphs;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QRgb a = with.pixel(x, y);
                const QRgb b = lines.pixel(x, y);
                // A pixel belongs to the glyph when the alpha and gray differences together exceed
                // 60. An opaque glyph pixel over an unpainted background already differs by 255 in
                // alpha, while faint antialiasing that differs by less stays outside the box.
                if (std::abs(qAlpha(a) - qAlpha(b)) + std::abs(qGray(a) - qGray(b)) > 60)
                    glyphs |= QRect(x, y, 1, 1);
            }
        }
        texts << DrawnText { found[i].captured(1), glyphs };
    }
    return { texts, lines };
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies the rows for the slot
// of the same name, which reads each row with QFETCH.
class FiguresWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every test function and after every data row. Draining the messages
    // here means each test's takeMessageTexts sees only what that test caused.
    void cleanup()
    {
        closeAllWindows();
        takeMessageTexts();
    }

    // The state before any figure is chosen: title, window buttons, default decimals 3 and angle
    // unit, the compute button and sketch hidden, and the per-figure thumbnail states.
    void startsWithFormatsAndNoFigure()
    {
        QWidget* w = openPlaneFigures();
        QCOMPARE(w->windowTitle(), u"Плоские фигуры"_s);
        // A minimise box, no maximise box.
        QVERIFY(w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(decimalsList(w)->currentText(), u"3"_s);
        QCOMPARE(angleUnitList(w)->currentText(), u"градусах"_s);
        QVERIFY(computeButton(w)->isHidden());
        QVERIFY(sketch(w)->isHidden());
        QCOMPARE(thumbnail(w, 0)->toolTip(), u"КВАДРАТ"_s);
        // Figures whose computation is not here yet cannot be chosen.
        for (int figure = 0; figure < kFigureCount; ++figure)
            QCOMPARE(thumbnail(w, figure)->isEnabled(), figureBuilt(figure));
        // Choosing the decimals before a figure computes nothing.
        pickEntry(decimalsList(w), u"5"_s);
        // takeMessageTexts both returns and clears the collected messages, so an empty list means
        // the decimals change showed nothing.
        QVERIFY(takeMessageTexts().isEmpty());
        for (QLineEdit* box : { figureNumber(w), lastRowNumber(w), bodyKind(w), basePerimeter(w), baseArea(w) })
            QVERIFY(box->isHidden());
        // A hidden box holds its form's text until a run writes it.
        QCOMPARE(basePerimeter(w)->text(), u"PPPP"_s);
    }

    // The square's layout after one thumbnail click. Judging by the expected values, shownLabels
    // lists the visible labels among the first N, each prefixed with its row index and "=".
    void choosingTheSquareLaysItOut()
    {
        QWidget* w = openPlaneFigures();
        clickThumbnail(w, Figure::Square);
        QCOMPARE(sketchFrame(w)->title(), u"Эскиз и исходные данные квадрата "_s);
        QCOMPARE(shownOptions(w), QStringList({ u"Сторона"_s, u"Диагональ"_s, u"Периметр"_s, u"Площадь"_s }));
        QVERIFY(variantOption(w, 0)->isChecked());
        QCOMPARE(window_readers::shownLabels(w, inputCaption, 4), QStringList { u"0=Сторона ''a'' = "_s });
        QCOMPARE(window_readers::shownLabels(w, resultCaption, 16),
            QStringList({ u"0=Диагональ = "_s, u"1=Периметр = "_s, u"2=Площадь = "_s }));
        QCOMPARE(window_readers::shownLabels(w, sketchLetter, 8), QStringList({ u"0=a"_s, u"1=d"_s }));
        // The same letter widget is kept so that its colour can be checked again after the variant
        // changes. Red marks the letter that is entered and black the one that is computed, so in
        // variant 0 "a" is red and "d" black.
        auto* d = sketchLetter(w, 1);
        QCOMPARE(d->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QCOMPARE(sketchLetter(w, 0)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        // Figure number 0 is the square, and last row 2 matches its three result captions, rows 0
        // to 2.
        QCOMPARE(figureNumber(w)->text(), u"0"_s);
        QCOMPARE(lastRowNumber(w)->text(), u"2"_s);
        QVERIFY(!sketch(w)->property("sketchResource").toString().isEmpty());
        // Choosing a figure puts the focus in the first input box, ready for typing.
        QCOMPARE(w->focusWidget(), input(w, 0));

        // The diagonal variant: the side turns black, the diagonal red.
        clickVariant(w, 1);
        QCOMPARE(d->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(window_readers::shownLabels(w, inputCaption, 4), QStringList { u"0=Диагональ ''d'' = "_s });
    }

    // Side 10 gives a diagonal of 10·√2 = 14,142 at three decimals, a perimeter of 40 and an area
    // of 100, written with a decimal comma.
    void squareComputesAndFollowsTheDecimals()
    {
        QWidget* w = openPlaneFigures();
        computeFigure(w, Figure::Square, 0, { u"10"_s });
        QCOMPARE(results(w, 2), QStringList({ u"14,142"_s, u"40"_s, u"100"_s }));
        // Choosing 0 decimals recomputes at once from the inputs already there: 14,142 becomes 14.
        pickEntry(decimalsList(w), u"0"_s);
        QCOMPARE(results(w, 2), QStringList({ u"14"_s, u"40"_s, u"100"_s }));
        // Editing an input empties the results; it does not recompute them.
        retype(input(w, 0), u"2"_s);
        QCOMPARE(results(w, 2), QStringList(3, QString()));
        // Choosing decimals recomputes from the input now in the box, even after the rows were
        // emptied: side 2 gives 2·√2 = 2,828427124746 at 12 decimals, 8 and 4.
        pickEntry(decimalsList(w), u"12"_s);
        QCOMPARE(results(w, 2), QStringList({ u"2,828427124746"_s, u"8"_s, u"4"_s }));
        QVERIFY(takeMessageTexts().isEmpty());
    }

    // A double click on a result row only reports a message until a computation has filled the
    // rows. After that it copies the row to the X register box.
    void doubleClickSendsARowToRegisterX()
    {
        QWidget* w = openPlaneFigures();
        clickThumbnail(w, Figure::Square);
        QTest::mouseDClick(result(w, 0), Qt::LeftButton);
        QCOMPARE(takeMessageTexts(), QStringList { u"выполните сначала расчет!"_s });
        typeKeys(input(w, 0), u"10"_s);
        pressCompute(w);
        QTest::mouseDClick(result(w, 0), Qt::LeftButton);
        QLineEdit* registerX = window_readers::registerX();
        QCOMPARE(registerX->text(), u"14,142"_s);

        // A small value stays a plain decimal in the row and goes to X as
        // the program writes numbers (0,00003² = 9·10⁻¹⁰).
        pickEntry(decimalsList(w), u"12"_s);
        // Side 0,00003 gives an area of 9·10⁻¹⁰, which fits in 12 decimals as 0,0000000009.
        retype(input(w, 0), u"0,00003"_s);
        pressCompute(w);
        QTest::mouseDClick(result(w, 2), Qt::LeftButton);
        QCOMPARE(result(w, 2)->text(), u"0,0000000009"_s);
        QCOMPARE(registerX->text(), u"9E-10"_s);
    }

    // Rectangle variant 6 takes the perimeter and the area. With 14 and 12 the sides add up to 7
    // and multiply to 12, which gives 3 and 4 and a diagonal of √(9+16) = 5. The same two values
    // are handed to the prism base boxes.
    void rectangleComputesAndRefuses()
    {
        QWidget* w = openPlaneFigures();
        computeFigure(w, Figure::Rectangle, 6, { u"14"_s, u"12"_s });
        QCOMPARE(results(w, 2), QStringList({ u"3"_s, u"4"_s, u"5"_s }));
        QCOMPARE(window_readers::shownLabels(w, inputCaption, 4), QStringList({ u"0=Периметр"_s, u"1=Площадь"_s }));
        QCOMPARE(basePerimeter(w)->text(), u"14"_s);
        QCOMPARE(baseArea(w)->text(), u"12"_s);

        // Variant 1 with side 3 and diagonal 2 is refused, because a side cannot exceed the
        // diagonal.
        computeFigure(w, Figure::Rectangle, 1, { u"3"_s, u"2"_s });
        QCOMPARE(takeMessageTexts(), QStringList { u"сторона не может быть более диагонали!"_s });
        QCOMPARE(results(w, 2), QStringList(3, QString()));
        // A failed run hands no stale base on.
        QCOMPARE(basePerimeter(w)->text(), QString());
        QCOMPARE(baseArea(w)->text(), QString());
    }

    // "Считать" checks the visible rows in order and stops at the first.
    void inputChecks_data()
    {
        // Each row gives the figure, the texts typed into the boxes of variant 0, the single
        // message expected and the index of the box that should receive the focus.
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("both empty: the first")
            << Figure::Rectangle << QStringList { QString(), QString() } << u"не введены исходные данные"_s << 0;
        QTest::newRow("second empty") << Figure::Rectangle << QStringList { u"3"_s, QString() }
                                      << u"не введены исходные данные"_s << 1;
        QTest::newRow("lone point") << Figure::Square << QStringList { u"."_s }
                                    << u"одной точки в исходных данных маловато"_s << 0;
        QTest::newRow("lone comma") << Figure::Square << QStringList { u","_s }
                                    << u"одной запятой в исходных данных маловато"_s << 0;
        // "0,0" parses as zero, so it passes the empty and lone-separator checks and is refused by
        // the zero check on box 1.
        QTest::newRow("zero") << Figure::Rectangle << QStringList { u"3"_s, u"0,0"_s }
                              << u"введите данные, отличные от нуля"_s << 1;
        // With the comma as decimal separator, "2.5" does not parse and gets the longer message
        // that points at the separator.
        QTest::newRow("point under the comma locale")
            << Figure::Square << QStringList { u"2.5"_s }
            << u"ошибка в исходных данных. Уточните их.\nСкорее всего, вместо запятой стоит точка (или наоборот)"_s
            << 0;
    }
    // Every row must produce exactly one message, leave rows 0 to 2 empty and focus the offending
    // box. This shows the checks stop at the first failing box.
    void inputChecks()
    {
        QFETCH(Figure, figure);
        QFETCH(QStringList, inputs);
        QFETCH(QString, message);
        QFETCH(int, focus);
        QWidget* w = openPlaneFigures();
        computeFigure(w, figure, 0, inputs);
        QCOMPARE(takeMessageTexts(), QStringList { message });
        QCOMPARE(results(w, 2), QStringList(3, QString()));
        QCOMPARE(w->focusWidget(), input(w, focus));
    }

    // "Считать" rewrites every accepted input as a plain decimal, and so
    // does a solver that puts two inputs in order.
    void acceptedInputsAreRewritten_data()
    {
        // computes is false for a row where the run fails. Such a row checks only the box texts
        // and accepts whatever message the run shows.
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("rewritten");
        QTest::addColumn<bool>("computes");
        QTest::newRow("trailing and leading zeros dropped")
            << Figure::Rectangle << QStringList { u"3,00"_s, u"04"_s } << QStringList { u"3"_s, u"4"_s } << true;
        QTest::newRow("lone leading comma")
            << Figure::Square << QStringList { u",5"_s } << QStringList { u"0,5"_s } << true;
        QTest::newRow("a ten-millionth stays plain")
            << Figure::Square << QStringList { u"0,0000001"_s } << QStringList { u"0,0000001"_s } << true;
        // Its square is too large to show: the run fails, the input stays as typed.
        QTest::newRow("17 digits of a failed run stay as typed")
            << Figure::Square << QStringList { u"12345678901234567"_s } << QStringList { u"12345678901234567"_s }
            << false;
        // The ellipse puts its two sizes larger first. The swapped 0,0000001 is still written as a
        // plain decimal, not in exponent form.
        QTest::newRow("sizes put in order stay plain") << Figure::Ellipse << QStringList { u"0,0000001"_s, u"1"_s }
                                                       << QStringList { u"1"_s, u"0,0000001"_s } << true;
    }
    void acceptedInputsAreRewritten()
    {
        QFETCH(Figure, figure);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, rewritten);
        QFETCH(bool, computes);
        QWidget* w = openPlaneFigures();
        computeFigure(w, figure, 0, inputs);
        // Only the boxes named in the row are compared; boxes beyond them are not read.
        for (int i = 0; i < rewritten.size(); ++i)
            QCOMPARE(input(w, i)->text(), rewritten[i]);
        if (computes) {
            QVERIFY(takeMessageTexts().isEmpty());
            QVERIFY(!result(w, 0)->text().isEmpty());
        }
    }

    // A run that stops on a missing input changes no input box: every
    // variant of every figure with a typed first box ("07", a bare ",91",
    // 29 digits) beside an empty second one.
    void failedRunLeavesTheInputsAsTyped()
    {
        QWidget* w = openPlaneFigures();
        // Snapshot of the four input boxes. A hidden box reads as empty, so its form text cannot
        // make two snapshots differ. isVisibleTo(w) is used so the result does not depend on the
        // window being shown on screen.
        const auto typedTexts = [w] {
            QStringList texts;
            for (int i = 0; i < 4; ++i)
                texts << (input(w, i)->isVisibleTo(w) ? input(w, i)->text() : QString());
            return texts;
        };
        QStringList faults;
        int tried = 0;
        // Every built figure and each of its variants from 0 to lastVariant. Figures that are not
        // built are skipped because their thumbnails are disabled.
        for (int figure = 0; figure < kFigureCount; ++figure) {
            if (!figureBuilt(figure))
                continue;
            for (int variant = 0; variant <= figureEntry(figure).lastVariant(); ++variant) {
                // Clicking the thumbnail again resets the figure to variant 0 with empty inputs
                // (see sameFigureAgainStartsOver), so every variant starts from the same state.
                QTest::mouseClick(thumbnail(w, figure), Qt::LeftButton);
                if (variant != 0)
                    clickVariant(w, variant);
                takeMessageTexts();
                QList<int> boxes;
                for (int i = 0; i < 4; ++i) {
                    // Only boxes the user can type into count: visible, writable and enabled.
                    if (input(w, i)->isVisibleTo(w) && !input(w, i)->isReadOnly() && input(w, i)->isEnabled())
                        boxes << i;
                }
                // A variant with fewer than two such boxes cannot have a typed first box beside an
                // empty one, so it is skipped.
                if (boxes.size() < 2)
                    continue;
                for (const QString& first : { u"07"_s, u",91"_s, u"12345678901234567890123456789"_s }) {
                    // The first editable box gets the test text and every other box is emptied.
                    // The run must then stop at the second box.
                    for (int box : boxes)
                        retype(input(w, box), box == boxes[0] ? first : QString());
                    const QStringList typed = typedTexts();
                    pressCompute(w);
                    ++tried;
                    const QStringList shown = takeMessageTexts();
                    // A run fails the test if any box changed or if the message is not exactly the
                    // single missing-data one. The two snapshots and the message are recorded in
                    // the fault.
                    if (typedTexts() != typed || shown != QStringList { u"не введены исходные данные"_s })
                        faults << u"figure %1, variant %2: %3 -> %4 (%5)"_s.arg(figure).arg(variant).arg(
                            typed.join(u'|'), typedTexts().join(u'|'), shown.join(u" / "_s));
                }
            }
        }
        // Three texts per variant, so more than 50 runs means at least 17 variants with two
        // editable boxes were reached, and the check cannot pass on an empty loop.
        QVERIFY(tried > 50);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // A run refused at a limit shows the boxes as the solver put them in
    // order before it, so that the message and the focus speak of what the
    // boxes show: the narrower flange of the angles first, the smaller
    // radius of two circles first; a figure that orders nothing keeps them
    // as typed.
    void refusalShowsTheBoxesItSpeaksOf_data()
    {
        // typed holds the box texts as entered and shown holds them as expected after the refusal.
        // A focus of -1 skips the focus check.
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        QTest::addColumn<QStringList>("shown");
        // 180, 1, 1 is refused, and the boxes show the two flanges swapped to 1, 180 before the
        // thickness check. The focus then goes to box 1, where 180 now stands.
        QTest::newRow("unequal angle, flanges typed wider first")
            << Figure::UnequalAngle << 0 << QStringList { u"180"_s, u"1"_s, u"1"_s }
            << u"ширина полки ''b'' должна быть больше ее толщины ''t''"_s << 1
            << QStringList { u"1"_s, u"180"_s, u"1"_s };
        QTest::newRow("bent unequal angle, flanges typed wider first")
            << Figure::BentUnequalAngle << 0 << QStringList { u"60"_s, u"10"_s, u"4"_s, u"6"_s }
            << u"должно выполняться неравенство: ''b > R + t''"_s << 2
            << QStringList { u"10"_s, u"60"_s, u"4"_s, u"6"_s };
        // The radii 381 and 0,64 are put smaller first, and the third value 34 stays in place.
        QTest::newRow("two circles added, radii typed larger first")
            << Figure::TwoCirclesAdded << 0 << QStringList { u"381"_s, u"0,64"_s, u"34"_s }
            << u"Размер ''h'' должен быть более  двух радиусов ''R''!"_s << -1
            << QStringList { u"0,64"_s, u"381"_s, u"34"_s };
        QTest::newRow("rectangle, nothing put in order")
            << Figure::Rectangle << 1 << QStringList { u"3"_s, u"2"_s } << u"сторона не может быть более диагонали!"_s
            << -1 << QStringList { u"3"_s, u"2"_s };
    }
    void refusalShowsTheBoxesItSpeaksOf()
    {
        QFETCH(Figure, figure);
        QFETCH(int, variant);
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(int, focus);
        QFETCH(QStringList, shown);
        QWidget* w = openPlaneFigures();
        computeFigure(w, figure, variant, typed);
        QCOMPARE(takeMessageTexts(), QStringList { message });
        QStringList boxes;
        // Only as many boxes as were typed are read, so the comparison covers exactly the texts
        // the row gives.
        for (qsizetype i = 0; i < typed.size(); ++i)
            boxes << input(w, static_cast<int>(i))->text();
        QCOMPARE(boxes, shown);
        if (focus >= 0)
            QCOMPARE(w->focusWidget(), input(w, focus));
        // A refused run leaves the first result row empty.
        QCOMPARE(result(w, 0)->text(), QString());
    }

    // A run refused at a limit writes only the boxes its solver put in order
    // or rewrote: every other box keeps the text the user typed and pasted,
    // and its undo history with it. Every variant of every figure with a
    // refusal near a run that computes (one that leaves a box alone where
    // there is one), typed and pasted into the window.
    void refusalLeavesTheOtherBoxesAsTyped_data()
    {
        // One data row per built figure, named by its number.
        QTest::addColumn<int>("figure");
        for (int figure = 0; figure < kFigureCount; ++figure) {
            if (figureBuilt(figure))
                QTest::newRow(QByteArray::number(figure).constData()) << figure;
        }
    }
    void refusalLeavesTheOtherBoxesAsTyped()
    {
        QFETCH(int, figure);
        QWidget* w = openPlaneFigures();
        QStringList faults;
        int refused = 0;
        for (int variant = 0; variant <= figureEntry(figure).lastVariant(); ++variant) {
            // A variant with no run that computes has nothing to compare a refusal with and is
            // skipped.
            const std::optional<FigureRun> computing = figure_runs::computingRun(figure, variant);
            if (!computing)
                continue;
            const QList<int> rows = figure_runs::typedRows(figureLayout(figure, variant));
            std::optional<std::pair<FigureRun, FigureOutcome>> chosen;
            // Among the refused limit runs, the first one that writes fewer boxes than there are
            // typed rows is chosen, and the search stops there. If no refused run leaves a box
            // alone, the first refused run is kept.
            for (const FigureRun& run : figure_runs::limitRuns(*computing)) {
                const FigureOutcome outcome = runFigure(run);
                if (outcome.status != FigureOutcome::Status::Refused)
                    continue;
                // For example, a variant with three typed rows whose refusal rewrites two boxes
                // leaves one box alone and is chosen at once.
                const bool leavesOne = outcome.inputsWritten.size() < static_cast<std::size_t>(rows.size());
                if (!chosen || leavesOne)
                    chosen = std::pair { run, outcome };
                if (leavesOne)
                    break;
            }
            if (!chosen)
                continue;
            ++refused;
            const auto& [run, outcome] = *chosen;
            QTest::mouseClick(thumbnail(w, figure), Qt::LeftButton);
            if (variant != 0)
                clickVariant(w, variant);
            QList<typed_over::Box> boxes;
            for (int row : rows) {
                // Each typed row gets a box built from its widget, the text "20" and the unwritten
                // form of the run's input for that row. It starts with no rewritten text.
                typed_over::Box box { input(w, row), u"20"_s,
                    typed_over::unwrittenForm(run.inputs[static_cast<std::size_t>(row)], row), std::nullopt };
                // If the refusal wrote this row, that text becomes the box's expected rewritten
                // text; otherwise the box must keep what was typed.
                for (const auto& [written, text] : outcome.inputsWritten) {
                    if (written == row)
                        box.rewritten = text;
                }
                boxes << box;
            }
            // The compute press is passed as a callback, so the boxes are filled before the run
            // starts. The variant number labels any faults.
            faults << typed_over::faultsOfRefusedRun(
                boxes, [w] { pressCompute(w); }, outcome.message, u"variant %1"_s.arg(variant));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        // Skipping only after the faults check means a figure with no chosen refusal is reported
        // as skipped rather than counted as passed.
        if (refused == 0)
            QSKIP("no limit of the figure refuses near a run that computes");
    }

    // A new variant, clicked with the mouse, empties every row of both
    // result pages, whichever page is shown.
    void variantChangeEmptiesBothPages_data()
    {
        // Trapezoid and triangle have a second result page, so each is run with the first page
        // shown and with the second.
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<bool>("secondPage");
        QTest::newRow("general trapezoid, first page")
            << Figure::Trapezoid << QStringList { u"2"_s, u"4"_s, u"10"_s, u"3"_s } << false;
        QTest::newRow("general trapezoid, second page")
            << Figure::Trapezoid << QStringList { u"2"_s, u"4"_s, u"10"_s, u"3"_s } << true;
        QTest::newRow("general triangle, first page")
            << Figure::Triangle << QStringList { u"3"_s, u"4"_s, u"5"_s } << false;
        QTest::newRow("general triangle, second page")
            << Figure::Triangle << QStringList { u"3"_s, u"4"_s, u"5"_s } << true;
    }
    void variantChangeEmptiesBothPages()
    {
        QFETCH(Figure, figure);
        QFETCH(QStringList, inputs);
        QFETCH(bool, secondPage);
        QWidget* w = openPlaneFigures();
        computeFigure(w, figure, 0, inputs);
        QVERIFY(takeMessageTexts().isEmpty());
        // Row 8 is checked as well, so the computation is known to have filled rows beyond the
        // first few before the variant change.
        QVERIFY(!result(w, 8)->text().isEmpty());
        if (secondPage)
            clickResultArrow(w);
        clickVariant(w, 1);
        QVERIFY(variantOption(w, 1)->isChecked());
        // All 16 rows, 0 to 15, across both pages must be empty after the change.
        QCOMPARE(results(w, 15), QStringList(16, QString()));
        // The inputs stay and mean the new variant's quantities now.
        QCOMPARE(input(w, 0)->text(), inputs[0]);
    }

    // Pasting puts the minus sign in the box, so the refusal comes from the compute check and not
    // from the key filter.
    void pastedNegativeIsRefused()
    {
        QWidget* w = openPlaneFigures();
        clickThumbnail(w, Figure::Square);
        pasteText(input(w, 0), u"-5"_s);
        pressCompute(w);
        QCOMPARE(takeMessageTexts(), QStringList { u"ошибка в исходных данных. Уточните их."_s });
        QCOMPARE(results(w, 2), QStringList(3, QString()));
    }

    void keysAreFiltered()
    {
        QWidget* w = openPlaneFigures();
        clickThumbnail(w, Figure::Square);
        // The filter keeps only the digits and the comma, so "a-1 ,5x" becomes 1,5. Result boxes
        // accept no typed keys at all.
        typeKeys(input(w, 0), u"a-1 ,5x"_s);
        QCOMPARE(input(w, 0)->text(), u"1,5"_s);
        typeKeys(result(w, 0), u"7"_s);
        QCOMPARE(result(w, 0)->text(), QString());
    }

    // The square fills only rows 0 to 2. Rows 3 to 15 are set by hand, so the test sees that one
    // typed key clears every row, not only the square's.
    void inputChangeEmptiesEveryRow()
    {
        QWidget* w = openPlaneFigures();
        computeFigure(w, Figure::Square, 0, { u"10"_s });
        for (int i = 3; i < 16; ++i)
            result(w, i)->setText(u"stale"_s);
        typeKeys(input(w, 0), u"1"_s);
        QCOMPARE(results(w, 15), QStringList(16, QString()));
    }

    // Square variant 2 takes the perimeter. A perimeter of 10 gives a side of 2,5, a diagonal of
    // 2,5·√2 = 3,536 and an area of 6,25.
    void sameFigureAgainStartsOver()
    {
        QWidget* w = openPlaneFigures();
        computeFigure(w, Figure::Square, 2, { u"10"_s });
        QCOMPARE(results(w, 2), QStringList({ u"2,5"_s, u"3,536"_s, u"6,25"_s }));
        clickThumbnail(w, Figure::Square);
        QVERIFY(variantOption(w, 0)->isChecked());
        QCOMPARE(input(w, 0)->text(), QString());
        QCOMPARE(results(w, 2), QStringList(3, QString()));
        QCOMPARE(window_readers::shownLabels(w, inputCaption, 4), QStringList { u"0=Сторона ''a'' = "_s });
    }

    // The box starts unchecked, so a variant change keeps the typed inputs. The click at (6, 6)
    // lands on the indicator near the box's top-left; once checked, the next variant change
    // empties both inputs.
    void checkBoxDecidesWhetherAVariantKeepsTheInputs()
    {
        QWidget* w = openPlaneFigures();
        clickThumbnail(w, Figure::Rectangle);
        typeKeys(input(w, 0), u"3"_s);
        typeKeys(input(w, 1), u"4"_s);
        clickVariant(w, 1);
        QCOMPARE(input(w, 1)->text(), u"4"_s);
        QTest::mouseClick(clearOnVariant(w), Qt::LeftButton, {}, QPoint(6, 6));
        QVERIFY(clearOnVariant(w)->isChecked());
        clickVariant(w, 2);
        QCOMPARE(input(w, 0)->text(), QString());
        QCOMPARE(input(w, 1)->text(), QString());
    }

    // End and Backspace delete the only character of "3" in the editable list, which leaves no
    // decimals. The rows empty without a message, and "Считать" then refuses with the general
    // error.
    void decimalsShortenedToNoEntryFail()
    {
        QWidget* w = openPlaneFigures();
        computeFigure(w, Figure::Square, 0, { u"10"_s });
        auto* decimals = decimalsList(w);
        decimals->setFocus();
        QTest::keyClick(decimals, Qt::Key_End);
        QTest::keyClick(decimals, Qt::Key_Backspace);
        QCOMPARE(results(w, 2), QStringList(3, QString()));
        QVERIFY(takeMessageTexts().isEmpty());
        pressCompute(w);
        QCOMPARE(takeMessageTexts(), QStringList { u"ошибка в исходных данных. Уточните их."_s });
        QCOMPARE(results(w, 2), QStringList(3, QString()));
    }

    // The prism buttons need the base from a computation. Before one, the body-kind box keeps its
    // form text and a message appears; after one, the square's perimeter 40 and area 100 are
    // handed on.
    void prismButtonsNeedAComputation()
    {
        QWidget* w = openPlaneFigures();
        clickThumbnail(w, Figure::Square);
        QVERIFY(!solidFrame(w)->isHidden());
        clickButton(pyramidButton(w));
        QCOMPARE(takeMessageTexts(), QStringList { u"Нажмите сначала кнопку ''Считать''!"_s });
        QCOMPARE(bodyKind(w)->text(), u"Текст5"_s);
        typeKeys(input(w, 0), u"10"_s);
        pressCompute(w);
        QCOMPARE(basePerimeter(w)->text(), u"40"_s);
        QCOMPARE(baseArea(w)->text(), u"100"_s);
        clickButton(pyramidButton(w));
        QVERIFY(takeMessageTexts().isEmpty());
        QCOMPARE(bodyKind(w)->text(), u"2"_s);
        QCOMPARE(figureNumber(w)->text(), u"0"_s);
        // A new N, decimals or unit recomputes and hands the base on again.
        pickEntry(decimalsList(w), u"0"_s);
        QCOMPARE(basePerimeter(w)->text(), u"40"_s);
    }

    // The variant options show the frame they stand on, the state box shows
    // its whole square, and the captions of two-line rows start at their
    // box's top.
    void optionsCheckBoxAndCaptionsLookRight()
    {
        QWidget* w = openPlaneFigures();
        clickThumbnail(w, Figure::Ellipse);
        // Nine option widgets. The colour each shows is its own background if it fills it,
        // otherwise the parent's, and it must equal the parent's.
        for (int i = 0; i < 9; ++i) {
            auto* option = variantOption(w, i);
            QWidget* ground = option->parentWidget();
            const QRgb shown = option->autoFillBackground() ? option->palette().color(option->backgroundRole()).rgb()
                                                            : ground->palette().color(ground->backgroundRole()).rgb();
            QCOMPARE(shown, ground->palette().color(ground->backgroundRole()).rgb());
        }
        auto* box = clearOnVariant(w);
        // The check box must be at least as wide as its size hint and lie wholly inside its
        // parent, so neither its square nor its text is cut off.
        QVERIFY(box->width() >= box->sizeHint().width());
        QVERIFY(box->parentWidget()->rect().contains(box->geometry()));
        // Input rows 2 and 3 and result row 5 of the ellipse: captions that are taller than one
        // line must align with their box's top edge.
        for (const auto& [label, field] : { std::pair { inputCaption(w, 2), input(w, 2) },
                 std::pair { inputCaption(w, 3), input(w, 3) }, std::pair { resultCaption(w, 5), result(w, 5) } }) {
            QCOMPARE(label->y(), field->y());
            QVERIFY(label->height() > label->fontMetrics().height());
            QVERIFY(label->alignment() & Qt::AlignTop);
        }
    }

    // No line of a figure's sketch runs through a text that stands on it,
    // in any variant: neither through a letter laid over the sketch nor
    // through an angle, digit or letter the drawing writes itself; the
    // drawing leaves a gap where a text stands.
    void sketchLinesKeepClearOfLetters_data()
    {
        // One data row per built figure, named "figure N".
        QTest::addColumn<Figure>("figure");
        for (int figure = 0; figure < kFigureCount; ++figure) {
            if (figureBuilt(figure))
                QTest::newRow(qPrintable(u"figure %1"_s.arg(figure))) << static_cast<Figure>(figure);
        }
    }
    void sketchLinesKeepClearOfLetters()
    {
        QFETCH(Figure, figure);
        QWidget* w = openPlaneFigures();
        clickThumbnail(w, figure);
        QLabel* drawn = sketch(w);
        const QImage drawing = drawn->pixmap().toImage();
        // Each shown variant is visited by its text. Index 0 is not clicked, because the thumbnail
        // click has already selected it.
        for (const QString& variant : shownOptions(w)) {
            const int index = shownOptions(w).indexOf(variant);
            for (int i = 0; i < 9; ++i) {
                auto* option = variantOption(w, i);
                if (option->isVisibleTo(w) && option->text() == variant && index > 0)
                    clickVariant(w, i);
            }
            // Up to eight overlay letters; hidden or empty ones are skipped.
            for (int j = 0; j < 8; ++j) {
                auto* letter = sketchLetter(w, j);
                if (!letter->isVisibleTo(w) || letter->text().isEmpty())
                    continue;
                // Where the label draws its centred text: the glyphs' own outline.
                const QFontMetrics metrics(letter->font());
                const QRect area = letter->contentsRect();
                // Centred in the contents rectangle: with a contents width of 20 and a text
                // advance of 8, the text starts 6 pixels in. The baseline is the top of the
                // vertically centred line plus the ascent.
                const int left = area.left() + (area.width() - metrics.horizontalAdvance(letter->text())) / 2;
                const int baseline = area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();
                // tightBoundingRect is relative to the text origin on the baseline, so it is moved
                // to that origin and then by the letter's position into the coordinates the
                // drawing is read in.
                const QRect glyphs = metrics.tightBoundingRect(letter->text()).translated(left, baseline)
                                         .translated(letter->pos());
                const int dark = darkPixelsIn(drawing, glyphs);
                QVERIFY2(dark == 0, qPrintable(u"%1 over %2 dark pixels in variant \"%3\""_s
                                                   .arg(letter->text()).arg(dark).arg(variant)));
            }
            const QString resource = drawn->property("sketchResource").toString();
            // The drawing is rendered at the label's size, so glyph boxes and lines share the
            // pixel grid the window shows.
            const auto [texts, lines] = textsOfDrawing(resource, drawn->size());
            QVERIFY2(!lines.isNull(), qPrintable(resource));
            for (const DrawnText& text : texts) {
                // A text that changes no pixel would pass the line check trivially, so an empty
                // glyph box is a failure of its own.
                QVERIFY2(!text.glyphs.isEmpty(), qPrintable(u"%1 draws no \"%2\""_s.arg(resource, text.text)));
                const int dark = darkPixelsIn(lines, text.glyphs);
                QVERIFY2(dark == 0, qPrintable(u"%1: \"%2\" over %3 dark pixels of its lines in variant \"%4\""_s
                                                   .arg(resource, text.text)
                                                   .arg(dark)
                                                   .arg(variant)));
            }
        }
    }

    // The angle unit feeds only the angle rows: its text cut with Backspace
    // empties them at once and leaves the other rows; "Считать" then
    // computes every other row, without a message, and a unit chosen again
    // shows the angles. The square has no angle row; the triangle's first
    // three rows are its angles.
    void cutAngleUnitLeavesOnlyTheAngleRowsEmpty_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("angleRows");
        // The square has no angle rows, so cutting the unit must change nothing. The triangle's
        // first three rows are its angles.
        QTest::newRow("square") << Figure::Square << QStringList { u"10"_s } << 0;
        QTest::newRow("triangle") << Figure::Triangle << QStringList { u"3"_s, u"4"_s, u"5"_s } << 3;
    }
    void cutAngleUnitLeavesOnlyTheAngleRowsEmpty()
    {
        QFETCH(Figure, figure);
        QFETCH(QStringList, typed);
        QFETCH(int, angleRows);
        QWidget* w = openPlaneFigures();
        computeFigure(w, figure, 0, typed);
        QCOMPARE(takeMessageTexts(), QStringList());
        // Rows 0 to lastRow of the figure are compared, using the figure table's last row for this
        // figure.
        const int last = figureEntry(number(figure)).lastRow;
        const QStringList inDegrees = results(w, last);
        QVERIFY(!inDegrees.contains(QString()));
        QStringList expected = inDegrees;
        for (int i = 0; i < angleRows; ++i)
            expected[i].clear();
        // Deleting one character of the unit text leaves no valid unit. Only the angle rows empty;
        // every other row keeps its value.
        window_readers::backspace(angleUnitList(w), 1);
        QCOMPARE(results(w, last), expected);
        pressCompute(w);
        QCOMPARE(takeMessageTexts(), QStringList());
        QCOMPARE(results(w, last), expected);
        // Picking degrees again recomputes and refills the angle rows with the values first shown.
        pickEntry(angleUnitList(w), u"градусах"_s);
        QCOMPARE(results(w, last), inDegrees);
    }

    // A double click on the result arrow of figure 9 or 23 turns the page
    // once, as a click does, and leaves the arrow at rest showing that page;
    // the next click turns it back.
    void arrowDoubleClickedTurnsThePageOnce_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::newRow("trapezoid") << Figure::Trapezoid;
        QTest::newRow("triangle") << Figure::Triangle;
    }
    void arrowDoubleClickedTurnsThePageOnce()
    {
        QFETCH(Figure, figure);
        QWidget* w = openPlaneFigures();
        clickThumbnail(w, figure);
        auto* arrow = resultPageArrow(w);
        QVERIFY(arrow->isVisible());
        // The arrow is grabbed on each page, so its later look can be compared with these two
        // pictures.
        const QImage firstPage = arrow->grab().toImage();
        clickResultArrow(w);
        const QImage secondPage = arrow->grab().toImage();
        QVERIFY(secondPage != firstPage);
        clickResultArrow(w);
        QCOMPARE(resultFrame(w)->title(), u"Результат"_s);
        // After two clicks the first page is shown again, and the double click must turn exactly
        // one page.
        window_readers::doubleClick(arrow);
        QCOMPARE(resultFrame(w)->title(), u"Результат (окончание)"_s);
        QVERIFY(!result(w, 0)->isVisible());
        // Looking the same as after one click shows the arrow is back at rest, not left pressed.
        QVERIFY(arrow->grab().toImage() == secondPage);
        clickResultArrow(w);
        QCOMPARE(resultFrame(w)->title(), u"Результат"_s);
        QVERIFY(arrow->grab().toImage() == firstPage);
    }

    void arrowReleasedOutsideChangesNothing()
    {
        QWidget* w = openPlaneFigures();
        auto* arrow = resultPageArrow(w);
        auto* frame = resultFrame(w);
        // A press inside and a release at (-40, -40), outside the arrow, leaves the first-page
        // title unchanged. The next press and release inside turns the page, and a third turns it
        // back.
        QTest::mousePress(arrow, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(arrow, Qt::LeftButton, {}, QPoint(-40, -40));
        QCOMPARE(frame->title(), u"Результат:"_s);
        QTest::mousePress(arrow, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(arrow, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(frame->title(), u"Результат (окончание)"_s);
        QTest::mousePress(arrow, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(arrow, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(frame->title(), u"Результат"_s);
    }
};

// The generated moc file included after this supplies the meta-object code for the Q_OBJECT class
// declared in this .cpp.
LARBEN_TEST_MAIN(FiguresWindowTest)
#include "test_figures_window.moc"
