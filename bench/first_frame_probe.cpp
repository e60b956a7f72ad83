// Starts a program under X and reports, in milliseconds from the fork, when the program first
// drew into a mapped top-level window of its own (X DAMAGE), then closes the window as a window
// manager would and reports the program's peak resident memory (wait4, as /usr/bin/time does)
// and the window's size. The program needs no hook: every program, the bare window too, is
// measured the same way. bench/figures.py turns the runs into figures.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

namespace
{

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

void closeWindow(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = internAtom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = internAtom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

// Waits up to five seconds for the program to end by itself, then ends it; returns its resource
// usage.
rusage reap(pid_t child)
{
    rusage usage{};
    int status = 0;
    const double giveUp = nowMs() + 5000;
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        if (nowMs() > giveUp) {
            kill(child, SIGKILL);
            wait4(child, &status, 0, &usage);
            break;
        }
        usleep(5000);
    }
    return usage;
}

// How long the program runs after its first frame, so that its peak memory is that of a running
// program, and how long the probe waits for that frame.
constexpr double kLingerMs = 300;
constexpr double kTimeoutMs = 20000;

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_frame_probe PROGRAM [ARGS]\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "first_frame_probe: cannot open the display\n");
        return 1;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "first_frame_probe: the X server has no DAMAGE extension\n");
        return 1;
    }
    std::free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1),
                                             nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    // A round trip, so that the server watches the root before the program starts.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror("first_frame_probe: exec");
        _exit(127);
    }

    // Top-level windows of the program, and whether each is mapped yet.
    std::map<xcb_window_t, bool> mapped;
    double frameMs = -1;
    xcb_window_t shown = XCB_WINDOW_NONE;
    pollfd watch{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (frameMs < 0 && nowMs() - start < kTimeoutMs) {
        poll(&watch, 1, 50);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const std::uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                if (created->parent == root) {
                    xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                                      XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    xcb_flush(connection);
                    mapped[created->window] = false;
                }
            } else if (type == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (mapped.contains(map->window))
                    mapped[map->window] = true;
            } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
                const auto* drawn = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                const auto it = mapped.find(drawn->drawable);
                if (frameMs < 0 && it != mapped.end() && it->second) {
                    frameMs = nowMs() - start;
                    shown = drawn->drawable;
                }
            }
            std::free(event);
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "first_frame_probe: the program ended before its first frame\n");
            return 1;
        }
    }
    if (frameMs < 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        std::fprintf(stderr, "first_frame_probe: no frame within the timeout\n");
        return 1;
    }

    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, shown), nullptr),
        &std::free);
    usleep(useconds_t(kLingerMs * 1000));
    closeWindow(connection, shown);
    const rusage usage = reap(child);
    std::printf("frame_ms=%.2f max_rss_kib=%ld size=%dx%d\n", frameMs, usage.ru_maxrss,
                geometry ? geometry->width : 0, geometry ? geometry->height : 0);
    xcb_disconnect(connection);
    return 0;
}
