#include "fasteners/nails/nails.h"

#include "common/number_text.h"
#include "common/result_text.h"
#include "common/rounding.h"
#include "common/sketch_labels.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A label computed from the diameter: Fix(d * factor + 0.5) / divisor.
struct Scaled {
    double factor = 0;
    double divisor = 1;
};

// What sets the head diameter label: a table of the standard looked up by
// the diameter text, else a value scaled from the diameter, else a fixed
// value; "min" after it but for the copper nails.
struct HeadRule {
    Scaled scaled;
    double fixed = 0;
    bool min = true;
};

struct KindRow {
    NailKind kind;
    const char16_t* name;
    const char16_t* letter; // in the designation of 4028-63 and 4034-63
    double factor; // of the mass (fluted nails are lighter)
    bool fluted; // section A-A with its size and radii
    NailMassTable table; // mass table of 4034-63
    Scaled height; // head height; zero factor: the standard's
    bool headTwiceShank = false; // the head diameter twice the shank's, before any table
};

// The kinds in the order of the kind list.
constexpr KindRow k4028Kinds[] = {
    { NailKind::FlatHead, u"с плоской головкой", u"П", 1, false, NailMassTable::Main, {}, true },
    { NailKind::Round, u"круглые", u"К", 1, false, NailMassTable::Main, {} },
    { NailKind::Fluted, u"трефовые", u"Т", 0.85, true, NailMassTable::Main, {} },
    { NailKind::FlutedBridged, u"трефовые с перемычками", u"ТП", 0.88, true, NailMassTable::Main, {} },
};
constexpr KindRow k4034Kinds[] = {
    { NailKind::FlatHead, u"с плоской головкой", u"П", 1, false, NailMassTable::Main, { 25, 100 } },
    { NailKind::ConicalHead, u"с конической головкой", u"К", 1, false, NailMassTable::Conical, { 60, 100 } },
};

struct StandardRow {
    NailStandard standard;
    const char16_t* name;
    const char16_t* title;
    std::span<const KindRow> kinds;
    HeadRule head;
    Scaled height;
    double fixedHeight; // 9870-61: the same height for every size
    int fixedLength; // 4030-63: the label shows this length
    const char16_t* designation; // before the size
};

constexpr StandardRow kStandards[] = {
    { NailStandard::G4028, u"4028-63", u"Гвозди строительные. Конструкция и размеры", k4028Kinds, {}, { 6, 10 }, 0, 0,
        u"Гвозди" },
    { NailStandard::G4029, u"4029-63", u"Гвозди толевые круглые. Конструкция и размеры", {}, { { 25, 10 } },
        { 25, 100 }, 0, 0, u"Гвозди" },
    { NailStandard::G4030, u"4030-63", u"Гвозди кровельные. Конструкция и размеры", {}, { {}, 8 }, { 6, 10 }, 0, 40,
        u"Гвозди" },
    { NailStandard::G4032, u"4032-63", u"Гвозди отделочные круглые. Конструкция и размеры", {}, { { 18, 10 } },
        { 60, 100 }, 0, 0, u"Гвозди" },
    { NailStandard::G4033, u"4033-63", u"Гвозди обойные круглые. Конструкция и размеры", {}, { { 25, 10 } },
        { 40, 100 }, 0, 0, u"Гвозди" },
    { NailStandard::G4034, u"4034-63", u"Гвозди тарные круглые. Конструкция и размеры", k4034Kinds, {}, {}, 0, 0,
        u"Гвозди" },
    { NailStandard::G4035, u"4035-63", u"Гвозди формовочные круглые. Конструкция и размеры", {}, {}, { 60, 100 }, 0, 0,
        u"Гвозди" },
    { NailStandard::G6750, u"6750-75", u"Гвозди медные для судостроения. Технические условия", {}, { {}, 0, false },
        { 60, 100 }, 0, 0, u"Гвоздь медный" },
    { NailStandard::G9870, u"9870-61",
        u"Гвозди проволочные оцинкованные для асбестоцементной кровли. Технические условия", {}, { {}, 12 }, {}, 1.8, 0,
        u"Гвозди" },
};

int standardIndex(const QString& standard)
{
    for (int i = 0; i < int(std::size(kStandards)); ++i) {
        if (standard == QStringView(kStandards[i].name))
            return i;
    }
    return -1;
}

// The row of a kind among a standard's kinds; none for a kind it lacks.
const KindRow* kindOf(const StandardRow& standard, NailKind kind)
{
    for (const KindRow& row : standard.kinds) {
        if (row.kind == kind)
            return &row;
    }
    return nullptr;
}

std::optional<double> sizeOf(std::span<const NailSizeRow> rows, const QString& diameter)
{
    for (const NailSizeRow& row : rows) {
        if (diameter == QStringView(row.diameter))
            return row.size;
    }
    return std::nullopt;
}

std::optional<double> massOf(std::span<const NailMassRow> rows, const QString& diameter, const QString& length)
{
    for (const NailMassRow& row : rows) {
        if (diameter == QStringView(row.diameter) && length == QString::number(row.length))
            return row.mass;
    }
    return std::nullopt;
}

double scaled(const Scaled& rule, double d) { return roundTo(d * rule.factor, 0) / rule.divisor; }

QString text(double value) { return formatNumber(value); }

// The size labels over the nails' sketches; the fluted nails' alone show
// the flute's section and its radius, twice.
enum class NailLabel { HeadDiameter, ShankDiameter, FluteSection, FluteRadius, HeadHeight, Length, SecondFluteRadius };
constexpr auto kNailLabelNames = labelNames<NailLabel>({
    { NailLabel::HeadDiameter, 0 },
    { NailLabel::ShankDiameter, 1 },
    { NailLabel::FluteSection, 2 },
    { NailLabel::FluteRadius, 3 },
    { NailLabel::HeadHeight, 4 },
    { NailLabel::Length, 5 },
    { NailLabel::SecondFluteRadius, 6 },
});

} // namespace

const QStringList& nailStandards()
{
    static const QStringList names = [] {
        QStringList list;
        for (const StandardRow& row : kStandards)
            list << QString::fromUtf16(row.name);
        return list;
    }();
    return names;
}

QString nailTitle(const QString& standard)
{
    const int index = standardIndex(standard);
    return index < 0 ? QString() : QString::fromUtf16(kStandards[index].title);
}

QStringList nailKinds(const QString& standard)
{
    QStringList kinds;
    const int index = standardIndex(standard);
    if (index >= 0) {
        for (const KindRow& kind : kStandards[index].kinds)
            kinds << QString::fromUtf16(kind.name);
    }
    return kinds;
}

std::optional<NailKind> nailKindAt(const QString& standard, int place)
{
    const int index = standardIndex(standard);
    if (index < 0 || place < 0 || place >= int(kStandards[index].kinds.size()))
        return std::nullopt;
    return kStandards[index].kinds[std::size_t(place)].kind;
}

std::optional<NailDiameters> nailDiameters(const QString& standard, std::optional<NailKind> kind)
{
    const int index = standardIndex(standard);
    for (const NailDiameterRow& row : nailDiameterRows()) {
        if (index < 0 || row.standard != kStandards[index].standard || (row.kind && row.kind != kind))
            continue;
        NailDiameters out { row.sketch, {} };
        for (const char16_t* d : row.diameters)
            out.diameters << QString::fromUtf16(d);
        return out;
    }
    return std::nullopt;
}

QStringList nailLengths(const QString& standard, const QString& diameter)
{
    QStringList lengths;
    const int index = standardIndex(standard);
    // 4034-63 lists the lengths of its flat nails, and those of the conical
    // ones for a diameter only they have.
    if (index < 0)
        return lengths;
    for (const NailMassTable table : { NailMassTable::Main, NailMassTable::Conical }) {
        for (const NailMassRow& row : nailMasses(kStandards[index].standard, table)) {
            if (diameter == QStringView(row.diameter))
                lengths << QString::number(row.length);
        }
        if (!lengths.isEmpty())
            break;
    }
    return lengths;
}

NailsOutcome computeNails(const NailsInput& input)
{
    NailsOutcome out;
    const int index = standardIndex(input.standard);
    if (index < 0)
        return out;
    const StandardRow& standard = kStandards[index];

    const KindRow* kind = nullptr;
    if (!standard.kinds.empty()) {
        kind = input.kind ? kindOf(standard, *input.kind) : nullptr;
        if (!kind) {
            out.failure = NailsFailure::UnknownKind;
            return out;
        }
    }

    // The diameter and the length are entries of their lists ("1," cut from
    // "1,2" is none); a diameter without lengths keeps the length text.
    const std::optional<NailDiameters> offered = nailDiameters(input.standard, input.kind);
    if (!offered || !offered->diameters.contains(input.diameter)) {
        out.failure = NailsFailure::UnknownDiameter;
        return out;
    }
    const QStringList lengths = nailLengths(input.standard, input.diameter);
    if (!lengths.isEmpty() && !lengths.contains(input.length)) {
        out.failure = NailsFailure::UnknownLength;
        return out;
    }

    const std::optional<double> d = parseTableNumber(input.diameter);
    const std::optional<double> length = parseTableNumber(input.length);
    if (!d || !length) {
        out.failure = NailsFailure::BadSize;
        return out;
    }

    // Labels of the drawing and the designation, from the texts on screen;
    // a size whose labels cannot be written in plain decimals has none.
    std::optional<double> head;
    if (kind && kind->headTwiceShank)
        head = 2 * *d;
    else if (const std::optional<double> fromTable = sizeOf(nailHeads(standard.standard), input.diameter))
        head = fromTable;
    else if (standard.head.scaled.factor > 0)
        head = scaled(standard.head.scaled, *d);
    else if (standard.head.fixed > 0)
        head = standard.head.fixed;
    const Scaled height = kind && kind->height.factor > 0 ? kind->height : standard.height;
    const std::optional<QString> headText = head ? plainNumberText(*head) : std::optional<QString>(QString());
    const std::optional<QString> shank = plainNumberText(*d);
    const std::optional<QString> heightText
        = plainNumberText(standard.fixedHeight > 0 ? standard.fixedHeight : scaled(height, *d));
    const std::optional<QString> lengthText = plainNumberText(*length);
    const std::optional<QString> radius = plainNumberText(scaled({ 10.0 / 2, 10 }, *d));
    if (!headText || !shank || !heightText || !lengthText || !radius) {
        out.failure = NailsFailure::BadSize;
        return out;
    }
    const QString min = u"min"_s;
    using L = NailLabel;
    auto labels = namedLabels<kNailLabelNames>(out.labels, &out.shown);
    if (head)
        labels[L::HeadDiameter] = u"ф"_s + *headText + (standard.head.min ? min : QString());
    labels[L::ShankDiameter] = u"ф"_s + *shank;
    labels[L::HeadHeight] = *heightText + min;
    labels[L::Length] = standard.fixedLength > 0 ? QString::number(standard.fixedLength) : *lengthText;
    if (kind && kind->fluted) {
        labels[L::FluteSection] = text(sizeOf(nailSections(), input.diameter).value_or(0));
        labels[L::FluteRadius] = u"R"_s + *radius;
        labels[L::SecondFluteRadius] = labels[L::FluteRadius];
        labels.show({ L::FluteSection, L::FluteRadius, L::SecondFluteRadius });
    }
    QString designation = QString::fromUtf16(standard.designation) + u' ';
    if (kind)
        designation += QString::fromUtf16(kind->letter) + u' ';
    out.designation = designation + input.diameter + u'х' + input.length + u" ГОСТ "_s + input.standard;

    // The mass: only for a size of the table.
    const std::optional<double> mass1000
        = massOf(nailMasses(standard.standard, kind ? kind->table : NailMassTable::Main), input.diameter, input.length);
    if (!mass1000) {
        out.failure = NailsFailure::NoSize;
        return out;
    }
    const std::optional<double> quantity = parseNonNegative(input.quantity);
    if (!quantity) {
        out.failure = NailsFailure::NoQuantity;
        return out;
    }
    const double factor = kind ? kind->factor : 1;
    const std::optional<QString> mass = significantText(factor * (*mass1000 * *quantity / 1000));
    if (!mass) {
        out.failure = NailsFailure::MassNotShown;
        return out;
    }
    out.mass = *mass;
    out.failure = NailsFailure::None;
    return out;
}
