#pragma once
// The windows of rolled/: rolled sections and pipes.
void registerRolledWindows();
