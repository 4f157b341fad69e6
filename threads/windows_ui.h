#pragma once
// The windows of threads/: the profile cards of four threads.
void registerThreadsWindows();
