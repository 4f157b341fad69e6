/*
 * Turns the copper window's texts into a rounded result and a designation. Each code table pairs
 * codes with explanation texts; the code lists and text lookups are built from them, and
 * validCodes reuses the lookups to reject any text outside its table. computeCopperPipes checks
 * size, empty boxes, codes and numbers in that order and returns the first failure. It then
 * computes from the ring area and density, rounds, and only then builds the designation, so any
 * failure leaves both texts empty.
 */
#include "rolled/pipes/copper_pipes.h"

#include "common/geometry_helpers.h"
#include "common/number_text.h"
#include "common/result_text.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

struct CodeText {
    const char16_t* code;
    const char16_t* text;
};

const CodeText kPrecision[] = {
    {u"Н", u"Точность изготовления: \nнормальная"},
    {u"П", u"Точность изготовления: \nповышенная"},
    {u"Х", u"Точность изготовления: \nотсутствуют данные"},
};
const CodeText kState[] = {
    {u"М", u"Состояние: мягкое"},
    {u"П", u"Состояние: полутвердое"},
    {u"Т", u"Состояние: твердое"},
    {u"Л", u"Состояние: мягкое повы- \nшенной пластичности"},
    {u"Р", u"Состояние: полутвердое повышенной пластичности"},
    {u"Ч", u"Состояние: твердое повы- \nшенной прочности"},
    {u"Х", u"Состояние: \nотсутствуют данные"},
};
const CodeText kLength[] = {
    {u"НД", u"Длина: немерная"},
    {u"КД", u"Длина: кратная мерной"},
    {u"БТ", u"Длина: в бухтах"},
    {u"ХХ", u"Длина: отсутствуют данные"},
};
// The empty first row makes "no special condition" a known code whose explanation is empty rather
// than missing.
const CodeText kSpecial[] = {
    {u"", u""},
    {u"У", u"трубы в бухтах увеличенной длины"},
    {u"Б", u"трубы повышенной точности по длине"},
    {u"К", u"трубы высокой точности по кривизне"},
};

template <std::size_t N>
QStringList codesOf(const CodeText (&table)[N])
{
    QStringList codes;
    for (const CodeText& row : table)
        codes << QString::fromUtf16(row.code);
    return codes;
}

template <std::size_t N>
std::optional<QString> textOf(const CodeText (&table)[N], const QString& code)
{
    for (const CodeText& row : table) {
        if (code == QString::fromUtf16(row.code))
            return QString::fromUtf16(row.text);
    }
    return std::nullopt;
}

// The special code must also suit the length code: "Б" with "БТ" fails here, although kSpecial
// knows "Б".
bool validCodes(const CopperInput& in)
{
    return copperGrades(in.method).contains(in.grade) && copperPrecisionText(in.precision)
           && copperStateText(in.state) && copperLengthText(in.lengthCode)
           && copperSpecialCodes(in.lengthCode).contains(in.special);
}

} // namespace

const QStringList& copperPrecisionCodes()
{
    static const QStringList codes = codesOf(kPrecision);
    return codes;
}

const QStringList& copperStateCodes()
{
    static const QStringList codes = codesOf(kState);
    return codes;
}

const QStringList& copperLengthCodes()
{
    static const QStringList codes = codesOf(kLength);
    return codes;
}

// With БТ only none or У is allowed, with ХХ all three, and with any other length code none, Б or
// К. The empty entry comes first each time.
QStringList copperSpecialCodes(const QString& lengthCode)
{
    if (lengthCode == u"БТ"_s)
        return {QString(), u"У"_s};
    if (lengthCode == u"ХХ"_s)
        return {QString(), u"У"_s, u"Б"_s, u"К"_s};
    return {QString(), u"Б"_s, u"К"_s};
}

std::optional<QString> copperPrecisionText(const QString& code)
{
    return textOf(kPrecision, code);
}

std::optional<QString> copperStateText(const QString& code)
{
    return textOf(kState, code);
}

std::optional<QString> copperLengthText(const QString& code)
{
    return textOf(kLength, code);
}

std::optional<QString> copperSpecialText(const QString& code)
{
    return textOf(kSpecial, code);
}

QString copperCodeCaption(const QString& explanation)
{
    const QString mark = u": "_s;
    const qsizetype end = explanation.indexOf(mark);
    // "Состояние: мягкое" gives "Состояние: ", keeping the separator; a text without ": " gives an
    // empty string.
    return end < 0 ? QString() : explanation.left(end + mark.size());
}

double copperDensity(const QString& grade)
{
    return grade == copperBrassGrade() ? 8.85 : 8.9;
}

QString copperDesignation(const CopperInput& in)
{
    const bool drawn = in.method == CopperMethod::Drawn;
    const double d = parseTableNumber(in.diameter).value_or(0);
    const double s = parseTableNumber(in.wall).value_or(0);
    QString text = drawn ? u"Труба ДКР"_s : u"Труба ГКР"_s;
    text += in.precision + in.state + u' ';
    // Drawn pipes repeat the wall text as listed. Pressed pipes name the inside diameter instead:
    // 50 with wall 5,0 gives 50 less 10, which is 40.
    text += formatNumber(d) + u'x' + (drawn ? in.wall : formatNumber(d - 2 * s));
    // A length to measure names the length; a typed mass is no length.
    if (in.lengthCode == u"КД"_s && in.mode == CopperMode::MassFromLength)
        text += u'x' + in.amount;
    text += u' ' + in.lengthCode + u' ' + in.grade + in.special + u" ГОСТ 617-90"_s;
    return text;
}

CopperOutcome computeCopperPipes(const CopperInput& in)
{
    CopperOutcome out;
    const auto diameter = parseTableNumber(in.diameter);
    const auto wall = parseTableNumber(in.wall);
    if (!diameter || !wall) {
        out.failure = CopperFailure::NoSize;
        return out;
    }
    if (in.count.isEmpty() || in.amount.isEmpty()) {
        out.failure = CopperFailure::EmptyInput;
        return out;
    }
    if (!validCodes(in)) {
        out.failure = CopperFailure::UnknownCode;
        return out;
    }
    const auto count = parseNonNegative(in.count);
    const auto amount = parseNonNegative(in.amount);
    if (!count || !amount) {
        out.failure = CopperFailure::BadNumber;
        return out;
    }

    const double outer = *diameter;
    const double inner = outer - 2 * *wall;
    const double ring = outer * outer - inner * inner;
    const double rho = copperDensity(in.grade);
    double x = 0;
    if (in.mode == CopperMode::MassFromLength) {
        // Mass in kg from length in mm, since mm³ times g/cm³ is 1e-6 kg. For D 20, wall 2,0, 1000
        // mm, one piece: ring 400 − 256 = 144, and 1e-6 · 8.9 · 1000 · π/4 · 144 ≈ 1.007. That
        // falls in the band below 10, which keeps two decimals.
        x = 1e-6 * rho * *count * *amount * (kPi / 4) * ring;
    } else {
        const double divisor = ring * *count * rho;
        // With the same pipe, 1 kg gives 1e6 · 4/π / 144 / 1 / 8.9 ≈ 993.5 mm. A zero ring (wall
        // 0) or a zero count makes the divisor zero, so x becomes NaN instead of being divided by
        // zero.
        x = divisor > 0 ? 1e6 * (4 * *amount / kPi) / ring / *count / rho : std::nan("");
    }
    const auto result = roundedResultText(x, kCopperRounding);
    // A wall thicker than the diameter makes the ring negative; in mass mode x then drops below
    // zero and is refused here.
    if (!result || x < 0) {
        out.failure = CopperFailure::NotComputable;
        return out;
    }
    out.result = *result;
    out.designation = copperDesignation(in);
    return out;
}
