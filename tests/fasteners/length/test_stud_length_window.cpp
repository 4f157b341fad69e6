#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

class StudLengthWindowTest : public QObject {
    Q_OBJECT

    QWidget* w = nullptr;

    QComboBox* combo(const char* name) const { return child<QComboBox>(w, QString::fromUtf8(name)); }
    QLabel* label(const char* name) const { return child<QLabel>(w, QString::fromUtf8(name)); }
    QLineEdit* thickness() const { return child<QLineEdit>(w, u"Текст2"_s); }

    void typeThickness(const QString& a)
    {
        thickness()->selectAll();
        QTest::keyClick(thickness(), Qt::Key_Backspace);
        testing_support::typeKeys(thickness(), a);
    }

private slots:
    void init()
    {
        w = testing_support::open(u"raschet_shp"_s);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    void cleanup()
    {
        testing_support::closeAllWindows();
        QVERIFY(testing_support::takeMessages().isEmpty());
    }

    void opensWithAScrewInStudM6()
    {
        QCOMPARE(combo("Комбо1")->currentText(), u"22032-76"_s);
        QCOMPARE(combo("Комбо1")->count(), 10);
        QCOMPARE(combo("DD")->currentText(), u"M6"_s);
        QCOMPARE(combo("Комбо3")->currentText(), u"5915-70"_s);
        QCOMPARE(combo("Комбо3")->count(), 7);
        QCOMPARE(combo("Комбо2")->currentText(), u"6402-70"_s);
        QCOMPARE(label("Метка5")->text(), u"5,2"_s);
        QCOMPARE(label("Метка6")->text(), u"1,4"_s);
        QCOMPARE(label("Метка11")->text(), u"учтите, что  Аmax = 150,4"_s);
        QVERIFY(label("Метка12")->text().isEmpty());
        QCOMPARE(child<QLineEdit>(w, u"Параметры"_s)->text(), u"   1A16B160C 22D120E120F120G 18H 18J 18"_s);
        for (const char* lower : { "Комбо4", "Комбо5", "Метка7", "Метка8", "Метка9", "Изображение1" })
            QVERIFY2(!child<QWidget>(w, QString::fromUtf8(lower))->isVisible(), lower);
        QVERIFY(label("Изображение2")->isVisible());
        QVERIFY(thickness()->text().isEmpty());
    }

    void lengthFollowsTheThickness_data()
    {
        QTest::addColumn<QString>("thread");
        QTest::addColumn<QString>("nut");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("largestA");
        QTest::addColumn<QString>("result");
        QTest::newRow("M6, A 20") << u"M6"_s << u"5915-70"_s << u"20"_s << u"150,4"_s
                                  << u"Шпилька M6 х 30 ГОСТ 22032-76"_s;
        QTest::newRow("below the shortest stud") << u"M6"_s << u"5915-70"_s << u"1"_s << u"150,4"_s
                                                 << u"Шпилька M6 х 16 ГОСТ 22032-76"_s;
        QTest::newRow("M8 up to the longest") << u"M8"_s << u"2524-70"_s << u"187,75"_s << u"187,75"_s
                                              << u"Шпилька M8 х 200 ГОСТ 22032-76"_s;
        QTest::newRow("M8 beyond the longest") << u"M8"_s << u"2524-70"_s << u"188"_s << u"187,75"_s
                                               << u"Превышена длина шпильки по ГОСТ"_s;
    }
    void lengthFollowsTheThickness()
    {
        QFETCH(QString, thread);
        QFETCH(QString, nut);
        QFETCH(QString, a);
        if (combo("DD")->currentText() != thread)
            testing_support::pickEntry(combo("DD"), thread);
        if (combo("Комбо3")->currentText() != nut)
            testing_support::pickEntry(combo("Комбо3"), nut);
        QFETCH(QString, largestA);
        QCOMPARE(label("Метка11")->text(), u"учтите, что  Аmax = "_s + largestA);
        typeThickness(a);
        QTEST(label("Метка12")->text(), "result");
        // Emptying A empties the result and keeps the note.
        typeThickness(QString());
        QVERIFY(label("Метка12")->text().isEmpty());
        QCOMPARE(label("Метка11")->text(), u"учтите, что  Аmax = "_s + largestA);
    }

    void throughJointPictureShowsTheLowerSide()
    {
        QLabel* through = label("Изображение4");
        QTest::mouseClick(through, Qt::LeftButton, {}, through->rect().center());
        QCOMPARE(combo("Комбо1")->currentText(), u"22042-76"_s);
        QCOMPARE(combo("Комбо1")->count(), 2);
        QCOMPARE(combo("DD")->currentText(), u"M6"_s);
        QCOMPARE(child<QLineEdit>(w, u"Параметры"_s)->text(), u"   1A 14B300C 42D120E200F 18G24H 37"_s);
        for (const char* lower : { "Комбо4", "Комбо5", "Метка7", "Метка8", "Метка9", "Изображение1" })
            QVERIFY2(child<QWidget>(w, QString::fromUtf8(lower))->isVisible(), lower);
        QVERIFY(!label("Изображение2")->isVisible());
        QCOMPARE(combo("Комбо5")->currentText(), u"5915-70"_s);
        QCOMPARE(combo("Комбо4")->currentText(), u"6402-70"_s);
        QCOMPARE(label("Метка11")->text(), u"учтите, что  Аmax = 280,8"_s);
        QCOMPARE(through->frameShape(), QFrame::Box);
        QCOMPARE(label("Изображение3")->frameShape(), QFrame::NoFrame);
        QVERIFY(thickness()->hasFocus());
        // Back to the screw-in joint: its standards, the lower side hidden.
        QLabel* screwIn = label("Изображение3");
        QTest::mouseClick(screwIn, Qt::LeftButton, {}, screwIn->rect().center());
        QCOMPARE(combo("Комбо1")->currentText(), u"22032-76"_s);
        QVERIFY(!combo("Комбо5")->isVisible());
        QCOMPARE(label("Метка11")->text(), u"учтите, что  Аmax = 150,4"_s);
    }
};

LARBEN_TEST_MAIN(StudLengthWindowTest)
#include "test_stud_length_window.moc"
