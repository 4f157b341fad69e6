#pragma once
// What the washers window reads from a state of its lists, for the tests
// that walk the lists' states through the computation.
#include "fasteners/washers/washers.h"

#include <QString>

using namespace Qt::StringLiterals;

namespace washer_test {

// The input the window reads from a choice, with a count.
inline WashersInput inputOf(const WashersChoice& c, const QString& count = u"1000"_s)
{
    WashersInput in;
    in.standard = c.standard;
    in.size = c.sizes.value(c.size);
    in.execution = washerExecutionNamed(c.executions.value(c.execution));
    in.executionShown = c.executionShown;
    in.accuracy = washerClassNamed(c.classes.value(c.accuracy));
    in.type = washerTypeNamed(c.types.value(c.type));
    in.grade = c.grades.value(c.grade);
    in.count = count;
    return in;
}

} // namespace washer_test
