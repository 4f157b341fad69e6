// The regular polygons and the stars in the figures window, driven as a
// user does: thumbnails, variant buttons, the N and k lists, typed values.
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

// Short name for diagonalSpanList, the list of k shown beside sideCountList.
QComboBox* spanList(QWidget* w) { return diagonalSpanList(w); }

// Text of the figure's note label; the stars state in it which diagonals their sides lie on.
QString note(QWidget* w) { return figureNote(w)->text(); }

// Reads a sketch letter's text colour. Red marks the letter of the quantity the chosen variant
// gives and black the others, as D1 turning red at polygon variant 1 shows.
QColor starLetterColour(QWidget* w, int letter)
{
    return sketchLetter(w, letter)->palette().color(QPalette::WindowText);
}

const QColor kStarRed(255, 0, 0);
const QColor kStarBlack(0, 0, 0);
// The leading and trailing spaces belong to the text; the tests append the line break and the
// polygon's name.
const QString kShorterNote = u" Примечание: стороны звезды лежат на меньших диагоналях "_s;

} // namespace

class PolygonsStarsWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function. Closing the windows and draining the message texts keeps one
    // test's messages out of the next test's takeMessageTexts.
    void cleanup()
    {
        closeAllWindows();
        takeMessageTexts();
    }

    // The polygon's lists: N from 5 to 250, k from 2 to N − 2, the input
    // row between them.
    void polygonOffersItsLists()
    {
        QWidget* w = openPlaneFigures();
        clickThumbnail(w, Figure::RegularPolygon);
        QStringList counts;
        // N runs from 5 to 250 in steps of one, 246 entries in all.
        for (int n = 5; n <= 250; ++n)
            counts << QString::number(n);
        QCOMPARE(entries(sideCountList(w)), counts);
        QCOMPARE(sideCountList(w)->currentText(), u"5"_s);
        // For the default N = 5, k runs from 2 to N − 2 = 3.
        QCOMPARE(entries(spanList(w)), QStringList({ u"2"_s, u"3"_s }));
        QCOMPARE(spanList(w)->currentText(), u"2"_s);
        // The input row lies between the N list above it and the k list below it.
        QVERIFY(sideCountList(w)->y() < input(w, 0)->y() && input(w, 0)->y() < spanList(w)->y());
        // shownLabels lists the visible labels among the first four as index=text, so caption 1 is
        // hidden here.
        QCOMPARE(window_readers::shownLabels(w, inputCaption, 4),
            QStringList({ u"0=Сторона ''a'' = "_s, u"2=Кол-во сторон = "_s, u"3=Кол-во сторон, соедин. диагон."_s }));
        // The sketch shows three letters: the side and the two diameters.
        QCOMPARE(window_readers::shownLabels(w, sketchLetter, 8), QStringList({ u"0=a"_s, u"1=D1"_s, u"2=D2"_s }));

        // The square afterwards: no list, the input row back in its place.
        clickThumbnail(w, Figure::Square);
        QVERIFY(sideCountList(w)->isHidden());
        QVERIFY(spanList(w)->isHidden());
        // At y 24 the input row is back where figures without lists place it.
        QCOMPARE(input(w, 0)->y(), 24);
    }

    void polygonRecomputesOnNAndK()
    {
        QWidget* w = openPlaneFigures();
        clickThumbnail(w, Figure::RegularPolygon);
        typeInputs(w, { u"10"_s });
        pressCompute(w);
        // Picking N recomputes at once, with no Compute press, and refills k with 2 to N − 2 = 4.
        pickEntry(sideCountList(w), u"6"_s);
        QCOMPARE(entries(spanList(w)), QStringList({ u"2"_s, u"3"_s, u"4"_s }));
        QCOMPARE(results(w, 7),
            QStringList(
                { u"60"_s, u"120"_s, u"17,321"_s, u"20"_s, u"60"_s, u"259,808"_s, u"9"_s, u"17,321"_s }));
        pickEntry(spanList(w), u"3"_s);
        // For the hexagon, k = 3 spans the diameter, so row 7 now equals D2 = 20.
        QCOMPARE(result(w, 7)->text(), u"20"_s);

        // Another variant sets N back to 5 and computes the typed value as
        // the new given quantity.
        clickVariant(w, 1);
        // After variant 1, N reads 5 again, and the same typed 10 is now D1. That gives the
        // pentagon of the D1 case in the solver test.
        QCOMPARE(sideCountList(w)->currentText(), u"5"_s);
        QCOMPARE(results(w, 7),
            QStringList(
                { u"72"_s, u"108"_s, u"7,265"_s, u"12,361"_s, u"36,327"_s, u"90,818"_s, u"5"_s, u"11,756"_s }));
        // Captions 2 and 3 name the side and D2, the quantities not given now that D1 is.
        QCOMPARE(window_readers::shownLabels(w, resultCaption, 16).mid(2, 2),
            QStringList({ u"2=Сторона ''a'' = "_s, u"3=Диам.опис. ''D2'' = "_s }));
        QCOMPARE(starLetterColour(w, 0), kStarBlack);
        QCOMPARE(starLetterColour(w, 1), kStarRed);
        // None of these steps raised a message box.
        QVERIFY(takeMessageTexts().isEmpty());
    }

    // The prism window gets five times the unrounded side of the pentagon
    // of D1 = 10 (36,327...), not five times the 7,265 shown.
    void polygonHandsOnTheUnroundedPerimeter()
    {
        QWidget* w = openPlaneFigures();
        clickThumbnail(w, Figure::RegularPolygon);
        clickVariant(w, 1);
        typeInputs(w, { u"10"_s });
        pressCompute(w);
        // basePerimeter shows the value passed to the prism window; text that does not parse
        // counts as 0 and fails.
        const double perimeter = parseNumber(basePerimeter(w)->text()).value_or(0);
        // Five sides of 10·tg 36°, computed apart: 36,32712640026804.
        QVERIFY2(std::abs(perimeter - 36.32712640026804) < 1e-9, qPrintable(QString::number(perimeter)));
    }

    // A count shortened by Backspace to no entry of the list empties the
    // rows at once; "Считать" then reports it, never computing with it.
    void countShortenedToNoEntryFails_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<int>("backspaces");
        QTest::addColumn<int>("lastRow");
        // One Backspace from End deletes the single digit of 5 or 3, leaving text that matches no
        // entry of the list.
        QTest::newRow("polygon, 5 emptied") << Figure::RegularPolygon << QStringList { u"10"_s } << 1 << 7;
        QTest::newRow("sawtooth, 3 emptied") << Figure::SawStar << QStringList { u"40"_s, u"10"_s } << 1 << 5;
    }
    void countShortenedToNoEntryFails()
    {
        QFETCH(Figure, figure);
        QFETCH(QStringList, inputs);
        QFETCH(int, backspaces);
        QFETCH(int, lastRow);
        QWidget* w = openPlaneFigures();
        clickThumbnail(w, figure);
        typeInputs(w, inputs);
        pressCompute(w);
        // Row 0 is filled before the edit, so any emptiness afterwards comes from the edit.
        QVERIFY(!results(w, lastRow).first().isEmpty());
        sideCountList(w)->setFocus();
        QTest::keyClick(sideCountList(w), Qt::Key_End);
        for (int i = 0; i < backspaces; ++i)
            QTest::keyClick(sideCountList(w), Qt::Key_Backspace);
        // The rows empty as soon as the key is pressed, with no message yet.
        QCOMPARE(results(w, lastRow), QStringList(lastRow + 1, QString()));
        QVERIFY(takeMessageTexts().isEmpty());
        pressCompute(w);
        // The error message appears only on the press, exactly once, and the rows stay empty.
        QCOMPARE(takeMessageTexts(), QStringList { u"ошибка в исходных данных. Уточните их."_s });
        QCOMPARE(results(w, lastRow), QStringList(lastRow + 1, QString()));
    }

    void fixedPolygons_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("diagonalCaptions");
        QTest::newRow("hexagon") << Figure::Hexagon
                                 << QStringList { u"17,321"_s, u"20"_s, u"60"_s, u"259,808"_s, u"17,321"_s, u"20"_s }
                                 << QStringList { u"4=''L'' меньшей диаг. = "_s, u"5=''L'' большей диаг. = "_s };
        QTest::newRow("octagon") << Figure::Octagon
                                 << QStringList { u"24,142"_s, u"26,131"_s, u"80"_s, u"482,843"_s, u"18,478"_s,
                                        u"24,142"_s, u"26,131"_s }
                                 << QStringList { u"4=''L'' меньшей диаг. = "_s, u"5=''L'' средней диаг. = "_s,
                                        u"6=''L'' большей диаг. = "_s };
    }
    void fixedPolygons()
    {
        QFETCH(Figure, figure);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, diagonalCaptions);
        QWidget* w = openPlaneFigures();
        clickThumbnail(w, figure);
        // The fixed polygons show no sketch letters and a single input caption.
        QCOMPARE(window_readers::shownLabels(w, sketchLetter, 8), QStringList());
        QCOMPARE(window_readers::shownLabels(w, inputCaption, 4), QStringList { u"0=Сторона = "_s });
        typeInputs(w, { u"10"_s });
        pressCompute(w);
        // The number of rows read follows expected: six for the hexagon, seven for the octagon.
        QCOMPARE(results(w, static_cast<int>(expected.size()) - 1), expected);
        // Captions from index 4 on name the diagonals from shorter to longer; only the octagon has
        // a middle one.
        QCOMPARE(window_readers::shownLabels(w, resultCaption, 16).mid(4), diagonalCaptions);
    }

    void sixAndFivePointedStars_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("lRed");
        QTest::addColumn<bool>("hRed");
        // The six-pointed star's note names the shorter diagonals of the hexagon, and L is red at
        // variant 0.
        QTest::newRow("six-pointed from L")
            << Figure::SixPointedStar << 0 << QStringList { u"8,66"_s, u"34,641"_s, u"20"_s, u"120"_s, u"519,615"_s }
            << kShorterNote + u"\n  правильного  шестиугольника"_s << true << false;
        QTest::newRow("five-pointed from d")
            << Figure::FivePointedStar << 3
            << QStringList { u"9,511"_s, u"9,045"_s, u"26,18"_s, u"95,106"_s, u"192,355"_s }
            << u" Примечание: стороны звезды лежат на диагоналях \n  правильного  пятиугольника"_s << false << false;
        // Variant 1 gives h, so only h is red. The note is the pentagon's, the same as at variant
        // 3.
        QTest::newRow("five-pointed from h")
            << Figure::FivePointedStar << 1
            << QStringList { u"10,515"_s, u"28,944"_s, u"11,056"_s, u"105,146"_s, u"235,114"_s }
            << u" Примечание: стороны звезды лежат на диагоналях \n  правильного  пятиугольника"_s << false << true;
    }
    void sixAndFivePointedStars()
    {
        QFETCH(Figure, figure);
        QFETCH(int, variant);
        QFETCH(QStringList, expected);
        QFETCH(QString, note);
        QFETCH(bool, lRed);
        QFETCH(bool, hRed);
        QWidget* w = openPlaneFigures();
        clickThumbnail(w, figure);
        // Variant 0 needs no click after the thumbnail.
        if (variant)
            clickVariant(w, variant);
        // The note is visible before any compute.
        QVERIFY(figureNote(w)->isVisible());
        QCOMPARE(::note(w), note);
        QCOMPARE(starLetterColour(w, 0), lRed ? kStarRed : kStarBlack);
        QCOMPARE(starLetterColour(w, 1), hRed ? kStarRed : kStarBlack);
        typeInputs(w, { u"10"_s });
        pressCompute(w);
        QCOMPARE(results(w, 4), expected);
    }

    void starOfNRays()
    {
        QWidget* w = openPlaneFigures();
        clickThumbnail(w, Figure::RegularStar);
        // The N-ray star starts at N = 7, and its list runs from 5 to 150.
        QCOMPARE(sideCountList(w)->currentText(), u"7"_s);
        QCOMPARE(entries(sideCountList(w)).first(), u"5"_s);
        QCOMPARE(entries(sideCountList(w)).last(), u"150"_s);
        QCOMPARE(note(w), kShorterNote + u"\n  правильного 7 - угольника"_s);
        auto* countCaption = inputCaption(w, 1);
        QCOMPARE(countCaption->text(), u"Кол-во лучей = "_s);
        QCOMPARE(countCaption->y(), 27); // 400 twips, below the list's 360
        // The input row sits below the count caption, with its own caption level with it.
        QCOMPARE(input(w, 0)->y(), 48);
        QCOMPARE(inputCaption(w, 0)->y(), 51);
        typeInputs(w, { u"10"_s });
        pressCompute(w);
        QCOMPARE(results(w, 7),
            QStringList({ u"51,429"_s, u"77,143"_s, u"128,571"_s, u"7,818"_s, u"41,53"_s, u"28,74"_s, u"140"_s,
                u"906,283"_s }));
        // At variant 0, letter 0 is red and letter 1 black.
        QCOMPARE(starLetterColour(w, 0), kStarRed);
        QCOMPARE(starLetterColour(w, 1), kStarBlack);

        // N = 5: the five-pointed star, with the note of the pentagon's
        // diagonals; N = 6 the shorter diagonals again.
        pickEntry(sideCountList(w), u"5"_s);
        // With N = 5 the note drops "shorter", and the count is written into the polygon's name.
        QCOMPARE(note(w), u" Примечание: стороны звезды лежат на диагоналях \n  правильного 5 - угольника"_s);
        // Rows 0 to 2 read 72, 36 and 108; rows 3 to 7 equal the five-pointed star from L = 10.
        QCOMPARE(results(w, 7),
            QStringList(
                { u"72"_s, u"36"_s, u"108"_s, u"9,511"_s, u"27,528"_s, u"10,515"_s, u"100"_s, u"212,663"_s }));
        pickEntry(sideCountList(w), u"6"_s);
        QCOMPARE(note(w), kShorterNote + u"\n  правильного 6 - угольника"_s);

        // Another variant: N back to 7, the typed value now the diameter d.
        pickEntry(sideCountList(w), u"12"_s);
        // Picking 12 first shows that the variant change resets N to 7 rather than keeping the
        // current value.
        clickVariant(w, 3);
        QCOMPARE(sideCountList(w)->currentText(), u"7"_s);
        QCOMPARE(note(w), kShorterNote + u"\n  правильного 7 - угольника"_s);
        // Rows 3 to 7 match the seven-ray d = 10 case of the solver test.
        QCOMPARE(
            results(w, 7).mid(3), QStringList({ u"3,479"_s, u"2,72"_s, u"14,45"_s, u"48,713"_s, u"109,722"_s }));
        // Variant 3 gives d, which is neither letter 0 nor letter 1, so both letters are black.
        QCOMPARE(starLetterColour(w, 0), kStarBlack);
        QCOMPARE(starLetterColour(w, 1), kStarBlack);
        QVERIFY(takeMessageTexts().isEmpty());
    }

    void sawtoothStar()
    {
        QWidget* w = openPlaneFigures();
        clickThumbnail(w, Figure::SawStar);
        // The sawtooth star hides variant button 0 and shows no sketch letters.
        QVERIFY(variantOption(w, 0)->isHidden());
        QCOMPARE(window_readers::shownLabels(w, sketchLetter, 8), QStringList());
        QCOMPARE(sideCountList(w)->currentText(), u"3"_s);
        QCOMPARE(input(w, 0)->y(), 48);
        QCOMPARE(input(w, 1)->y(), 72);
        // The smaller diameter is typed first.
        typeInputs(w, { u"10"_s, u"40"_s });
        pressCompute(w);
        // Compute writes the larger diameter back into box 0 and the smaller one into box 1.
        QCOMPARE(input(w, 0)->text(), u"40"_s);
        QCOMPARE(input(w, 1)->text(), u"10"_s);
        QCOMPARE(results(w, 5),
            QStringList({ u"147,796"_s, u"27,796"_s, u"18,028"_s, u"34,641"_s, u"108,167"_s, u"259,808"_s }));

        clickThumbnail(w, Figure::SawStar);
        pickEntry(sideCountList(w), u"6"_s);
        // 8,661 exceeds 10·cos 30° = 8,66025.
        typeInputs(w, { u"10"_s, u"8,661"_s });
        pressCompute(w);
        QCOMPARE(takeMessageTexts(), QStringList { u"диаметр вписанной окружности должен быть менее 8,66!"_s });
        // The refusal moves focus to box 1, the inner diameter.
        QCOMPARE(w->focusWidget(), input(w, 1));
    }

    // A smaller N that the diameters no longer fit empties every row, the
    // area too.
    void sawtoothFewerTeethEmptiesEveryRow()
    {
        QWidget* w = openPlaneFigures();
        clickThumbnail(w, Figure::SawStar);
        // At N = 12 the diameters 20 and 15 fit, since 20·cos 15° ≈ 19,32.
        pickEntry(sideCountList(w), u"12"_s);
        typeInputs(w, { u"20"_s, u"15"_s });
        pressCompute(w);
        QCOMPARE(results(w, 5).last(), u"232,937"_s);
        // Picking N = 3 recomputes at once. The limit 20·cos 60° = 10 is below 15, so the refusal
        // message appears without a Compute press.
        pickEntry(sideCountList(w), u"3"_s);
        QCOMPARE(takeMessageTexts(), QStringList { u"диаметр вписанной окружности должен быть менее 10!"_s });
        // Every row is emptied, including the area 232,937 shown before.
        QCOMPARE(results(w, 5), QStringList(6, QString()));
    }
};

LARBEN_TEST_MAIN(PolygonsStarsWindowTest)
#include "test_polygons_stars_window.moc"
