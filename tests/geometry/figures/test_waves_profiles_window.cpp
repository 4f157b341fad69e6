// The waves and the rolled-profile sections in the figures window, driven
// as a user does: thumbnails, the N list, typed values and "Считать".
#include "common/number_text.h"
#include "geometry/figures/figures_window.h"
#include "tests/geometry/figures/figures_driver.h"
#include "tests/support/test_support.h"
#include "tests/support/window_readers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

using namespace testing_support;
using namespace figures_driver;

namespace {

// Reads the first `count` input boxes, in order, so a test can see what the window wrote back
// after "Считать" (it may reorder values).
QStringList inputTexts(QWidget* w, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << input(w, i)->text();
    return texts;
}

// Compared whole against what the window reports, so the text must match exactly, punctuation
// included.
const QString kInputError = u"ошибка в исходных данных. Уточните их."_s;

} // namespace

class WavesProfilesWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function. Closing the windows lets the next test open a fresh one, and
    // draining the messages keeps one test's leftover message out of the next test's
    // takeMessageTexts comparison.
    void cleanup()
    {
        closeAllWindows();
        takeMessageTexts();
    }

    void wave()
    {
        QWidget* w = openPlaneFigures();
        clickThumbnail(w, Figure::Wave);
        QVERIFY(variantOption(w, 0)->isHidden());
        QVERIFY(sideCountList(w)->isHidden());
        QCOMPARE(window_readers::shownLabels(w, sketchLetter, 8), QStringList({ u"0=L"_s, u"1=a"_s, u"2=h"_s }));
        for (int letter = 0; letter < 3; ++letter) {
            QCOMPARE(sketchLetter(w, letter)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        }
        QCOMPARE(window_readers::shownLabels(w, resultCaption, 16),
            QStringList({ u"0=Радиус ''R'' = "_s, u"1=Угол ''А'' = "_s, u"2=Периметр = "_s, u"3=Площадь = "_s }));
        // The three values go into boxes 0, 1 and 2 in that order.
        typeInputs(w, { u"100"_s, u"10"_s, u"30"_s });
        pressCompute(w);
        // The window swaps the second and third boxes on compute, so the typed 10 and 30 come back
        // as 30 and 10.
        QCOMPARE(inputTexts(w, 3), QStringList({ u"100"_s, u"30"_s, u"10"_s }));
        QCOMPARE(results(w, 3), QStringList({ u"36,25"_s, u"87,206"_s, u"240,694"_s, u"1000"_s }));
        // The base-area label repeats the fourth result row, 1000.
        QCOMPARE(baseArea(w)->text(), u"1000"_s);

        // Only the first box changes, to 40. With 30 and 10 still in the other boxes, 40 equals 2
        // × (30 − 10), so the strict inequality L > 2(h − a) fails.
        typeInputs(w, { u"40"_s });
        // Focus is moved away first, so the check below proves the refusal put it on box 0 rather
        // than leaving it there.
        input(w, 2)->setFocus();
        pressCompute(w);
        QCOMPARE(takeMessageTexts(),
            QStringList { u"длина ''L'' должна быть более удвоенной разности ''h - a''!\nТо есть должно "
                          "выполняться неравенство: ''L > 2(h - a)''"_s });
        QCOMPARE(w->focusWidget(), input(w, 0));
        // A refusal empties all four result rows.
        QCOMPARE(results(w, 3), QStringList(4, QString()));
    }

    void nFoldWave()
    {
        QWidget* w = openPlaneFigures();
        clickThumbnail(w, Figure::MultipleWave);
        QVERIFY(variantOption(w, 0)->isHidden());
        // The N list runs from 2 to 150 and starts on 2.
        QCOMPARE(entries(sideCountList(w)).first(), u"2"_s);
        QCOMPARE(entries(sideCountList(w)).last(), u"150"_s);
        QCOMPARE(sideCountList(w)->currentText(), u"2"_s);
        auto* caption = inputCaption(w, 3);
        QCOMPARE(caption->text(), u"Кол-во волн = "_s);
        // The wave-count caption sits on the same row as the N list.
        QCOMPARE(caption->y(), sideCountList(w)->y());
        // The three inputs stand 24 pixels apart.
        QCOMPARE(QList<int>({ input(w, 0)->y(), input(w, 1)->y(), input(w, 2)->y() }), QList<int>({ 48, 72, 96 }));
        typeInputs(w, { u"100"_s, u"30"_s, u"10"_s });
        pressCompute(w);
        // The first row is one wave's length: 50 = 100 / 2 for the two waves chosen.
        QCOMPARE(results(w, 4), QStringList({ u"50"_s, u"12,813"_s, u"154,639"_s, u"296,644"_s, u"1000"_s }));

        // Three waves of 33,3 are shorter than 2(h − a): refused at once.
        pickEntry(sideCountList(w), u"3"_s);
        // Picking a new N checks at once, without "Считать": 6(h − a) = 6 × 20 = 120, and 120 is
        // not below 100.
        QCOMPARE(takeMessageTexts(),
            QStringList { u"для выбранной волны должно выполняться неравенство: ''L > 6(h - a)''"_s });
        QCOMPARE(w->focusWidget(), input(w, 0));
        // That refusal also empties the five result rows.
        QCOMPARE(results(w, 4), QStringList(5, QString()));
    }

    // N shortened by Backspace to nothing is no N: the rows empty at once
    // and "Считать" reports it, never computing one wave.
    void nShortenedToNothingFails()
    {
        QWidget* w = openPlaneFigures();
        clickThumbnail(w, Figure::MultipleWave);
        typeInputs(w, { u"100"_s, u"30"_s, u"10"_s });
        pressCompute(w);
        // End then Backspace deletes the only character of "2", leaving the editable N text empty.
        sideCountList(w)->setFocus();
        QTest::keyClick(sideCountList(w), Qt::Key_End);
        QTest::keyClick(sideCountList(w), Qt::Key_Backspace);
        // Emptying N clears the rows silently, with no message.
        QCOMPARE(results(w, 4), QStringList(5, QString()));
        QVERIFY(takeMessageTexts().isEmpty());
        // Only "Считать" reports the empty N, with the general input error.
        pressCompute(w);
        QCOMPARE(takeMessageTexts(), QStringList { kInputError });
        QCOMPARE(results(w, 4), QStringList(5, QString()));
    }

    // Captions are compared as "place=text" for shown labels only. The spaces inside the bent
    // equal angle's captions are part of the expected text.
    void profileLayouts_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<QStringList>("captions");
        const QStringList beam { u"0=Ширина полки ''b'' = "_s, u"1=Высота ''h'' = "_s, u"2=Толщина полки ''t'' = "_s,
            u"3=Толщина стенки ''S'' = "_s };
        QTest::newRow("I-beam") << Figure::IBeam << beam;
        QTest::newRow("channel") << Figure::Channel << beam;
        QTest::newRow("bent channel") << Figure::BentChannel
                                      << QStringList { u"0=Ширина полки ''b'' = "_s, u"1=Высота ''h'' = "_s,
                                             u"2=Толщина полки ''t'' = "_s, u"3=Радиус ''R'' = "_s };
        QTest::newRow("equal angle") << Figure::EqualAngle
                                     << QStringList { u"0=Ширина полки ''b'' = "_s, u"1=Толщина полки ''t'' = "_s };
        QTest::newRow("unequal angle") << Figure::UnequalAngle
                                       << QStringList { u"0=Ширина 1 полки ''b'' = "_s, u"1=Ширина 2 полки ''В'' = "_s,
                                              u"2=Толщина полки ''t'' = "_s };
        QTest::newRow("bent equal angle") << Figure::BentEqualAngle
                                          << QStringList { u"0=Ширина полки ''b'' = "_s,
                                                 u"1=Толщина полки ''t'' =      "_s, u"2=Радиус ''R'' =      "_s };
        QTest::newRow("bent unequal angle")
            << Figure::BentUnequalAngle
            << QStringList { u"0=Ширина 1 полки ''b'' = "_s, u"1=Ширина 2 полки ''В'' = "_s,
                   u"2=Толщина полки ''t'' = "_s, u"3=Радиус ''R'' = "_s };
    }
    void profileLayouts()
    {
        QFETCH(Figure, figure);
        QFETCH(QStringList, captions);
        QWidget* w = openPlaneFigures();
        clickThumbnail(w, figure);
        QVERIFY(variantOption(w, 0)->isHidden());
        // Profiles show no sketch letters, and only perimeter and area as results.
        QCOMPARE(window_readers::shownLabels(w, sketchLetter, 8), QStringList());
        QCOMPARE(window_readers::shownLabels(w, inputCaption, 4), captions);
        QCOMPARE(
            window_readers::shownLabels(w, resultCaption, 16), QStringList({ u"0=Периметр = "_s, u"1=Площадь = "_s }));
    }

    // `boxesAfter` holds what the window writes back into the inputs. A `focus` of -1 means the
    // run is not refused.
    void profilesComputeAndRefuse_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("boxesAfter");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        // 788 = 4 × 100 + 2 × 200 − 2 × 6, and 3080 = 2 × 100 × 10 + (200 − 2 × 10) × 6.
        QTest::newRow("I-beam") << Figure::IBeam << QStringList { u"100"_s, u"200"_s, u"10"_s, u"6"_s }
                                << QStringList { u"788"_s, u"3080"_s }
                                << QStringList { u"100"_s, u"200"_s, u"10"_s, u"6"_s } << QString() << -1;
        QTest::newRow("I-beam, web as wide as the flange")
            << Figure::IBeam << QStringList { u"100"_s, u"200"_s, u"10"_s, u"100"_s }
            << QStringList { QString(), QString() } << QStringList { u"100"_s, u"200"_s, u"10"_s, u"100"_s }
            << u"толщина стенки ''S'' должна быть меньше ширины полки ''b''"_s << 3;
        QTest::newRow("bent unequal angle")
            << Figure::BentUnequalAngle << QStringList { u"40"_s, u"60"_s, u"4"_s, u"6"_s }
            << QStringList { u"193,133"_s, u"370,265"_s } << QStringList { u"40"_s, u"60"_s, u"4"_s, u"6"_s }
            << QString() << -1;
        // The flanges are put smaller first, 60 and 10 becoming 10 and 60. Then b = 10 is not
        // above R + t = 6 + 4, so focus goes to box 2.
        QTest::newRow("bent unequal angle, flanges reordered, then refused")
            << Figure::BentUnequalAngle << QStringList { u"60"_s, u"10"_s, u"4"_s, u"6"_s }
            << QStringList { QString(), QString() } << QStringList { u"10"_s, u"60"_s, u"4"_s, u"6"_s }
            << u"должно выполняться неравенство: ''b > R + t''"_s << 2;
        // Reordering moves 4 into box 0; 4 is below the thickness 5, yet focus lands on box 1,
        // where the typed 60 now stands.
        QTest::newRow("unequal angle, focus on the wider flange")
            << Figure::UnequalAngle << QStringList { u"60"_s, u"4"_s, u"5"_s } << QStringList { QString(), QString() }
            << QStringList { u"4"_s, u"60"_s, u"5"_s } << u"ширина полки ''b'' должна быть больше ее толщины ''t''"_s
            << 1;
    }
    void profilesComputeAndRefuse()
    {
        QFETCH(Figure, figure);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, boxesAfter);
        QFETCH(QString, message);
        QFETCH(int, focus);
        QWidget* w = openPlaneFigures();
        clickThumbnail(w, figure);
        typeInputs(w, inputs);
        pressCompute(w);
        // Index 1 is the last result row, so two rows are compared.
        QCOMPARE(results(w, 1), expected);
        // Only as many boxes as the row typed are compared.
        QCOMPARE(inputTexts(w, static_cast<int>(inputs.size())), boxesAfter);
        QCOMPARE(takeMessageTexts(), message.isEmpty() ? QStringList() : QStringList { message });
        if (focus >= 0)
            QCOMPARE(w->focusWidget(), input(w, focus));
        else
            QCOMPARE(parseNumber(baseArea(w)->text()).has_value(), true);
    }
};

// The moc include below builds the Q_OBJECT test class defined in this file.
LARBEN_TEST_MAIN(WavesProfilesWindowTest)
#include "test_waves_profiles_window.moc"
