// The four thread profile cards as their user meets them: lists clicked and
// walked with the keys, the side chosen with the mouse, the sketch and the
// captions that follow.
#include "tests/support/window_readers.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace Qt::StringLiterals;

using namespace window_readers;

namespace {

QStringList entries(QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// A click on the option's circle.
void clickOption(QWidget* w, const QString& name)
{
    auto* option = child<QRadioButton>(w, name);
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    QVERIFY(option->isChecked());
}

const QStringList kMetricLabels = { u"D1"_s, u"D2"_s, u"D3"_s, u"h"_s, u"P"_s, u"Метка3"_s, u"Метка1"_s };
const QStringList kButtressLabels
    = { u"Метка2"_s, u"Метка3"_s, u"Метка4"_s, u"Метка5"_s, u"Метка6"_s, u"Метка9"_s, u"Метка7"_s };
const QStringList kRoundLabels = { u"Метка1"_s, u"Метка2"_s, u"Метка3"_s, u"Метка4"_s, u"Метка5"_s, u"Метка6"_s };

} // namespace

class ThreadCardsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void metricOpensOnTheSmallestDiameter()
    {
        QWidget* w = openShown(u"Rez_metr_pr"_s);
        auto* diameters = child<QListWidget>(w, u"Список1"_s);
        auto* pitches = child<QListWidget>(w, u"Список2"_s);
        QCOMPARE(diameters->count(), 271);
        QCOMPARE(diameters->currentItem()->text(), u"3,5"_s);
        QCOMPARE(entries(pitches), QStringList { u"0,5"_s });
        QCOMPARE(pitches->currentRow(), 0);
        QVERIFY(child<QRadioButton>(w, u"Опция1"_s)->isChecked());
        QVERIFY(shown(w, u"Изображение1"_s));
        QVERIFY(shown(w, u"Метка3"_s));
        QCOMPARE(texts(w, kMetricLabels).join(u' '), u"ф3,5 ф3,175 ф2,887 0,307 0,5 R0,07 M3,5x0,5"_s);
        QCOMPARE(w->minimumSize(), w->maximumSize());
    }

    void metricDiameterRefillsPitchesWithTheLargestChosen()
    {
        QWidget* w = openShown(u"Rez_metr_pr"_s);
        auto* diameters = child<QListWidget>(w, u"Список1"_s);
        auto* pitches = child<QListWidget>(w, u"Список2"_s);
        testing_support::clickEntry(diameters, u"4"_s);
        QCOMPARE(entries(pitches), (QStringList { u"0,25"_s, u"0,35"_s }));
        QCOMPARE(pitches->currentItem()->text(), u"0,35"_s);
        QCOMPARE(text(w, u"Метка1"_s), u"M4x0,35"_s);
        testing_support::clickEntry(pitches, u"0,25"_s);
        QCOMPARE(texts(w, kMetricLabels).join(u' '), u"ф4 ф3,838 ф3,693 0,153 0,25 R0,04 M4x0,25"_s);
        // A smaller pitch chosen, then another diameter: its largest again.
        testing_support::clickEntry(diameters, u"9,5"_s);
        QCOMPARE(entries(pitches), (QStringList { u"0,35"_s, u"0,5"_s, u"0,75"_s, u"1"_s }));
        QCOMPARE(pitches->currentItem()->text(), u"1"_s);
        QCOMPARE(text(w, u"Метка1"_s), u"M9,5x1"_s);
        // Walking the list with the keys recomputes at each step.
        testing_support::chooseEntryByKeys(diameters, int(diameters->count() - 1));
        QCOMPARE(entries(pitches), QStringList { u"2"_s });
        QCOMPARE(texts(w, kMetricLabels).join(u' '), u"ф400 ф398,701 ф397,546 1,227 2 R0,29 M400x2"_s);
    }

    void metricNutChangesMinorDiameterAndHeightOnly()
    {
        QWidget* w = openShown(u"Rez_metr_pr"_s);
        const QStringList bolt = texts(w, kMetricLabels);
        clickOption(w, u"Опция2"_s);
        QVERIFY(!shown(w, u"Изображение1"_s));
        QVERIFY(!shown(w, u"Метка3"_s));
        QVERIFY(shown(w, u"Рисунок1"_s));
        QCOMPARE(text(w, u"D3"_s), u"ф2,959"_s);
        QCOMPARE(text(w, u"h"_s), u"0,271"_s);
        const QStringList nut = texts(w, kMetricLabels);
        for (int i : { 0, 1, 4, 5, 6 })
            QCOMPARE(nut[i], bolt[i]);
        // The side stays when the diameter changes.
        testing_support::clickEntry(child<QListWidget>(w, u"Список1"_s), u"4"_s);
        QVERIFY(child<QRadioButton>(w, u"Опция2"_s)->isChecked());
        QVERIFY(!shown(w, u"Метка3"_s));
        clickOption(w, u"Опция1"_s);
        QVERIFY(shown(w, u"Изображение1"_s));
        QVERIFY(shown(w, u"Метка3"_s));
    }

    void buttressOpensOnEighty()
    {
        QWidget* w = openShown(u"Rez_up45"_s);
        QCOMPARE(child<QListWidget>(w, u"Список1"_s)->currentItem()->text(), u"    80"_s);
        auto* pitches = child<QListWidget>(w, u"Список2"_s);
        QCOMPARE(entries(pitches), (QStringList { u"5"_s, u"8"_s }));
        QCOMPARE(pitches->currentItem()->text(), u"8"_s);
        QVERIFY(shown(w, u"Изображение1"_s));
        QVERIFY(!shown(w, u"Изображение2"_s));
        QCOMPARE(texts(w, kButtressLabels).join(u'|'), u"8|4,72|ф80|ф76,2|ф70,56|R0,8|УП 80x8x45° ГОСТ 13535-87"_s);
    }

    void buttressSmallerPitchThenNut()
    {
        QWidget* w = openShown(u"Rez_up45"_s);
        auto* diameters = child<QListWidget>(w, u"Список1"_s);
        auto* pitches = child<QListWidget>(w, u"Список2"_s);
        testing_support::clickEntry(diameters, u"  130"_s);
        QCOMPARE(entries(pitches), (QStringList { u"5"_s, u"10"_s }));
        QCOMPARE(pitches->currentItem()->text(), u"10"_s);
        testing_support::clickEntry(pitches, u"5"_s);
        const QStringList bolt = texts(w, kButtressLabels);
        clickOption(w, u"Опция2"_s);
        QVERIFY(!shown(w, u"Изображение1"_s));
        QVERIFY(shown(w, u"Изображение2"_s));
        QVERIFY(!shown(w, u"Метка9"_s));
        const QStringList nut = texts(w, kButtressLabels);
        // Height 0,5·P and minor diameter d − P; the rest stays.
        QCOMPARE(nut[1], u"2,5"_s);
        QCOMPARE(nut[4], u"ф125"_s);
        for (int i : { 0, 2, 3, 5, 6 })
            QCOMPARE(nut[i], bolt[i]);
        QCOMPARE(pitches->currentItem()->text(), u"5"_s);
        testing_support::clickEntry(diameters, u"2000"_s);
        QCOMPARE(pitches->currentItem()->text(), u"40"_s);
        QCOMPARE(text(w, u"Метка6"_s), u"ф1960"_s);
        clickOption(w, u"Опция1"_s);
        QVERIFY(shown(w, u"Изображение1"_s));
        QVERIFY(!shown(w, u"Изображение2"_s));
        QCOMPARE(texts(w, kButtressLabels).join(u'|'),
            u"40|23,6|ф2000|ф1981|ф1952,8|R3,8|УП 2000x40x45° ГОСТ 13535-87"_s);
    }

    void roundOpensOnEightAndSwitchesSides()
    {
        QWidget* w = openShown(u"Rez_krug"_s);
        auto* diameters = child<QListWidget>(w, u"Список1"_s);
        QCOMPARE(diameters->count(), 64);
        QCOMPARE(diameters->currentItem()->text(), u"    8"_s);
        QVERIFY(shown(w, u"Изображение1"_s));
        QCOMPARE(texts(w, kRoundLabels).join(u' '), u"1,27 ф8 ф6,73 2,54 ф5,46 Rd8"_s);
        testing_support::clickEntry(diameters, u"  38"_s);
        QCOMPARE(text(w, u"Метка1"_s), u"1,588"_s);
        clickOption(w, u"Опция2"_s);
        QVERIFY(!shown(w, u"Изображение1"_s));
        QCOMPARE(texts(w, kRoundLabels).join(u' '), u"1,588 ф38,318 ф36,413 3,175 ф35,143 Rd38"_s);
        testing_support::chooseEntryByKeys(diameters, int(diameters->count() - 1));
        QCOMPARE(texts(w, kRoundLabels).join(u' '), u"3,175 ф200,635 ф196,825 6,35 ф194,285 Rd200"_s);
    }

    void valveCardShowsTheChosenSize()
    {
        QWidget* w = openShown(u"Rez_KW"_s);
        const QStringList labels = { u"Метка3"_s, u"Метка4"_s, u"Метка5"_s, u"Метка6"_s, u"Метка7"_s,
            u"Метка2"_s, u"Метка8"_s, u"Метка9"_s };
        QCOMPARE(texts(w, labels).join(u'|'),
            u"d = D = 19,2|d2 = D2 = 18,036|d1 = D1 = 16,872|L1min = 24|L2 = 16,000|P = 1,814|Н1 = 1,162|W19,2"_s);
        testing_support::clickEntry(child<QListWidget>(w, u"Список1"_s), u"30,3"_s);
        QCOMPARE(texts(w, labels).join(u'|'),
            u"d = D = 30,3|d2 = D2 = 29,136|d1 = D1 = 27,972|L1min = 26|L2 = 17,667|P = 1,814|Н1 = 1,162|W30,3"_s);
        QCOMPARE(child<QLabel>(w, u"Метка8"_s)->text().at(0), QChar(0x041D)); // Cyrillic Н
        QCOMPARE(child<QLabel>(w, u"Метка6"_s)->toolTip(), u"Рабочая длина резьбы (минимальная)"_s);
    }

    void cardsHaveNoTextFields()
    {
        for (const QString& name : { u"Rez_metr_pr"_s, u"Rez_up45"_s, u"Rez_krug"_s, u"Rez_KW"_s }) {
            QWidget* w = openShown(name);
            QVERIFY2(w->findChildren<QLineEdit*>().isEmpty(), qPrintable(name));
            QCOMPARE(w->minimumSize(), w->maximumSize());
            QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        }
    }
};

LARBEN_TEST_MAIN(ThreadCardsWindowTest)
#include "test_thread_cards_window.moc"
