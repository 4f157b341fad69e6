// The developments window as its user meets it: shapes chosen by their
// icons, the material kind, typed dimensions and "Считать", the messages of
// refused inputs, and results that always belong to the inputs on screen.
#include "tests/blanks/developments_controls.h"
#include "tests/support/window_readers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace developments_window_test {

using namespace developments_controls;
using testing_support::clickOption;
using testing_support::open;
using testing_support::takeMessageTexts;

const QString kAngleMessage = u"Уточните угол ''A'', он должен быть в пределах от 0°до 90°!"_s;

void chooseShape(QWidget* w, int shape) { QTest::mouseClick(shapeIcon(w, shape), Qt::LeftButton); }
void choosePipes(QWidget* w, bool pipes) { clickOption(pipes ? pipeMaterial(w) : sheetMaterial(w)); }

// Types the values into the shown rows from the top, each box emptied first.
void typeRows(QWidget* w, const QStringList& values)
{
    for (int row = 1; row <= values.size(); ++row)
        testing_support::retype(dimension(w, row), values[row - 1]);
}

QString computed(QWidget* w)
{
    QTest::mouseClick(computeButton(w), Qt::LeftButton);
    return developmentResult(w)->text();
}

// "caption" of every shown row, hidden rows as "-".
QStringList rowCaptions(QWidget* w)
{
    QStringList rows;
    for (int row = 1; row <= kDimensionRows; ++row) {
        QLabel* caption = dimensionCaption(w, row);
        const bool shown = caption->isVisibleTo(w) && dimension(w, row)->isVisibleTo(w);
        rows << (shown ? caption->text() : u"-"_s);
    }
    return rows;
}

// The shapes whose sketch shows.
QList<int> shownSketches(QWidget* w)
{
    QList<int> shown;
    for (int shape = 0; shape < kShapes; ++shape) {
        if (shapeSketch(w, shape)->isVisibleTo(w))
            shown << shape;
    }
    return shown;
}

class DevelopmentsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        testing_support::closeAllWindows();
        testing_support::takeMessages();
    }

    void opensOnTheSingleBendForSheets()
    {
        QWidget* w = open(kWindow);
        QCOMPARE(w->windowTitle(), u"Развертка листов, труб, прутков"_s);
        QVERIFY(shapeOption(w, 0)->isChecked());
        QVERIFY(sheetMaterial(w)->isChecked());
        QCOMPARE(rowCaptions(w), QStringList({"S", "R", "A°", "-", "-", "-"}));
        QCOMPARE(shownSketches(w), QList<int>{0});
        for (QLabel* letter : thicknessLetters(w))
            QCOMPARE(letter->text(), u"S"_s);
        QVERIFY(developmentResult(w)->text().isEmpty());
    }

    // A click on an icon sets the shape up; the material kind gives the
    // first caption of every shape but the offset.
    void iconChoosesTheShape_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("pipes");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("arc, pipes") << 0 << true << QStringList{"D", "R", "A°", "-", "-", "-"};
        QTest::newRow("L, sheets") << 1 << false << QStringList{"S", "R", "h", "L1", "-", "-"};
        QTest::newRow("U, pipes") << 2 << true << QStringList{"D", "R", "h1", "h2", "L1", "-"};
        QTest::newRow("Z, sheets") << 3 << false << QStringList{"S", "R", "h", "L1", "L2", "-"};
        QTest::newRow("hat, pipes") << 4 << true << QStringList{"D", "R", "h", "L1", "L2", "L3"};
        QTest::newRow("offset, pipes") << 5 << true << QStringList{"A°", "R1", "R2", "L", "L1", "L2"};
        QTest::newRow("V, sheets") << 6 << false << QStringList{"S", "R", "A°", "L", "-", "-"};
    }
    void iconChoosesTheShape()
    {
        QFETCH(int, shape);
        QFETCH(bool, pipes);
        QFETCH(QStringList, captions);
        QWidget* w = open(kWindow);
        choosePipes(w, pipes);
        chooseShape(w, shape);
        QCOMPARE(rowCaptions(w), captions);
        QCOMPARE(shownSketches(w), QList<int>{shape});
        QVERIFY(shapeOption(w, shape)->isChecked());
    }

    // The worked figures, typed and computed as the user does.
    void computesTheDevelopment_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("pipes");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("development");
        QTest::newRow("arc, sheets") << 0 << false << QStringList{"2", "3", "90"} << "6,1";
        QTest::newRow("L, sheets") << 1 << false << QStringList{"2", "4", "50", "80"} << "125,7";
        QTest::newRow("Z, pipes") << 3 << true << QStringList{"20", "40", "200", "250", "300"} << "667";
        QTest::newRow("hat, sheets") << 4 << false << QStringList{"2", "4", "40", "30", "30", "50"} << "172,8";
        QTest::newRow("offset, pipes") << 5 << true << QStringList{"30", "10", "10", "200", "50", "50"} << "214,4";
        QTest::newRow("V, pipes") << 6 << true << QStringList{"20", "40", "60", "300"} << "496,9";
    }
    void computesTheDevelopment()
    {
        QFETCH(int, shape);
        QFETCH(bool, pipes);
        QFETCH(QStringList, values);
        QFETCH(QString, development);
        QWidget* w = open(kWindow);
        chooseShape(w, shape);
        choosePipes(w, pipes);
        typeRows(w, values);
        QCOMPARE(computed(w), development);
        QCOMPARE(takeMessageTexts(), QStringList());
    }

    // A refused computation shows its message, leaves no development on
    // screen and keeps every input as typed.
    void refusedInputs_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("message");
        const QString inputError = inputErrorText();
        QTest::newRow("offset angle 0") << 5 << QStringList{"0", "10", "10", "200", "50", "50"} << kAngleMessage;
        QTest::newRow("offset angle 90") << 5 << QStringList{"90", "10", "10", "200", "50", "50"} << kAngleMessage;
        QTest::newRow("V legs below zero") << 6 << QStringList{"2", "50", "60", "10"} << inputError;
        QTest::newRow("zero thickness") << 2 << QStringList{"0", "4", "50", "60", "100"} << inputError;
        QTest::newRow("empty row") << 1 << QStringList{"2", "4", "", "80"} << inputError;
        QTest::newRow("negative length") << 1 << QStringList{"2", "4", "-50", "80"} << inputError;
        QTest::newRow("development below zero") << 1 << QStringList{"2", "4", "1", "1"} << inputError;
        QTest::newRow("flange shorter than its bend") << 1 << QStringList{"2", "10", "5", "100"} << inputError;
        QTest::newRow("V above 180") << 6 << QStringList{"2", "5", "200", "100"} << inputError;
    }
    void refusedInputs()
    {
        QFETCH(int, shape);
        QFETCH(QStringList, values);
        QFETCH(QString, message);
        QWidget* w = open(kWindow);
        chooseShape(w, shape);
        typeRows(w, values);
        QVERIFY(computed(w).isEmpty());
        QCOMPARE(takeMessageTexts(), QStringList{message});
        for (int row = 1; row <= values.size(); ++row)
            QCOMPARE(dimension(w, row)->text(), values[row - 1]);
        if (message == kAngleMessage)
            QCOMPARE(w->focusWidget(), dimension(w, 1));
    }

    // The development belongs to the inputs on screen: an edit of an input,
    // a change of the material kind and a shape choice each empty it.
    void resultFollowsTheInputs_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("input typed") << "typed";
        QTest::newRow("input pasted") << "pasted";
        QTest::newRow("material kind") << "kind";
        QTest::newRow("shape") << "shape";
    }
    void resultFollowsTheInputs()
    {
        QFETCH(QString, change);
        QWidget* w = open(kWindow);
        typeRows(w, {"2", "3", "90"});
        QCOMPARE(computed(w), u"6,1"_s);
        if (change == u"typed"_s)
            testing_support::typeKeys(dimension(w, 3), u"0"_s);
        else if (change == u"pasted"_s)
            testing_support::pasteText(dimension(w, 2), u"4"_s);
        else if (change == u"kind"_s)
            choosePipes(w, true);
        else
            chooseShape(w, 1);
        QVERIFY(developmentResult(w)->text().isEmpty());
    }

    // Inputs stay through shape choices; a row that a shape hides is not
    // read and keeps its text.
    void inputsStayAcrossShapes()
    {
        QWidget* w = open(kWindow);
        chooseShape(w, 4);
        typeRows(w, {"2", "4", "40", "30", "abc", "50"});
        chooseShape(w, 0);
        QCOMPARE(dimension(w, 5)->text(), u"abc"_s);
        typeRows(w, {"2", "3", "90"});
        QCOMPARE(computed(w), u"6,1"_s);
        chooseShape(w, 4);
        QCOMPARE(dimension(w, 4)->text(), u"30"_s);
        QCOMPARE(dimension(w, 5)->text(), u"abc"_s);
    }

    // The offset has no thickness: its first caption stays while the kind
    // changes, but every sketch letter follows, so another shape chosen
    // afterwards shows one letter in its caption and its sketch.
    void lettersFollowTheMaterialKind()
    {
        QWidget* w = open(kWindow);
        chooseShape(w, 5);
        choosePipes(w, true);
        QCOMPARE(dimensionCaption(w, 1)->text(), u"A°"_s);
        chooseShape(w, 2);
        QCOMPARE(dimensionCaption(w, 1)->text(), u"D"_s);
        for (QLabel* letter : thicknessLetters(w))
            QCOMPARE(letter->text(), u"D"_s);
        choosePipes(w, false);
        QCOMPARE(dimensionCaption(w, 1)->text(), u"S"_s);
        for (QLabel* letter : thicknessLetters(w))
            QCOMPARE(letter->text(), u"S"_s);
    }

    // The material kinds are one group of their own: a click on the chosen
    // kind keeps it chosen, a click on the other moves the choice, and the
    // shape stays whatever the kind.
    void materialKindsAreOneGroup_data()
    {
        // Each click on the pipes (true) or the sheets.
        QTest::addColumn<QList<bool>>("clicks");
        QTest::addColumn<bool>("pipes");
        QTest::newRow("sheets clicked again") << QList<bool>{false} << false;
        QTest::newRow("pipes clicked twice") << QList<bool>{true, true} << true;
        QTest::newRow("pipes, then sheets twice") << QList<bool>{true, false, false} << false;
    }
    void materialKindsAreOneGroup()
    {
        QFETCH(QList<bool>, clicks);
        QFETCH(bool, pipes);
        QWidget* w = open(kWindow);
        chooseShape(w, 2);
        for (bool onPipes : clicks)
            choosePipes(w, onPipes);
        QCOMPARE(sheetMaterial(w)->isChecked(), !pipes);
        QCOMPARE(pipeMaterial(w)->isChecked(), pipes);
        QVERIFY(shapeOption(w, 2)->isChecked());
        QCOMPARE(dimensionCaption(w, 1)->text(), pipes ? u"D"_s : u"S"_s);
        typeRows(w, {"20", "40", "200", "250", "300"});
        QCOMPARE(computed(w), pipes ? u"667"_s : u"663,9"_s);
    }

    void doubleClickSendsTheDevelopment()
    {
        QWidget* w = open(kWindow);
        typeRows(w, {"20", "40", "90"});
        choosePipes(w, true);
        QCOMPARE(computed(w), u"78,5"_s);
        QTest::mouseDClick(developmentResult(w), Qt::LeftButton);
        QCOMPARE(window_readers::registerX()->text(), u"78,5"_s);
    }
};

} // namespace developments_window_test

using developments_window_test::DevelopmentsWindowTest;
LARBEN_TEST_MAIN(DevelopmentsWindowTest)
#include "test_developments_window.moc"
