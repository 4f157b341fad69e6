// What every calculation window of the registry shares, checked once for
// all of them as their user meets it: the always-on-top pin, the exit key,
// the key filters of the text boxes, the double click that sends a result to
// register X, a fresh window after closing, and Enter on a push button. The window tests keep only
// what is a window's own.
#include "tests/app/window_contract.h"

#include <string_view>

using namespace Qt::StringLiterals;

namespace window_contract_test {

using namespace window_contract;

namespace {

// The result rows that may hold an angle, by the beginning of their names:
// shortened, such a row asks for another angle format instead of going to
// register X.
const QMap<QString, QString> kAngleResultRows = {
    { figures_controls::kWindow, u"Текст3("_s },
    { solids_controls::kWindow, u"Текст2("_s },
};

// The windows without a row of the contract whose forms declare results that
// send to register X: the line calculator.
const QStringList kOtherWindowsWithResults = { line_calculator_controls::kWindow };

// A number typed over a result, and what register X receives of it: the
// number it reads as the program writes it, in the exponent form from 1E+15
// and below 1E-04.
const QList<std::pair<QString, QString>> kTypedOverResults = {
    { u"+5"_s, u"5"_s },
    { u"1e5"_s, u"100000"_s },
    { u"1E+5"_s, u"100000"_s },
    { u"05"_s, u"5"_s },
    { u"-0"_s, u"0"_s },
    { u"+0,25"_s, u"0,25"_s },
    { u"-2,5e-1"_s, u"-0,25"_s },
    { u"1e20"_s, u"1E+20"_s },
    { u"1e300"_s, u"1E+300"_s },
    { u"100000000000000000000"_s, u"1E+20"_s },
    { u"1e-300"_s, u"1E-300"_s },
    { u"0,00001"_s, u"1E-05"_s },
};

// What the forms declare, by the windows that differ from the rest, so that
// a declaration deleted from a form fails a check rather than leaving the
// window's row of a check with nothing to try. Every other window has one
// "Выход" key, one result box that sends to register X, and no box that
// sends an angle.
const QStringList kWithoutExitKey = { chain_controls::kWindow, angle_tolerances_controls::kWindow,
    general_tolerances_controls::kWindow, form_position_tolerances_controls::kWindow, turned_part_controls::kWindow };
// The number of result boxes that send to register X, where it is not one.
const QMap<QString, qsizetype> kResultsToX = {
    { designation_examples_controls::kWindow, 0 },
    { bolt_length_controls::kWindow, 0 },
    { screw_length_controls::kWindow, 0 },
    { stud_length_controls::kWindow, 0 },
    { tapers_controls::kWindow, 0 },
    { roughness_controls::kWindow, 0 },
    { angle_tolerances_controls::kWindow, 0 },
    { general_tolerances_controls::kWindow, 0 },
    { form_position_tolerances_controls::kWindow, 0 },
    { operation_roughness_controls::kWindow, 0 },
    { screws_controls::kWindow, 0 },
    { nails_controls::kWindow, 0 },
    { meshes_controls::kWindow, 0 },
    { instrument_metric_controls::kWindow, 0 },
    { buttress_thread_controls::kWindow, 0 },
    { round_thread_controls::kWindow, 0 },
    { valve_thread_controls::kWindow, 0 },
    { run_outs_controls::kWindow, 0 },
    { thread_exit_controls::kWindow, 0 },
    { corner_cutting_controls::kWindow, 0 },
    { electrode_consumption_controls::kWindow, 0 },
    { ibeams_controls::kWindow, 2 },
    { bent_channels_controls::kWindow, 2 },
    { bent_angles_controls::kWindow, 2 },
    { chain_controls::kWindow, 3 },
    { sheet_blank_controls::kWindow, 2 },
    { spring_blank_controls::kWindow, 3 },
    { part_mass_controls::kWindow, 2 },
    { prism_controls::kWindow, 5 },
    { turned_part_controls::kWindow, 2 },
    { cut_cylinder_controls::kWindow, 5 },
    { figures_controls::kWindow, 2 },
    { solids_controls::kWindow, 15 },
    { pipe_joints_controls::kWindow, 4 },
};
const QStringList kWithAnglesToX = { tapers_controls::kWindow };

// Keys tried on every text box besides those it declares.
const QString kProbeKeys = u"0123456789,.-+eE aZЖж/*("_s;

// The pins of a window (the pin has no meta-object of its own, so the
// search goes by its C++ type).
QList<TopmostPin*> pinsOf(const QWidget* window)
{
    QList<TopmostPin*> pins;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (auto* pin = dynamic_cast<TopmostPin*>(label))
            pins << pin;
    }
    return pins;
}

QLineEdit* contractRegisterX()
{
    testing_support::open(window_readers::kMainWindow);
    return window_readers::registerX();
}

// The control whose click brings a window's options into view where it
// opens without them; none where it opens with them.
QWidget* optionsShownBy(QWidget* w, const QString& window)
{
    // The parallelogram, whose eight variants show the window's options.
    if (window == figures_controls::kWindow)
        return figures_driver::thumbnail(w, Figure::Parallelogram);
    return nullptr;
}

// Works the window as its user does before trying an option again: every
// list shown moves to an entry in its middle (away from the entry it opens
// with), every box that takes the key "2" is retyped to "2", and the compute
// keys are pressed.
void workTheWindow(QWidget* w)
{
    const auto shown = [&](QWidget* control) { return control && control->isVisibleTo(w) && control->isEnabledTo(w); };
    for (const QPointer<QComboBox> box : w->findChildren<QComboBox*>()) {
        if (shown(box) && box->count() > 1)
            testing_support::pickEntry(box, box->count() / 2);
    }
    for (const QPointer<QListWidget> list : w->findChildren<QListWidget*>()) {
        if (shown(list) && list->count() > 1)
            testing_support::clickEntry(list, int(list->count() / 2));
    }
    for (const QPointer<QLineEdit> edit : w->findChildren<QLineEdit*>()) {
        if (!shown(edit) || edit->isReadOnly() || qobject_cast<QComboBox*>(edit->parentWidget())
            || edit->property("sendsToX").toBool())
            continue;
        const QVariant allowed = edit->property("allowedKeys");
        if (allowed.isValid() ? allowed.toString().contains(u'2') : true) {
            edit->setFocus();
            testing_support::retype(keyTarget(edit), u"2"_s);
        }
    }
    for (const QPointer<QAbstractButton> key : w->findChildren<QAbstractButton*>()) {
        if (shown(key) && kComputeKeys.contains(key->text().remove(u'&')))
            QTest::mouseClick(key, Qt::LeftButton);
    }
    testing_support::takeMessages();
}

using window_readers::localeNumber;

// The windows that give Enter a meaning of their own wherever the keyboard
// is, with that meaning: Enter on one of their push buttons does not press
// it.
const QMap<QString, QString> kEnterOfTheirOwn = {
    { window_readers::kMainWindow, u"the calculator's \"=\""_s },
};

// The buttons a user reaches with Tab (push buttons, tool buttons such as
// the figure cells; not options or check boxes), in the window's order.
QList<QAbstractButton*> tabbedKeys(const QWidget* w)
{
    QList<QAbstractButton*> keys;
    for (QAbstractButton* key : w->findChildren<QAbstractButton*>()) {
        if (qobject_cast<QRadioButton*>(key) || qobject_cast<QCheckBox*>(key))
            continue;
        if (key->isVisibleTo(w) && key->isEnabledTo(w) && (key->focusPolicy() & Qt::TabFocus))
            keys << key;
    }
    return keys;
}

} // namespace

class WindowContractTest : public QObject {
    Q_OBJECT

private slots:
    // Each check says as it starts whether its rows stand undrawn
    // (testing_support::RowRegime); the one that compares what drawing
    // changes draws.
    void init() { m_regime.beginRow(); }
    void cleanup() { m_regime.endRow(); }

    // A window added to the registry is either held to the contract here or
    // named as one of the others.
    void everyWindowIsCovered()
    {
        m_regime.undrawn();
        for (const WindowEntry& e : windowEntries()) {
            if (kOtherWindows.contains(e.className))
                continue;
            const bool listed = std::any_of(
                contracts().begin(), contracts().end(), [&](const Contract& c) { return c.window == e.className; });
            QVERIFY2(listed, qPrintable(e.className + u" has no contract row"_s));
        }
        for (const Contract& c : contracts())
            QVERIFY2(isWindowAvailable(c.window), qPrintable(c.window));
    }

    void pinSwitchesAlwaysOnTop_data() { addWindowRows(); }

    void pinSwitchesAlwaysOnTop()
    {
        m_regime.undrawn();
        QFETCH(QString, window);
        QWidget* w = testing_support::open(window);
        const QList<TopmostPin*> pins = pinsOf(w);
        if (!contractOf(window).pin) {
            QVERIFY(pins.isEmpty());
            QVERIFY(!isTopmost(w));
            return;
        }
        QCOMPARE(pins.size(), 1);
        TopmostPin* pin = pins.front();
        QVERIFY(pin->isVisibleTo(w));
        QVERIFY(pin->stateBox());
        const bool start = isTopmost(w);
        QCOMPARE(pin->state(), start);
        const QRect place = w->geometry();
        for (const bool expected : { !start, start }) {
            QTest::mouseClick(pin, Qt::LeftButton);
            QCOMPARE(isTopmost(w), expected);
            QCOMPARE(pin->stateBox()->isChecked(), expected);
            // The tooltip, offering the opposite, follows when the pointer
            // moves on the pin.
            QTest::mouseMove(pin, QPoint(2 + int(expected), 2));
            QCOMPARE(pin->toolTip(), TopmostPin::toolTipFor(expected));
            QCOMPARE(w->geometry(), place);
            QVERIFY(w->isVisible());
        }
    }

    // Each window's form declares its "Выход" key, its result boxes that
    // send to register X and its boxes that send an angle, as the lists
    // above say: one key or none, as many result boxes as the window has,
    // some angle boxes or none; and every box the window makes send its
    // text to register X is one the form declares, hidden or shown.
    void formsDeclareTheirFacts_data() { addWindowRows(); }

    void formsDeclareTheirFacts()
    {
        m_regime.undrawn();
        QFETCH(QString, window);
        QWidget* w = testing_support::open(window);
        QCOMPARE(declared(w, "exitKey").size(), kWithoutExitKey.contains(window) ? 0 : 1);
        const QStringList results = resultsOf(w);
        QCOMPARE(results.size(), kResultsToX.value(window, 1));
        QCOMPARE(anglesOf(w).isEmpty(), !kWithAnglesToX.contains(window));
        for (const QLineEdit* box : w->findChildren<QLineEdit*>()) {
            if (box->property("sendsToX").toBool())
                QVERIFY2(results.contains(box->objectName()), qPrintable(box->objectName()));
        }
    }

    void exitKeyClosesTheWindow_data() { addWindowRows(); }

    void exitKeyClosesTheWindow()
    {
        m_regime.undrawn();
        QFETCH(QString, window);
        QPointer<QWidget> w = testing_support::open(window);
        QPushButton* exitKey = exitKeyOf(w);
        QCOMPARE(exitKey == nullptr, kWithoutExitKey.contains(window));
        if (!exitKey)
            return; // the window closes from its title bar only
        QTest::mouseClick(exitKey, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
        QVERIFY(!existingWindow(window));
    }

    // Every text box that declares the keys it takes (the key filter keeps
    // them as its property) takes those keys typed where its user types
    // them, refuses every other character, and always takes Backspace.
    void keyFiltersKeepToWhatTheyDeclare_data() { addWindowRows(); }

    void keyFiltersKeepToWhatTheyDeclare()
    {
        m_regime.undrawn();
        QFETCH(QString, window);
        QWidget* w = testing_support::open(window);
        QStringList failures;
        QSet<QLineEdit*> tried;
        for (QWidget* field : w->findChildren<QWidget*>()) {
            const QVariant declared = field->property("allowedKeys");
            // A list and its own line edit may both declare their keys: one
            // trial covers the two.
            if (!declared.isValid() || !editOf(field) || tried.contains(editOf(field)))
                continue;
            const QString allowed = declared.toString();
            const QString name
                = field->objectName().isEmpty() ? field->parentWidget()->objectName() : field->objectName();
            QWidget* target = keyTarget(field);
            const QVariant targetDeclared = target->property("allowedKeys");
            if (targetDeclared.isValid() && targetDeclared.toString() != allowed)
                failures << name + u": its list declares other keys"_s;
            QLineEdit* edit = editOf(field);
            tried << edit;
            edit->setText(QString());
            for (const QChar key : kProbeKeys + allowed) {
                const QString before = edit->text();
                edit->end(false);
                testing_support::typeKeys(target, QString(key));
                const bool taken = edit->text() == before + key;
                if (taken != allowed.contains(key))
                    failures << u"%1: \"%2\" %3"_s
                                    .arg(name, key, taken ? u"taken"_s : u"refused"_s);
                if (taken) {
                    testing_support::typeKeys(target, u"\b"_s);
                    if (edit->text() != before)
                        failures
                            << u"%1: Backspace after \"%2\" left \"%3\""_s.arg(name, key, edit->text());
                }
                testing_support::takeMessages();
            }
        }
        if (tried.isEmpty() && !resultsOf(w).isEmpty() && contractOf(window).keyFilters)
            QFAIL("no text box of a window with results declares its keys");
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

    // A double click on a result box sends what it shows to register X; on
    // an empty one it is refused with the usual message and register X keeps
    // its value; no other box of the window sends anything.
    void doubleClickSendsResultsToX_data() { addWindowRows(); }

    void doubleClickSendsResultsToX()
    {
        m_regime.undrawn();
        QFETCH(QString, window);
        QWidget* w = testing_support::open(window);
        QLineEdit* x = contractRegisterX();
        const QStringList results = resultsOf(w);
        const QStringList angles = anglesOf(w);
        for (const QString& name : results) {
            auto* result = child<QLineEdit>(w, name);
            const QString shown = result->text().isEmpty() ? u"12,5"_s : result->text();
            result->setText(shown);
            x->setText(u"7"_s);
            QTest::mouseDClick(result, Qt::LeftButton);
            QCOMPARE(x->text(), shown);
            QCOMPARE(testing_support::takeMessageTexts(), QStringList());

            result->setText(QString());
            QTest::mouseDClick(result, Qt::LeftButton);
            QCOMPARE(x->text(), shown);
            QCOMPARE(testing_support::takeMessageTexts(), QStringList { u"выполните сначала расчет!"_s });
        }
        for (QLineEdit* other : w->findChildren<QLineEdit*>()) {
            if (results.contains(other->objectName()) || angles.contains(other->objectName()) || !other->isVisibleTo(w))
                continue;
            x->setText(u"7"_s);
            QTest::mouseDClick(other, Qt::LeftButton);
            QVERIFY2(x->text() == u"7"_s, qPrintable(other->objectName()));
            testing_support::takeMessages();
        }
    }

    // A result that an edit of an input empties stays empty: Ctrl+Z in its
    // box does not bring back what the inputs gave before the edit.
    void resultEmptiedByAnEditStaysEmpty_data() { addWindowRows(); }

    void resultEmptiedByAnEditStaysEmpty()
    {
        m_regime.undrawn();
        QFETCH(QString, window);
        messagesComputingWithDefaults(window);
        QWidget* w = openWindow(window);
        const QStringList results = resultsOf(w);
        QStringList failures;
        for (QLineEdit* input : w->findChildren<QLineEdit*>()) {
            const QString keys = input->property("allowedKeys").toString();
            if (!keys.contains(u'1') || results.contains(input->objectName()) || !input->isVisibleTo(w)
                || !input->isEnabledTo(w) || input->isReadOnly())
                continue;
            // Each box shows a result, as a run writes it.
            for (const QString& name : results) {
                if (auto* result = child<QLineEdit>(w, name); result->text().isEmpty())
                    result->setText(u"12,5"_s);
            }
            QTest::mouseClick(input, Qt::LeftButton);
            input->end(false);
            QTest::keyClick(keyTarget(input), Qt::Key_1);
            testing_support::takeMessages();
            for (const QString& undone : undoneInEmptiedBoxes(w, results))
                failures << input->objectName() + u" edited: "_s + undone;
            QTest::mouseClick(input, Qt::LeftButton);
            input->end(false);
            QTest::keyClick(keyTarget(input), Qt::Key_Backspace);
            testing_support::takeMessages();
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

    // Closing a window ends it: opening it again builds a new one in the
    // state of its first opening, whatever the user did to the old one.
    void reopeningGivesAFreshWindow_data() { addWindowRows(); }

    void reopeningGivesAFreshWindow()
    {
        m_regime.undrawn();
        QFETCH(QString, window);
        QPointer<QWidget> first = testing_support::open(window);
        const QStringList start = snapshot(first);
        if (contractOf(window).pin)
            QTest::mouseClick(pinsOf(first).value(0), Qt::LeftButton);
        // A box without a key filter takes every key.
        for (QLineEdit* edit : first->findChildren<QLineEdit*>()) {
            const QVariant allowed = edit->property("allowedKeys");
            if (allowed.isValid() ? allowed.toString().contains(u'1')
                                  : !contractOf(window).keyFilters && edit->isVisibleTo(first)) {
                edit->end(false);
                testing_support::typeKeys(keyTarget(edit), u"1"_s);
                break;
            }
        }
        // A box without a key filter takes any key.
        for (QLineEdit* edit : first->findChildren<QLineEdit*>()) {
            if (snapshot(first) != start)
                break;
            if (edit->isVisibleTo(first) && !edit->isReadOnly() && !edit->property("allowedKeys").isValid()) {
                edit->end(false);
                testing_support::typeKeys(keyTarget(edit), u"1"_s);
            }
        }
        // A window with nothing to type still takes Backspace in a box.
        for (QLineEdit* edit : first->findChildren<QLineEdit*>()) {
            if (snapshot(first) != start)
                break;
            if (edit->isVisibleTo(first) && !edit->text().isEmpty()) {
                edit->end(false);
                testing_support::typeKeys(keyTarget(edit), u"\b"_s);
            }
        }
        // A window with nothing to type: another entry of its first list.
        if (auto* list = first->findChild<QListWidget*>(); list && snapshot(first) == start)
            testing_support::clickEntry(list, int(list->count() - 1));
        else if (auto* box = first->findChild<QComboBox*>(); box && snapshot(first) == start)
            testing_support::pickEntry(box, box->count() - 1);
        testing_support::takeMessages();
        QVERIFY(snapshot(first) != start);
        first->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());

        QWidget* again = testing_support::open(window);
        QVERIFY(again->isVisible());
        QCOMPARE(snapshot(again), start);
        QVERIFY(testing_support::takeMessages().isEmpty());
    }

    // A click on the chosen option keeps it chosen, and every option's
    // group keeps its one choice.
    void chosenOptionStaysChosen_data() { addWindowRows(); }

    void chosenOptionStaysChosen()
    {
        m_regime.undrawn();
        QFETCH(QString, window);
        QWidget* w = testing_support::open(window);
        QStringList failures;
        for (QRadioButton* option : w->findChildren<QRadioButton*>()) {
            if (!option->isChecked() || !option->isVisibleTo(w) || !option->isEnabledTo(w))
                continue;
            QList<QRadioButton*> before;
            for (QRadioButton* other : w->findChildren<QRadioButton*>())
                if (other->isChecked())
                    before << other;
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
            QList<QRadioButton*> after;
            for (QRadioButton* other : w->findChildren<QRadioButton*>())
                if (other->isChecked())
                    after << other;
            if (after != before)
                failures << option->objectName();
            testing_support::takeMessages();
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u' ')));
    }

    // Every option of every window: chosen by a click, the window worked
    // and computed, a click on the option again changes nothing the user
    // sees (sizes, lengths, counts, results, captions, choices).
    void clickOnTheChosenOptionChangesNothing_data() { addWindowRows(); }

    void clickOnTheChosenOptionChangesNothing()
    {
        m_regime.undrawn();
        QFETCH(QString, window);
        QWidget* w = testing_support::open(window);
        if (QWidget* shownBy = optionsShownBy(w, window)) {
            QVERIFY2(shownBy->isVisibleTo(w) && shownBy->isEnabled(), qPrintable(shownBy->objectName()));
            QTest::mouseClick(shownBy, Qt::LeftButton, Qt::NoModifier,
                QPoint(qMin(8, shownBy->width() / 2), shownBy->height() / 2));
        }
        testing_support::takeMessages();
        QStringList names;
        for (const QRadioButton* option : w->findChildren<QRadioButton*>())
            names << option->objectName();
        if (names.isEmpty())
            QSKIP("the window has no options");
        QStringList failures;
        int tried = 0;
        for (const QString& name : names) {
            auto* option = child<QRadioButton>(w, name);
            if (!option->isVisibleTo(w) || !option->isEnabledTo(w))
                continue;
            ++tried;
            testing_support::clickOption(option);
            if (!option->isChecked()) {
                failures << name + u": not chosen by its click"_s;
                continue;
            }
            workTheWindow(w);
            const QStringList before = snapshot(w);
            testing_support::clickOption(option);
            const QStringList messages = testing_support::takeMessageTexts();
            const QStringList changed = changedLines(before, snapshot(w));
            if (!changed.isEmpty())
                failures << name + u" clicked again changed:\n  "_s + changed.join(u"\n  "_s);
            if (!messages.isEmpty())
                failures << name + u" clicked again showed: "_s + messages.join(u" | "_s);
        }
        QVERIFY2(tried > 0, "no option of the window is shown");
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

    // A result shortened by hand with Backspace goes to register X as the
    // number it reads ("0," as 0); shortened further to a text that is no
    // number it sends nothing and is refused as an empty one is. The rows of
    // the plane figures and the solids may hold an angle in degrees, minutes
    // and seconds: a text that is no number there asks for another angle
    // format instead. A number typed over a result where the box takes its
    // keys goes as the number it reads, never as typed (kTypedOverResults).
    void shortenedResultGoesToXAsItsNumber_data()
    {
        addWindowRows();
        for (const QString& window : kOtherWindowsWithResults)
            QTest::newRow(qPrintable(window)) << window;
    }

    void shortenedResultGoesToXAsItsNumber()
    {
        m_regime.undrawn();
        QFETCH(QString, window);
        QWidget* w = testing_support::open(window);
        QLineEdit* x = contractRegisterX();
        int tried = 0;
        const QStringList results = resultsOf(w);
        for (const QString& name : results) {
            auto* result = child<QLineEdit>(w, name);
            if (result->isReadOnly() || !result->isVisibleTo(w))
                continue;
            ++tried;
            const bool angleRow = kAngleResultRows.contains(window) && name.startsWith(kAngleResultRows.value(window));
            // What the window computed, as it shows it.
            result->setText(localeNumber(u"0,5"_s));
            result->setFocus();
            result->end(false);
            QTest::keyClick(keyTarget(result), Qt::Key_Backspace);
            QCOMPARE(result->text(), localeNumber(u"0,"_s));
            x->setText(u"7"_s);
            QTest::mouseDClick(result, Qt::LeftButton);
            QCOMPARE(x->text(), u"0"_s);
            QCOMPARE(testing_support::takeMessageTexts(), QStringList());

            result->setText(localeNumber(u"0,5"_s));
            result->setFocus();
            result->setCursorPosition(1);
            QTest::keyClick(keyTarget(result), Qt::Key_Backspace);
            QTest::keyClick(keyTarget(result), Qt::Key_End);
            QTest::keyClick(keyTarget(result), Qt::Key_Backspace);
            QCOMPARE(result->text(), QString(decimalSeparator()));
            x->setText(u"7"_s);
            QTest::mouseDClick(result, Qt::LeftButton);
            QCOMPARE(x->text(), u"7"_s);
            QCOMPARE(testing_support::takeMessageTexts(),
                QStringList { angleRow ? u"измените формат угловых величин"_s : u"выполните сначала расчет!"_s });

            for (const auto& [typed, sent] : kTypedOverResults) {
                result->setFocus();
                QTest::keyClick(keyTarget(result), Qt::Key_Home);
                QTest::keyClick(keyTarget(result), Qt::Key_End, Qt::ShiftModifier);
                testing_support::typeKeys(keyTarget(result), localeNumber(typed));
                // A box whose keys refuse a character of it takes it pasted.
                if (result->text() != localeNumber(typed))
                    testing_support::pasteText(result, localeNumber(typed));
                x->setText(u"7"_s);
                QTest::mouseDClick(result, Qt::LeftButton);
                QVERIFY2(x->text() == localeNumber(sent),
                    qPrintable(u"%1 typed over %2 went to X as %3"_s.arg(typed, name, x->text())));
                QCOMPARE(testing_support::takeMessageTexts(), QStringList());
            }
        }
        if (tried == 0)
            QSKIP("no result box of the window takes Backspace");
    }

    // Enter on a button that has the keyboard focus presses it once, as
    // Space does: the main Enter key and the keypad's, on every button a
    // user can focus (push buttons and tool buttons, not options or check
    // boxes) of every window, each in the window as its opening or the
    // presses before left it. Where the window
    // gives Enter a meaning of its own, the button is not pressed.
    void enterPressesTheFocusedButton_data() { addEveryWindowRows(); }

    void enterPressesTheFocusedButton()
    {
        m_regime.undrawn();
        QFETCH(QString, window);
        // "Печатать" gets the printer's dialog cancelled.
        setPrintDialogHook([](QPrinter&) { return false; });
        const auto noHook = qScopeGuard([] { setPrintDialogHook({}); });
        // A key by its name (its caption where it has none) and which of the
        // keys so named it is.
        const auto keyIds = [](const QWidget* w) {
            QStringList named;
            QStringList ids;
            for (const QAbstractButton* key : tabbedKeys(w)) {
                const QString name = key->objectName().isEmpty() ? key->text() : key->objectName();
                ids << u"%1 #%2"_s.arg(name).arg(named.count(name));
                named << name;
            }
            return ids;
        };
        const QStringList keys = keyIds(testing_support::open(window));
        if (keys.isEmpty())
            QSKIP("the window has no button");
        const int presses = kEnterOfTheirOwn.contains(window) ? 0 : 1;
        // A press needs no window just opened: the window serves the next
        // key while it stays open and active with that key shown.
        QPointer<QWidget> w;
        QStringList failures;
        for (qsizetype i = 0; i < keys.size(); ++i) {
            for (const auto& [enter, modifier] : { std::pair { Qt::Key_Return, Qt::NoModifier },
                     std::pair { Qt::Key_Enter, Qt::KeypadModifier } }) {
                if (!w || !w->isVisible() || !w->isActiveWindow() || !keyIds(w).contains(keys[i])) {
                    testing_support::closeAllWindows();
                    testing_support::takeMessages();
                    w = testing_support::open(window);
                    QVERIFY(QTest::qWaitForWindowActive(w));
                }
                QAbstractButton* key = tabbedKeys(w).value(keyIds(w).indexOf(keys[i]));
                QVERIFY2(key, qPrintable(u"key %1 is not shown again"_s.arg(keys[i])));
                const QString name = key->objectName() + (enter == Qt::Key_Enter ? u" (keypad Enter)"_s : QString());
                key->setFocus(Qt::TabFocusReason);
                QCOMPARE(QApplication::focusWidget(), key);
                QSignalSpy pressed(key, &QAbstractButton::clicked);
                QTest::keyClick(QApplication::focusWidget(), enter, modifier);
                if (pressed.count() != presses)
                    failures << u"%1 pressed %2 times"_s.arg(name).arg(pressed.count());
                testing_support::takeMessages();
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

    // The program writes its results alike whether its windows are drawn or
    // not (the other checks of this program run undrawn, under
    // testing_support::NoRepaints): drawn here, after the same run, with every window
    // in every state, each result box reads the same text with its cursor
    // at the same place drawn as undrawn.
    void resultBoxesReadTheSameDrawnOrNot_data() { window_states::addStateRows(); }
    void resultBoxesReadTheSameDrawnOrNot()
    {
        const window_states::State state = window_states::stateOfRow();
        const auto run = [&state](bool drawn) {
            // Active either way, so that the keyboard stands alike.
            QWidget* w = testing_support::openAfresh(state.window);
            if ((drawn && !QTest::qWaitForWindowExposed(w)) || !QTest::qWaitForWindowActive(w))
                qWarning("the window is not shown active");
            window_states::reach(w, state.reach);
            QCoreApplication::processEvents();
            window_readers::computeWithOnesInEmptyBoxes(w);
            QCoreApplication::processEvents();
            QStringList read;
            for (const QLineEdit* box : w->findChildren<QLineEdit*>()) {
                if (window_readers::isResultBoxOf(w, box))
                    read << u"%1 \"%2\" cursor at %3"_s.arg(box->objectName(), box->text()).arg(box->cursorPosition());
            }
            closeWindowsAndMessages();
            return read;
        };
        const auto compare = [&run] {
            const QStringList drawn = run(true);
            QStringList undrawn;
            {
                const testing_support::NoRepaints noRepaints;
                undrawn = run(false);
            }
            return changedLines(drawn, undrawn);
        };
        QStringList changed = compare();
        // A window as it opens also over the settings a session left it
        // (window_states::leaveForAnotherSession()).
        if (state.reach.isEmpty()) {
            window_states::leaveForAnotherSession(testing_support::openAfresh(state.window), state);
            for (const QString& line : compare())
                changed << u"opened again over the settings it left: "_s + line;
        }
        QVERIFY2(changed.isEmpty(), qPrintable(u"undrawn (drawn: was):\n"_s + changed.join(u'\n')));
    }

    // A run writes no input box whose text it leaves as it is: writing a box
    // ends its undo history. With every window in every state, each input
    // box its user edits (a digit typed at its end; its text taken away),
    // then a run (that computes, or that is refused), then Ctrl+Z in the box
    // takes back that edit; a box the run wrote anew (its inputs put in
    // order) is left out. Beyond a window's opening the boxes the state
    // shows are tried.
    void runKeepsTheUndoOfEditedInputs_data() { window_states::addStateRows(); }
    void runKeepsTheUndoOfEditedInputs()
    {
        m_regime.undrawn();
        const window_states::State state = window_states::stateOfRow();
        QWidget* w = testing_support::openAfresh(state.window);
        window_states::reach(w, state.reach);
        window_readers::computeWithOnesInEmptyBoxes(w);
        testing_support::takeMessages();
        const auto isInput = [&](const QLineEdit* box) {
            const QVariant keys = box->property("allowedKeys");
            return box->window() == w && box->isVisibleTo(w) && box->isEnabledTo(w) && !box->isReadOnly()
                && !qobject_cast<const QComboBox*>(box->parentWidget()) && !window_readers::isResultBoxOf(w, box)
                && (!keys.isValid() || keys.toString().contains(u'1')) && window_states::triedIn(state, box);
        };
        // The user's edits: the keys pressed in the box, the cursor moved
        // first so that the edit is an undo step of its own.
        const QList<std::pair<QString, std::function<void(QLineEdit*)>>> edits = {
            { u"1 typed at its end"_s, [](QLineEdit* box) { QTest::keyClick(box, Qt::Key_1); } },
            { u"emptied"_s, [](QLineEdit* box) {
                 QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                 QTest::keyClick(box, Qt::Key_Delete);
             } },
        };
        QStringList failures;
        for (const QPointer<QLineEdit> box : w->findChildren<QLineEdit*>()) {
            for (const auto& [what, edit] : edits) {
                if (!box || !isInput(box))
                    break;
                // Leaving the box before may have run the window (a count
                // left): the text is read once the user is in this one.
                QTest::mouseClick(box, Qt::LeftButton);
                QTest::keyClick(box, Qt::Key_Home);
                QTest::keyClick(box, Qt::Key_End);
                const QString before = box->text();
                edit(box);
                const QString edited = box->text();
                if (edited == before)
                    continue;
                window_readers::computeOnce(w);
                testing_support::takeMessages();
                if (!box || !box->isVisibleTo(w) || box->text() != edited)
                    continue;
                QTest::mouseClick(box, Qt::LeftButton);
                QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
                if (box->text() != before) {
                    failures << u"%1 \"%2\" %3, run: Ctrl+Z gives \"%4\""_s.arg(
                        box->objectName(), before, what, box->text());
                    testing_support::pasteText(box, before);
                }
                testing_support::takeMessages();
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

private:
    RowRegime m_regime;
};

LARBEN_TEST_MAIN(WindowContractTest)

} // namespace window_contract_test

#include "test_window_contract.moc"
