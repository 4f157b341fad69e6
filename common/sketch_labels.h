#pragma once
// The dimension labels over a sketch, written by the dimension each shows.
// A sketch names its labels in an enum of its own and pairs each name with
// the label that shows it (counted over the sketch from 0) in one table, as
// the plane figures pair captions with quantities:
//
//     enum class HexNutLabel { BearingFaceMin, Countersink, Height, ... };
//     constexpr auto kHexNutLabels = labelNames<HexNutLabel>({
//         { HexNutLabel::BearingFaceMin, 0 }, { HexNutLabel::Countersink, 1 }, ... });
//
// and an engine writes through a view of its outcome's labels,
// `labels[HexNutLabel::Height] = …` and `labels.show({ HexNutLabel::Height })`,
// never a label's number. The table lists every name once, in the enum's
// order, and no label twice: another table does not compile. Sketches that
// share an enum (the set screws with a slot or a socket) name a dimension
// one of them lacks with kNoLabel: what is written to it shows nowhere.
//
// A sketch whose labels the engine also places gives each name its place,
// left and top in twips inside the sketch, in the same table:
//
//     constexpr auto kNoseWasherLabels = placedLabelNames<NoseWasherLabel>({
//         { NoseWasherLabel::Outer, 0, { 2040, 300 } }, ... });
//
// (a row without its place does not compile), and the view over the
// outcome's places puts a label there as it shows it.
#include <QPoint>
#include <QString>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>

inline constexpr int kNoLabel = -1;

template <typename Name>
struct NamedLabel {
    Name name;
    int label; // or kNoLabel
};

// Where each label of a sketch stands; none: where it stood.
template <std::size_t Labels> using LabelPlaces = std::array<std::optional<QPoint>, Labels>;

// A name's label and where the label stands.
template <typename Name>
struct PlacedLabel {
    consteval PlacedLabel(Name name, int label, QPoint place)
        : name(name)
        , label(label)
        , place(place)
    {
    }
    Name name;
    int label; // or kNoLabel
    QPoint place; // left and top, twips inside the sketch
};

// The label of each name of a sketch (and where the sketch places it).
template <typename Name, std::size_t Names>
class LabelNames {
public:
    consteval explicit LabelNames(const NamedLabel<Name> (&rows)[Names])
    {
        for (std::size_t i = 0; i < Names; ++i)
            add(i, rows[i].name, rows[i].label);
    }
    consteval explicit LabelNames(const PlacedLabel<Name> (&rows)[Names])
        : m_placed(true)
    {
        for (std::size_t i = 0; i < Names; ++i) {
            add(i, rows[i].name, rows[i].label);
            m_places[i] = rows[i].place;
        }
    }
    // The label that shows the name; kNoLabel where the sketch lacks it.
    constexpr int operator()(Name name) const { return m_labels[std::size_t(name)]; }
    // Whether the table places its labels, and where it places a name's.
    constexpr bool placed() const { return m_placed; }
    constexpr QPoint place(Name name) const { return m_places[std::size_t(name)]; }
    // The places of the labels named, by label; none for a label no name
    // shows.
    template <std::size_t Labels> constexpr LabelPlaces<Labels> placesByLabel() const
    {
        LabelPlaces<Labels> places;
        for (std::size_t i = 0; i < Names; ++i) {
            if (m_labels[i] != kNoLabel)
                places.at(std::size_t(m_labels[i])) = m_places[i];
        }
        return places;
    }
    // The same table with the name's label placed elsewhere.
    consteval LabelNames moved(Name name, QPoint place) const
    {
        if (!m_placed)
            throw "a table without the places of its labels";
        LabelNames table = *this;
        table.m_places[std::size_t(name)] = place;
        return table;
    }
    // The largest label named, plus one.
    consteval std::size_t span() const
    {
        int last = 0;
        for (int label : m_labels)
            last = label + 1 > last ? label + 1 : last;
        return std::size_t(last);
    }

private:
    consteval void add(std::size_t i, Name name, int label)
    {
        if (std::size_t(name) != i)
            throw "the names out of their enum's order"; // no constant: a compile error
        if (label < kNoLabel)
            throw "a label before the first";
        for (std::size_t j = 0; j < i; ++j) {
            if (label != kNoLabel && m_labels[j] == label)
                throw "two names on one label";
        }
        m_labels[i] = label;
    }

    std::array<int, Names> m_labels {};
    std::array<QPoint, Names> m_places {};
    bool m_placed = false;
};

template <typename Name, std::size_t Names>
consteval LabelNames<Name, Names> labelNames(const NamedLabel<Name> (&rows)[Names])
{
    return LabelNames<Name, Names>(rows);
}
template <typename Name, std::size_t Names>
consteval LabelNames<Name, Names> placedLabelNames(const PlacedLabel<Name> (&rows)[Names])
{
    return LabelNames<Name, Names>(rows);
}

// An outcome's label captions (and where it has them, their visibility and
// places) seen through a sketch's names.
template <typename Name, std::size_t Names, std::size_t Labels>
class NamedLabelTexts {
public:
    NamedLabelTexts(const LabelNames<Name, Names>& names, std::array<QString, Labels>& texts,
        std::array<bool, Labels>* shown = nullptr, LabelPlaces<Labels>* places = nullptr)
        : m_names(names)
        , m_texts(texts)
        , m_shown(shown)
        , m_places(places)
    {
    }
    QString& operator[](Name name)
    {
        const int label = m_names(name);
        return label == kNoLabel ? m_nowhere : m_texts[std::size_t(label)];
    }
    // Makes the labels of the names visible, each at its place where the
    // view has the places.
    void show(std::initializer_list<Name> names)
    {
        for (Name name : names) {
            if (const int label = m_names(name); label != kNoLabel) {
                (*m_shown)[std::size_t(label)] = true;
                if (m_places)
                    (*m_places)[std::size_t(label)] = m_names.place(name);
            }
        }
    }

private:
    const LabelNames<Name, Names>& m_names;
    std::array<QString, Labels>& m_texts;
    std::array<bool, Labels>* m_shown;
    LabelPlaces<Labels>* m_places;
    QString m_nowhere; // the text of a name the sketch lacks
};

// The view of an outcome's labels by a sketch's names; a table naming a
// label past the outcome's does not compile. (A view over a table chosen at
// run time is built directly, beside a static_assert on each table's span.)
template <const auto& Names, std::size_t Labels>
auto namedLabels(std::array<QString, Labels>& texts, std::array<bool, Labels>* shown = nullptr)
{
    static_assert(Names.span() <= Labels, "a name on a label the sketch does not have");
    return NamedLabelTexts(Names, texts, shown);
}
// The same, placing each label as it is shown: the table places its labels.
template <const auto& Names, std::size_t Labels>
auto placedLabels(std::array<QString, Labels>& texts, std::array<bool, Labels>& shown, LabelPlaces<Labels>& places)
{
    static_assert(Names.span() <= Labels, "a name on a label the sketch does not have");
    static_assert(Names.placed(), "a table without the places of its labels");
    return NamedLabelTexts(Names, texts, &shown, &places);
}
