/*
 * While a SessionCheck lives, every Qt message is queued instead of shown. On a fatal message the
 * code probes X11 through libxcb and Wayland through its socket. If neither answers, one German
 * line goes to standard error and the process exits with status 1. Otherwise the earlier handler
 * is put back, the queue is replayed in arrival order and the fatal message follows. The queue and
 * the earlier handler are function-local statics shared by hold, pass_on_held, the constructor and
 * the destructor.
 */
#include "session_check.h"

#include <QByteArray>
#include <QLibrary>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
// The Wayland probe uses POSIX sockets, so the probing code exists only on Unix systems other than
// macOS.
#define BOJARO_DISPLAY_SERVERS 1
#endif

#ifdef BOJARO_DISPLAY_SERVERS
namespace {

// The context strings are copied, with null ones stored as empty, so a replayed QMessageLogContext
// points into storage this list owns.
struct HeldMessage {
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
};

// Holds the handler that was installed before hold. It is set by the constructor and reinstalled
// on a fatal message or when the check ends.
QtMessageHandler& previous_handler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

std::vector<HeldMessage>& held()
{
    static std::vector<HeldMessage> messages;
    return messages;
}

// Through libxcb, as Qt's X11 plugin connects: it reads DISPLAY itself.
bool x11_reachable()
{
    // If the library or any of the three symbols is missing, X11 counts as unreachable.
    QLibrary xcb(QStringLiteral("xcb"), 1);
    using Connect = void* (*)(const char*, int*);
    using Failed = int (*)(void*);
    using Disconnect = void (*)(void*);
    const auto connect = reinterpret_cast<Connect>(xcb.resolve("xcb_connect"));
    const auto failed = reinterpret_cast<Failed>(xcb.resolve("xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(xcb.resolve("xcb_disconnect"));
    if (!connect || !failed || !disconnect)
        return false;
    // A null display name makes xcb read DISPLAY itself.
    void* connection = connect(nullptr, nullptr);
    const bool reached = connection && !failed(connection);
    disconnect(connection);
    return reached;
}

// Where libwayland-client looks for the compositor: WAYLAND_DISPLAY, or
// "wayland-0" without it, in XDG_RUNTIME_DIR unless it names a path itself.
bool wayland_reachable()
{
    // For example, with WAYLAND_DISPLAY unset and XDG_RUNTIME_DIR=/run/user/1000, the probe
    // connects to /run/user/1000/wayland-0.
    QByteArray path = qgetenv("WAYLAND_DISPLAY");
    if (path.isEmpty())
        path = "wayland-0";
    if (!path.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return false;
        path = runtime + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The zeroed address supplies the terminating zero, so a path that fills sun_path exactly is
    // refused.
    if (std::size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    // A successful connect shows that something listens there; the socket is closed at once either
    // way.
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool reached =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return reached;
}

// In German, as everything the program says to whoever runs it.
std::string no_session_line()
{
    // The line names the variables that are set. With only DISPLAY=:0 it ends "keine Anzeige
    // erreichbar (DISPLAY=:0)."
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    std::string line =
        "Bojaro braucht eine grafische Sitzung (X11 oder Wayland), findet aber keine: ";
    if (display.isEmpty() && wayland.isEmpty())
        return line + "DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt.\n";
    std::string set;
    if (!display.isEmpty())
        set += "DISPLAY=" + display.toStdString();
    if (!wayland.isEmpty())
        set += (set.empty() ? "WAYLAND_DISPLAY=" : ", WAYLAND_DISPLAY=") + wayland.toStdString();
    return line + "keine Anzeige erreichbar (" + set + ").\n";
}

void pass_on_held()
{
    for (const HeldMessage& m : held())
        previous_handler()(
            m.type,
            QMessageLogContext(m.file.c_str(), m.line, m.function.c_str(), m.category.c_str()),
            m.text);
    // Clearing the list keeps a later replay from repeating these messages.
    held().clear();
}

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Nothing but a platform that cannot start is fatal while the
    // application object is made.
    if (type == QtFatalMsg) {
        if (!x11_reachable() && !wayland_reachable()) {
            const std::string line = no_session_line();
            std::fputs(line.c_str(), stderr);
            std::fflush(stderr);
            // _Exit ends the process at once, without exit handlers and before Qt prints its own
            // fatal text.
            std::_Exit(1);
        }
        // The earlier handler is reinstalled before the replay, so messages raised during the
        // replay go straight to it rather than back into the queue.
        qInstallMessageHandler(previous_handler());
        pass_on_held();
        previous_handler()(type, context, text); // Qt ends the process after it
        return;
    }
    held().push_back({type, context.file ? context.file : "", context.line,
                      context.function ? context.function : "",
                      context.category ? context.category : "", text});
}

} // namespace

SessionCheck::SessionCheck()
{
    // The earlier handler is saved as hold is installed, so hold always has a handler to fall back
    // to.
    previous_handler() = qInstallMessageHandler(&hold);
}

SessionCheck::~SessionCheck()
{
    // Same order as the fatal path: the handler is restored first, then the queue is replayed.
    qInstallMessageHandler(previous_handler());
    pass_on_held();
}
#else
// Elsewhere the platform's own window system is always there.
SessionCheck::SessionCheck() = default;
SessionCheck::~SessionCheck() = default;
#endif
