// The pins window as its user drives it: standards chosen by option,
// picture or number, sizes clicked in their lists, executions and coatings
// picked from the opened lists, the count typed or pasted.
#include "common/ui/pictures_ui.h"
#include "common/ui/twips_ui.h"
#include "fasteners/pins/pins.h"
#include "fasteners/pins/pins_readers.h"
#include "tests/fasteners/sketch_lines.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

namespace pins_window_test {

using namespace pins_controls;
using testing_support::entries;

// The item texts in list order, to compare with what pinDiameters and pinLengths return.
QStringList pinEntriesOf(const QListWidget* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}

QImage drawingOf(const QString& name)
{
    // At 320 by 152, for comparing with the pixmap the drawing label holds. The tests require the
    // two images to be equal.
    return picture(u":/fasteners/pin_"_s + name + u".svg"_s, QSize(320, 152)).toImage();
}

// A leader of a drawing as its SVG draws it: a line with a dot (a filled
// circle of radius 1.3) at one end and the other end at its label; the
// places of the line and the dot among the SVG's elements, and the id of the
// group that holds them.
struct Leader {
    QPointF end; // the end at the label
    // The line's index among all start elements, counted from 0 in document order, the same
    // numbering svgWithoutElements uses.
    int line = 0;
    // The circle's index, counted the same way.
    int dot = 0;
    // The id of the innermost g around the circle. It is empty when no g encloses it, since
    // QList::value gives a default QString for index −1.
    QString group;
};

QList<Leader> leadersOf(const QByteArray& svg)
{
    QXmlStreamReader reader(svg);
    QList<Leader> leaders;
    QStringList groups; // the ids of the groups the reader is in
    QList<std::pair<int, QLineF>> lines;
    // Starts at −1 so the first start element, the root, gets index 0.
    int element = -1;
    const auto number = [&](const char* name) { return reader.attributes().value(QLatin1StringView(name)).toDouble(); };
    while (!reader.atEnd()) {
        reader.readNext();
        // An end tag of g pops its id before the start-element test skips every other token.
        if (reader.isEndElement() && reader.name() == u"g")
            groups.removeLast();
        if (!reader.isStartElement())
            continue;
        ++element;
        if (reader.name() == u"g")
            groups << reader.attributes().value(u"id"_s).toString();
        if (reader.name() == u"line")
            lines.append({ element, QLineF(number("x1"), number("y1"), number("x2"), number("y2")) });
        // Only circles whose r reads exactly 1.3 count as dots.
        if (reader.name() == u"circle" && number("r") == 1.3) {
            const QPointF dot(number("cx"), number("cy"));
            // Only lines earlier in the document are matched, by an exact end point. A dot
            // touching several lines gives one leader for each.
            for (const auto& [at, line] : lines) {
                if (line.p1() == dot || line.p2() == dot)
                    leaders.append({ line.p1() == dot ? line.p2() : line.p1(), at, element, groups.value(groups.size() - 1) });
            }
        }
    }
    return leaders;
}

// The SVG without the elements at the places given.
QByteArray svgWithoutElements(const QByteArray& svg, const QList<int>& elements)
{
    QXmlStreamReader reader(svg);
    QByteArray kept;
    QXmlStreamWriter writer(&kept);
    int element = -1;
    bool leavingOut = false;
    while (!reader.atEnd()) {
        reader.readNext();
        // The flag is set at each start element and holds until the next end element. That drops a
        // whole childless element, such as a line or circle, with its end tag.
        if (reader.isStartElement())
            leavingOut = elements.contains(++element);
        if (!leavingOut)
            writer.writeCurrentToken(reader);
        // Cleared after the end token was skipped or written, so the element after it is judged on
        // its own.
        if (reader.isEndElement())
            leavingOut = false;
    }
    return kept;
}

// The coating list's entries. The type standards offer kOxide alone.
const QString kOxide = u"Хим. Окс. прм."_s;
const QString kPhosphate = u"Хим. Фос. прм."_s;

class PinsWindowTest : public QObject {
    Q_OBJECT

    QWidget* w = nullptr;

    // A dimension label by its number, 1 to 8.
    QLabel* mark(int number) const { return dimension(w, number - 1); }

    QString shownDesignation() const { return designation(w)->text(); }
    QString mass() const { return massResult(w)->text(); }
    QImage shownDrawing() const { return drawing(w)->pixmap().toImage(); }
    // Digits of the labels that would be visible once w is shown, in order, e.g. "13478". Building
    // digits from u'0' + i needs kPinLabels to stay below 10.
    QString shownMarks() const
    {
        QString shown;
        for (int i = 1; i <= kPinLabels; ++i) {
            if (mark(i)->isVisibleTo(w))
                shown += QChar(u'0' + i);
        }
        return shown;
    }

    void chooseStandard(int i) { QTest::mouseClick(standardOption(w, i), Qt::LeftButton, {}, QPoint(8, 8)); }
    // The option is clicked only when it isn't checked yet. The length is clicked after the
    // diameter because the lengths list holds the lengths of the diameter chosen.
    void choose(int standard, const QString& diameter, const QString& length)
    {
        if (!standardOption(w, standard)->isChecked())
            chooseStandard(standard);
        testing_support::clickEntry(diameters(w), diameter);
        testing_support::clickEntry(lengths(w), length);
    }

private slots:
    // Each test opens its own window and waits until it is active, so the key and mouse events it
    // sends reach it.
    void init()
    {
        w = testing_support::open(kWindow);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    // Closing every window lets the next init start from the window's opening state.
    void cleanup() { testing_support::closeAllWindows(); }

    void opensOnCylindricalPins()
    {
        QVERIFY(standardOption(w, 0)->isChecked());
        QCOMPARE(standardLabel(w)->text(), u"ГОСТ 3128-70"_s);
        QCOMPARE(standardTitle(w)->text(), u"Штифты цилиндрические незакаленные"_s);
        QCOMPARE(executionCaption(w)->text(), u"Исполнение "_s);
        QCOMPARE(entries(execution(w)), (QStringList { u"1"_s, u"2"_s, u"3"_s }));
        QCOMPARE(execution(w)->currentText(), u"1"_s);
        QCOMPARE(shownDrawing(), drawingOf(u"3128_1"_s));
        QCOMPARE(shownMarks(), u"13478"_s);
        QCOMPARE(mark(8)->y(), tw(1920));
        QCOMPARE(accuracyClass(w)->text(), u"(Класс точности \u0410)"_s);
        QCOMPARE(diameters(w)->count(), 22);
        QCOMPARE(diameters(w)->currentItem()->text(), u"0,6"_s);
        QCOMPARE(lengths(w)->currentItem()->text(), u"2"_s);
        QCOMPARE(entries(coating(w)), (QStringList { kOxide, kPhosphate }));
        QVERIFY(coating(w)->currentText().isEmpty());
        QCOMPARE(count(w)->text(), u"1000"_s);
        // No coating yet, so the designation has two spaces where the coating goes.
        QCOMPARE(shownDesignation(), u"Штифт 0,6x2  ГОСТ 3128-70"_s);
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void pinsOfEachStandard_data()
    {
        QTest::addColumn<int>("standard");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("length");
        QTest::addColumn<int>("mark");
        QTest::addColumn<QString>("markText");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("mass");
        QTest::newRow("3128-70") << 0 << u"6"_s << u"30"_s << 8 << u"R6"_s << u"Штифт 6x30  ГОСТ 3128-70"_s
                                 << u"6,66"_s;
        QTest::newRow("3129-70") << 1 << u"6"_s << u"30"_s << 2 << u"ф6,6*"_s << u"Штифт 6x30  ГОСТ 3129-70"_s
                                 << u"7,28"_s;
        QTest::newRow("9464-79") << 2 << u"10"_s << u"50"_s << 6 << u"R10"_s << u"Штифт 10x50  ГОСТ 9464-79"_s
                                 << u"30"_s;
        QTest::newRow("9465-79") << 3 << u"5"_s << u"50"_s << 3 << u"2,4 max"_s
                                 << u"Штифт 5x50  ГОСТ 9465-79"_s << u"7,9"_s;
        QTest::newRow("10774-80") << 4 << u"6"_s << u"30"_s << 2 << u"ф4"_s << u"Штифт 6x30  ГОСТ 10774-80"_s
                                  << u"5,87"_s;
        QTest::newRow("12207-79") << 5 << u"6"_s << u"30"_s << 5 << u"5,5"_s << u"Штифт 6x30  ГОСТ 12207-79"_s
                                  << u"7,17"_s;
    }
    void pinsOfEachStandard()
    {
        QFETCH(int, standard);
        QFETCH(QString, diameter);
        QFETCH(QString, length);
        QFETCH(int, mark);
        choose(standard, diameter, length);
        // pinStandardAt maps option indices 0 to 5 to standards and is dereferenced. The window's
        // lists must equal the library's for the chosen standard and diameter.
        QCOMPARE(pinEntriesOf(diameters(w)), pinDiameters(*pinStandardAt(standard)));
        QCOMPARE(pinEntriesOf(lengths(w)), pinLengths(*pinStandardAt(standard), diameter));
        QCOMPARE(this->mark(1)->text(), u'ф' + diameter);
        QCOMPARE(this->mark(7)->text(), length);
        QTEST(this->mark(mark)->text(), "markText");
        QTEST(shownDesignation(), "designation");
        QTEST(mass(), "mass");
    }

    void coatingFromTheListOrTyped()
    {
        choose(0, u"6"_s, u"30"_s);
        testing_support::pickEntry(coating(w), kOxide);
        QCOMPARE(shownDesignation(), u"Штифт 6x30 Хим. Окс. прм. ГОСТ 3128-70"_s);
        QCOMPARE(mass(), u"6,66"_s);
        QComboBox* coatingList = coating(w);
        coatingList->setFocus();
        coatingList->lineEdit()->selectAll();
        // "Цинк" is no entry: the designation empties while the mass stays.
        testing_support::typeKeys(coatingList, u"Цинк"_s);
        QCOMPARE(shownDesignation(), QString());
        QCOMPARE(mass(), u"6,66"_s);
        // Backspace back to nothing: no coating.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(coatingList, Qt::Key_Backspace);
        // Erasing the four letters leaves no coating, and the designation returns with its two
        // spaces.
        QCOMPARE(shownDesignation(), u"Штифт 6x30  ГОСТ 3128-70"_s);
    }

    // Labels, places, drawing and class of each standard and execution,
    // the execution picked from its opened list.
    void executions_data()
    {
        QTest::addColumn<int>("standard");
        QTest::addColumn<QString>("executionText");
        QTest::addColumn<QString>("drawing");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("klass");
        QTest::newRow("3128-70 3") << 0 << u"3"_s << u"3128_3"_s << u"17"_s << u"(Класс точности C)"_s;
        QTest::newRow("3129-70 2") << 1 << u"2"_s << u"3129_2"_s << u"1237"_s << u"(Класс точности B)"_s;
        QTest::newRow("9464-79 2") << 2 << u"2"_s << u"9464_2"_s << u"123478"_s << u"(Класс точности B)"_s;
        QTest::newRow("9465-79 2") << 3 << u"2"_s << u"9465_2"_s << u"123467"_s << u"(Класс точности B)"_s;
        QTest::newRow("10774-80 2") << 4 << u"2"_s << u"10774_2"_s << u"1247"_s << u"(Класс точности \u0421)"_s;
        QTest::newRow("12207-79 2") << 5 << u"2"_s << u"12207"_s << u"123457"_s
                                    << u"(Класс точности \u0410, закаленные)"_s;
    }
    void executions()
    {
        QFETCH(int, standard);
        QFETCH(QString, executionText);
        QFETCH(QString, drawing);
        chooseStandard(standard);
        // The third diameter and the second length of whichever standard was chosen, by index
        // rather than by text.
        testing_support::clickEntry(diameters(w), 2);
        testing_support::clickEntry(lengths(w), 1);
        const QString diameter = diameters(w)->currentItem()->text();
        const QString length = lengths(w)->currentItem()->text();
        testing_support::pickEntry(execution(w), executionText);
        QCOMPARE(shownDrawing(), drawingOf(drawing));
        QTEST(shownMarks(), "shown");
        QTEST(accuracyClass(w)->text(), "klass");
        // Label positions come from the library's layout and are compared only for labels it shows
        // and gives a place.
        const PinLabelLayout layout = pinLabelLayout(*pinStandardAt(standard), pinExecutionNamed(executionText));
        for (int i = 0; i < kPinLabels; ++i) {
            if (const std::optional<QPoint>& place = layout.places[std::size_t(i)]; place && layout.shown[std::size_t(i)])
                QCOMPARE(mark(i + 1)->pos(), QPoint(tw(place->x()), tw(place->y())));
        }
        // The execution leaves the diameter and the length as they were.
        QCOMPARE(diameters(w)->currentItem()->text(), diameter);
        QCOMPARE(lengths(w)->currentItem()->text(), length);
        // Every row picks execution 2 or 3, so the designation starts with that number and a point
        // before the size.
        QVERIFY(shownDesignation().startsWith(u"Штифт "_s + executionText + u'.' + diameter + u'x' + length));
    }

    void anotherStandardResetsTheLabels()
    {
        // Under 9465-79, execution 2 moves label 6 to x 60 and label 1 to x 700, as in PinsTest's
        // layout rows.
        chooseStandard(3);
        testing_support::pickEntry(execution(w), u"2"_s);
        QCOMPARE(mark(6)->x(), tw(60));
        QCOMPARE(mark(1)->x(), tw(700));
        // Back on 3128-70, the execution returns to 1 and label 1 to its unmoved x of 960.
        chooseStandard(0);
        QCOMPARE(mark(1)->x(), tw(960));
        QCOMPARE(execution(w)->currentText(), u"1"_s);
        QCOMPARE(shownMarks(), u"13478"_s);
        // Label 6, moved by 9465-79 and hidden by 3128-70, stands at its
        // place where a standard shows it again.
        chooseStandard(2);
        // 9464-79 shows label 6 and doesn't move it, so it must stand at the unmoved place of
        // label 6.
        QVERIFY(mark(6)->isVisibleTo(w));
        QCOMPARE(mark(6)->pos(), QPoint(tw(120), tw(1920)));
    }

    void typeStandardsOfferOneCoating()
    {
        // Option 4 is 10774-80, whose executions are captioned as types.
        chooseStandard(4);
        QCOMPARE(executionCaption(w)->text(), u"Тип . . . . . . . . . . . .  "_s);
        QCOMPARE(entries(execution(w)), (QStringList { u"1"_s, u"2"_s }));
        QCOMPARE(entries(coating(w)), QStringList { kOxide });
        QCOMPARE(pinEntriesOf(diameters(w)), pinDiameters(PinStandard::CylindricalRivet));
        QCOMPARE(accuracyClass(w)->text(), u"(Класс точности \u0412)"_s);
    }

    void pictureOfTheChosenStandardRefillsTheLists()
    {
        choose(0, u"6"_s, u"30"_s);
        testing_support::pickEntry(execution(w), u"2"_s);
        testing_support::pickEntry(coating(w), kPhosphate);
        // Clicking the picture of the standard already chosen puts diameter and length back on
        // their first entries but keeps the execution and coating.
        QTest::mouseClick(standardPicture(w, 0), Qt::LeftButton);
        QCOMPARE(diameters(w)->currentItem()->text(), u"0,6"_s);
        QCOMPARE(lengths(w)->currentItem()->text(), u"2"_s);
        QCOMPARE(execution(w)->currentText(), u"2"_s);
        QCOMPARE(coating(w)->currentText(), kPhosphate);
        QCOMPARE(shownDesignation(), u"Штифт 2.0,6x2 Хим. Фос. прм. ГОСТ 3128-70"_s);
        // The number under another picture chooses that standard.
        QTest::mouseClick(standardNumber(w, 5), Qt::LeftButton);
        // The number under picture 5 checks option 5, 12207-79, whose lists start at 4 and 16, and
        // clears the coating.
        QVERIFY(standardOption(w, 5)->isChecked());
        QCOMPARE(standardLabel(w)->text(), u"ГОСТ 12207-79"_s);
        QCOMPARE(diameters(w)->currentItem()->text(), u"4"_s);
        QCOMPARE(lengths(w)->currentItem()->text(), u"16"_s);
        QVERIFY(coating(w)->currentText().isEmpty());
    }

    void lengthsByKeys()
    {
        // For diameter 1 the lengths start at 2,5, as in PinsTest's length rows.
        testing_support::clickEntry(diameters(w), u"1"_s);
        QCOMPARE(lengths(w)->currentItem()->text(), u"2,5"_s);
        // Row 3, counted from 0, is the fourth length, 5, which label 7 and the designation then
        // show.
        testing_support::chooseEntryByKeys(lengths(w), 3);
        QCOMPARE(mark(7)->text(), u"5"_s);
        QCOMPARE(shownDesignation(), u"Штифт 1x5  ГОСТ 3128-70"_s);
    }

    void countAsTyped()
    {
        choose(0, u"0,6"_s, u"2"_s);
        QLineEdit* typed = count(w);
        typed->setFocus();
        typed->selectAll();
        // The letter is refused, leaving 1. One 0,6x2 pin weighs 0,000004, as in PinsTest's mass
        // rows.
        testing_support::typeKeys(typed, u"1a"_s);
        QCOMPARE(typed->text(), u"1"_s);
        QCOMPARE(mass(), u"0,000004"_s);
        // An empty count empties the mass but keeps the designation.
        QTest::keyClick(typed, Qt::Key_Backspace);
        QVERIFY(mass().isEmpty());
        QCOMPARE(shownDesignation(), u"Штифт 0,6x2  ГОСТ 3128-70"_s);
    }

    // A leader of the drawing goes with its label, in every standard and
    // execution and with an execution typed that names no entry (the
    // drawing stays, captions 1 and 7 alone): each leader's end lies at its
    // label, which its group names, and the drawing shows the leaders of
    // the labels that show a caption and no other.
    void leadersGoWithTheirLabels()
    {
        // Mismatches are collected rather than failing at once, so one run reports every state.
        QStringList found;
        // The check that leaders is above 0 keeps an empty parse from passing with nothing found.
        int leaders = 0;
        for (int standard = 0; standard < kPinStandards; ++standard) {
            chooseStandard(standard);
            QStringList executions = entries(execution(w));
            // "x" names no entry. Being last, it follows the last real execution, whose drawing
            // stays shown.
            executions << u"x"_s;
            for (const QString& executionText : std::as_const(executions)) {
                QComboBox* executionList = execution(w);
                if (executionText == u"x") {
                    executionList->setFocus();
                    testing_support::retype(executionList, executionText);
                    // An execution of no entry leaves no designation.
                    QVERIFY(shownDesignation().isEmpty());
                } else {
                    testing_support::pickEntry(executionList, executionText);
                }
                const QString state = standardLabel(w)->text() + u" execution "_s + executionText;
                // The drawing of the execution, or the one shown before a
                // text of no entry.
                const std::optional<int> drawn = pinDrawing(*pinStandardAt(standard), pinExecutionNamed(executionText));
                // Used only when drawn is empty: value(size − 2) is the last real entry, the one
                // picked just before "x".
                const QString name = pinDrawingName(drawn.value_or(*pinDrawing(*pinStandardAt(standard),
                    pinExecutionNamed(executions.value(executions.size() - 2)))));
                QFile file(u":/fasteners/pin_"_s + name + u".svg"_s);
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QByteArray svg = file.readAll();
                QList<int> hidden;
                for (const Leader& leader : leadersOf(svg)) {
                    ++leaders;
                    QLabel* reached = nullptr;
                    for (int i = 1; i <= kPinLabels; ++i) {
                        // A label reaches a leader when it is visible, has text, and its geometry,
                        // grown by 2 on each side, contains the leader's end in the same
                        // coordinates. If several do, the last one wins.
                        if (mark(i)->isVisibleTo(w) && !mark(i)->text().isEmpty()
                            && QRectF(mark(i)->geometry()).adjusted(-2, -2, 2, 2).contains(leader.end))
                            reached = mark(i);
                    }
                    // A leader no label reaches is expected absent from the drawing, line and dot
                    // alike.
                    if (!reached)
                        hidden << leader.line << leader.dot;
                    // Reported when a leader has no group or its group differs from sketchLeader
                    // of the label it reaches. Unreached leaders are only hidden, not reported.
                    if (leader.group.isEmpty() || (reached && leader.group != sketchLeader(reached)))
                        found << u"%1: the leader from %2,%3 in the group \"%4\" reaches %5"_s.arg(state)
                                     .arg(leader.end.x())
                                     .arg(leader.end.y())
                                     .arg(leader.group, reached ? reached->objectName() : u"no label shown"_s);
                }
                // The expected image is the SVG without the hidden elements, drawn through
                // svgPicture at twSize(4800, 2280), compared with what the window shows.
                const QImage wanted
                    = svgPicture(hidden.isEmpty() ? svg : svgWithoutElements(svg, hidden), twSize(4800, 2280)).toImage();
                if (shownDrawing() != wanted)
                    found << state + u": the drawing shows another set of leaders"_s;
            }
        }
        QVERIFY(leaders > 0);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u"; ")));
    }

    // No line of a drawing runs through a dimension label's caption, in
    // every standard, execution, diameter and length, at pixel ratios 1
    // and 2 (the leader's end at its own label aside; the leaders of the
    // labels without a caption are not drawn). The window is brought to
    // each state as its user brings it (an option clicked, the execution
    // picked, a diameter and each length clicked) and each caption is
    // measured as the window shows it, over the drawing from the SVG the
    // window shows.
    void labelsStandClearOfTheDrawingLines()
    {
        // The pixmap's device-independent size is its pixel size divided by its ratio, so it stays
        // the same at ratios 1 and 2.
        sketch_lines::LabelsClear clear(drawing(w), drawing(w)->pixmap().deviceIndependentSize().toSize());
        QList<const QLabel*> labels;
        for (int i = 1; i <= kPinLabels; ++i)
            labels << mark(i);
        for (int option = 0; option < kPinStandards; ++option) {
            const PinStandard standard = *pinStandardAt(option);
            chooseStandard(option);
            // The executions each standard lists, picked as the user picks them.
            for (const QString& executionText : pinStandardTexts(standard).executions) {
                testing_support::pickEntry(execution(w), executionText);
                const std::optional<PinExecution> executionChosen = pinExecutionNamed(executionText);
                const QString resource
                    = u":/fasteners/pin_"_s + pinDrawingName(*pinDrawing(standard, executionChosen)) + u".svg"_s;
                const QString state = pinStandardTexts(standard).label + u" execution "_s + executionText;
                for (const QString& diameter : pinDiameters(standard)) {
                    testing_support::clickEntry(diameters(w), diameter);
                    const QStringList lengthsOfIt = pinLengths(standard, diameter);
                    for (int row = 0; row < lengthsOfIt.size(); ++row) {
                        const QString& length = lengthsOfIt[row];
                        // The length is chosen by keys, by row, as lengthsByKeys does.
                        testing_support::chooseEntryByKeys(lengths(w), row);
                        // The window computed the length picked (label 7
                        // shows the length).
                        QVERIFY2(lengths(w)->currentItem() && lengths(w)->currentItem()->text() == length
                                && mark(7)->text() == length,
                            qPrintable(state + u' ' + diameter + u'x' + length));
                        // The drawing without the leaders of the labels
                        // the window shows no caption on, as it draws it.
                        QStringList hiddenGroups;
                        // Here leaders are hidden by label: a label that is hidden or has no text
                        // hides its sketchLeader group.
                        for (int i = 1; i <= kPinLabels; ++i) {
                            if (!mark(i)->isVisibleTo(w) || mark(i)->text().isEmpty())
                                hiddenGroups << sketchLeader(mark(i));
                        }
                        // A name for the SVG measured: the resource and the groups left out.
                        const QString svg = resource + u" without "_s + hiddenGroups.join(u' ');
                        // Builds the SVG bytes by dropping the line and dot of each leader whose
                        // group is hidden.
                        const auto read = [&] {
                            const QByteArray whole = sketch_lines::resourceText(resource);
                            QList<int> hidden;
                            for (const Leader& leader : leadersOf(whole)) {
                                if (hiddenGroups.contains(leader.group))
                                    hidden << leader.line << leader.dot;
                            }
                            return svgWithoutElements(whole, hidden);
                        };
                        clear.measureShown(svg, read, labels, state, diameter + u'x' + length);
                    }
                }
            }
        }
        // At least one state must have been measured, so an empty loop can't pass.
        QVERIFY(clear.measured() > 0);
        QVERIFY2(clear.allClear(), "captions on lines, told above");
    }

    // A typed execution that is none of the list, or a pasted count of no
    // number, leaves nothing computed for other inputs on screen.
    void failedRecomputationEmptiesItsResults()
    {
        // 9464-79 10x50, whose label 3 reads 1,2 under execution 1.
        choose(2, u"10"_s, u"50"_s);
        QComboBox* executionList = execution(w);
        executionList->setFocus();
        executionList->lineEdit()->selectAll();
        testing_support::typeKeys(executionList, u"x"_s);
        // Label 1 keeps the diameter, while the labels computed from the execution are emptied.
        QCOMPARE(mark(1)->text(), u"ф10"_s);
        for (int i : { 2, 3, 4, 6, 8 })
            QVERIFY2(mark(i)->text().isEmpty(), qPrintable(QString::number(i)));
        QVERIFY(shownDesignation().isEmpty());
        QVERIFY(mass().isEmpty());
        // Removing the "x" and typing 2 picks execution 2 by text, which recomputes everything.
        QTest::keyClick(executionList, Qt::Key_Backspace);
        testing_support::typeKeys(executionList, u"2"_s);
        QCOMPARE(shownDesignation(), u"Штифт 2.10x50  ГОСТ 9464-79"_s);
        // Execution 2 gives label 3 the text 1,6x45°, where execution 1 gave 1,2.
        QCOMPARE(mark(3)->text(), u"1,6x45°"_s);
        // "1,2,3" is no number, so only the mass empties, as the BadCount row in PinsTest expects.
        testing_support::pasteText(count(w), u"1,2,3"_s);
        QVERIFY(mass().isEmpty());
        QCOMPARE(shownDesignation(), u"Штифт 2.10x50  ГОСТ 9464-79"_s);
        // The failures show only as emptied results: no message may have been collected.
        QVERIFY(testing_support::takeMessages().isEmpty());
    }
};

} // namespace pins_window_test

using pins_window_test::PinsWindowTest;
LARBEN_TEST_MAIN(PinsWindowTest)
#include "test_pins_window.moc"
