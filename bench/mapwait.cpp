// mapwait COMMAND [ARGS...]: starts the command and prints the milliseconds
// from its start to the first top-level window mapped on the display (a
// MapNotify among the root window's children), then, a second later, the
// process's resident memory in KiB, and ends it. bench/startup-xvfb.sh times
// the program and its reference windows with it, as a user sees a window
// appear.
#include <X11/Xlib.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The longest wait for the window, ms.
constexpr double kDeadlineMs = 20000;
// The wait after the window for the memory figure, µs.
constexpr useconds_t kSettleUs = 1000000;
constexpr useconds_t kPollUs = 200;

double nowMs()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

long residentKiB(pid_t pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/status", int(pid));
    std::FILE* f = std::fopen(path, "r");
    if (!f)
        return -1;
    long rss = -1;
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
        if (std::sscanf(line, "VmRSS: %ld", &rss) == 1)
            break;
    }
    std::fclose(f);
    return rss;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: mapwait COMMAND [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "mapwait: no display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
        dup2(quiet, 2);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    double mapped = -1;
    while (mapped < 0 && nowMs() - start <= kDeadlineMs) {
        while (XPending(display)) {
            XEvent e;
            XNextEvent(display, &e);
            if (e.type == MapNotify && e.xmap.event == root && !e.xmap.override_redirect) {
                mapped = nowMs();
                break;
            }
        }
        if (mapped < 0)
            usleep(kPollUs);
    }
    usleep(kSettleUs);
    const long rss = residentKiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    std::printf("%.1f %ld\n", mapped < 0 ? -1.0 : mapped - start, rss);
    return mapped < 0 ? 1 : 0;
}
