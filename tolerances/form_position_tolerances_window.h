#pragma once
// Tolerances of form and position: the kind of tolerance sets the interval
// list, the table and the window's height with its notes; interval and
// degree then give the value in micrometres or millimetres.
#include "common/ui/list_chain_ui.h"
#include "tolerances/size_intervals.h"

#include <QWidget>

#include <memory>

namespace Ui {
class FormPositionTolerancesWindow;
}

class FormPositionTolerancesWindow : public QWidget {
public:
    FormPositionTolerancesWindow();
    ~FormPositionTolerancesWindow() override; // defined where Ui::FormPositionTolerancesWindow is complete

    // The value and unit of the shown interval and degree.
    void compute();

protected:
    bool event(QEvent* event) override;

private:
    // The kind shown becomes the window's kind (a text that names no kind
    // changes nothing).
    void takeShownKind();
    // Whether the notes of the kind's table show: not while the list's text
    // names no kind, as the notes go with the kind.
    bool notesShown() const;
    // Shows or hides the notes and sets the window's height to match.
    void applyNotes();
    void applyHeight();

    std::unique_ptr<Ui::FormPositionTolerancesWindow> m_ui;
    // The kind fills the interval list.
    ListChain m_lists { this, [this] { compute(); } };
    ListLink m_kindLink;
    ToleranceKind m_kind {};
};
