#pragma once
// Thread run-outs, undercuts, grooves and chamfers of ГОСТ 10549-80 for five
// thread types. The choices (type, side, pitch or size, tool angle,
// undercut, groove type and width) pick one record of the type's table
// (threads/run_out_tables.h) and the fields of it that the captions show;
// which lists, captions and sketches the window shows follows from the type,
// the side and the groove type alone.
#include <QString>
#include <QStringList>

#include <optional>

// The thread types, sides and groove types, in the order of their lists'
// entries.
enum class RunOutType {
    Metric,          // "Метрическая"
    CylindricalPipe, // "Трубная цилиндрическая"
    ConicalPipe,     // "Трубная коническая"
    ConicalInch,     // "Коническая дюймовая"
    Trapezoidal,     // "Трапецеидальная"
};
enum class RunOutSide {
    External, // "наружная"
    Internal, // "внутренняя"
};
enum class RunOutGroove {
    Type1, // "тип 1"
    Type2, // "тип 2"
};

const QStringList& runOutTypes();
const QStringList& runOutSides();
// The type, side and groove type of a list's position; none outside the
// entries.
std::optional<RunOutType> runOutTypeAt(int place);
std::optional<RunOutSide> runOutSideAt(int place);
std::optional<RunOutGroove> runOutGrooveAt(int place);
// The pitches or sizes of the type at a position, as the list holds them
// (fractional pipe sizes with three leading blanks); none for a position
// that is no type.
QStringList runOutSizes(int type);
// "Шаг резьбы" or "Обозначение".
QString runOutSizeCaption(int type);

// What the window shows for the type, side and groove type at their lists'
// positions (-1: none chosen).
struct RunOutLayout {
    bool runOutFrameShown = true; // and the note on multi-start threads hidden
    std::optional<int> runOutSketch; // 0–3; none: the sketch stays
    std::optional<int> grooveSketch; // 0–5; none: the sketch stays
    QStringList angles; // the tool angle list, refilled, its first chosen
    bool angleListShown = true;
    bool angleCaptionShown = true;
    QString angleCaption;
    bool undercutShown = true; // its caption and list
    bool grooveTypeShown = true;
    bool grooveCaptionShown = true;
    bool grooveWidthShown = true;
};

RunOutLayout runOutLayout(int type, int side, int grooveType);

// The choices by list position (-1: none chosen) and the size text, which
// names the record. The tool angle, the undercut and the groove width choose
// among a record's fields, which stand in the order of their lists' entries.
struct RunOutInput {
    int type = -1;
    int side = -1;
    QString size;
    int angle = -1;
    int undercut = -1;
    int grooveType = -1;
    int grooveWidth = -1;
};

// The captions; all empty when the choices name no record.
struct RunOutOutcome {
    bool found = false; // the choices name a record
    QString runOut; // "1,8 max"
    QString undercut;
    QString grooveWidth;
    QString grooveDiameter; // "d-1,5"
    QString chamfer; // "1x45°"
    bool footnoteShown = false; // the footnote to the groove width
};

RunOutOutcome computeRunOuts(const RunOutInput& input);
