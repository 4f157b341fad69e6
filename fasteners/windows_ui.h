#pragma once
// The windows of fasteners/: length calculators, the designation scheme,
// studs, nuts, wood screws and nails.
void registerFastenersWindows();
