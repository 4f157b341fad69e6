#include "common/ui/form_ui.h"
#include "fasteners/studs/stud_table.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

QImage sketchOf(const QString& file)
{
    return picture(u":/fasteners/"_s + file, QSize(tw(3135), tw(1575))).toImage();
}

} // namespace

class StudsWindowTest : public QObject {
    Q_OBJECT

    QWidget* w = nullptr;

    QComboBox* combo(const char* name) const { return child<QComboBox>(w, QString::fromUtf8(name)); }
    QLabel* label(const char* name) const { return child<QLabel>(w, QString::fromUtf8(name)); }
    QLineEdit* field(const char* name) const { return child<QLineEdit>(w, QString::fromUtf8(name)); }
    QRadioButton* option(const char* name) const { return child<QRadioButton>(w, QString::fromUtf8(name)); }

    QImage shownSketch() const { return label("Рисунок1")->pixmap().toImage(); }

    // Standard, size and length picked from their opened lists.
    void choose(const QString& standard, const QString& size, const QString& length)
    {
        if (combo("Комбо1")->currentText() != standard)
            testing_support::pickEntry(combo("Комбо1"), standard);
        testing_support::pickEntry(combo("DD"), size);
        testing_support::pickEntry(combo("LL"), length);
    }

    void backspaceAll(QWidget* box, int times)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(box, Qt::Key_Backspace);
    }

private slots:
    void init()
    {
        w = testing_support::open(u"ФормаШпильки"_s);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        testing_support::takeMessages();
    }
    void cleanup()
    {
        testing_support::closeAllWindows();
        testing_support::takeMessages();
    }

    void opensWithNothingChosen()
    {
        QCOMPARE(combo("Комбо1")->currentText(), u"22032-76"_s);
        QCOMPARE(combo("Комбо1")->toolTip(), studStandardKind(u"22032-76"_s));
        QVERIFY(option("Опция3")->isChecked());
        QVERIFY(option("Опция1")->isChecked());
        QCOMPARE(combo("DD")->count(), 20);
        QCOMPARE(combo("DD")->currentText(), QString());
        QCOMPARE(combo("LL")->currentText(), QString());
        QCOMPARE(field("Текст6")->text(), u"1000"_s);
        QCOMPARE(combo("Комбо2")->currentText(), u"сталь"_s);
        QCOMPARE(shownSketch(), sketchOf(u"stud_execution_1.svg"_s));
        for (const char* name : { "Метка4", "Метка6", "Метка7", "Поле1", "Поле6", "Поле7" })
            QVERIFY2(label(name)->text().isEmpty(), name);
        QVERIFY(field("Текст7")->text().isEmpty());
        QVERIFY(field("Текст8")->text().isEmpty());
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void screwInStudOfBothExecutions_data()
    {
        QTest::addColumn<QString>("execution");
        QTest::addColumn<QString>("shank");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QString>("sketch");
        QTest::newRow("plain shank") << u"Опция3"_s << u"ф12"_s << u"Шпилька M12x60 ГОСТ 22032-76"_s << u"57,2"_s
                                     << u"stud_execution_1.svg"_s;
        QTest::newRow("reduced shank") << u"Опция4"_s << u"ф10,8"_s << u"Шпилька 2 M12x60 ГОСТ 22032-76"_s
                                       << u"52,4"_s << u"stud_execution_2.svg"_s;
    }
    void screwInStudOfBothExecutions()
    {
        QFETCH(QString, execution);
        QTest::mouseClick(child<QRadioButton>(w, execution), Qt::LeftButton, {}, QPoint(8, 8));
        // The execution options and the pitch options are two groups.
        QVERIFY(child<QRadioButton>(w, execution)->isChecked());
        QVERIFY(option("Опция1")->isChecked());
        // A size alone shows its threads, shank and screw-in end, no more.
        testing_support::pickEntry(combo("DD"), u"M12"_s);
        QCOMPARE(label("Метка4")->text(), u"M12"_s);
        QCOMPARE(label("Поле6")->text(), u"12"_s);
        QVERIFY(label("Поле1")->text().isEmpty());
        QVERIFY(field("Текст8")->text().isEmpty());
        testing_support::pickEntry(combo("LL"), u"60"_s);
        QCOMPARE(label("Метка4")->text(), u"M12"_s);
        QCOMPARE(label("Метка7")->text(), u"M12"_s);
        QTEST(label("Метка6")->text(), "shank");
        QCOMPARE(label("Поле6")->text(), u"12"_s);
        QCOMPARE(label("Поле1")->text(), u"72"_s);
        QCOMPARE(label("Поле7")->text(), u"30"_s);
        QTEST(field("Текст8")->text(), "designation");
        QTEST(field("Текст7")->text(), "mass");
        QFETCH(QString, sketch);
        QCOMPARE(shownSketch(), sketchOf(sketch));
        QVERIFY(testing_support::takeMessages().isEmpty());
    }

    void studForSmoothHoles_data()
    {
        QTest::addColumn<QString>("execution");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("threads");
        QTest::addColumn<bool>("sidesShown");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QString>("sketch");
        QTest::newRow("threaded over its length")
            << u"Опция3"_s << u"50"_s << u"0"_s << false << u"Шпилька M10x50 ГОСТ 22042-76"_s << u"25,1"_s
            << u"stud_threaded.svg"_s;
        QTest::newRow("threaded over its length, reduced shank")
            << u"Опция4"_s << u"50"_s << u"0"_s << false << u"Шпилька M10x50 ГОСТ 22042-76"_s << u"25,1"_s
            << u"stud_threaded.svg"_s;
        QTest::newRow("two threaded ends")
            << u"Опция3"_s << u"100"_s << u"26"_s << true << u"Шпилька M10x100 ГОСТ 22042-76"_s << u"55,7"_s
            << u"stud_execution_1.svg"_s;
        QTest::newRow("two threaded ends, reduced shank")
            << u"Опция4"_s << u"100"_s << u"26"_s << true << u"Шпилька 2 M10x100 ГОСТ 22042-76"_s << u"50,2"_s
            << u"stud_execution_2.svg"_s;
    }
    void studForSmoothHoles()
    {
        QFETCH(QString, execution);
        QFETCH(QString, length);
        QFETCH(bool, sidesShown);
        QTest::mouseClick(child<QRadioButton>(w, execution), Qt::LeftButton, {}, QPoint(8, 8));
        choose(u"22042-76"_s, u"M10"_s, length);
        QCOMPARE(label("Поле1")->text(), length);
        QTEST(label("Поле6")->text(), "threads");
        QTEST(label("Поле7")->text(), "threads");
        for (const char* name : { "Метка6", "Метка7", "Поле6", "Поле7" })
            QVERIFY2(label(name)->isVisible() == sidesShown, name);
        QVERIFY(label("Метка4")->isVisible() && label("Поле1")->isVisible());
        QTEST(field("Текст8")->text(), "designation");
        QTEST(field("Текст7")->text(), "mass");
        QFETCH(QString, sketch);
        QCOMPARE(shownSketch(), sketchOf(sketch));
    }

    void emptyInputsAreAskedFor_data()
    {
        QTest::addColumn<QString>("emptied");
        QTest::addColumn<QString>("message");
        QTest::newRow("count") << u"Текст6"_s << u"Уточните количество"_s;
        QTest::newRow("standard") << u"Комбо1"_s << u"Уточните номер ГОСТа"_s;
        QTest::newRow("material") << u"Комбо2"_s << u"Уточните материал или его плотность"_s;
    }
    void emptyInputsAreAskedFor()
    {
        QFETCH(QString, emptied);
        choose(u"22032-76"_s, u"M12"_s, u"60"_s);
        QVERIFY(!field("Текст7")->text().isEmpty());
        QWidget* box = child<QWidget>(w, emptied);
        box->setFocus();
        backspaceAll(box, 10);
        // Emptying the count computes at once; the lists' texts are read at
        // the next computation, here a changed count.
        if (emptied != u"Текст6"_s) {
            QVERIFY(testing_support::takeMessages().isEmpty());
            QTest::keyClick(field("Текст6"), Qt::Key_End);
            QTest::keyClick(field("Текст6"), Qt::Key_5);
        }
        const QList<ShownMessage> shown = testing_support::takeMessages();
        QCOMPARE(shown.size(), 1);
        QTEST(shown.first().text, "message");
        QCOMPARE(shown.first().title, u"Извините, но ..."_s);
        QCOMPARE(shown.first().icon, QMessageBox::Information);
        QVERIFY(field("Текст7")->text().isEmpty());
        QVERIFY(box->hasFocus() || box->isAncestorOf(QApplication::focusWidget()));
    }

    void typedDensityCountsAtTheNextComputation()
    {
        choose(u"22032-76"_s, u"M12"_s, u"60"_s);
        QComboBox* material = combo("Комбо2");
        material->setFocus();
        backspaceAll(material, 10);
        testing_support::typeKeys(material, u"8,9"_s);
        // The mass of steel goes at once, the new one comes with the next
        // computation.
        QVERIFY(field("Текст7")->text().isEmpty());
        QVERIFY(testing_support::takeMessages().isEmpty());
        testing_support::pickEntry(combo("LL"), u"60"_s);
        QCOMPARE(field("Текст7")->text(), u"64,8"_s);
        // A density with two separators is no number: the mass stays empty.
        testing_support::typeKeys(material, u","_s);
        testing_support::pickEntry(combo("LL"), u"60"_s);
        QCOMPARE(field("Текст8")->text(), u"Шпилька M12x60 ГОСТ 22032-76"_s);
        QVERIFY(field("Текст7")->text().isEmpty());
    }

    void editedSizeLeavesNoLengthsNorResults()
    {
        choose(u"22042-76"_s, u"M10"_s, u"100"_s);
        QComboBox* size = combo("DD");
        size->setFocus();
        QTest::keyClick(size, Qt::Key_Backspace);
        QCOMPARE(size->currentText(), u"M1"_s);
        QCOMPARE(combo("LL")->count(), 0);
        for (const char* name : { "Метка4", "Поле1", "Поле6", "Поле7" })
            QVERIFY2(label(name)->text().isEmpty(), name);
        QVERIFY(field("Текст7")->text().isEmpty());
        QVERIFY(field("Текст8")->text().isEmpty());
        QVERIFY(testing_support::takeMessages().isEmpty());
    }

    void pitchOffersItsSizesAndEmptiesTheChoice()
    {
        choose(u"22032-76"_s, u"M12"_s, u"60"_s);
        const QStringList lengths = testing_support::entries(combo("LL"));
        QTest::mouseClick(option("Опция2"), Qt::LeftButton, {}, QPoint(8, 8));
        const QStringList sizes = testing_support::entries(combo("DD"));
        QVERIFY(sizes.contains(u"M12x1,25"_s));
        QVERIFY(!sizes.contains(u"M12"_s));
        // No size and no length chosen; the lengths wait for the next size.
        QCOMPARE(combo("DD")->currentText(), QString());
        QCOMPARE(combo("LL")->currentText(), QString());
        QCOMPARE(testing_support::entries(combo("LL")), lengths);
        for (const char* name : { "Метка4", "Метка7", "Поле1", "Поле6", "Поле7" })
            QVERIFY2(label(name)->text().isEmpty(), name);
        QVERIFY(field("Текст8")->text().isEmpty());
        testing_support::pickEntry(combo("DD"), u"M12x1,25"_s);
        QCOMPARE(label("Метка4")->text(), u"M12x1,25"_s);
        QCOMPARE(combo("LL")->currentText(), QString());
        QVERIFY(combo("LL")->count() > 0);
    }
};

LARBEN_TEST_MAIN(StudsWindowTest)
#include "test_studs_window.moc"
