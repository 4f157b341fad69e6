#include "welding/electrode_consumption.h"

#include "common/number_text.h"
#include "common/result_text.h"
#include "common/rounding.h"
#include "common/keyed_rows.h"

#include <array>
#include <span>
#include <optional>

namespace {

using ColumnValue = double;
constexpr double kNone = -1;

constexpr std::array<int, 31> kThicknessesMm = { 1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30,
    35, 40, 45, 50, 55, 60, 65, 70, 80, 90, 100, 110, 120 };
constexpr int kThicknessRows = static_cast<int>(kThicknessesMm.size());

// Kilograms of electrodes per metre of continuous weld in the flat position,
// grade factor 1,7, by thickness; a dash is a thickness the column lacks.
const ColumnValue kColumns[][kThicknessRows] = {
    // С2, С5
    { 0.06, 0.12, 0.15, 0.28, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone },
    // С7
    { kNone, 0.27, 0.32, 0.38, 0.54, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone },
    // С8, Т6, У6
    { kNone, kNone, 0.16, 0.22, 0.3, 0.39, 0.61, 0.91, 1.23, 1.66, 2.13, 2.62, 3.16, 3.76, 4.42, 5.12, 5.86, 6.7, 8.92, 11.5, 14.45, 17.73, 21.31, 25.23, kNone, kNone, kNone, kNone, kNone, kNone, kNone },
    // С12
    { kNone, kNone, 0.23, 0.29, 0.38, 0.47, 0.69, 1.01, 1.33, 1.79, 2.25, 2.74, 3.29, 3.89, 4.54, 5.25, 6, 6.82, 8.94, 11.65, 14.6, 17.88, 21.46, 25.38, kNone, kNone, kNone, kNone, kNone, kNone, kNone },
    // С21
    { kNone, kNone, 0.23, 0.29, 0.37, 0.46, 0.67, 0.96, 1.27, 1.63, 2.12, 2.59, 3.1, 3.66, 4.28, 4.94, 5.65, 6.44, 8.57, 11, 13.77, 16.8, 20.15, 23.83, kNone, kNone, kNone, kNone, kNone, kNone, kNone },
    // С25
    { kNone, kNone, kNone, kNone, kNone, kNone, 0.5, 0.66, 0.84, 1.05, 1.35, 1.61, 1.93, 2.24, 2.58, 3, 3.33, 3.77, 4.9, 6.19, 7.68, 9.28, 11.03, 12.94, 15.45, 17.69, 22.71, 28.34, 34.53, 41.38, 48.85 },
    // У10
    { kNone, kNone, 0.25, 0.37, 0.51, 0.62, 0.83, 1.11, 1.49, 1.85, 2.32, 2.89, 3.4, 3.96, 4.69, 5.35, 6.1, 6.85, 9.1, 11.52, 14.46, 17.49, 20.84, 24.52, kNone, kNone, kNone, kNone, kNone, kNone, kNone },
    // С17, С19, У9
    { kNone, kNone, 0.16, 0.22, 0.29, 0.38, 0.59, 0.86, 1.17, 1.53, 2, 2.26, 3, 3.54, 4.15, 4.81, 5.53, 6.31, 8.42, 10.86, 13.62, 16.65, 20, 23.68, kNone, kNone, kNone, kNone, kNone, kNone, kNone },
    // С15, Т8, У8
    { kNone, kNone, kNone, kNone, kNone, kNone, 0.51, 0.68, 0.87, 1.09, 1.4, 1.68, 2.01, 2.34, 2.7, 3.1, 3.5, 3.96, 5.16, 6.53, 8.11, 9.82, 11.68, 13.72, 16.37, 18.76, 24.11, 30.12, 36.74, kNone, kNone },
    // Т7, У7
    { kNone, kNone, 0.25, 0.37, 0.52, 0.63, 0.85, 1.14, 1.56, 1.99, 2.45, 3.04, 3.59, 4.19, 4.95, 5.66, 6.42, 7.23, 9.58, 12.17, 15.29, 18.57, 22.16, 26.08, kNone, kNone, kNone, kNone, kNone, kNone, kNone },
};

// The columns, each named after the first joint that reads it: a butt (С),
// tee (Т) or corner (У) joint by its number.
enum Column { Butt2, Butt7, Butt8, Butt12, Butt21, Butt25, Corner10, Butt17, Butt15, Tee7 };

const char* const kListA[] = { "1", "2", "3", "4" };
const char* const kListB[] = { "2", "3", "4", "5" };
const char* const kListC[] = { "3", "4", "5", "6", "8", "10", "12", "14", "16", "18", "20", "22", "24", "26", "28",
    "30", "35", "40", "45", "50", "55", "60" };
const char* const kListD[] = { "8", "10", "12", "14", "16", "18", "20", "22", "24", "26", "28", "30", "35", "40",
    "45", "50", "55", "60", "65", "70", "80", "90", "100" };
const char* const kListE[] = { "8", "10", "12", "14", "16", "18", "20", "22", "24", "26", "28", "30", "35", "40",
    "45", "50", "55", "60", "65", "70", "80", "90", "100", "110", "120" };

struct JointRow {
    const char16_t* name;
    const char* sketch;
    Column column;
    std::span<const char* const> thicknesses;
    const char16_t* tooltip;
};

const JointRow kJoints[] = {
    { u"С2", "joint_s2", Butt2, kListA, u"Стыковое. Одностороннее. Без скоса кромок" },
    { u"С5", "joint_s5", Butt2, kListA, u"Стыковое. Одностороннее, на остающейся подкладке. Без скоса кромок" },
    { u"С7", "joint_s7", Butt7, kListB, u"Стыковое. Двухстороннее.  Без скоса кромок" },
    { u"С8", "joint_s8", Butt8, kListC, u"Стыковое. Одностороннее. Со скосом одной кромки" },
    { u"С12", "joint_s12", Butt12, kListC, u"Стыковое. Двухстороннее. Со скосом одной кромки" },
    { u"С15", "joint_s15", Butt15, kListD, u"Стыковое. Двухстороннее. С двумя симметричными скосами одной кромки" },
    { u"С17", "joint_s17", Butt17, kListC, u"Стыковое. Одностороннее. Со скосами кромок" },
    { u"С19", "joint_s19", Butt17, kListC, u"Стыковое. Одностороннее, на остающейся подкладке. Со скосами кромок" },
    { u"С21", "joint_s21", Butt21, kListC, u"Стыковое. Двухстороннее. Со скосами кромок" },
    { u"С25", "joint_s25", Butt25, kListE, u"Стыковое. Двухстороннее. С двумя  симметричными скосами кромок" },
    { u"Т6", "joint_t6", Butt8, kListC, u"Тавровое. Одностороннее. Со скосом одной кромки" },
    { u"Т7", "joint_t7", Tee7, kListC, u"Тавровое. Двухстороннее. Со скосом одной кромки" },
    { u"Т8", "joint_t8", Butt15, kListD, u"Тавровое. Двухстороннее. С двумя симметричными скосами одной кромки" },
    { u"У6", "joint_u6", Butt8, kListC, u"Угловое. Одностороннее. Со скосом одной кромки" },
    { u"У7", "joint_u7", Tee7, kListC, u"Угловое. Двухстороннее. Со скосом одной кромки" },
    { u"У8", "joint_u8", Butt15, kListD, u"Угловое. Одностороннее. С двумя симметричными скосами одной кромки" },
    { u"У9", "joint_u9", Butt17, kListC, u"Угловое. Двухстороннее. Со скосами кромок" },
    { u"У10", "joint_u10", Corner10, kListC, u"Угловое. Двухстороннее. Со скосом кромок" },
};

struct Factor {
    const char16_t* name;
    double factor;
};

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

const char16_t kContinuous[] = u"сплошной";
const char16_t kIntermittent[] = u"прерывистый";

const JointRow* jointRow(const QString& name)
{
    return findKeyed(kJoints, &JointRow::name, name);
}

std::optional<double> positionFactor(const QString& position)
{
    const Factor* row = findKeyed(kPositions, &Factor::name, position);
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
    for (const WeldJoint& joint : weldJoints()) {
        if (joint.name == name)
            return &joint;
    }
    return nullptr;
}

QStringList jointThicknesses(const QString& joint)
{
    QStringList items;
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
    for (int i = 0; i < kThicknessRows; ++i) {
        if (thickness == QString::number(kThicknessesMm[i])) {
            const double value = kColumns[row->column][i];
            if (value == kNone)
                return std::nullopt;
            return value;
        }
    }
    return std::nullopt;
}

ConsumptionOutcome computeElectrodeConsumption(const ConsumptionInput& input)
{
    ConsumptionOutcome outcome;
    if (input.length.isEmpty())
        return outcome;
    const std::optional<double> position = positionFactor(input.position);
    const Grade* grade = gradeRow(input.grade);
    const std::optional<double> perMetre = consumptionPerMetre(input.joint, input.thickness);
    const bool knownWeld = input.weld == QStringView(kContinuous) || input.weld == QStringView(kIntermittent);
    const std::optional<double> length = parseNonNegative(input.length);
    if (!position || !grade || !perMetre || !knownWeld || !length)
        return outcome;
    const double divisor = input.weld == QStringView(kContinuous) ? 1 : 2;
    const double mass = *length * *perMetre / 1000 / divisor * *position * grade->factor / 1.7;
    outcome.mass = roundedResultText(mass, kMassRounding).value_or(QString());
    return outcome;
}
