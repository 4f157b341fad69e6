#pragma once
// One running copy of the program: a lock in the user's runtime folder,
// taken once per process and held until the process ends.
#include <QString>

// True when this process holds the lock (also on every later call).
bool acquireSingleInstance();

// Where the lock lives.
QString instanceLockPath();
