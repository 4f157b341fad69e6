#pragma once
// Stud data shared by the studs window and the stud length calculator: the
// twelve stud standards, the thread sizes with their records (pitch, length
// range, thread lengths by length range) in the two layouts, the screw-in
// end lengths b1 and the reduced shank of execution 2. A record goes into
// the windows' hidden box as its fixed-width text; the computations take its
// fields from the same row.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// The two kinds of stud, which are also the two kinds of joint of the length
// calculator and the two record layouts.
enum class StudJoint {
    ScrewIn, // "22032-76" to "22041-76": screw-in end b1 and a nut end; layout A..J
    Through, // "22042-76", "22043-76": for smooth holes, nut threads at both ends; layout A..H
};

enum class StudPitch {
    Coarse, // "шаг крупный": "M2" ... "M48"
    Fine, // "шаг мелкий": "M8x1" ... "M48x3"
};

// Stud standards in list order (all twelve, or those of one joint) and the
// kind of stud each stands for (the list's tooltip; empty for other text).
const QStringList& studStandards();
QStringList studStandards(StudJoint joint);
QString studStandardKind(const QString& standard);
// The kind of a standard of the list; none for other text.
std::optional<StudJoint> studJoint(const QString& standard);

// The thread sizes a pitch list offers, in list order ("M2,5", "M10x1,25":
// Latin M and x, decimal comma). The records also hold "M14x1,5",
// "M18x1,5" and "M27x2", which no list offers.
QStringList studSizes(StudPitch pitch);
// Nominal diameter d of a size that has a record; none for other text.
std::optional<double> studDiameter(const QString& size);

// One size's record in the layout of a standard.
struct StudRecord {
    StudJoint joint;
    double d;
    double pitch; // field A
    int shortest; // field B: smallest nominal length l
    int longest; // field C: largest nominal length l
    int limit; // field D: fully threaded (Through) or short-stud rule (ScrewIn) up to here
    int firstLimit; // field E
    int secondLimit; // field F
    int threads[3]; // b for D < l <= E, E < l <= F, l > F (G, H, tail or H, J, tail)
    QString text; // the fixed-width record
};
// None when the standard is no list entry or the size has no record.
std::optional<StudRecord> studRecord(const QString& standard, const QString& size);

// What a choice of size puts into the hidden boxes of the record and of the
// shortest and longest length, and into the length list: the record's text, fields B and C, and every
// length of the stud series from B to C. All empty when the standard or
// the size is none of the entries.
struct StudRecordChoice {
    QString parameters;
    QString lmin;
    QString lmax;
    QStringList lengths;
};
StudRecordChoice chooseStudRecord(const QString& standard, const QString& size);

// The text the studs window's hidden record box holds from its opening until
// a size is chosen.
inline constexpr QStringView kStudStartRecord = u" 0,5A12A200A 12A120A200A240A12A 18A 49";

// Thread length b of the nut end (of both ends for a Through stud) of a stud
// of nominal length l: 0 for a fully threaded Through stud, for a short
// ScrewIn stud (l <= D) l - d/2 - 2P + 0.5 cut to a whole number, otherwise
// the field of l's range.
int studThreadLength(const StudRecord& record, int l);

// Length b1 of the screw-in end of a ScrewIn standard for a nominal
// diameter; none for a Through standard, other text or an untabulated d.
std::optional<double> studScrewInLength(const QString& standard, double d);

// Shank diameter of execution 2 by the size text; none for a size no list
// offers.
std::optional<double> studShank(const QString& size);
