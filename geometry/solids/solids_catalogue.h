#pragma once
// The catalogue of the solids window: the menu that chooses a solid, and per
// solid number its variants of given data, its layout, its extra choice, its
// captions and its solver. Adding a solid is a row of data and its solver.
#include "geometry/solids/solid.h"
#include "geometry/solids/solids.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <span>

// One menu entry: a menu (no solid) or an item that chooses a solid with
// its title. `parent` is the menu it stands in (empty: the menu bar).
struct SolidMenuItem {
    const char* name;
    const char16_t* caption;
    const char* parent;
    std::optional<Solid> solid;
    const char16_t* title;
};
std::span<const SolidMenuItem> solidsMenu();

// An entry of text of the extra choice list, and the result rows shown after
// it is chosen (the last one; 0: as laid out).
struct SolidChoiceText {
    const char16_t* text = nullptr;
    int lastRow = 0;
};

// The extra choice list: numbers `first` to `last`, or texts;
// its place (twips) and the caption beside it, where it has one.
struct SolidChoice {
    int first = 0;
    int last = 0;
    std::array<SolidChoiceText, 3> texts {};
    int top = 0;
    int left = 0;
    int width = 0;
    const char16_t* caption = nullptr;
    int captionTop = 0;
    int captionLeft = 0;
    // The list of the numbers of lateral faces spanned follows the number.
    bool faces = false;
};
QStringList choiceEntries(const SolidChoice& choice);

// What an entry of the extra choice is: its text, the number it gives (of
// sides or teeth; 0 for an entry of text) and the result rows shown after
// it (the last one; 0: as laid out).
struct SolidChoiceEntry {
    QString text;
    int number = 0;
    int lastRow = 0;
};
// The entry at a position of the list; none for a position of no entry.
std::optional<SolidChoiceEntry> choiceEntryAt(const SolidChoice& choice, int place);

// 2 to N - 2: the numbers of lateral faces a section may span.
QStringList faceEntries(int sides);

// The captions of the inputs and result rows for a variant and a choice.
struct SolidCaptions {
    std::array<QString, kSolidInputs> inputs;
    std::array<QString, kSolidRows> rows;
};
using SolidCaptionsOf = SolidCaptions (*)(int variant, int choice);

struct SolidEntry {
    Solid solid;
    std::span<const char16_t* const> variants;
    int lastInput;
    int lastRow;
    const SolidChoice* choice;
    // The description under the single input of the regular polyhedra.
    const char16_t* description;
    // The picture resource; empty where the solid has none yet.
    const char16_t* picture;
    SolidCaptionsOf captions;
    SolidSolver solver;
    // The refusal of a run whose given value cannot be read, or that names a
    // variant the solid does not list (the solid's message for a run that
    // cannot go on); none: such a run ends without a message.
    Refusal (*unreadable)() = nullptr;
};

// The entry of a solid.
const SolidEntry& solidEntry(Solid solid);
// The entry of a solid number (0 to 41, 107, 119); null for any other.
const SolidEntry* solidEntry(int solidNo);
// The solid that an extra choice entry stands for: the ball segment's and
// the ball layer's variants swap with "Вариант А" and "Вариант Б"; every
// other solid stays.
Solid solidOfChoice(Solid solid, int choice);
