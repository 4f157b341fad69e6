#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

using testing_support::entries;
using testing_support::open;
using testing_support::pickEntry;
using testing_support::typeKeys;

namespace {

QComboBox* generalKinds(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
QComboBox* generalIntervals(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
QComboBox* generalDegrees(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
QString value(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s)->text(); }
QStringList notes(QWidget* w) { return child<QLabel>(w, u"Метка7"_s)->text().split(u'\n'); }
QString generalKindState(QWidget* w)
{
    return child<QLineEdit>(w, u"Поле0"_s)->text() + u' ' + child<QLineEdit>(w, u"Поле1"_s)->text();
}

void generalPressKey(QComboBox* box, Qt::Key key, int times = 1)
{
    box->setFocus();
    for (int i = 0; i < times; ++i)
        QTest::keyClick(box->lineEdit(), key);
}

} // namespace

class GeneralTolerancesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void firstLook()
    {
        QWidget* w = open(u"Форма63"_s);
        QCOMPARE(w->windowTitle(), u"Неуказанные допуски"_s);
        QCOMPARE(generalKinds(w)->currentText(), u"радиального биения"_s);
        QCOMPARE(entries(generalKinds(w)).size(), 6);
        QCOMPARE(generalIntervals(w)->currentText(), u"до 3"_s);
        QCOMPARE(entries(generalIntervals(w)).size(), 12);
        QCOMPARE(generalDegrees(w)->currentText(), u"12"_s);
        QCOMPARE(value(w), u"0,2"_s);
        QCOMPARE(child<QLabel>(w, u"Метка6"_s)->text(), u"мм"_s);
        QCOMPARE(generalKindState(w), u"4 4"_s);
        // The three notes of the table, each on a line of its own.
        const QStringList lines = notes(w);
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith(u"1. Допуски соосности"_s));
        QVERIFY(lines[2].startsWith(u"3. "_s));
        QVERIFY(!child<QLineEdit>(w, u"Поле0"_s)->isVisibleTo(w));
    }

    // A kind always puts the interval back to the first of its list; the
    // degree stays.
    void kindSetsListNotesAndValue_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("degree");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("noteCount");
        QTest::newRow("perpendicularity") << "перпендикулярности" << "12" << "3 1" << "до 10" << 16 << "0,06" << 2;
        QTest::newRow("axial runout") << "торцевого биения" << "15 - 16" << "3 2" << "до 10" << 16 << "0,1" << 2;
        QTest::newRow("symmetry") << "симметричности" << "17" << "4 3" << "до 3" << 12 << "0,8" << 2;
        QTest::newRow("coaxiality") << "соосности" << "13 - 14" << "4 4" << "до 3" << 12 << "0,3" << 3;
    }

    void kindSetsListNotesAndValue()
    {
        QFETCH(QString, kind);
        QFETCH(QString, degree);
        QFETCH(QString, state);
        QFETCH(QString, first);
        QFETCH(int, count);
        QFETCH(QString, value);
        QFETCH(int, noteCount);
        QWidget* w = open(u"Форма63"_s);
        pickEntry(generalDegrees(w), degree);
        pickEntry(generalIntervals(w), u"свыше 10 до 18"_s);
        pickEntry(generalKinds(w), kind);
        QCOMPARE(generalKindState(w), state);
        QCOMPARE(generalIntervals(w)->currentText(), first);
        QCOMPARE(entries(generalIntervals(w)).size(), count);
        QCOMPARE(generalDegrees(w)->currentText(), degree);
        QCOMPARE(::value(w), value);
        QCOMPARE(notes(w).size(), noteCount);
    }

    void choicesLookUpTheirCell_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("degree");
        QTest::addColumn<QString>("value");
        QTest::newRow("axial runout largest") << "торцевого биения" << "свыше 6300 до 10000" << "17" << "5";
        QTest::newRow("perpendicularity largest") << "перпендикулярности" << "свыше 6300 до 10000" << "17" << "8";
        QTest::newRow("symmetry largest") << "симметричности" << "свыше 1600 до 2500" << "17" << "10";
        QTest::newRow("intersection largest") << "пересечения осей" << "свыше 1600 до 2500" << "17" << "10";
        QTest::newRow("axial runout middle") << "торцевого биения" << "свыше 160 до 250" << "13 - 14" << "0,2";
    }

    void choicesLookUpTheirCell()
    {
        QFETCH(QString, kind);
        QFETCH(QString, interval);
        QFETCH(QString, degree);
        QFETCH(QString, value);
        QWidget* w = open(u"Форма63"_s);
        pickEntry(generalKinds(w), kind);
        pickEntry(generalIntervals(w), interval);
        pickEntry(generalDegrees(w), degree);
        QCOMPARE(::value(w), value);
    }

    void sameListKindStillResetsTheInterval()
    {
        QWidget* w = open(u"Форма63"_s);
        pickEntry(generalDegrees(w), u"15 - 16"_s);
        pickEntry(generalIntervals(w), u"свыше 630 до 1000"_s);
        QCOMPARE(value(w), u"4"_s);
        pickEntry(generalKinds(w), u"соосности"_s);
        QCOMPARE(generalIntervals(w)->currentText(), u"до 3"_s);
        QCOMPARE(value(w), u"0,5"_s);
    }

    // What shows always belongs to the texts on screen: an edited text that
    // names no cell (or no kind) empties the value at once, and a text edited
    // back to an entry counts as choosing it.
    void editedTextsAreLookedUpAtOnce()
    {
        QWidget* w = open(u"Форма63"_s);
        generalDegrees(w)->lineEdit()->end(false);
        generalPressKey(generalDegrees(w), Qt::Key_Backspace);
        QCOMPARE(generalDegrees(w)->currentText(), u"1"_s);
        QCOMPARE(value(w), QString());
        pickEntry(generalIntervals(w), u"свыше 3 до 10"_s);
        QCOMPARE(value(w), QString());
        // A kind chosen with a typed degree: no value for it either.
        pickEntry(generalKinds(w), u"перпендикулярности"_s);
        QCOMPARE(value(w), QString());
        typeKeys(generalDegrees(w)->lineEdit(), u"7"_s);
        QCOMPARE(value(w), u"0,25"_s);

        // The kind cut short names no kind: no value; its state stays.
        generalKinds(w)->lineEdit()->end(false);
        generalPressKey(generalKinds(w), Qt::Key_Backspace);
        QCOMPARE(value(w), QString());
        QCOMPARE(generalKindState(w), u"3 1"_s);
        typeKeys(generalKinds(w)->lineEdit(), u"и"_s);
        QCOMPARE(value(w), u"0,25"_s);
        QCOMPARE(generalIntervals(w)->currentText(), u"до 10"_s);

        // An interval typed whole is looked up.
        generalIntervals(w)->lineEdit()->selectAll();
        typeKeys(generalIntervals(w)->lineEdit(), u"свыше 10 до 16"_s);
        QCOMPARE(value(w), u"0,3"_s);
        generalIntervals(w)->lineEdit()->home(false);
        generalPressKey(generalIntervals(w), Qt::Key_Delete);
        QCOMPARE(value(w), QString());
    }

    void pointLocale()
    {
        QLocale::setDefault(QLocale(u"en_US"_s));
        QWidget* w = open(u"Форма63"_s);
        QCOMPARE(value(w), u"0.2"_s);
        QLocale::setDefault(QLocale(u"ru_RU"_s));
    }
};

LARBEN_TEST_MAIN(GeneralTolerancesWindowTest)
#include "test_general_tolerances_window.moc"
