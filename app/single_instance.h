#pragma once
// One running copy of the program: a lock in the user's runtime folder,
// taken once per process and held until the process ends.
#include <QString>

// True when this process holds the lock (also on every later call).
bool acquireSingleInstance();

// Where the lock lives.
QString instanceLockPath();

// Run before the application object exists. A session without
// XDG_RUNTIME_DIR (a plain console, a bare X server) gets the folder Qt
// itself falls back to, tmp/runtime-<user>, made private, so that Qt warns
// about nothing and every copy of the program finds the same lock.
void prepareRuntimeFolder();
