// The spring blank window as its user meets it: the spring kind, typed
// dimensions and "Считать", refused inputs, results that belong to the
// inputs on screen, and printing the window.
#include "common/ui/sketch_print_ui.h"
#include "blanks/spring_blank_readers.h"
#include "tests/support/window_readers.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace spring_blank_window_test {

using namespace spring_blank_controls;
using testing_support::open;
using testing_support::takeMessageTexts;
using window_readers::shown;

void clickKey(QPushButton* key) { QTest::mouseClick(key, Qt::LeftButton); }
void chooseTension(QWidget* w, bool tension)
{
    testing_support::clickOption(tension ? tensionSpring(w) : compressionSpring(w));
}

// D, d, H and t, from the top.
QList<QLineEdit*> inputs(QWidget* w) { return { outerDiameter(w), wireDiameter(w), springLength(w), pitch(w) }; }

// Types D, d, H and t (as many as given), each box emptied first.
void typeInputs(QWidget* w, const QStringList& values)
{
    for (qsizetype i = 0; i < values.size(); ++i)
        testing_support::retype(inputs(w).at(i), values[i]);
}

QStringList springResults(QWidget* w)
{
    return window_readers::texts({ wireLength(w), wireMass(w), mandrelDiameter(w) });
}

QStringList springComputed(QWidget* w)
{
    clickKey(computeButton(w));
    return springResults(w);
}

const QStringList kNone = {QString(), QString(), QString()};

class SpringBlankWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        setPrintDialogHook({});
        testing_support::closeAllWindows();
        testing_support::takeMessages();
    }

    void opensOnACompressionSpring()
    {
        QWidget* w = open(kWindow);
        QCOMPARE(w->windowTitle(), u"Пружина"_s);
        QVERIFY(compressionSpring(w)->isChecked());
        QVERIFY(shown(compressionSketch(w)));
        QVERIFY(!shown(tensionSketch(w)));
        QVERIFY(shown(pitch(w)));
        QCOMPARE(w->palette().color(QPalette::Window), QColor(230, 245, 250));
        QCOMPARE(springResults(w), kNone);
    }

    void computesTheBlank_data()
    {
        QTest::addColumn<bool>("tension");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("compression 20/2/50/6") << false << QStringList{"20", "2", "50", "6"}
                                               << QStringList{"557", "0,014", "13,9"};
        QTest::newRow("compression 30/3/100/8") << false << QStringList{"30", "3", "100", "8"}
                                                << QStringList{"1184", "0,066", "20,9"};
        // The hidden pitch is not read, whatever it holds.
        QTest::newRow("tension 20/2/40") << true << QStringList{"20", "2", "40", ",,"}
                                         << QStringList{"1210", "0,03", "13,9"};
        QTest::newRow("D just above 3d") << false << QStringList{"6,1", "2", "50", "6"}
                                         << QStringList{"139", "0,003", "1,8"};
    }
    void computesTheBlank()
    {
        QFETCH(bool, tension);
        QFETCH(QStringList, values);
        QFETCH(QStringList, expected);
        QWidget* w = open(kWindow);
        typeInputs(w, values);
        if (tension) {
            chooseTension(w, true);
            QVERIFY(!shown(pitch(w)));
            QVERIFY(shown(tensionSketch(w)));
        }
        QCOMPARE(springComputed(w), expected);
        QCOMPARE(takeMessageTexts(), QStringList());
    }

    // A refused computation shows its message and leaves no result; the
    // inputs stay as typed.
    void refusedInputs_data()
    {
        QTest::addColumn<bool>("tension");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("message");
        const QString diameters = u"Уточните диаметры проволоки и пружины!"_s;
        QTest::newRow("D equal to 3d") << false << QStringList{"6", "2", "50", "6"} << diameters;
        QTest::newRow("empty pitch") << false << QStringList{"20", "2", "50", ""} << inputErrorText();
        QTest::newRow("zero pitch") << false << QStringList{"20", "2", "50", "0"} << inputErrorText();
        QTest::newRow("fewer than no turns") << false << QStringList{"20", "2", "2", "6"} << inputErrorText();
        QTest::newRow("pitch below the wire") << false << QStringList{"20", "2", "50", "1"} << inputErrorText();
        QTest::newRow("tension shorter than its wire") << true << QStringList{"20", "2", "1"} << inputErrorText();
        QTest::newRow("two separators") << true << QStringList{"20", "2,,5", "40"} << inputErrorText();
    }
    void refusedInputs()
    {
        QFETCH(bool, tension);
        QFETCH(QStringList, values);
        QFETCH(QString, message);
        QWidget* w = open(kWindow);
        chooseTension(w, tension);
        typeInputs(w, values);
        QCOMPARE(springComputed(w), kNone);
        QCOMPARE(takeMessageTexts(), QStringList{message});
        for (qsizetype i = 0; i < values.size(); ++i)
            QCOMPARE(inputs(w).at(i)->text(), values[i]);
        if (message != inputErrorText())
            QCOMPARE(w->focusWidget(), wireDiameter(w));
    }

    // A minus sign cannot be typed, but a pasted negative diameter is
    // refused like any other unusable input.
    void pastedNegativeIsRefused()
    {
        QWidget* w = open(kWindow);
        typeInputs(w, {"20", "2", "50", "6"});
        testing_support::pasteText(outerDiameter(w), u"-20"_s);
        QCOMPARE(springComputed(w), kNone);
        QCOMPARE(takeMessageTexts(), QStringList{inputErrorText()});
    }

    // The results belong to the inputs on screen: an edit of an input or
    // a choice of the kind empties them.
    void resultsFollowTheInputs_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("input typed") << "typed";
        QTest::newRow("input pasted") << "pasted";
        QTest::newRow("other kind") << "kind";
    }
    void resultsFollowTheInputs()
    {
        QFETCH(QString, change);
        QWidget* w = open(kWindow);
        typeInputs(w, {"20", "2", "50", "6"});
        QCOMPARE(springComputed(w), QStringList({"557", "0,014", "13,9"}));
        if (change == u"typed"_s)
            testing_support::typeKeys(springLength(w), u"0"_s);
        else if (change == u"pasted"_s)
            testing_support::pasteText(pitch(w), u"5"_s);
        else
            chooseTension(w, true);
        QCOMPARE(springResults(w), kNone);
        QCOMPARE(pitch(w)->text(), change == u"pasted"_s ? u"5"_s : u"6"_s);
    }

    // "Печатать" checks the inputs of the chosen kind before any printer
    // is asked for.
    void printingWantsTheInputs()
    {
        bool asked = false;
        setPrintDialogHook([&](QPrinter&) {
            asked = true;
            return false;
        });
        QWidget* w = open(kWindow);
        typeInputs(w, {"20", "2", "50"});
        clickKey(printButton(w));
        QCOMPARE(takeMessageTexts(), QStringList{u"Введите исходные данные"_s});
        QVERIFY(!asked);
        // A tension spring needs no pitch.
        chooseTension(w, true);
        clickKey(printButton(w));
        QVERIFY(asked);
        QCOMPARE(takeMessageTexts(), QStringList{u"Печать отменена."_s});
    }

    // Only a window printed on a printer is printed without a word; a page
    // that went into a file names it, a cancelled or failed print says so. The window looks as before whatever came of it.
    void printing_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QStringList>("messages");
        // %1 stands for the file.
        QTest::newRow("written into a file") << "printed" << QStringList{"эскиз записан в файл %1"};
        QTest::newRow("cancelled") << "cancelled" << QStringList{"Печать отменена."};
        QTest::newRow("file cannot be written") << "failed" << QStringList{"не удалось записать эскиз в файл %1"};
    }
    void printing()
    {
        QFETCH(QString, outcome);
        QFETCH(QStringList, messages);
        QTemporaryDir dir;
        const QString file = dir.path() + (outcome == u"failed"_s ? u"/none/spring.pdf"_s : u"/spring.pdf"_s);
        QImage printedLook;
        setPrintDialogHook([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return outcome != u"cancelled"_s;
        });
        QWidget* w = open(kWindow);
        typeInputs(w, {"20", "2", "50", "6"});
        clickKey(computeButton(w));
        const QImage before = w->grab().toImage();
        clickKey(printButton(w));
        for (QString& message : messages)
            message = message.arg(file);
        QCOMPARE(takeMessageTexts(), messages);
        QCOMPARE(QFile(file).size() > 0, outcome == u"printed"_s);
        QCOMPARE(w->grab().toImage(), before);
        for (QWidget* control : QList<QWidget*>{computeButton(w), exitButton(w), printButton(w), resultHeading(w),
                 tensionSpring(w)})
            QVERIFY(shown(control));
        QCOMPARE(springResults(w), QStringList({"557", "0,014", "13,9"}));
    }
};

} // namespace spring_blank_window_test

using spring_blank_window_test::SpringBlankWindowTest;
LARBEN_TEST_MAIN(SpringBlankWindowTest)
#include "test_spring_blank_window.moc"
