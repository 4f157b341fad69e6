#pragma once
// The main window's menu bar, built from one table: captions, names,
// shortcuts and the window each item opens.
class CalculatorWindow;

void buildMainMenu(CalculatorWindow* window);
