/*
 * Drives the form-and-position tolerances window as a user would, through reader helpers that find
 * its controls. Each test opens kWindow, changes the kind, interval and degree boxes by picking
 * entries, typing, pasting or pressing Backspace, then compares what the window shows. The checks
 * read the shown value and unit together, the interval-set and table labels as one "set table"
 * pair, and the outer height in twips, which changes as the notes box shows or hides. Cleanup
 * closes every window after each test function, so each test starts from the first look, and each
 * _data function feeds rows whose columns its test fetches in the same order.
 */
#include "common/ui/twips_ui.h"
#include "common/ui/window_frame_ui.h"
#include "tests/support/window_readers.h"
#include "tolerances/form_position_tolerances_readers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace form_position_tolerances_window_test {

using namespace form_position_tolerances_controls;
using testing_support::entries;
using testing_support::open;
using testing_support::pasteText;
using testing_support::pickEntry;
using testing_support::typeKeys;
using window_readers::backspace;

// Value and unit as they read side by side.
QString valueWithUnit(QWidget* w)
{
    // Trimmed so that an empty value beside an empty unit reads as an empty string, not a lone
    // blank: "12" and "мкм" give "12 мкм", while two empty labels give "".
    return (toleranceValue(w)->text() + u' ' + unitLabel(w)->text()).trimmed();
}
QString kindState(QWidget* w)
{
    // Reads "4 4" for the kind shown at first look and "3 1" for flatness.
    return intervalSetState(w)->text() + u' ' + tableState(w)->text();
}
// The outer height in twips (15 to a pixel).
int heightTw(QWidget* w) { return int(toTwips(outerSize(w).height()) + 0.5); }

class FormPositionTolerancesWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function, so a window left open by one test never carries its choices
    // into the next.
    void cleanup() { testing_support::closeAllWindows(); }

    void firstLook()
    {
        QWidget* w = open(kWindow);
        QCOMPARE(w->windowTitle(), u"Допуски формы и расположения"_s);
        QCOMPARE(toleranceKind(w)->currentText(), u"радиального биения"_s);
        QCOMPARE(entries(toleranceKind(w)).size(), 13);
        QCOMPARE(sizeInterval(w)->currentText(), u"до 3"_s);
        QCOMPARE(entries(sizeInterval(w)).size(), 12);
        QCOMPARE(accuracyDegree(w)->currentText(), u"7"_s);
        QCOMPARE(entries(accuracyDegree(w)).size(), 16);
        QCOMPARE(valueWithUnit(w), u"12 мкм"_s);
        QCOMPARE(kindState(w), u"4 4"_s);
        QCOMPARE(heightTw(w), 4095); // 4100 twips to the nearest pixel
        QCOMPARE(w->width(), tw(4965));
        QVERIFY(notes(w)->isVisible());
        // value() on the split list gives an empty string for a missing line, so notes that are
        // too short fail the comparison instead of reading past the end.
        const QStringList lines = notes(w)->toPlainText().split(u'\n');
        QCOMPARE(lines.value(0), u"   1.Допуски распространяются также на "_s);
        QCOMPARE(lines.value(8), u"делением их значений пополам."_s);
    }

    // A kind refills the interval list from its first entry, keeps the
    // degree, and sets height and notes by its table.
    void kindSetsListValueAndHeight_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("notesShown");
        // Flatness and parallelism switch to interval set 3, whose 16 entries start at "до 10".
        // Roundness keeps set 4 but uses another table. Coaxiality has the same "4 4" state as the
        // start, so only the reset interval brings its value back to 12 мкм.
        QTest::newRow("flatness") << "плоскостности" << "3 1" << "до 10" << 16 << "4 мкм" << false;
        QTest::newRow("parallelism") << "параллельности" << "3 2" << "до 10" << 16 << "6 мкм" << false;
        QTest::newRow("roundness") << "круглости" << "4 3" << "до 3" << 12 << "5 мкм" << false;
        QTest::newRow("coaxiality, same list") << "соосности" << "4 4" << "до 3" << 12 << "12 мкм" << true;
    }

    void kindSetsListValueAndHeight()
    {
        QFETCH(QString, kind);
        QFETCH(QString, state);
        QFETCH(QString, first);
        QFETCH(int, count);
        QFETCH(QString, value);
        QFETCH(bool, notesShown);
        QWidget* w = open(kWindow);
        // A later interval is chosen first so that the reset to the first entry can be seen: at
        // degree 7 this interval reads 30 мкм and the first reads 12 мкм.
        pickEntry(sizeInterval(w), u"свыше 30 до 50"_s);
        QCOMPARE(valueWithUnit(w), u"30 мкм"_s);
        pickEntry(toleranceKind(w), kind);
        QCOMPARE(kindState(w), state);
        QCOMPARE(sizeInterval(w)->currentText(), first);
        QCOMPARE(entries(sizeInterval(w)).size(), count);
        QCOMPARE(accuracyDegree(w)->currentText(), u"7"_s);
        QCOMPARE(valueWithUnit(w), value);
        QCOMPARE(notes(w)->isVisible(), notesShown);
        // In these rows only table 4 shows the notes, and hiding them takes 1200 twips off the
        // height, from 4095 to 2895.
        QCOMPARE(heightTw(w), notesShown ? 4095 : 2895);
        QCOMPARE(w->width(), tw(4965));
    }

    void choicesLookUpTheirCell_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("degree");
        QTest::addColumn<QString>("value");
        // In the first interval, degrees 12 and 13 fall on either side of the switch from
        // micrometres to millimetres: 120 мкм, then 0,2 мм.
        QTest::newRow("degree 12 in µm") << "радиального биения" << "до 3" << "12" << "120 мкм";
        QTest::newRow("degree 13 in mm") << "радиального биения" << "до 3" << "13" << "0,2 мм";
        QTest::newRow("table 2 largest") << "торцевого биения" << "свыше 6300 до 10000" << "16" << "12 мм";
        QTest::newRow("table 3 largest") << "цилиндричности" << "свыше 1600 до 2500" << "1" << "4 мкм";
        QTest::newRow("table 1 degree 16") << "прямолинейности" << "до 10" << "16" << "0,25 мм";
    }

    void choicesLookUpTheirCell()
    {
        QFETCH(QString, kind);
        QFETCH(QString, interval);
        QFETCH(QString, degree);
        QFETCH(QString, value);
        QWidget* w = open(kWindow);
        pickEntry(toleranceKind(w), kind);
        pickEntry(sizeInterval(w), interval);
        pickEntry(accuracyDegree(w), degree);
        QCOMPARE(valueWithUnit(w), value);
        // An interval or degree choice leaves the list as it is.
        QCOMPARE(sizeInterval(w)->currentText(), interval);
    }

    void typingChangesNothing()
    {
        QWidget* w = open(kWindow);
        // The same keys go to the editable part of each of the three boxes and to the value and
        // notes boxes. The mix of digits, Cyrillic letters, comma, point and blank would alter any
        // box that accepted typing.
        for (QWidget* field : QList<QWidget*> { toleranceKind(w)->lineEdit(), sizeInterval(w)->lineEdit(),
                 accuracyDegree(w)->lineEdit(), toleranceValue(w), notes(w) })
            typeKeys(field, u"12аб,. "_s);
        // Every text still matches the first look, so the typed keys left each choice and its
        // value as they were.
        QCOMPARE(toleranceKind(w)->currentText(), u"радиального биения"_s);
        QCOMPARE(accuracyDegree(w)->currentText(), u"7"_s);
        QCOMPARE(valueWithUnit(w), u"12 мкм"_s);
        QVERIFY(notes(w)->toPlainText().startsWith(u"   1.Допуски"_s));
    }

    // What shows always belongs to the texts on screen: a text edited to
    // name no cell empties value and unit at once, never dividing an old
    // value again.
    void editedTextsAreLookedUpAtOnce()
    {
        QWidget* w = open(kWindow);
        // Degree 16 reads 0,8 мм. One Backspace cuts it to "1", which names degree 1 and shows 0,8
        // мкм; a second leaves no degree and no value.
        pickEntry(accuracyDegree(w), u"16"_s);
        QCOMPARE(valueWithUnit(w), u"0,8 мм"_s);
        backspace(accuracyDegree(w));
        QCOMPARE(accuracyDegree(w)->currentText(), u"1"_s);
        QCOMPARE(valueWithUnit(w), u"0,8 мкм"_s);
        backspace(accuracyDegree(w));
        QCOMPARE(valueWithUnit(w), QString());
        // An interval chosen while the degree is empty still shows nothing until a whole degree is
        // picked: 14 in "свыше 3 до 10" then gives 0,4 мм.
        pickEntry(sizeInterval(w), u"свыше 3 до 10"_s);
        QCOMPARE(valueWithUnit(w), QString());
        pickEntry(accuracyDegree(w), u"14"_s);
        QCOMPARE(valueWithUnit(w), u"0,4 мм"_s);

        // Cutting the interval text empties the value, and it stays empty even after a new degree.
        // The list still keeps its 12 entries, so editing a text does not refill the list.
        backspace(sizeInterval(w));
        QCOMPARE(valueWithUnit(w), QString());
        pickEntry(accuracyDegree(w), u"15"_s);
        QCOMPARE(valueWithUnit(w), QString());
        QCOMPARE(entries(sizeInterval(w)).size(), 12);

        // A kind cut short: no value; the kind state, height and notes stay
        // those of the kind chosen last.
        pickEntry(toleranceKind(w), u"плоскостности"_s);
        // Flatness resets the interval to "до 10"; with degree 15 still chosen, that reads 0,16
        // мм.
        QCOMPARE(valueWithUnit(w), u"0,16 мм"_s);
        backspace(toleranceKind(w));
        QCOMPARE(valueWithUnit(w), QString());
        pickEntry(sizeInterval(w), u"свыше 10 до 16"_s);
        QCOMPARE(valueWithUnit(w), QString());
        QCOMPARE(kindState(w), u"3 1"_s);
        QCOMPARE(heightTw(w), 2895);
        // Coaxiality brings back interval "до 3" and shows 0,5 мм for degree 15 again.
        pickEntry(toleranceKind(w), u"соосности"_s);
        QCOMPARE(valueWithUnit(w), u"0,5 мм"_s);

        // A degree pasted as "07" is degree 7.
        pasteText(accuracyDegree(w)->lineEdit(), u"07"_s);
        // 12 мкм is the degree 7 value of the first look, which shows that the pasted text reached
        // the lookup.
        QCOMPARE(valueWithUnit(w), u"12 мкм"_s);
    }

    void backspaceInTheBoxes()
    {
        QWidget* w = open(kWindow);
        // The value box takes Backspace at its end and leaves "1", even though typed keys change
        // nothing. A later pick recomputes the value as 20 мкм for degree 8.
        toleranceValue(w)->setFocus();
        toleranceValue(w)->end(false);
        QTest::keyClick(toleranceValue(w), Qt::Key_Backspace);
        QCOMPARE(toleranceValue(w)->text(), u"1"_s);
        pickEntry(accuracyDegree(w), u"8"_s);
        QCOMPARE(valueWithUnit(w), u"20 мкм"_s);

        // Two Backspaces at the end of the notes are followed by a trip through roundness, which
        // hides the notes, and back to coaxiality; the notes are then checked by their closing
        // word.
        notes(w)->setFocus();
        notes(w)->moveCursor(QTextCursor::End);
        QTest::keyClick(notes(w), Qt::Key_Backspace);
        QTest::keyClick(notes(w), Qt::Key_Backspace);
        pickEntry(toleranceKind(w), u"круглости"_s);
        pickEntry(toleranceKind(w), u"соосности"_s);
        QVERIFY(notes(w)->toPlainText().endsWith(u"пополам"_s));
    }
};

} // namespace form_position_tolerances_window_test

using form_position_tolerances_window_test::FormPositionTolerancesWindowTest;
// The test class is declared in this source file, so the moc output included after it supplies the
// code that Q_OBJECT and the private slots need.
LARBEN_TEST_MAIN(FormPositionTolerancesWindowTest)
#include "test_form_position_tolerances_window.moc"
