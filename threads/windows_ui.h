#pragma once
// The windows of threads/: the profile cards of four threads, the run-outs
// and the thread exit of fasteners.
void registerThreadsWindows();
