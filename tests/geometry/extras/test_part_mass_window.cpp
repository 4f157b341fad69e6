// The part-mass window as its user meets it: the element strip, the
// dimensions typed key by key, the material and decimals, "+" and "-".
#include "common/ui/window_registry_ui.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;

using testing_support::open;
using testing_support::retype;
using testing_support::typeKeys;

class PartMassWindowTest : public QObject {
    Q_OBJECT

    QWidget* w = nullptr;

    QLineEdit* field(const char* name) const { return child<QLineEdit>(w, QString::fromUtf8(name)); }
    QLabel* label(const char* name) const { return child<QLabel>(w, QString::fromUtf8(name)); }
    QComboBox* combo(const char* name) const { return child<QComboBox>(w, QString::fromUtf8(name)); }
    QPushButton* key(const char* name) const { return child<QPushButton>(w, QString::fromUtf8(name)); }
    QString mass() const { return field("Масса")->text(); }
    QString total() const { return field("Текст1")->text(); }

    void chooseKind(int kind) { QTest::mouseClick(child<QLabel>(w, u"И1(%1)"_s.arg(kind)), Qt::LeftButton); }
    void click(const char* name) { QTest::mouseClick(key(name), Qt::LeftButton); }

private slots:
    void init()
    {
        w = open(u"Форма3"_s);
        testing_support::takeMessages();
    }
    void cleanup()
    {
        testing_support::closeAllWindows();
        testing_support::takeMessages();
    }

    void opensOnTheRectangularBar()
    {
        QCOMPARE(w->windowTitle(), u"Масса детали (узла)"_s);
        QCOMPARE(combo("Комбо1")->currentText(), u"Сталь конструкционная"_s);
        QCOMPARE(combo("Комбо1")->count(), 59);
        QCOMPARE(combo("Комбо3")->currentText(), u"3"_s);
        QCOMPARE(total(), u"0"_s);
        QCOMPARE(field("Текст2")->text(), u"1"_s);
        QCOMPARE(mass(), QString());
        QVERIFY(field("Высота")->isVisibleTo(w));
        QCOMPARE(label("Метка4")->text(), u"B = "_s);
        for (int i = 0; i < 7; ++i)
            QVERIFY(child<QLabel>(w, u"И1(%1)"_s.arg(i))->isVisibleTo(w));
    }

    // Each kind with the dimensions typed key by key.
    void kindsGiveTheirMass_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("firstCaption");
        QTest::addColumn<bool>("secondShown");
        QTest::addColumn<QString>("mass");
        QTest::newRow("rectangle") << 0 << "10" << "20" << "100" << "B =" << true << "0,157";
        QTest::newRow("hexagon") << 2 << "10" << "" << "1000" << "S =" << false << "0,68";
        QTest::newRow("round") << 3 << "20" << "" << "1000" << "D =" << false << "2,466";
        QTest::newRow("tube by bore, bore too large") << 4 << "20" << "21" << "1000" << "D =" << true << "";
        QTest::newRow("tube by wall") << 5 << "20" << "2" << "1000" << "D =" << true << "0,888";
        QTest::newRow("area") << 6 << "100" << "" << "250" << "F =" << false << "0,196";
    }

    void kindsGiveTheirMass()
    {
        QFETCH(int, kind);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, length);
        QFETCH(QString, firstCaption);
        QFETCH(bool, secondShown);
        QFETCH(QString, mass);
        chooseKind(kind);
        QCOMPARE(label("Метка4")->text(), firstCaption);
        QCOMPARE(field("Высота")->isVisibleTo(w), secondShown);
        QCOMPARE(label("Метка5")->isVisibleTo(w), secondShown);
        typeKeys(field("Ширина"), first);
        if (secondShown)
            typeKeys(field("Высота"), second);
        typeKeys(field("Длина"), length);
        QCOMPARE(this->mass(), mass);
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
    }

    // A hidden second dimension keeps its text and counts again at once.
    void kindChangeKeepsTheHiddenText()
    {
        typeKeys(field("Ширина"), u"10"_s);
        typeKeys(field("Высота"), u"20"_s);
        typeKeys(field("Длина"), u"100"_s);
        chooseKind(1);
        QVERIFY(!field("Высота")->isVisibleTo(w));
        QCOMPARE(field("Высота")->text(), u"20"_s);
        QCOMPARE(mass(), u"0,079"_s);
        chooseKind(0);
        QCOMPARE(label("Метка5")->text(), u"Н ="_s);
        QCOMPARE(mass(), u"0,157"_s);
        // A wall of 20 does not fit a tube of 10.
        chooseKind(5);
        QCOMPARE(label("Метка5")->text(), u"S ="_s);
        QCOMPARE(mass(), QString());
        QVERIFY(field("Ширина")->hasFocus() || !w->isActiveWindow());
    }

    void plusAndMinusKeepTheTotal()
    {
        typeKeys(field("Ширина"), u"10"_s);
        typeKeys(field("Высота"), u"20"_s);
        typeKeys(field("Длина"), u"100"_s);
        retype(field("Текст2"), u"3"_s);
        click("Комманда3");
        QCOMPARE(total(), u"0,471"_s);
        // Taking away more than there is leaves the total as it was.
        retype(field("Текст2"), u"4"_s);
        click("Комманда4");
        QCOMPARE(total(), u"0,471"_s);
        retype(field("Текст2"), u"2"_s);
        click("Комманда4");
        QCOMPARE(total(), u"0,157"_s);
        click("Комманда5");
        QCOMPARE(total(), u"0"_s);
        QCOMPARE(field("Текст2")->text(), u"1"_s);
        QCOMPARE(mass(), u"0,157"_s);
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
    }

    // "+" adds the count times the mass as computed, not as shown, and "-"
    // takes it away again down to 0 (bars of 10 x 20 x 100 of steel weigh
    // 0,157 kg; plywood 10 x 10 x 1250 at 0,8 kg/dm3 weighs 0,1 kg).
    void plusAndMinusUseTheComputedMass_data()
    {
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("shownMass");
        QTest::addColumn<QString>("afterPlus");
        QTest::addColumn<QString>("afterMinus");
        QTest::newRow("1000 steel bars shown at 1 decimal")
            << "20" << "100" << "Сталь конструкционная" << "1" << "1000" << "0,2" << "157" << "0";
        QTest::newRow("1000 steel bars shown at 0 decimals")
            << "20" << "100" << "Сталь конструкционная" << "0" << "1000" << "0" << "157" << "0";
        QTest::newRow("3 plywood boards: taking away leaves 0")
            << "10" << "1250" << "Фанера" << "3" << "3" << "0,1" << "0,3" << "0";
    }
    void plusAndMinusUseTheComputedMass()
    {
        QFETCH(QString, height);
        QFETCH(QString, length);
        QFETCH(QString, material);
        QFETCH(QString, decimals);
        QFETCH(QString, count);
        QFETCH(QString, shownMass);
        QFETCH(QString, afterPlus);
        QFETCH(QString, afterMinus);
        testing_support::pickEntry(combo("Комбо1"), material);
        testing_support::pickEntry(combo("Комбо3"), decimals);
        typeKeys(field("Ширина"), u"10"_s);
        typeKeys(field("Высота"), height);
        typeKeys(field("Длина"), length);
        QCOMPARE(mass(), shownMass);
        retype(field("Текст2"), count);
        click("Комманда3");
        QCOMPARE(total(), afterPlus);
        click("Комманда4");
        QCOMPARE(total(), afterMinus);
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
    }

    // One bar at a time, shown at 1 decimal: the total goes on from 0,157,
    // 0,314 and 0,471, not from the rounded 0,2 and 0,3.
    void theTotalGoesOnFromItsComputedValue()
    {
        testing_support::pickEntry(combo("Комбо3"), u"1"_s);
        typeKeys(field("Ширина"), u"10"_s);
        typeKeys(field("Высота"), u"20"_s);
        typeKeys(field("Длина"), u"100"_s);
        QStringList totals;
        for (int i = 0; i < 3; ++i) {
            click("Комманда3");
            totals << total();
        }
        QCOMPARE(totals, (QStringList { "0,2", "0,3", "0,5" }));
    }

    void decimalsRecomputeTheMass()
    {
        chooseKind(3);
        typeKeys(field("Ширина"), u"20"_s);
        typeKeys(field("Длина"), u"1000"_s);
        testing_support::pickEntry(combo("Комбо3"), u"1"_s);
        QCOMPARE(mass(), u"2,5"_s);
    }

    // A round bar 2 × 3 of steel weighs 0,0000739827 kg: shown at 8
    // decimals, and "+" adds it.
    void aMassBelowTheTenThousandthIsShownAndAdded()
    {
        chooseKind(3);
        testing_support::pickEntry(combo("Комбо3"), u"8"_s);
        typeKeys(field("Ширина"), u"2"_s);
        typeKeys(field("Длина"), u"3"_s);
        QCOMPARE(mass(), u"0,00007398"_s);
        click("Комманда3");
        QCOMPARE(total(), u"0,00007398"_s);
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
    }

    void materialsAndDensities()
    {
        typeKeys(field("Ширина"), u"10"_s);
        typeKeys(field("Высота"), u"20"_s);
        typeKeys(field("Длина"), u"100"_s);
        testing_support::pickEntry(combo("Комбо1"), u"Алюминий"_s);
        QCOMPARE(mass(), u"0,054"_s);
        // Shortening the name on the way to a density empties the mass
        // without a message at every key.
        combo("Комбо1")->setFocus();
        QTest::keyClick(combo("Комбо1")->lineEdit(), Qt::Key_End);
        QTest::keyClick(combo("Комбо1")->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(mass(), QString());
        retype(combo("Комбо1"), u"2"_s);
        QCOMPARE(mass(), u"0,04"_s);
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
        // A typed density that is no number: the message, no mass.
        typeKeys(combo("Комбо1"), u",,"_s);
        QCOMPARE(mass(), QString());
        QCOMPARE(testing_support::takeMessageTexts(), QStringList { inputErrorText() });
        retype(combo("Комбо1"), QString());
        QCOMPARE(mass(), u"0"_s);
    }

    void badInputShowsTheMessage()
    {
        typeKeys(field("Высота"), u"20"_s);
        typeKeys(field("Длина"), u"100"_s);
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
        typeKeys(field("Ширина"), u","_s);
        QCOMPARE(mass(), QString());
        QCOMPARE(testing_support::takeMessageTexts(), QStringList { inputErrorText() });
        QCOMPARE(field("Высота")->text(), u"20"_s);
        // Pasted negative sides are refused in the same way.
        testing_support::pasteText(field("Ширина"), u"-10"_s);
        testing_support::pasteText(field("Высота"), u"-20"_s);
        QCOMPARE(mass(), QString());
        QVERIFY(!testing_support::takeMessageTexts().isEmpty());
    }

    void turnedPartKeyOpensItsWindowInPlace()
    {
        if (!isWindowAvailable(u"TeloW"_s))
            QSKIP("no turned-part window");
        QPointer<QWidget> self = w;
        click("Комманда2");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(self.isNull());
        QWidget* turned = existingWindow(u"TeloW"_s);
        QVERIFY(turned);
        QVERIFY(turned->isVisible());
    }
};

LARBEN_TEST_MAIN(PartMassWindowTest)
#include "test_part_mass_window.moc"
