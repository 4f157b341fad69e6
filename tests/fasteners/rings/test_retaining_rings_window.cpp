// The retaining rings window as its user meets it: the opening state, the
// worked examples chosen with the mouse, the variant list and drawings that
// follow the size, and counts and shortened list texts that give no
// designation or mass.
#include "common/ui/pictures_ui.h"
#include "fasteners/rings/rings_types.h"
#include "fasteners/rings/retaining_rings_readers.h"
#include "tests/fasteners/rings/ring_label_numbers.h"

using namespace Qt::StringLiterals;

namespace retaining_rings_window_test {

using namespace retaining_rings_controls;
using testing_support::clickEntry;
using testing_support::entries;
using testing_support::open;
using testing_support::pickEntry;
using testing_support::typeKeys;

// "number=caption" of every value label shown, numbered 9 to 21.
QStringList shownLabels(QWidget* w)
{
    // The numbers are walked from 9 up, so two states compare as equal only when the same labels
    // show, in the same order, with the same captions.
    QStringList shown;
    for (int number = 9; number <= 21; ++number) {
        // isVisibleTo(w) asks whether the label would show if the window did, so the list does not
        // depend on the window being on screen, and a label hidden for the chosen size drops out
        // of it.
        if (value(w, ringLabel(number))->isVisibleTo(w))
            shown << u"%1=%2"_s.arg(number).arg(value(w, ringLabel(number))->text());
    }
    return shown;
}

// A box with no pixmap never counts as showing a file. Otherwise its pixmap is matched pixel for
// pixel against the resource drawing rendered at that pixmap's own size, so a box of any size is
// judged against a drawing of that size.
bool shows(const QLabel* image, const QString& file)
{
    const QPixmap shown = image->pixmap();
    return !shown.isNull()
        && shown.toImage() == picture(u":/fasteners/%1.svg"_s.arg(file), shown.size()).toImage();
}

void eraseText(QWidget* field, int keys)
{
    // Backspace deletes to the left of the cursor, so the cursor is sent to the end first. On an
    // empty field the extra presses change nothing, so callers may send more keys than there are
    // characters.
    QTest::keyClick(field, Qt::Key_End);
    for (int i = 0; i < keys; ++i)
        QTest::keyClick(field, Qt::Key_Backspace);
}

// A list of the choices that make the designation, by the name the form
// gives it.
QComboBox* choiceList(QWidget* w, const QString& name)
{
    // Only two names are told apart. Any other name, such as "executionList" in the
    // shortened-choice rows, yields the execution list.
    if (name == u"accuracyClass")
        return accuracyClass(w);
    return name == u"steels" ? steel(w) : execution(w);
}

class RetainingRingsWindowTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this after each test function. Every test therefore opens the window anew, and
    // messages one test leaves behind cannot turn up in the next test's takeMessages check.
    void cleanup()
    {
        testing_support::closeAllWindows();
        testing_support::takeMessages();
    }

    void opening()
    {
        QWidget* w = open(kWindow);
        QCOMPARE(w->windowTitle(), u"Кольца упорные"_s);
        // The window opens as an ordinary window and is not kept above the others.
        QVERIFY(!w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(ringKind(w)->currentText(), u"для валов"_s);
        QCOMPARE(diameters(w)->count(), 80);
        QCOMPARE(diameters(w)->currentItem()->text(), u"4"_s);
        QCOMPARE(execution(w)->currentText(), u"1"_s);
        // At 4 mm the only variant is "1", so the list and its caption both stay hidden.
        QCOMPARE(entries(variant(w)), QStringList { "1" });
        QVERIFY(!variant(w)->isVisibleTo(w));
        QVERIFY(!variantCaption(w)->isVisibleTo(w));
        QCOMPARE(accuracyClass(w)->currentText(), u"A"_s);
        QCOMPARE(steel(w)->currentText(), u"65Г"_s);
        QCOMPARE(steel(w)->count(), 15);
        QCOMPARE(count(w)->text(), u"1000"_s);
        // Labels 19 to 21 are absent from this list because they are hidden at this size.
        QCOMPARE(shownLabels(w), QStringList({ "9=ф5,1*", "10=ф3,5", "11=0,8", "12=0,8", "13=0,4", "14=ф4", "15=ф3,6",
                                     "16=0,6min", "17=0,5", "18=60°" }));
        QCOMPARE(massResult(w)->text(), u"0,03192"_s);
        QCOMPARE(designation(w)->text(), u"Кольцо A4 ГОСТ 13940-86"_s);
        QVERIFY(shows(planView(w), "ring_shaft_plan"));
        QVERIFY(shows(section(w), "ring_section_1"));
        QVERIFY(shows(groove(w), "ring_groove_shaft"));
    }

    // The worked examples, every choice made with the mouse.
    void examples_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("executionText");
        QTest::addColumn<QString>("variantText");
        QTest::addColumn<QString>("accuracy");
        QTest::addColumn<QString>("steelText");
        QTest::addColumn<QStringList>("labels"); // the labels that differ from the size's common ones
        QTest::addColumn<QString>("plan");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QString>("designation");
        QTest::newRow("shafts 200") << "для валов" << "200" << "1" << "1" << "A" << "65Г"
                                    << QStringList { "9=ф213*", "10=ф192", "11=14", "12=10,5", "13=3", "14=ф200",
                                           "15=ф195", "16=7,5min", "17=3,4", "18=90°" }
                                    << "ring_shaft_plan" << "153,8" << "Кольцо A200 ГОСТ 13940-86";
        QTest::newRow("shafts 50, holed lugs") << "для валов" << "50" << "1" << "2" << "A" << "65Г"
                                               << QStringList { "19=4,2", "20=ф2" } << "ring_lugs_plan" << ""
                                               << "Кольцо A50 ГОСТ 13940-86";
        QTest::newRow("holes 8") << "для отверстий" << "8" << "1" << "1" << "A" << "65Г"
                                 << QStringList { "9=ф8,8", "10=ф6,8*", "11=3", "12=1", "13=0,8", "14=ф8", "15=ф8,5",
                                        "16=0,75min", "17=0,9" }
                                 << "ring_hole_plan" << "0,135" << "Кольцо A8 ГОСТ 13941-86";
        QTest::newRow("holes 40, execution 2, steps")
            << "для отверстий" << "40" << "2" << "2" << "B" << "60С2А" << QStringList { "21=1" } << "ring_hole_steps"
            << "5,984" << "Кольцо 2B40.60С2А ГОСТ 13941-86";
        QTest::newRow("holes 78, variant 3") << "для отверстий" << "78" << "1" << "3" << "A" << "65Г"
                                             << QStringList { "19=4,2", "20=ф2" } << "ring_lugs_plan" << ""
                                             << "Кольцо A78 ГОСТ 13941-86";
        QTest::newRow("holes 320") << "для отверстий" << "320" << "1" << "1" << "C" << "70" << QStringList()
                                   << "ring_hole_plan" << "240,6" << "Кольцо C320.70 ГОСТ 13941-86";
    }
    void examples()
    {
        QFETCH(QString, kind);
        QFETCH(QString, diameter);
        QFETCH(QString, executionText);
        QFETCH(QString, variantText);
        QFETCH(QString, accuracy);
        QFETCH(QString, steelText);
        QFETCH(QStringList, labels);
        QFETCH(QString, plan);
        QFETCH(QString, mass);
        QWidget* w = open(kWindow);
        pickEntry(ringKind(w), kind);
        clickEntry(diameters(w), diameter);
        pickEntry(execution(w), executionText);
        // A variant is picked only when its list is shown. A hidden list must already hold the
        // row's variant, which the next check proves, so rows for sizes with one variant give "1".
        if (variant(w)->isVisibleTo(w))
            pickEntry(variant(w), variantText);
        QCOMPARE(variant(w)->currentText(), variantText);
        pickEntry(accuracyClass(w), accuracy);
        pickEntry(steel(w), steelText);
        const QStringList shown = shownLabels(w);
        for (const QString& label : labels)
            QVERIFY2(shown.contains(label), qPrintable(label + u" in "_s + shown.join(u' ')));
        // A row that lists fewer than nine labels also fixes how many labels show: nine plus the
        // number listed. "shafts 50, holed lugs" lists two and expects eleven, and "holes 320"
        // lists none and expects nine. "shafts 200" lists ten and "holes 8" lists nine, so their
        // count is left unchecked.
        if (labels.size() < 9)
            QCOMPARE(shown.size(), 9 + labels.size());
        QVERIFY(shows(planView(w), plan));
        // Execution "1" draws section 1 and any other execution draws section 2. The groove
        // drawing depends on the kind alone.
        QVERIFY(shows(section(w), executionText == u"1"_s ? "ring_section_1" : "ring_section_2"));
        QVERIFY(shows(groove(w), kind == u"для валов"_s ? "ring_groove_shaft" : "ring_groove_hole"));
        // Rows with an empty mass leave the mass unchecked.
        if (!mass.isEmpty())
            QCOMPARE(massResult(w)->text(), mass);
        // QTEST fetches the row's "designation" column itself and compares it.
        QTEST(designation(w)->text(), "designation");
    }

    // The variant list follows the size: hidden while "1" is alone, and back
    // at "1" with each new size.
    void variants_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QStringList>("variants");
        QTest::newRow("shafts 48") << "для валов" << "48" << QStringList { "1" };
        QTest::newRow("shafts 50") << "для валов" << "50" << QStringList { "1", "2" };
        QTest::newRow("holes 75") << "для отверстий" << "75" << QStringList { "1", "2" };
        QTest::newRow("holes 78") << "для отверстий" << "78" << QStringList { "1", "2", "3" };
    }
    void variants()
    {
        QFETCH(QString, kind);
        QFETCH(QString, diameter);
        QFETCH(QStringList, variants);
        QWidget* w = open(kWindow);
        pickEntry(ringKind(w), kind);
        // Moving to 100 and choosing "2" first means the later check that the variant is back at
        // "1" sees a real reset. This relies on size 100 offering a second variant for both kinds.
        clickEntry(diameters(w), u"100"_s);
        pickEntry(variant(w), u"2"_s);
        clickEntry(diameters(w), diameter);
        QCOMPARE(entries(variant(w)), variants);
        QCOMPARE(variant(w)->currentText(), u"1"_s);
        // The list and its caption show only when the size has more than one variant.
        QCOMPARE(variant(w)->isVisibleTo(w), variants.size() > 1);
        QCOMPARE(variantCaption(w)->isVisibleTo(w), variants.size() > 1);
    }

    // The kind chosen anew refills the diameters and starts from the first.
    void kindRefillsDiameters()
    {
        QWidget* w = open(kWindow);
        // Moving off the first size beforehand makes the jump back to the first diameter
        // observable.
        clickEntry(diameters(w), u"60"_s);
        pickEntry(ringKind(w), u"для отверстий"_s);
        QCOMPARE(diameters(w)->count(), 92);
        QCOMPARE(diameters(w)->currentItem()->text(), u"8"_s);
        QCOMPARE(designation(w)->text(), u"Кольцо A8 ГОСТ 13941-86"_s);
        // Label 18, shown for shafts, is hidden for holes.
        QVERIFY(!value(w, ringLabel(18))->isVisibleTo(w));
    }

    // Without a count the size chosen still gets its designation; a count
    // that is no number gives no mass, and no message.
    void countWithoutMass_data()
    {
        QTest::addColumn<QString>("pasted"); // empty: erased with Backspace
        QTest::newRow("erased") << "";
        QTest::newRow("pasted letters") << "1x";
        QTest::newRow("pasted too large") << "1" + QString(20, u'0');
    }
    void countWithoutMass()
    {
        QFETCH(QString, pasted);
        QWidget* w = open(kWindow);
        // The erased row presses Backspace four times, which is enough for the opening count
        // "1000".
        if (pasted.isEmpty())
            eraseText(count(w), 4);
        else
            testing_support::pasteText(count(w), pasted);
        QVERIFY(massResult(w)->text().isEmpty());
        // A new size with no usable count still fills the designation and the drawing labels,
        // while the mass stays empty.
        clickEntry(diameters(w), u"200"_s);
        QVERIFY(massResult(w)->text().isEmpty());
        QCOMPARE(designation(w)->text(), u"Кольцо A200 ГОСТ 13940-86"_s);
        QCOMPARE(value(w, ringLabel(14))->text(), u"ф200"_s);
        // Twenty-five presses outnumber the longest pasted text, "1" followed by twenty zeros,
        // which is twenty-one characters.
        eraseText(count(w), 25);
        typeKeys(count(w), u"1"_s);
        // With a count of 1 the mass at size 200 is 0,1538, a thousandth of the 153,8 that "shafts
        // 200" shows at the opening count of 1000.
        QCOMPARE(massResult(w)->text(), u"0,1538"_s);
        // Clearing and retyping the count must raise no message.
        QVERIFY(testing_support::takeMessages().isEmpty());
    }

    // A class or steel shortened with Backspace names no entry: neither a
    // designation nor a mass for it; picking an entry again computes both.
    void shortenedChoice_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("entry");
        QTest::newRow("class") << "accuracyClass" << "B";
        QTest::newRow("steel") << "steels" << "60С2А";
        QTest::newRow("execution") << "executionList" << "2";
    }
    void shortenedChoice()
    {
        QFETCH(QString, name);
        QFETCH(QString, entry);
        QWidget* w = open(kWindow);
        QComboBox* combo = choiceList(w, name);
        // One Backspace after End drops the last character of the combo's text, which leaves a
        // text that matches no entry.
        eraseText(combo, 1);
        QVERIFY(massResult(w)->text().isEmpty());
        QVERIFY(designation(w)->text().isEmpty());
        // The letters cannot be typed back.
        typeKeys(combo, entry);
        QVERIFY(designation(w)->text().isEmpty());
        // Picking from the list, rather than typing, restores an entry. That brings back the mass
        // and a designation that contains the entry.
        pickEntry(combo, entry);
        QVERIFY(!massResult(w)->text().isEmpty());
        QVERIFY(designation(w)->text().contains(entry));
    }
};

} // namespace retaining_rings_window_test

using retaining_rings_window_test::RetainingRingsWindowTest;
LARBEN_TEST_MAIN(RetainingRingsWindowTest)
#include "test_retaining_rings_window.moc"
