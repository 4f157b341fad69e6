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
// order, and then computes once; each refill is told the link of the list
// that changed. Refilling never computes, so a change that refills three
// lists still computes once; the window's compute step, which writes its
// results, says so with writingResults (common/ui/result_beginning_ui.h).
#include <QList>
#include <QObject>

#include <functional>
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
// runs on a pick from the opened list and on an arrow key's move to another
// entry. Typing alone runs only `edited`, on each edit by the user whatever
// text it leaves (what no longer matches the text: results to empty, the
// focus to send on); a typed text that names an entry makes it the chosen
// one first, as chooseEntryOfEdit (common/ui/lists_ui.h) does, so that the
// arrow keys move from it and neither Return nor leaving the box reports it
// as a pick.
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
// The chosen entry of a list box stays shown: a click that chooses no entry
// (below the last entry, a Ctrl+click on the chosen one) changes nothing.
// onChoice does this for the lists it wires; a list box whose entry is
// chosen for a later key or double click (memory 2, the line calculator's
// history, the prism's base results) takes it alone.
void keepChosenEntryShown(QListWidget* list);
// A row of options: `chosen` runs when one of them becomes selected (see
// onChosen in common/ui/options_ui.h).
void onChoice(const QList<QRadioButton*>& options, QObject* context, std::function<void()> chosen);

// What refilling a list did to its choice. Kept: the list shows the entry
// it showed before, so the lists after it keep theirs and only the
// computation follows. NothingChosen: no entry is left to compute from, so
// the refilling stops and nothing is computed.
enum class Refilled { Changed, Kept, NothingChosen };

class ListChain;

// A list's link in a chain, as ListChain::add returns it. The window keeps
// the links of the lists a refill asks about, and the refill compares the
// link of the changed list with them (`changed == m_gradeLink`). The empty
// link is no list's: what a refill of the load step (refillAll) is told.
class ListLink {
public:
    ListLink() = default;
    bool operator==(const ListLink&) const = default;

private:
    friend class ListChain;
    ListLink(const ListChain* chain, int place)
        : m_chain(chain)
        , m_place(place)
    {
    }
    const ListChain* m_chain = nullptr;
    int m_place = -1;
};

class ListChain : public QObject {
public:
    // Fills a list anew from the choices of the lists before it and chooses
    // its entry, without computing; `changed` is the link of the list the
    // user changed, for a list that refills differently after different
    // changes. It answers what it did to the list's choice.
    using Refill = std::function<Refilled(ListLink changed)>;

    // `compute` is the window's compute step, run once after each change.
    ListChain(QWidget* window, std::function<void()> compute);

    // Adds the next list of the chain, with its `refill` (none for a list
    // that nothing before it fills), and returns its link. `chosen` runs
    // when the user changes this list, before the lists after it are
    // refilled. For a drop-down list, `leftEntries` runs on a text edited to
    // no entry; the default computes once.
    ListLink add(QComboBox* list, Refill refill = {}, std::function<void()> chosen = {},
                 std::function<void()> leftEntries = {});
    ListLink add(QListWidget* list, Refill refill = {}, std::function<void()> chosen = {});
    ListLink add(const QList<QRadioButton*>& options, Refill refill = {}, std::function<void()> chosen = {});
    // A link the window reports itself through changed(), for a choice made
    // through pictures: only its `chosen` (if any) runs, then the lists after
    // it refill.
    ListLink addReported(std::function<void()> chosen = {});

    // The user changed the list of `link`: its `chosen`, the lists after it
    // refilled in order, then one computation.
    void changed(ListLink link);
    // Every list refilled from the first, then one computation: the window's
    // load step.
    void refillAll();

private:
    struct Step {
        Refill refill;
        std::function<void()> chosen;
    };

    ListLink addStep(Refill refill, std::function<void()> chosen);
    // Refills the lists after `link` (after none: every list); false when
    // nothing is to be computed.
    bool refillAfter(ListLink link);
    // The computation alone, as after a text edited to no entry.
    void compute() const;

    std::function<void()> m_compute;
    std::vector<Step> m_steps;
};
