/*
 * Keeps settings at fixed 1-based positions in one file. slotSize maps each position to its
 * record's byte count, and readBytes and writeBytes open and close the file on every call. Tagged
 * texts pass through readTagged and writeTagged, which handle the 4-byte header and the
 * two-character count prefix, and are converted with Windows-1251 at the edge.
 */
#include "common/settings_file.h"

#include "common/number_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// Empty means the application's folder; setFolder changes it for every later path() call.
QString g_folder;

// Bytes a record may use: up to the next record's position.
qint64 slotSize(qint64 position)
{
    // Positions without a case get 8 bytes. A tagged text's value gets its slot less 6 bytes, so
    // the 30 bytes at 701 hold 24 characters.
    switch (position) {
    case SettingsPos::PrismHeight: return 30;
    case SettingsPos::PrismKeep: return 4;
    case SettingsPos::PrismMode: return 6;
    case SettingsPos::PrismMaterial: return 50;
    case SettingsPos::PrismHidden: return 210;
    default: return 8;
    }
}

// Reads up to size bytes at the 1-based position; missing bytes are zero.
QByteArray readBytes(qint64 position, qint64 size)
{
    // Bytes past the end of the file stay zero, so a short file reads as if padded with zeros.
    QByteArray out(size, '\0');
    QFile file(SettingsFile::path());
    if (!QFileInfo(file).isFile()) {
        // Opening creates the file when it is missing, as the writers expect.
        if (!QFileInfo::exists(file.fileName()) && file.open(QIODevice::ReadWrite))
            file.close();
        return out;
    }
    if (!file.open(QIODevice::ReadOnly))
        return out;
    if (file.seek(position - 1)) {
        const QByteArray got = file.read(size);
        std::memcpy(out.data(), got.constData(), size_t(got.size()));
    }
    return out;
}

void writeBytes(qint64 position, const QByteArray& bytes)
{
    QFile file(SettingsFile::path());
    if (QFileInfo::exists(file.fileName()) && !QFileInfo(file).isFile())
        return;
    if (!file.open(QIODevice::ReadWrite))
        return;
    const qint64 offset = position - 1;
    // A file shorter than the offset is first padded with zero bytes, so the record lands at its
    // position and the gap reads as unwritten.
    if (file.size() < offset) {
        file.seek(file.size());
        file.write(QByteArray(offset - file.size(), '\0'));
    }
    if (file.seek(offset))
        file.write(bytes);
}

// The characters of bytes 0x80 to 0xBF, in byte order: fromCp1251 indexes it and toCp1251 searches
// it.
const char16_t kCp1251High[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

} // namespace

QString SettingsFile::path()
{
    const QString folder = g_folder.isEmpty() ? QCoreApplication::applicationDirPath() : g_folder;
    return QDir(folder).filePath(u"Tesk.d\u0430t"_s);
}

void SettingsFile::setFolder(const QString& folder)
{
    g_folder = folder;
}

double SettingsFile::readDouble(qint64 position)
{
    const QByteArray b = readBytes(position, 8);
    const quint64 bits = qFromLittleEndian<quint64>(b.constData());
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void SettingsFile::writeDouble(qint64 position, double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    QByteArray b(8, '\0');
    qToLittleEndian(bits, b.data());
    writeBytes(position, b);
}

int SettingsFile::taggedTextCapacity(qint64 position)
{
    // The 4 header bytes and the 2-character count prefix come off the slot: 50 bytes at 741 leave
    // 44.
    return int(slotSize(position)) - 6;
}

namespace {

// The record's text as the tagged text holds it: the value its prefix
// counts, and whatever the length holds after it.
struct TaggedText {
    QString value;
    QString after;
};

std::optional<TaggedText> readTagged(qint64 position)
{
    const qint64 slot = slotSize(position);
    const QByteArray b = readBytes(position, slot);
    const quint16 tag = qFromLittleEndian<quint16>(b.constData());
    const quint16 length = qFromLittleEndian<quint16>(b.constData() + 2);
    // The length must hold at least the prefix and fit the slot after the header; otherwise the
    // record gives no value.
    if (tag != 8 || length < 2 || length > slot - 4)
        return std::nullopt;
    const QString text = SettingsFile::fromCp1251(b.mid(4, length));
    bool ok = false;
    // The prefix is the value's count, as "3 " before "2,5"; characters past the counted ones
    // become `after`, where the as-typed mark sits.
    const int count = text.left(2).trimmed().toInt(&ok);
    if (!ok || count < 0 || count > length - 2)
        return std::nullopt;
    return TaggedText { text.mid(2, count), text.mid(2 + count) };
}

// The byte after a kept value that is to come back as typed.
constexpr char16_t kAsTypedMark = u'\x01';

void writeTagged(qint64 position, const QString& value, const QString& after)
{
    // The mark's room comes off the value, so a marked value at 701 keeps at most 23 characters.
    const QString v = value.left(SettingsFile::taggedTextCapacity(position) - after.size());
    QString prefix = QString::number(v.size());
    // A one-digit count takes a trailing blank so the prefix is two characters: "2,5" becomes 08
    // 00 05 00 then "3 2,5".
    if (prefix.size() == 1)
        prefix += u' ';
    const QByteArray text = SettingsFile::toCp1251(prefix + v + after);
    QByteArray b(4, '\0');
    qToLittleEndian<quint16>(8, b.data());
    qToLittleEndian<quint16>(quint16(text.size()), b.data() + 2);
    writeBytes(position, b + text);
}

} // namespace

std::optional<QString> SettingsFile::readTaggedText(qint64 position)
{
    const std::optional<TaggedText> kept = readTagged(position);
    if (!kept)
        return std::nullopt;
    return kept->value;
}

std::optional<KeptValue> SettingsFile::readKeptValue(qint64 position)
{
    const std::optional<TaggedText> kept = readTagged(position);
    if (!kept)
        return std::nullopt;
    // Only a lone mark counts; otherwise the value goes through numberTextInLocale.
    if (kept->after == QString(kAsTypedMark))
        return KeptValue { kept->value, true };
    return KeptValue { numberTextInLocale(kept->value) };
}

void SettingsFile::writeTaggedText(qint64 position, const QString& value)
{
    writeTagged(position, value, QString());
}

void SettingsFile::writeKeptValue(qint64 position, const KeptValue& value)
{
    // Only a text the reading would turn into a number carries the mark.
    const QString& text = value.text;
    // The text fails to parse now, yet numberTextInLocale would change it, so reading it back
    // would make it a number. A text already refused keeps the mark while it still parses.
    const bool refusedHere = !parseNumber(text) && numberTextInLocale(text) != text;
    const bool asTyped = refusedHere || (value.refused && parseNumber(text));
    writeTagged(position, text, asTyped ? QString(kAsTypedMark) : QString());
}

std::optional<qint16> SettingsFile::readTaggedInt16(qint64 position)
{
    const QByteArray b = readBytes(position, 4);
    // Tag 2 marks a 16-bit integer; any other tag, zeros included, gives no value.
    if (qFromLittleEndian<quint16>(b.constData()) != 2)
        return std::nullopt;
    return qFromLittleEndian<qint16>(b.constData() + 2);
}

void SettingsFile::writeTaggedInt16(qint64 position, qint16 value)
{
    QByteArray b(4, '\0');
    qToLittleEndian<quint16>(2, b.data());
    qToLittleEndian<qint16>(value, b.data() + 2);
    writeBytes(position, b);
}

void SettingsFile::writeRawText(qint64 position, const QString& text)
{
    // No tag or length: the encoded text is cut to the slot, 210 bytes at 791.
    writeBytes(position, toCp1251(text).left(int(slotSize(position))));
}

QByteArray SettingsFile::toCp1251(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            out.append(char(u));
        } else if (u >= 0x0410 && u <= 0x044F) {
            out.append(char(0xC0 + (u - 0x0410)));
        } else {
            int found = -1;
            for (int i = 0; i < 64; ++i) {
                if (kCp1251High[i] == u) {
                    found = i;
                    break;
                }
            }
            // Anything else becomes '?', so each UTF-16 unit always gives exactly one byte.
            out.append(found >= 0 ? char(0x80 + found) : '?');
        }
    }
    return out;
}

QString SettingsFile::fromCp1251(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const unsigned char b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            out.append(QChar(char16_t(b)));
        else if (b >= 0xC0)
            out.append(QChar(char16_t(0x0410 + (b - 0xC0))));
        else
            out.append(QChar(kCp1251High[b - 0x80]));
    }
    return out;
}
