// The retaining rings window as its user meets it: the opening state, the
// worked examples chosen with the mouse, the variant list and drawings that
// follow the size, and counts and shortened list texts that give no
// designation or mass.
#include "common/ui/form_ui.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

using namespace Qt::StringLiterals;

using testing_support::clickEntry;
using testing_support::open;
using testing_support::pickEntry;
using testing_support::typeKeys;

namespace {

QLineEdit* box(QWidget* w, int n) { return child<QLineEdit>(w, u"Текст%1"_s.arg(n)); }
QComboBox* list(QWidget* w, const char* name) { return child<QComboBox>(w, QString::fromUtf8(name)); }
QListWidget* diameters(QWidget* w) { return child<QListWidget>(w, u"Список1"_s); }

// "number=caption" of every value label shown.
QStringList shownLabels(QWidget* w)
{
    QStringList shown;
    for (int n = 9; n <= 21; ++n) {
        auto* label = child<QLabel>(w, u"Метка%1"_s.arg(n));
        if (label->isVisibleTo(w))
            shown << u"%1=%2"_s.arg(n).arg(label->text());
    }
    return shown;
}

QStringList items(QComboBox* combo)
{
    QStringList all;
    for (int i = 0; i < combo->count(); ++i)
        all << combo->itemText(i);
    return all;
}

bool shows(QWidget* w, const char* image, const QString& file)
{
    const QPixmap shown = child<QLabel>(w, QString::fromUtf8(image))->pixmap();
    return !shown.isNull()
        && shown.toImage() == picture(u":/fasteners/%1.svg"_s.arg(file), shown.size()).toImage();
}

void eraseText(QWidget* field, int keys)
{
    QTest::keyClick(field, Qt::Key_End);
    for (int i = 0; i < keys; ++i)
        QTest::keyClick(field, Qt::Key_Backspace);
}

} // namespace

class RetainingRingsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        testing_support::closeAllWindows();
        testing_support::takeMessages();
    }

    void opening()
    {
        QWidget* w = open(u"Kolzo1"_s);
        QCOMPARE(w->windowTitle(), u"Кольца упорные"_s);
        QVERIFY(!w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(list(w, "Комбо00")->currentText(), u"для валов"_s);
        QCOMPARE(diameters(w)->count(), 80);
        QCOMPARE(diameters(w)->currentItem()->text(), u"4"_s);
        QCOMPARE(list(w, "Комбо1")->currentText(), u"1"_s);
        QCOMPARE(items(list(w, "Комбо11")), QStringList { "1" });
        QVERIFY(!list(w, "Комбо11")->isVisibleTo(w));
        QVERIFY(!child<QLabel>(w, u"Метка8"_s)->isVisibleTo(w));
        QCOMPARE(list(w, "Комбо2")->currentText(), u"A"_s);
        QCOMPARE(list(w, "Комбо3")->currentText(), u"65Г"_s);
        QCOMPARE(list(w, "Комбо3")->count(), 15);
        QCOMPARE(box(w, 1)->text(), u"1000"_s);
        QCOMPARE(shownLabels(w), QStringList({ "9=ф5,1*", "10=ф3,5", "11=0,8", "12=0,8", "13=0,4", "14=ф4", "15=ф3,6",
                                     "16=0,6min", "17=0,5", "18=60°" }));
        QCOMPARE(box(w, 2)->text(), u"0,03192"_s);
        QCOMPARE(box(w, 3)->text(), u"Кольцо A4 ГОСТ 13940-86"_s);
        QVERIFY(shows(w, "Изо1", "ring_shaft_plan"));
        QVERIFY(shows(w, "Изо2", "ring_section_1"));
        QVERIFY(shows(w, "Изо3", "ring_groove_shaft"));
    }

    // The worked examples, every choice made with the mouse.
    void examples_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("execution");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("accuracy");
        QTest::addColumn<QString>("steel");
        QTest::addColumn<QStringList>("labels"); // the labels that differ from the size's common ones
        QTest::addColumn<QString>("plan");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QString>("designation");
        QTest::newRow("shafts 200") << "для валов" << "200" << "1" << "1" << "A" << "65Г"
                                    << QStringList { "9=ф213*", "10=ф192", "11=14", "12=10,5", "13=3", "14=ф200",
                                           "15=ф195", "16=7,5min", "17=3,4", "18=90°" }
                                    << "ring_shaft_plan" << "153,8" << "Кольцо A200 ГОСТ 13940-86";
        QTest::newRow("shafts 50, holed lugs") << "для валов" << "50" << "1" << "2" << "A" << "65Г"
                                               << QStringList { "19=4,2", "20=ф2" } << "ring_lugs_plan" << ""
                                               << "Кольцо A50 ГОСТ 13940-86";
        QTest::newRow("holes 8") << "для отверстий" << "8" << "1" << "1" << "A" << "65Г"
                                 << QStringList { "9=ф8,8", "10=ф6,8*", "11=3", "12=1", "13=0,8", "14=ф8", "15=ф8,5",
                                        "16=0,75min", "17=0,9" }
                                 << "ring_hole_plan" << "0,135" << "Кольцо A8 ГОСТ 13941-86";
        QTest::newRow("holes 40, execution 2, steps")
            << "для отверстий" << "40" << "2" << "2" << "B" << "60С2А" << QStringList { "21=1" } << "ring_hole_steps"
            << "5,984" << "Кольцо 2B40.60С2А ГОСТ 13941-86";
        QTest::newRow("holes 78, variant 3") << "для отверстий" << "78" << "1" << "3" << "A" << "65Г"
                                             << QStringList { "19=4,2", "20=ф2" } << "ring_lugs_plan" << ""
                                             << "Кольцо A78 ГОСТ 13941-86";
        QTest::newRow("holes 320") << "для отверстий" << "320" << "1" << "1" << "C" << "70" << QStringList()
                                   << "ring_hole_plan" << "240,6" << "Кольцо C320.70 ГОСТ 13941-86";
    }
    void examples()
    {
        QFETCH(QString, kind);
        QFETCH(QString, diameter);
        QFETCH(QString, execution);
        QFETCH(QString, variant);
        QFETCH(QString, accuracy);
        QFETCH(QString, steel);
        QFETCH(QStringList, labels);
        QFETCH(QString, plan);
        QFETCH(QString, mass);
        QFETCH(QString, designation);
        QWidget* w = open(u"Kolzo1"_s);
        pickEntry(list(w, "Комбо00"), kind);
        clickEntry(diameters(w), diameter);
        pickEntry(list(w, "Комбо1"), execution);
        if (list(w, "Комбо11")->isVisibleTo(w))
            pickEntry(list(w, "Комбо11"), variant);
        QCOMPARE(list(w, "Комбо11")->currentText(), variant);
        pickEntry(list(w, "Комбо2"), accuracy);
        pickEntry(list(w, "Комбо3"), steel);
        const QStringList shown = shownLabels(w);
        for (const QString& label : labels)
            QVERIFY2(shown.contains(label), qPrintable(label + u" in "_s + shown.join(u' ')));
        if (labels.size() < 9)
            QCOMPARE(shown.size(), 9 + labels.size());
        QVERIFY(shows(w, "Изо1", plan));
        QVERIFY(shows(w, "Изо2", execution == u"1"_s ? "ring_section_1" : "ring_section_2"));
        QVERIFY(shows(w, "Изо3", kind == u"для валов"_s ? "ring_groove_shaft" : "ring_groove_hole"));
        if (!mass.isEmpty())
            QCOMPARE(box(w, 2)->text(), mass);
        QCOMPARE(box(w, 3)->text(), designation);
    }

    // The variant list follows the size: hidden while "1" is alone, and back
    // at "1" with each new size.
    void variants_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QStringList>("variants");
        QTest::newRow("shafts 48") << "для валов" << "48" << QStringList { "1" };
        QTest::newRow("shafts 50") << "для валов" << "50" << QStringList { "1", "2" };
        QTest::newRow("holes 75") << "для отверстий" << "75" << QStringList { "1", "2" };
        QTest::newRow("holes 78") << "для отверстий" << "78" << QStringList { "1", "2", "3" };
    }
    void variants()
    {
        QFETCH(QString, kind);
        QFETCH(QString, diameter);
        QFETCH(QStringList, variants);
        QWidget* w = open(u"Kolzo1"_s);
        pickEntry(list(w, "Комбо00"), kind);
        clickEntry(diameters(w), u"100"_s);
        pickEntry(list(w, "Комбо11"), u"2"_s);
        clickEntry(diameters(w), diameter);
        QCOMPARE(items(list(w, "Комбо11")), variants);
        QCOMPARE(list(w, "Комбо11")->currentText(), u"1"_s);
        QCOMPARE(list(w, "Комбо11")->isVisibleTo(w), variants.size() > 1);
        QCOMPARE(child<QLabel>(w, u"Метка8"_s)->isVisibleTo(w), variants.size() > 1);
    }

    // The kind chosen anew refills the diameters and starts from the first.
    void kindRefillsDiameters()
    {
        QWidget* w = open(u"Kolzo1"_s);
        clickEntry(diameters(w), u"60"_s);
        pickEntry(list(w, "Комбо00"), u"для отверстий"_s);
        QCOMPARE(diameters(w)->count(), 92);
        QCOMPARE(diameters(w)->currentItem()->text(), u"8"_s);
        QCOMPARE(box(w, 3)->text(), u"Кольцо A8 ГОСТ 13941-86"_s);
        QVERIFY(!child<QLabel>(w, u"Метка18"_s)->isVisibleTo(w));
    }

    // Without a count the size chosen still gets its designation; a count
    // that is no number gives no mass, and no message.
    void countWithoutMass_data()
    {
        QTest::addColumn<QString>("pasted"); // empty: erased with Backspace
        QTest::newRow("erased") << "";
        QTest::newRow("pasted letters") << "1x";
        QTest::newRow("pasted too large") << "1" + QString(20, u'0');
    }
    void countWithoutMass()
    {
        QFETCH(QString, pasted);
        QWidget* w = open(u"Kolzo1"_s);
        if (pasted.isEmpty())
            eraseText(box(w, 1), 4);
        else
            testing_support::pasteText(box(w, 1), pasted);
        QVERIFY(box(w, 2)->text().isEmpty());
        clickEntry(diameters(w), u"200"_s);
        QVERIFY(box(w, 2)->text().isEmpty());
        QCOMPARE(box(w, 3)->text(), u"Кольцо A200 ГОСТ 13940-86"_s);
        QCOMPARE(child<QLabel>(w, u"Метка14"_s)->text(), u"ф200"_s);
        eraseText(box(w, 1), 25);
        typeKeys(box(w, 1), u"1"_s);
        QCOMPARE(box(w, 2)->text(), u"0,1538"_s);
        QVERIFY(testing_support::takeMessages().isEmpty());
    }

    // A class or steel shortened with Backspace names no entry: neither a
    // designation nor a mass for it; picking an entry again computes both.
    void shortenedChoice_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("entry");
        QTest::newRow("class") << "Комбо2" << "B";
        QTest::newRow("steel") << "Комбо3" << "60С2А";
        QTest::newRow("execution") << "Комбо1" << "2";
    }
    void shortenedChoice()
    {
        QFETCH(QString, name);
        QFETCH(QString, entry);
        QWidget* w = open(u"Kolzo1"_s);
        QComboBox* combo = list(w, name.toUtf8().constData());
        eraseText(combo, 1);
        QVERIFY(box(w, 2)->text().isEmpty());
        QVERIFY(box(w, 3)->text().isEmpty());
        // The letters cannot be typed back.
        typeKeys(combo, entry);
        QVERIFY(box(w, 3)->text().isEmpty());
        pickEntry(combo, entry);
        QVERIFY(!box(w, 2)->text().isEmpty());
        QVERIFY(box(w, 3)->text().contains(entry));
    }
};

LARBEN_TEST_MAIN(RetainingRingsWindowTest)
#include "test_retaining_rings_window.moc"
