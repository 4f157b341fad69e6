// The electrode consumption window as its user meets it.
#include "common/ui/window_registry_ui.h"
#include "tests/support/test_support.h"
#include "welding/electrode_consumption_readers.h"
#include "welding/electrode_consumption.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <functional>

using namespace Qt::StringLiterals;

namespace electrode_consumption_test {

using namespace electrode_consumption_controls;
using namespace testing_support;

// One thing the user does in the window.
struct Step {
    // Receives the window each test has just opened, so one step list can run in every fresh
    // window of a data row.
    std::function<void(QWidget*)> run;
};

// Keeps the accessor, not the control, because the control exists only once the test has opened
// its window.
Step pickIn(QComboBox* (*list)(QWidget*), const QString& entry)
{
    return { [=](QWidget* w) { pickEntry(list(w), entry); } };
}

Step retypeIn(QLineEdit* (*box)(QWidget*), const QString& text)
{
    return { [=](QWidget* w) { retype(box(w), text); } };
}

// A list of the window, as its reader reaches it.
struct List {
    // Wraps the accessor so a data column carries a named type that can be registered.
    QComboBox* (*of)(QWidget*);
};

} // namespace electrode_consumption_test

// Registers the step list and List with the meta-type system, which QTest::addColumn and QFETCH
// need to store them in a data row.
Q_DECLARE_METATYPE(QList<electrode_consumption_test::Step>)
Q_DECLARE_METATYPE(electrode_consumption_test::List)

namespace electrode_consumption_test {

class ElectrodeConsumptionTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function and data row: closing windows makes each open() start from
    // the opening state, and draining messages keeps one row's message out of the next row's
    // empty-message check.
    void cleanup()
    {
        closeAllWindows();
        takeMessageTexts();
    }

    void opensOnTheFirstJoint()
    {
        QWidget* w = open(kWindow);
        // These opening values are what the other tests start from: С2, 1 mm, МР-3 over 1000 mm
        // give 0,06.
        QCOMPARE(jointList(w)->currentText(), u"С2"_s);
        QCOMPARE(entries(jointList(w)), weldJointNames());
        QCOMPARE(entries(thicknessList(w)), QStringList({ u"1"_s, u"2"_s, u"3"_s, u"4"_s }));
        QCOMPARE(thicknessList(w)->currentText(), u"1"_s);
        QCOMPARE(positionList(w)->currentText(), u"Нижнее"_s);
        QCOMPARE(weldKindList(w)->currentText(), u"сплошной"_s);
        QCOMPARE(gradeList(w)->currentText(), u"МР-3"_s);
        // Matches the 21 grades electrodeGrades() holds in the engine tests.
        QCOMPARE(gradeList(w)->count(), 21);
        QCOMPARE(electrodeType(w)->text(), u"Э46"_s);
        QCOMPARE(weldLength(w)->text(), u"1000"_s);
        QCOMPARE(electrodeMass(w)->text(), u"0,06"_s);
        QLabel* sketch = jointSketch(w);
        QVERIFY(!sketch->pixmap().isNull());
        QCOMPARE(sketch->toolTip(), u"Стыковое. Одностороннее. Без скоса кромок"_s);
    }

    // The header's wrapped lines stand clear of its border.
    void headerLinesClearTheBorder()
    {
        QWidget* w = open(kWindow);
        QLabel* header = heading(w);
        const QRect inside = header->contentsRect();
        const QRect text = header->fontMetrics().boundingRect(inside, Qt::AlignCenter | Qt::TextWordWrap, header->text());
        // Integer division of the wrapped height by the line spacing counts the lines, so the
        // header must wrap to exactly three.
        QCOMPARE(text.height() / header->fontMetrics().lineSpacing(), 3);
        // Two pixels of margin at top and bottom; the failure text gives both spans to show which
        // edge is crossed.
        QVERIFY2(text.top() >= inside.top() + 2 && text.bottom() <= inside.bottom() - 2,
                 qPrintable(u"%1..%2 in %3..%4"_s
                                .arg(text.top())
                                .arg(text.bottom())
                                .arg(inside.top())
                                .arg(inside.bottom())));
    }

    // What the user picks and types, step by step, and the mass it shows.
    void choicesRecompute_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QString>("thickness");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("mass");
        // The same sum as the engine row: 60,344… kept to one decimal shows 60,3.
        QTest::addRow("С25 overhead intermittent УОНИ-13/45")
            << QList<Step>{ pickIn(jointList, u"С25"_s), pickIn(thicknessList, u"120"_s),
                   pickIn(positionList, u"Потолочное"_s), pickIn(weldKindList, u"прерывистый"_s),
                   pickIn(gradeList, u"УОНИ-13/45"_s), retypeIn(weldLength, u"2500"_s) }
            << u"120"_s << u"Э42А"_s << u"60,3"_s;
        // Above 100 the mass shows no decimals, so 277,53 becomes 278.
        QTest::addRow("С8 vertical")
            << QList<Step>{ pickIn(jointList, u"С8"_s), pickIn(thicknessList, u"60"_s),
                   pickIn(positionList, u"Вертикальное"_s), retypeIn(weldLength, u"10000"_s) }
            << u"60"_s << u"Э46"_s << u"278"_s;
        // 4 mm of С2 over 1 mm rounds to 0, as the engine's below-half-a-gram row.
        QTest::addRow("С2 4 mm over 1 mm")
            << QList<Step>{ pickIn(thicknessList, u"4"_s), retypeIn(weldLength, u"1"_s) } << u"4"_s << u"Э46"_s
            << u"0"_s;
        // Emptying the length leaves the mass empty rather than 0, and the thickness stays at the
        // opening 1.
        QTest::addRow("length emptied") << QList<Step>{ retypeIn(weldLength, QString()) } << u"1"_s << u"Э46"_s
                                        << QString();
        // Another joint starts again at the first thickness of its list.
        QTest::addRow("С25 resets to 8") << QList<Step>{ pickIn(thicknessList, u"4"_s), pickIn(jointList, u"С25"_s) }
                                         << u"8"_s << u"Э46"_s << u"0,5"_s;
        // Picking 100 on С25 and then С7 shows the thickness falls back to the new joint's first
        // entry, not a kept one.
        QTest::addRow("С7 resets to 2") << QList<Step>{ pickIn(jointList, u"С25"_s), pickIn(thicknessList, u"100"_s),
                                               pickIn(jointList, u"С7"_s) }
                                        << u"2"_s << u"Э46"_s << u"0,27"_s;
        // A grade of another type with the same factor: the type changes, the mass stays.
        QTest::addRow("grade АНО-6") << QList<Step>{ pickIn(gradeList, u"АНО-6"_s) } << u"1"_s << u"Э42"_s
                                     << u"0,06"_s;
    }
    void choicesRecompute()
    {
        QFETCH(QList<Step>, steps);
        QFETCH(QString, thickness);
        QFETCH(QString, type);
        QFETCH(QString, mass);
        QWidget* w = open(kWindow);
        // Steps run strictly in order, since a later pick can undo an earlier one, as the reset
        // rows show.
        for (const Step& step : steps)
            step.run(w);
        QCOMPARE(thicknessList(w)->currentText(), thickness);
        QCOMPARE(electrodeType(w)->text(), type);
        QCOMPARE(electrodeMass(w)->text(), mass);
        // No row may raise a message box; even the empty-mass rows fail silently.
        QVERIFY(takeMessageTexts().isEmpty());
    }

    // A list text shortened with Backspace to no entry empties the mass at
    // once; restoring it by paste brings the mass back. The type follows the
    // grade text.
    void listTextsEditedToNoEntry_data()
    {
        QTest::addColumn<List>("list");
        QTest::addRow("joint") << List { jointList };
        QTest::addRow("thickness") << List { thicknessList };
        QTest::addRow("position") << List { positionList };
        QTest::addRow("weld") << List { weldKindList };
        QTest::addRow("grade") << List { gradeList };
    }
    void listTextsEditedToNoEntry()
    {
        QFETCH(List, list);
        QWidget* w = open(kWindow);
        QComboBox* box = list.of(w);
        const QString before = box->currentText();
        // Focus lets the key clicks reach the editable combo; End then Backspace drops the last
        // character.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Backspace);
        // Proves the edit really shortened the text, so no completion snapped it back to an entry.
        QCOMPARE(box->currentText(), before.chopped(1));
        QCOMPARE(electrodeMass(w)->text(), QString());
        // The type is checked while shortened only for the grade list.
        if (box == gradeList(w))
            QCOMPARE(electrodeType(w)->text(), QString());
        // Pasting the saved text back must restore the opening mass and type without any pick.
        pasteText(box->lineEdit(), before);
        QCOMPARE(electrodeMass(w)->text(), u"0,06"_s);
        QCOMPARE(electrodeType(w)->text(), u"Э46"_s);
    }

    void pastedLengthThatIsNoNumberEmptiesTheMass()
    {
        QWidget* w = open(kWindow);
        // A pasted text that is no number empties the mass with no message, like the engine's 1a
        // length row.
        pasteText(weldLength(w), u"12x"_s);
        QCOMPARE(electrodeMass(w)->text(), QString());
        QVERIFY(takeMessageTexts().isEmpty());
    }

    // Every joint's sketch, its description, and its middle on one line of
    // the frame whatever its height.
    void sketchesAreCentredOnOneLine()
    {
        QWidget* w = open(kWindow);
        QComboBox* joints = jointList(w);
        QLabel* sketch = jointSketch(w);
        QGroupBox* frame = sketchFrame(w);
        QSet<QByteArray> drawings;
        for (const QString& joint : weldJointNames()) {
            // Picking each joint makes the sketch redraw and resize for it.
            pickEntry(joints, joint);
            QCOMPARE(sketch->toolTip(), findWeldJoint(joint)->tooltip);
            QCOMPARE(sketch->width(), 135);
            QVERIFY(sketch->height() >= 31 && sketch->height() <= 72);
            // y·2 + height = 97 keeps the sketch's middle at 48,5 within half a pixel: a 31-high
            // sketch sits at y 33, a 72-high one at 12 or 13.
            QVERIFY(qAbs(sketch->y() * 2 + sketch->height() - 97) <= 1);
            QVERIFY(frame->rect().contains(sketch->geometry()));
            const QImage image = sketch->pixmap().toImage();
            // Raw pixel bytes go into a set so identical drawings collapse into one entry.
            drawings.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
            QVERIFY(sketch->isVisible());
        }
        // 18 distinct drawings for the 18 joints, so no two joints share a picture.
        QCOMPARE(drawings.size(), 18);
    }
};

} // namespace electrode_consumption_test

using electrode_consumption_test::ElectrodeConsumptionTest;
LARBEN_TEST_MAIN(ElectrodeConsumptionTest)
#include "test_electrode_consumption.moc"
