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

using testing_support::pickEntry;
using testing_support::retype;
using testing_support::typeKeys;

namespace {

// The square of side 10 as the plane-figures window shows it computed.
PrismBase squareBase(const QString& kind)
{
    PrismBase base;
    base.figure = QStringLiteral("0");
    base.lastRow = QStringLiteral("2");
    base.kind = kind;
    base.perimeter = QStringLiteral("40");
    base.area = QStringLiteral("100");
    base.letters[0] = { QStringLiteral("a"), 80, 150, true, 0xFF0000 };
    base.letters[1] = { QStringLiteral("d"), 90, 70, true, 0x000000 };
    base.inputs[0] = { QStringLiteral("Сторона ''a''  ="), QStringLiteral("10"), true, 360 };
    base.rowCaptions = { QStringLiteral("Периметр ''P''  ="), QStringLiteral("Площадь ''S''  ="),
        QStringLiteral("Диагональ ''d''  =") };
    base.rowValues = { QStringLiteral("40"), QStringLiteral("100"), QStringLiteral("14,142") };
    return base;
}

// A regular hexagon: N in the list, k in the span list, the eighth letter
// shown.
PrismBase polygonBase()
{
    PrismBase base = squareBase(QStringLiteral("1"));
    base.figure = QStringLiteral("1");
    base.inputs[0] = { QStringLiteral("Сторона ''a''  ="), QStringLiteral("10"), true, 360 };
    base.inputs[2] = { QStringLiteral("Число сторон N ="), QString(), true, 1080 };
    base.inputs[3] = { QStringLiteral("Диагональ через k"), QString(), true, 1440 };
    base.countShown = true;
    base.count = QStringLiteral("6");
    base.span = QStringLiteral("2");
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
        w = new prizma(base);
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
    QLineEdit* height() const { return field(QStringLiteral("L")); }
    QStringList results() const
    {
        QStringList texts;
        for (int i = 0; i < 5; ++i)
            texts << field(QStringLiteral("Текст5(%1)").arg(i))->text();
        return texts;
    }
    QStringList shownResults() const
    {
        QStringList texts;
        for (int i = 0; i < 5; ++i) {
            if (field(QStringLiteral("Текст5(%1)").arg(i))->isVisibleTo(w))
                texts << field(QStringLiteral("Текст5(%1)").arg(i))->text();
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
        PrismBase base = squareBase(QStringLiteral("1"));
        openOn(base);
        QCOMPARE(w->windowTitle(), QStringLiteral("Призма прямая"));
        QCOMPARE(label(QStringLiteral("Метка0"))->text(), QStringLiteral("Основание призмы"));
        QCOMPARE(testing_support::shownLabels(w, QStringLiteral("Метка2"), 4),
            QStringList { QStringLiteral("0=Сторона ''a''  = 10") });
        QCOMPARE(testing_support::shownLabels(w, QStringLiteral("Метка1"), 7),
            (QStringList { QStringLiteral("0=a"), QStringLiteral("1=d") }));
        QCOMPARE(label(QStringLiteral("Метка1(0)"))->pos(), QPoint(80, 150));
        QCOMPARE(label(QStringLiteral("Метка1(0)"))->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(label(QStringLiteral("Метка1(1)"))->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        // The rule under the one line, the heading and the list below it.
        QCOMPARE(label(QStringLiteral("Метка2(0)"))->y(), tw(410));
        QCOMPARE(label(QStringLiteral("Метка6"))->y(), tw(870));
        auto* list = child<QListWidget>(w, QStringLiteral("Список1"));
        QCOMPARE(list->y(), tw(1170));
        QCOMPARE(list->y() + list->height(), tw(4320));
        QStringList rows;
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        QCOMPARE(rows, (QStringList { "Периметр ''P''  = 40", "Площадь ''S''  = 100", "Диагональ ''d''  = 14,142" }));
        QCOMPARE(combo("Комбо1")->currentText(), QStringLiteral("Сталь конструкционная"));
        QCOMPARE(combo("Комбо3")->currentText(), QStringLiteral("3"));
        QVERIFY(child<QRadioButton>(w, QStringLiteral("Опция1"))->isChecked());
        QVERIFY(!child<QCheckBox>(w, QStringLiteral("Проверка2"))->isChecked());
        QCOMPARE(results(), QStringList(5, QString()));
    }

    void prismFromItsHeightAndFromItsMass()
    {
        openOn(squareBase(QStringLiteral("1")));
        typeKeys(height(), QStringLiteral("10"));
        QCOMPARE(results(), (QStringList { "200", "400", "600", "1000", "0,008" }));
        pickEntry(combo("Комбо3"), QStringLiteral("0"));
        QCOMPARE(results(), (QStringList { "200", "400", "600", "1000", "0" }));
        pickEntry(combo("Комбо3"), QStringLiteral("3"));
        click("Опция2");
        QCOMPARE(label(QStringLiteral("Метка7"))->text(), QStringLiteral("Масса призмы, кг "));
        QCOMPARE(label(QStringLiteral("Метка15"))->text(), QStringLiteral("Высота  . .  "));
        // 10 is now read as 10 kg.
        QCOMPARE(height()->text(), QStringLiteral("10"));
        QCOMPARE(results()[4], QStringLiteral("12738,854"));
        retype(height(), QStringLiteral("0,00785"));
        QCOMPARE(results(), (QStringList { "200", "400", "600", "1000", "10" }));
        click("Опция1");
        QCOMPARE(label(QStringLiteral("Метка7"))->text(), QStringLiteral("Высота призмы "));
        QCOMPARE(label(QStringLiteral("Метка15"))->text(), QStringLiteral("Масса, кг  "));
    }

    void pyramidShowsNoAreas()
    {
        openOn(squareBase(QStringLiteral("2")));
        QCOMPARE(w->windowTitle(), QStringLiteral("Пирамида"));
        QCOMPARE(label(QStringLiteral("Метка0"))->text(), QStringLiteral("Основание пирамиды"));
        QCOMPARE(child<QRadioButton>(w, QStringLiteral("Опция1"))->text(), QStringLiteral("массу по высоте пирамиды"));
        QVERIFY(qAbs(toTwips(outerSize(w).height()) - 7300) < 15);
        QCOMPARE(field(QStringLiteral("Текст5(3)"))->pos(), QPoint(tw(1590), tw(5880)));
        typeKeys(height(), QStringLiteral("30"));
        QCOMPARE(shownResults(), (QStringList { "1000", "0,008" }));
        click("Опция2");
        QCOMPARE(label(QStringLiteral("Метка7"))->text(), QStringLiteral("Масса пирамиды, кг "));
        retype(height(), QStringLiteral("0,00785"));
        QCOMPARE(shownResults(), (QStringList { "1000", "30" }));
    }

    void regularPolygonShowsItsCountsAndAFixedRule()
    {
        openOn(polygonBase());
        QCOMPARE(testing_support::shownLabels(w, QStringLiteral("Метка2"), 4),
            (QStringList { "0=Сторона ''a''  = 10", "2=Число сторон N = 6", "3=Диагональ через k = 2" }));
        QCOMPARE(label(QStringLiteral("Метка6"))->y(), tw(1600));
        // The eighth label of the array is the material caption, not a
        // letter of the sketch.
        QCOMPARE(label(QStringLiteral("Метка1(7)"))->text(), QStringLiteral("Материал или "));
        QVERIFY(label(QStringLiteral("Метка1(7)"))->parentWidget() != label(QStringLiteral("Рисунок1")));
    }

    // A material edited to no name and no number: no mass, at once and
    // without a message (from a mass, nothing at all, since the height needs
    // the density).
    void anUnknownMaterialGivesNoMass()
    {
        openOn(squareBase(QStringLiteral("1")));
        typeKeys(height(), QStringLiteral("10"));
        combo("Комбо1")->lineEdit()->end(false);
        typeKeys(combo("Комбо1"), QStringLiteral("\b"));
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
        QCOMPARE(results(), (QStringList { "200", "400", "600", "1000", "" }));
        click("Опция2");
        QCOMPARE(results(), QStringList(5, QString()));
        // An empty material is density 0, without a message.
        retypeMaterial(QString());
        click("Опция1");
        QCOMPARE(results(), (QStringList { "200", "400", "600", "1000", "0" }));
        retypeMaterial(QStringLiteral("2,7"));
        QCOMPARE(results()[4], QStringLiteral("0,003"));
    }

    // The first close on a new settings file writes all four records; the
    // next load reads them through, so nothing more is written at 791.
    void writesItsRecordsOnClose()
    {
        openOn(squareBase(QStringLiteral("1")));
        closeWindow();
        QCOMPARE(settingsBytes(701, 6), QByteArray("\x08\x00\x02\x00" "0 ", 6));
        QCOMPARE(settingsBytes(731, 4), QByteArray("\x02\x00\x00\x00", 4));
        const QByteArray material = SettingsFile::toCp1251(QStringLiteral("21Сталь конструкционная"));
        QCOMPARE(settingsBytes(741, 4 + int(material.size())),
            QByteArray("\x08\x00", 2) + char(material.size()) + '\0' + material);
        QCOMPARE(settingsBytes(791, 6), SettingsFile::toCp1251(QStringLiteral("Текст2")));
        openOn(squareBase(QStringLiteral("1")));
        QCOMPARE(field(QStringLiteral("Текст2"))->text(), QString());
        pickEntry(combo("Комбо1"), QStringLiteral("Медь"));
        closeWindow();
        QCOMPARE(settingsBytes(791, 6), SettingsFile::toCp1251(QStringLiteral("Текст2")));
        QCOMPARE(SettingsFile::readTaggedText(SettingsPos::PrismMaterial), QStringLiteral("Медь"));
    }

    void keepsHeightAndMaterialOnlyWithTheSwitch()
    {
        openOn(squareBase(QStringLiteral("1")));
        typeKeys(height(), QStringLiteral("20"));
        pickEntry(combo("Комбо1"), QStringLiteral("Алюминий"));
        click("Проверка2");
        closeWindow();

        openOn(squareBase(QStringLiteral("1")));
        QCOMPARE(height()->text(), QStringLiteral("20"));
        QCOMPARE(combo("Комбо1")->currentText(), QStringLiteral("Алюминий"));
        QVERIFY(child<QCheckBox>(w, QStringLiteral("Проверка2"))->isChecked());
        QCOMPARE(results(), (QStringList { "200", "800", "1000", "2000", "0,005" }));
        click("Проверка2");
        closeWindow();

        openOn(squareBase(QStringLiteral("1")));
        QCOMPARE(height()->text(), QString());
        QCOMPARE(combo("Комбо1")->currentText(), QStringLiteral("Сталь конструкционная"));
        QVERIFY(!child<QCheckBox>(w, QStringLiteral("Проверка2"))->isChecked());
        QCOMPARE(results(), QStringList(5, QString()));
    }

    // A mass of 2 kg kept with the switch comes back as a mass: the same
    // prism of height 10^6 x 2 / (7,85 x 100) = 2547,771 mm.
    void keepsAMassAsAMass()
    {
        const QStringList body { "200", "101910,828", "102110,828", "254777,07", "2547,771" };
        openOn(squareBase(QStringLiteral("1")));
        click("Опция2");
        typeKeys(height(), QStringLiteral("2"));
        QCOMPARE(results(), body);
        click("Проверка2");
        closeWindow();
        QCOMPARE(settingsBytes(735, 4), QByteArray("\x02\x00\x01\x00", 4));

        openOn(squareBase(QStringLiteral("1")));
        QVERIFY(child<QRadioButton>(w, QStringLiteral("Опция2"))->isChecked());
        QCOMPARE(label(QStringLiteral("Метка7"))->text(), QStringLiteral("Масса призмы, кг "));
        QCOMPARE(label(QStringLiteral("Метка15"))->text(), QStringLiteral("Высота  . .  "));
        QCOMPARE(height()->text(), QStringLiteral("2"));
        QCOMPARE(results(), body);
        // Back to a height: kept as a height.
        click("Опция1");
        closeWindow();
        QCOMPARE(settingsBytes(735, 4), QByteArray("\x02\x00\x00\x00", 4));
        openOn(squareBase(QStringLiteral("1")));
        QVERIFY(child<QRadioButton>(w, QStringLiteral("Опция1"))->isChecked());
        QCOMPARE(results(), (QStringList { "200", "80", "280", "200", "0,002" }));
    }

    // A material kept with the switch off is thrown away on opening, without
    // a message about it.
    void aDiscardedMaterialShowsNoMessage()
    {
        openOn(squareBase(QStringLiteral("1")));
        combo("Комбо1")->lineEdit()->end(false);
        typeKeys(combo("Комбо1"), QStringLiteral("1"));
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
        closeWindow();
        QCOMPARE(SettingsFile::readTaggedText(SettingsPos::PrismMaterial), QStringLiteral("Сталь конструкционная1"));
        openOn(squareBase(QStringLiteral("1")));
        QCOMPARE(combo("Комбо1")->currentText(), QStringLiteral("Сталь конструкционная"));
        typeKeys(height(), QStringLiteral("10"));
        QCOMPARE(results()[4], QStringLiteral("0,008"));
    }

    // Opened without a plane-figures window: an empty base, nothing computed.
    void opensOnAnEmptyBase()
    {
        openOn(PrismBase());
        typeKeys(height(), QStringLiteral("10"));
        QCOMPARE(results(), QStringList(5, QString()));
        QCOMPARE(child<QListWidget>(w, QStringLiteral("Список1"))->count(), 0);
    }
};

LARBEN_TEST_MAIN(PrismWindowTest)
#include "test_prism_window.moc"
