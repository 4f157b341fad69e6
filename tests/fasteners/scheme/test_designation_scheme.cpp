/*
 * Checks the scheme data from designation_scheme.h without opening a window: the twelve boxes with
 * their separators and captions, the note, the two examples and the words written out for each.
 * The boxes are walked in order, so separator indices must count up from 0 across the boxes that
 * have a separator, while caption indices need only cover 0 to 11 once each. Example texts are
 * compared through latinLetters, so the expected values fix which letters are Latin, and any
 * letter from a third script makes the comparison fail.
 */
#include "fasteners/scheme/designation_scheme.h"
#include "tests/support/test_core.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The Latin letters of a text, in order; every other letter must be Cyrillic.
QString latinLetters(const QString& text)
{
    // ASCII letters are kept in order, while digits, signs and Cyrillic letters are dropped; any
    // other letter returns "?" at once, which no expected value equals.
    QString latin;
    for (QChar c : text) {
        if (c.isLetter() && c.unicode() < 0x80)
            latin += c;
        else if (c.isLetter() && c.script() != QChar::Script_Cyrillic)
            return u"?"_s;
    }
    return latin;
}

} // namespace

class DesignationSchemeTest : public QObject {
    Q_OBJECT
private slots:
    void boxesCarryTheirSeparatorsAndCaptions()
    {
        const QList<SchemeBox>& boxes = schemeBoxes();
        QCOMPARE(boxes.size(), 12);
        QString shown;
        QList<int> captions;
        // Separator indices number only the boxes whose separator is non-empty, counting from 0 in
        // box order, and the other boxes carry -1. Seven boxes have a separator, but only those
        // marked shown are joined into the checked string.
        int nextSeparator = 0;
        for (const SchemeBox& box : boxes) {
            if (box.separatorShown)
                shown += box.separator;
            if (!box.separator.isEmpty())
                QCOMPARE(box.separatorIndex, nextSeparator++);
            else
                QCOMPARE(box.separatorIndex, -1);
            captions << box.captionIndex;
        }
        QCOMPARE(shown, u"\u0425--\u0425.."_s);
        QCOMPARE(nextSeparator, 7);
        QCOMPARE(boxes.at(10).separator, u"."_s);
        // Sorted caption indices must equal 0 to 11, so each of the 12 boxes uses a distinct
        // caption label.
        std::sort(captions.begin(), captions.end());
        for (int k = 0; k < 12; ++k)
            QCOMPARE(captions.at(k), k);
    }

    void noteHasFourLines()
    {
        // The note ends with a newline, so splitting gives five parts, the last one empty: four
        // lines of text.
        const QStringList lines = schemeNote().split(u'\n');
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.at(0), u"П р и м е ч а н и я:"_s);
        QVERIFY(lines.at(2).endsWith(u"; "));
        QVERIFY(lines.at(4).isEmpty());
    }

    void examplesAndWordsMixLettersAsWritten_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("words");
        QTest::newRow("screw") << 0 << "AMeC"
                               << "dL";
        QTest::newRow("nut") << 1 << "LH"
                             << "dc";
    }
    void examplesAndWordsMixLettersAsWritten()
    {
        QFETCH(int, index);
        QFETCH(QString, example);
        QFETCH(QString, words);
        QCOMPARE(schemeExamples().size(), 2);
        QCOMPARE(latinLetters(schemeExamples().at(index)), example);
        QCOMPARE(latinLetters(schemeExampleWords(index)), words);
        // The expected words hold two spaces before "цинковое".
        QVERIFY(schemeExampleWords(index).contains(u"покрытием  цинковое"));
    }

    void wordsFollowTheChosenIndex()
    {
        QVERIFY(schemeExampleWords(0).startsWith(u"Винт - по ГОСТ 17473-80 класса точности А"));
        QVERIFY(schemeExampleWords(0).endsWith(u"толщиной 9 мкм"));
        QVERIFY(schemeExampleWords(1).startsWith(u"Гайка - по ГОСТ 5916-70"));
        // Index -1 is expected to give the nut's words, the same as index 1.
        QCOMPARE(schemeExampleWords(-1), schemeExampleWords(1));
    }
};

LARBEN_TEST_MAIN(DesignationSchemeTest)
#include "test_designation_scheme.moc"
