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
#include <QString>
#include <array>
#include <cstddef>
#include <initializer_list>

inline constexpr int kNoLabel = -1;

template <typename Name>
struct NamedLabel {
    Name name;
    int label; // or kNoLabel
};

// The label of each name of a sketch.
template <typename Name, std::size_t Names>
class LabelNames {
public:
    consteval explicit LabelNames(const NamedLabel<Name> (&rows)[Names])
    {
        for (std::size_t i = 0; i < Names; ++i) {
            if (std::size_t(rows[i].name) != i)
                throw "the names out of their enum's order"; // no constant: a compile error
            if (rows[i].label < kNoLabel)
                throw "a label before the first";
            for (std::size_t j = 0; j < i; ++j) {
                if (rows[i].label != kNoLabel && rows[j].label == rows[i].label)
                    throw "two names on one label";
            }
            m_labels[i] = rows[i].label;
        }
    }
    // The label that shows the name; kNoLabel where the sketch lacks it.
    constexpr int operator()(Name name) const { return m_labels[std::size_t(name)]; }
    // The largest label named, plus one.
    consteval std::size_t span() const
    {
        int last = 0;
        for (int label : m_labels)
            last = label + 1 > last ? label + 1 : last;
        return std::size_t(last);
    }

private:
    std::array<int, Names> m_labels {};
};

template <typename Name, std::size_t Names>
consteval LabelNames<Name, Names> labelNames(const NamedLabel<Name> (&rows)[Names])
{
    return LabelNames<Name, Names>(rows);
}

// An outcome's label captions (and where it has them, their visibility)
// seen through a sketch's names.
template <typename Name, std::size_t Names, std::size_t Labels>
class NamedLabelTexts {
public:
    NamedLabelTexts(const LabelNames<Name, Names>& names, std::array<QString, Labels>& texts,
        std::array<bool, Labels>* shown = nullptr)
        : m_names(names)
        , m_texts(texts)
        , m_shown(shown)
    {
    }
    QString& operator[](Name name)
    {
        const int label = m_names(name);
        return label == kNoLabel ? m_nowhere : m_texts[std::size_t(label)];
    }
    // Makes the labels of the names visible.
    void show(std::initializer_list<Name> names)
    {
        for (Name name : names) {
            if (const int label = m_names(name); label != kNoLabel)
                (*m_shown)[std::size_t(label)] = true;
        }
    }

private:
    const LabelNames<Name, Names>& m_names;
    std::array<QString, Labels>& m_texts;
    std::array<bool, Labels>* m_shown;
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
