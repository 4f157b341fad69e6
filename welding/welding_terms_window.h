#pragma once
// The glossary of welded joints and welds: a list of terms; the chosen one
// shows its definition and, for thirteen terms, a sketch below it. The
// controls are the form welding_terms_window.ui; the terms come from
// welding/welding_terms.h.
#include <QWidget>

#include <array>
#include <memory>

class QLabel;

namespace Ui {
class WeldingTermsWindow;
}

class WeldingTermsWindow : public QWidget {
public:
    explicit WeldingTermsWindow(QWidget* parent = nullptr);
    ~WeldingTermsWindow() override;

private:
    // Hides all sketches.
    void hideSketches();
    void chooseTerm();
    std::array<QLabel*, 13> sketches() const;

    std::unique_ptr<Ui::WeldingTermsWindow> m_ui;
};
