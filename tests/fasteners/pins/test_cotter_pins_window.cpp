#include "fasteners/pins/cotter_pins.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

QStringList entriesOf(const QComboBox* box)
{
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries << box->itemText(i);
    return entries;
}

} // namespace

class CotterPinsWindowTest : public QObject {
    Q_OBJECT

    QWidget* w = nullptr;

    QComboBox* combo(const char* name) const { return child<QComboBox>(w, QString::fromUtf8(name)); }
    QLabel* label(const char* name) const { return child<QLabel>(w, QString::fromUtf8(name)); }
    QLineEdit* field(const char* name) const { return child<QLineEdit>(w, QString::fromUtf8(name)); }

    QString designation() const { return field("Текст3")->text(); }
    QString mass() const { return field("Текст1")->text(); }
    QStringList sketch() const
    {
        QStringList texts;
        for (const char* name : { "Метка1", "Метка2", "Метка3", "Метка4", "Метка5", "Метка6", "Метка7" })
            texts << label(name)->text();
        return texts;
    }

    void backspace(QComboBox* box, int times)
    {
        box->setFocus();
        QTest::keyClick(box->lineEdit(), Qt::Key_End);
        for (int i = 0; i < times; ++i)
            QTest::keyClick(box, Qt::Key_Backspace);
    }

private slots:
    void init()
    {
        w = testing_support::open(u"Shplinty"_s);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    void cleanup() { testing_support::closeAllWindows(); }

    void opensOnTheSmallestPin()
    {
        QCOMPARE(combo("Комбо4")->currentText(), u"0,6"_s);
        QCOMPARE(entriesOf(combo("Комбо4")), cotterDiameters());
        QCOMPARE(entriesOf(combo("Комбо5")), cotterLengths(u"0,6"_s));
        QCOMPARE(combo("Комбо5")->currentText(), u"4"_s);
        QCOMPARE(combo("Комбо1")->currentText(), u"0"_s);
        QCOMPARE(label("Метка9")->text(), cotterMaterialText(u"0"_s));
        QCOMPARE(entriesOf(combo("Комбо2")), cotterCoatings(u"0"_s));
        QVERIFY(combo("Комбо2")->currentText().isEmpty());
        QVERIFY(label("Метка11")->text().isEmpty());
        QCOMPARE(entriesOf(combo("Комбо3")), cotterThicknesses());
        QCOMPARE(field("Текст2")->text(), u"1000"_s);
        QCOMPARE(sketch(), (QStringList { u"2   "_s, u"4"_s, u"1,6"_s, u"1,6"_s, u"1,6"_s, u"1   "_s, u"0,5 "_s }));
        QCOMPARE(designation(), u"Шплинт 0,6x4 ГОСТ 397-79"_s);
        QCOMPARE(mass(), u"0,0092"_s);
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void choicesFromTheOpenedLists_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("coating");
        QTest::addColumn<QString>("thickness");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("mass");
        QTest::newRow("steel") << u"5"_s << u"28"_s << u"0"_s << QString() << QString()
                               << u"Шплинт 5x28 ГОСТ 397-79"_s << u"4,96"_s;
        QTest::newRow("aluminium alloy") << u"5"_s << u"28"_s << u"4"_s << QString() << QString()
                                         << u"Шплинт 5x28.4 ГОСТ 397-79"_s << u"1,76"_s;
        QTest::newRow("stainless steel") << u"5"_s << u"28"_s << u"2"_s << QString() << QString()
                                         << u"Шплинт 5x28.2 ГОСТ 397-79"_s << u"4,99"_s;
        QTest::newRow("nickel-plated brass") << u"5"_s << u"28"_s << u"3"_s << u"13"_s << u"9"_s
                                             << u"Шплинт 5x28.3.139 ГОСТ 397-79"_s << u"5,35"_s;
        QTest::newRow("steel with zinc, thickness as chosen")
            << u"5"_s << u"28"_s << u"0"_s << u"01"_s << QString() << u"Шплинт 5x28.016 ГОСТ 397-79"_s << u"4,96"_s;
        QTest::newRow("16 with the longer wire") << u"16"_s << u"112"_s << u"0"_s << QString() << QString()
                                                 << u"Шплинт 16x112 ГОСТ 397-79"_s << u"214"_s;
        QTest::newRow("13 with the plain wire") << u"13"_s << u"71"_s << u"0"_s << QString() << QString()
                                                << u"Шплинт 13x71 ГОСТ 397-79"_s << u"92"_s;
    }
    void choicesFromTheOpenedLists()
    {
        QFETCH(QString, diameter);
        QFETCH(QString, length);
        QFETCH(QString, material);
        QFETCH(QString, coating);
        QFETCH(QString, thickness);
        testing_support::pickEntry(combo("Комбо4"), diameter);
        // A new diameter takes its shortest length.
        QCOMPARE(combo("Комбо5")->currentText(), cotterLengths(diameter).first());
        testing_support::pickEntry(combo("Комбо5"), length);
        testing_support::pickEntry(combo("Комбо1"), material);
        if (!coating.isEmpty()) {
            testing_support::pickEntry(combo("Комбо2"), coating);
            QCOMPARE(label("Метка11")->text(), cotterCoatingText(coating));
            QCOMPARE(combo("Комбо3")->currentText(), u"6"_s);
        }
        if (!thickness.isEmpty())
            testing_support::pickEntry(combo("Комбо3"), thickness);
        QCOMPARE(label("Метка2")->text(), length);
        QTEST(designation(), "designation");
        QTEST(mass(), "mass");
    }

    void newMaterialTakesTheCoatingAway()
    {
        testing_support::pickEntry(combo("Комбо2"), u"05"_s);
        testing_support::pickEntry(combo("Комбо3"), u"11"_s);
        QCOMPARE(designation(), u"Шплинт 0,6x4.0511 ГОСТ 397-79"_s);
        testing_support::pickEntry(combo("Комбо1"), u"2"_s);
        QCOMPARE(entriesOf(combo("Комбо2")), QStringList { u"11"_s });
        QVERIFY(combo("Комбо2")->currentText().isEmpty());
        QVERIFY(label("Метка11")->text().isEmpty());
        QVERIFY(combo("Комбо3")->currentText().isEmpty());
        QCOMPARE(label("Метка9")->text(), cotterMaterialText(u"2"_s));
        QCOMPARE(designation(), u"Шплинт 0,6x4.2 ГОСТ 397-79"_s);
        // A thickness alone is no coating.
        testing_support::pickEntry(combo("Комбо3"), u"8"_s);
        QCOMPARE(designation(), u"Шплинт 0,6x4.2 ГОСТ 397-79"_s);
        testing_support::pickEntry(combo("Комбо1"), u"0"_s);
        QCOMPARE(entriesOf(combo("Комбо2")), cotterCoatings(u"0"_s));
    }

    void countAsTyped()
    {
        testing_support::pickEntry(combo("Комбо4"), u"5"_s);
        testing_support::pickEntry(combo("Комбо5"), u"28"_s);
        QLineEdit* count = field("Текст2");
        count->setFocus();
        count->selectAll();
        testing_support::typeKeys(count, u"1x"_s);
        QCOMPARE(count->text(), u"1"_s);
        QCOMPARE(mass(), u"0,005"_s);
        QTest::keyClick(count, Qt::Key_Backspace);
        QVERIFY(mass().isEmpty());
        QCOMPARE(designation(), u"Шплинт 5x28 ГОСТ 397-79"_s);
        testing_support::typeKeys(count, u"0"_s);
        QCOMPARE(mass(), u"0"_s);
    }

    // A text shortened with Backspace or pasted leaves nothing computed for
    // other inputs on screen.
    void editedTextsEmptyWhatTheyFeed()
    {
        testing_support::pickEntry(combo("Комбо4"), u"6,3"_s);
        testing_support::pickEntry(combo("Комбо5"), u"125"_s);
        QVERIFY(!mass().isEmpty());
        // "125" shortened to "12", no length of this diameter.
        backspace(combo("Комбо5"), 1);
        QCOMPARE(label("Метка2")->text(), u"12"_s);
        QCOMPARE(label("Метка7")->text(), u"5,9 "_s);
        QVERIFY(designation().isEmpty());
        QVERIFY(mass().isEmpty());
        // ... and kept so when the count changes.
        testing_support::typeKeys(field("Текст2"), u"0"_s);
        QVERIFY(designation().isEmpty());
        QVERIFY(mass().isEmpty());
        // "6,3" shortened to "6,": no diameter at all.
        backspace(combo("Комбо4"), 1);
        QCOMPARE(sketch(), QStringList(7, QString()));
        QVERIFY(designation().isEmpty());
        QVERIFY(mass().isEmpty());
    }

    void shortenedDiameterThatIsAnotherOne()
    {
        testing_support::pickEntry(combo("Комбо4"), u"16"_s);
        backspace(combo("Комбо4"), 1);
        QCOMPARE(combo("Комбо4")->currentText(), u"1"_s);
        QCOMPARE(entriesOf(combo("Комбо5")), cotterLengths(u"1"_s));
        QCOMPARE(designation(), u"Шплинт 1x6 ГОСТ 397-79"_s);
    }

    void pastedCountOfNoNumber()
    {
        testing_support::pickEntry(combo("Комбо1"), u"3"_s);
        QVERIFY(!mass().isEmpty());
        testing_support::pasteText(field("Текст2"), u"12,5,1"_s);
        QVERIFY(mass().isEmpty());
        QCOMPARE(designation(), u"Шплинт 0,6x4.3 ГОСТ 397-79"_s);
        QVERIFY(testing_support::takeMessages().isEmpty());
    }

    void listsTakeOnlyBackspace()
    {
        for (const char* name : { "Комбо1", "Комбо2", "Комбо3", "Комбо4", "Комбо5" }) {
            QComboBox* box = combo(name);
            const QString before = box->currentText();
            box->setFocus();
            testing_support::typeKeys(box, u"7,"_s);
            QVERIFY2(box->currentText() == before, name);
        }
    }
};

LARBEN_TEST_MAIN(CotterPinsWindowTest)
#include "test_cotter_pins_window.moc"
