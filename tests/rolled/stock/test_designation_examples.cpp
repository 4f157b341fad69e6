#include "common/ui/window_registry_ui.h"
#include "rolled/stock/designation_examples.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

using testing_support::open;

namespace {

void choose(QComboBox* combo, const QString& item) { testing_support::pickEntry(combo, item); }

QString label(QWidget* w, const char* name) { return child<QLabel>(w, QString::fromUtf8(name))->text(); }

// Names of the example pictures that are shown.
QStringList shownPictures(QWidget* w)
{
    QStringList shown;
    for (int i = 1; i <= 5; ++i) {
        auto* image = child<QLabel>(w, u"Изображение%1"_s.arg(i));
        if (!image->isHidden())
            shown << image->objectName();
    }
    return shown;
}

// Everything the lists can change, to compare before and after an action.
QStringList windowState(QWidget* w)
{
    return QStringList { label(w, "Метка15"), label(w, "Метка16"), label(w, "Метка20") } + shownPictures(w);
}

} // namespace

class DesignationExamplesTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void listsHoldTheScheme()
    {
        QCOMPARE(int(productTypes().size()), 14);
        QCOMPARE(int(steelGrades().size()), 11);
        QCOMPARE(int(purposeGroups().size()), 3);
        QCOMPARE(int(designationExamples().size()), 5);
        for (const DesignationExample& example : designationExamples()) {
            const QString resource = QString::fromUtf16(example.picture);
            QVERIFY2(QFile::exists(resource), qPrintable(resource));
        }
    }

    void startState()
    {
        QWidget* w = open(u"Primer_o"_s);
        const QString title = u"Обозначение горячекатаного сортового и фасонного проката общего и специального обозначения из "
            "стали углеродистой обыкновенного качества по ГОСТ 535-88."_s;
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(label(w, "Метка1"), title);
        QCOMPARE(child<QComboBox>(w, "Комбо1")->currentText(), u"Ст0"_s);
        QCOMPARE(child<QComboBox>(w, "Комбо2")->currentText(), u"прокат круглый"_s);
        QCOMPARE(label(w, "Метка15"), u"ГОСТ 2590-88"_s);
        QCOMPARE(label(w, "Метка16"), u"для применения без обработки поверхности"_s);
        QCOMPARE(label(w, "Метка20"), QString::fromUtf16(designationExamples()[0].text));
        QCOMPARE(shownPictures(w), QStringList { u"Изображение1"_s });
        QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!w->windowIcon().pixmap(QSize(32, 32)).toImage().allGray());
    }

    void productShowsItsStandard_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("standard");
        QTest::newRow("channel") << "швеллер"
                                 << "ГОСТ 8240-72";
        QTest::newRow("special beams, trailing blank") << "балка и швеллер специального назначения"
                                                       << "ГОСТ 19425-74 ";
        QTest::newRow("last item") << "двутавры с параллельными гранями полок"
                                   << "ГОСТ 26020-83";
        QTest::newRow("unequal angle") << "прокат угловой неравнополочный"
                                       << "ГОСТ 8510-86";
    }
    void productShowsItsStandard()
    {
        QFETCH(QString, product);
        QFETCH(QString, standard);
        QWidget* w = open(u"Primer_o"_s);
        choose(child<QComboBox>(w, "Комбо2"), product);
        QCOMPARE(label(w, "Метка15"), standard);
    }

    void groupShowsItsMeaning_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("meaning");
        QTest::newRow("II") << "II"
                            << "для холодной механической обработки резанием";
        QTest::newRow("III") << "III"
                             << "для горячей обработки давлением";
    }
    void groupShowsItsMeaning()
    {
        QFETCH(QString, group);
        QFETCH(QString, meaning);
        QWidget* w = open(u"Primer_o"_s);
        choose(child<QComboBox>(w, "Комбо3"), group);
        QCOMPARE(label(w, "Метка16"), meaning);
    }

    void exampleShowsItsTextAndOnePicture_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("grade");
        QTest::newRow("round bar") << 0 << "Ст5пс";
        QTest::newRow("angle, text names Ст3сп") << 1 << "Ст3сп";
        QTest::newRow("I-beam") << 2 << "Ст3пс";
        QTest::newRow("rail, text names Ст5сп") << 3 << "Ст5сп";
        QTest::newRow("parallel-flange I-beam") << 4 << "Ст3сп";
    }
    void exampleShowsItsTextAndOnePicture()
    {
        QFETCH(int, index);
        QFETCH(QString, grade);
        QWidget* w = open(u"Primer_o"_s);
        // Start from another example so that its picture must go away.
        choose(child<QComboBox>(w, "Комбо4"), QString::fromUtf16(designationExamples()[(index + 2) % 5].name));
        choose(child<QComboBox>(w, "Комбо4"), QString::fromUtf16(designationExamples()[index].name));
        QVERIFY(label(w, "Метка20").contains(u"марки "_s + grade));
        QCOMPARE(shownPictures(w), QStringList { u"Изображение%1"_s.arg(index + 1) });
        const QPixmap drawn = child<QLabel>(w, u"Изображение%1"_s.arg(index + 1))->pixmap();
        QCOMPARE(drawn.size(), QSize(280, 40));
    }

    void angleExampleTextAsWritten()
    {
        QWidget* w = open(u"Primer_o"_s);
        choose(child<QComboBox>(w, "Комбо4"), u"Уголок по ГОСТ 8509-86"_s);
        QCOMPARE(label(w, "Метка20"),
            u"Уголок горячекатаный равнополочный размером 50х50х3 мм высокой точности прокатки "
                           "(А) по ГОСТ 8509, марки Ст3сп, категории 2."_s);
    }

    void gradeChangesNothing()
    {
        QWidget* w = open(u"Primer_o"_s);
        const QStringList before = windowState(w);
        choose(child<QComboBox>(w, "Комбо1"), u"Ст6сп"_s);
        QCOMPARE(windowState(w), before);
    }

    // A text typed over a list's entry shows nothing that belongs to the
    // entry it replaced; typed out to another entry, that entry counts as
    // chosen.
    void typedTextShowsNothingOfAnotherEntry()
    {
        QWidget* w = open(u"Primer_o"_s);
        auto* products = child<QComboBox>(w, "Комбо2");
        products->lineEdit()->selectAll();
        testing_support::typeKeys(products->lineEdit(), u"швел"_s);
        QCOMPARE(label(w, "Метка15"), QString());

        auto* examples = child<QComboBox>(w, "Комбо4");
        examples->lineEdit()->selectAll();
        testing_support::typeKeys(examples->lineEdit(), u"Рельс"_s);
        QCOMPARE(label(w, "Метка20"), QString());
        QCOMPARE(shownPictures(w), QStringList());
        testing_support::typeKeys(examples->lineEdit(), u" по ГОСТ 19240-73"_s);
        QCOMPARE(examples->currentIndex(), examples->findText(u"Рельс по ГОСТ 19240-73"_s));
        QVERIFY(!label(w, "Метка20").isEmpty());
        QCOMPARE(shownPictures(w).size(), 1);
    }
};

LARBEN_TEST_MAIN(DesignationExamplesTest)
#include "test_designation_examples.moc"
