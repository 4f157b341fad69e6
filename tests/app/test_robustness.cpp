// Walks every window the registry can open and feeds it hostile input:
// typed key by key through the key filters and set directly as a paste would,
// every drop-down entry picked from the opened list, every list entry
// (clicked with the mouse and reached with the keys), every
// option and check box, every button but exit and printing, the mouse wheel
// over every list. After each step nothing may show nan, inf or an exponent,
// and register X of the main window may change only by a double click that
// sends a real result. An entry clicked with the mouse shows what the same
// entry reached with the keys shows, and the wheel over a list that does not
// have the keyboard focus changes nothing.
#include "common/number_text.h"
#include "common/ui/window_registry_ui.h"
#include "tests/support/test_support.h"
#include "tests/support/window_readers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

const QString kSentinel = u"777"_s;

QStringList hostileTexts()
{
    return {QString(),
            u"-"_s,
            u","_s,
            u"."_s,
            u"1,2,3"_s,
            u"abc"_s,
            u"1e400"_s,
            u"-1e400"_s,
            u"0"_s,
            u"-0"_s,
            QString(300, u'9'),
            QString(10000, u'8'),
            u"Latin and Кириллица"_s,
            u"\t\r\n\x01\x1b"_s,
            u"1,5"_s,
            u"123456789,123"_s};
}

bool isExitOrPrint(const QAbstractButton* b)
{
    const QString words = b->text() + u' ' + b->toolTip() + u' ' + b->objectName();
    for (const char16_t* w : {u"Выход", u"выход", u"Печат", u"печат", u"Print", u"print"}) {
        if (words.contains(QString::fromUtf16(w)))
            return true;
    }
    return false;
}

QLineEdit* registerX()
{
    QWidget* main = existingWindow(window_readers::kMainWindow);
    return main ? window_readers::registerX(main) : nullptr;
}

QString visibleText(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    return QString();
}

// Everything the window shows, control by control: texts, the entries and
// the current entry of its lists, which controls are shown, and how far a
// list is scrolled.
QStringList shownState(QWidget* window)
{
    QStringList state;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        QString line = c->objectName() + (c->isVisibleTo(window) ? u'+' : u'-') + visibleText(c);
        if (auto* list = qobject_cast<QListWidget*>(c)) {
            for (int i = 0; i < list->count(); ++i)
                line += u'|' + list->item(i)->text();
            line += u"|current %1|scrolled %2"_s
                        .arg(list->currentRow())
                        .arg(list->verticalScrollBar()->value());
        }
        state << line;
    }
    return state;
}

// The first line that differs, for the failure report.
QString firstDifference(const QStringList& expected, const QStringList& actual)
{
    for (qsizetype i = 0; i < qMin(expected.size(), actual.size()); ++i) {
        if (expected[i] != actual[i])
            return u"\"%1\" became \"%2\""_s.arg(expected[i].left(80), actual[i].left(80));
    }
    return u"the controls changed"_s;
}
} // namespace

class RobustnessTest : public QObject {
    Q_OBJECT

    QString m_window;
    QStringList m_failures;

    QWidget* window()
    {
        QWidget* w = existingWindow(m_window);
        if (!w || !w->isVisible())
            w = openWindow(m_window);
        return w;
    }

    void fail(const QString& control, const QString& input, const QString& problem)
    {
        QString shown = input.left(40);
        shown.replace(QRegularExpression(u"[\\x00-\\x1f]"_s), u"?"_s);
        if (input.size() > 40)
            shown += u"…(%1 chars)"_s.arg(input.size());
        m_failures << u"%1 / %2 / \"%3\": %4"_s.arg(m_window, control, shown, problem);
    }

    // Checks the window after one step; `input` is the control just given a
    // hostile text, whose own text is not judged.
    void check(const QString& control, const QString& input, QWidget* skip = nullptr, bool xMayChange = false)
    {
        static const QRegularExpression bad(u"\\b(nan|inf|infinity)\\b|\\d[eE][+-]?\\d"_s,
                                            QRegularExpression::CaseInsensitiveOption);
        for (const ShownMessage& m : testing_support::takeMessages()) {
            if (bad.match(m.text).hasMatch())
                fail(control, input, u"message shows \"%1\""_s.arg(m.text));
        }
        QWidget* w = existingWindow(m_window);
        if (w && w->isVisible()) {
            for (QWidget* c : w->findChildren<QWidget*>()) {
                if (c == skip || (skip && skip->isAncestorOf(c)) || !c->isVisibleTo(w))
                    continue;
                const QString text = visibleText(c);
                // A text that repeats the input word for word (a designation
                // quoting a typed grade) is an echo, not a computed number.
                const bool echo = input.size() >= 3 && text.contains(input);
                if (!text.isEmpty() && !echo && bad.match(text).hasMatch())
                    fail(control, input, u"%1 shows \"%2\""_s.arg(c->objectName(), text.left(60)));
            }
        }
        QLineEdit* x = registerX();
        if (!xMayChange && (!x || x->text() != kSentinel))
            fail(control, input, u"register X changed to \"%1\""_s.arg(x ? x->text() : u"<gone>"_s));
        if (!x || x->text() != kSentinel)
            resetX();
    }

    static void resetX()
    {
        window_readers::registerX(openWindow(window_readers::kMainWindow))->setText(kSentinel);
    }

    template <class Step>
    void guarded(const QString& control, const QString& input, Step step)
    {
        try {
            step();
        } catch (const std::exception& e) {
            fail(control, input, u"exception: %1"_s.arg(QString::fromUtf8(e.what())));
        } catch (...) {
            fail(control, input, u"unknown exception"_s);
        }
    }

    QStringList names(const QList<QWidget*>& widgets)
    {
        QStringList out;
        for (QWidget* w : widgets) {
            if (!w->objectName().isEmpty() && !out.contains(w->objectName()))
                out << w->objectName();
        }
        return out;
    }

    template <class T>
    QList<QWidget*> widgetsOf()
    {
        QList<QWidget*> out;
        for (T* c : window()->findChildren<T*>())
            out << c;
        return out;
    }

    template <class T>
    T* find(const QString& name)
    {
        QWidget* w = window();
        if (!w)
            return nullptr;
        T* c = w->findChild<T*>(name);
        return (c && c->isEnabled() && c->isVisibleTo(w)) ? c : nullptr;
    }

    void sweepTextFields()
    {
        QList<QWidget*> fields;
        for (QLineEdit* e : window()->findChildren<QLineEdit*>()) {
            if (!qobject_cast<QComboBox*>(e->parentWidget()))
                fields << e;
        }
        for (const QString& name : names(fields)) {
            for (const QString& text : hostileTexts()) {
                QLineEdit* e = find<QLineEdit>(name);
                if (!e || e->isReadOnly())
                    break;
                const QString original = e->text();
                if (text.size() <= 300) {
                    guarded(name, text, [&] {
                        e->selectAll();
                        testing_support::typeKeys(e, u"\b"_s + text);
                    });
                    check(name, text, find<QLineEdit>(name));
                }
                if ((e = find<QLineEdit>(name))) {
                    guarded(name, text, [&] { e->setText(text); });
                    check(name, text, find<QLineEdit>(name));
                }
                if ((e = find<QLineEdit>(name))) {
                    guarded(name, text, [&] { e->setText(original); });
                    check(name, u"<restored>"_s);
                }
            }
        }
    }

    void sweepCombos()
    {
        for (const QString& name : names(widgetsOf<QComboBox>())) {
            QComboBox* c = find<QComboBox>(name);
            if (!c)
                continue;
            for (int i = 0; i < c->count(); ++i) {
                if (!(c = find<QComboBox>(name)) || i >= c->count())
                    break;
                guarded(name, c->itemText(i), [&] { testing_support::pickEntry(c, i); });
                check(name, u"entry %1"_s.arg(i));
            }
            if (!(c = find<QComboBox>(name)) || !c->isEditable())
                continue;
            const QString original = c->currentText();
            for (const QString& text : hostileTexts()) {
                if (!(c = find<QComboBox>(name)))
                    break;
                if (text.size() <= 300) {
                    guarded(name, text, [&] {
                        c->lineEdit()->selectAll();
                        testing_support::typeKeys(c->lineEdit(), u"\b"_s + text);
                    });
                    check(name, text, find<QComboBox>(name));
                }
                if ((c = find<QComboBox>(name))) {
                    guarded(name, text, [&] { c->setEditText(text); });
                    check(name, text, find<QComboBox>(name));
                }
            }
            if ((c = find<QComboBox>(name))) {
                guarded(name, original, [&] { c->setEditText(original); });
                check(name, u"<restored>"_s);
            }
        }
    }

    // Every entry of every list box, reached with the arrow keys and then
    // clicked with the mouse; the click must show what the keys showed.
    void sweepLists()
    {
        for (const QString& name : names(widgetsOf<QListWidget>())) {
            QListWidget* l = find<QListWidget>(name);
            if (!l || l->count() == 0)
                continue;
            QList<QStringList> byKeys;
            // End first, so that the first entry too is reached by a move.
            guarded(name, u"End, Home"_s, [&] {
                QTest::keyClick(l, Qt::Key_End);
                QTest::keyClick(l, Qt::Key_Home);
            });
            for (int i = 0; (l = find<QListWidget>(name)) && i < l->count(); ++i) {
                if (i > 0)
                    guarded(name, u"Down"_s, [&] { QTest::keyClick(l, Qt::Key_Down); });
                check(name, u"keys to row %1"_s.arg(i));
                if (!(l = find<QListWidget>(name)) || l->currentRow() != i) {
                    fail(name, u"keys to row %1"_s.arg(i), u"the keys did not reach it"_s);
                    break;
                }
                byKeys << shownState(window());
            }
            for (int i = 0; (l = find<QListWidget>(name)) && i < l->count(); ++i) {
                guarded(name, l->item(i)->text(), [&] { testing_support::clickEntry(l, i); });
                check(name, u"click on row %1"_s.arg(i));
                if (i >= byKeys.size() || !find<QListWidget>(name))
                    continue;
                const QStringList clicked = shownState(window());
                if (clicked != byKeys[i])
                    fail(name, u"click on row %1"_s.arg(i),
                         u"shows other than the keys: "_s + firstDifference(byKeys[i], clicked));
            }
        }
    }

    // The wheel over a drop-down list or list box that does not have the
    // keyboard focus changes nothing the window shows.
    void sweepWheel()
    {
        QList<QWidget*> choices = widgetsOf<QComboBox>() + widgetsOf<QListWidget>();
        for (const QString& name : names(choices)) {
            QWidget* c = find<QWidget>(name);
            if (!c || !(qobject_cast<QComboBox*>(c) || qobject_cast<QListWidget*>(c)))
                continue;
            c->clearFocus();
            const QStringList before = shownState(window());
            for (int notches : {-1, -1, 1, -3, 3}) {
                if (!(c = find<QWidget>(name)))
                    break;
                guarded(name, u"wheel"_s, [&] { testing_support::turnWheel(c, notches); });
                check(name, u"wheel %1"_s.arg(notches));
                const QStringList after = shownState(window());
                if (after != before) {
                    fail(name, u"wheel %1"_s.arg(notches),
                         u"the wheel changed the window: "_s + firstDifference(before, after));
                    break;
                }
            }
        }
    }

    void sweepButtons()
    {
        QList<QWidget*> buttons;
        for (QAbstractButton* b : window()->findChildren<QAbstractButton*>()) {
            if (!isExitOrPrint(b))
                buttons << b;
        }
        for (const QString& name : names(buttons)) {
            for (int round = 0; round < 2; ++round) {
                QAbstractButton* b = find<QAbstractButton>(name);
                if (!b)
                    break;
                guarded(name, u"click"_s, [&] { b->click(); });
                check(name, u"click %1"_s.arg(round + 1));
            }
        }
    }

    void sweepDoubleClicks()
    {
        QList<QWidget*> fields;
        for (QLineEdit* e : window()->findChildren<QLineEdit*>())
            fields << e;
        for (const QString& name : names(fields)) {
            QLineEdit* e = find<QLineEdit>(name);
            if (!e)
                continue;
            const QString text = e->text();
            guarded(name, u"double click"_s, [&] { QTest::mouseDClick(e, Qt::LeftButton); });
            QLineEdit* x = registerX();
            // An angle box sends the number of its angle, not its text.
            if (e->property("sendsAngle").toBool()) {
                if (x && x->text() != kSentinel && !parseNumber(x->text()))
                    fail(name, u"double click"_s,
                         u"register X got \"%1\", no number, from an angle box"_s.arg(x->text()));
            } else if (x && x->text() != kSentinel && (x->text() != text || text.trimmed().isEmpty()))
                fail(name, u"double click"_s,
                     u"register X got \"%1\" from a field showing \"%2\""_s.arg(x->text(), text));
            check(name, u"double click"_s, nullptr, true);
        }
    }

private slots:
    // The checks read texts, messages and register X, never what a
    // window's own repaints draw: the check drops those as it starts
    // (testing_support::RowRegime::undrawn).
    void init()
    {
        m_regime.beginRow();
        resetX();
    }
    void cleanup() { m_regime.endRow(); }

    void sweep_data()
    {
        QTest::addColumn<QString>("className");
        int rows = 0;
        for (const WindowEntry& e : windowEntries()) {
            if (e.className != window_readers::kMainWindow) {
                QTest::newRow(qPrintable(e.className)) << e.className;
                ++rows;
            }
        }
        // An empty registry is a fault, not a sweep with nothing to do.
        if (rows == 0)
            QTest::newRow("none") << QString();
    }
    void sweep()
    {
        m_regime.undrawn();
        QFETCH(QString, className);
        QVERIFY2(!className.isEmpty(), "the registry holds no calculation window");
        m_window = className;
        m_failures.clear();
        QVERIFY(window());

        sweepTextFields();
        sweepCombos();
        sweepLists();
        sweepWheel();
        sweepButtons();
        sweepDoubleClicks();

        // Closing and reopening works.
        if (QWidget* w = existingWindow(m_window))
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget* again = openWindow(m_window);
        if (!again || !again->isVisible())
            fail(u"window"_s, u"reopen"_s, u"did not open again"_s);

        QVERIFY2(m_failures.isEmpty(), qPrintable(m_failures.mid(0, 40).join(u'\n')
                                                  + (m_failures.size() > 40 ? u"\n… %1 in all"_s.arg(m_failures.size())
                                                                            : QString())));
    }

private:
    testing_support::RowRegime m_regime;
};

LARBEN_TEST_MAIN(RobustnessTest)
#include "test_robustness.moc"
