#pragma once
// The settings file "Tesk.dаt" (Cyrillic а in the extension) in the program's
// folder: a few values at fixed 1-based byte positions, little-endian, no
// header. Each access opens the file, reads or writes, and closes it again.
//
//   701  tagged text, up to 24 characters   (prism window: height or mass)
//   731  tagged 16-bit integer              (prism window: keep values)
//   735  tagged 16-bit integer              (prism window: the kept value is
//                                           a mass (1) or a height (0))
//   741  tagged text, up to 44 characters   (prism window: material)
//   791  raw text, up to 210 bytes          (prism window: hidden field)
//   1001 double                             (main window width, twips)
//   1701 double                             (line calculator width, twips)
//
// Tagged text: tag 8 (2 bytes), length L (2 bytes), then L bytes of
// Windows-1251 text: the value's character count in two characters (a single
// digit followed by a blank) and the value; a kept value that is to come back
// as typed carries one mark byte after it. Bytes never written read as zero.
// A folder that cannot be written keeps nothing and reports nothing.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace SettingsPos {
inline constexpr qint64 PrismHeight = 701;
inline constexpr qint64 PrismKeep = 731;
inline constexpr qint64 PrismMode = 735;
inline constexpr qint64 PrismMaterial = 741;
inline constexpr qint64 PrismHidden = 791;
inline constexpr qint64 MainWidth = 1001;
inline constexpr qint64 LineCalcWidth = 1701;
} // namespace SettingsPos

// A value a window keeps as the user typed it. `refused` marks a text that
// read as no number where it was typed but would with the other separator
// ("1.500" typed under a comma locale): the window refuses it again under
// any locale until the user edits it, and keeps the mark while it stands.
struct KeptValue {
    QString text;
    bool refused = false;
};

class SettingsFile {
public:
    // The file in the program's folder, or in the folder set for tests.
    static QString path();
    // Tests point the file elsewhere; an empty folder restores the default.
    static void setFolder(const QString& folder);

    static double readDouble(qint64 position);
    static void writeDouble(qint64 position, double value);

    // No value for a never-written record, a wrong tag, or a prefix or length
    // that does not fit the record's slot or the file.
    static std::optional<QString> readTaggedText(qint64 position);
    // A tagged text as a window shows it again: a number kept under either
    // separator comes back in the locale of the day ("2,5" kept under a comma
    // locale reads "2.5" under a point one); any other text as it was kept,
    // and so does a text kept refused (writeKeptValue), which did not read
    // as a number where it was kept ("1.500" kept under a comma locale), and
    // it comes back refused.
    static std::optional<KeptValue> readKeptValue(qint64 position);
    // Values longer than the record's slot are cut to fit it.
    static void writeTaggedText(qint64 position, const QString& value);
    // A value a window keeps, as typed: a text that reads as no number in the
    // locale of the day, but would with the other separator, is marked to
    // come back as it stands, refused; so is a text that came back refused
    // and was left as it stood, under any locale. The mark is one
    // byte after the value that the record's length counts and its prefix
    // does not, so every reader of the tagged text reads the value alone;
    // such a value is cut one character shorter than writeTaggedText cuts.
    static void writeKeptValue(qint64 position, const KeptValue& value);

    static std::optional<qint16> readTaggedInt16(qint64 position);
    static void writeTaggedInt16(qint64 position, qint16 value);

    static void writeRawText(qint64 position, const QString& text);

    // Largest value length a tagged text record at this position holds.
    static int taggedTextCapacity(qint64 position);

    // Windows-1251, one byte per character; characters it lacks become '?'.
    static QByteArray toCp1251(const QString& text);
    static QString fromCp1251(const QByteArray& bytes);
};
