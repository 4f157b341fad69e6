// Lock washers whose rows carry the mass of 1000 steel washers: multi-tab
// washers 11872-89 in a light and a normal series, and the tab and nose
// washers 13463-77 to 13466-77. The mass is scaled to the count and to the
// grade's density.
#include "common/fixed_row.h"
#include "common/input_helpers.h"
#include "common/number_text.h"
#include "fasteners/washers/washers_procedures.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Fields cut from a row, columns first..last; a diameter is captioned "ф".
struct Field {
    int first, last;
    bool diameter = false;
};

// The designation's size: a second-choice size "(14)" is written 14.
QString sizeText(const QString& size)
{
    return size.startsWith(u'(') ? formatNumber(washerSizeNumber(size).value_or(0)) : size;
}

// The mass of the count in the grade from the mass of 1000 steel pieces.
void finishLockMass(WashersOutcome& out, const WashersInput& input, double mass1000)
{
    const std::optional<double> count = washerCount(out, input);
    if (!count)
        return;
    finishWasherMass(out, ((*count * (mass1000 / 1000)) / kSteelDensity) * washerDensityOf(input));
}

// Places of the multi-tab washer's labels for executions 1 and 2, twips.
constexpr std::array<QPoint, 7> kMultiTabPlaces[2] = {
    { { { 120, 1460 }, { -120, 2250 }, { 1080, 1740 }, { 1200, 2040 }, { 1440, 2430 }, { 2640, 400 }, { 2880, 720 } } },
    { { { 120, 1460 }, { -120, 2250 }, { 2880, 2320 }, { 1080, 2430 }, { 1560, 660 }, { 2760, 2640 }, { 3120, 180 } } },
};

// Label places of the tab and nose washers, twips.
constexpr std::array<QPoint, 7> kTabPlaces
    = { { { 720, 160 }, { 2400, 400 }, { 480, 600 }, { 360, 2300 }, { 1320, 2300 }, { 2400, 760 }, { 2520, 2300 } } };
constexpr std::array<QPoint, 8> kNosePlaces = { { { 2040, 300 }, { 120, 600 }, { 2520, 720 }, { 210, 2100 },
    { 870, 2300 }, { 2040, 2360 }, { 2640, 1800 }, { 2880, 2360 } } };

// The fields shown by labels 0.. of the tab washers (the row of size 5 of
// 13463-77 holds a lug length of three characters, which shifts the
// thickness) and of the nose washers.
constexpr std::array<Field, 7> kTabFields
    = { { { 13, 14 }, { 5, 7, true }, { 1, 4, true }, { 8, 9 }, { 10, 12 }, { 15, 16 }, { 17, 19 } } };
constexpr std::array<Field, 7> kLongTabFields
    = { { { 13, 14 }, { 5, 7, true }, { 1, 4, true }, { 8, 9 }, { 10, 12 }, { 15, 17 }, { 18, 20 } } };
constexpr std::array<Field, 8> kNoseFields
    = { { { 5, 7, true }, { 1, 4, true }, { 20, 23 }, { 8, 10 }, { 11, 13 }, { 17, 19 }, { 14, 16 }, { 24, 26 } } };

// Shows the fields of the row over the labels; false where one is no number.
template <std::size_t N>
bool showFields(
    WashersOutcome& out, const QString& row, const std::array<Field, N>& fields, const std::array<QPoint, N>& places)
{
    for (std::size_t i = 0; i < N; ++i) {
        const std::optional<double> value = readColumns(row, fields[i].first, fields[i].last);
        if (!value)
            return false;
        showWasherLabel(out, int(i), places[i].x(), places[i].y(),
            fields[i].diameter ? diameterCaption(*value) : formatNumber(*value));
    }
    return true;
}

// The mass of 1000 in the last five characters of the row.
std::optional<double> lastFive(const QString& row) { return readColumns(row, int(row.size()) - 4, int(row.size())); }

} // namespace

void computeMultiTabWasher(WashersOutcome& out, const WashersInput& input)
{
    const WasherRow* row = findWasherRow(multiTabWasherRows(), input.size);
    if (!row) {
        out.failure = WashersFailure::NoChoice;
        return;
    }
    const QString text = QString::fromUtf16(row->row);
    const bool light = input.type == 0;
    const bool second = input.execution != 0;
    // Thickness, the two depths of the bent part, hole, root diameter and
    // tab width of the series, outer diameter, size across the hole, mass
    // of 1000 of the series.
    const std::array<std::optional<double>, 9> v
        = { readColumns(text, 32, 34), readColumns(text, 26, 28), readColumns(text, 29, 31), readColumns(text, 1, 4),
              light ? readColumns(text, 8, 11) : readColumns(text, 16, 18),
              light ? readColumns(text, 12, 15) : readColumns(text, 19, 22), readColumns(text, 5, 7),
              readColumns(text, 23, 25), light ? readColumns(text, 35, 41) : readColumns(text, 42, 47) };
    for (std::size_t i = 0; i < 9; ++i) {
        if (!v[i]) {
            out.failure = WashersFailure::NoChoice;
            return;
        }
    }
    const auto& places = kMultiTabPlaces[second ? 1 : 0];
    const QStringList captions
        = { formatNumber(*v[0]), formatNumber(*v[1]) + u'-' + formatNumber(*v[2]), diameterCaption(*v[3]),
              diameterCaption(*v[4]), formatNumber(*v[5]), diameterCaption(*v[6]), formatNumber(*v[7]) };
    for (int i = 0; i < 7; ++i)
        showWasherLabel(out, i, places[std::size_t(i)].x(), places[std::size_t(i)].y(), captions[i]);

    const QString execution = second ? (light ? u"2."_s : u"2"_s) : QString();
    const QString series = light ? QString() : u"Н."_s;
    out.designation = u"Шайба "_s + execution + series + sizeText(input.size) + u'.' + washerCode(input)
        + u" ГОСТ 11872-89"_s;
    finishLockMass(out, input, *v[8]);
}

void computeTabOrNoseWasher(WashersOutcome& out, const WashersInput& input)
{
    const bool nose = input.standard >= 10;
    const bool full = input.standard == 8 || input.standard == 10;
    const std::span<const WasherRow> rows = nose ? (full ? noseWasherRows() : reducedNoseWasherRows())
                                                 : (full ? tabWasherRows() : reducedTabWasherRows());
    const WasherRow* row = findWasherRow(rows, input.size);
    if (!row) {
        out.failure = WashersFailure::NoChoice;
        return;
    }
    const QString text = QString::fromUtf16(row->row);
    const bool shown = nose ? showFields(out, text, kNoseFields, kNosePlaces)
                            : showFields(out, text, text.size() > 24 ? kLongTabFields : kTabFields, kTabPlaces);
    const std::optional<double> mass1000 = lastFive(text);
    if (!shown || !mass1000) {
        out = WashersOutcome { WashersFailure::NoChoice, out.sketch };
        return;
    }
    static const char16_t* const kStandards[]
        = { u" ГОСТ 13463-77", u" ГОСТ 13464-77", u" ГОСТ 13465-77", u" ГОСТ 13466-77" };
    const QString execution = input.execution != 0 ? u"2."_s : QString();
    out.designation = u"Шайба "_s + execution + sizeText(input.size) + u'.' + washerCode(input)
        + QString::fromUtf16(kStandards[input.standard - 8]);
    finishLockMass(out, input, *mass1000);
}
