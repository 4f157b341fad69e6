#pragma once
// The 15 symbols of tolerances of form and position: the group each belongs
// to and the name (or names) of the tolerance it marks.
#include <QString>

constexpr int kToleranceSymbols = 15;

struct ToleranceSymbol {
    QString group;
    QString name; // lines joined by LF CR
};

// Symbol 1 … 15: three rows of five, left to right.
ToleranceSymbol toleranceSymbol(int number);

// What the window shows while the pointer is on none of the symbols.
QString toleranceSymbolPrompt();
