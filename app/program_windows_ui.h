#pragma once
// Every window of the program in the registry, each subject folder's own.
void registerProgramWindows();
