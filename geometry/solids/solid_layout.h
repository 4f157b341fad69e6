#pragma once
// A solid's quantities by name. A variant of given data lays out which
// quantity each input holds and which each result row shows; the solver
// reads an input, writes a row, rewrites an input or focuses one by the
// quantity it is, never by its place, and the captions follow from the same
// layout. Moving a quantity in a layout moves its caption and its value
// together.
#include "geometry/solids/solids.h"
#include "geometry/solids/solids_catalogue.h"

#include <QString>
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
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

// The place of a quantity in a layout's list; none where it is not there.
template <class Quantity>
std::optional<int> placeOf(const std::vector<Quantity>& list, Quantity quantity)
{
    const auto found = std::find(list.begin(), list.end(), quantity);
    if (found == list.end())
        return std::nullopt;
    return static_cast<int>(found - list.begin());
}

// The captions of a layout: each quantity's caption as an input and as a
// row (most quantities read the same in both places).
template <class Quantity>
SolidCaptions layoutCaptions(const SolidLayout<Quantity>& layout, QString (*inputCaption)(Quantity),
    QString (*rowCaption)(Quantity))
{
    SolidCaptions captions;
    for (std::size_t i = 0; i < layout.inputs.size() && i < captions.inputs.size(); ++i)
        captions.inputs[i] = inputCaption(layout.inputs[i]);
    for (std::size_t i = 0; i < layout.rows.size() && i < captions.rows.size(); ++i)
        captions.rows[i] = rowCaption(layout.rows[i]);
    return captions;
}
template <class Quantity>
SolidCaptions layoutCaptions(const SolidLayout<Quantity>& layout, QString (*caption)(Quantity))
{
    return layoutCaptions(layout, caption, caption);
}

// One run of a solid's solver over a layout: the context with its inputs
// and rows named.
template <class Quantity>
class NamedSolidRun {
public:
    NamedSolidRun(SolidContext& context, const SolidLayout<Quantity>& layout)
        : m_context(context)
        , m_layout(layout)
    {
    }

    SolidContext& context() { return m_context; }
    const SolidLayout<Quantity>& layout() const { return m_layout; }

    bool given(Quantity quantity) const { return placeOf(m_layout.inputs, quantity).has_value(); }
    bool shown(Quantity quantity) const { return placeOf(m_layout.rows, quantity).has_value(); }
    // The value typed for a given quantity; 0 for one the variant does not give.
    double input(Quantity quantity) const
    {
        const std::optional<int> place = placeOf(m_layout.inputs, quantity);
        return place ? m_context.in().given.at(static_cast<std::size_t>(*place)) : 0;
    }
    // The input that holds the quantity, for the focus of a refusal; -1: none.
    int focus(Quantity quantity) const { return placeOf(m_layout.inputs, quantity).value_or(-1); }

    // The row that shows the quantity, where the variant shows it.
    void set(Quantity quantity, double value) { put(quantity, SolverRow { value, false }); }
    void setAngle(Quantity quantity, double radians) { put(quantity, SolverRow { radians, true }); }
    void put(Quantity quantity, const SolverRow& row)
    {
        if (const std::optional<int> place = placeOf(m_layout.rows, quantity))
            m_context.out().rows.at(static_cast<std::size_t>(*place)) = row;
    }
    // Leaves the quantity's row empty.
    void clear(Quantity quantity)
    {
        if (const std::optional<int> place = placeOf(m_layout.rows, quantity))
            m_context.out().rows.at(static_cast<std::size_t>(*place)).reset();
    }
    // Writes a given quantity back into its input.
    void rewrite(Quantity quantity, double value)
    {
        if (const std::optional<int> place = placeOf(m_layout.inputs, quantity))
            m_context.out().rewrites.at(static_cast<std::size_t>(*place)) = value;
    }
    // Every given quantity's typed value into a table of values by quantity.
    template <class Values>
    void readGiven(Values& values) const
    {
        for (std::size_t i = 0; i < m_layout.inputs.size(); ++i)
            values[m_layout.inputs[i]] = m_context.in().given.at(i);
    }
    // Every shown quantity's row from such a table, an angle where
    // `isAngle` says so.
    template <class Values>
    void showAll(const Values& values, bool (*isAngle)(Quantity) = nullptr)
    {
        for (Quantity quantity : m_layout.rows)
            put(quantity, SolverRow { values[quantity], isAngle && isAngle(quantity) });
    }
    void refuse(const QString& message, Quantity focused) { m_context.refuse(message, focus(focused)); }

private:
    SolidContext& m_context;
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

// The variant of a table a run names; the first for a number out of it.
template <class Variant>
const Variant& variantOrFirst(std::span<const Variant> variants, int variant)
{
    return variant >= 0 && variant < static_cast<int>(variants.size()) ? variants[static_cast<std::size_t>(variant)]
                                                                      : variants.front();
}
