#pragma once
// Surface roughness Ra obtainable by a machining method: by kind of
// surface, method and, where the method has them, finish class.
#include <QString>
#include <QStringList>

// The six kinds of surface, in list order.
QStringList roughnessKinds();
// The methods of a kind (empty for a kind that is none of the list's).
QStringList roughnessMethods(int kind);
// The finish classes of a method; a method without classes has the one
// class "0", which the window does not show.
QStringList roughnessClasses(int kind, int method);
// True when the class list is shown: its first entry is a named class.
bool roughnessClassesShown(int kind, int method);

struct RoughnessInput {
    int kind = -1;   // positions of the chosen entries
    int method = -1;
    int finish = -1;
};

struct RoughnessOutcome {
    QString ra; // the Ra range text; empty when the positions name no row
};

RoughnessOutcome computeRoughness(const RoughnessInput& input);

// The six lay directions, in list order.
QStringList layDirections();
