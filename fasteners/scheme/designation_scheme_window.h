#pragma once
// The designation scheme of bolts, screws, studs and nuts: a fixed row of
// boxes with the meaning of each position, a note on what a designation
// leaves out, and two examples, the chosen one written out in words. Nothing
// is computed. The controls are the form designation_scheme_window.ui; the
// texts come from fasteners/scheme/designation_scheme.h.
#include "common/ui/lead_lines_ui.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace Ui {
class DesignationSchemeWindow;
}

class DesignationSchemeWindow : public QWidget {
public:
    DesignationSchemeWindow();
    ~DesignationSchemeWindow() override;

private:
    void fillLists();
    void connectControls();
    void load();
    // The chosen example written out in words.
    void showExampleWords();

    std::vector<LeadSegment> m_leads;
    std::unique_ptr<Ui::DesignationSchemeWindow> m_ui;
};
