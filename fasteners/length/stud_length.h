#pragma once
// Stud length calculator: the window reads the standard (whose kind is the
// joint), the thread, the upper and lower nut and washer lists and the
// thickness A, and writes back every caption of the outcome. The allowance
// s is read back from the value labels: 3P + m1 + s1 for a screw-in stud,
// 3P + m1 + s1 + s2 + m2 + 3P through smooth holes. The rest is
// chooseLength (fasteners/length/fastener_length.h) over the stud length series,
// between fields B and C of the size's record (fasteners/studs/stud_table.h).
#include "fasteners/length/fastener_length.h"
#include "fasteners/studs/stud_table.h"
#include "fasteners/length/length_types.h"

#include <QString>
#include <QStringList>

StudLengthOutcome computeStudLength(const StudLengthInput& input);

// The nut standards both nut lists offer for a thread of the list; empty
// for other text.
QStringList studNuts(const QString& thread);
