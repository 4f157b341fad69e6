#pragma once
// The 42 plane figures as data: what the figures window shows for each
// figure and input variant. A figure whose solver exists lists its variants
// here; the others have their name and thumbnail only.
#include "geometry/figures/figure.h"
#include "geometry/frame/quantity_name.h"

#include <QString>
#include <QStringList>
#include <array>
#include <initializer_list>
#include <optional>
#include <span>

inline constexpr int kFigureCount = 42;
inline constexpr int kInputRows = 4;
inline constexpr int kResultRows = 16;
inline constexpr int kVariantButtons = 9;
inline constexpr int kSketchLetters = 8;

// A letter on a figure's sketch: its text and its place in the sketch, in
// twips.
struct SketchLetter {
    const char16_t* text;
    int left;
    int top;
};

// Where the prism window's base perimeter or area comes from: the quantity
// it is, the unrounded value of the row that shows it or else the text of
// the input that holds it.
struct HandOffSource {
    int quantity;
    QuantityFamily family = nullptr; // the enum the quantity is of
};

template <QuantityName Quantity>
constexpr HandOffSource fromQuantity(Quantity quantity)
{
    return { static_cast<int>(quantity), quantityFamily<Quantity>() };
}

// A caption of an input or result row with the quantity the row holds: a
// value of the figure's own enum of quantities (side, diagonal, area, ...),
// by which its solver reads the input and writes the row. The caption keeps
// the enum's family beside the number: every caption, hand-off source and
// variant solver of a figure names one enum (tests/geometry/frame/
// test_quantity_layouts.cpp). A caption alone names no quantity; a null
// caption keeps the caption's text.
inline constexpr int kNoQuantity = -1;
struct NamedCaption {
    const char16_t* caption = nullptr;
    int quantity = kNoQuantity;
    QuantityFamily family = nullptr; // the enum the quantity is of; none for a caption alone

    constexpr NamedCaption() = default;
    constexpr NamedCaption(const char16_t* text) // NOLINT(google-explicit-constructor): a caption alone
        : caption(text)
    {
    }
    template <QuantityName Quantity>
    constexpr NamedCaption(const char16_t* text, Quantity named)
        : caption(text)
        , quantity(static_cast<int>(named))
        , family(quantityFamily<Quantity>())
    {
    }
    explicit constexpr operator bool() const { return caption != nullptr; }
};

// The captions of a variant's input or result rows, from the first on; the
// rows past the last listed have none.
template <std::size_t Rows>
class NamedCaptions {
public:
    constexpr NamedCaptions() = default;
    constexpr NamedCaptions(std::initializer_list<NamedCaption> captions)
    {
        if (captions.size() > Rows)
            throw "more captions than rows"; // no constant: a compile error
        std::size_t i = 0;
        for (const NamedCaption& caption : captions)
            m_rows[i++] = caption;
    }
    constexpr const NamedCaption& operator[](std::size_t i) const { return m_rows[i]; }
    static constexpr std::size_t size() { return Rows; }

private:
    std::array<NamedCaption, Rows> m_rows {};
};

class FigureContext;

// A solver over a figure's quantities as the tables hold it: the function
// and the family of the quantities it reads (figure_solver.h: named).
struct FigureSolver {
    void (*run)(FigureContext&) = nullptr;
    QuantityFamily quantities = nullptr;

    void operator()(FigureContext& context) const { run(context); }
    explicit constexpr operator bool() const { return run != nullptr; }
};

// One input variant: the caption of its button, the captions of its input
// rows with the quantities they hold (null: the row is not used), the
// letters it computes (bit j for letter j, black on the sketch), the
// captions of its result rows with the quantities they show (null: the
// caption keeps its text), the sources of the base handed to the prism
// window and the derivation of its rows from its inputs (figure_solver.h:
// solveByVariant).
struct FigureVariant {
    const char16_t* caption;
    NamedCaptions<kInputRows> inputs;
    unsigned blackLetters;
    NamedCaptions<kResultRows> results;
    HandOffSource perimeter;
    HandOffSource area;
    FigureSolver derive {};
};

// A drop-down row that takes an input row's place: the count list from
// `first` to `last` with `selected` chosen, shown at `top` (twips) with
// input caption `captionRow` beside it (at `captionTop`; 0: level with the
// list).
struct CountRow {
    int first;
    int last;
    int selected;
    int top;
    int captionRow;
    const char16_t* caption;
    int captionTop = 0;
};

// Input rows moved from their usual places: `count` rows from `row` on, the
// first at `top`, each next one 360 twips lower; their captions
// `labelOffset` twips below their boxes.
struct MovedInput {
    int row;
    int top;
    int count = 1;
    int labelOffset = 0;
};

struct FigureEntry {
    const char16_t* tooltip; // the thumbnail's tooltip
    const char16_t* name;    // ends the caption of the sketch frame
    int lastRow;             // rows 0..lastRow are the figure's: its solver writes or empties them
    const char16_t* sketch; // resource of the sketch; null while not built
    std::span<const SketchLetter> letters;
    std::span<const FigureVariant> variants; // empty while not built

    // Special fields of a few figures.
    bool zeroAccepted = false;      // an input may be 0
    bool hidesVariantButton = false; // the only variant has no button
    bool resultArrow = false;       // result rows 8 to 15 on a second page
    std::optional<CountRow> countN = std::nullopt; // the count N list
    std::optional<CountRow> spanK = std::nullopt;  // the span k list, filled from N
    std::optional<MovedInput> moved = std::nullopt;
    const char16_t* defaultInput = nullptr; // text of input row defaultInputRow at each layout
    int defaultInputRow = 0;
    int headingRow = -1; // an input row whose caption stands alone, its box hidden
    const char16_t* note = nullptr;         // the note under the variants
    // The note under the variants written anew for each chosen N.
    QString (*countNote)(const QString& countText) = nullptr;

    // The last of its variants, a button each; -1 while none is built.
    int lastVariant() const { return static_cast<int>(variants.size()) - 1; }
};

// The figure table, by figure number.
const FigureEntry& figureEntry(int figure);
// True when the figure can be computed (its variants and solver exist).
bool figureBuilt(int figure);

// The thumbnail grid: figure number at column c, row r.
inline constexpr int kGridColumns = 6;
inline constexpr int kGridRows = 7;
int figureAtCell(int column, int row);

// The caption of the sketch frame for a figure.
QString sketchFrameCaption(int figure);

// The layout of the input area for a figure and the selected variant (none
// selected: the variant part is left out), as the window applies it.
struct InputRowLayout {
    bool visible = false;
    bool captionOnly = false; // the caption of a drop-down row, its box hidden
    int labelTop = 0; // twips
    int boxTop = 0;
    std::optional<QString> caption; // none: the caption keeps its text
};
struct LetterLayout {
    bool visible = false;
    QString text;
    int left = 0;
    int top = 0;
    bool black = false;
};
struct CountRowLayout {
    bool visible = false;
    int top = 0;
    QStringList entries;
    int selected = -1;
};
struct FigureLayout {
    std::array<InputRowLayout, kInputRows> inputs;
    CountRowLayout countN;
    CountRowLayout spanK;
    std::array<LetterLayout, kSketchLetters> letters;
    std::array<std::optional<QString>, kResultRows> results;
    int resultCaption5Top = 600;
    std::optional<QString> defaultInputText; // written into input row defaultInputRow
    int defaultInputRow = 0;
};
FigureLayout figureLayout(int figure, std::optional<int> variant);
// The same for a figure described by `entry` (a figure under construction).
FigureLayout figureLayout(const FigureEntry& entry, int figure, std::optional<int> variant);

// The caption of variant button i of a figure; none where the button keeps
// its caption.
std::optional<QString> variantCaption(int figure, int variant);
