/*
 * Tests the window that shows how hot-rolled steel products are designated: the lengths of its
 * data lists, its opening state, and how picking a product type, purpose group or example changes
 * the standard, the meaning, the example text and the one picture shown. Two helpers read which of
 * the five pictures are shown and take a snapshot of every text the lists can change. That
 * snapshot lets a change of steel grade be checked to alter none of them. The last test types over
 * the editable lists: a partial text must show nothing of any entry, while a full entry name
 * selects that entry.
 */
#include "rolled/stock/designation_examples.h"
#include "rolled/stock/designation_examples_readers.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace designation_examples_test {

using namespace designation_examples_controls;

namespace {

// Picks an entry by its text, as a user would.
void choose(QComboBox* combo, const QString& item) { testing_support::pickEntry(combo, item); }

// The examples, 1 to 5, whose pictures are shown.
QList<int> shownPictures(QWidget* w)
{
    // isHidden is used instead of isVisible because it tells a picture hidden on purpose from one
    // that is merely inside an unshown window.
    QList<int> shown;
    for (int example = 1; example <= 5; ++example) {
        if (!examplePicture(w, example)->isHidden())
            shown << example;
    }
    return shown;
}

// Everything the lists can change, to compare before and after an action.
QStringList windowState(QWidget* w)
{
    // The three texts come first, then the numbers of the shown pictures, so a change in which
    // picture is shown also changes the list.
    QStringList state { productStandard(w)->text(), groupMeaning(w)->text(), exampleText(w)->text() };
    for (int example : shownPictures(w))
        state << QString::number(example);
    return state;
}

} // namespace

class DesignationExamplesTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void listsHoldTheScheme()
    {
        // The scheme's list sizes are 14 product types, 11 grades, 3 purpose groups and 5
        // examples.
        QCOMPARE(int(productTypes().size()), 14);
        QCOMPARE(int(steelGrades().size()), 11);
        QCOMPARE(int(purposeGroups().size()), 3);
        QCOMPARE(int(designationExamples().size()), 5);
        for (const DesignationExample& example : designationExamples()) {
            // Each example's picture path must name a file or Qt resource that QFile can find.
            const QString resource = QString::fromUtf16(example.picture);
            QVERIFY2(QFile::exists(resource), qPrintable(resource));
        }
    }

    void startState()
    {
        QWidget* w = openDesignationExamples();
        // The window title and the heading carry the same long text.
        const QString title = u"Обозначение горячекатаного сортового и фасонного проката общего и специального обозначения из "
            "стали углеродистой обыкновенного качества по ГОСТ 535-88."_s;
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(heading(w)->text(), title);
        QCOMPARE(steelGrade(w)->currentText(), u"Ст0"_s);
        QCOMPARE(productType(w)->currentText(), u"прокат круглый"_s);
        QCOMPARE(productStandard(w)->text(), u"ГОСТ 2590-88"_s);
        QCOMPARE(groupMeaning(w)->text(), u"для применения без обработки поверхности"_s);
        QCOMPARE(exampleText(w)->text(), QString::fromUtf16(designationExamples()[0].text));
        QCOMPARE(shownPictures(w), QList<int> { 1 });
        QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // The icon, drawn at 32×32, must contain at least one pixel that is not grey.
        QVERIFY(!w->windowIcon().pixmap(QSize(32, 32)).toImage().allGray());
    }

    void productShowsItsStandard_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("standard");
        QTest::newRow("channel") << "швеллер"
                                 << "ГОСТ 8240-72";
        // The trailing blank is part of the expected standard, so the stored text is compared
        // exactly.
        QTest::newRow("special beams, trailing blank") << "балка и швеллер специального назначения"
                                                       << "ГОСТ 19425-74 ";
        QTest::newRow("last item") << "двутавры с параллельными гранями полок"
                                   << "ГОСТ 26020-83";
        QTest::newRow("unequal angle") << "прокат угловой неравнополочный"
                                       << "ГОСТ 8510-86";
    }
    void productShowsItsStandard()
    {
        QFETCH(QString, product);
        QFETCH(QString, standard);
        QWidget* w = openDesignationExamples();
        choose(productType(w), product);
        QCOMPARE(productStandard(w)->text(), standard);
    }

    void groupShowsItsMeaning_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("meaning");
        QTest::newRow("II") << "II"
                            << "для холодной механической обработки резанием";
        QTest::newRow("III") << "III"
                             << "для горячей обработки давлением";
    }
    void groupShowsItsMeaning()
    {
        QFETCH(QString, group);
        QFETCH(QString, meaning);
        QWidget* w = openDesignationExamples();
        choose(purposeGroup(w), group);
        QCOMPARE(groupMeaning(w)->text(), meaning);
    }

    void exampleShowsItsTextAndOnePicture_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("grade");
        QTest::newRow("round bar") << 0 << "Ст5пс";
        QTest::newRow("angle, text names Ст3сп") << 1 << "Ст3сп";
        QTest::newRow("I-beam") << 2 << "Ст3пс";
        QTest::newRow("rail, text names Ст5сп") << 3 << "Ст5сп";
        QTest::newRow("parallel-flange I-beam") << 4 << "Ст3сп";
    }
    void exampleShowsItsTextAndOnePicture()
    {
        QFETCH(int, index);
        QFETCH(QString, grade);
        QWidget* w = openDesignationExamples();
        // Start from another example so that its picture must go away.
        choose(exampleList(w), QString::fromUtf16(designationExamples()[(index + 2) % 5].name));
        // The first pick used (index + 2) % 5, which never equals index (for index 4 it is 1), so
        // this pick must hide that picture and show its own.
        choose(exampleList(w), QString::fromUtf16(designationExamples()[index].name));
        // Each example's text must name its own grade, e.g. Ст5сп for the rail.
        QVERIFY(exampleText(w)->text().contains(u"марки "_s + grade));
        // Exactly one picture is shown, numbered one above the index.
        QCOMPARE(shownPictures(w), QList<int> { index + 1 });
        const QPixmap drawn = examplePicture(w, index + 1)->pixmap();
        QCOMPARE(drawn.size(), QSize(280, 40));
    }

    void angleExampleTextAsWritten()
    {
        QWidget* w = openDesignationExamples();
        choose(exampleList(w), u"Уголок по ГОСТ 8509-86"_s);
        QCOMPARE(exampleText(w)->text(),
            u"Уголок горячекатаный равнополочный размером 50х50х3 мм высокой точности прокатки "
                           "(А) по ГОСТ 8509, марки Ст3сп, категории 2."_s);
    }

    void gradeChangesNothing()
    {
        QWidget* w = openDesignationExamples();
        const QStringList before = windowState(w);
        // Choosing a grade other than the opening Ст0 must leave the standard, meaning, example
        // text and pictures as they were.
        choose(steelGrade(w), u"Ст6сп"_s);
        QCOMPARE(windowState(w), before);
    }

    // A text typed over a list's entry shows nothing that belongs to the
    // entry it replaced; typed out to another entry, that entry counts as
    // chosen.
    void typedTextShowsNothingOfAnotherEntry()
    {
        QWidget* w = openDesignationExamples();
        auto* products = productType(w);
        // Selecting everything first makes the typed text replace the entry rather than add to it.
        products->lineEdit()->selectAll();
        testing_support::typeKeys(products->lineEdit(), u"швел"_s);
        // "швел" is only the start of "швеллер", so no standard shows, neither the channel's nor
        // that of the replaced entry.
        QCOMPARE(productStandard(w)->text(), QString());

        auto* examples = exampleList(w);
        examples->lineEdit()->selectAll();
        testing_support::typeKeys(examples->lineEdit(), u"Рельс"_s);
        QCOMPARE(exampleText(w)->text(), QString());
        QCOMPARE(shownPictures(w), QList<int>());
        // Completing the text to an entry's full name makes that entry current, and its text and
        // single picture show again.
        testing_support::typeKeys(examples->lineEdit(), u" по ГОСТ 19240-73"_s);
        QCOMPARE(examples->currentIndex(), examples->findText(u"Рельс по ГОСТ 19240-73"_s));
        QVERIFY(!exampleText(w)->text().isEmpty());
        QCOMPARE(shownPictures(w).size(), 1);
    }
};

LARBEN_TEST_MAIN(DesignationExamplesTest)

} // namespace designation_examples_test

#include "test_designation_examples.moc"
