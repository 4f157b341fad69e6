#pragma once
// Every window of the program in the registry: each subject folder's own,
// then those still to be built (greyed in the menu).
void registerProgramWindows();
