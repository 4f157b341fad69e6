#pragma once
// Roughness by machining operation: an operation and its character of
// processing, both by their positions in the lists, give the economical
// roughness range and, for some, the finer one reachable at best. Nothing is
// computed; the texts stand as the table writes them.
#include <QString>
#include <QStringList>

// The 20 operations, in list order.
QStringList roughnessOperations();
// The characters of processing of an operation, in list order; an
// operation without characters has the one empty entry. Empty for a
// position that is no operation.
QStringList roughnessCharacters(int operation);
// False for the operations whose character list is hidden.
bool roughnessCharactersShown(int operation);
// The heading of an operation's character list.
QString roughnessCharacterHeading(int operation);

struct OperationRoughnessInput {
    int operation = -1; // positions of the chosen entries
    int character = -1;
};

struct OperationRoughnessOutcome {
    QString economical; // empty when the positions name no row
    QString achievable; // empty where there is none
};

OperationRoughnessOutcome computeOperationRoughness(const OperationRoughnessInput& input);
