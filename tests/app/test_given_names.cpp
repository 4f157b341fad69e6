// The names the settings file, the registry and every outside check find
// windows and controls by: each window's registry key and the objectName of
// every named control it holds. They are kept in given_names.txt beside this
// file, one "<key> <objectName>" a line; a control renamed in code keeps its
// given name as its objectName, so the list never changes with the code's
// names. A control added or removed on purpose updates the list:
//   LARBEN_WRITE_GIVEN_NAMES=1 build/tests/program_tests GivenNamesTest
#include "common/ui/window_registry_ui.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

QString listPath()
{
    return QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(u"given_names.txt"_s);
}

// Every registered window's key and the objectName of each named object in
// it, sorted. Qt's own parts (named "qt_…") and the program's own helper
// objects (named "larben…", such as the outer-size watcher) are no given
// names and are left out.
QStringList namesInTheProgram()
{
    QStringList lines;
    for (const WindowEntry& entry : windowEntries()) {
        QWidget* window = openWindow(entry.className);
        if (!window)
            continue;
        lines << entry.className + u' ' + window->objectName();
        for (const QObject* child : window->findChildren<QObject*>()) {
            const QString name = child->objectName();
            if (!name.isEmpty() && !name.startsWith(u"qt_"_s) && !name.startsWith(u"larben"_s))
                lines << entry.className + u' ' + name;
        }
        testing_support::closeAllWindows();
    }
    lines.sort();
    lines.removeDuplicates();
    return lines;
}

} // namespace

class GivenNamesTest : public QObject {
    Q_OBJECT
private slots:
    void namesStayAsGiven()
    {
        const QStringList found = namesInTheProgram();
        QVERIFY(found.size() > 1000);
        QFile file(listPath());
        if (qEnvironmentVariableIsSet("LARBEN_WRITE_GIVEN_NAMES")) {
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write((found.join(u'\n') + u'\n').toUtf8());
            QSKIP("given_names.txt written");
        }
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(listPath()));
        const QStringList kept = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        const QSet<QString> foundSet(found.begin(), found.end());
        const QSet<QString> keptSet(kept.begin(), kept.end());
        QStringList missing, added;
        for (const QString& line : kept)
            if (!foundSet.contains(line))
                missing << line;
        for (const QString& line : found)
            if (!keptSet.contains(line))
                added << line;
        QVERIFY2(missing.isEmpty(), qPrintable(u"names no longer found: "_s + missing.mid(0, 20).join(u", "_s)));
        QVERIFY2(added.isEmpty(), qPrintable(u"names not in the list: "_s + added.mid(0, 20).join(u", "_s)));
    }
};

LARBEN_TEST_MAIN(GivenNamesTest)
#include "test_given_names.moc"
