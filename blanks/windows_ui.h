#pragma once

// Enters the blank windows in the registry.
void registerBlanksWindows();
