#pragma once
// The windows of welding/: electrode consumption, pipe joints and the
// glossary of welding terms.
void registerWeldingWindows();
