// The prism and pyramid window on a base given as the plane-figures window
// hands it over: the base's sketch letters, lines and rows, the results from
// a height and from a mass, and the values kept in the settings file.
#include "common/settings_file.h"
#include "common/ui/twips_ui.h"
#include "common/ui/window_frame_ui.h"
#include "geometry/extras/prism_window.h"
#include "tests/geometry/extras/prism_controls.h"
#include "tests/support/test_support.h"
#include "tests/support/window_readers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace Qt::StringLiterals;

using testing_support::pickEntry;
using testing_support::retype;
using testing_support::typeKeys;

namespace {

// The square of side 10 as the plane-figures window shows it computed.
PrismBase squareBase(const QString& kind)
{
    PrismBase base;
    base.figure = u"0"_s;
    base.lastRow = u"2"_s;
    base.kind = kind;
    base.perimeter = u"40"_s;
    base.area = u"100"_s;
    base.letters[0] = { u"a"_s, 80, 150, true, 0xFF0000 };
    base.letters[1] = { u"d"_s, 90, 70, true, 0x000000 };
    base.inputs[0] = { u"Сторона ''a''  ="_s, u"10"_s, true, 360 };
    base.rowCaptions = { u"Периметр ''P''  ="_s, u"Площадь ''S''  ="_s,
        u"Диагональ ''d''  ="_s };
    base.rowValues = { u"40"_s, u"100"_s, u"14,142"_s };
    return base;
}

// A regular hexagon: N in the list, k in the span list, the eighth letter
// shown.
PrismBase polygonBase()
{
    PrismBase base = squareBase(u"1"_s);
    base.figure = u"1"_s;
    base.inputs[0] = { u"Сторона ''a''  ="_s, u"10"_s, true, 360 };
    base.inputs[2] = { u"Число сторон N ="_s, QString(), true, 1080 };
    base.inputs[3] = { u"Диагональ через k"_s, QString(), true, 1440 };
    base.countShown = true;
    base.count = u"6"_s;
    base.span = u"2"_s;
    return base;
}

QByteArray settingsBytes(qint64 position, int count)
{
    QFile file(SettingsFile::path());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    file.seek(position - 1);
    return file.read(count);
}

} // namespace

namespace prism_window_test {

using namespace prism_controls;

class PrismWindowTest : public QObject {
    Q_OBJECT

    QWidget* w = nullptr;

    QWidget* openOn(const PrismBase& base)
    {
        w = new PrismWindow(base);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        return w;
    }
    void closeWindow()
    {
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w = nullptr;
    }
    QLineEdit* height() const { return givenValue(w); }
    QStringList results() const
    {
        QStringList texts;
        for (int i = 0; i < 5; ++i)
            texts << result(w, i)->text();
        return texts;
    }
    QStringList shownResults() const
    {
        QStringList texts;
        for (int i = 0; i < 5; ++i) {
            if (result(w, i)->isVisibleTo(w))
                texts << result(w, i)->text();
        }
        return texts;
    }
    // Empties the material text key by key, then types the new one.
    void retypeMaterial(const QString& text)
    {
        QComboBox* material = materialList(w);
        material->lineEdit()->end(false);
        typeKeys(material, QString(material->currentText().size(), u'\b') + text);
        testing_support::takeMessages();
    }
    static void click(QWidget* target) { QTest::mouseClick(target, Qt::LeftButton); }

private slots:
    void init()
    {
        QFile::remove(SettingsFile::path());
        testing_support::takeMessages();
    }
    void cleanup()
    {
        testing_support::closeAllWindows();
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
    }

    void takesTheBaseOnce()
    {
        PrismBase base = squareBase(u"1"_s);
        openOn(base);
        QCOMPARE(w->windowTitle(), u"Призма прямая"_s);
        QCOMPARE(baseCaption(w)->text(), u"Основание призмы"_s);
        QCOMPARE(window_readers::shownLabels(w, baseLine, 4), QStringList { u"0=Сторона ''a''  = 10"_s });
        QCOMPARE(window_readers::shownLabels(w, baseLetter, 7), (QStringList { u"0=a"_s, u"1=d"_s }));
        QCOMPARE(baseLetter(w, 0)->pos(), QPoint(80, 150));
        QCOMPARE(baseLetter(w, 0)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(baseLetter(w, 1)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        // The rule under the one line, the heading and the list below it.
        QCOMPARE(baseLine(w, 0)->y(), tw(410));
        QCOMPARE(baseResultsCaption(w)->y(), tw(870));
        auto* list = baseResults(w);
        QCOMPARE(list->y(), tw(1170));
        // Down to the designed bottom less what would show a row cut.
        const int row = list->sizeHintForRow(0);
        QVERIFY(row > 0);
        QVERIFY(list->y() + list->height() <= tw(4320));
        QVERIFY(list->y() + list->height() > tw(4320) - row);
        QCOMPARE(list->viewport()->height() % row, 0);
        QCOMPARE(testing_support::entries(list), (QStringList { "Периметр ''P''  = 40", "Площадь ''S''  = 100", "Диагональ ''d''  = 14,142" }));
        QCOMPARE(materialList(w)->currentText(), u"Сталь конструкционная"_s);
        QCOMPARE(decimalsList(w)->currentText(), u"3"_s);
        QVERIFY(massFromHeightOption(w)->isChecked());
        QVERIFY(!keepValues(w)->isChecked());
        QCOMPARE(results(), QStringList(5, QString()));
    }

    void prismFromItsHeightAndFromItsMass()
    {
        openOn(squareBase(u"1"_s));
        typeKeys(height(), u"10"_s);
        QCOMPARE(results(), (QStringList { "200", "400", "600", "1000", "0,008" }));
        pickEntry(decimalsList(w), u"0"_s);
        QCOMPARE(results(), (QStringList { "200", "400", "600", "1000", "0" }));
        pickEntry(decimalsList(w), u"3"_s);
        click(heightFromMassOption(w));
        QCOMPARE(givenValueCaption(w)->text(), u"Масса призмы, кг "_s);
        QCOMPARE(lastResultCaption(w)->text(), u"Высота  . .  "_s);
        // 10 is now read as 10 kg.
        QCOMPARE(height()->text(), u"10"_s);
        QCOMPARE(results()[4], u"12738,854"_s);
        retype(height(), u"0,00785"_s);
        QCOMPARE(results(), (QStringList { "200", "400", "600", "1000", "10" }));
        click(massFromHeightOption(w));
        QCOMPARE(givenValueCaption(w)->text(), u"Высота призмы "_s);
        QCOMPARE(lastResultCaption(w)->text(), u"Масса, кг  "_s);
    }

    // A 2 × 2 square base, height 3: the mass of 12 mm³ of steel,
    // 0,0000942 kg, shows at 5 decimals beside the four other results.
    void aMassBelowTheTenThousandthIsShown()
    {
        PrismBase base = squareBase(u"1"_s);
        base.inputs[0].value = u"2"_s;
        base.perimeter = u"8"_s;
        base.area = u"4"_s;
        base.rowValues = { u"8"_s, u"4"_s, u"2,828"_s };
        openOn(base);
        pickEntry(decimalsList(w), u"5"_s);
        typeKeys(height(), u"3"_s);
        QCOMPARE(results(), (QStringList { "8", "24", "32", "12", "0,00009" }));
    }

    void pyramidShowsNoAreas()
    {
        openOn(squareBase(u"2"_s));
        QCOMPARE(w->windowTitle(), u"Пирамида"_s);
        QCOMPARE(baseCaption(w)->text(), u"Основание пирамиды"_s);
        QCOMPARE(massFromHeightOption(w)->text(), u"массу по высоте пирамиды"_s);
        QVERIFY(qAbs(toTwips(outerSize(w).height()) - 7300) < 15);
        QCOMPARE(result(w, 3)->pos(), QPoint(tw(1590), tw(5880)));
        typeKeys(height(), u"30"_s);
        QCOMPARE(shownResults(), (QStringList { "1000", "0,008" }));
        click(heightFromMassOption(w));
        QCOMPARE(givenValueCaption(w)->text(), u"Масса пирамиды, кг "_s);
        retype(height(), u"0,00785"_s);
        QCOMPARE(shownResults(), (QStringList { "1000", "30" }));
    }

    void regularPolygonShowsItsCountsAndAFixedRule()
    {
        openOn(polygonBase());
        QCOMPARE(window_readers::shownLabels(w, baseLine, 4),
            (QStringList { "0=Сторона ''a''  = 10", "2=Число сторон N = 6", "3=Диагональ через k = 2" }));
        QCOMPARE(baseResultsCaption(w)->y(), tw(1600));
        // The material caption stands apart from the sketch's letters.
        QCOMPARE(materialCaption(w)->text(), u"Материал или "_s);
        QVERIFY(materialCaption(w)->parentWidget() != baseSketch(w));
    }

    // A material edited to no name and no number: no mass, at once and
    // without a message (from a mass, nothing at all, since the height needs
    // the density).
    void anUnknownMaterialGivesNoMass()
    {
        openOn(squareBase(u"1"_s));
        typeKeys(height(), u"10"_s);
        materialList(w)->lineEdit()->end(false);
        typeKeys(materialList(w), u"\b"_s);
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
        QCOMPARE(results(), (QStringList { "200", "400", "600", "1000", "" }));
        click(heightFromMassOption(w));
        QCOMPARE(results(), QStringList(5, QString()));
        // An empty material is density 0, without a message.
        retypeMaterial(QString());
        click(massFromHeightOption(w));
        QCOMPARE(results(), (QStringList { "200", "400", "600", "1000", "0" }));
        retypeMaterial(u"2,7"_s);
        QCOMPARE(results()[4], u"0,003"_s);
    }

    // The first close on a new settings file writes all four records; the
    // next load reads them through, so nothing more is written at 791.
    void writesItsRecordsOnClose()
    {
        openOn(squareBase(u"1"_s));
        closeWindow();
        QCOMPARE(settingsBytes(701, 6), QByteArray("\x08\x00\x02\x00" "0 ", 6));
        QCOMPARE(settingsBytes(731, 4), QByteArray("\x02\x00\x00\x00", 4));
        const QByteArray material = SettingsFile::toCp1251(u"21Сталь конструкционная"_s);
        QCOMPARE(settingsBytes(741, 4 + int(material.size())),
            QByteArray("\x08\x00", 2) + char(material.size()) + '\0' + material);
        // The record at 791 holds the text the settings file has always held
        // there, the hidden box's given name.
        QCOMPARE(settingsBytes(791, 6), SettingsFile::toCp1251(u"Текст2"_s));
        openOn(squareBase(u"1"_s));
        QCOMPARE(keptHiddenText(w)->text(), QString());
        pickEntry(materialList(w), u"Медь"_s);
        closeWindow();
        QCOMPARE(settingsBytes(791, 6), SettingsFile::toCp1251(u"Текст2"_s));
        QCOMPARE(SettingsFile::readTaggedText(SettingsPos::PrismMaterial), u"Медь"_s);
    }

    void keepsHeightAndMaterialOnlyWithTheSwitch()
    {
        openOn(squareBase(u"1"_s));
        typeKeys(height(), u"20"_s);
        pickEntry(materialList(w), u"Алюминий"_s);
        click(keepValues(w));
        closeWindow();

        openOn(squareBase(u"1"_s));
        QCOMPARE(height()->text(), u"20"_s);
        QCOMPARE(materialList(w)->currentText(), u"Алюминий"_s);
        // The kept material is the list's chosen entry, not only its text.
        QCOMPARE(materialList(w)->itemText(materialList(w)->currentIndex()), u"Алюминий"_s);
        QVERIFY(keepValues(w)->isChecked());
        QCOMPARE(results(), (QStringList { "200", "800", "1000", "2000", "0,005" }));
        click(keepValues(w));
        closeWindow();

        openOn(squareBase(u"1"_s));
        QCOMPARE(height()->text(), QString());
        QCOMPARE(materialList(w)->currentText(), u"Сталь конструкционная"_s);
        QVERIFY(!keepValues(w)->isChecked());
        QCOMPARE(results(), QStringList(5, QString()));
    }

    // A mass of 2 kg kept with the switch comes back as a mass: the same
    // prism of height 10^6 x 2 / (7,85 x 100) = 2547,771 mm.
    void keepsAMassAsAMass()
    {
        const QStringList body { "200", "101910,828", "102110,828", "254777,07", "2547,771" };
        openOn(squareBase(u"1"_s));
        click(heightFromMassOption(w));
        typeKeys(height(), u"2"_s);
        QCOMPARE(results(), body);
        click(keepValues(w));
        closeWindow();
        QCOMPARE(settingsBytes(735, 4), QByteArray("\x02\x00\x01\x00", 4));

        openOn(squareBase(u"1"_s));
        QVERIFY(heightFromMassOption(w)->isChecked());
        QCOMPARE(givenValueCaption(w)->text(), u"Масса призмы, кг "_s);
        QCOMPARE(lastResultCaption(w)->text(), u"Высота  . .  "_s);
        QCOMPARE(height()->text(), u"2"_s);
        QCOMPARE(results(), body);
        // Back to a height: kept as a height.
        click(massFromHeightOption(w));
        closeWindow();
        QCOMPARE(settingsBytes(735, 4), QByteArray("\x02\x00\x00\x00", 4));
        openOn(squareBase(u"1"_s));
        QVERIFY(massFromHeightOption(w)->isChecked());
        QCOMPARE(results(), (QStringList { "200", "80", "280", "200", "0,002" }));
    }

    // A material kept with the switch off is thrown away on opening, without
    // a message about it.
    void aDiscardedMaterialShowsNoMessage()
    {
        openOn(squareBase(u"1"_s));
        materialList(w)->lineEdit()->end(false);
        typeKeys(materialList(w), u"1"_s);
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
        closeWindow();
        QCOMPARE(SettingsFile::readTaggedText(SettingsPos::PrismMaterial), u"Сталь конструкционная1"_s);
        openOn(squareBase(u"1"_s));
        QCOMPARE(materialList(w)->currentText(), u"Сталь конструкционная"_s);
        typeKeys(height(), u"10"_s);
        QCOMPARE(results()[4], u"0,008"_s);
    }

    // Opened without a plane-figures window: an empty base, nothing computed.
    void opensOnAnEmptyBase()
    {
        openOn(PrismBase());
        typeKeys(height(), u"10"_s);
        QCOMPARE(results(), QStringList(5, QString()));
        QCOMPARE(baseResults(w)->count(), 0);
    }
};

} // namespace prism_window_test

using prism_window_test::PrismWindowTest;

LARBEN_TEST_MAIN(PrismWindowTest)
#include "test_prism_window.moc"
