// The turned-part window: rows added and removed with their keys, sizes
// typed key by key, kinds and tapers picked from their opened lists.
#include "common/ui/twips_ui.h"
#include "common/ui/window_frame_ui.h"
#include "tests/geometry/extras/turned_part_controls.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

using testing_support::pickEntry;
using testing_support::retype;

namespace turned_part_window_test {

using namespace turned_part_controls;

// The boxes whose text can make the part uncomputable.
enum class Box { FirstTaper, PartCount, FirstDiameter, Material };

} // namespace turned_part_window_test

// Lets Box serve as a QTest data column (addColumn and QFETCH). The macro must stand outside any
// namespace, hence the namespace is closed around it.
Q_DECLARE_METATYPE(turned_part_window_test::Box)

namespace turned_part_window_test {

// Each test gets a fresh window in w from init(), and cleanup() closes it. The tests drive the
// window only through clicks and typed keys, then read the result boxes as the user sees them.
class TurnedPartWindowTest : public QObject {
    Q_OBJECT

    QWidget* w = nullptr;

    // The result boxes hold decimal-comma texts such as "1,541". An empty text means the window
    // could not compute the part.
    QString mass() const { return massResult(w)->text(); }
    QString length() const { return shaftLengthResult(w)->text(); }
    static void click(QPushButton* key) { QTest::mouseClick(key, Qt::LeftButton); }
    // Counts the rows that would be visible when the window is shown, over the 15 rows the window
    // provides. isVisibleTo() gives a bool, which adds as 0 or 1.
    int shownRows() const
    {
        int shown = 0;
        for (int i = 0; i < 15; ++i)
            shown += rowFrame(w, i)->isVisibleTo(w);
        return shown;
    }
    // retype() empties each box before typing, so an earlier value never joins the new one.
    void typeRow(int row, const QString& d, const QString& l)
    {
        retype(diameter(w, row), d);
        // Qualified, because the member length() hides the free reader of the same name inside the
        // class.
        retype(turned_part_controls::length(w, row), l);
    }
    // Maps a data-table column value to its widget. Material leaves the switch and falls to the
    // return below it, so every enumerator yields a widget.
    QWidget* box(Box which) const
    {
        switch (which) {
        case Box::FirstTaper:
            return taperList(w, 0);
        case Box::PartCount:
            return partCount(w);
        case Box::FirstDiameter:
            return diameter(w, 0);
        case Box::Material:
            break;
        }
        return materialList(w);
    }

private slots:
    // Drains the messages collected while the window opened, so each test compares only the
    // messages its own clicks raise.
    void init()
    {
        w = openTurnedPart();
        testing_support::takeMessages();
    }
    void cleanup()
    {
        // Closing every window and draining the queue keeps one test's windows and messages from
        // reaching the next.
        testing_support::closeAllWindows();
        testing_support::takeMessages();
    }

    void opensWithOneShaftRow()
    {
        QCOMPARE(w->windowTitle(), u"Тело вращения"_s);
        QCOMPARE(shownRows(), 1);
        QCOMPARE(kindList(w, 0)->currentText(), u"вал"_s);
        QCOMPARE(taperList(w, 0)->currentText(), u"нет"_s);
        QCOMPARE(taperList(w, 0)->count(), 36);
        QCOMPARE(count(w, 0)->text(), u"1"_s);
        QCOMPARE(materialList(w)->currentText(), u"сталь"_s);
        // With no sizes typed, both results read "0" rather than empty.
        QCOMPARE(mass(), u"0"_s);
        QCOMPARE(length(), u"0"_s);
    }

    void shaftTaperAndBore()
    {
        // Steel shaft 50 by 100: π·25²·100 mm³ = 196,35 cm³, and at 7,85 g/cm³ that is 1,541 kg.
        typeRow(0, u"50"_s, u"100"_s);
        QCOMPARE(mass(), u"1,541"_s);
        QCOMPARE(length(), u"100"_s);
        pickEntry(taperList(w, 0), u"1 : 10"_s);
        QCOMPARE(mass(), u"1,254"_s);
        pickEntry(taperList(w, 0), u"нет"_s);
        click(addRowButton(w));
        pickEntry(kindList(w, 1), u"отв."_s);
        typeRow(1, u"20"_s, u"100"_s);
        // The bore takes away π·10²·100 mm³ = 31,416 cm³, or 0,247 kg: 1,541 − 0,247 = 1,295.
        QCOMPARE(mass(), u"1,295"_s);
        QCOMPARE(length(), u"100"_s);
        // Two parts: 2 x 1,29473 kg; the length stays that of one part.
        retype(partCount(w), u"2"_s);
        QCOMPARE(mass(), u"2,589"_s);
        QCOMPARE(length(), u"100"_s);
        // A removed row keeps its values and counts again when shown.
        click(removeRowButton(w));
        // The remove key hides the last row, which is the bore, so the mass goes back to 2 × 1,541
        // = 3,083.
        QCOMPARE(mass(), u"3,083"_s);
        click(addRowButton(w));
        QCOMPARE(diameter(w, 1)->text(), u"20"_s);
        QCOMPARE(mass(), u"2,589"_s);
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
    }

    void uncomputableInputsEmptyBothResults_data()
    {
        QTest::addColumn<Box>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sound");
        // Each row pairs a text that leaves the part uncomputable with a text that makes it
        // computable again. Every pair ends at the 1,541 kg of the 50 by 100 steel shaft.
        QTest::newRow("taper beyond a point") << Box::FirstTaper << "170"
                                              << "0";
        QTest::newRow("empty count of parts") << Box::PartCount << ""
                                              << "1";
        QTest::newRow("empty diameter") << Box::FirstDiameter << ""
                                        << "50";
        // The material box takes a typed density. A lone comma is no number, and 7,85 restores
        // steel.
        QTest::newRow("material no number") << Box::Material << ","
                                            << "7,85";
    }

    void uncomputableInputsEmptyBothResults()
    {
        QFETCH(Box, box);
        QFETCH(QString, text);
        QFETCH(QString, sound);
        typeRow(0, u"50"_s, u"100"_s);
        QWidget* target = this->box(box);
        retype(target, text);
        QCOMPARE(mass(), QString());
        QCOMPARE(length(), QString());
        // The box that was emptied is retyped, so the test also proves the results return after an
        // uncomputable input.
        retype(target, sound);
        QCOMPARE(mass(), u"1,541"_s);
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
    }

    // Every entry of the material list weighs the part, each at a density of
    // its own.
    void everyMaterialWeighs()
    {
        typeRow(0, u"50"_s, u"100"_s);
        QStringList masses;
        for (const QString& material : testing_support::entries(materialList(w))) {
            pickEntry(materialList(w), material);
            // qPrintable(material) names the failing entry in the test log.
            QVERIFY2(!mass().isEmpty(), qPrintable(material));
            QVERIFY2(!masses.contains(mass()), qPrintable(material));
            masses << mass();
        }
        // A list of one material would pass the distinctness check trivially, so at least two
        // masses are required.
        QVERIFY(masses.size() > 1);
    }

    // A kind shortened with Backspace is neither kind: no results.
    void editedKindEmptiesTheResults()
    {
        typeRow(0, u"50"_s, u"100"_s);
        QComboBox* kind = kindList(w, 0);
        // The key clicks go to the combo box's line edit. End puts the caret after the last
        // letter, so Backspace removes exactly that letter.
        kind->setFocus();
        QTest::keyClick(kind->lineEdit(), Qt::Key_End);
        QTest::keyClick(kind->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(kind->currentText(), u"ва"_s);
        QCOMPARE(mass(), QString());
        pickEntry(kind, u"вал"_s);
        QCOMPARE(mass(), u"1,541"_s);
    }

    void rowsFromOneToFifteen()
    {
        const auto outerHeight = [this] { return outerSize(w).height(); };
        // The window keeps this outer height through the tenth row. It then grows by 70 for the
        // eleventh and by 375 for each row after that: 5205, 5275, 5650, …, 6775 for 15 rows.
        QCOMPARE(outerHeight(), tw(5205));
        click(removeRowButton(w));
        // Removing the only row is refused with a message, and the row stays.
        QCOMPARE(testing_support::takeMessageTexts(), QStringList { u"должен быть хотя бы 1 элемент!"_s });
        QCOMPARE(shownRows(), 1);
        const int heights[] = { 5205, 5205, 5205, 5205, 5205, 5205, 5205, 5205, 5205, 5275, 5650, 6025, 6400, 6775 };
        for (const int height : heights) {
            click(addRowButton(w));
            QCOMPARE(outerHeight(), tw(height));
        }
        QCOMPARE(shownRows(), 15);
        // The added rows have no sizes typed, so the mass stays 0.
        QCOMPARE(mass(), u"0"_s);
        // A sixteenth row is refused with a message, and the count stays 15.
        click(addRowButton(w));
        QCOMPARE(testing_support::takeMessageTexts(),
            QStringList { u"программой предусмотрено только 15 элементов!"_s });
        QCOMPARE(shownRows(), 15);
        click(removeRowButton(w));
        QCOMPARE(shownRows(), 14);
        // Going from 15 to 14 rows brings back the height of 14 rows, 6400.
        QCOMPARE(outerHeight(), tw(6400));
    }
};

} // namespace turned_part_window_test

using turned_part_window_test::TurnedPartWindowTest;

LARBEN_TEST_MAIN(TurnedPartWindowTest)
#include "test_turned_part_window.moc"
