#pragma once
// The two modes of the mass windows: mass from length, or length from mass.
class QLabel;
class QLineEdit;

// The captions of the amount and the result: "Длина, мм" and "Масса, кг" in
// the mass mode, swapped in the length mode.
void showModeCaptions(QLabel* amountCaption, QLabel* resultCaption, bool massFromLength);
// The same, and the amount box starts the mode anew: 1000 mm or 1 kg. The
// box changes quietly; the caller computes once afterwards.
void startMode(QLabel* amountCaption, QLabel* resultCaption, QLineEdit* amount, bool massFromLength);
