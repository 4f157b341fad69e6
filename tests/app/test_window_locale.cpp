// Every window under a locale whose decimal separator is a point: its
// defaults read and computed as under the Russian one.
#include "tests/app/window_contract.h"

using namespace Qt::StringLiterals;

namespace window_locale_test {

using namespace window_contract;

namespace {

const QLocale kPointLocale { QLocale::English, QLocale::UnitedStates };

// The text boxes of a window whose text is a number written with a comma:
// the boxes of lists hold entries and are left out.
QStringList commaNumbersIn(const QWidget* window)
{
    QStringList found;
    const auto commaNumber = [](const QString& text) {
        return text.contains(u',') && parseNumber(text, u',').has_value();
    };
    for (const QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (!qobject_cast<const QComboBox*>(edit->parentWidget()) && commaNumber(edit->text()))
            found << edit->objectName() + u" \""_s + edit->text() + u'"';
    }
    for (const QPlainTextEdit* edit : window->findChildren<QPlainTextEdit*>()) {
        if (commaNumber(edit->toPlainText()))
            found << edit->objectName() + u" \""_s + edit->toPlainText() + u'"';
    }
    for (const QTextEdit* edit : window->findChildren<QTextEdit*>()) {
        if (commaNumber(edit->toPlainText()))
            found << edit->objectName() + u" \""_s + edit->toPlainText() + u'"';
    }
    return found;
}

} // namespace

class WindowLocaleTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_regime.beginRow(); }
    void cleanup() { m_regime.endRow(); }

    // Under a point locale a window reads the values it opens with: computing
    // with them shows no message that the comma locale does not show (a
    // window whose boxes open empty refuses under both).
    void defaultsReadUnderAPointLocale_data() { addWindowRows(); }

    void defaultsReadUnderAPointLocale()
    {
        m_regime.undrawn();
        QFETCH(QString, window);
        const QStringList underComma = messagesComputingWithDefaults(window);
        QStringList underPoint;
        {
            const testing_support::LocaleScope point(kPointLocale);
            underPoint = messagesComputingWithDefaults(window);
        }
        QCOMPARE(underPoint, underComma);
    }

    // No window of the registry opens under a point locale with a number in
    // a text box that keeps a comma.
    void noDefaultKeepsACommaUnderAPointLocale()
    {
        m_regime.undrawn();
        const testing_support::LocaleScope point(kPointLocale);
        QStringList failures;
        for (const WindowEntry& e : windowEntries()) {
            const QStringList found = commaNumbersIn(testing_support::open(e.className));
            if (!found.isEmpty())
                failures << e.className + u": "_s + found.join(u", "_s);
            testing_support::closeAllWindows();
            testing_support::takeMessages();
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

private:
    RowRegime m_regime;
};

LARBEN_TEST_MAIN(WindowLocaleTest)

} // namespace window_locale_test

#include "test_window_locale.moc"
