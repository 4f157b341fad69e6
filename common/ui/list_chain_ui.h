#pragma once
// How a window's lists report a user's choice, and the lists that hang one
// on another.
//
// A user chooses an entry of a drop-down list by picking it from the opened
// list or by typing a text that is one of its entries; of a list box by
// making an entry current (a click, an arrow key, Home, End, a typed first
// letter); of a row of options by an option becoming selected (a click on the
// selected one changes nothing). onChoice wires each of these once, so that
// one choice runs its action once.
//
// A ListChain holds lists in the order they depend on one another: the
// grade list fills the diameter list, the diameter list the wall list. When
// the user changes a list, the chain refills every list after it, in that
// order, and then computes once. Refilling never computes, so a change that
// refills three lists still computes once; the window's compute step counts
// itself with countComputation (common/ui/compute_count_ui.h).
#include <QList>
#include <QObject>

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

class QComboBox;
class QListWidget;
class QRadioButton;
class QWidget;

// A drop-down list: `chosen` runs on a pick from the opened list and on an
// edit that leaves a text that is one of its entries (that entry becomes
// the current one); an edit that leaves a text that is no entry runs
// `leftEntries` (nothing when it is empty). Texts set by code run neither.
void onChoice(QComboBox* list, QObject* context, std::function<void()> chosen,
              std::function<void()> leftEntries = {});
// A drop-down list whose typed text waits for the user to finish: `picked`
// runs on a pick from the opened list, and on Return, or on leaving the box,
// with a typed text that is an entry other than the chosen one (as Qt reports
// it); typing alone runs only `edited`, on each edit by the user whatever
// text it leaves (what no longer matches the text: results to empty, the
// focus to send on).
void onPick(QComboBox* list, QObject* context, std::function<void()> picked, std::function<void()> edited = {});
// A list box: `chosen` runs each time another entry becomes current;
// emptying the list runs nothing. The chosen entry stays shown: a click that
// chooses no entry (below the last entry, a Ctrl+click on the chosen one)
// changes nothing.
void onChoice(QListWidget* list, QObject* context, std::function<void()> chosen);
// The same, and `clickedAgain` runs on a plain click on the entry that was
// already the current one (a click that changes the entry runs `chosen`
// alone).
void onChoice(QListWidget* list, QObject* context, std::function<void()> chosen,
              std::function<void()> clickedAgain);
// A row of options: `chosen` runs when one of them becomes selected (see
// onChosen in common/ui/options_ui.h).
void onChoice(const QList<QRadioButton*>& options, QObject* context, std::function<void()> chosen);

// What refilling a list did to its choice. Kept: the list shows the entry
// it showed before, so the lists after it keep theirs and only the
// computation follows. NothingChosen: no entry is left to compute from, so
// the refilling stops and nothing is computed.
enum class Refilled { Changed, Kept, NothingChosen };

class ListChain : public QObject {
public:
    // `compute` is the window's compute step, run once after each change.
    ListChain(QWidget* window, std::function<void()> compute);

    // Adds the next list of the chain and returns its place (0 for the
    // first). `refill` fills the list anew from the choices of the lists
    // before it and chooses its entry, without computing; it returns nothing
    // (the choice changed) or a Refilled, and may take the place of the list
    // the user changed (an int), for a list that refills differently after
    // different changes. `chosen` runs when the user changes
    // this list, before the lists after it are refilled. For a drop-down
    // list, `leftEntries` runs on a text edited to no entry; the default
    // computes once.
    template <class F = std::nullptr_t>
    int add(QComboBox* list, F refill = nullptr, std::function<void()> chosen = {},
            std::function<void()> leftEntries = {})
    {
        const int place = addStep(step(std::move(refill)), std::move(chosen));
        wire(list, place, std::move(leftEntries));
        return place;
    }
    template <class F = std::nullptr_t>
    int add(QListWidget* list, F refill = nullptr, std::function<void()> chosen = {})
    {
        const int place = addStep(step(std::move(refill)), std::move(chosen));
        wire(list, place);
        return place;
    }
    template <class F = std::nullptr_t>
    int add(const QList<QRadioButton*>& options, F refill = nullptr, std::function<void()> chosen = {})
    {
        const int place = addStep(step(std::move(refill)), std::move(chosen));
        wire(options, place);
        return place;
    }
    // A link the window reports itself (a choice made through pictures, a
    // table), through changed().
    template <class F = std::nullptr_t>
    int add(F refill = nullptr, std::function<void()> chosen = {})
    {
        return addStep(step(std::move(refill)), std::move(chosen));
    }
    // Such a link that refills nothing: only its `chosen` (if any) runs when
    // it is reported.
    int addReported(std::function<void()> chosen = {}) { return addStep({}, std::move(chosen)); }

    // The user changed the list at `place`: its `chosen`, the lists after it
    // refilled in order, then one computation. A window that names its lists
    // by an enum passes the enum.
    void changed(int place);
    template <class Place>
        requires std::is_enum_v<Place>
    void changed(Place place)
    {
        changed(static_cast<int>(place));
    }
    // Every list refilled from the first, then one computation: the window's
    // load step.
    void refillAll();
    // The computation alone, as after a change that refills nothing.
    void compute() const;

private:
    using Refill = std::function<Refilled(int from)>;
    struct Step {
        Refill refill;
        std::function<void()> chosen;
    };

    // Any refill the window gives as the one shape the chain runs.
    template <class F> static Refill step(F refill)
    {
        if constexpr (std::is_null_pointer_v<F>) {
            return {};
        } else if constexpr (std::is_invocable_v<F&, int>) {
            if constexpr (std::is_void_v<std::invoke_result_t<F&, int>>)
                return [refill = std::move(refill)](int from) mutable {
                    refill(from);
                    return Refilled::Changed;
                };
            else
                return Refill(std::move(refill));
        } else if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
            return [refill = std::move(refill)](int) mutable {
                refill();
                return Refilled::Changed;
            };
        } else {
            return [refill = std::move(refill)](int) mutable { return refill(); };
        }
    }

    int addStep(Refill refill, std::function<void()> chosen);
    void wire(QComboBox* list, int place, std::function<void()> leftEntries);
    void wire(QListWidget* list, int place);
    void wire(const QList<QRadioButton*>& options, int place);
    // Refills the lists after `place`; false when nothing is to be computed.
    bool refillAfter(int place);

    std::function<void()> m_compute;
    std::vector<Step> m_steps;
};
