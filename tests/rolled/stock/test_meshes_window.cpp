// The meshes window as its user meets it: the opening state, standards
// chosen by list and by thumbnail alike, the lists each choice refills, the
// shape and coating lists, and the mass of the area typed.
#include "common/ui/pictures_ui.h"
#include "rolled/stock/meshes_readers.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace meshes_test {

using namespace meshes_controls;
using testing_support::entries;
using testing_support::pickEntry;
using testing_support::retype;
using testing_support::typeKeys;

// What a row types into: the first list, the second list or the area.
enum class Typed { FirstList, SecondList, Area };

} // namespace meshes_test

Q_DECLARE_METATYPE(meshes_test::Typed)

namespace meshes_test {

namespace {

// Clicks thumbnail `i` at its centre with the left button and no modifiers. This chooses a
// standard the way a user's mouse would, not through the standard list.
void clickThumbnail(QWidget* w, int i)
{
    QTest::mouseClick(thumbnail(w, i), Qt::LeftButton, Qt::NoModifier, thumbnail(w, i)->rect().center());
}

// True only when the sketch label holds a pixmap and that pixmap equals the resource picture
// mesh_sketch<number>.svg, rendered at the same size. The two are compared as QImage, so the check
// goes pixel by pixel.
bool showsSketch(QWidget* w, int number)
{
    const QPixmap shown = sketch(w)->pixmap();
    // Rendering the resource at the shown pixmap's size keeps a scaled sketch comparable. A null
    // pixmap fails first, so an empty label never matches.
    return !shown.isNull()
        && shown.toImage() == picture(u":/rolled/mesh_sketch%1.svg"_s.arg(number), shown.size()).toImage();
}

// Everything a standard's choice sets.
QStringList state(QWidget* w)
{
    QStringList s;
    // The order matters to callers: opening reads s[0] as the standard list's text and s.last() as
    // the frame entry. List entries are joined with '|', and visibility is written as 0 or 1.
    s << standardList(w)->currentText() << standardTitle(w)->toPlainText() << purpose(w)->toPlainText()
      << firstCaption(w)->text() << secondCaption(w)->text() << entries(firstList(w)).join(u'|')
      << firstList(w)->currentText() << entries(secondList(w)).join(u'|') << secondList(w)->currentText()
      << QString::number(thirdList(w)->isVisibleTo(w)) << entries(thirdList(w)).join(u'|')
      << thirdList(w)->currentText() << QString::number(coating(w)->isVisibleTo(w)) << coating(w)->text()
      << mass(w)->text();
    // Adds one "frame on i" for each thumbnail from 0 to 6 whose geometry contains the frame's
    // centre. If the frame lies outside them all, no entry is added and s.last() is the mass text.
    const QPoint frame = thumbnailFrame(w)->geometry().center();
    for (int i = 0; i < 7; ++i) {
        if (thumbnail(w, i)->geometry().contains(frame))
            s << u"frame on %1"_s.arg(i);
    }
    return s;
}

} // namespace

// Each slot opens its own window with openMeshes and checks it through the meshes_controls
// readers. All mass texts use a comma as the decimal separator.
class MeshesWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls a slot named cleanup after every test function. Closing all windows and
    // draining the messages here gives the next test a new window and an empty message queue,
    // which noMass relies on when it checks takeMessages.
    void cleanup()
    {
        testing_support::closeAllWindows();
        testing_support::takeMessages();
    }

    void opening()
    {
        QWidget* w = openMeshes();
        QCOMPARE(w->windowTitle(), u"Сетки"_s);
        QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        const QStringList s = state(w);
        // The standard list's text keeps its two leading spaces, so the comparison is exact.
        QCOMPARE(s[0], u"  3187-76"_s);
        QCOMPARE(s.last(), u"frame on 0"_s);
        QCOMPARE(firstList(w)->currentText(), u"П"_s);
        QCOMPARE(secondList(w)->currentText(), u"П24"_s);
        QCOMPARE(area(w)->text(), u"1"_s);
        // With area 1 at the first standard, first entry "П" and designation "П24", the mass reads
        // 3,49.
        QCOMPARE(mass(w)->text(), u"3,49"_s);
        QVERIFY(!thirdList(w)->isVisibleTo(w));
        QVERIFY(!coatingCaption(w)->isVisibleTo(w));
        QVERIFY(showsSketch(w, 0));
    }

    // The list and the thumbnail choose a standard alike; each standard
    // shows its own texts and first entries.
    void standards_data()
    {
        // Each row holds the standard's index and both captions joined by '|'. It also holds the
        // first list's entries (empty skips that check) and the second list's current text. The
        // third list's text follows (empty means the list must be hidden), then the expected
        // sketch number.
        QTest::addColumn<int>("standard");
        QTest::addColumn<QString>("captions");
        QTest::addColumn<QString>("firsts");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("third");
        QTest::addColumn<int>("sketch");
        QTest::newRow("3306-88") << 1 << "Тип|Условное обозначение" << "ЧР|Р|СР" << "ЧР1,6-0,9" << "" << 3;
        QTest::newRow("3339-74") << 2 << "Тип|Условное обозначение" << "Л|Т" << "10/2" << "" << 6;
        QTest::newRow("3826-82") << 3 << "№ сетки|Диаметр проволоки" << "" << "0,2" << "" << 7;
        QTest::newRow("5336-80") << 4 << "№ сетки|Диаметр проволоки" << "5|6|8|10|12|15|20" << "1,2" << "ромбическая" << 8;
        QTest::newRow("13603-89") << 5 << "Номер сетки|Диаметр проволоки" << "25|50|100" << "0,6" << "" << 10;
        QTest::newRow("51285-99") << 6 << "Размер ячейки|Диаметр проволоки" << "60|80|100" << "2,0" << "Ц" << 11;
    }
    // Chooses the standard by list and records the state, then goes back to standard 0 and clicks
    // the thumbnail instead. Both ways must give the same state, including the frame on that
    // thumbnail.
    void standards()
    {
        QFETCH(int, standard);
        QFETCH(QString, captions);
        QFETCH(QString, firsts);
        QFETCH(QString, second);
        QFETCH(QString, third);
        QFETCH(int, sketch);
        QWidget* w = openMeshes();
        pickEntry(standardList(w), standard);
        const QStringList byList = state(w);
        // Without the return to standard 0, the thumbnail click would land on the standard already
        // chosen and could pass without doing anything.
        pickEntry(standardList(w), 0);
        clickThumbnail(w, standard);
        QCOMPARE(state(w), byList);
        QCOMPARE(byList.last(), u"frame on %1"_s.arg(standard));
        QCOMPARE(firstCaption(w)->text() + u'|' + secondCaption(w)->text(), captions);
        if (!firsts.isEmpty())
            QCOMPARE(entries(firstList(w)).join(u'|'), firsts);
        QCOMPARE(firstList(w)->currentIndex(), 0);
        QCOMPARE(secondList(w)->currentText(), second);
        QCOMPARE(thirdList(w)->isVisibleTo(w), !third.isEmpty());
        if (!third.isEmpty())
            QCOMPARE(thirdList(w)->currentText(), third);
        // Only standard 6 shows the coating. With its first shape "Ц" the coating reads "цинком".
        QCOMPARE(coating(w)->isVisibleTo(w), standard == 6);
        if (standard == 6)
            QCOMPARE(coating(w)->text(), u"цинком"_s);
        QVERIFY(showsSketch(w, sketch));
        QVERIFY(!mass(w)->text().isEmpty());
    }

    // The same standard chosen again starts again at the first shape, number
    // and diameter; another standard takes the third list and the captions
    // away.
    void choosingAgainResets()
    {
        // At standard 4, picking "квадратная" refills the first list with other numbers and shows
        // sketch 9. Clicking the same thumbnail again must bring back the rhombic shape, the
        // number 5 and the diameter 1,2.
        QWidget* w = openMeshes();
        clickThumbnail(w, 4);
        pickEntry(thirdList(w), u"квадратная"_s);
        QCOMPARE(entries(firstList(w)).join(u'|'), u"10|12|15|20|25|35|45|50|60|80|100"_s);
        QCOMPARE(firstList(w)->currentText(), u"10"_s);
        QVERIFY(showsSketch(w, 9));
        pickEntry(firstList(w), u"45"_s);
        clickThumbnail(w, 4);
        QCOMPARE(thirdList(w)->currentText(), u"ромбическая"_s);
        QCOMPARE(firstList(w)->currentText(), u"5"_s);
        QCOMPARE(secondList(w)->currentText(), u"1,2"_s);
        // Going from standard 6 to standard 0 checks that the third list and the coating hide
        // again, and that the captions and entries of standard 0 come back.
        clickThumbnail(w, 6);
        pickEntry(standardList(w), 0);
        QVERIFY(!thirdList(w)->isVisibleTo(w));
        QVERIFY(!coating(w)->isVisibleTo(w));
        QCOMPARE(firstCaption(w)->text(), u"Тип"_s);
        QCOMPARE(secondCaption(w)->text(), u"Условное обозначение"_s);
        QCOMPARE(entries(firstList(w)).join(u'|'), u"П|С|СД"_s);
    }

    // Masses with every choice made with the mouse and the area typed.
    void masses_data()
    {
        // The columns are the standard index, the third-list entry (empty leaves it as chosen),
        // the first and second entries, the typed area and the expected mass text.
        QTest::addColumn<int>("standard");
        QTest::addColumn<QString>("third");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("squareMetres");
        QTest::addColumn<QString>("kilograms");
        QTest::newRow("3826 4,5/1,8") << 3 << "" << "4,5" << "1,8" << "2,5" << "16,7";
        QTest::newRow("3826 3,5/0") << 3 << "" << "3,5" << "0" << "1" << "2,35";
        QTest::newRow("3826 4,0/1") << 3 << "" << "4,0" << "1" << "1" << "2,59";
        QTest::newRow("3826 5,0/2") << 3 << "" << "5,0" << "2" << "1" << "7,42";
        // An area of 1000 gives 3520, so a large mass is shown without a thousands separator.
        QTest::newRow("3826 20/2,5") << 3 << "" << "20" << "2,5" << "1000" << "3520";
        QTest::newRow("3187 СД160") << 0 << "" << "СД" << "СД160" << "2" << "4,1";
        QTest::newRow("51285 Ц") << 6 << "Ц" << "80" << "2,5" << "1" << "1,6";
        QTest::newRow("51285 ЦАММП") << 6 << "ЦАММП" << "80" << "2,5" << "1" << "1,77";
        QTest::newRow("51285 2,0 area 2,5") << 6 << "Ц" << "60" << "2,0" << "2,5" << "3,05";
        QTest::newRow("13603 100") << 5 << "" << "100" << "0,6" << "3" << "0,204";
        QTest::newRow("5336 square 100") << 4 << "квадратная" << "100" << "5" << "10" << "34";
        // An area of 0 gives the text "0", not an empty mass. This differs from the empty,
        // non-numeric and negative areas in noMass.
        QTest::newRow("area 0") << 4 << "квадратная" << "100" << "5" << "0" << "0";
    }
    void masses()
    {
        QFETCH(int, standard);
        QFETCH(QString, third);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, squareMetres);
        QFETCH(QString, kilograms);
        QWidget* w = openMeshes();
        // The picks follow the refill order. The third list comes first because it refills the
        // first list, and the first comes before the second because it refills the second. The
        // area is typed last, so the mass is read after every list has settled.
        pickEntry(standardList(w), standard);
        if (!third.isEmpty())
            pickEntry(thirdList(w), third);
        pickEntry(firstList(w), first);
        pickEntry(secondList(w), second);
        retype(area(w), squareMetres);
        QCOMPARE(mass(w)->text(), kilograms);
    }

    // The coating alone recomputes the mass with its key set.
    void coatingRecomputes()
    {
        // With "Ц" the mass is 1,6; after "ЦП" it is 1,77. The first and second choices must
        // survive the coating change, so only the coating drives the new mass.
        QWidget* w = openMeshes();
        pickEntry(standardList(w), 6);
        pickEntry(firstList(w), u"80"_s);
        pickEntry(secondList(w), u"2,5"_s);
        QCOMPARE(mass(w)->text(), u"1,6"_s);
        pickEntry(thirdList(w), u"ЦП"_s);
        QCOMPARE(coating(w)->text(), u"цинком и полимером"_s);
        QCOMPARE(firstList(w)->currentText(), u"80"_s);
        QCOMPARE(secondList(w)->currentText(), u"2,5"_s);
        QCOMPARE(mass(w)->text(), u"1,77"_s);
    }

    // Typed texts that make no key, and areas that give no mass, leave the
    // mass empty; nothing found before carries over.
    void noMass_data()
    {
        // Each row names the standard, the field typed into and the text. Each text is close to a
        // valid value but not equal to it, such as "4" where the list holds "4,0".
        QTest::addColumn<int>("standard");
        QTest::addColumn<Typed>("field");
        QTest::addColumn<QString>("typed");
        QTest::newRow("3826 number 4 for 4,0") << 3 << Typed::FirstList << "4";
        QTest::newRow("3187 designation П25") << 0 << Typed::SecondList << "П25";
        QTest::newRow("51285 diameter 2 for 2,0") << 6 << Typed::SecondList << "2";
        QTest::newRow("empty area") << 0 << Typed::Area << "";
        QTest::newRow("area no number") << 0 << Typed::Area << "a";
        QTest::newRow("negative area") << 0 << Typed::Area << "-2";
    }
    void noMass()
    {
        QFETCH(int, standard);
        QFETCH(Typed, field);
        QFETCH(QString, typed);
        QWidget* w = openMeshes();
        pickEntry(standardList(w), standard);
        QVERIFY(!mass(w)->text().isEmpty());
        // The static_cast gives the conditional's branches the common type QWidget*, because the
        // two list readers and area return different control types.
        QWidget* typedInto = field == Typed::FirstList ? static_cast<QWidget*>(firstList(w))
            : field == Typed::SecondList               ? static_cast<QWidget*>(secondList(w))
                                                       : area(w);
        retype(typedInto, typed);
        QVERIFY(mass(w)->text().isEmpty());
        // A valid area afterwards brings the mass back only where the area was the bad input. A
        // bad list key stays bad, so the mass stays empty, which shows that no earlier result
        // carries over.
        retype(area(w), u"2"_s);
        QVERIFY(mass(w)->text().isEmpty() == (field != Typed::Area));
        // None of these inputs may raise a message.
        QVERIFY(testing_support::takeMessages().isEmpty());
    }

    // The shape list takes no typed text, so every mesh number it offers
    // has its diameters.
    void shapeTakesNoText()
    {
        // At standard 4 the third list must not take typed text, so "x" leaves "ромбическая". Each
        // of the numbers 5, 6 and 8 must then offer diameters and give a mass.
        QWidget* w = openMeshes();
        clickThumbnail(w, 4);
        QVERIFY(!thirdList(w)->isEditable());
        typeKeys(thirdList(w), u"x"_s);
        QCOMPARE(thirdList(w)->currentText(), u"ромбическая"_s);
        for (const QString& number : { u"5"_s, u"6"_s, u"8"_s }) {
            pickEntry(firstList(w), number);
            QVERIFY(secondList(w)->count() > 0);
            QVERIFY(!mass(w)->text().isEmpty());
        }
    }
};

// The moc output included at the end of the file supplies the Q_OBJECT code this class needs.
LARBEN_TEST_MAIN(MeshesWindowTest)

} // namespace meshes_test

#include "test_meshes_window.moc"
