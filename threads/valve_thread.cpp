/*
 * Holds the three-row valve thread table and turns a size text into its captions. valveThreadSizes
 * builds the size list from kRows, and valveThreadCaptions finds the row by that same text.
 */
#include "threads/valve_thread.h"

using namespace Qt::StringLiterals;

namespace {

// Pitch and minor diameters, working length and the length of the external
// thread to the main plane, per size, mm.
struct SizeRow {
    const char16_t* size;
    const char16_t* pitchDiameter;
    const char16_t* minor;
    const char16_t* workingLength;
    const char16_t* mainPlane;
};

constexpr SizeRow kRows[] = {
    { u"19,2", u"d2 = D2 = 18,036", u"d1 = D1 = 16,872", u"L1min = 24", u"L2 = 16,000" },
    { u"27,8", u"d2 = D2 = 26,636", u"d1 = D1 = 25,472", u"L1min = 26", u"L2 = 17,667" },
    { u"30,3", u"d2 = D2 = 29,136", u"d1 = D1 = 27,972", u"L1min = 26", u"L2 = 17,667" },
};

} // namespace

const QStringList& valveThreadSizes()
{
    // Built on the first call and kept, so the returned reference stays valid for the rest of the
    // program.
    static const QStringList sizes = [] {
        QStringList list;
        for (const SizeRow& row : kRows)
            list << QString::fromUtf16(row.size);
        return list;
    }();
    return sizes;
}

ValveThreadOutcome valveThreadCaptions(const QString& size)
{
    // Only the first two rows are compared, so any other text, "30,3" or an unknown one, keeps the
    // third row. Major diameter and designation copy the text as given: "27,8" picks row 1 and
    // gives "W27,8".
    const SizeRow* row = &kRows[2];
    for (int i = 0; i < 2; ++i) {
        if (size == QString::fromUtf16(kRows[i].size))
            row = &kRows[i];
    }
    ValveThreadOutcome out;
    out.major = u"d = D = "_s + size;
    out.pitchDiameter = QString::fromUtf16(row->pitchDiameter);
    out.minor = QString::fromUtf16(row->minor);
    out.workingLength = QString::fromUtf16(row->workingLength);
    out.mainPlane = QString::fromUtf16(row->mainPlane);
    out.designation = u"W"_s + size;
    return out;
}
