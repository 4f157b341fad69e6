// The meshes window as its user meets it: the opening state, standards
// chosen by list and by thumbnail alike, the lists each choice refills, the
// shape and coating lists, and the mass of the area typed.
#include "common/ui/form_ui.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

using testing_support::open;
using testing_support::pickEntry;
using testing_support::typeKeys;

namespace {

QComboBox* list(QWidget* w, int n) { return child<QComboBox>(w, u"Комбо%1"_s.arg(n)); }
QLineEdit* meshBox(QWidget* w, int n) { return child<QLineEdit>(w, u"Текст%1"_s.arg(n)); }
QLabel* label(QWidget* w, int n) { return child<QLabel>(w, u"Метка%1"_s.arg(n)); }
QLabel* thumbnail(QWidget* w, int i) { return child<QLabel>(w, u"И_0(%1)"_s.arg(i)); }

QStringList items(QComboBox* combo)
{
    QStringList all;
    for (int i = 0; i < combo->count(); ++i)
        all << combo->itemText(i);
    return all;
}

void clickThumbnail(QWidget* w, int i)
{
    QTest::mouseClick(thumbnail(w, i), Qt::LeftButton, Qt::NoModifier, thumbnail(w, i)->rect().center());
}

void meshRetype(QWidget* field, const QString& text)
{
    QTest::keyClick(field, Qt::Key_End);
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(field, Qt::Key_Backspace);
    typeKeys(field, text);
}

bool showsSketch(QWidget* w, int sketch)
{
    const QPixmap shown = child<QLabel>(w, u"Рисунок2"_s)->pixmap();
    return !shown.isNull()
        && shown.toImage()
        == picture(u":/rolled/mesh_sketch%1.svg"_s.arg(sketch), shown.size()).toImage();
}

// Everything a standard's choice sets.
QStringList state(QWidget* w)
{
    QStringList s;
    s << list(w, 6)->currentText() << child<QPlainTextEdit>(w, u"Текст4"_s)->toPlainText()
      << child<QPlainTextEdit>(w, u"Текст4_1"_s)->toPlainText() << label(w, 3)->text() << label(w, 4)->text()
      << items(list(w, 1)).join(u'|') << list(w, 1)->currentText() << items(list(w, 2)).join(u'|')
      << list(w, 2)->currentText() << QString::number(list(w, 3)->isVisibleTo(w)) << items(list(w, 3)).join(u'|')
      << list(w, 3)->currentText() << QString::number(label(w, 8)->isVisibleTo(w)) << label(w, 8)->text()
      << meshBox(w, 1)->text();
    const QPoint frame = child<QWidget>(w, u"ПР1"_s)->geometry().center();
    for (int i = 0; i < 7; ++i) {
        if (thumbnail(w, i)->geometry().contains(frame))
            s << u"frame on %1"_s.arg(i);
    }
    return s;
}

} // namespace

class MeshesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        testing_support::closeAllWindows();
        testing_support::takeMessages();
    }

    void opening()
    {
        QWidget* w = open(u"Setki"_s);
        QCOMPARE(w->windowTitle(), u"Сетки"_s);
        QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        const QStringList s = state(w);
        QCOMPARE(s[0], u"  3187-76"_s);
        QCOMPARE(s.last(), u"frame on 0"_s);
        QCOMPARE(list(w, 1)->currentText(), u"П"_s);
        QCOMPARE(list(w, 2)->currentText(), u"П24"_s);
        QCOMPARE(meshBox(w, 2)->text(), u"1"_s);
        QCOMPARE(meshBox(w, 1)->text(), u"3,49"_s);
        QVERIFY(!list(w, 3)->isVisibleTo(w));
        QVERIFY(!label(w, 7)->isVisibleTo(w));
        QVERIFY(showsSketch(w, 0));
    }

    // The list and the thumbnail choose a standard alike; each standard
    // shows its own texts and first entries.
    void standards_data()
    {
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
    void standards()
    {
        QFETCH(int, standard);
        QFETCH(QString, captions);
        QFETCH(QString, firsts);
        QFETCH(QString, second);
        QFETCH(QString, third);
        QFETCH(int, sketch);
        QWidget* w = open(u"Setki"_s);
        pickEntry(list(w, 6), standard);
        const QStringList byList = state(w);
        pickEntry(list(w, 6), 0);
        clickThumbnail(w, standard);
        QCOMPARE(state(w), byList);
        QCOMPARE(byList.last(), u"frame on %1"_s.arg(standard));
        QCOMPARE(label(w, 3)->text() + u'|' + label(w, 4)->text(), captions);
        if (!firsts.isEmpty())
            QCOMPARE(items(list(w, 1)).join(u'|'), firsts);
        QCOMPARE(list(w, 1)->currentIndex(), 0);
        QCOMPARE(list(w, 2)->currentText(), second);
        QCOMPARE(list(w, 3)->isVisibleTo(w), !third.isEmpty());
        if (!third.isEmpty())
            QCOMPARE(list(w, 3)->currentText(), third);
        QCOMPARE(label(w, 8)->isVisibleTo(w), standard == 6);
        if (standard == 6)
            QCOMPARE(label(w, 8)->text(), u"цинком"_s);
        QVERIFY(showsSketch(w, sketch));
        QVERIFY(!meshBox(w, 1)->text().isEmpty());
    }

    // The same standard chosen again starts again at the first shape, number
    // and diameter; another standard takes the third list and the captions
    // away.
    void choosingAgainResets()
    {
        QWidget* w = open(u"Setki"_s);
        clickThumbnail(w, 4);
        pickEntry(list(w, 3), u"квадратная"_s);
        QCOMPARE(items(list(w, 1)).join(u'|'), u"10|12|15|20|25|35|45|50|60|80|100"_s);
        QCOMPARE(list(w, 1)->currentText(), u"10"_s);
        QVERIFY(showsSketch(w, 9));
        pickEntry(list(w, 1), u"45"_s);
        clickThumbnail(w, 4);
        QCOMPARE(list(w, 3)->currentText(), u"ромбическая"_s);
        QCOMPARE(list(w, 1)->currentText(), u"5"_s);
        QCOMPARE(list(w, 2)->currentText(), u"1,2"_s);
        clickThumbnail(w, 6);
        pickEntry(list(w, 6), 0);
        QVERIFY(!list(w, 3)->isVisibleTo(w));
        QVERIFY(!label(w, 8)->isVisibleTo(w));
        QCOMPARE(label(w, 3)->text(), u"Тип"_s);
        QCOMPARE(label(w, 4)->text(), u"Условное обозначение"_s);
        QCOMPARE(items(list(w, 1)).join(u'|'), u"П|С|СД"_s);
    }

    // Masses with every choice made with the mouse and the area typed.
    void masses_data()
    {
        QTest::addColumn<int>("standard");
        QTest::addColumn<QString>("third");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("mass");
        QTest::newRow("3826 4,5/1,8") << 3 << "" << "4,5" << "1,8" << "2,5" << "16,7";
        QTest::newRow("3826 3,5/0") << 3 << "" << "3,5" << "0" << "1" << "2,35";
        QTest::newRow("3826 4,0/1") << 3 << "" << "4,0" << "1" << "1" << "2,59";
        QTest::newRow("3826 5,0/2") << 3 << "" << "5,0" << "2" << "1" << "7,42";
        QTest::newRow("3826 20/2,5") << 3 << "" << "20" << "2,5" << "1000" << "3520";
        QTest::newRow("3187 СД160") << 0 << "" << "СД" << "СД160" << "2" << "4,1";
        QTest::newRow("51285 Ц") << 6 << "Ц" << "80" << "2,5" << "1" << "1,6";
        QTest::newRow("51285 ЦАММП") << 6 << "ЦАММП" << "80" << "2,5" << "1" << "1,77";
        QTest::newRow("51285 2,0 area 2,5") << 6 << "Ц" << "60" << "2,0" << "2,5" << "3,05";
        QTest::newRow("13603 100") << 5 << "" << "100" << "0,6" << "3" << "0,204";
        QTest::newRow("5336 square 100") << 4 << "квадратная" << "100" << "5" << "10" << "34";
        QTest::newRow("area 0") << 4 << "квадратная" << "100" << "5" << "0" << "0";
    }
    void masses()
    {
        QFETCH(int, standard);
        QFETCH(QString, third);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, area);
        QFETCH(QString, mass);
        QWidget* w = open(u"Setki"_s);
        pickEntry(list(w, 6), standard);
        if (!third.isEmpty())
            pickEntry(list(w, 3), third);
        pickEntry(list(w, 1), first);
        pickEntry(list(w, 2), second);
        meshRetype(meshBox(w, 2), area);
        QCOMPARE(meshBox(w, 1)->text(), mass);
    }

    // The coating alone recomputes the mass with its key set.
    void coatingRecomputes()
    {
        QWidget* w = open(u"Setki"_s);
        pickEntry(list(w, 6), 6);
        pickEntry(list(w, 1), u"80"_s);
        pickEntry(list(w, 2), u"2,5"_s);
        QCOMPARE(meshBox(w, 1)->text(), u"1,6"_s);
        pickEntry(list(w, 3), u"ЦП"_s);
        QCOMPARE(label(w, 8)->text(), u"цинком и полимером"_s);
        QCOMPARE(list(w, 1)->currentText(), u"80"_s);
        QCOMPARE(list(w, 2)->currentText(), u"2,5"_s);
        QCOMPARE(meshBox(w, 1)->text(), u"1,77"_s);
    }

    // Typed texts that make no key, and areas that give no mass, leave the
    // mass empty; nothing found before carries over.
    void noMass_data()
    {
        QTest::addColumn<int>("standard");
        QTest::addColumn<int>("field"); // the list typed into, or 0 for the area
        QTest::addColumn<QString>("typed");
        QTest::newRow("3826 number 4 for 4,0") << 3 << 1 << "4";
        QTest::newRow("3187 designation П25") << 0 << 2 << "П25";
        QTest::newRow("51285 diameter 2 for 2,0") << 6 << 2 << "2";
        QTest::newRow("empty area") << 0 << 0 << "";
        QTest::newRow("area no number") << 0 << 0 << "a";
        QTest::newRow("negative area") << 0 << 0 << "-2";
    }
    void noMass()
    {
        QFETCH(int, standard);
        QFETCH(int, field);
        QFETCH(QString, typed);
        QWidget* w = open(u"Setki"_s);
        pickEntry(list(w, 6), standard);
        QVERIFY(!meshBox(w, 1)->text().isEmpty());
        meshRetype(field ? static_cast<QWidget*>(list(w, field)) : meshBox(w, 2), typed);
        QVERIFY(meshBox(w, 1)->text().isEmpty());
        meshRetype(meshBox(w, 2), u"2"_s);
        QVERIFY(meshBox(w, 1)->text().isEmpty() == (field != 0));
        QVERIFY(testing_support::takeMessages().isEmpty());
    }

    // The shape list takes no typed text, so every mesh number it offers
    // has its diameters.
    void shapeTakesNoText()
    {
        QWidget* w = open(u"Setki"_s);
        clickThumbnail(w, 4);
        QVERIFY(!list(w, 3)->isEditable());
        typeKeys(list(w, 3), u"x"_s);
        QCOMPARE(list(w, 3)->currentText(), u"ромбическая"_s);
        for (const QString& number : { u"5"_s, u"6"_s, u"8"_s }) {
            pickEntry(list(w, 1), number);
            QVERIFY(list(w, 2)->count() > 0);
            QVERIFY(!meshBox(w, 1)->text().isEmpty());
        }
    }
};

LARBEN_TEST_MAIN(MeshesWindowTest)
#include "test_meshes_window.moc"
