/*
 * Computes the deposited metal of the pipe corner joints У5, У7 and У8 and the electrodes and wire
 * it takes. pipeConditions proposes sizes from the wall and diameter texts: the inner leg, gap,
 * bulge, and flange or bevel. pipeWeldVolume turns those sizes into a weld volume. computePipeWeld
 * reads every input, checks it in a fixed order, and converts the volume into masses using the
 * density, the electrode factor, the position factor and the process factor. The list functions
 * supply the window's choices from these tables.
 */
#include "welding/pipe_joints.h"

#include "common/number_text.h"
#include "common/result_text.h"
#include "common/keyed_rows.h"
#include "welding/electrode_catalogue.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979;

struct JointMaterial {
    const char16_t* name;
    double density; // g/cm³
    // The electrode factor used for this material when no brand is given.
    double factor;
};

const JointMaterial kJointMaterials[] = {
    { u"Алюминий", 2.7, 2 },
    { u"Бронза", 7.6, 1.4 },
    { u"Латунь", 8.5, 1.4 },
    { u"Медь", 8.94, 1.6 },
    { u"Никель", 8.9, 1.7 },
    { u"Сталь", 7.85, 1.7 },
    { u"Чугун", 7.4, 1.8 },
};

struct NamedPosition {
    const char16_t* name;
    double factor;
};

const NamedPosition kJointPositions[] = {
    { u"Вертикальное", 1.1 },
    { u"Горизонтальное", 1.1 },
    { u"Нижнее", 1 },
    { u"Полувертикальное", 1.05 },
    { u"Потолочное", 1.2 },
};

struct Process {
    const char16_t* name;
    double factor;
    const char16_t* caption;
};

// The process factor scales the wire mass against the electrode mass: wire = electrodes × process
// factor / electrode factor.
const Process kProcesses[] = {
    { u"в угл.газе сплош.", 1.1,
        u" сварка дуговая плавящимся электродом, механизированная, в углекислом газе   сплошной проволокой (ГОСТ "
        u"14771-76; 23518-79)" },
    { u"в угл.газе порошк.", 1.25,
        u" сварка дуговая плавящимся электродом, механизированная, в углекислом газе порошковой проволокой" },
    { u"открытой дугой", 1.3,
        u" сварка дуговая плавящимся электродом, механизированная, открытой дугой порошковой проволокой" },
    { u"под флюсом (м)", 1.06,
        u" сварка дуговая плавящимся электродом, механизированная, под флюсом (ГОСТ 8713-79) сварочной "
        u"электродной проволокой " },
    { u"в инертных газ. (м)", 1.15,
        u" сварка дуговая плавящимся электродом, механизи- рованная, в среде инертных газов (ГОСТ 14806-80; "
        u"27580-88) сварочной электродной проволокой " },
    { u"под флюсом (а)", 1.03,
        u" сварка дуговая плавящимся электродом, автоматическая под флюсом (ГОСТ 8713-79) сварочной электродной "
        u"проволокой " },
    { u"в инертных газ. (а)", 1.04,
        u" сварка дуговая плавящимся электродом, автома- тическая в среде инертных газов (ГОСТ 14806-80; "
        u"27580-88) сварочной электродной проволокой " },
    { u"газовая", 1.15, u"сварка газовая (ГОСТ 16037-80) сварочной присадочной проволокой " },
};

// The diameters offered, as list texts with decimal commas.
const char* const kDiameters[] = { "14", "15", "16", "18", "20", "21,3", "22", "25", "26,9", "28", "30", "31,8", "32",
    "33,7", "35", "38", "40", "42", "42,4", "44,5", "45", "48,3", "50", "51", "54", "57", "60", "60,3", "63,5", "68",
    "70", "73", "76", "82,5", "83", "89", "95", "102", "104", "108", "114", "121", "127", "133", "140", "146", "152",
    "159", "165", "168", "178", "180", "194", "203", "219", "245", "273", "299", "324", "325", "351", "356", "377",
    "402", "406", "426", "450", "457", "465", "480", "500", "508", "530", "550" };

const char16_t kCornerJoint5[] = u"У5";
const char16_t kCornerJoint7[] = u"У7";
const char16_t kCornerJoint8[] = u"У8";

// Bevel f and bulge g of У7 and У8 by the diameter; a diameter equal to a
// bound belongs to the lower band.
struct BevelBand {
    double upTo;
    double bevel;
    double bulge;
};

// Worked example: d = 57 falls in {57, 3, 1} and d = 58 falls in {159, 4, 1.5}. Any d above 325
// uses kBevelBeyond.
const BevelBand kBevelBands[] = {
    { 25, 2, 1 },
    { 57, 3, 1 },
    { 159, 4, 1.5 },
    { 194, 5, 1.5 },
    { 219, 6, 1.5 },
    { 245, 7, 2 },
    { 325, 8, 2 },
};
// Taken only when no band holds the diameter, so its bound is never read.
constexpr BevelBand kBevelBeyond = { 0, 9, 3 };

QString text(double value)
{
    return formatNumber(value);
}

} // namespace

QStringList pipeJointNames()
{
    return { QString::fromUtf16(kCornerJoint5), QString::fromUtf16(kCornerJoint7), QString::fromUtf16(kCornerJoint8) };
}

QStringList pipeMaterials()
{
    return keysOf(kJointMaterials, &JointMaterial::name);
}

QStringList pipePositions()
{
    return keysOf(kJointPositions, &NamedPosition::name);
}

QStringList pipeDiameters()
{
    QStringList items;
    for (const char* d : kDiameters)
        items << QString::fromLatin1(d);
    return items;
}

QStringList pipeWalls()
{
    QStringList items;
    // Whole walls from 2 to 15, fourteen entries.
    for (int s = 2; s <= 15; ++s)
        items << QString::number(s);
    return items;
}

QStringList wireProcesses()
{
    return keysOf(kProcesses, &Process::name);
}

std::optional<QString> wireProcessCaption(const QString& process)
{
    if (const Process* row = findKeyed(kProcesses, &Process::name, process))
        return QString::fromUtf16(row->caption);
    return std::nullopt;
}

std::optional<PipeConditions> pipeConditions(const QString& joint, const QString& wall, const QString& diameter,
                                             const QString& flange, bool flangeTyped)
{
    const bool u5 = joint == QStringView(kCornerJoint5);
    // Any text other than the three designations gives no conditions.
    if (!u5 && joint != QStringView(kCornerJoint7) && joint != QStringView(kCornerJoint8))
        return std::nullopt;
    const std::optional<double> s = parseNumber(wall);
    const std::optional<double> d = parseNumber(diameter);
    if (!s || !d)
        return std::nullopt;
    PipeConditions out;
    // The inner leg is the wall capped at 3: a wall of 2 gives 2, a wall of 5 gives 3.
    out.innerLeg = text(*s > 3 ? 3 : *s);
    if (u5) {
        const std::optional<double> s1 = parseNumber(flange);
        if (!s1)
            return std::nullopt;
        // A typed positive flange is kept as typed; otherwise twice the wall is proposed, so a
        // wall of 4 gives 8.
        out.flangeKept = flangeTyped && *s1 > 0;
        out.flangeOrBevel = out.flangeKept ? flange : text(2 * *s);
        // The gap for У5 by diameter: above 194 it is 1.5, above 45 it is 1, otherwise 0.5. For
        // example, d = 57 gives 1.
        out.gap = text(*d > 194 ? 1.5 : *d > 45 ? 1 : 0.5);
        // The bulge by wall: above 10 it is 3, above 6 it is 2, above 3 it is 1.5, otherwise 1.
        // For example, a wall of 8 gives 2.
        out.bulge = text(*s > 10 ? 3 : *s > 6 ? 2 : *s > 3 ? 1.5 : 1);
        return out;
    }
    // For У7 and У8 the middle gap band starts above 57, not above 45, so d = 50 gives 0.5 here
    // but 1 for У5.
    out.gap = text(*d > 194 ? 1.5 : *d > 57 ? 1 : 0.5);
    BevelBand band = kBevelBeyond;
    for (const BevelBand& row : kBevelBands) {
        // Takes the first band whose bound is not below d, so d = 219 gets {219, 6, 1.5}.
        if (!(*d > row.upTo)) {
            band = row;
            break;
        }
    }
    out.flangeOrBevel = text(band.bevel);
    out.bulge = text(band.bulge);
    return out;
}

double pipeWeldVolume(const QString& joint, double d, double s, double b, double g, double flangeOrBevel,
                      double angleDeg, double innerLeg, double lowerBulge)
{
    // The bevel angle in degrees as a tangent; for У5 the angle is 0 and t is not read.
    const double t = std::tan(kPi * angleDeg / 180);
    if (joint == QStringView(kCornerJoint5)) {
        // For У5 the outer leg is the wall plus one. Each term pairs an area of the section with a
        // diameter, so π times it is the volume of that ring around the pipe.
        const double k = s + 1;
        const double k1 = innerLeg;
        return kPi
            * (b * (flangeOrBevel - k1) * (d + b) + (k * k / 2 + 1.05 * k * g) * (d + k)
                + (k1 * k1 / 2 + 1.05 * k1 * g) * (d - k1));
    }
    if (joint == QStringView(kCornerJoint7)) {
        // For У7 the outer leg is the bevel plus one, and the bevel's sloped part adds the (k −
        // 1)² t term.
        const double k = flangeOrBevel + 1;
        const double k1 = innerLeg;
        return kPi
            * (b * (4 + (k - 1) * t) * (d + b) + (k - 1) * (k - 1) / 2 * t * (d + b + k - 1)
                + (k * k / 2 + 1.05 * k * g) * (d + k) + (k1 * k1 / 2 + 1.05 * k1 * g) * (d - k1));
    }
    // For У8 the outer leg is the inner leg, and the final term is the lower bulge g1 over the
    // width b + f + 4.
    const double k = innerLeg;
    const double f = flangeOrBevel;
    return kPi
        * (b * (4 + (k - 1) * t) * (d + b) + (k - 1) * (k - 1) * t * (d + b + k - 1)
            + (k * k / 2 + 1.05 * k * g) * (d + k) + 0.75 * (b + f + 4) * lowerBulge * (d + b + f));
}

PipeWeldOutcome computePipeWeld(const PipeWeldInput& input)
{
    PipeWeldOutcome out;
    const bool u5 = input.joint == QStringView(kCornerJoint5);
    const bool u7 = input.joint == QStringView(kCornerJoint7);
    const bool u8 = input.joint == QStringView(kCornerJoint8);
    const bool known = u5 || u7 || u8;
    const JointMaterial* material = findKeyed(kJointMaterials, &JointMaterial::name, input.material);
    const NamedPosition* position = findKeyed(kJointPositions, &NamedPosition::name, input.position);
    const Process* process = findKeyed(kProcesses, &Process::name, input.process);
    double factor = material ? material->factor : 1;
    // A given brand's factor replaces the material's. An unknown brand gives 0, which is refused
    // only after the leg has been set.
    if (!input.brand.isEmpty())
        factor = electrodeFactor(input.brand);

    // No size of a joint measures below zero.
    const std::optional<double> d = parseNonNegative(input.diameter);
    const std::optional<double> s = parseNonNegative(input.wall);
    const std::optional<double> b = parseNonNegative(input.gap);
    const std::optional<double> g = parseNonNegative(input.bulge);
    const std::optional<double> n = parseNonNegative(input.count);
    const std::optional<double> f = parseNonNegative(input.flangeOrBevel);
    // The angle is read only by the bevelled joints, g1 only by У8. A bevel
    // angle lies strictly between 0° and 90°: at 90° its tangent grows
    // without bound and beyond it turns negative.
    // У5 reads no angle: 0.
    double angle = 0;
    bool angleRead = true;
    // Only У7 and У8 read an angle; for an unknown joint none is read and angleRead stays true.
    if (known && !u5) {
        const std::optional<double> typed = parseNumber(input.angle);
        angleRead = typed && *typed > 0 && *typed < 90;
        angle = typed.value_or(0);
    }
    const std::optional<double> leg = parseNonNegative(input.innerLeg);
    const std::optional<double> g1 = u8 ? parseNonNegative(input.lowerBulge) : std::optional<double>(0);
    // Unreadable or negative sizes are reported before an unknown joint, so an edited joint with a
    // bad size reports InputError.
    if (!d || !s || !b || !g || !n || !f || !angleRead || !leg || !g1) {
        out.failure = PipeWeldFailure::InputError;
        return out;
    }
    // A joint edited into no entry stops the run once its inputs are read.
    if (!known) {
        out.failure = PipeWeldFailure::UnknownJoint;
        return out;
    }
    // The diameter must be at least twice the wall; for example d = 14 with a wall of 8 fails.
    if (*d < 2 * *s) {
        out.failure = PipeWeldFailure::WallTooThick;
        return out;
    }
    const double volume = pipeWeldVolume(input.joint, *d, *s, *b, *g, *f, angle, *leg, *g1);
    // The leg shown for each joint: s + 1 for У5, f + 1 for У7 and b + f + 4 for У8. For example,
    // b = 1 and f = 3 give 8.
    const double legValue = u5 ? *s + 1 : u7 ? *f + 1 : *b + *f + 4;
    const std::optional<QString> legText = plainNumberText(legValue);
    if (!legText) {
        out.failure = PipeWeldFailure::InputError;
        return out;
    }
    out.leg = *legText;
    // out.leg is already filled when UnknownEntry or a later failure is returned.
    if (!material || !position || !process) {
        out.failure = PipeWeldFailure::UnknownEntry;
        return out;
    }
    // A zero factor comes from an unknown brand and would divide the wire mass by zero.
    if (factor == 0) {
        out.failure = PipeWeldFailure::InputError;
        return out;
    }
    // The mass of one joint: with the volume in mm³ and the density in g/cm³, dividing by 1e6
    // gives kilograms.
    const double mass = volume * material->density * factor * position->factor / 1e6;
    const std::optional<QString> electrodes = roundedResultText(mass * *n, 3);
    // Worked example: steel with no brand has a factor of 1.7, and in CO₂ with solid wire the
    // process factor is 1.1, so the wire is 1.1 / 1.7 ≈ 0.65 of the electrode mass, times the
    // joint count n.
    const std::optional<QString> wire = roundedResultText(mass * process->factor / factor * *n, 3);
    if (!electrodes || !wire || !isUsableNumber(volume)) {
        out.failure = PipeWeldFailure::InputError;
        return out;
    }
    out.electrodes = *electrodes;
    out.wire = *wire;
    return out;
}
