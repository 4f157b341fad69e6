// The studs window as its user drives it: options clicked, entries picked
// from the opened lists, texts emptied with Backspace, and what the sketch,
// labels and boxes show.
#include "common/ui/pictures_ui.h"
#include "common/ui/twips_ui.h"
#include "fasteners/studs/stud_table.h"
#include "fasteners/studs/studs_readers.h"

using namespace Qt::StringLiterals;

namespace studs_window_test {

using namespace studs_controls;

// Renders the named resource under ":/fasteners/" at the same twip-scaled size used for the
// window's sketch. A comparison with shownSketch() therefore succeeds only when both the file and
// the size match.
QImage sketchOf(const QString& file)
{
    return picture(u":/fasteners/"_s + file, QSize(tw(3135), tw(1575))).toImage();
}

// Each test slot works on a window opened fresh in init and closed in cleanup, so choices made by
// one test never carry into the next. w is only meaningful between those two calls.
class StudsWindowTest : public QObject {
    Q_OBJECT

    QWidget* w = nullptr;

    // The sketch label's pixmap is turned into a QImage so QCOMPARE can match it pixel by pixel
    // against sketchOf().
    QImage shownSketch() const { return sketch(w)->pixmap().toImage(); }

    // Standard, size and length picked from their opened lists.
    void choose(const QString& standard, const QString& size, const QString& length)
    {
        // The standard is picked only when another one is shown, so tests that keep the opening
        // standard cause no extra pick. The size comes before the length because changing the size
        // empties the length list, as editedSizeLeavesNoLengthsNorResults checks.
        if (standardList(w)->currentText() != standard)
            testing_support::pickEntry(standardList(w), standard);
        testing_support::pickEntry(sizeList(w), size);
        testing_support::pickEntry(lengthList(w), length);
    }

    // Each key is a separate Backspace press, as a user would type. Callers pass 10, which covers
    // the longest text emptied here, the eight characters of "22032-76", as well as "1000" and
    // "сталь".
    void backspaceAll(QWidget* box, int times)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(box, Qt::Key_Backspace);
    }

    // A mouse click rather than setChecked drives the window through the same path as a user.
    // False selects the first execution and true selects the second, reduced-shank one.
    void chooseExecution(bool reducedShank)
    {
        QRadioButton* option = reducedShank ? executionTwoOption(w) : executionOneOption(w);
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, 8));
    }

private slots:
    // The window must be active before key clicks are sent to it. Messages left from opening are
    // drained so that each test sees only the messages its own actions raise.
    void init()
    {
        w = testing_support::open(kWindow);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        testing_support::takeMessages();
    }
    // Messages are drained again so that a test which failed midway leaves nothing for the next
    // one.
    void cleanup()
    {
        testing_support::closeAllWindows();
        testing_support::takeMessages();
    }

    // Right after opening, a standard, execution, pitch, count and material are preset and the
    // size list already holds 20 entries. Nothing is computed yet because no size or length is
    // chosen.
    void opensWithNothingChosen()
    {
        QCOMPARE(standardList(w)->currentText(), u"22032-76"_s);
        QCOMPARE(standardList(w)->toolTip(), studStandardKind(u"22032-76"_s));
        QVERIFY(executionOneOption(w)->isChecked());
        QVERIFY(coarsePitchOption(w)->isChecked());
        QCOMPARE(sizeList(w)->count(), 20);
        QCOMPARE(sizeList(w)->currentText(), QString());
        QCOMPARE(lengthList(w)->currentText(), QString());
        QCOMPARE(count(w)->text(), u"1000"_s);
        QCOMPARE(materialList(w)->currentText(), u"сталь"_s);
        QCOMPARE(shownSketch(), sketchOf(u"stud_execution_1.svg"_s));
        // The label's objectName is the failure message, so a failing check names the label that
        // was not empty.
        for (const QLabel* label : { leftThreadLabel(w), shankLabel(w), rightThreadLabel(w), totalLengthLabel(w),
                 leftThreadLengthLabel(w), rightThreadLengthLabel(w) })
            QVERIFY2(label->text().isEmpty(), qPrintable(label->objectName()));
        QVERIFY(massResult(w)->text().isEmpty());
        QVERIFY(designationResult(w)->text().isEmpty());
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    }

    // Both rows use the same M12x60 stud of 22032-76. The reduced shank changes the shank text,
    // adds "2" to the designation, lowers the mass from 57,2 to 52,4 and shows the second sketch,
    // while the thread and length labels stay the same.
    void screwInStudOfBothExecutions_data()
    {
        QTest::addColumn<bool>("reducedShank");
        QTest::addColumn<QString>("shank");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QString>("sketch");
        QTest::newRow("plain shank") << false << u"ф12"_s << u"Шпилька M12x60 ГОСТ 22032-76"_s << u"57,2"_s
                                     << u"stud_execution_1.svg"_s;
        QTest::newRow("reduced shank") << true << u"ф10,8"_s << u"Шпилька 2 M12x60 ГОСТ 22032-76"_s
                                       << u"52,4"_s << u"stud_execution_2.svg"_s;
    }
    void screwInStudOfBothExecutions()
    {
        QFETCH(bool, reducedShank);
        // The execution is clicked before any size, since choosing an execution empties the size,
        // the length and the results.
        chooseExecution(reducedShank);
        // The execution options and the pitch options are two groups.
        QVERIFY((reducedShank ? executionTwoOption(w) : executionOneOption(w))->isChecked());
        QVERIFY(coarsePitchOption(w)->isChecked());
        // A size alone shows its threads, shank and screw-in end, no more.
        testing_support::pickEntry(sizeList(w), u"M12"_s);
        QCOMPARE(leftThreadLabel(w)->text(), u"M12"_s);
        QCOMPARE(leftThreadLengthLabel(w)->text(), u"12"_s);
        QVERIFY(totalLengthLabel(w)->text().isEmpty());
        QVERIFY(designationResult(w)->text().isEmpty());
        testing_support::pickEntry(lengthList(w), u"60"_s);
        QCOMPARE(leftThreadLabel(w)->text(), u"M12"_s);
        QCOMPARE(rightThreadLabel(w)->text(), u"M12"_s);
        QTEST(shankLabel(w)->text(), "shank");
        QCOMPARE(leftThreadLengthLabel(w)->text(), u"12"_s);
        // The expected 72 is the picked length 60 plus the 12 shown as the screw-in end's length.
        QCOMPARE(totalLengthLabel(w)->text(), u"72"_s);
        QCOMPARE(rightThreadLengthLabel(w)->text(), u"30"_s);
        QTEST(designationResult(w)->text(), "designation");
        QTEST(massResult(w)->text(), "mass");
        QFETCH(QString, sketch);
        QCOMPARE(shownSketch(), sketchOf(sketch));
        // A complete, valid choice raises no message box.
        QVERIFY(testing_support::takeMessages().isEmpty());
    }

    // These rows use standard 22042-76 with M10. At length 50 the thread lengths read 0, the shank
    // and right-side labels are hidden, and both executions give the same designation, mass and
    // threaded sketch. At 100 the threads read 26, and the reduced shank changes the designation,
    // mass and sketch.
    void studForSmoothHoles_data()
    {
        QTest::addColumn<bool>("reducedShank");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("threads");
        QTest::addColumn<bool>("sidesShown");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QString>("sketch");
        QTest::newRow("threaded over its length")
            << false << u"50"_s << u"0"_s << false << u"Шпилька M10x50 ГОСТ 22042-76"_s << u"25,1"_s
            << u"stud_threaded.svg"_s;
        QTest::newRow("threaded over its length, reduced shank")
            << true << u"50"_s << u"0"_s << false << u"Шпилька M10x50 ГОСТ 22042-76"_s << u"25,1"_s
            << u"stud_threaded.svg"_s;
        QTest::newRow("two threaded ends")
            << false << u"100"_s << u"26"_s << true << u"Шпилька M10x100 ГОСТ 22042-76"_s << u"55,7"_s
            << u"stud_execution_1.svg"_s;
        QTest::newRow("two threaded ends, reduced shank")
            << true << u"100"_s << u"26"_s << true << u"Шпилька 2 M10x100 ГОСТ 22042-76"_s << u"50,2"_s
            << u"stud_execution_2.svg"_s;
    }
    void studForSmoothHoles()
    {
        QFETCH(bool, reducedShank);
        QFETCH(QString, length);
        QFETCH(bool, sidesShown);
        // chooseExecution runs before choose so the size and length that choose picks are not
        // emptied by the execution click.
        chooseExecution(reducedShank);
        choose(u"22042-76"_s, u"M10"_s, length);
        QCOMPARE(totalLengthLabel(w)->text(), length);
        QTEST(leftThreadLengthLabel(w)->text(), "threads");
        QTEST(rightThreadLengthLabel(w)->text(), "threads");
        // These four labels are shown only for a stud with two threaded ends. When hidden they
        // still hold their texts, which the checks above read as "0".
        for (const QLabel* label :
            { shankLabel(w), rightThreadLabel(w), leftThreadLengthLabel(w), rightThreadLengthLabel(w) })
            QVERIFY2(label->isVisible() == sidesShown, qPrintable(label->objectName()));
        // The left thread and total length labels stay visible in every row.
        QVERIFY(leftThreadLabel(w)->isVisible() && totalLengthLabel(w)->isVisible());
        QTEST(designationResult(w)->text(), "designation");
        QTEST(massResult(w)->text(), "mass");
        QFETCH(QString, sketch);
        QCOMPARE(shownSketch(), sketchOf(sketch));
    }

    // Each row empties one input and expects the message text that belongs to it.
    void emptyInputsAreAskedFor_data()
    {
        QTest::addColumn<QString>("emptied");
        QTest::addColumn<QString>("message");
        QTest::newRow("count") << u"count"_s << u"Уточните количество"_s;
        QTest::newRow("standard") << u"standardList"_s << u"Уточните номер ГОСТа"_s;
        QTest::newRow("material") << u"materialList"_s << u"Уточните материал или его плотность"_s;
    }
    void emptyInputsAreAskedFor()
    {
        QFETCH(QString, emptied);
        choose(u"22032-76"_s, u"M12"_s, u"60"_s);
        QVERIFY(!massResult(w)->text().isEmpty());
        // The count is cast to QWidget* so the conditional operator has one pointer type, to which
        // the two list pointers also convert.
        QWidget* box = emptied == u"count"_s ? static_cast<QWidget*>(count(w))
            : emptied == u"standardList"_s     ? standardList(w)
                                               : materialList(w);
        box->setFocus();
        // Focus was set first so that these ten Backspaces edit this box and empty its text.
        backspaceAll(box, 10);
        // Emptying the count computes at once; the lists' texts are read at
        // the next computation, here a changed count.
        if (emptied != u"count"_s) {
            // No message appears yet for an emptied list. End puts the cursor after "1000", so the
            // typed 5 makes the count "10005", and that change starts the computation which reads
            // the emptied list.
            QVERIFY(testing_support::takeMessages().isEmpty());
            QTest::keyClick(count(w), Qt::Key_End);
            QTest::keyClick(count(w), Qt::Key_5);
        }
        // Exactly one informational message with the fixed title is expected. The mass is cleared,
        // and focus goes back to the emptied box or to a child of it.
        const QList<ShownMessage> shown = testing_support::takeMessages();
        QCOMPARE(shown.size(), 1);
        QTEST(shown.first().text, "message");
        QCOMPARE(shown.first().title, u"Извините, но ..."_s);
        QCOMPARE(shown.first().icon, QMessageBox::Information);
        QVERIFY(massResult(w)->text().isEmpty());
        QVERIFY(box->hasFocus() || box->isAncestorOf(QApplication::focusWidget()));
    }

    // The material list also accepts a typed density. Typing it raises no message and shows no
    // mass until the next computation.
    void typedDensityCountsAtTheNextComputation()
    {
        choose(u"22032-76"_s, u"M12"_s, u"60"_s);
        QComboBox* material = materialList(w);
        material->setFocus();
        backspaceAll(material, 10);
        testing_support::typeKeys(material, u"8,9"_s);
        // The mass of steel goes at once, the new one comes with the next
        // computation.
        QVERIFY(massResult(w)->text().isEmpty());
        QVERIFY(testing_support::takeMessages().isEmpty());
        // Picking the already shown length 60 again is enough to start a computation, and that
        // computation uses the typed 8,9.
        testing_support::pickEntry(lengthList(w), u"60"_s);
        QCOMPARE(massResult(w)->text(), u"64,8"_s);
        // A density with two separators is no number: the mass stays empty.
        testing_support::typeKeys(material, u","_s);
        testing_support::pickEntry(lengthList(w), u"60"_s);
        // The designation is still computed even though the mass is not.
        QCOMPARE(designationResult(w)->text(), u"Шпилька M12x60 ГОСТ 22032-76"_s);
        QVERIFY(massResult(w)->text().isEmpty());
    }

    // One Backspace turns "M10" into "M1", a text that matches no size entry.
    void editedSizeLeavesNoLengthsNorResults()
    {
        choose(u"22042-76"_s, u"M10"_s, u"100"_s);
        QComboBox* size = sizeList(w);
        size->setFocus();
        QTest::keyClick(size, Qt::Key_Backspace);
        QCOMPARE(size->currentText(), u"M1"_s);
        // The length list is emptied rather than kept, and all labels and results clear without
        // any message box.
        QCOMPARE(lengthList(w)->count(), 0);
        for (const QLabel* label :
            { leftThreadLabel(w), totalLengthLabel(w), leftThreadLengthLabel(w), rightThreadLengthLabel(w) })
            QVERIFY2(label->text().isEmpty(), qPrintable(label->objectName()));
        QVERIFY(massResult(w)->text().isEmpty());
        QVERIFY(designationResult(w)->text().isEmpty());
        QVERIFY(testing_support::takeMessages().isEmpty());
    }

    // The lengths offered for M12 are saved before the pitch changes so they can be compared
    // afterwards.
    void pitchOffersItsSizesAndEmptiesTheChoice()
    {
        choose(u"22032-76"_s, u"M12"_s, u"60"_s);
        const QStringList lengths = testing_support::entries(lengthList(w));
        // Clicking the fine pitch replaces the size entries with fine-pitch ones such as M12x1,25
        // and drops the coarse M12.
        QTest::mouseClick(finePitchOption(w), Qt::LeftButton, {}, QPoint(8, 8));
        const QStringList sizes = testing_support::entries(sizeList(w));
        QVERIFY(sizes.contains(u"M12x1,25"_s));
        QVERIFY(!sizes.contains(u"M12"_s));
        // No size and no length chosen; the lengths wait for the next size.
        QCOMPARE(sizeList(w)->currentText(), QString());
        QCOMPARE(lengthList(w)->currentText(), QString());
        QCOMPARE(testing_support::entries(lengthList(w)), lengths);
        for (const QLabel* label : { leftThreadLabel(w), rightThreadLabel(w), totalLengthLabel(w),
                 leftThreadLengthLabel(w), rightThreadLengthLabel(w) })
            QVERIFY2(label->text().isEmpty(), qPrintable(label->objectName()));
        QVERIFY(designationResult(w)->text().isEmpty());
        // Picking a fine size fills the thread label but leaves the length unchosen, with entries
        // ready to pick.
        testing_support::pickEntry(sizeList(w), u"M12x1,25"_s);
        QCOMPARE(leftThreadLabel(w)->text(), u"M12x1,25"_s);
        QCOMPARE(lengthList(w)->currentText(), QString());
        QVERIFY(lengthList(w)->count() > 0);
    }
};

} // namespace studs_window_test

using studs_window_test::StudsWindowTest;
// StudsWindowTest is declared in this source file, so its moc output is included after the test
// main.
LARBEN_TEST_MAIN(StudsWindowTest)
#include "test_studs_window.moc"
