// The prism and pyramid window on a base given as the plane-figures window
// hands it over: the base's sketch letters, lines and rows, the results from
// a height and from a mass, and the values kept in the settings file.
#include "common/settings_file.h"
#include "common/ui/form_ui.h"
#include "geometry/extras/prism_window.h"
#include "tests/support/test_support.h"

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
    QLineEdit* field(const QString& name) const { return child<QLineEdit>(w, name); }
    QLabel* label(const QString& name) const { return child<QLabel>(w, name); }
    QComboBox* combo(const char* name) const { return child<QComboBox>(w, QString::fromUtf8(name)); }
    QLineEdit* height() const { return field(u"L"_s); }
    QStringList results() const
    {
        QStringList texts;
        for (int i = 0; i < 5; ++i)
            texts << field(u"Текст5(%1)"_s.arg(i))->text();
        return texts;
    }
    QStringList shownResults() const
    {
        QStringList texts;
        for (int i = 0; i < 5; ++i) {
            if (field(u"Текст5(%1)"_s.arg(i))->isVisibleTo(w))
                texts << field(u"Текст5(%1)"_s.arg(i))->text();
        }
        return texts;
    }
    // Empties the material text key by key, then types the new one.
    void retypeMaterial(const QString& text)
    {
        QComboBox* material = combo("Комбо1");
        material->lineEdit()->end(false);
        typeKeys(material, QString(material->currentText().size(), u'\b') + text);
        testing_support::takeMessages();
    }
    void click(const char* name) { QTest::mouseClick(child<QWidget>(w, QString::fromUtf8(name)), Qt::LeftButton); }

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
        QCOMPARE(label(u"Метка0"_s)->text(), u"Основание призмы"_s);
        QCOMPARE(testing_support::shownLabels(w, u"Метка2"_s, 4),
            QStringList { u"0=Сторона ''a''  = 10"_s });
        QCOMPARE(testing_support::shownLabels(w, u"Метка1"_s, 7),
            (QStringList { u"0=a"_s, u"1=d"_s }));
        QCOMPARE(label(u"Метка1(0)"_s)->pos(), QPoint(80, 150));
        QCOMPARE(label(u"Метка1(0)"_s)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(label(u"Метка1(1)"_s)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        // The rule under the one line, the heading and the list below it.
        QCOMPARE(label(u"Метка2(0)"_s)->y(), tw(410));
        QCOMPARE(label(u"Метка6"_s)->y(), tw(870));
        auto* list = child<QListWidget>(w, u"Список1"_s);
        QCOMPARE(list->y(), tw(1170));
        // Down to the designed bottom less what would show a row cut.
        const int row = list->sizeHintForRow(0);
        QVERIFY(row > 0);
        QVERIFY(list->y() + list->height() <= tw(4320));
        QVERIFY(list->y() + list->height() > tw(4320) - row);
        QCOMPARE(list->viewport()->height() % row, 0);
        QStringList rows;
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        QCOMPARE(rows, (QStringList { "Периметр ''P''  = 40", "Площадь ''S''  = 100", "Диагональ ''d''  = 14,142" }));
        QCOMPARE(combo("Комбо1")->currentText(), u"Сталь конструкционная"_s);
        QCOMPARE(combo("Комбо3")->currentText(), u"3"_s);
        QVERIFY(child<QRadioButton>(w, u"Опция1"_s)->isChecked());
        QVERIFY(!child<QCheckBox>(w, u"Проверка2"_s)->isChecked());
        QCOMPARE(results(), QStringList(5, QString()));
    }

    void prismFromItsHeightAndFromItsMass()
    {
        openOn(squareBase(u"1"_s));
        typeKeys(height(), u"10"_s);
        QCOMPARE(results(), (QStringList { "200", "400", "600", "1000", "0,008" }));
        pickEntry(combo("Комбо3"), u"0"_s);
        QCOMPARE(results(), (QStringList { "200", "400", "600", "1000", "0" }));
        pickEntry(combo("Комбо3"), u"3"_s);
        click("Опция2");
        QCOMPARE(label(u"Метка7"_s)->text(), u"Масса призмы, кг "_s);
        QCOMPARE(label(u"Метка15"_s)->text(), u"Высота  . .  "_s);
        // 10 is now read as 10 kg.
        QCOMPARE(height()->text(), u"10"_s);
        QCOMPARE(results()[4], u"12738,854"_s);
        retype(height(), u"0,00785"_s);
        QCOMPARE(results(), (QStringList { "200", "400", "600", "1000", "10" }));
        click("Опция1");
        QCOMPARE(label(u"Метка7"_s)->text(), u"Высота призмы "_s);
        QCOMPARE(label(u"Метка15"_s)->text(), u"Масса, кг  "_s);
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
        pickEntry(combo("Комбо3"), u"5"_s);
        typeKeys(height(), u"3"_s);
        QCOMPARE(results(), (QStringList { "8", "24", "32", "12", "0,00009" }));
    }

    void pyramidShowsNoAreas()
    {
        openOn(squareBase(u"2"_s));
        QCOMPARE(w->windowTitle(), u"Пирамида"_s);
        QCOMPARE(label(u"Метка0"_s)->text(), u"Основание пирамиды"_s);
        QCOMPARE(child<QRadioButton>(w, u"Опция1"_s)->text(), u"массу по высоте пирамиды"_s);
        QVERIFY(qAbs(toTwips(outerSize(w).height()) - 7300) < 15);
        QCOMPARE(field(u"Текст5(3)"_s)->pos(), QPoint(tw(1590), tw(5880)));
        typeKeys(height(), u"30"_s);
        QCOMPARE(shownResults(), (QStringList { "1000", "0,008" }));
        click("Опция2");
        QCOMPARE(label(u"Метка7"_s)->text(), u"Масса пирамиды, кг "_s);
        retype(height(), u"0,00785"_s);
        QCOMPARE(shownResults(), (QStringList { "1000", "30" }));
    }

    void regularPolygonShowsItsCountsAndAFixedRule()
    {
        openOn(polygonBase());
        QCOMPARE(testing_support::shownLabels(w, u"Метка2"_s, 4),
            (QStringList { "0=Сторона ''a''  = 10", "2=Число сторон N = 6", "3=Диагональ через k = 2" }));
        QCOMPARE(label(u"Метка6"_s)->y(), tw(1600));
        // The eighth label of the array is the material caption, not a
        // letter of the sketch.
        QCOMPARE(label(u"Метка1(7)"_s)->text(), u"Материал или "_s);
        QVERIFY(label(u"Метка1(7)"_s)->parentWidget() != label(u"Рисунок1"_s));
    }

    // A material edited to no name and no number: no mass, at once and
    // without a message (from a mass, nothing at all, since the height needs
    // the density).
    void anUnknownMaterialGivesNoMass()
    {
        openOn(squareBase(u"1"_s));
        typeKeys(height(), u"10"_s);
        combo("Комбо1")->lineEdit()->end(false);
        typeKeys(combo("Комбо1"), u"\b"_s);
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
        QCOMPARE(results(), (QStringList { "200", "400", "600", "1000", "" }));
        click("Опция2");
        QCOMPARE(results(), QStringList(5, QString()));
        // An empty material is density 0, without a message.
        retypeMaterial(QString());
        click("Опция1");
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
        QCOMPARE(settingsBytes(791, 6), SettingsFile::toCp1251(u"Текст2"_s));
        openOn(squareBase(u"1"_s));
        QCOMPARE(field(u"Текст2"_s)->text(), QString());
        pickEntry(combo("Комбо1"), u"Медь"_s);
        closeWindow();
        QCOMPARE(settingsBytes(791, 6), SettingsFile::toCp1251(u"Текст2"_s));
        QCOMPARE(SettingsFile::readTaggedText(SettingsPos::PrismMaterial), u"Медь"_s);
    }

    void keepsHeightAndMaterialOnlyWithTheSwitch()
    {
        openOn(squareBase(u"1"_s));
        typeKeys(height(), u"20"_s);
        pickEntry(combo("Комбо1"), u"Алюминий"_s);
        click("Проверка2");
        closeWindow();

        openOn(squareBase(u"1"_s));
        QCOMPARE(height()->text(), u"20"_s);
        QCOMPARE(combo("Комбо1")->currentText(), u"Алюминий"_s);
        QVERIFY(child<QCheckBox>(w, u"Проверка2"_s)->isChecked());
        QCOMPARE(results(), (QStringList { "200", "800", "1000", "2000", "0,005" }));
        click("Проверка2");
        closeWindow();

        openOn(squareBase(u"1"_s));
        QCOMPARE(height()->text(), QString());
        QCOMPARE(combo("Комбо1")->currentText(), u"Сталь конструкционная"_s);
        QVERIFY(!child<QCheckBox>(w, u"Проверка2"_s)->isChecked());
        QCOMPARE(results(), QStringList(5, QString()));
    }

    // A mass of 2 kg kept with the switch comes back as a mass: the same
    // prism of height 10^6 x 2 / (7,85 x 100) = 2547,771 mm.
    void keepsAMassAsAMass()
    {
        const QStringList body { "200", "101910,828", "102110,828", "254777,07", "2547,771" };
        openOn(squareBase(u"1"_s));
        click("Опция2");
        typeKeys(height(), u"2"_s);
        QCOMPARE(results(), body);
        click("Проверка2");
        closeWindow();
        QCOMPARE(settingsBytes(735, 4), QByteArray("\x02\x00\x01\x00", 4));

        openOn(squareBase(u"1"_s));
        QVERIFY(child<QRadioButton>(w, u"Опция2"_s)->isChecked());
        QCOMPARE(label(u"Метка7"_s)->text(), u"Масса призмы, кг "_s);
        QCOMPARE(label(u"Метка15"_s)->text(), u"Высота  . .  "_s);
        QCOMPARE(height()->text(), u"2"_s);
        QCOMPARE(results(), body);
        // Back to a height: kept as a height.
        click("Опция1");
        closeWindow();
        QCOMPARE(settingsBytes(735, 4), QByteArray("\x02\x00\x00\x00", 4));
        openOn(squareBase(u"1"_s));
        QVERIFY(child<QRadioButton>(w, u"Опция1"_s)->isChecked());
        QCOMPARE(results(), (QStringList { "200", "80", "280", "200", "0,002" }));
    }

    // A material kept with the switch off is thrown away on opening, without
    // a message about it.
    void aDiscardedMaterialShowsNoMessage()
    {
        openOn(squareBase(u"1"_s));
        combo("Комбо1")->lineEdit()->end(false);
        typeKeys(combo("Комбо1"), u"1"_s);
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
        closeWindow();
        QCOMPARE(SettingsFile::readTaggedText(SettingsPos::PrismMaterial), u"Сталь конструкционная1"_s);
        openOn(squareBase(u"1"_s));
        QCOMPARE(combo("Комбо1")->currentText(), u"Сталь конструкционная"_s);
        typeKeys(height(), u"10"_s);
        QCOMPARE(results()[4], u"0,008"_s);
    }

    // Opened without a plane-figures window: an empty base, nothing computed.
    void opensOnAnEmptyBase()
    {
        openOn(PrismBase());
        typeKeys(height(), u"10"_s);
        QCOMPARE(results(), QStringList(5, QString()));
        QCOMPARE(child<QListWidget>(w, u"Список1"_s)->count(), 0);
    }
};

LARBEN_TEST_MAIN(PrismWindowTest)
#include "test_prism_window.moc"
