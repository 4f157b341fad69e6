#pragma once
// The windows of blanks/: blanks of sheets, springs and bent parts.
void registerBlanksWindows();
