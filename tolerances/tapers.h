#pragma once
// The 37 standard tapers: the full cone angle and the angle to the side
// computed from the ratio, and what each taper is used for.
#include <QString>
#include <QStringList>

// The list entries in their order ("1 : 200" … "1 : 0,289", with the two
// entries "-" and "- " that carry no ratio).
QStringList taperEntries();

struct TaperInput {
    QString entry; // the chosen entry's text
};

struct TaperOutcome {
    QString fullAngle;   // degrees-minutes-seconds text of the full angle
    QString sideAngle;   // the same of the angle to the side
    QString fullRadians; // number text of the full angle in radians
    QString sideRadians; // number text of the angle to the side in radians
    QString application; // where the taper is used; "Ошибка" for an entry that is none of the list's
    // The angles in degrees as computed (74 for "-", not its radian text
    // turned back): what a double click sends to register X in degrees.
    double fullDegrees = 0;
    double sideDegrees = 0;
};

TaperOutcome computeTaper(const TaperInput& input);

// "D° M' S"" of an angle in radians, seconds rounded to the whole second;
// nothing is padded ("14° 15' 0"").
QString taperAngleText(double radians);

// The one-line description "Копировать" puts on the clipboard, from the
// entry and the boxes' texts as they stand.
QString taperDescription(const QString& entry, const QString& fullAngle, const QString& sideAngle,
                         const QString& application);
