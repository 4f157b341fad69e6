#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

using testing_support::open;
using testing_support::pickEntry;
using testing_support::typeKeys;

namespace {

QWidget* allowancesWindow() { return open(u"Форма57"_s); }
QComboBox* list(QWidget* w, const char* name) { return child<QComboBox>(w, QString::fromUtf8(name)); }
QLineEdit* box(QWidget* w, const char* name) { return child<QLineEdit>(w, QString::fromUtf8(name)); }
QStringList results(QWidget* w)
{
    return { box(w, "Текст1")->text(), box(w, "Текст2")->text(), box(w, "Текст3")->text() };
}
void clickOption(QWidget* w, const char* name)
{
    QTest::mouseClick(child<QRadioButton>(w, QString::fromUtf8(name)), Qt::LeftButton, {}, QPoint(6, 8));
}
QLineEdit* registerX() { return child<QLineEdit>(open(u"Форма1"_s), u"Поле1"_s); }

const QString kLowCarbon = u"низкоуглеродистой и низколегированной стали"_s;
const QString kMediumCarbon = u"среднеуглеродистой и среднелегированной стали"_s;

} // namespace

class CuttingAllowancesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void opensOnTheFirstEntries()
    {
        QWidget* w = allowancesWindow();
        QCOMPARE(w->windowTitle(), u"Припуски"_s);
        QCOMPARE(list(w, "Комбо1")->currentText(), kLowCarbon);
        QCOMPARE(list(w, "Комбо2")->currentText(), u"от 4 до 10"_s);
        QCOMPARE(list(w, "Комбо3")->currentText(), u"от 20 до 500"_s);
        QVERIFY(child<QRadioButton>(w, u"Опция1"_s)->isChecked());
        QCOMPARE(results(w), (QStringList { "5", "3", "6,5" }));
    }

    // Choices made with the mouse, in the order a user makes them.
    void choicesShowTheirAllowances_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("machine");
        QTest::addColumn<QString>("thickness");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("medium carbon, manual") << kMediumCarbon << false << "св. 100 до 200"
                                               << "св. 1000 до 2000" << QStringList { "20", "11", "25" };
        QTest::newRow("low carbon, machine") << kLowCarbon << true << "св. 200 до 300"
                                             << "св. 2000 до 5000" << QStringList { "12", "8", "18" };
        QTest::newRow("medium carbon, machine") << kMediumCarbon << true << "св. 20 до 40"
                                                << "св. 500 до 1000" << QStringList { "7", "2,5", "8,5" };
        QTest::newRow("machine, thinnest sheet: no half cut") << kLowCarbon << true << "от 4 до 10"
                                                              << "св. 1000 до 2000" << QStringList { "4", "2", "-" };
    }
    void choicesShowTheirAllowances()
    {
        QFETCH(QString, group);
        QFETCH(bool, machine);
        QFETCH(QString, thickness);
        QFETCH(QString, size);
        QFETCH(QStringList, shown);
        QWidget* w = allowancesWindow();
        pickEntry(list(w, "Комбо1"), group);
        clickOption(w, machine ? "Опция2" : "Опция1");
        pickEntry(list(w, "Комбо2"), thickness);
        pickEntry(list(w, "Комбо3"), size);
        QCOMPARE(results(w), shown);
        // Back to manual cutting and the first group: the deviation stays
        // with the cell, whatever the group.
        clickOption(w, "Опция1");
        const QStringList manual = results(w);
        pickEntry(list(w, "Комбо1"), group == kLowCarbon ? kMediumCarbon : kLowCarbon);
        QCOMPARE(results(w)[1], manual[1]);
        QVERIFY(results(w)[0] != manual[0]);
    }

    // Backspace in the steel group leaves no group: the results empty at
    // once and stay empty on the next choice until a group is picked.
    void shortenedGroupEmptiesTheResults()
    {
        QWidget* w = allowancesWindow();
        pickEntry(list(w, "Комбо1"), kMediumCarbon);
        QCOMPARE(results(w), (QStringList { "6", "3", "7,5" }));
        list(w, "Комбо1")->lineEdit()->end(false);
        typeKeys(list(w, "Комбо1"), u"\b"_s);
        QCOMPARE(results(w), (QStringList { "", "", "" }));
        pickEntry(list(w, "Комбо3"), u"св. 500 до 1000"_s);
        QCOMPARE(results(w), (QStringList { "", "", "" }));
        pickEntry(list(w, "Комбо1"), kMediumCarbon);
        QCOMPARE(results(w), (QStringList { "7", "4", "8,5" }));
        QVERIFY(testing_support::takeMessages().isEmpty());
    }

    void doubleClickSendsTheAllowanceOnly()
    {
        QWidget* w = allowancesWindow();
        registerX()->setText(u"7"_s);
        QTest::mouseDClick(box(w, "Текст1"), Qt::LeftButton);
        QCOMPARE(registerX()->text(), u"5"_s);
        QTest::mouseDClick(box(w, "Текст3"), Qt::LeftButton);
        QCOMPARE(registerX()->text(), u"5"_s);
        // "-" is no value: nothing is sent and nothing said.
        box(w, "Текст1")->setText(u"-"_s);
        QTest::mouseDClick(box(w, "Текст1"), Qt::LeftButton);
        QCOMPARE(registerX()->text(), u"5"_s);
        QVERIFY(testing_support::takeMessages().isEmpty());
    }
};

LARBEN_TEST_MAIN(CuttingAllowancesWindowTest)
#include "test_cutting_allowances_window.moc"
