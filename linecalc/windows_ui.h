#pragma once
// The windows of linecalc/: the line calculator.
void registerLinecalcWindows();
