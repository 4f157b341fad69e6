#pragma once
// The windows of fasteners/: length calculators, the designation scheme,
// studs and nuts.
void registerFastenersWindows();
