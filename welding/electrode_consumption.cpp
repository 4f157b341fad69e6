/*
 * Holds the electrode consumption tables and computes a mass from them. Each joint row names one
 * column of kThicknessRows and the thickness texts offered for it, while the position and grade
 * tables supply factors. computeElectrodeConsumption looks up every chosen text and leaves the
 * mass empty if any lookup fails. Otherwise it scales the table's kilograms per metre by the
 * length in millimetres, the weld kind, the position and the grade relative to 1.7, then rounds by
 * kMassRounding. weldJoints builds its list once, on its first call, and findWeldJoint returns
 * pointers into that list.
 */
#include "welding/electrode_consumption.h"

#include "common/number_text.h"
#include "common/result_text.h"
#include "common/rounding.h"
#include "common/keyed_rows.h"

#include <array>
#include <span>
#include <optional>

namespace {

using Cell = std::optional<double>;

// Kilograms of electrodes per metre of continuous weld in the flat position,
// grade factor 1,7, by thickness in mm. Each column is named after the first
// joint that reads it: a butt (С), tee (Т) or corner (У) joint by its
// number. A column the row leaves out lacks that thickness (no value).
struct ThicknessRow {
    int mm;
    // Every column defaults to no value, so a row that leaves a column out in its designated
    // initializer lacks that thickness.
    Cell butt2 {}, butt7 {}, butt8 {}, butt12 {}, butt21 {}, butt25 {}, corner10 {}, butt17 {}, butt15 {}, tee7 {};
};
using Column = Cell ThicknessRow::*;

// clang-format off
const ThicknessRow kThicknessRows[] = {
    { .mm = 1, .butt2 = 0.06 },
    { .mm = 2, .butt2 = 0.12, .butt7 = 0.27 },
    { .mm = 3, .butt2 = 0.15, .butt7 = 0.32, .butt8 = 0.16, .butt12 = 0.23, .butt21 = 0.23, .corner10 = 0.25, .butt17 = 0.16, .tee7 = 0.25 },
    { .mm = 4, .butt2 = 0.28, .butt7 = 0.38, .butt8 = 0.22, .butt12 = 0.29, .butt21 = 0.29, .corner10 = 0.37, .butt17 = 0.22, .tee7 = 0.37 },
    { .mm = 5, .butt7 = 0.54, .butt8 = 0.3, .butt12 = 0.38, .butt21 = 0.37, .corner10 = 0.51, .butt17 = 0.29, .tee7 = 0.52 },
    { .mm = 6, .butt8 = 0.39, .butt12 = 0.47, .butt21 = 0.46, .corner10 = 0.62, .butt17 = 0.38, .tee7 = 0.63 },
    { .mm = 8, .butt8 = 0.61, .butt12 = 0.69, .butt21 = 0.67, .butt25 = 0.5, .corner10 = 0.83, .butt17 = 0.59, .butt15 = 0.51, .tee7 = 0.85 },
    { .mm = 10, .butt8 = 0.91, .butt12 = 1.01, .butt21 = 0.96, .butt25 = 0.66, .corner10 = 1.11, .butt17 = 0.86, .butt15 = 0.68, .tee7 = 1.14 },
    { .mm = 12, .butt8 = 1.23, .butt12 = 1.33, .butt21 = 1.27, .butt25 = 0.84, .corner10 = 1.49, .butt17 = 1.17, .butt15 = 0.87, .tee7 = 1.56 },
    { .mm = 14, .butt8 = 1.66, .butt12 = 1.79, .butt21 = 1.63, .butt25 = 1.05, .corner10 = 1.85, .butt17 = 1.53, .butt15 = 1.09, .tee7 = 1.99 },
    { .mm = 16, .butt8 = 2.13, .butt12 = 2.25, .butt21 = 2.12, .butt25 = 1.35, .corner10 = 2.32, .butt17 = 2, .butt15 = 1.4, .tee7 = 2.45 },
    { .mm = 18, .butt8 = 2.62, .butt12 = 2.74, .butt21 = 2.59, .butt25 = 1.61, .corner10 = 2.89, .butt17 = 2.26, .butt15 = 1.68, .tee7 = 3.04 },
    { .mm = 20, .butt8 = 3.16, .butt12 = 3.29, .butt21 = 3.1, .butt25 = 1.93, .corner10 = 3.4, .butt17 = 3, .butt15 = 2.01, .tee7 = 3.59 },
    { .mm = 22, .butt8 = 3.76, .butt12 = 3.89, .butt21 = 3.66, .butt25 = 2.24, .corner10 = 3.96, .butt17 = 3.54, .butt15 = 2.34, .tee7 = 4.19 },
    { .mm = 24, .butt8 = 4.42, .butt12 = 4.54, .butt21 = 4.28, .butt25 = 2.58, .corner10 = 4.69, .butt17 = 4.15, .butt15 = 2.7, .tee7 = 4.95 },
    { .mm = 26, .butt8 = 5.12, .butt12 = 5.25, .butt21 = 4.94, .butt25 = 3, .corner10 = 5.35, .butt17 = 4.81, .butt15 = 3.1, .tee7 = 5.66 },
    { .mm = 28, .butt8 = 5.86, .butt12 = 6, .butt21 = 5.65, .butt25 = 3.33, .corner10 = 6.1, .butt17 = 5.53, .butt15 = 3.5, .tee7 = 6.42 },
    { .mm = 30, .butt8 = 6.7, .butt12 = 6.82, .butt21 = 6.44, .butt25 = 3.77, .corner10 = 6.85, .butt17 = 6.31, .butt15 = 3.96, .tee7 = 7.23 },
    { .mm = 35, .butt8 = 8.92, .butt12 = 8.94, .butt21 = 8.57, .butt25 = 4.9, .corner10 = 9.1, .butt17 = 8.42, .butt15 = 5.16, .tee7 = 9.58 },
    { .mm = 40, .butt8 = 11.5, .butt12 = 11.65, .butt21 = 11, .butt25 = 6.19, .corner10 = 11.52, .butt17 = 10.86, .butt15 = 6.53, .tee7 = 12.17 },
    { .mm = 45, .butt8 = 14.45, .butt12 = 14.6, .butt21 = 13.77, .butt25 = 7.68, .corner10 = 14.46, .butt17 = 13.62, .butt15 = 8.11, .tee7 = 15.29 },
    { .mm = 50, .butt8 = 17.73, .butt12 = 17.88, .butt21 = 16.8, .butt25 = 9.28, .corner10 = 17.49, .butt17 = 16.65, .butt15 = 9.82, .tee7 = 18.57 },
    { .mm = 55, .butt8 = 21.31, .butt12 = 21.46, .butt21 = 20.15, .butt25 = 11.03, .corner10 = 20.84, .butt17 = 20, .butt15 = 11.68, .tee7 = 22.16 },
    { .mm = 60, .butt8 = 25.23, .butt12 = 25.38, .butt21 = 23.83, .butt25 = 12.94, .corner10 = 24.52, .butt17 = 23.68, .butt15 = 13.72, .tee7 = 26.08 },
    { .mm = 65, .butt25 = 15.45, .butt15 = 16.37 },
    { .mm = 70, .butt25 = 17.69, .butt15 = 18.76 },
    { .mm = 80, .butt25 = 22.71, .butt15 = 24.11 },
    { .mm = 90, .butt25 = 28.34, .butt15 = 30.12 },
    { .mm = 100, .butt25 = 34.53, .butt15 = 36.74 },
    { .mm = 110, .butt25 = 41.38 },
    { .mm = 120, .butt25 = 48.85 },
};
// clang-format on

const char* const kListA[] = { "1", "2", "3", "4" };
// С7 reads butt7, which has values from 2 to 5 mm; butt2, read through kListA, stops at 4.
const char* const kListB[] = { "2", "3", "4", "5" };
// Checked row by row, each list holds exactly the thicknesses at which every column using it has a
// value. As a result, a thickness taken from a joint's own list always finds a number in
// consumptionPerMetre.
const char* const kListC[] = { "3", "4", "5", "6", "8", "10", "12", "14", "16", "18", "20", "22", "24", "26", "28",
    "30", "35", "40", "45", "50", "55", "60" };
const char* const kListD[] = { "8", "10", "12", "14", "16", "18", "20", "22", "24", "26", "28", "30", "35", "40",
    "45", "50", "55", "60", "65", "70", "80", "90", "100" };
const char* const kListE[] = { "8", "10", "12", "14", "16", "18", "20", "22", "24", "26", "28", "30", "35", "40",
    "45", "50", "55", "60", "65", "70", "80", "90", "100", "110", "120" };

// One joint: its designation, its sketch file name, the column of kThicknessRows it reads, the
// thickness texts it offers and its description. Several joints share a column; for example С2 and
// С5 both read butt2, and Т6, У6 and С8 all read butt8.
struct JointRow {
    const char16_t* name;
    const char* sketch;
    Column column;
    std::span<const char* const> thicknesses;
    const char16_t* tooltip;
};

// Kept in list order, which weldJointNames and weldJoints both follow. jointRow finds a row only
// by its exact designation.
const JointRow kJoints[] = {
    { u"С2", "joint_s2", &ThicknessRow::butt2, kListA, u"Стыковое. Одностороннее. Без скоса кромок" },
    { u"С5", "joint_s5", &ThicknessRow::butt2, kListA, u"Стыковое. Одностороннее, на остающейся подкладке. Без скоса кромок" },
    { u"С7", "joint_s7", &ThicknessRow::butt7, kListB, u"Стыковое. Двухстороннее.  Без скоса кромок" },
    { u"С8", "joint_s8", &ThicknessRow::butt8, kListC, u"Стыковое. Одностороннее. Со скосом одной кромки" },
    { u"С12", "joint_s12", &ThicknessRow::butt12, kListC, u"Стыковое. Двухстороннее. Со скосом одной кромки" },
    { u"С15", "joint_s15", &ThicknessRow::butt15, kListD, u"Стыковое. Двухстороннее. С двумя симметричными скосами одной кромки" },
    { u"С17", "joint_s17", &ThicknessRow::butt17, kListC, u"Стыковое. Одностороннее. Со скосами кромок" },
    { u"С19", "joint_s19", &ThicknessRow::butt17, kListC, u"Стыковое. Одностороннее, на остающейся подкладке. Со скосами кромок" },
    { u"С21", "joint_s21", &ThicknessRow::butt21, kListC, u"Стыковое. Двухстороннее. Со скосами кромок" },
    { u"С25", "joint_s25", &ThicknessRow::butt25, kListE, u"Стыковое. Двухстороннее. С двумя  симметричными скосами кромок" },
    { u"Т6", "joint_t6", &ThicknessRow::butt8, kListC, u"Тавровое. Одностороннее. Со скосом одной кромки" },
    { u"Т7", "joint_t7", &ThicknessRow::tee7, kListC, u"Тавровое. Двухстороннее. Со скосом одной кромки" },
    { u"Т8", "joint_t8", &ThicknessRow::butt15, kListD, u"Тавровое. Двухстороннее. С двумя симметричными скосами одной кромки" },
    { u"У6", "joint_u6", &ThicknessRow::butt8, kListC, u"Угловое. Одностороннее. Со скосом одной кромки" },
    { u"У7", "joint_u7", &ThicknessRow::tee7, kListC, u"Угловое. Двухстороннее. Со скосом одной кромки" },
    { u"У8", "joint_u8", &ThicknessRow::butt15, kListD, u"Угловое. Одностороннее. С двумя симметричными скосами одной кромки" },
    { u"У9", "joint_u9", &ThicknessRow::butt17, kListC, u"Угловое. Двухстороннее. Со скосами кромок" },
    { u"У10", "joint_u10", &ThicknessRow::corner10, kListC, u"Угловое. Двухстороннее. Со скосом кромок" },
};

struct Factor {
    const char16_t* name;
    double factor;
};

// Factors on the table's flat-position value. Flat (Нижнее) is 1, so the table is used as it
// stands.
const Factor kPositions[] = {
    { u"Нижнее", 1 },
    { u"Наклонное", 1.05 },
    { u"Вертикальное", 1.1 },
    { u"Горизонтальное", 1.1 },
    { u"Потолочное", 1.2 },
};

struct Grade {
    const char16_t* name;
    double factor; // relative to the 1,7 the consumption table assumes
    const char16_t* type;
};

// The mass is scaled by the grade's factor over 1.7. For example, УОНИ-13/45 at 1.4 gives 1.4 /
// 1.7 ≈ 0.82 of the table value, while the grades at 1.7 leave it unchanged.
const Grade kGrades[] = {
    { u"АНО-1", 1.5, u"Э42" },
    { u"АНО-3", 1.6, u"Э46" },
    { u"АНО-4", 1.6, u"Э46" },
    { u"АНО-5", 1.6, u"Э42" },
    { u"АНО-6", 1.7, u"Э42" },
    { u"ВСЦ-2", 1.5, u"Э42" },
    { u"ВСЦ-3", 1.5, u"Э50" },
    { u"ДСК-50", 1.6, u"Э50А" },
    { u"МР-3", 1.7, u"Э46" },
    { u"ОЗС-3", 1.6, u"Э46" },
    { u"ОЗС-4", 1.6, u"Э46" },
    { u"ОЗС-6", 1.5, u"Э46" },
    { u"РБУ-5", 1.7, u"Э46" },
    { u"СМ-11", 1.7, u"Э42А" },
    { u"УОНИ-13/45", 1.4, u"Э42А" },
    { u"УОНИ-13/55", 1.4, u"Э50А" },
    { u"УОНИ-13/65", 1.6, u"Э60" },
    { u"УП-1/45", 1.7, u"Э42А" },
    { u"УП-1/55", 1.7, u"Э50А" },
    { u"УП-2/45", 1.7, u"Э42А" },
    { u"УП-2/55", 1.7, u"Э50А" },
};

// The two weld kinds, in the order weldKinds lists them; the intermittent one halves the mass.
const char16_t kContinuous[] = u"сплошной";
const char16_t kIntermittent[] = u"прерывистый";

const JointRow* jointRow(const QString& name)
{
    // Null for a designation not in kJoints, which makes consumptionPerMetre return nothing.
    return findKeyed(kJoints, &JointRow::name, name);
}

std::optional<double> positionFactor(const QString& position)
{
    const Factor* row = findKeyed(kPositions, &Factor::name, position);
    // An unknown position gives nothing, never a default factor of 1.
    return row ? std::optional<double>(row->factor) : std::nullopt;
}

const Grade* gradeRow(const QString& grade)
{
    return findKeyed(kGrades, &Grade::name, grade);
}

// The mass keeps 3 decimals up to 1 kg, 2 up to 10, 1 up to 100 and none
// above. At a limit both neighbouring bands give the same value.
constexpr RoundingBand kMassBandRows[] = { { 1, 3 }, { 10, 2 }, { 100, 1 } };
constexpr RoundingBands kMassRounding{ kMassBandRows, 0 };

} // namespace

const QList<WeldJoint>& weldJoints()
{
    // Built on the first call and kept in a function-local static, so the pointers that
    // findWeldJoint returns stay valid for the rest of the program.
    static const QList<WeldJoint> joints = [] {
        QList<WeldJoint> list;
        for (const JointRow& row : kJoints)
            list << WeldJoint{ QString::fromUtf16(row.name), QString::fromLatin1(row.sketch),
                QString::fromUtf16(row.tooltip) };
        return list;
    }();
    return joints;
}

QStringList weldJointNames()
{
    return keysOf(kJoints, &JointRow::name);
}

const WeldJoint* findWeldJoint(const QString& name)
{
    // A linear search by exact name over the cached list, in list order.
    for (const WeldJoint& joint : weldJoints()) {
        if (joint.name == name)
            return &joint;
    }
    return nullptr;
}

QStringList jointThicknesses(const QString& joint)
{
    QStringList items;
    // For a text that names no joint, the list stays empty.
    if (const JointRow* row = jointRow(joint)) {
        for (const char* thickness : row->thicknesses)
            items << QString::fromLatin1(thickness);
    }
    return items;
}

QStringList weldPositions()
{
    return keysOf(kPositions, &Factor::name);
}

QStringList weldKinds()
{
    return { QString::fromUtf16(kContinuous), QString::fromUtf16(kIntermittent) };
}

QStringList electrodeGrades()
{
    return keysOf(kGrades, &Grade::name);
}

QString electrodeGradeType(const QString& grade)
{
    return textOfKey(kGrades, &Grade::name, grade, &Grade::type);
}

std::optional<double> consumptionPerMetre(const QString& joint, const QString& thickness)
{
    const JointRow* row = jointRow(joint);
    if (!row)
        return std::nullopt;
    for (const ThicknessRow& thicknessRow : kThicknessRows) {
        // The text is compared with the row's whole millimetres written by QString::number, so "8"
        // matches but "08" or "8,0" does not. A matching row whose column lacks the value still
        // returns an empty optional.
        if (thickness == QString::number(thicknessRow.mm))
            return thicknessRow.*(row->column);
    }
    return std::nullopt;
}

ConsumptionOutcome computeElectrodeConsumption(const ConsumptionInput& input)
{
    ConsumptionOutcome outcome;
    // An empty length leaves the mass empty before any lookup is made.
    if (input.length.isEmpty())
        return outcome;
    const std::optional<double> position = positionFactor(input.position);
    const Grade* grade = gradeRow(input.grade);
    const std::optional<double> perMetre = consumptionPerMetre(input.joint, input.thickness);
    const bool knownWeld = input.weld == QStringView(kContinuous) || input.weld == QStringView(kIntermittent);
    const std::optional<double> length = parseNonNegative(input.length);
    // The mass stays empty if any list text names no entry, the weld kind is neither of the two,
    // or parseNonNegative gives no length.
    if (!position || !grade || !perMetre || !knownWeld || !length)
        return outcome;
    // A continuous weld takes the full table value; an intermittent one takes half.
    const double divisor = input.weld == QStringView(kContinuous) ? 1 : 2;
    // Worked example: С8 at 10 mm reads 0.91 kg/m. At a length of 1000 mm, continuous, flat (1)
    // and МР-3 (1.7), the mass is 1000 × 0.91 / 1000 / 1 × 1 × 1.7 / 1.7 = 0.91 kg. The same weld
    // made intermittent and vertical gives 0.91 / 2 × 1.1 = 0.5005.
    const double mass = *length * *perMetre / 1000 / divisor * *position * grade->factor / 1.7;
    // If rounding yields no text, the mass is left empty.
    outcome.mass = roundedResultText(mass, kMassRounding).value_or(QString());
    return outcome;
}
