// The program's start under the environments a new user meets: no locale
// configured, no runtime folder. Each case runs this test program again as
// a child process that starts as the program does, with the environment of
// the case, and prints the number text it shows.
#include "app/single_instance.h"
#include "app/startup_ui.h"
#include "common/ui/application_ui.h"
#include "common/number_text.h"
#include "rolled/stock/balls_readers.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <cstdio>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kChildMode = "--start-as-the-program";

int startAsTheProgram(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareRuntimeFolder();
    QApplication app(argc, argv);
    setUpApplication();
    // The lock of the single running copy lives in the runtime folder.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    std::printf("%s\n%s\n", qPrintable(formatNumber(2.5)), qPrintable(runtime));
    return 0;
}

struct ChildRun {
    QString number;
    QString runtimeFolder;
    QString errors;
};

ChildRun runChild(const QString& locale, bool runtimeFolderSet)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG", "LANGUAGE", "XDG_RUNTIME_DIR"})
        env.remove(QString::fromLatin1(name));
    if (!locale.isEmpty())
        env.insert(u"LC_ALL"_s, locale);
    if (runtimeFolderSet)
        env.insert(u"XDG_RUNTIME_DIR"_s, testing_support::settingsFolder());
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildMode)});
    if (!child.waitForFinished(30000))
        qFatal("the child process did not finish");
    const QStringList lines = QString::fromLocal8Bit(child.readAllStandardOutput()).split(u'\n');
    return {lines.value(0), lines.value(1), QString::fromLocal8Bit(child.readAllStandardError())};
}

} // namespace

class ProgramSetupTest : public QObject {
    Q_OBJECT
private slots:
    // An unconfigured system (C, POSIX, nothing set) gets the Russian number
    // format of the interface; a real locale is followed as it is.
    void numberFormatFollowsTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shown");
        QTest::newRow("C") << "C" << "2,5";
        QTest::newRow("POSIX") << "POSIX" << "2,5";
        QTest::newRow("C with UTF-8") << "C.UTF-8" << "2,5";
        QTest::newRow("nothing set") << "" << "2,5";
        QTest::newRow("English, decimal point") << "en_US.UTF-8" << "2.5";
        QTest::newRow("German, decimal comma") << "de_DE.UTF-8" << "2,5";
        QTest::newRow("Russian") << "ru_RU.UTF-8" << "2,5";
        // A decimal sign that is neither the comma nor the point (U+066B).
        QTest::newRow("Arabic (Egypt)") << "ar_EG.UTF-8" << "2,5";
        QTest::newRow("Persian (Iran)") << "fa_IR.UTF-8" << "2,5";
    }
    void numberFormatFollowsTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, shown);
        QCOMPARE(runChild(locale, true).number, shown);
    }

    void programLocaleOfASystemLocale_data()
    {
        QTest::addColumn<QLocale>("system");
        QTest::addColumn<QLocale>("program");
        QTest::newRow("C becomes Russian") << QLocale::c() << QLocale(QLocale::Russian, QLocale::Russia);
        QTest::newRow("English stays") << QLocale(QLocale::English, QLocale::UnitedStates)
                                       << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("Ukrainian stays") << QLocale(QLocale::Ukrainian, QLocale::Ukraine)
                                         << QLocale(QLocale::Ukrainian, QLocale::Ukraine);
        QTest::newRow("German stays") << QLocale(QLocale::German, QLocale::Germany)
                                      << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("Swiss German, point, stays") << QLocale(QLocale::German, QLocale::Switzerland)
                                                    << QLocale(QLocale::German, QLocale::Switzerland);
        QTest::newRow("Arabic (Egypt) becomes Russian") << QLocale(QLocale::Arabic, QLocale::Egypt)
                                                        << QLocale(QLocale::Russian, QLocale::Russia);
        QTest::newRow("Persian (Iran) becomes Russian") << QLocale(QLocale::Persian, QLocale::Iran)
                                                        << QLocale(QLocale::Russian, QLocale::Russia);
        QTest::newRow("Arabic (Saudi Arabia) becomes Russian") << QLocale(QLocale::Arabic, QLocale::SaudiArabia)
                                                               << QLocale(QLocale::Russian, QLocale::Russia);
    }
    void programLocaleOfASystemLocale()
    {
        QFETCH(QLocale, system);
        QFETCH(QLocale, program);
        QCOMPARE(programLocale(system), program);
    }

    // Under a locale whose decimal sign is neither the comma nor the point a
    // fraction typed with the comma key is taken: the grinding balls' count
    // from a mass of 2,5 kg is what it is under the Russian locale, without
    // a message.
    void fractionTypedUnderAnotherDecimalSign_data()
    {
        QTest::addColumn<QLocale>("system");
        QTest::newRow("Arabic (Egypt)") << QLocale(QLocale::Arabic, QLocale::Egypt);
        QTest::newRow("Persian (Iran)") << QLocale(QLocale::Persian, QLocale::Iran);
    }
    void fractionTypedUnderAnotherDecimalSign()
    {
        QFETCH(QLocale, system);
        const auto countFromTypedMass = [] {
            using namespace balls_controls;
            testing_support::closeAllWindows();
            QWidget* w = openBalls();
            testing_support::clickOption(countFromMass(w));
            testing_support::retype(countOrMass(w), u"2,5"_s);
            return std::pair { countOrMass(w)->text(), result(w)->text() };
        };
        const auto [russianTyped, russianCount] = countFromTypedMass();
        QCOMPARE(russianTyped, u"2,5"_s);
        QVERIFY(!russianCount.isEmpty());
        testing_support::takeMessages();

        const QLocale before;
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        QLocale::setDefault(programLocale(system));
        const auto [typed, count] = countFromTypedMass();
        QCOMPARE(typed, u"2,5"_s);
        QCOMPARE(count, russianCount);
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
    }

    // Without XDG_RUNTIME_DIR the program makes Qt's own fallback folder,
    // private, so Qt has nothing to warn about and every copy of the
    // program finds the same lock.
    // Qt's own texts follow the program's language: the context menu of
    // a text box reads in Russian.
    void qtOwnTextsInRussian()
    {
        QLineEdit box;
        box.setText(u"12"_s);
        const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        QStringList texts;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator())
                texts << action->text().remove(u'&').section(u'\t', 0, 0);
        }
        for (const QString& text : {u"Отменить действие"_s, u"Вырезать"_s, u"Копировать"_s, u"Вставить"_s, u"Выделить всё"_s})
            QVERIFY2(texts.contains(text), qPrintable(texts.join(u", "_s)));
        QVERIFY(!texts.contains(u"Copy"_s));
    }

    void startsQuietlyWithoutARuntimeFolder()
    {
        const ChildRun run = runChild(u"C"_s, false);
        QVERIFY2(!run.errors.contains(u"XDG_RUNTIME_DIR"_s), qPrintable(run.errors));
        QVERIFY2(!run.errors.contains(u"runtime"_s), qPrintable(run.errors));
        QVERIFY(!run.runtimeFolder.isEmpty());
        const QFileInfo folder(run.runtimeFolder);
        QVERIFY(folder.isDir());
        QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                         | QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());
        QCOMPARE(runChild(u"C"_s, false).runtimeFolder, run.runtimeFolder);
    }

    void keepsAGivenRuntimeFolder()
    {
        QCOMPARE(runChild(u"C"_s, true).runtimeFolder, testing_support::settingsFolder());
    }

    // The lock of the running copy: a link planted where the lock lives is
    // never written through (the program then starts without a lock), and a
    // lock taken is held against every other opener of the file.
    void lockIsTakenSafely()
    {
        const QString lockPath = instanceLockPath();
        const QString target = QDir(testing_support::settingsFolder()).filePath(u"planted.txt"_s);
        QFile::remove(lockPath);
        {
            QFile planted(target);
            QVERIFY(planted.open(QIODevice::WriteOnly | QIODevice::Truncate));
            planted.write("kept\n");
        }
        QVERIFY(QFile::link(target, lockPath));
        QVERIFY(acquireSingleInstance());
        QFile kept(target);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("kept\n"));

        QVERIFY(QFile::remove(lockPath));
        QVERIFY(acquireSingleInstance());
        QFile lock(lockPath);
        QVERIFY(lock.open(QIODevice::ReadOnly));
        QCOMPARE(lock.readAll().trimmed().toLongLong(), QCoreApplication::applicationPid());
        const int other = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(other >= 0);
        QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), -1);
        ::close(other);
    }
};

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], kChildMode) == 0)
        return startAsTheProgram(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareRuntimeFolder();
    QApplication app(argc, argv);
    testing_support::setUp();
    testing_support::registerTestedWindows();
    ProgramSetupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_program_setup.moc"
