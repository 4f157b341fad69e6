#pragma once
// Steel grinding balls: conventional sizes with their nominal diameters, and
// the hardness groups.
#include <QString>
#include <span>

struct BallSize {
    const char16_t* item; // text of the size list, blanks included
    const char16_t* diameter; // nominal diameter put into the diameter box, mm
};
std::span<const BallSize> ballSizes();

// Description of hardness group 1 to 4; empty for any other group.
QString ballGroupDescription(int group);
