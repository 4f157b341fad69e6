#pragma once
// Constant rows keyed by a text (a standard's number, a group's name) as the
// fastener windows list them: the keys in row order, and the row of a key,
// compared exactly.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <span>

template <class Row, std::size_t N> QStringList keysOf(const Row (&rows)[N], const char16_t* Row::*key)
{
    QStringList keys;
    for (const Row& row : rows)
        keys << QString::fromUtf16(row.*key);
    return keys;
}

// The row whose key equals the text; none for any other text.
template <class Row, std::size_t N>
const Row* findKeyed(const Row (&rows)[N], const char16_t* Row::*key, const QString& text)
{
    for (const Row& row : rows) {
        if (text == QStringView(row.*key))
            return &row;
    }
    return nullptr;
}

// The same over a table's span.
template <class Row> const Row* findKeyed(std::span<const Row> rows, const char16_t* Row::*key, const QString& text)
{
    for (const Row& row : rows) {
        if (text == QStringView(row.*key))
            return &row;
    }
    return nullptr;
}

// The text of the key's row in the given field; empty for any other key.
template <class Row, std::size_t N>
QString textOfKey(const Row (&rows)[N], const char16_t* Row::*key, const QString& text, const char16_t* Row::*field)
{
    const Row* row = findKeyed(rows, key, text);
    return row ? QString::fromUtf16(row->*field) : QString();
}

// The entry at a list's position, of entries (an enum's values) in the
// list's order; none outside them (-1: a list with nothing chosen).
template <class Entry, std::size_t N> std::optional<Entry> entryAt(const Entry (&entries)[N], int place)
{
    if (place < 0 || std::size_t(place) >= N)
        return std::nullopt;
    return entries[std::size_t(place)];
}
// The reverse: an entry's position in the list; -1 for none.
template <class Entry, std::size_t N> int placeOf(const Entry (&entries)[N], Entry entry)
{
    const auto found = std::find(std::begin(entries), std::end(entries), entry);
    return found == std::end(entries) ? -1 : int(found - std::begin(entries));
}
