#pragma once
// The rings' value labels by the number the form gives them (Метка9 to
// Метка21): a label's index in the computation's labels and the window's
// value labels is its number less 9.
inline constexpr int ringLabel(int number) { return number - 9; }
