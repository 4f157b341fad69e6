#pragma once
// A solid's quantities by name. A variant of given data lays out which
// quantity each input holds and which each result row shows; the solver
// reads an input, writes a row, rewrites an input or focuses one by the
// quantity it is, never by its place, and the captions follow from the same
// layout. Moving a quantity in a layout moves its caption and its value
// together. The lookup of a quantity's row or input is the solver frame's
// (SolverContext::rowOf, inputOf, focusOn, set; placeOf for a layout's
// list), which a run names from its layout: the figures and the solids
// find a quantity one way.
#include "geometry/solids/solids.h"
#include "geometry/solids/solids_catalogue.h"

#include <QString>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// The quantities a variant's inputs hold and its rows show, in their order
// on the window.
template <class Quantity>
struct SolidLayout {
    std::vector<Quantity> inputs;
    std::vector<Quantity> rows;
};

// Rows that lead a layout followed by rows that several layouts share.
template <class Quantity>
std::vector<Quantity> followedBy(std::initializer_list<Quantity> lead, const std::vector<Quantity>& rest)
{
    std::vector<Quantity> rows(lead);
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

// A quantity's caption and whether the quantity is an angle (its row shown
// in the chosen unit of angles): a solid's one switch over its quantities
// writes the two together, `return u"Объем"_s;` for a length, an area or a
// volume and `return angleCaption(u"Угол A"_s);` for an angle, so that no
// quantity has a caption without saying which it is, and a quantity left
// out of the switch does not compile (-Wswitch).
struct QuantityCaption {
    // A caption of a quantity that is no angle.
    QuantityCaption(QString caption)
        : text(std::move(caption))
    {
    }

    QString text;
    bool angle = false;
};
inline QuantityCaption angleCaption(QString caption)
{
    QuantityCaption angle(std::move(caption));
    angle.angle = true;
    return angle;
}

// The captions of a layout: each quantity's caption as an input and as a
// row (most quantities read the same in both places); a caption is any
// function of the quantity.
template <class Quantity, class InputCaption, class RowCaption>
SolidCaptions layoutCaptions(const SolidLayout<Quantity>& layout, InputCaption inputCaption, RowCaption rowCaption)
{
    SolidCaptions captions;
    for (std::size_t i = 0; i < layout.inputs.size() && i < captions.inputs.size(); ++i)
        captions.inputs[i] = inputCaption(layout.inputs[i]);
    for (std::size_t i = 0; i < layout.rows.size() && i < captions.rows.size(); ++i)
        captions.rows[i] = rowCaption(layout.rows[i]);
    return captions;
}
template <class Quantity, class Caption>
SolidCaptions layoutCaptions(const SolidLayout<Quantity>& layout, Caption caption)
{
    return layoutCaptions(layout, caption, caption);
}

// One run of a solid's solver over a layout: the context with its inputs
// and rows named by the layout's quantities, which the frame's calls by name
// (QuantityRun: set, setAngle, put, clear, rewrite, holds, shows, refuse)
// then find; they and the reads below take a value of `Quantity` and
// nothing else.
template <QuantityName Quantity>
class NamedSolidRun : public QuantityRun<SolidContext, Quantity> {
public:
    NamedSolidRun(SolidContext& context, const SolidLayout<Quantity>& layout)
        : QuantityRun<SolidContext, Quantity>(context)
        , m_layout(layout)
    {
        this->nameQuantities(layout.inputs, layout.rows);
    }

    // The context itself: the run's input, arithmetic, volume and refusals
    // that focus no input, with no row or input of its own to reach.
    SolidContext& context() const { return QuantityRun<SolidContext, Quantity>::context(); }
    const SolidLayout<Quantity>& layout() const { return m_layout; }

    // The value typed for a given quantity; a quantity the variant holds in
    // no input fails the run (the frame's rule, as for the figures).
    double given(Quantity quantity) const
    {
        const std::optional<int> place = this->heldInput(quantity);
        return place ? this->in().given.at(static_cast<std::size_t>(*place)) : kNoNumber;
    }
    // Every given quantity's typed value into a table of values by quantity.
    template <class Values>
    void readGiven(Values& values) const
    {
        for (std::size_t i = 0; i < m_layout.inputs.size(); ++i)
            values[m_layout.inputs[i]] = this->in().given.at(i);
    }
    // Every shown quantity's row from such a table, an angle where
    // `isAngle(quantity)` says so (a solid's quantity caption does).
    template <class Values, class IsAngle>
    void showAll(const Values& values, IsAngle isAngle)
    {
        for (Quantity quantity : m_layout.rows)
            this->put(quantity, SolverRow { values[quantity], isAngle(quantity) });
    }
    // ... where no quantity is an angle.
    template <class Values>
    void showAll(const Values& values)
    {
        showAll(values, [](Quantity) { return false; });
    }

private:
    static constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

    const SolidLayout<Quantity>& m_layout;
};

// A run's values by quantity: the given ones read, the others derived by
// `derive(run, values)`; false where the derivation refused.
template <class Quantity, class Values, class Derive>
bool deriveValues(NamedSolidRun<Quantity>& run, Values& values, Derive derive)
{
    run.readGiven(values);
    derive(run, values);
    return run.context().out().message.isEmpty();
}

// The opening of a solver that builds its run by hand: the number of the
// variant the run names, one of `count`. A solver runs only for a variant
// its solid lists (computeSolid holds the one rule for any other); a number
// out of `count` is a table that lacks a listed variant, and fails the run.
inline std::optional<int> chosenVariant(SolidContext& context, int count)
{
    const int variant = context.in().variant;
    if (variant >= 0 && variant < count)
        return variant;
    context.fail();
    return std::nullopt;
}
// The same for a table of variants: the variant itself.
template <class Variant>
const Variant* chosenVariant(SolidContext& context, std::span<const Variant> variants)
{
    const std::optional<int> variant = chosenVariant(context, static_cast<int>(variants.size()));
    return variant ? &variants[static_cast<std::size_t>(*variant)] : nullptr;
}
template <class Variant, std::size_t Count>
const Variant* chosenVariant(SolidContext& context, const Variant (&variants)[Count])
{
    return chosenVariant(context, std::span<const Variant>(variants));
}

// The variant of a table whose captions a window shows; the first for a
// number out of it.
template <class Variant>
const Variant& variantOrFirst(std::span<const Variant> variants, int variant)
{
    return variant >= 0 && variant < static_cast<int>(variants.size()) ? variants[static_cast<std::size_t>(variant)]
                                                                      : variants.front();
}

// A variant of given data whose other values follow from the given ones:
// its layout and its short derivation, which may read more than the run
// (`Extra`: which of a ball's two parts the variant is).
template <class Quantity, class Values, class... Extra>
struct DerivedVariant {
    SolidLayout<Quantity> layout;
    void (*derive)(NamedSolidRun<Quantity>&, Values&, Extra...);
};

// The opening of a solver over a table of such variants: the run over the
// variant the input names (chosenVariant: none fails the run, over no
// quantities), with every value given and derived (values()); derived() is
// false where there is no such variant or the derivation refused, and the
// solver stops there.
template <class Quantity, class Values, class... Extra>
class DerivedRun : public NamedSolidRun<Quantity> {
public:
    using Variant = DerivedVariant<Quantity, Values, Extra...>;

    DerivedRun(SolidContext& context, std::span<const Variant> variants, Extra... extra)
        : DerivedRun(chosenVariant(context, variants), context, extra...)
    {
    }

    bool derived() const { return m_derived; }
    Values& values() { return m_values; }

private:
    DerivedRun(const Variant* variant, SolidContext& context, Extra... extra)
        : NamedSolidRun<Quantity>(context, variant ? variant->layout : kNoLayout)
        , m_derived(variant
              && deriveValues(*this, m_values,
                  [&](NamedSolidRun<Quantity>& run, Values& values) { variant->derive(run, values, extra...); }))
    {
    }

    static inline const SolidLayout<Quantity> kNoLayout {};

    Values m_values {};
    bool m_derived = false;
};
