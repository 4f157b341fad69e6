// The size lists of the four pipe windows: an entry chosen with the mouse
// gives the same walls, result and designation as the same entry reached
// with the arrow keys, and both give the sizes' own values.
#include "tests/rolled/pipes/pipe_test_helpers.h"
#include "tests/support/test_support.h"

#include <QLineEdit>
#include <QListWidget>

using pipe_test::itemTexts;
using pipe_test::localized;

namespace {

// The controls a size choice fills, by window.
struct PipeWindow {
    const char* className;
    const char* walls;
    const char* result;
    const char* designation;
};

constexpr PipeWindow kWindows[] = {
    {"Трубы_свар", "Комбо8", "Текст12", "Текст13"},
    {"Трубы_заготовки", "Список2", "Текст12", "Текст13"},
    {"Форма29", "Список2", "Текст3", "Текст4"},
    {"Трубы_медные", "Список2", "Текст12", "Текст1"},
};

const PipeWindow& windowNamed(const QString& className)
{
    for (const PipeWindow& w : kWindows) {
        if (className == QString::fromUtf8(w.className))
            return w;
    }
    qFatal("no pipe window %s", qPrintable(className));
}

struct Seen {
    QStringList walls;
    QString result;
    QString designation;
};

} // namespace

class PipeListsTest : public QObject {
    Q_OBJECT

    // Opens the window anew, chooses the entry of the list by mouse or by
    // keys and reads what the choice filled.
    static Seen choose(const QString& className, const QString& listName, const QString& entry, bool byMouse)
    {
        testing_support::closeAllWindows();
        const PipeWindow& names = windowNamed(className);
        QWidget* w = testing_support::open(className);
        auto* list = child<QListWidget>(w, listName);
        const QList<QListWidgetItem*> found = list->findItems(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (found.size() != 1)
            qFatal("%s has no entry \"%s\"", qPrintable(listName), qPrintable(entry));
        if (byMouse)
            testing_support::clickEntry(list, list->row(found.front()));
        else
            testing_support::chooseEntryByKeys(list, list->row(found.front()));

        Seen seen;
        seen.walls = itemTexts(child<QListWidget>(w, QString::fromUtf8(names.walls)));
        seen.result = child<QLineEdit>(w, QString::fromUtf8(names.result))->text();
        seen.designation = child<QLineEdit>(w, QString::fromUtf8(names.designation))->text();
        return seen;
    }

private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void mouseAndKeysChooseAlike_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("listName");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("wallCount");
        QTest::addColumn<QString>("firstWall");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("designation");

        QTest::newRow("welded: diameter 273 refills the walls")
            << "Трубы_свар" << "Комбо7" << "273" << 10 << "3,5" << "23,26" << "Труба 273 x 3,5 ГОСТ 10704-91";
        QTest::newRow("welded: second wall of diameter 10")
            << "Трубы_свар" << "Комбо8" << "1,2" << 2 << "1" << "0,26" << "Труба 10 x 1,2 ГОСТ 10704-91";
        QTest::newRow("blanks: hot diameter 273 has 29 walls")
            << "Трубы_заготовки" << "Список1" << "273" << 29 << "8,0" << "52,28" << "Труба 273 x 8 - 10 ГОСТ 23270-89";
        QTest::newRow("blanks: last wall of diameter 42")
            << "Трубы_заготовки" << "Список2" << "6,0" << 7 << "3,0" << "5,33" << "Труба 42 x 6 - 10 ГОСТ 23270-89";
        QTest::newRow("stainless: diameter 10 refills the walls")
            << "Форма29" << "Список1" << "  10" << 14 << "0,2" << "0,049" << "Труба 10x0,2-12Х18Н10Т ГОСТ 9941-81";
        QTest::newRow("stainless: last wall of diameter 5")
            << "Форма29" << "Список2" << "1,0" << 7 << "0,2" << "0,0999" << "Труба 5x1,0-12Х18Н10Т ГОСТ 9941-81";
        QTest::newRow("copper: diameter 100 refills the walls")
            << "Трубы_медные" << "Список1" << "100" << 11 << "1,5" << "4,13" << "Труба ДКРНМ 100x1,5 НД М1 ГОСТ 617-90";
        QTest::newRow("copper: diameter 20 refills the walls")
            << "Трубы_медные" << "Список1" << "20" << 8 << "1,0" << "0,531" << "Труба ДКРНМ 20x1,0 НД М1 ГОСТ 617-90";
    }
    void mouseAndKeysChooseAlike()
    {
        QFETCH(QString, className);
        QFETCH(QString, listName);
        QFETCH(QString, entry);
        QFETCH(int, wallCount);
        QFETCH(QString, firstWall);
        QFETCH(QString, result);
        QFETCH(QString, designation);

        const Seen byKeys = choose(className, listName, entry, false);
        QCOMPARE(byKeys.walls.size(), wallCount);
        QCOMPARE(byKeys.walls.front(), firstWall);
        QCOMPARE(byKeys.result, localized(result));
        QCOMPARE(byKeys.designation, designation);

        const Seen byMouse = choose(className, listName, entry, true);
        QCOMPARE(byMouse.walls, byKeys.walls);
        QCOMPARE(byMouse.result, byKeys.result);
        QCOMPARE(byMouse.designation, byKeys.designation);
    }
};

LARBEN_TEST_MAIN(PipeListsTest)
#include "test_pipe_lists.moc"
