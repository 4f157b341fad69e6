#include "common/ui/form_ui.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

using testing_support::entries;
using testing_support::open;
using testing_support::pasteText;
using testing_support::pickEntry;
using testing_support::typeKeys;

namespace {

QComboBox* kinds(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
QComboBox* formIntervals(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
QComboBox* formDegrees(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
QLineEdit* valueBox(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s); }
QPlainTextEdit* notesBox(QWidget* w) { return child<QPlainTextEdit>(w, u"Текст2"_s); }
// Value and unit as they read side by side.
QString shown(QWidget* w)
{
    return (valueBox(w)->text() + u' ' + child<QLabel>(w, u"Метка6"_s)->text()).trimmed();
}
QString kindState(QWidget* w)
{
    return child<QLineEdit>(w, u"Поле0"_s)->text() + u' ' + child<QLineEdit>(w, u"Поле1"_s)->text();
}
// The outer height in twips (15 to a pixel).
int heightTw(QWidget* w) { return int(toTwips(outerSize(w).height()) + 0.5); }

void backspace(QComboBox* box, int times = 1)
{
    box->setFocus();
    box->lineEdit()->end(false);
    for (int i = 0; i < times; ++i)
        QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
}

} // namespace

class FormPositionTolerancesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void firstLook()
    {
        QWidget* w = open(u"Форма64"_s);
        QCOMPARE(w->windowTitle(), u"Допуски формы и расположения"_s);
        QCOMPARE(kinds(w)->currentText(), u"радиального биения"_s);
        QCOMPARE(entries(kinds(w)).size(), 13);
        QCOMPARE(formIntervals(w)->currentText(), u"до 3"_s);
        QCOMPARE(entries(formIntervals(w)).size(), 12);
        QCOMPARE(formDegrees(w)->currentText(), u"7"_s);
        QCOMPARE(entries(formDegrees(w)).size(), 16);
        QCOMPARE(shown(w), u"12 мкм"_s);
        QCOMPARE(kindState(w), u"4 4"_s);
        QCOMPARE(heightTw(w), 4095); // 4100 twips to the nearest pixel
        QCOMPARE(w->width(), tw(4965));
        QVERIFY(notesBox(w)->isVisible());
        const QStringList lines = notesBox(w)->toPlainText().split(u'\n');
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
        QTest::addColumn<bool>("notes");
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
        QFETCH(bool, notes);
        QWidget* w = open(u"Форма64"_s);
        pickEntry(formIntervals(w), u"свыше 30 до 50"_s);
        QCOMPARE(shown(w), u"30 мкм"_s);
        pickEntry(kinds(w), kind);
        QCOMPARE(kindState(w), state);
        QCOMPARE(formIntervals(w)->currentText(), first);
        QCOMPARE(entries(formIntervals(w)).size(), count);
        QCOMPARE(formDegrees(w)->currentText(), u"7"_s);
        QCOMPARE(shown(w), value);
        QCOMPARE(notesBox(w)->isVisible(), notes);
        QCOMPARE(heightTw(w), notes ? 4095 : 2895);
        QCOMPARE(w->width(), tw(4965));
    }

    void choicesLookUpTheirCell_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("degree");
        QTest::addColumn<QString>("value");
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
        QWidget* w = open(u"Форма64"_s);
        pickEntry(kinds(w), kind);
        pickEntry(formIntervals(w), interval);
        pickEntry(formDegrees(w), degree);
        QCOMPARE(shown(w), value);
        // An interval or degree choice leaves the list as it is.
        QCOMPARE(formIntervals(w)->currentText(), interval);
    }

    void typingChangesNothing()
    {
        QWidget* w = open(u"Форма64"_s);
        for (QWidget* field : { static_cast<QWidget*>(kinds(w)->lineEdit()), static_cast<QWidget*>(formIntervals(w)->lineEdit()),
                                static_cast<QWidget*>(formDegrees(w)->lineEdit()), static_cast<QWidget*>(valueBox(w)),
                                static_cast<QWidget*>(notesBox(w)) }) {
            typeKeys(field, u"12аб,. "_s);
        }
        QCOMPARE(kinds(w)->currentText(), u"радиального биения"_s);
        QCOMPARE(formDegrees(w)->currentText(), u"7"_s);
        QCOMPARE(shown(w), u"12 мкм"_s);
        QVERIFY(notesBox(w)->toPlainText().startsWith(u"   1.Допуски"_s));
    }

    // What shows always belongs to the texts on screen: a text edited to
    // name no cell empties value and unit at once, never dividing an old
    // value again.
    void editedTextsAreLookedUpAtOnce()
    {
        QWidget* w = open(u"Форма64"_s);
        pickEntry(formDegrees(w), u"16"_s);
        QCOMPARE(shown(w), u"0,8 мм"_s);
        backspace(formDegrees(w));
        QCOMPARE(formDegrees(w)->currentText(), u"1"_s);
        QCOMPARE(shown(w), u"0,8 мкм"_s);
        backspace(formDegrees(w));
        QCOMPARE(shown(w), QString());
        pickEntry(formIntervals(w), u"свыше 3 до 10"_s);
        QCOMPARE(shown(w), QString());
        pickEntry(formDegrees(w), u"14"_s);
        QCOMPARE(shown(w), u"0,4 мм"_s);

        backspace(formIntervals(w));
        QCOMPARE(shown(w), QString());
        pickEntry(formDegrees(w), u"15"_s);
        QCOMPARE(shown(w), QString());
        QCOMPARE(entries(formIntervals(w)).size(), 12);

        // A kind cut short: no value; the kind state, height and notes stay
        // those of the kind chosen last.
        pickEntry(kinds(w), u"плоскостности"_s);
        QCOMPARE(shown(w), u"0,16 мм"_s);
        backspace(kinds(w));
        QCOMPARE(shown(w), QString());
        pickEntry(formIntervals(w), u"свыше 10 до 16"_s);
        QCOMPARE(shown(w), QString());
        QCOMPARE(kindState(w), u"3 1"_s);
        QCOMPARE(heightTw(w), 2895);
        pickEntry(kinds(w), u"соосности"_s);
        QCOMPARE(shown(w), u"0,5 мм"_s);

        // A degree pasted as "07" is degree 7.
        pasteText(formDegrees(w)->lineEdit(), u"07"_s);
        QCOMPARE(shown(w), u"12 мкм"_s);
    }

    void backspaceInTheBoxes()
    {
        QWidget* w = open(u"Форма64"_s);
        valueBox(w)->setFocus();
        valueBox(w)->end(false);
        QTest::keyClick(valueBox(w), Qt::Key_Backspace);
        QCOMPARE(valueBox(w)->text(), u"1"_s);
        pickEntry(formDegrees(w), u"8"_s);
        QCOMPARE(shown(w), u"20 мкм"_s);

        notesBox(w)->setFocus();
        notesBox(w)->moveCursor(QTextCursor::End);
        QTest::keyClick(notesBox(w), Qt::Key_Backspace);
        QTest::keyClick(notesBox(w), Qt::Key_Backspace);
        pickEntry(kinds(w), u"круглости"_s);
        pickEntry(kinds(w), u"соосности"_s);
        QVERIFY(notesBox(w)->toPlainText().endsWith(u"пополам"_s));
    }
};

LARBEN_TEST_MAIN(FormPositionTolerancesWindowTest)
#include "test_form_position_tolerances_window.moc"
