// The nuts window as its user meets it: the opening state, the group
// pictures and captions, the lists of hexagon nuts with their labels,
// designation and mass, a size without data, the count and the density, and
// printing the sketch.
#include "common/form_ui.h"
#include "common/sketch_print_ui.h"
#include "fasteners/nut_groups.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

using testing_support::open;
using testing_support::entries;
using testing_support::pickEntry;
using testing_support::retype;
using testing_support::typeKeys;

namespace {

// Each helper appends the number to a fixed object-name pattern, so list(w, 4) asks for "Комбо4"
// and mark(w, 3) for "Метка0(3)"; a widget renamed on the form breaks every test that uses it.
QComboBox* list(QWidget* w, int n) { return child<QComboBox>(w, QStringLiteral("Комбо%1").arg(n)); }
QLineEdit* box(QWidget* w, int n) { return child<QLineEdit>(w, QStringLiteral("Текст%1").arg(n)); }
QLabel* mark(QWidget* w, int i) { return child<QLabel>(w, QStringLiteral("Метка0(%1)").arg(i)); }

// Clicks with the left button at the centre of the widget's own rect, so the press lands inside it
// whatever its size.
void click(QWidget* target) { QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center()); }

// With caption set, the group's caption label "Метка1(group)" is clicked, otherwise its picture
// "И1(group)"; groups() uses both to check that they choose alike.
void clickGroup(QWidget* w, int group, bool caption = false)
{
    click(child<QLabel>(w, (caption ? QStringLiteral("Метка1(%1)") : QStringLiteral("И1(%1)")).arg(group)));
}

// Gives the shown ones among the kNutLabels "Метка0" labels; the tests compare the result with
// entries written as index=text, such as "3=M8", listed by ascending index.
QStringList shownMarks(QWidget* w) { return testing_support::shownLabels(w, QStringLiteral("Метка0"), kNutLabels); }

// Compares pixels rather than files: resource sketch N is rendered by picture at the size of the
// pixmap actually shown, so the window's scaling of the sketch does not make equal pictures
// differ.
bool showsSketch(QWidget* w, int sketch)
{
    const QPixmap shown = child<QLabel>(w, QStringLiteral("Рисунок2"))->pixmap();
    return shown.toImage() == picture(QStringLiteral(":/fasteners/nut_sketch%1.svg").arg(sketch), shown.size()).toImage();
}

// Everything a group choice sets, to compare two ways of choosing.
QStringList choiceState(QWidget* w)
{
    QStringList state;
    // A hidden list keeps what it held before: only a shown one counts.
    for (int n = 1; n <= 4; ++n) {
        state << QString::number(list(w, n)->isVisibleTo(w));
        if (list(w, n)->isVisibleTo(w) || n == 4)
            state << entries(list(w, n)).join(u'|') << list(w, n)->currentText();
    }
    for (const char* name : { "Метка2", "Метка4", "Метка5" })
        state << QString::number(child<QLabel>(w, QString::fromUtf8(name))->isVisibleTo(w));
    // Then the caption "Метка3", the shown labels and the texts of boxes 2 and 3, which hold the
    // mass and the designation.
    state << child<QLabel>(w, QStringLiteral("Метка3"))->text() << shownMarks(w) << box(w, 2)->text()
          << box(w, 3)->text();
    // For each of the kNutGroups groups, the picture's frame shadow and the caption's text colour,
    // so both ways of choosing must also leave every picture and caption looking alike.
    for (int g = 0; g < kNutGroups; ++g)
        state << QString::number(child<QLabel>(w, QStringLiteral("И1(%1)").arg(g))->frameShadow())
              << child<QLabel>(w, QStringLiteral("Метка1(%1)").arg(g))->palette().color(QPalette::WindowText).name();
    return state;
}

} // namespace

class NutsWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function: the print hook is cleared because the lambda set in
    // printing() captures that function's locals by reference, which are gone once it returns;
    // windows are closed so each test opens a fresh one, and pending messages are drained so a
    // later count starts at zero.
    void cleanup()
    {
        setPrintDialogHook({});
        testing_support::closeAllWindows();
        testing_support::takeMessages();
    }

    void opening()
    {
        QWidget* w = open(QStringLiteral("Gayki"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Гайки"));
        QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(list(w, 1)->currentText(), QStringLiteral("5915-70"));
        QCOMPARE(entries(list(w, 2)), QStringList({ "1", "2", "3" }));
        QCOMPARE(list(w, 2)->currentText(), QStringLiteral("1"));
        QCOMPARE(list(w, 3)->currentText(), QStringLiteral("крупный"));
        // Group 0 opens with 22 sizes, the first 1,6, which gives the designation M1,6 and, for
        // the count 1000 in box 1, the mass 0,074 in box 2.
        QCOMPARE(list(w, 4)->count(), 22);
        QCOMPARE(list(w, 4)->currentText(), QStringLiteral("1,6"));
        QCOMPARE(list(w, 5)->currentText(), QStringLiteral("сталь"));
        QCOMPARE(box(w, 1)->text(), QStringLiteral("1000"));
        QVERIFY(showsSketch(w, 0));
        QCOMPARE(child<QLabel>(w, QStringLiteral("Метка3"))->text(), QStringLiteral("Гайки шестигранные класса точности В"));
        QCOMPARE(box(w, 3)->text(), QStringLiteral("Гайка M1,6 ГОСТ 5915-70"));
        QCOMPARE(box(w, 2)->text(), QStringLiteral("0,074"));
        // The labels stand where the group's sketch has their dimension lines.
        const NutLabelPlaces places = Mesto(0);
        // Labels whose place is empty in Mesto(0) are skipped; the others must sit at the place
        // passed through tw.
        for (int i = 0; i < kNutLabels; ++i) {
            if (places[std::size_t(i)])
                QCOMPARE(mark(w, i)->pos(), QPoint(tw(places[std::size_t(i)]->x()), tw(places[std::size_t(i)]->y())));
        }
    }

    void hexNuts_data()
    {
        // Each row picks standard, pitch, size, execution and material, then expects the shown
        // labels as index=text by ascending index, the designation, and the mass with a decimal
        // comma; an empty label list means only the designation is checked.
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("pitch");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("execution");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("mass");
        const QStringList size8 = { "0=ф11,7min", "1=ф8-ф8,75", "2=6,8", "3=M8", "4=ф16,2 min", "5=13" };
        QTest::newRow("8 coarse") << "5915-70" << "крупный" << "8" << "1" << "сталь" << size8
                                  << "Гайка M8 ГОСТ 5915-70" << "5,548";
        // The fine row differs from size8 only in label 3, M8x1 instead of M8, and its mass is
        // 5,449 against 5,548 for the coarse thread.
        QStringList fine = size8;
        fine[3] = "3=M8x1";
        QTest::newRow("8 fine") << "5915-70" << "мелкий" << "8" << "1" << "сталь" << fine
                                << "Гайка M8x1 ГОСТ 5915-70" << "5,449";
        // Aluminium keeps every label and the designation and changes only the mass, 1,975 against
        // 5,548 in steel.
        QTest::newRow("aluminium") << "5915-70" << "крупный" << "8" << "1" << "алюминий" << size8
                                   << "Гайка M8 ГОСТ 5915-70" << "1,975";
        // Execution 3 adds labels 7 and 8 to the size-8 set and puts 3 before M8 in the
        // designation.
        QTest::newRow("execution 3") << "5915-70" << "крупный" << "8" << "3" << "сталь"
                                     << size8 + QStringList { "7=0,15 - 0,6", "8=ф11,7" } << "Гайка 3M8 ГОСТ 5915-70"
                                     << "5,548";
        QTest::newRow("15526-70 execution 3")
            << "15526-70" << "крупный" << "8" << "3" << "сталь"
            << QStringList { "0=0,8 max", "1=ф8-ф8,75", "2=7,9", "3=M8", "4=ф16,2 min", "5=13", "8=ф10,4" }
            << "Гайка 3M8 ГОСТ 15526-70" << "6,461";
        // The bracketed size "(3,5)" appears as M3,5 in the designation, without the brackets.
        QTest::newRow("second choice size") << "5916-70" << "крупный" << "(3,5)" << "1" << "сталь"
                                            << QStringList() << "Гайка M3,5 ГОСТ 5916-70" << "";
    }
    void hexNuts()
    {
        QFETCH(QString, standard);
        QFETCH(QString, pitch);
        QFETCH(QString, size);
        QFETCH(QString, execution);
        QFETCH(QString, material);
        QFETCH(QStringList, marks);
        QFETCH(QString, designation);
        QFETCH(QString, mass);
        QWidget* w = open(QStringLiteral("Gayki"));
        pickEntry(list(w, 1), standard);
        // The size is picked after the pitch because the fine pitch loads another size list, which
        // begins at 8 rather than 1,6.
        pickEntry(list(w, 3), pitch);
        if (pitch == QStringLiteral("мелкий"))
            QCOMPARE(list(w, 4)->itemText(0), QStringLiteral("8")); // the fine list starts at 8
        pickEntry(list(w, 4), size);
        pickEntry(list(w, 2), execution);
        pickEntry(list(w, 5), material);
        QCOMPARE(box(w, 3)->text(), designation);
        // Rows with no labels expected skip the label and mass checks.
        if (!marks.isEmpty()) {
            QCOMPARE(shownMarks(w), marks);
            QCOMPARE(box(w, 2)->text(), mass);
        }
    }

    // A picture and its caption choose the group alike; each group shows
    // its lists and sketch, and groups 1 to 7 compute nothing yet.
    void groups_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("shown"); // standard, execution, pitch lists
        QTest::addColumn<int>("sizes");
        QTest::addColumn<QString>("firstSize");
        QTest::addColumn<int>("sketch");
        // In "shown" a 1 marks a visible list, so "101" for slotted nuts shows the standard and
        // pitch lists and hides the execution list; sizes and firstSize describe list 4, and
        // sketch is the resource number.
        QTest::newRow("hexagon") << 0 << "111" << 22 << "1,6" << 0;
        QTest::newRow("slotted") << 1 << "101" << 16 << "8" << 4;
        QTest::newRow("collar") << 2 << "000" << 11 << "6" << 6;
        QTest::newRow("cap") << 3 << "011" << 13 << "3" << 7;
        QTest::newRow("round, holes") << 4 << "000" << 29 << "8" << 9;
        QTest::newRow("slotted round") << 5 << "010" << 49 << "6" << 10;
        QTest::newRow("face slot") << 6 << "001" << 18 << "1" << 11;
        QTest::newRow("wing") << 7 << "011" << 12 << "3" << 12;
    }
    void groups()
    {
        QFETCH(int, group);
        QFETCH(QString, shown);
        QFETCH(int, sizes);
        QFETCH(QString, firstSize);
        QFETCH(int, sketch);
        QWidget* w = open(QStringLiteral("Gayki"));
        // The group is chosen first by its caption and the state saved; then another group's
        // picture is clicked, 5 when testing group 2 and 2 otherwise, so the last click on this
        // group's picture is a real change and not a repeat of the current choice.
        clickGroup(w, group, true);
        const QStringList byCaption = choiceState(w);
        clickGroup(w, group == 2 ? 5 : 2);
        clickGroup(w, group);
        QCOMPARE(choiceState(w), byCaption);

        // One digit per list, in the order standard, execution, pitch, to compare with the row's
        // "shown".
        const QString visible = QString::number(list(w, 1)->isVisibleTo(w)) + QString::number(list(w, 2)->isVisibleTo(w))
            + QString::number(list(w, 3)->isVisibleTo(w));
        QCOMPARE(visible, shown);
        QCOMPARE(list(w, 4)->count(), sizes);
        QCOMPARE(list(w, 4)->currentText(), firstSize);
        QVERIFY(showsSketch(w, sketch));
        if (group > 0) {
            QVERIFY(box(w, 2)->text().isEmpty());
            QVERIFY(box(w, 3)->text().isEmpty());
            QVERIFY(shownMarks(w).isEmpty());
        }
    }

    // Groups 3 and 6 start coarse; 0, 1 and 7 keep the pitch chosen.
    void pitchAcrossGroups()
    {
        QWidget* w = open(QStringLiteral("Gayki"));
        // Fine is chosen in group 0 first; group 7 keeps it and offers 8 sizes.
        pickEntry(list(w, 3), QStringLiteral("мелкий"));
        clickGroup(w, 7);
        QCOMPARE(list(w, 3)->currentText(), QStringLiteral("мелкий"));
        QCOMPARE(list(w, 4)->count(), 8);
        clickGroup(w, 1);
        QCOMPARE(list(w, 3)->currentText(), QStringLiteral("мелкий"));
        clickGroup(w, 3);
        QCOMPARE(list(w, 3)->currentText(), QStringLiteral("крупный"));
        // Fine is chosen again before group 6, so its reset to coarse is seen on its own and not
        // left over from group 3.
        pickEntry(list(w, 3), QStringLiteral("мелкий"));
        clickGroup(w, 6);
        QCOMPARE(list(w, 3)->currentText(), QStringLiteral("крупный"));
    }

    // A size of the standard whose row is not held: the size's own labels,
    // the designation and the red notice, no mass; a held size takes the
    // notice away again.
    void sizeWithoutData()
    {
        QWidget* w = open(QStringLiteral("Gayki"));
        auto* notice = child<QLabel>(w, QStringLiteral("НетДанных"));
        // Standard 2524-70 at size 10 fills only labels 1, 3 and 5, such as M10 and 14, and leaves
        // box 2 empty.
        pickEntry(list(w, 1), QStringLiteral("2524-70"));
        pickEntry(list(w, 4), QStringLiteral("10"));
        QVERIFY(notice->isVisibleTo(w));
        QCOMPARE(notice->text(), QStringLiteral("нет данных для этого размера"));
        QCOMPARE(shownMarks(w), QStringList({ "1=ф10-ф10,8", "3=M10", "5=14" }));
        QCOMPARE(box(w, 3)->text(), QStringLiteral("Гайка M10 ГОСТ 2524-70"));
        QVERIFY(box(w, 2)->text().isEmpty());
        // Size 8 of the same standard has its row, so the mass comes back as 4,07.
        pickEntry(list(w, 4), QStringLiteral("8"));
        QVERIFY(!notice->isVisibleTo(w));
        QCOMPARE(box(w, 2)->text(), QStringLiteral("4,07"));
    }

    // The count and the density as typed or pasted; the 1000 nuts M1,6 of
    // the opening weigh 0,074 kg in steel.
    void countAndDensity_data()
    {
        QTest::addColumn<QString>("field"); // count or density
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mass");
        // Count rows: 0 gives a mass of 0, 2000 doubles 0,074 to 0,148, and an empty count leaves
        // the mass empty rather than 0.
        QTest::newRow("count 0") << "count" << false << "0" << "0";
        QTest::newRow("count 2000") << "count" << false << "2000" << "0,148";
        QTest::newRow("empty count") << "count" << false << "" << "";
        // Typed "1x0-00" loses the letter and the minus sign, so the count reads 1000 and the mass
        // stays 0,074.
        QTest::newRow("letters kept out of the count") << "count" << false << "1x0-00" << "0,074";
        // Pasted text is not filtered key by key; a negative count or density, or "1,2,3", which
        // is no number, leaves the mass empty.
        QTest::newRow("pasted negative count") << "count" << true << "-5" << "";
        // The mass scales with density against 7.85: 0.074 × 8.9 / 7.85 ≈ 0.0839, written with
        // three decimals as "0,084".
        QTest::newRow("density 8,9") << "density" << false << "8,9" << QString::number(0.074 * 8.9 / 7.85, 'f', 3).replace('.', ',');
        QTest::newRow("pasted negative density") << "density" << true << "-2" << "";
        QTest::newRow("pasted density no number") << "density" << true << "1,2,3" << "";
    }
    void countAndDensity()
    {
        QFETCH(QString, field);
        QFETCH(bool, pasted);
        QFETCH(QString, text);
        QFETCH(QString, mass);
        QWidget* w = open(QStringLiteral("Gayki"));
        // The density is entered in the material list's own line edit; when typed, retype gets the
        // combo itself for density and the box for the count, while a paste goes into the line
        // edit directly.
        QLineEdit* target = field == QStringLiteral("count") ? box(w, 1) : list(w, 5)->lineEdit();
        if (pasted)
            testing_support::pasteText(target, text);
        else
            retype(field == QStringLiteral("count") ? static_cast<QWidget*>(target) : list(w, 5), text);
        QCOMPARE(box(w, 2)->text(), mass);
        // Neither field enters the designation, which stays that of M1,6.
        QCOMPARE(box(w, 3)->text(), QStringLiteral("Гайка M1,6 ГОСТ 5915-70"));
    }

    // A standard or size text edited to no entry leaves no result computed
    // for another one.
    void textsThatAreNoEntry_data()
    {
        QTest::addColumn<int>("combo");
        QTest::newRow("standard") << 1;
        QTest::newRow("size") << 4;
    }
    void textsThatAreNoEntry()
    {
        QFETCH(int, combo);
        QWidget* w = open(QStringLiteral("Gayki"));
        // Size 8 is picked first so a result exists; End then Backspace removes the last
        // character, leaving "5915-7" in the standard list or an empty size text, neither of them
        // an entry.
        pickEntry(list(w, 4), QStringLiteral("8"));
        QTest::keyClick(list(w, combo), Qt::Key_End);
        QTest::keyClick(list(w, combo), Qt::Key_Backspace);
        QVERIFY(box(w, 2)->text().isEmpty());
        QVERIFY(box(w, 3)->text().isEmpty());
        QVERIFY(shownMarks(w).isEmpty());
        QVERIFY(!child<QLabel>(w, QStringLiteral("НетДанных"))->isVisibleTo(w));
    }

    // Only a printed sketch is reported as sent; the window looks as before
    // whatever came of it, the standard list hidden again in group 2.
    void printing_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::newRow("cancelled") << "cancelled";
        QTest::newRow("printer fails") << "failed";
        QTest::newRow("printed") << "printed";
    }
    void printing()
    {
        QFETCH(QString, outcome);
        QTemporaryDir dir;
        // The failed outcome points the PDF at a "none" subdirectory that is never created, so
        // writing fails; QFile::size on the missing file then gives 0.
        const QString file = outcome == QStringLiteral("failed") ? dir.path() + QStringLiteral("/none/sketch.pdf")
                                                                : dir.path() + QStringLiteral("/sketch.pdf");
        // The hook gets the printer before printing: it sets PDF output into file and returns
        // false only when the outcome is cancelled.
        setPrintDialogHook([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return outcome != QStringLiteral("cancelled");
        });
        QWidget* w = open(QStringLiteral("Gayki"));
        // Group 2 hides the standard list, so the check after printing shows that printing leaves
        // it hidden.
        clickGroup(w, 2);
        const QStringList before = choiceState(w);
        const QPoint designationAt = box(w, 3)->pos();
        // Messages from opening are drained so only the one the print button gives is counted.
        testing_support::takeMessages();
        click(child<QPushButton>(w, QStringLiteral("Комманда2")));
        const QList<ShownMessage> messages = testing_support::takeMessages();
        QCOMPARE(messages.size(), 1);
        // The sent notice is the message only for the printed outcome; cancelling and a failure
        // still give one message, of another text.
        QCOMPARE(messages[0].text == QStringLiteral("эскиз отправлен на принтер"), outcome == QStringLiteral("printed"));
        QCOMPARE(QFile(file).size() > 0, outcome == QStringLiteral("printed"));
        QCOMPARE(choiceState(w), before);
        QCOMPARE(box(w, 3)->pos(), designationAt);
        // The pictures and the print button must be shown again, and the window's background
        // colour must be 250, 255, 250 as before.
        for (const char* name : { "Рисунок1", "Рисунок3", "Комманда2" })
            QVERIFY(child<QWidget>(w, QString::fromUtf8(name))->isVisibleTo(w));
        QVERIFY(!list(w, 1)->isVisibleTo(w));
        QCOMPARE(w->palette().color(QPalette::Window), QColor(250, 255, 250));
    }
};

LARBEN_TEST_MAIN(NutsWindowTest)
#include "test_nuts_window.moc"
