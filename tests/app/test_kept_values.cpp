// Every window that keeps values in the settings file gives them back under
// the other locale: kept under the comma, reopened under the point (and the
// other way), a kept number reads with the separator of the day, the
// window computes from it as it did, and no message shows.
#include "common/settings_file.h"
#include "common/ui/twips_ui.h"
#include "common/ui/window_frame_ui.h"
#include "common/ui/window_registry_ui.h"
#include "tests/geometry/extras/prism_controls.h"
#include "linecalc/line_calculator_readers.h"
#include "tests/support/test_support.h"
#include "tests/support/window_readers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace kept_values_test {

using namespace prism_controls;

using window_readers::click;
using window_readers::localeNumber;

// Empties the text with End and Backspace, then types the new one.
void retypeWhole(QWidget* field, const QString& current, const QString& text)
{
    QTest::keyClick(field, Qt::Key_End);
    testing_support::typeKeys(field, QString(current.size(), u'\b') + text);
}

// The prism's kept inputs and what it computes from them, as shown.
QStringList prismShown(QWidget* w)
{
    QStringList texts { givenValue(w)->text(), materialList(w)->currentText(),
        heightFromMassOption(w)->isChecked() ? u"by mass"_s : u"by height"_s };
    for (int i = 0; i < 5; ++i)
        texts << result(w, i)->text();
    return texts;
}

// The prism on a square of side 10, kept with a value and a typed density:
// the value is a height, or a mass where byMass.
QStringList keepPrism(bool byMass)
{
    QWidget* w = openOnSquare();
    if (byMass)
        click(heightFromMassOption(w));
    retypeWhole(givenValue(w), givenValue(w)->text(), localeNumber(u"2,5"_s));
    retypeWhole(materialList(w), materialList(w)->currentText(), localeNumber(u"7,85"_s));
    click(keepValues(w));
    const QStringList shown = prismShown(w);
    click(exitButton(w));
    return shown;
}

QStringList reopenPrism() { return prismShown(openOnSquare()); }

// A width the user dragged the window to, in twips; the outer width it
// opens with again.
QStringList keepWidth(const QString& window, int widthTwips)
{
    QWidget* w = window_readers::openShown(window);
    resizeTw(w, widthTwips, int(toTwips(outerSize(w).height())));
    const QStringList shown { QString::number(outerSize(w).width()) };
    w->close();
    return shown;
}

QStringList reopenWidth(const QString& window)
{
    return { QString::number(outerSize(window_readers::openShown(window)).width()) };
}

struct Keeper {
    const char* name;
    // The kept values include numbers with a fraction.
    bool fractions;
    std::function<QStringList()> keep;
    std::function<QStringList()> reopen;
};

const QList<Keeper>& keepers()
{
    static const QList<Keeper> table = {
        { "prism, a height and a density", true, [] { return keepPrism(false); }, reopenPrism },
        { "prism, a mass and a density", true, [] { return keepPrism(true); }, reopenPrism },
        { "main window, its width", false, [] { return keepWidth(window_readers::kMainWindow, 10500); },
            [] { return reopenWidth(window_readers::kMainWindow); } },
        { "line calculator, its width", false, [] { return keepWidth(line_calculator_controls::kWindow, 5000); },
            [] { return reopenWidth(line_calculator_controls::kWindow); } },
    };
    return table;
}

const QLocale kComma { QLocale::Russian, QLocale::Russia };
const QLocale kPoint { QLocale::English, QLocale::UnitedStates };

class KeptValuesTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QFile::remove(SettingsFile::path());
        testing_support::takeMessages();
    }
    void cleanup()
    {
        testing_support::closeAllWindows();
        QLocale::setDefault(kComma);
    }

    void keptValuesComeBackUnderTheOtherLocale_data()
    {
        QTest::addColumn<int>("keeper");
        QTest::addColumn<QLocale>("keptUnder");
        QTest::addColumn<QLocale>("reopenedUnder");
        for (int i = 0; i < keepers().size(); ++i) {
            const QString name = QString::fromLatin1(keepers()[i].name);
            QTest::newRow(qPrintable(name + u", comma to point"_s)) << i << kComma << kPoint;
            QTest::newRow(qPrintable(name + u", point to comma"_s)) << i << kPoint << kComma;
        }
    }
    void keptValuesComeBackUnderTheOtherLocale()
    {
        QFETCH(int, keeper);
        QFETCH(QLocale, keptUnder);
        QFETCH(QLocale, reopenedUnder);
        const Keeper& k = keepers()[keeper];

        QLocale::setDefault(keptUnder);
        const QStringList kept = k.keep();
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
        testing_support::closeAllWindows();

        // What the window showed, its numbers written with the other
        // separator.
        const QChar from = keptUnder.decimalPoint().at(0);
        const QChar to = reopenedUnder.decimalPoint().at(0);
        if (k.fractions)
            QVERIFY2(kept.filter(from).size() >= 3, qPrintable(kept.join(u" | "_s)));
        QStringList expected;
        for (const QString& text : kept)
            expected << QString(text).replace(from, to);

        QLocale::setDefault(reopenedUnder);
        QCOMPARE(k.reopen(), expected);
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
    }

    // A kept text the prism refused (a height or a density written with the
    // other locale's separator: nothing computed from it) comes back as it
    // was typed and is refused again under either locale, never read as
    // another number: the window shows what it showed and says what it says
    // when reopened where it was refused, and it stays refused when the
    // window is closed again under the other locale and reopened.
    void refusedKeptValueComesBackAsTyped_data()
    {
        QTest::addColumn<QLocale>("keptUnder");
        QTest::addColumn<bool>("density");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QLocale>("reopenedUnder");
        for (const bool density : { false, true }) {
            const QString what = density ? u"density "_s : u"height "_s;
            QTest::newRow(qPrintable(what + u"1.500 refused under the comma, reopened under it"_s))
                << kComma << density << u"1.500"_s << kComma;
            QTest::newRow(qPrintable(what + u"1.500 refused under the comma, reopened under the point"_s))
                << kComma << density << u"1.500"_s << kPoint;
            QTest::newRow(qPrintable(what + u"1,500 refused under the point, reopened under it"_s))
                << kPoint << density << u"1,500"_s << kPoint;
            QTest::newRow(qPrintable(what + u"1,500 refused under the point, reopened under the comma"_s))
                << kPoint << density << u"1,500"_s << kComma;
        }
    }
    void refusedKeptValueComesBackAsTyped()
    {
        QFETCH(QLocale, keptUnder);
        QFETCH(bool, density);
        QFETCH(QString, typed);
        QFETCH(QLocale, reopenedUnder);
        QLocale::setDefault(keptUnder);
        QWidget* w = openOnSquare();
        click(keepValues(w));
        if (density) {
            testing_support::pasteText(givenValue(w), u"2"_s);
            testing_support::pasteText(materialList(w)->lineEdit(), typed);
        } else {
            testing_support::pasteText(givenValue(w), typed);
        }
        const QStringList kept = prismShown(w);
        QCOMPARE(kept.at(density ? 1 : 0), typed);
        // Refused: nothing computed from it (the height gives no result, the
        // density no mass).
        if (density) {
            QVERIFY(!kept.at(3).isEmpty());
            QCOMPARE(kept.last(), QString());
        } else {
            QCOMPARE(kept.mid(3), QStringList(5, QString()));
        }
        click(exitButton(w));
        testing_support::closeAllWindows();
        testing_support::takeMessages();

        // The messages shown, each by its first line (the input message
        // names the separator of the day on its second).
        const auto firstLines = [] {
            QStringList lines;
            for (const QString& text : testing_support::takeMessageTexts())
                lines << text.section(u'\n', 0, 0);
            return lines;
        };
        // Where it was refused: as it was, and what the opening says.
        QCOMPARE(reopenPrism(), kept);
        const QStringList told = firstLines();
        testing_support::closeAllWindows();

        // Under the other locale, and once more after closing under it.
        QLocale::setDefault(reopenedUnder);
        for (int opening = 0; opening < 2; ++opening) {
            QCOMPARE(reopenPrism(), kept);
            QCOMPARE(firstLines(), told);
            testing_support::closeAllWindows();
        }
    }
};

} // namespace kept_values_test

using kept_values_test::KeptValuesTest;
LARBEN_TEST_MAIN(KeptValuesTest)
#include "test_kept_values.moc"
