/*
 * Checks the help window's topic texts as plain data and then the window built on them. The data
 * tests call helpTopics, helpTextFor and generalHelpText directly. They check that each list entry
 * has its own text, that texts keep an indent-and-width layout, that four texts stay word for
 * word, and that any entry not matched exactly falls back to the general hint. The window tests
 * open the window through testing_support::open by its form name and drive its list with mouse
 * clicks and arrow keys. They check that the text box follows the current entry, can be copied but
 * not changed, and keeps or resets the topic depending on whether the window stayed open.
 */
#include "app/help/help_topics.h"
#include "app/help/help_window.h"
#include "common/ui/window_registry_ui.h"
#include "app/help/help_readers.h"
#include "tests/support/test_support.h"

#include <QClipboard>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace help_window_test {

using namespace help_controls;

// The entries in list order, spelt exactly as the list shows them: subtopics carry four leading
// blanks and 1.1 a trailing blank. helpTextFor matches only this exact form (see
// unknownEntryGetsTheGeneralHint). The rows used below index into this list: 7 is section 2, 8 is
// topic 2.1, 16 is section 3 and 25 is the last topic.
const QStringList kEntries = {
    u"1. Работа с калькулятором"_s,
    u"    1.1 Основные особенности "_s,
    u"    1.2 Вычисления"_s,
    u"    1.3 Проценты"_s,
    u"    1.4 Функции"_s,
    u"    1.5 Память"_s,
    u"    1.6 Строчный калькулятор"_s,
    u"2. Меню калькулятора"_s,
    u"    2.1 Файл"_s,
    u"    2.2 Масса"_s,
    u"    2.3 Геометрия"_s,
    u"    2.4 Сортамент"_s,
    u"    2.5 Метиз"_s,
    u"    2.6 Резьбы"_s,
    u"    2.7 Заготовки"_s,
    u"    2.8 Сварка"_s,
    u"3. Прочее"_s,
    u"    3.1 Допуски"_s,
    u"    3.2 Конусность"_s,
    u"    3.3 Меры и единицы"_s,
    u"    3.4 Пластинки напайные"_s,
    u"    3.5 Плотность"_s,
    u"    3.6 Стали и сплавы"_s,
    u"    3.7 Термообработка"_s,
    u"    3.8 Шероховатость"_s,
    u"    3.9 Эксцентрик"_s,
};

// Collapses each run of whitespace, line breaks included, into one blank and trims both ends, so
// two texts compare equal here when they differ only in where their lines break.
QString words(const QString& text) { return text.simplified(); }

// Clicks the centre of the row's rectangle on the viewport, so the list's own mouse handling sets
// the current row and selection, as a user's click would.
void clickEntry(QListWidget* list, int row)
{
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

class HelpWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function. Windows left open would be handed back by
    // testing_support::open in the next test, whose checks assume a fresh window. Any message text
    // collected during the test fails it.
    void cleanup()
    {
        testing_support::closeAllWindows();
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }

    // --- the topic texts as data -------------------------------------------

    void everyEntryHasItsOwnText()
    {
        // The topic table must line up one to one with kEntries, and helpTextFor must find each
        // text by its entry. The set must end with as many texts as entries, so no two topics
        // share a text, and none of them may equal the general hint.
        const std::vector<HelpTopic>& topics = helpTopics();
        QCOMPARE(int(topics.size()), kEntries.size());
        QSet<QString> texts;
        for (int i = 0; i < kEntries.size(); ++i) {
            QCOMPARE(topics[i].entry, kEntries[i]);
            QCOMPARE(helpTextFor(kEntries[i]), topics[i].text);
            texts.insert(topics[i].text);
        }
        QCOMPARE(texts.size(), kEntries.size());
        QVERIFY(!texts.contains(generalHelpText()));
    }

    // One row per topic, named by its entry without the indent, plus a row for the general hint,
    // so the layout rule covers every text the window can show.
    void textsAreIndentedProse_data()
    {
        QTest::addColumn<QString>("text");
        for (const HelpTopic& topic : helpTopics())
            QTest::newRow(qPrintable(topic.entry.trimmed())) << topic.text;
        QTest::newRow("no selection") << generalHelpText();
    }
    void textsAreIndentedProse()
    {
        QFETCH(QString, text);
        // Lines are split on \n alone, so a \r would stay at a line's end and be counted in its
        // width.
        QVERIFY(!text.contains(u'\r'));
        const QStringList lines = text.split(u'\n');
        // The pattern always matches, at worst with length 0, so capturedLength is the line's
        // count of leading blanks.
        static const QRegularExpression indent(u"^ *"_s);
        for (int i = 0; i < lines.size(); ++i) {
            const QString& line = lines[i];
            // No line may be empty or blanks only; this also rules out a final \n, which would
            // leave an empty last piece after the split.
            QVERIFY2(!line.trimmed().isEmpty(), qPrintable(u"empty line %1"_s.arg(i)));
            const int blanks = int(indent.match(line).capturedLength());
            // A paragraph opens with an indent of 3 to 6 blanks; the lines
            // that carry it on start at the margin.
            if (i == 0)
                QVERIFY2(blanks >= 3 && blanks <= 6, qPrintable(line));
            else
                QVERIFY2(blanks == 0 || (blanks >= 3 && blanks <= 6), qPrintable(line));
            // The 80-character limit counts the indent.
            QVERIFY2(line.size() <= 80, qPrintable(line));
        }
        // The name shown in the window's title must appear in no text, in either script and in any
        // letter case.
        QVERIFY(!text.contains(u"Ларбен"_s, Qt::CaseInsensitive));
        QVERIFY(!text.contains(u"Larben"_s, Qt::CaseInsensitive));
    }

    // These texts are compared whole, not just by layout: 2.1 and section 3 open with three
    // blanks, 3.2 and 3.4 with four, and each is a single line.
    void quotedTextsStayWordForWord_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("text");
        QTest::newRow("2.1") << u"    2.1 Файл"_s
                             << u"   Названия подменю определяют действия, которые произойдут."_s;
        QTest::newRow("3.") << u"3. Прочее"_s << u"   Информационно-справочный раздел"_s;
        QTest::newRow("3.2") << u"    3.2 Конусность"_s
                             << u"    Перечислены основные виды конусов и их применяемость"_s;
        QTest::newRow("3.4") << u"    3.4 Пластинки напайные"_s
                             << u"    Перечень напайных твердосплавных пластинок, их габаритные размеры, масса."_s;
    }
    void quotedTextsStayWordForWord()
    {
        QFETCH(QString, entry);
        QFETCH(QString, text);
        QCOMPARE(helpTextFor(entry), text);
    }

    // The general hint is the first topic's text with its lines broken elsewhere: the same words
    // once whitespace is collapsed, yet a different string. The contains checks pin two of its
    // line ends, each with a blank before the \n.
    void generalHintHasTheFirstTopicsWordsWithItsOwnBreaks()
    {
        const QString first = helpTextFor(kEntries[0]);
        const QString hint = generalHelpText();
        QCOMPARE(words(hint), words(first));
        QVERIFY(hint != first);
        QVERIFY(hint.contains(u"Во всех формах \n"_s));
        QVERIFY(hint.contains(u"можно не только с \n"_s));
        QVERIFY(hint.contains(u"TAB"_s));
    }

    // Entries that differ from a listed one only by indent, trailing blank or letter case all
    // miss, as does the empty string. This shows the lookup is an exact, case-sensitive match on
    // the whole entry.
    void unknownEntryGetsTheGeneralHint_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("empty") << QString();
        QTest::newRow("without its indent") << u"1.3 Проценты"_s;
        QTest::newRow("without its trailing blank") << u"    1.1 Основные особенности"_s;
        QTest::newRow("other case") << u"3. прочее"_s;
    }
    void unknownEntryGetsTheGeneralHint()
    {
        QFETCH(QString, entry);
        QCOMPARE(helpTextFor(entry), generalHelpText());
    }

    // --- the window ----------------------------------------------------------

    void opensAtTheFirstEntry()
    {
        // Opening by the form name builds the window. It must list every entry in order, with row
        // 0 current and the only one selected, and show that row's text.
        QWidget* window = testing_support::open(kWindow);
        QCOMPARE(window->windowTitle(), u"Справка о Ларбене"_s);
        QListWidget* list = topicList(window);
        QCOMPARE(list->count(), kEntries.size());
        for (int i = 0; i < kEntries.size(); ++i)
            QCOMPARE(list->item(i)->text(), kEntries[i]);
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(list->selectedItems().size(), 1);
        QCOMPARE(list->selectedItems().front()->text(), kEntries[0]);
        QCOMPARE(topicText(window)->toPlainText(), helpTextFor(kEntries[0]));
        // The text box is first in the tab order, so it holds the focus.
        QCOMPARE(window->focusWidget(), topicText(window));
    }

    // The rows cover a subtopic, both later section headings, a quoted topic and the last row, so
    // clicks are tried far down the list and on entries with and without the four-blank indent.
    void clickShowsTheEntrysText_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("topic 1.3") << 3;
        QTest::newRow("section 2") << 7;
        QTest::newRow("quoted topic 2.1") << 8;
        QTest::newRow("section 3") << 16;
        QTest::newRow("last topic 3.9") << 25;
    }
    void clickShowsTheEntrysText()
    {
        QFETCH(int, row);
        QWidget* window = testing_support::open(kWindow);
        QListWidget* list = topicList(window);
        clickEntry(list, row);
        // The one click both moves the current row and replaces the text box's content.
        QCOMPARE(list->currentRow(), row);
        QCOMPARE(topicText(window)->toPlainText(), helpTextFor(kEntries[row]));
        // A second click on the highlighted entry toggles nothing.
        clickEntry(list, row);
        QCOMPARE(list->selectedItems().size(), 1);
        QCOMPARE(topicText(window)->toPlainText(), helpTextFor(kEntries[row]));
    }

    // Section 2 shows a text of its own rather than that of its first topic 2.1 (row 8) or of the
    // list's first entry. The two contains checks tie it to words of that section.
    void sectionEntryShowsItsOwnText()
    {
        QWidget* window = testing_support::open(kWindow);
        clickEntry(topicList(window), 7);
        const QString shown = topicText(window)->toPlainText();
        QVERIFY(shown.contains(u"регистр X"_s));
        QVERIFY(shown.contains(u"двойным щелчком"_s));
        QVERIFY(shown != helpTextFor(kEntries[8]));
        QVERIFY(shown != helpTextFor(kEntries[0]));
    }

    void arrowKeysShowEachEntryReached()
    {
        QWidget* window = testing_support::open(kWindow);
        QListWidget* list = topicList(window);
        // The window opens with the focus on the text box (see opensAtTheFirstEntry), so the list
        // is given the focus before the arrow keys are sent.
        list->setFocus();
        // Down from row 0 to the last row, each step must bring that row's text.
        for (int row = 1; row < kEntries.size(); ++row) {
            QTest::keyClick(list, Qt::Key_Down);
            QCOMPARE(list->currentRow(), row);
            QCOMPARE(topicText(window)->toPlainText(), helpTextFor(kEntries[row]));
        }
        // One Up from the last row shows the row before it, kEntries.size() - 2.
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(topicText(window)->toPlainText(), helpTextFor(kEntries[kEntries.size() - 2]));
    }

    // The general hint answers a window that has chosen no topic; a
    // selection emptied keeps the chosen topic and its text.
    void noChosenTopicShowsTheGeneralHint()
    {
        QWidget* window = testing_support::open(kWindow);
        QListWidget* list = topicList(window);
        clickEntry(list, 5);
        // Emptying the selection leaves row 5 current. The next checks show the text stays and the
        // list again holds one selected item.
        list->clearSelection();
        QCOMPARE(topicText(window)->toPlainText(), helpTextFor(kEntries[5]));
        QCOMPARE(list->selectedItems().size(), 1);
        // Only with no current item at all, and showSelectedTopic called directly on the
        // HelpWindow, does the general hint appear.
        list->setCurrentItem(nullptr);
        static_cast<HelpWindow*>(window)->showSelectedTopic();
        QCOMPARE(topicText(window)->toPlainText(), generalHelpText());
    }

    void textCanBeCopiedButNotChanged()
    {
        QWidget* window = testing_support::open(kWindow);
        QPlainTextEdit* text = topicText(window);
        const QString before = text->toPlainText();
        text->setFocus();
        // Letters, backspace, return, Delete and a paste must all leave the text unchanged.
        testing_support::typeKeys(text, u"abc\b\r"_s);
        QTest::keyClick(text, Qt::Key_Delete);
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(text->toPlainText(), before);

        // Clearing the clipboard first ensures the text compared below comes from this select-all
        // and copy.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), before);
        QCOMPARE(text->toPlainText(), before);
    }

    void openingAgainKeepsTheCurrentTopic()
    {
        QWidget* window = testing_support::open(kWindow);
        clickEntry(topicList(window), 12);
        // Opening a window that is already shown returns the same widget and does not reset it, so
        // row 12 and its text survive.
        QCOMPARE(testing_support::open(kWindow), window);
        QCOMPARE(topicList(window)->currentRow(), 12);
        QCOMPARE(topicText(window)->toPlainText(), helpTextFor(kEntries[12]));
    }

    void reopeningReturnsToTheFirstEntry()
    {
        QPointer<QWidget> window = testing_support::open(kWindow);
        clickEntry(topicList(window), 20);
        // Closing and then handling deferred deletes destroys the window, which the QPointer shows
        // by going null. The registry then has no window under the form name.
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
        QVERIFY(!existingWindow(kWindow));

        // A new window starts over at row 0, so the chosen topic lived only in the destroyed one.
        QWidget* again = testing_support::open(kWindow);
        QCOMPARE(topicList(again)->currentRow(), 0);
        QCOMPARE(topicText(again)->toPlainText(), helpTextFor(kEntries[0]));
    }
};

} // namespace help_window_test

using help_window_test::HelpWindowTest;
LARBEN_TEST_MAIN(HelpWindowTest)
#include "test_help_window.moc"
