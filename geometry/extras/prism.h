#pragma once
// A straight prism or a pyramid on the plane figure computed last. The
// plane-figures window's base (its perimeter and area texts, sketch letters,
// input lines and result rows) is taken once, as a snapshot, when the prism
// window opens; from a height the body gives its volume and mass, from a
// mass its height and volume, and a prism also its areas.
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

inline constexpr int kPrismLetters = 7;
inline constexpr int kPrismInputLines = 4;

// What the prism window takes of the plane-figures window, read once.
struct PrismBase {
    QString figure;    // the figure number, 0 to 41
    QString lastRow;   // the index of the figure's last result row
    QString kind;      // "1" prism, any other number pyramid
    QString perimeter; // mm, as text
    QString area;      // mm2, as text
    QString sketch;    // the sketch's resource
    QSize sketchSize;  // pixels, as the plane-figures window draws it
    struct Letter {
        QString text;
        int left = 0; // pixels, relative to the sketch
        int top = 0;
        bool visible = false;
        unsigned colour = 0; // 0xRRGGBB
    };
    std::array<Letter, kPrismLetters> letters {};
    struct InputLine {
        QString caption;
        QString value;
        bool visible = false;
        int top = 0; // twips
    };
    std::array<InputLine, kPrismInputLines> inputs {};
    // The count N of a polygon, star or wave, when the figure has one, and
    // the span k of a regular polygon's diagonal.
    bool countShown = false;
    QString count;
    // The input line whose caption stands beside the count list (its own
    // box hidden): the polygon's 2, the star's 1, the wave's 3.
    int countLine = 2;
    QString span;
    // Captions and shown values of the result rows 0 to 15.
    std::array<QString, 16> rowCaptions {};
    std::array<QString, 16> rowValues {};
};

bool isPrism(const PrismBase& base);

// The base as the prism window lays it out: the input lines (caption first
// without its trailing blanks, one blank, then the value), the height of the rule under them and the rows
// of the result list.
struct PrismBaseLayout {
    struct Line {
        QString text;
        bool visible = false;
        int top = 0; // twips
    };
    std::array<Line, kPrismInputLines> lines {};
    int ruleTop = 0; // twips
    QStringList rows;
};
PrismBaseLayout prismBaseLayout(const PrismBase& base);

struct PrismInput {
    bool prism = true;
    bool heightFromMass = false; // the second option: the typed value is a mass
    QString value;               // height in mm, or mass in kg
    QString perimeter;
    QString area;
    // kg/dm3; none for a material text that is no name and no number.
    std::optional<double> density;
    QString decimals;
};

// The five result boxes: the two bases, the lateral area, the full area, the
// volume, and the mass or the height. Empty where not computed this run (the
// areas always for a pyramid; the mass for an unknown material).
using PrismOutcome = std::array<QString, 5>;
PrismOutcome computePrism(const PrismInput& input);

