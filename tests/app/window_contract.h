#pragma once
// What the checks over every window of the registry share: the windows held
// to the contract and the others, what each window's form declares of its
// controls, the rows of a check over the windows, and the helpers more than
// one concern uses. The checks stand by concern: the keys, the pin and
// register X in tests/app/test_window_contract.cpp, the lists in
// tests/app/test_window_lists.cpp, the looks in tests/app/test_window_looks.cpp
// and the number format of the locale in tests/app/test_window_locale.cpp.
#include "app/about/about_readers.h"
#include "app/calculator/calculator_readers.h"
#include "app/help/help_readers.h"
#include "blanks/corner_cutting_readers.h"
#include "blanks/cutting_allowances_readers.h"
#include "blanks/developments_readers.h"
#include "blanks/sheet_blank_readers.h"
#include "blanks/spring_blank_readers.h"
#include "common/number_text.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/sketch_print_ui.h"
#include "common/ui/topmost_ui.h"
#include "common/ui/window_registry_ui.h"
#include "fasteners/length/bolt_length_readers.h"
#include "fasteners/length/screw_length_readers.h"
#include "fasteners/length/stud_length_readers.h"
#include "fasteners/nails/nails_readers.h"
#include "fasteners/nuts/nuts_readers.h"
#include "fasteners/pins/cotter_pins_readers.h"
#include "fasteners/pins/pins_readers.h"
#include "fasteners/rings/retaining_rings_readers.h"
#include "fasteners/rivets/semi_tubular_rivets_readers.h"
#include "fasteners/rivets/solid_rivets_readers.h"
#include "fasteners/rivets/tubular_rivets_readers.h"
#include "fasteners/scheme/designation_scheme_readers.h"
#include "fasteners/screws/screws_readers.h"
#include "fasteners/screws/wood_screws_readers.h"
#include "fasteners/studs/studs_readers.h"
#include "fasteners/thread_exit/thread_exit_readers.h"
#include "fasteners/washers/washers_readers.h"
#include "geometry/extras/circumscribed_diameter_readers.h"
#include "geometry/extras/cut_cylinder_readers.h"
#include "geometry/extras/part_mass_readers.h"
#include "geometry/extras/prism_readers.h"
#include "geometry/extras/turned_part_readers.h"
#include "geometry/figures/figure_table.h"
#include "geometry/figures/figures_readers.h"
#include "geometry/solids/solids_readers.h"
#include "linecalc/line_calculator_readers.h"
#include "rolled/pipes/copper_pipes_readers.h"
#include "rolled/pipes/pipe_blanks_readers.h"
#include "rolled/pipes/stainless_pipes_readers.h"
#include "rolled/pipes/welded_pipes_readers.h"
#include "rolled/sections/bent_angles_readers.h"
#include "rolled/sections/bent_channels_readers.h"
#include "rolled/sections/channels_readers.h"
#include "rolled/sections/ibeams_readers.h"
#include "rolled/stock/balls_readers.h"
#include "rolled/stock/chain_readers.h"
#include "rolled/stock/clamps_readers.h"
#include "rolled/stock/designation_examples_readers.h"
#include "rolled/stock/meshes_readers.h"
#include "tests/app/calculator/calculator_controls.h"
#include "tests/app/window_states.h"
#include "tests/geometry/extras/prism_controls.h"
#include "tests/geometry/figures/figures_driver.h"
#include "tests/geometry/solids/solids_controls.h"
#include "tests/support/test_support.h"
#include "tests/support/window_readers.h"
#include "threads/buttress_thread_readers.h"
#include "threads/instrument_metric_readers.h"
#include "threads/round_thread_readers.h"
#include "threads/run_outs_readers.h"
#include "threads/valve_thread_readers.h"
#include "tolerances/angle_tolerances_readers.h"
#include "tolerances/form_position_tolerances_readers.h"
#include "tolerances/general_tolerances_readers.h"
#include "tolerances/operation_roughness_readers.h"
#include "tolerances/roughness_readers.h"
#include "tolerances/tapers_readers.h"
#include "tolerances/tolerance_symbols_readers.h"
#include "welding/electrode_consumption_readers.h"
#include "welding/pipe_joints_readers.h"
#include "welding/welding_terms_readers.h"
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace window_contract {

// What a window's form declares of its controls, as dynamic properties of
// the .ui: "exitKey" the "Выход" key (none where the window closes from its
// title bar only), "resultToX" each box whose double click sends its text to
// register X, "angleToX" each box whose double click sends an angle (value
// and text) to the main window, which the window's own test checks. Opened
// on no base, the prism window lays out as a pyramid: its area boxes are
// hidden and so not tried.
inline QStringList declared(const QWidget* window, const char* property)
{
    QStringList names;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (control->property(property).toBool())
            names << control->objectName();
    }
    return names;
}

inline QStringList resultsOf(const QWidget* window) { return declared(window, "resultToX"); }

inline QStringList anglesOf(const QWidget* window) { return declared(window, "angleToX"); }

inline QPushButton* exitKeyOf(const QWidget* window)
{
    const QStringList keys = declared(window, "exitKey");
    return keys.isEmpty() ? nullptr : child<QPushButton>(window, keys.front());
}

struct Contract {
    QString window;
    // False for a window whose design has no always-on-top pin.
    bool pin = true;
    // False for a window whose design filters no keys.
    bool keyFilters = true;
};

inline const QList<Contract>& contracts()
{
    static const QList<Contract> table = {
        { ibeams_controls::kWindow },
        { channels_controls::kWindow },
        { bent_channels_controls::kWindow },
        { bent_angles_controls::kWindow },
        { chain_controls::kWindow },
        { balls_controls::kWindow },
        { designation_examples_controls::kWindow },
        { welded_pipes_controls::kWindow },
        { pipe_blanks_controls::kWindow },
        { stainless_pipes_controls::kWindow },
        { copper_pipes_controls::kWindow },
        { bolt_length_controls::kWindow, false },
        { screw_length_controls::kWindow, false },
        { studs_controls::kWindow },
        { stud_length_controls::kWindow, false },
        { nuts_controls::kWindow },
        { tapers_controls::kWindow, false },
        { roughness_controls::kWindow, false },
        { angle_tolerances_controls::kWindow, false },
        { general_tolerances_controls::kWindow, false },
        { form_position_tolerances_controls::kWindow, false },
        { operation_roughness_controls::kWindow, false },
        { screws_controls::kWindow },
        { washers_controls::kWindow },
        { wood_screws_controls::kWindow },
        { nails_controls::kWindow },
        { solid_rivets_controls::kWindow },
        { semi_tubular_rivets_controls::kWindow },
        { tubular_rivets_controls::kWindow },
        { cotter_pins_controls::kWindow },
        { pins_controls::kWindow },
        { retaining_rings_controls::kWindow, false },
        { clamps_controls::kWindow },
        { meshes_controls::kWindow },
        { instrument_metric_controls::kWindow, false },
        { buttress_thread_controls::kWindow, false },
        { round_thread_controls::kWindow, false },
        { valve_thread_controls::kWindow, false },
        { run_outs_controls::kWindow, false },
        { thread_exit_controls::kWindow, false },
        { solids_controls::kWindow, false },
        { sheet_blank_controls::kWindow, false },
        { cutting_allowances_controls::kWindow, false },
        { corner_cutting_controls::kWindow, false },
        { developments_controls::kWindow, false, false },
        { spring_blank_controls::kWindow, false },
        { figures_controls::kWindow, false },
        { part_mass_controls::kWindow },
        { circumscribed_diameter_controls::kWindow },
        { prism_controls::kWindow },
        { cut_cylinder_controls::kWindow, false },
        { turned_part_controls::kWindow, false },
        { electrode_consumption_controls::kWindow, false },
        { pipe_joints_controls::kWindow, false },
    };
    return table;
}

// Windows of the registry that are no calculation windows, with their own
// tests: the main window, help, the about box (on top without a pin) and the
// line calculator (its own on-top key; it hides behind its icon).
// The designation scheme, the tolerance symbols and the welding terms are
// reference sheets with nothing to type or press.
inline const QStringList kOtherWindows = { calculator_controls::kWindow, help_controls::kWindow, about_controls::kWindow,
    line_calculator_controls::kWindow, designation_scheme_controls::kWindow, tolerance_symbols_controls::kWindow,
    welding_terms_controls::kWindow };

inline const Contract& contractOf(const QString& window)
{
    for (const Contract& c : contracts()) {
        if (c.window == window)
            return c;
    }
    qFatal("no contract for %s", qPrintable(window));
}

using window_readers::editOf;
using window_readers::keyTarget;

// What snapshot() reads of a window, kept as read: two readings are equal
// where their snapshots are, and compared so without writing the lines (a
// check that looks before and after each key writes them only where
// something changed).
struct SeenControls {
    enum class Kind { other, edit, list, listBox, label, button };
    struct Control {
        QString name;
        bool shown = false;
        Kind kind = Kind::other;
        QString text;
        int index = 0;
        int count = 0;
        bool checked = false;
        bool operator==(const Control&) const = default;
    };
    bool topmost = false;
    QList<Control> controls;
    bool operator==(const SeenControls&) const = default;
};

inline SeenControls seenControls(const QWidget* window)
{
    using Kind = SeenControls::Kind;
    SeenControls seen;
    seen.topmost = isTopmost(window);
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    seen.controls.reserve(children.size());
    for (const QWidget* c : children) {
        if (c->objectName().isEmpty())
            continue;
        SeenControls::Control control;
        control.name = c->objectName();
        control.shown = c->isVisibleTo(window);
        if (auto* edit = qobject_cast<const QLineEdit*>(c)) {
            control.kind = Kind::edit;
            control.text = edit->text();
        } else if (auto* combo = qobject_cast<const QComboBox*>(c)) {
            control.kind = Kind::list;
            control.index = combo->currentIndex();
            control.count = combo->count();
            control.text = combo->currentText();
        } else if (auto* list = qobject_cast<const QListWidget*>(c)) {
            control.kind = Kind::listBox;
            control.index = list->currentRow();
            control.count = list->count();
        } else if (auto* label = qobject_cast<const QLabel*>(c)) {
            control.kind = Kind::label;
            control.text = label->text();
        } else if (auto* button = qobject_cast<const QAbstractButton*>(c)) {
            control.kind = Kind::button;
            control.text = button->text();
            control.checked = button->isChecked();
        }
        seen.controls.append(std::move(control));
    }
    return seen;
}

// The lines of snapshot() of what was read.
inline QStringList snapshotLines(const SeenControls& read)
{
    using Kind = SeenControls::Kind;
    QStringList seen;
    seen << u"on top %1"_s.arg(read.topmost);
    for (const SeenControls::Control& c : read.controls) {
        QString state = c.name + (c.shown ? u" shown"_s : u" hidden"_s);
        if (c.kind == Kind::edit || c.kind == Kind::label)
            state += u' ' + c.text;
        else if (c.kind == Kind::list)
            state += u" %1 of %2: %3"_s.arg(c.index).arg(c.count).arg(c.text);
        else if (c.kind == Kind::listBox)
            state += u" %1 of %2"_s.arg(c.index).arg(c.count);
        else if (c.kind == Kind::button)
            state += u" %1 %2"_s.arg(c.text).arg(c.checked);
        seen << state;
    }
    seen.sort();
    return seen;
}

// Everything a user sees of the window's controls, by name.
inline QStringList snapshot(const QWidget* window) { return snapshotLines(seenControls(window)); }

inline QStringList names(std::initializer_list<const char16_t*> texts)
{
    QStringList list;
    for (const char16_t* text : texts)
        list << QString::fromUtf16(text);
    return list;
}

// What a field shows: a hidden one shows nothing.
inline QString shownText(const QWidget* window, const QString& name)
{
    auto* field = child<QWidget>(window, name);
    if (!field->isVisibleTo(window))
        return QString();
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(field))
        return label->text();
    qFatal("%s is no text field", qPrintable(name));
}

// "name=text" of each of the fields, empty and open to the user's editing,
// that a click and Ctrl+Z fill again: a result the code emptied so that the
// box's own undo brings it back.
inline QStringList undoneInEmptiedBoxes(QWidget* window, const QStringList& fields)
{
    QStringList undone;
    for (const QString& name : fields) {
        auto* edit = qobject_cast<QLineEdit*>(child<QWidget>(window, name));
        if (!edit || !edit->isVisibleTo(window) || !edit->isEnabledTo(window) || edit->isReadOnly()
            || !edit->text().isEmpty())
            continue;
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        if (!edit->text().isEmpty())
            undone << name + u'=' + edit->text();
        testing_support::takeMessages();
    }
    return undone;
}

// The keys that compute with what the boxes hold.
inline const QStringList kComputeKeys = { u"Считать"_s, u"Теоретическая заготовка"_s };

// Lists of at most this many entries choose a kind or a mode: each entry is
// tried; on a longer list the entry it opens with is chosen again.
inline constexpr int kModeEntries = 8;

// Opens the window and computes with the values it opens with, as its user
// does: a box that opens empty takes a typed 1 where its keys allow it, the
// compute keys are pressed, and the lists' entries are chosen (the windows
// that compute on a choice), the compute keys pressed after each. The
// messages shown, the input-error message as "input error" whatever its
// line on the separator. afterEach, where given, looks at the window after
// each of these steps.
inline QStringList messagesComputingWithDefaults(
    const QString& window, const std::function<void(QWidget*)>& afterEach = nullptr)
{
    QWidget* w = testing_support::open(window);
    QStringList messages = testing_support::takeMessageTexts();
    const auto shown = [&](QWidget* control) { return control && control->isVisibleTo(w) && control->isEnabledTo(w); };
    const auto compute = [&] {
        for (const QPointer<QAbstractButton> key : w->findChildren<QAbstractButton*>()) {
            if (shown(key) && kComputeKeys.contains(key->text().remove(u'&')))
                QTest::mouseClick(key, Qt::LeftButton);
        }
        if (afterEach)
            afterEach(w);
    };
    for (QLineEdit* edit : w->findChildren<QLineEdit*>()) {
        if (shown(edit) && !edit->isReadOnly() && edit->text().isEmpty()
            && edit->property("allowedKeys").toString().contains(u'1')) {
            edit->setFocus();
            testing_support::typeKeys(keyTarget(edit), u"1"_s);
        }
    }
    compute();
    for (const QPointer<QComboBox> box : w->findChildren<QComboBox*>()) {
        if (!shown(box) || box->currentIndex() < 0)
            continue;
        const int start = box->currentIndex();
        const int count = box->count();
        for (int i = count <= kModeEntries ? 0 : start; i <= (count <= kModeEntries ? count - 1 : start); ++i) {
            if (!shown(box) || i >= box->count())
                break;
            testing_support::pickEntry(box, i);
            compute();
        }
    }
    for (const QPointer<QListWidget> list : w->findChildren<QListWidget*>()) {
        if (shown(list) && list->currentRow() >= 0) {
            testing_support::clickEntry(list, list->currentRow());
            compute();
        }
    }
    messages << testing_support::takeMessageTexts();
    for (QString& message : messages) {
        if (message.startsWith(u"Уточните исходные данные!"_s))
            message = u"input error"_s;
    }
    testing_support::closeAllWindows();
    return messages;
}

using window_readers::changedLines;
using window_readers::computeKey;

inline void addWindowRows()
{
    QTest::addColumn<QString>("window");
    for (const Contract& c : contracts())
        QTest::newRow(qPrintable(c.window)) << c.window;
}

// Every window of the registry: the calculation windows and the others.
using window_readers::addEveryWindowRows;

// The states a user reaches by picks, and the steps that reach them.
using window_states::solidAndFigureChoices;

// Every check starts and ends with no window open and no message waiting.
inline void closeWindowsAndMessages()
{
    testing_support::closeAllWindows();
    testing_support::takeMessages();
}

using testing_support::RowRegime;

} // namespace window_contract
