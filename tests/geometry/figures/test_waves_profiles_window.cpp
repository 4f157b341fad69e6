// The waves and the rolled-profile sections in the figures window, driven
// as a user does: thumbnails, the N list, typed values and "Считать".
#include "common/number_text.h"
#include "geometry/figures/figures_window.h"
#include "tests/geometry/figures/figures_driver.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace testing_support;
using namespace figures_driver;

namespace {

QStringList inputTexts(QWidget* w, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << input(w, i)->text();
    return texts;
}

const QString kInputError = u"ошибка в исходных данных. Уточните их."_qs;

} // namespace

class WavesProfilesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        closeAllWindows();
        takeMessageTexts();
    }

    void wave()
    {
        QWidget* w = open(u"Figury"_qs);
        clickThumbnail(w, 25);
        QVERIFY(child<QRadioButton>(w, u"Опция1(0)"_qs)->isHidden());
        QVERIFY(countList(w)->isHidden());
        QCOMPARE(shownLabels(w, u"Метка1"_qs, 8), QStringList({ u"0=L"_qs, u"1=a"_qs, u"2=h"_qs }));
        for (int letter = 0; letter < 3; ++letter) {
            QCOMPARE(child<QLabel>(w, QStringLiteral("Метка1(%1)").arg(letter))->palette().color(QPalette::WindowText),
                QColor(255, 0, 0));
        }
        QCOMPARE(shownLabels(w, u"Метка3"_qs, 16),
            QStringList({ u"0=Радиус ''R'' = "_qs, u"1=Угол ''А'' = "_qs, u"2=Периметр = "_qs, u"3=Площадь = "_qs }));
        typeInputs(w, { u"100"_qs, u"10"_qs, u"30"_qs });
        pressCompute(w);
        QCOMPARE(inputTexts(w, 3), QStringList({ u"100"_qs, u"30"_qs, u"10"_qs }));
        QCOMPARE(results(w, 3), QStringList({ u"36,25"_qs, u"87,206"_qs, u"240,694"_qs, u"1000"_qs }));
        QCOMPARE(child<QLineEdit>(w, u"SSSS"_qs)->text(), u"1000"_qs);

        typeInputs(w, { u"40"_qs });
        input(w, 2)->setFocus();
        pressCompute(w);
        QCOMPARE(takeMessageTexts(),
            QStringList { u"длина ''L'' должна быть более удвоенной разности ''h - a''!\nТо есть должно "
                          "выполняться неравенство: ''L > 2(h - a)''"_qs });
        QCOMPARE(w->focusWidget(), input(w, 0));
        QCOMPARE(results(w, 3), QStringList(4, QString()));
    }

    void nFoldWave()
    {
        QWidget* w = open(u"Figury"_qs);
        clickThumbnail(w, 27);
        QVERIFY(child<QRadioButton>(w, u"Опция1(0)"_qs)->isHidden());
        QCOMPARE(entries(countList(w)).first(), u"2"_qs);
        QCOMPARE(entries(countList(w)).last(), u"150"_qs);
        QCOMPARE(countList(w)->currentText(), u"2"_qs);
        auto* caption = child<QLabel>(w, u"Метка2(3)"_qs);
        QCOMPARE(caption->text(), u"Кол-во волн = "_qs);
        QCOMPARE(caption->y(), countList(w)->y());
        QCOMPARE(QList<int>({ input(w, 0)->y(), input(w, 1)->y(), input(w, 2)->y() }), QList<int>({ 48, 72, 96 }));
        typeInputs(w, { u"100"_qs, u"30"_qs, u"10"_qs });
        pressCompute(w);
        QCOMPARE(results(w, 4), QStringList({ u"50"_qs, u"12,813"_qs, u"154,639"_qs, u"296,644"_qs, u"1000"_qs }));

        // Three waves of 33,3 are shorter than 2(h − a): refused at once.
        pickEntry(countList(w), u"3"_qs);
        QCOMPARE(takeMessageTexts(),
            QStringList { u"для выбранной волны должно выполняться неравенство: ''L > 6(h - a)''"_qs });
        QCOMPARE(w->focusWidget(), input(w, 0));
        QCOMPARE(results(w, 4), QStringList(5, QString()));
    }

    // N shortened by Backspace to nothing is no N: the rows empty at once
    // and "Считать" reports it, never computing one wave.
    void nShortenedToNothingFails()
    {
        QWidget* w = open(u"Figury"_qs);
        clickThumbnail(w, 27);
        typeInputs(w, { u"100"_qs, u"30"_qs, u"10"_qs });
        pressCompute(w);
        countList(w)->setFocus();
        QTest::keyClick(countList(w), Qt::Key_End);
        QTest::keyClick(countList(w), Qt::Key_Backspace);
        QCOMPARE(results(w, 4), QStringList(5, QString()));
        QVERIFY(takeMessageTexts().isEmpty());
        pressCompute(w);
        QCOMPARE(takeMessageTexts(), QStringList { kInputError });
        QCOMPARE(results(w, 4), QStringList(5, QString()));
    }

    void profileLayouts_data()
    {
        QTest::addColumn<int>("figure");
        QTest::addColumn<QStringList>("captions");
        const QStringList beam { u"0=Ширина полки ''b'' = "_qs, u"1=Высота ''h'' = "_qs, u"2=Толщина полки ''t'' = "_qs,
            u"3=Толщина стенки ''S'' = "_qs };
        QTest::newRow("I-beam") << 35 << beam;
        QTest::newRow("channel") << 36 << beam;
        QTest::newRow("bent channel") << 37
                                      << QStringList { u"0=Ширина полки ''b'' = "_qs, u"1=Высота ''h'' = "_qs,
                                             u"2=Толщина полки ''t'' = "_qs, u"3=Радиус ''R'' = "_qs };
        QTest::newRow("equal angle") << 38
                                     << QStringList { u"0=Ширина полки ''b'' = "_qs, u"1=Толщина полки ''t'' = "_qs };
        QTest::newRow("unequal angle") << 39
                                       << QStringList { u"0=Ширина 1 полки ''b'' = "_qs,
                                              u"1=Ширина 2 полки ''В'' = "_qs, u"2=Толщина полки ''t'' = "_qs };
        QTest::newRow("bent equal angle") << 40
                                          << QStringList { u"0=Ширина полки ''b'' = "_qs,
                                                 u"1=Толщина полки ''t'' =      "_qs, u"2=Радиус ''R'' =      "_qs };
        QTest::newRow("bent unequal angle")
            << 41
            << QStringList { u"0=Ширина 1 полки ''b'' = "_qs, u"1=Ширина 2 полки ''В'' = "_qs,
                   u"2=Толщина полки ''t'' = "_qs, u"3=Радиус ''R'' = "_qs };
    }
    void profileLayouts()
    {
        QFETCH(int, figure);
        QFETCH(QStringList, captions);
        QWidget* w = open(u"Figury"_qs);
        clickThumbnail(w, figure);
        QVERIFY(child<QRadioButton>(w, u"Опция1(0)"_qs)->isHidden());
        QCOMPARE(shownLabels(w, u"Метка1"_qs, 8), QStringList());
        QCOMPARE(shownLabels(w, u"Метка2"_qs, 4), captions);
        QCOMPARE(shownLabels(w, u"Метка3"_qs, 16), QStringList({ u"0=Периметр = "_qs, u"1=Площадь = "_qs }));
    }

    void profilesComputeAndRefuse_data()
    {
        QTest::addColumn<int>("figure");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("boxesAfter");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("I-beam") << 35 << QStringList { u"100"_qs, u"200"_qs, u"10"_qs, u"6"_qs }
                                << QStringList { u"788"_qs, u"3080"_qs }
                                << QStringList { u"100"_qs, u"200"_qs, u"10"_qs, u"6"_qs } << QString() << -1;
        QTest::newRow("I-beam, web as wide as the flange")
            << 35 << QStringList { u"100"_qs, u"200"_qs, u"10"_qs, u"100"_qs } << QStringList { QString(), QString() }
            << QStringList { u"100"_qs, u"200"_qs, u"10"_qs, u"100"_qs }
            << u"толщина стенки ''S'' должна быть меньше ширины полки ''b''"_qs << 3;
        QTest::newRow("bent unequal angle") << 41 << QStringList { u"40"_qs, u"60"_qs, u"4"_qs, u"6"_qs }
                                            << QStringList { u"193,133"_qs, u"370,265"_qs }
                                            << QStringList { u"40"_qs, u"60"_qs, u"4"_qs, u"6"_qs } << QString() << -1;
        QTest::newRow("bent unequal angle, flanges reordered, then refused")
            << 41 << QStringList { u"60"_qs, u"10"_qs, u"4"_qs, u"6"_qs } << QStringList { QString(), QString() }
            << QStringList { u"10"_qs, u"60"_qs, u"4"_qs, u"6"_qs }
            << u"должно выполняться неравенство: ''b > R + t''"_qs << 2;
        QTest::newRow("unequal angle, focus on the wider flange")
            << 39 << QStringList { u"60"_qs, u"4"_qs, u"5"_qs } << QStringList { QString(), QString() }
            << QStringList { u"4"_qs, u"60"_qs, u"5"_qs }
            << u"ширина полки ''b'' должна быть больше ее толщины ''t''"_qs << 1;
    }
    void profilesComputeAndRefuse()
    {
        QFETCH(int, figure);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, boxesAfter);
        QFETCH(QString, message);
        QFETCH(int, focus);
        QWidget* w = open(u"Figury"_qs);
        clickThumbnail(w, figure);
        typeInputs(w, inputs);
        pressCompute(w);
        QCOMPARE(results(w, 1), expected);
        QCOMPARE(inputTexts(w, static_cast<int>(inputs.size())), boxesAfter);
        QCOMPARE(takeMessageTexts(), message.isEmpty() ? QStringList() : QStringList { message });
        if (focus >= 0)
            QCOMPARE(w->focusWidget(), input(w, focus));
        else
            QCOMPARE(parseNumber(child<QLineEdit>(w, u"SSSS"_qs)->text()).has_value(), true);
    }
};

LARBEN_TEST_MAIN(WavesProfilesWindowTest)
#include "test_waves_profiles_window.moc"
