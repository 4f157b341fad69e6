#pragma once
#include "geometry/extras/prism.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;

namespace Ui {
class PrismWindow;
}

// The plane-figures window's base, read from its controls by name (an empty
// base when that window is not open).
PrismBase readFiguresBase(const QWidget* figures);

// A straight prism or a pyramid on the base the plane-figures window had
// computed when this window opened; the height or mass (and which of the
// two it is) and the material are kept in the settings file for the next
// opening.
class PrismWindow : public QWidget {
public:
    // The base of the open plane-figures window.
    PrismWindow();
    // A given base (tests).
    explicit PrismWindow(const PrismBase& base);
    ~PrismWindow() override;

    // Computes the results from the inputs as they stand.
    void compute();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void connectControls();
    void load(const PrismBase& base);
    void showBody(bool prism);
    void showBase(const PrismBase& base);
    void readSettings();
    void writeSettings();
    void chooseOption(bool heightFromMass);
    // The density of the material text (a text of no material and no
    // density is told of, but not while the user edits it: it then only
    // empties the mass).
    void takeDensity();
    // The given value as the computation reads it: none while it is a kept
    // text that was refused where it was typed and the user has not edited.
    QString givenValue() const;

    std::unique_ptr<Ui::PrismWindow> m_ui;
    std::array<QLineEdit*, 5> m_results {};
    std::array<QLabel*, kPrismLetters> m_letters {};
    std::array<QLabel*, kPrismInputLines> m_lines {};
    bool m_prism = true;
    QString m_perimeter;
    QString m_area;
    std::optional<double> m_density = 0.0;
    // The opening read the settings through to the material; the form's
    // hidden box then shows no text.
    bool m_readThrough = false;
    // The kept value and material came back refused (SettingsFile::KeptValue):
    // they stay refused under any locale until the user edits them.
    bool m_valueRefused = false;
    bool m_materialRefused = false;
};
