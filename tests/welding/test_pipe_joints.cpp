// The pipe-joint welding window as its user meets it.
#include "common/ui/window_registry_ui.h"
#include "tests/support/test_support.h"
#include "welding/pipe_joints_readers.h"
#include "welding/electrode_catalogue.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

using namespace Qt::StringLiterals;

namespace pipe_joints_test {

using namespace pipe_joints_controls;
using namespace testing_support;

// One user step: pick a list entry, retype a field or press "Считать".
struct JointStep {
    // Receives the window each test has just opened, so one step list runs in every fresh window
    // of a data row.
    std::function<void(QWidget*)> run;
};

// Keeps the accessor rather than the control, which exists only after open().
JointStep pickIn(QComboBox* (*list)(QWidget*), const QString& entry)
{
    return { [=](QWidget* w) { pickEntry(list(w), entry); } };
}

JointStep retypeIn(QLineEdit* (*box)(QWidget*), const QString& text)
{
    return { [=](QWidget* w) { retype(box(w), text); } };
}

// A real left click, so the press reaches the button the way a user's would.
void compute(QWidget* w) { QTest::mouseClick(computeButton(w), Qt::LeftButton); }

// The leg, the electrodes' mass and the wire's mass.
QStringList resultTexts(QWidget* w) { return { legResult(w)->text(), electrodeMass(w)->text(), wireMass(w)->text() }; }

// A list or a box of the window, as its reader reaches it.
struct List {
    // List and Box carry an accessor in a data column under a named type the meta-type system can
    // register.
    QComboBox* (*of)(QWidget*);
};
struct Box {
    QLineEdit* (*of)(QWidget*);
};

} // namespace pipe_joints_test

// Registered so QTest::addColumn and QFETCH can keep these types in data rows.
Q_DECLARE_METATYPE(QList<pipe_joints_test::JointStep>)
Q_DECLARE_METATYPE(pipe_joints_test::List)
Q_DECLARE_METATYPE(pipe_joints_test::Box)

namespace pipe_joints_test {

class PipeJointsTest : public QObject {
    Q_OBJECT
private slots:
    // Closes every window and drains pending messages after each test and row, so a later open()
    // and its message checks start clean.
    void cleanup()
    {
        closeAllWindows();
        takeMessageTexts();
    }

    void opensWithNothingComputed()
    {
        QWidget* w = open(kWindow);
        // 4 is 2 S for the opening wall 2, the S1 the window writes itself; K1 2, b 0,5 and g 1
        // match openingPipe in the engine tests.
        QCOMPARE(flangeOrBevel(w)->text(), u"4"_s);
        QCOMPARE(innerLeg(w)->text(), u"2"_s);
        QCOMPARE(gap(w)->text(), u"0,5"_s);
        QCOMPARE(bulge(w)->text(), u"1"_s);
        // Nothing is computed at opening: the three result boxes stay empty until a pick or
        // Считать.
        QCOMPARE(legResult(w)->text(), QString());
        QCOMPARE(electrodeMass(w)->text(), QString());
        QCOMPARE(wireMass(w)->text(), QString());
        QVERIFY(!bevelAngle(w)->isVisible());
        QVERIFY(!lowerBulge(w)->isVisible());
        QVERIFY(sketchU5(w)->isVisible());
        QComboBox* brands = electrodeBrandList(w);
        // 61 brands, the same count as the group Углеродистая и низколегированная сталь in the
        // catalogue tests, with none chosen.
        QCOMPARE(brands->count(), 61);
        QCOMPARE(brands->currentText(), QString());
        QCOMPARE(materialList(w)->currentText(), u"Сталь"_s);
    }

    // What the user does, step by step, and what the window shows after the
    // last step.
    void sequences_data()
    {
        QTest::addColumn<QList<JointStep>>("steps");
        QTest::addColumn<QStringList>("results"); // leg, electrodes, wire
        QTest::addColumn<QStringList>("messages");
        // Pressing Считать as a step, reused by the rows below.
        const JointStep count{ compute };
        QTest::addRow("Считать") << QList<JointStep>{ count } << QStringList{ u"3"_s, u"0,012"_s, u"0,008"_s }
                                 << QStringList{};
        // Three welds give 0,037, not 3 × 0,012 = 0,036, so the count multiplies the mass before
        // it is rounded.
        QTest::addRow("three welds") << QList<JointStep>{ retypeIn(weldCount, u"3"_s), count }
                                     << QStringList{ u"3"_s, u"0,037"_s, u"0,025"_s } << QStringList{};
        // Retyping the count after Считать empties all three results until the next press.
        QTest::addRow("three welds typed, not yet computed")
            << QList<JointStep>{ count, retypeIn(weldCount, u"3"_s) } << QStringList{ QString(), QString(), QString() }
            << QStringList{};
        // The brand changes only the electrodes' mass, 0,012 to 0,016; the wire stays 0,008.
        QTest::addRow("group chosen, then brand ВСН-6")
            << QList<JointStep>{ pickIn(electrodeGroupList, u"Наплавка стали с особыми свойствами"_s),
                   pickIn(electrodeBrandList, u"ВСН-6"_s) }
            << QStringList{ u"3"_s, u"0,016"_s, u"0,008"_s } << QStringList{};
        // Picking a joint computes at once, with no press of Считать.
        QTest::addRow("У7") << QList<JointStep>{ pickIn(jointList, u"У7"_s) }
                            << QStringList{ u"3"_s, u"0,018"_s, u"0,012"_s } << QStringList{};
        QTest::addRow("У8") << QList<JointStep>{ pickIn(jointList, u"У8"_s) }
                            << QStringList{ u"6,5"_s, u"0,009"_s, u"0,006"_s } << QStringList{};
        // Wall 11 needs D of at least 22, so with D 20 the window shows the message and empties
        // every result.
        QTest::addRow("wall 11 in D 20")
            << QList<JointStep>{ count, pickIn(wallList, u"11"_s) } << QStringList{ QString(), QString(), QString() }
            << QStringList{ u"Диаметр трубы не может быть меньше\nудвоенной толщины стенки!"_s };
        // The S1 the window wrote follows the wall: 22, V = 13232 mm³ by hand.
        QTest::addRow("wall 11, then D 22")
            << QList<JointStep>{ pickIn(wallList, u"11"_s), pickIn(diameterList, u"22"_s) }
            << QStringList{ u"12"_s, u"0,194"_s, u"0,131"_s }
            << QStringList{ u"Диаметр трубы не может быть меньше\nудвоенной толщины стенки!"_s };
        // The typed S1 4 stays through the wall change, giving 0,185 as the engine's D 22 row with
        // S1 4, against 0,194 for the written S1 22 of the row above.
        QTest::addRow("S1 4 typed, wall 11, then D 22")
            << QList<JointStep>{ retypeIn(flangeOrBevel, u"4"_s), pickIn(wallList, u"11"_s),
                   pickIn(diameterList, u"22"_s) }
            << QStringList{ u"12"_s, u"0,185"_s, u"0,125"_s }
            << QStringList{ u"Диаметр трубы не может быть меньше\nудвоенной толщины стенки!"_s };
        // Choosing the nickel group switches the material to Никель, which gives the engine's
        // nickel masses 0,014 and 0,01.
        QTest::addRow("nickel group sets the material")
            << QList<JointStep>{ pickIn(electrodeGroupList, u"Сварка никеля"_s) }
            << QStringList{ u"3"_s, u"0,014"_s, u"0,01"_s } << QStringList{};
        // A point is no decimal separator here: the gap is refused and the input-error message
        // appears.
        QTest::addRow("gap typed with a point")
            << QList<JointStep>{ retypeIn(gap, u"0.5"_s), count } << QStringList{ QString(), QString(), QString() }
            << QStringList{ u"input"_s };
    }
    void sequences()
    {
        QFETCH(QList<JointStep>, steps);
        QFETCH(QStringList, results);
        QFETCH(QStringList, messages);
        QWidget* w = open(kWindow);
        for (const JointStep& step : steps)
            step.run(w);
        QCOMPARE(resultTexts(w), results);
        const QStringList shown = takeMessageTexts();
        // The single word input marks rows whose message is the input error; only its start is
        // pinned, so the check is a prefix.
        if (messages == QStringList{ u"input"_s }) {
            QCOMPARE(shown.size(), 1);
            QVERIFY(shown.first().startsWith(u"Уточните исходные данные!"_s));
        } else
            QCOMPARE(shown, messages);
    }

    void u8RelabelsAndShowsTheLowerBulge()
    {
        QWidget* w = open(kWindow);
        pickEntry(jointList(w), u"У8"_s);
        QCOMPARE(legCaption(w)->text(), u"- ширина сварного шва (e), мм"_s);
        QCOMPARE(innerLegCaption(w)->text(), u"- катет (К), мм"_s);
        QCOMPARE(flangeOrBevelCaption(w)->text(), u"фаска под сварку (f),мм - "_s);
        QVERIFY(lowerBulge(w)->isVisible());
        QVERIFY(bevelAngle(w)->isVisible());
        // The bevel angle opens at 30 for У8, the same angle openingPipe uses.
        QCOMPARE(bevelAngle(w)->text(), u"30"_s);
        QVERIFY(sketchU8(w)->isVisible());
        QVERIFY(!sketchU5(w)->isVisible());
    }

    // An S1 the window wrote follows the next wall or joint, and the masses
    // use it; one the user typed stays. From У7 back to У5 the bevel the
    // window wrote becomes 2 S.
    void flangeThicknessByWhoWroteIt_data()
    {
        // Each row starts from the opening window: У5, D 20, S 2 and a written S1 of 4.
        QTest::addColumn<QList<JointStep>>("steps");
        QTest::addColumn<QString>("flange");
        QTest::addColumn<QStringList>("results"); // leg, electrodes, wire
        // Masses by hand: V = π [b(S1 − K1)(D + b) + …] with D 20, b 0,5,
        // K1 3 and g 1,5 (S 6) or 2 (S 8).
        QTest::addRow("wall 6 after the opening S1")
            << QList<JointStep>{ pickIn(wallList, u"6"_s) } << u"12"_s
            << QStringList{ u"7"_s, u"0,056"_s, u"0,038"_s };
        // A written S1 follows the wall each time, 12 for wall 6 and then 16 for wall 8, while the
        // leg is S + 1, 7 then 9.
        QTest::addRow("written for wall 6, then wall 8")
            << QList<JointStep>{ pickIn(wallList, u"6"_s), pickIn(wallList, u"8"_s) } << u"16"_s
            << QStringList{ u"9"_s, u"0,094"_s, u"0,064"_s };
        // A typed 7 survives the wall change; its masses 0,09 and 0,061 sit below the 0,094 and
        // 0,064 of the written 16.
        QTest::addRow("typed 7, then wall 8")
            << QList<JointStep>{ retypeIn(flangeOrBevel, u"7"_s), pickIn(wallList, u"8"_s) } << u"7"_s
            << QStringList{ u"9"_s, u"0,09"_s, u"0,061"_s };
        QTest::addRow("typed 4, then wall 6")
            << QList<JointStep>{ retypeIn(flangeOrBevel, u"4"_s), pickIn(wallList, u"6"_s) } << u"4"_s
            << QStringList{ u"7"_s, u"0,052"_s, u"0,035"_s };
        // У7 writes its own bevel; returning to У5 rewrites 2 S = 4 and gives back the opening
        // masses.
        QTest::addRow("bevel of У7, back to У5")
            << QList<JointStep>{ pickIn(jointList, u"У7"_s), pickIn(jointList, u"У5"_s) } << u"4"_s
            << QStringList{ u"3"_s, u"0,012"_s, u"0,008"_s };
    }
    void flangeThicknessByWhoWroteIt()
    {
        QFETCH(QList<JointStep>, steps);
        QFETCH(QString, flange);
        QFETCH(QStringList, results);
        QWidget* w = open(kWindow);
        for (const JointStep& step : steps)
            step.run(w);
        QCOMPARE(flangeOrBevel(w)->text(), flange);
        // Every row ends on У5, so the caption is always the flange one.
        QCOMPARE(flangeOrBevelCaption(w)->text(), u"толщина фланца (S1),мм - "_s);
        QCOMPARE(resultTexts(w), results);
        QVERIFY(takeMessageTexts().isEmpty());
    }

    // Refused sizes: a bevel angle outside 0° < A < 90° and a pasted
    // negative size give the input-error message and no masses.
    void refusedSizes_data()
    {
        // The joint is picked first so the window has computed masses to lose.
        QTest::addColumn<QString>("joint");
        QTest::addColumn<Box>("field");
        QTest::addColumn<QString>("text");
        // 90 is refused too: the bound itself lies outside.
        QTest::addRow("У7 angle 91") << u"У7"_s << Box { bevelAngle } << u"91"_s;
        QTest::addRow("У8 angle 90") << u"У8"_s << Box { bevelAngle } << u"90"_s;
        QTest::addRow("У5 bulge -50 pasted") << u"У5"_s << Box { bulge } << u"-50"_s;
        QTest::addRow("У7 gap -100 pasted") << u"У7"_s << Box { gap } << u"-100"_s;
    }
    void refusedSizes()
    {
        QFETCH(QString, joint);
        QFETCH(Box, field);
        QFETCH(QString, text);
        QWidget* w = open(kWindow);
        pickEntry(jointList(w), joint);
        // The pick must already have produced masses, or their emptying below would prove nothing.
        QVERIFY(!electrodeMass(w)->text().isEmpty());
        // Negative texts take the paste path, as the row names say; the others are retyped.
        if (text.startsWith(u'-'))
            pasteText(field.of(w), text);
        else
            retype(field.of(w), text);
        compute(w);
        QCOMPARE(electrodeMass(w)->text(), QString());
        QCOMPARE(wireMass(w)->text(), QString());
        const QStringList shown = takeMessageTexts();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.first().startsWith(u"Уточните исходные данные!"_s));
    }

    // A list text shortened to no entry empties both masses at once; a brand
    // that names no brand is reported at the next computation.
    void listTextsEditedToNoEntry_data()
    {
        QTest::addColumn<List>("list");
        QTest::addColumn<bool>("message");
        QTest::addRow("material") << List { materialList } << false;
        QTest::addRow("position") << List { positionList } << false;
        QTest::addRow("process") << List { wireProcessList } << false;
        // Only the brand raises a message at the next Считать; the engine likewise reports a bad
        // brand as InputError and a bad material, position or process as UnknownEntry.
        QTest::addRow("brand") << List { electrodeBrandList } << true;
    }
    void listTextsEditedToNoEntry()
    {
        QFETCH(List, list);
        QFETCH(bool, message);
        QWidget* w = open(kWindow);
        QComboBox* box = list.of(w);
        // The brand opens empty, so one is picked to give a text to shorten; for the other lists a
        // press of Считать brings the masses.
        if (box == electrodeBrandList(w))
            pickEntry(box, u"МР-3"_s);
        else
            compute(w);
        QVERIFY(!electrodeMass(w)->text().isEmpty());
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        // End then Backspace leaves a text that names no entry; the masses empty at once, without
        // a press.
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(electrodeMass(w)->text(), QString());
        QCOMPARE(wireMass(w)->text(), QString());
        QVERIFY(takeMessageTexts().isEmpty());
        // Pressing Считать again must not bring the masses back.
        compute(w);
        QCOMPARE(electrodeMass(w)->text(), QString());
        QCOMPARE(wireMass(w)->text(), QString());
        QCOMPARE(takeMessageTexts().size(), message ? 1 : 0);
    }

    // A wall typed as no number: the dimensions stay, "Считать" reports it.
    void wallThatIsNoNumber()
    {
        QWidget* w = open(kWindow);
        QComboBox* wall = wallList(w);
        // 2.5 uses a point, which pipeConditions refuses, so the dimensions written from the wall
        // stay as they were.
        retype(wall, u"2.5"_s);
        QCOMPARE(gap(w)->text(), u"0,5"_s);
        compute(w);
        // One message in all, counting any raised by the retype.
        QCOMPARE(takeMessageTexts().size(), 1);
        QCOMPARE(electrodeMass(w)->text(), QString());
    }
};

} // namespace pipe_joints_test

using pipe_joints_test::PipeJointsTest;
LARBEN_TEST_MAIN(PipeJointsTest)
#include "test_pipe_joints.moc"
