// map_timer REPORT COMMAND [ARGS...]
//
// Starts COMMAND and measures the time from its start to its first window
// being mapped on the X display, from the server's own MapNotify event
// rather than by polling, so the measurement neither misses a few
// milliseconds nor disturbs the program it measures. Writes to REPORT:
//   pid PID                     as soon as the program is started
//   mapped SECONDS WINDOW_ID    when its first window is mapped
// then waits for the program and exits with its status. SIGTERM and SIGINT
// are passed on to the program.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

volatile pid_t child = 0;

void PassOn(int sig) {
    if (child > 0) kill(child, sig);
}

// The exit code a shell would give for this wait status.
int ExitCode(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 1;
}

// Asks for every map of a top-level window; true once the server agreed, so
// no map can slip by before the program starts.
bool WatchTopLevelMaps(xcb_connection_t* x, xcb_window_t root) {
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const xcb_void_cookie_t cookie =
        xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask);
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(xcb_request_check(x, cookie),
                                                                     &std::free);
    return !error;
}

// The first window mapped by anyone but an override-redirect popup; 0 when
// none has been seen among the events waiting.
xcb_window_t FirstMappedWindow(xcb_connection_t* x) {
    xcb_window_t mapped = 0;
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
        if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY && mapped == 0) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (!map->override_redirect) mapped = map->window;
        }
        std::free(event);
    }
    return mapped;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s REPORT COMMAND [ARGS...]\n", argv[0]);
        return 2;
    }
    FILE* report = std::fopen(argv[1], "w");
    if (!report) {
        std::perror(argv[1]);
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t* x = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "map_timer: cannot open the display\n");
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
    if (!WatchTopLevelMaps(x, screens.data->root)) {
        std::fprintf(stderr, "map_timer: cannot watch the root window\n");
        return 2;
    }

    std::signal(SIGTERM, PassOn);
    std::signal(SIGINT, PassOn);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return 2;
    }
    if (pid == 0) {
        close(xcb_get_file_descriptor(x));
        execvp(argv[2], argv + 2);
        std::perror(argv[2]);
        _exit(127);
    }
    child = pid;
    std::fprintf(report, "pid %d\n", static_cast<int>(pid));
    std::fflush(report);

    int status = 0;
    pollfd xfd{xcb_get_file_descriptor(x), POLLIN, 0};
    for (;;) {
        if (waitpid(pid, &status, WNOHANG) == pid) return ExitCode(status);
        if (poll(&xfd, 1, 20) < 0) continue;  // a passed-on signal
        if (xcb_connection_has_error(x)) break;
        if (const xcb_window_t window = FirstMappedWindow(x)) {
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            std::fprintf(report, "mapped %.4f 0x%x\n", took.count(), window);
            std::fflush(report);
            break;
        }
    }
    xcb_disconnect(x);
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return 1;
    }
    return ExitCode(status);
}
