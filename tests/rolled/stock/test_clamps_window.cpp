// The clamps window as its user meets it: the opening state, sizes chosen
// with the mouse in each material, a typed density, counts and densities
// that give no mass, and printing the sketch.
#include "common/ui/sketch_print_ui.h"
#include "rolled/stock/clamps.h"
#include "rolled/stock/clamps_readers.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace clamps_test {

using namespace clamps_controls;
using testing_support::clickEntry;
using testing_support::pickEntry;
using testing_support::retype;

namespace {

// Reads the dimension labels in order, index 0 being the diameter and the last the developed
// length, so one comparison checks the whole set.
QStringList dimensionLabels(QWidget* w)
{
    QStringList texts;
    for (int i = 0; i < kClampLabels; ++i)
        texts << dimensionLabel(w, i)->text();
    return texts;
}

} // namespace

class ClampsWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The printing hook captures that test's locals by reference, so it must be cleared before
    // they go out of scope. Closing every window and draining messages starts each test from a new
    // window and an empty message queue.
    void cleanup()
    {
        setPrintDialogHook({});
        testing_support::closeAllWindows();
        testing_support::takeMessages();
    }

    void opening()
    {
        // Each test opens its own window, and cleanup closes it.
        QWidget* w = openClamps();
        QCOMPARE(w->windowTitle(), u"Хомуты"_s);
        QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(diameterList(w)->count(), 55);
        QCOMPARE(diameterList(w)->currentItem()->text(), u"14"_s);
        QCOMPARE(pieceCount(w)->text(), u"1"_s);
        QCOMPARE(materialOrDensity(w)->currentText(), u"сталь"_s);
        // The list holds the four materials the tests pick from: сталь, латунь, алюминий, бронза.
        QCOMPARE(materialOrDensity(w)->count(), 4);
        QCOMPARE(dimensionLabels(w), QStringList({ "ф14", "38", "M6", "20", "25", "L развертки = 81" }));
        // The opening mass is the one computeClamps gives for 14, steel, one piece.
        QCOMPARE(mass(w)->text(), u"0,01563"_s);
        QCOMPARE(designation(w)->text(), u"Хомут 14 ГОСТ 24137-80"_s);
        QVERIFY(testing_support::takeMessages().isEmpty());
    }

    void sizes_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("weight");
        QTest::newRow("22, steel") << "22" << "сталь" << "1" << "L развертки = 119" << "0,04146";
        QTest::newRow("100, brass, 10") << "100" << "латунь" << "10" << "L развертки = 342" << "3,093";
        QTest::newRow("50, aluminium") << "50" << "алюминий" << "1" << "L развертки = 204" << "0,04134";
        QTest::newRow("50, bronze") << "50" << "бронза" << "1" << "L развертки = 204" << "0,1126";
        QTest::newRow("200, steel, 3") << "200" << "сталь" << "3" << "L развертки = 627" << "2,875";
        QTest::newRow("540, steel, 1000") << "540" << "сталь" << "1000" << "L развертки = 1548" << "5390";
    }
    void sizes()
    {
        QFETCH(QString, diameter);
        QFETCH(QString, material);
        QFETCH(QString, count);
        QFETCH(QString, length);
        QFETCH(QString, weight);
        QWidget* w = openClamps();
        // The diameter, then the material, then the count are changed in that order; the checks
        // read the state after the last change, which must reflect all three.
        clickEntry(diameterList(w), diameter);
        pickEntry(materialOrDensity(w), material);
        retype(pieceCount(w), count);
        // The first label is ф followed by the diameter, e.g. ф22.
        QCOMPARE(dimensionLabels(w).first(), u'ф' + diameter);
        QCOMPARE(dimensionLabels(w).last(), length);
        QCOMPARE(mass(w)->text(), weight);
        QCOMPARE(designation(w)->text(), u"Хомут %1 ГОСТ 24137-80"_s.arg(diameter));
    }

    // A density typed as steel's gives steel's mass; one that is no number
    // empties the mass and leaves the size's labels and designation.
    void typedDensity_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("weight");
        QTest::newRow("7,85 as steel") << "7,85" << "0,04146";
        // A lone comma empties the mass, while a zero density gives "0".
        QTest::newRow("lone comma") << "," << "";
        QTest::newRow("zero") << "0" << "0";
    }
    void typedDensity()
    {
        QFETCH(QString, typed);
        QFETCH(QString, weight);
        QWidget* w = openClamps();
        clickEntry(diameterList(w), u"22"_s);
        // The material box takes free text, and after typing that text must stay as typed rather
        // than snap to a list entry.
        retype(materialOrDensity(w), typed);
        QCOMPARE(materialOrDensity(w)->currentText(), typed);
        QCOMPARE(mass(w)->text(), weight);
        QCOMPARE(dimensionLabels(w).first(), u"ф22"_s);
        QCOMPARE(designation(w)->text(), u"Хомут 22 ГОСТ 24137-80"_s);
        QVERIFY(testing_support::takeMessages().isEmpty());
    }

    // A count emptied or pasted as no number gives no mass; a size chosen
    // meanwhile still shows its own labels and designation.
    void countWithoutMass_data()
    {
        QTest::addColumn<QString>("pasted"); // empty: the count erased with Backspace
        QTest::newRow("erased") << "";
        QTest::newRow("pasted letters") << "12b";
        QTest::newRow("pasted too large") << "1" + QString(20, u'0');
    }
    void countWithoutMass()
    {
        QFETCH(QString, pasted);
        QWidget* w = openClamps();
        // The empty case erases the count with keys; the other cases arrive in one piece by a
        // paste.
        if (pasted.isEmpty())
            retype(pieceCount(w), QString());
        else
            testing_support::pasteText(pieceCount(w), pasted);
        QVERIFY(mass(w)->text().isEmpty());
        // Choosing a size while the count holds no number must still update the labels and
        // designation, but keep the mass empty.
        clickEntry(diameterList(w), u"60"_s);
        QVERIFY(mass(w)->text().isEmpty());
        QCOMPARE(dimensionLabels(w), QStringList({ "ф60", "100", "M10", "70", "40", "L развертки = 230" }));
        QCOMPARE(designation(w)->text(), u"Хомут 60 ГОСТ 24137-80"_s);
        // Typing a valid count brings the mass back, so the empty state does not stick.
        retype(pieceCount(w), u"2"_s);
        QVERIFY(!mass(w)->text().isEmpty());
        QVERIFY(testing_support::takeMessages().isEmpty());
    }

    // A page that went into a file is reported with the file, never as sent
    // to the printer (no printer here); the window looks as before
    // whatever became of the print.
    void printing_data()
    {
        QTest::addColumn<QString>("outcome");
        // %1 stands for the file.
        QTest::addColumn<QString>("message");
        QTest::newRow("cancelled") << "cancelled" << "печать отменена: эскиз не напечатан";
        QTest::newRow("file cannot be written") << "failed" << "не удалось записать эскиз в файл %1";
        QTest::newRow("written into a file") << "printed" << "эскиз записан в файл %1";
    }
    void printing()
    {
        QFETCH(QString, outcome);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // The failed case aims at a subdirectory "none" that is never created, so the PDF cannot
        // be written; the other cases write into the temporary directory itself.
        const QString file = outcome == u"failed"_s ? dir.path() + u"/none/sketch.pdf"_s
                                                                : dir.path() + u"/sketch.pdf"_s;
        // The hook is handed the printer in the dialog's place. It sends the output to a PDF file
        // and returns false only for the cancelled case, which counts as a dismissed dialog.
        setPrintDialogHook([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return outcome != u"cancelled"_s;
        });
        QWidget* w = openClamps();
        const QSize size = w->size();
        QTest::mouseClick(printButton(w), Qt::LeftButton);
        const QList<ShownMessage> messages = testing_support::takeMessages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].title, u"Внимание ..."_s);
        // The cancelled text has no %1, so arg leaves it unchanged.
        QCOMPARE(messages[0].text, message.arg(file));
        // A file that was never created has size 0, so only the printed case may leave a non-empty
        // file.
        QCOMPARE(QFile(file).size() > 0, outcome == u"printed"_s);
        // Whatever the outcome, the window must keep its widgets shown, its background colour, its
        // size and its mass.
        QVERIFY(diameterList(w)->isVisibleTo(w));
        QVERIFY(designationCaption(w)->isVisibleTo(w));
        QCOMPARE(w->palette().color(QPalette::Window), QColor(245, 250, 250));
        QCOMPARE(w->size(), size);
        QCOMPARE(mass(w)->text(), u"0,01563"_s);
    }
};

LARBEN_TEST_MAIN(ClampsWindowTest)

} // namespace clamps_test

#include "test_clamps_window.moc"
