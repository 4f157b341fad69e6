#include "tests/fasteners/window_test_helpers.h"
#include "tests/support/test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

using fastener_test::entries;

QImage sketchOf(const QString& file) { return fastener_test::sketchImage(file, 4005, 2400); }

} // namespace

class WoodScrewsWindowTest : public QObject {
    Q_OBJECT

    QWidget* w = nullptr;

    QComboBox* combo(const char* name) const { return child<QComboBox>(w, QString::fromUtf8(name)); }
    QLabel* label(const char* name) const { return child<QLabel>(w, QString::fromUtf8(name)); }
    QLineEdit* field(const char* name) const { return child<QLineEdit>(w, QString::fromUtf8(name)); }

    QImage shownSketch() const { return label("Рисунок1")->pixmap().toImage(); }

    void clickStandard(const QString& option)
    {
        QTest::mouseClick(child<QRadioButton>(w, option), Qt::LeftButton, {}, QPoint(6, 8));
    }

    void retype(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        while (!box->text().isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        testing_support::typeKeys(box, text);
    }

private slots:
    void init()
    {
        w = testing_support::open(u"ФормаШурупы"_s);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    void cleanup()
    {
        testing_support::closeAllWindows();
        QVERIFY(testing_support::takeMessages().isEmpty());
    }

    void opensOnTheFirstScrewOf1144()
    {
        QVERIFY(child<QRadioButton>(w, u"О1144"_s)->isChecked());
        QCOMPARE(combo("Комбо2")->currentText(), u"1,6"_s);
        QCOMPARE(entries(combo("Комбо3")), (QStringList { u"7"_s, u"10"_s, u"13"_s }));
        QCOMPARE(combo("Комбо3")->currentText(), u"7"_s);
        QCOMPARE(entries(combo("Комбо1")), (QStringList { u"1"_s, u"2"_s, u"3"_s, u"4"_s }));
        QCOMPARE(combo("Комбо1")->currentText(), u"1"_s);
        QCOMPARE(combo("Комбо4")->currentText(), u"сталь"_s);
        QCOMPARE(field("K")->text(), u"1000"_s);
        QCOMPARE(label("Метка1")->text(), u"1,1"_s);
        QCOMPARE(label("Метка2")->text(), u"ф1,6"_s);
        QCOMPARE(label("Метка3")->text(), u"ф3,2"_s);
        QCOMPARE(label("Метка5")->text(), u"7"_s);
        QVERIFY(label("Метка4")->isHidden());
        QCOMPARE(field("Текст1")->text(), u"Шуруп 1 - 1,6x7 ГОСТ 1144-80"_s);
        QCOMPARE(field("MMMM")->text(), u"0,13"_s);
        QCOMPARE(shownSketch(), sketchOf(u"wood_screw_1144_1.svg"_s));
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    }

    // The option, its small picture and its caption each choose the
    // standard; the cascade brings its first diameter, length and execution.
    void standardByOptionPictureOrCaption_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("headHeight");
        QTest::addColumn<bool>("dome");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QString>("sketch");
        QTest::newRow("countersunk by its option")
            << u"О1145"_s << u"О1145"_s << u"ф3"_s << u"0,96"_s << false << u"Шуруп 1 - 1,6x7 ГОСТ 1145-80"_s
            << u"0,09"_s << u"wood_screw_1145_1.svg"_s;
        QTest::newRow("semi-countersunk by its picture")
            << u"И1146"_s << u"О1146"_s << u"ф3"_s << u"0,96 max"_s << true << u"Шуруп 1 - 1,6x7 ГОСТ 1146-80"_s
            << u"0,1"_s << u"wood_screw_1146_1.svg"_s;
        QTest::newRow("hexagon head by its caption")
            << u"М4"_s << u"О11473"_s << u"S10"_s << u"4"_s << false << u"Шуруп 6x20 ГОСТ 11473-75"_s << u"5,01"_s
            << u"wood_screw_11473_1.svg"_s;
    }
    void standardByOptionPictureOrCaption()
    {
        QFETCH(QString, control);
        QFETCH(QString, option);
        QFETCH(bool, dome);
        QWidget* target = child<QWidget>(w, control);
        if (qobject_cast<QRadioButton*>(target))
            clickStandard(control);
        else
            QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        QVERIFY(child<QRadioButton>(w, option)->isChecked());
        QTEST(label("Метка3")->text(), "head");
        QTEST(label("Метка1")->text(), "headHeight");
        QCOMPARE(label("Метка4")->isVisible(), dome);
        if (dome)
            QCOMPARE(label("Метка4")->text(), u"0,4"_s);
        const bool executions = option != u"О11473"_s;
        QCOMPARE(combo("Комбо1")->isVisible(), executions);
        QCOMPARE(label("Метка12")->isVisible(), executions);
        QCOMPARE(combo("Комбо1")->count(), executions ? 4 : 0);
        QTEST(field("Текст1")->text(), "designation");
        QTEST(field("MMMM")->text(), "mass");
        QFETCH(QString, sketch);
        QCOMPARE(shownSketch(), sketchOf(sketch));
    }

    void switchingTheStandardRefillsTheDiameters()
    {
        clickStandard(u"О11473"_s);
        testing_support::pickEntry(combo("Комбо2"), u"12"_s);
        clickStandard(u"О1144"_s);
        QCOMPARE(combo("Комбо2")->currentText(), u"1,6"_s);
        QCOMPARE(combo("Комбо2")->count(), 10);
        QCOMPARE(field("Текст1")->text(), u"Шуруп 1 - 1,6x7 ГОСТ 1144-80"_s);
    }

    // A length above 22 mm offers executions 1 and 3, 22 mm or less all
    // four; the first is chosen and the drawing follows the execution.
    void executionsFollowThePickedLength()
    {
        testing_support::pickEntry(combo("Комбо2"), u"3"_s);
        QCOMPARE(entries(combo("Комбо3")),
            (QStringList { u"10"_s, u"13"_s, u"16"_s, u"18"_s, u"20"_s, u"22"_s, u"25"_s, u"30"_s }));
        testing_support::pickEntry(combo("Комбо1"), u"4"_s);
        QCOMPARE(shownSketch(), sketchOf(u"wood_screw_1144_4.svg"_s));
        testing_support::pickEntry(combo("Комбо3"), u"25"_s);
        QCOMPARE(entries(combo("Комбо1")), (QStringList { u"1"_s, u"3"_s }));
        QCOMPARE(combo("Комбо1")->currentText(), u"1"_s);
        QCOMPARE(shownSketch(), sketchOf(u"wood_screw_1144_1.svg"_s));
        testing_support::pickEntry(combo("Комбо1"), u"3"_s);
        QCOMPARE(field("Текст1")->text(), u"Шуруп 3 - 3x25 ГОСТ 1144-80"_s);
        QCOMPARE(shownSketch(), sketchOf(u"wood_screw_1144_3.svg"_s));
        testing_support::pickEntry(combo("Комбо3"), u"22"_s);
        QCOMPARE(entries(combo("Комбо1")), (QStringList { u"1"_s, u"2"_s, u"3"_s, u"4"_s }));
        QCOMPARE(field("Текст1")->text(), u"Шуруп 1 - 3x22 ГОСТ 1144-80"_s);
    }

    void massOfMaterialAndQuantity_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("mass");
        QTest::newRow("brass") << u"1,6"_s << u"7"_s << u"латунь"_s << u"1000"_s << u"0,14"_s;
        QTest::newRow("one screw") << u"1,6"_s << u"7"_s << u"сталь"_s << u"1"_s << u"0,0001"_s;
        QTest::newRow("between the lengths") << u"6"_s << u"50"_s << u"сталь"_s << u"1000"_s << u"10,1"_s;
        QTest::newRow("250 in brass") << u"6"_s << u"50"_s << u"латунь"_s << u"250"_s << u"2,72"_s;
        QTest::newRow("none") << u"6"_s << u"50"_s << u"сталь"_s << u"0"_s << u"0"_s;
    }
    void massOfMaterialAndQuantity()
    {
        QFETCH(QString, diameter);
        QFETCH(QString, length);
        QFETCH(QString, material);
        QFETCH(QString, quantity);
        testing_support::pickEntry(combo("Комбо2"), diameter);
        testing_support::pickEntry(combo("Комбо3"), length);
        testing_support::pickEntry(combo("Комбо4"), material);
        retype(field("K"), quantity);
        QTEST(field("MMMM")->text(), "mass");
    }

    void hexagonHeadMass()
    {
        QTest::mouseClick(label("И11473"), Qt::LeftButton, {}, label("И11473")->rect().center());
        testing_support::pickEntry(combo("Комбо2"), u"20"_s);
        testing_support::pickEntry(combo("Комбо3"), u"200"_s);
        QCOMPARE(field("MMMM")->text(), u"411"_s);
        testing_support::pickEntry(combo("Комбо4"), u"латунь"_s);
        QCOMPARE(field("MMMM")->text(), u"444"_s);
        QCOMPARE(field("Текст1")->text(), u"Шуруп 20x200 ГОСТ 11473-75"_s);
    }

    // An empty quantity empties the mass alone; one pasted that is no number
    // leaves no mass of another quantity either.
    void quantityThatGivesNoMass_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::newRow("emptied") << QString();
        QTest::newRow("pasted letters") << u"сто"_s;
        QTest::newRow("pasted negative") << u"-5"_s;
    }
    void quantityThatGivesNoMass()
    {
        QFETCH(QString, pasted);
        testing_support::pickEntry(combo("Комбо2"), u"2"_s);
        if (pasted.isEmpty())
            retype(field("K"), QString());
        else
            testing_support::pasteText(field("K"), pasted);
        QVERIFY(field("MMMM")->text().isEmpty());
        QCOMPARE(label("Метка3")->text(), u"ф4"_s);
        QCOMPARE(field("Текст1")->text(), u"Шуруп 1 - 2x7 ГОСТ 1144-80"_s);
        retype(field("K"), u"2000"_s);
        QCOMPARE(field("MMMM")->text(), u"0,4"_s);
    }

    void quantityTakesDigitsOnly()
    {
        retype(field("K"), u"1,5a-7"_s);
        QCOMPARE(field("K")->text(), u"157"_s);
    }

    // A list text shortened with Backspace matches no entry: nothing
    // computed for the entry it was stays on screen.
    void shortenedListTextEmptiesWhatItFeeds_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("headLabels");
        QTest::newRow("diameter") << u"Комбо2"_s << false;
        QTest::newRow("length") << u"Комбо3"_s << true;
        QTest::newRow("execution") << u"Комбо1"_s << true;
        QTest::newRow("material") << u"Комбо4"_s << true;
    }
    void shortenedListTextEmptiesWhatItFeeds()
    {
        QFETCH(QString, list);
        QFETCH(bool, headLabels);
        testing_support::pickEntry(combo("Комбо2"), u"2,5"_s);
        testing_support::pickEntry(combo("Комбо3"), u"16"_s);
        auto* box = child<QComboBox>(w, list);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Backspace);
        QVERIFY(field("MMMM")->text().isEmpty());
        QCOMPARE(!label("Метка3")->text().isEmpty(), headLabels);
        if (list != u"Комбо4"_s)
            QVERIFY(field("Текст1")->text().isEmpty());
        // Letters other than Backspace do not reach the list.
        testing_support::typeKeys(box, u"6x"_s);
        QVERIFY(field("MMMM")->text().isEmpty());
    }

    // The mass is a result: typed characters do not reach it, so only its
    // number goes to register X.
    void massTakesNoTypedCharacter()
    {
        QLineEdit* mass = field("MMMM");
        QCOMPARE(mass->text(), u"0,13"_s);
        mass->setFocus();
        mass->home(false);
        testing_support::typeKeys(mass, u"abc"_s);
        QCOMPARE(mass->text(), u"0,13"_s);
        QLineEdit* x = child<QLineEdit>(testing_support::open(u"Форма1"_s), u"Поле1"_s);
        x->setText(u"7"_s);
        QTest::mouseDClick(mass, Qt::LeftButton);
        QCOMPARE(x->text(), u"0,13"_s);
    }

    void pinComputesAgainWithTheSameResult()
    {
        const QString mass = field("MMMM")->text();
        QWidget* pin = label("Рисунок3");
        QTest::mouseClick(pin, Qt::LeftButton, {}, pin->rect().center());
        QVERIFY(!(w->windowFlags() & Qt::WindowStaysOnTopHint));
        QCOMPARE(field("MMMM")->text(), mass);
    }
};

LARBEN_TEST_MAIN(WoodScrewsWindowTest)
#include "test_wood_screws_window.moc"
