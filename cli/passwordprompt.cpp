#include "cli/passwordprompt.h"

#include <QtGlobal>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>

#include "settings/secretwipe.h"

#if defined(Q_OS_UNIX)
#include <termios.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <io.h>
#include <windows.h>
#endif

namespace quillon::cli {
namespace {

#if defined(Q_OS_UNIX)

// The terminal's modes while a hidden prompt is shown, for the signal handler.
termios g_saved{};
termios g_quiet{};
volatile std::sig_atomic_t g_echoOff = 0;

// Signals that end or stop the process at a prompt: the terminal gets its echo back first.
constexpr std::array<int, 5> kSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP};

void installHandler(int signal, void (*handler)(int), struct sigaction *previous)
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, previous);
}

// Restores the echo, then lets the signal do what it does by default. A stop (Ctrl+Z) returns
// here when the process continues: the prompt goes on without echo.
extern "C" void restoreEchoAndRedeliver(int signal)
{
    const int savedErrno = errno;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &g_saved);
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    installHandler(signal, restoreEchoAndRedeliver, nullptr);
    if (g_echoOff)
        ::tcsetattr(STDIN_FILENO, TCSANOW, &g_quiet);
    errno = savedErrno;
}

#endif

/// Switches the terminal's echo off for its lifetime and back on at the end, also when a signal
/// ends the process meanwhile.
class EchoOff {
public:
    EchoOff()
    {
#if defined(Q_OS_UNIX)
        if (::tcgetattr(STDIN_FILENO, &g_saved) != 0)
            return;
        g_quiet = g_saved;
        g_quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
        g_quiet.c_lflag |= ECHONL;
        for (std::size_t i = 0; i < kSignals.size(); ++i)
            installHandler(kSignals[i], restoreEchoAndRedeliver, &m_previous[i]);
        g_echoOff = 1;
        m_active = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_quiet) == 0;
        if (!m_active)
            restoreHandlers();
#elif defined(Q_OS_WIN)
        m_input = ::GetStdHandle(STD_INPUT_HANDLE);
        if (::GetConsoleMode(m_input, &m_saved)) {
            s_input = m_input;
            s_saved = m_saved;
            ::SetConsoleCtrlHandler(restoreOnControl, TRUE);
            m_active = ::SetConsoleMode(m_input, m_saved & ~static_cast<DWORD>(ENABLE_ECHO_INPUT)) != 0;
            if (!m_active)
                ::SetConsoleCtrlHandler(restoreOnControl, FALSE);
        }
#endif
    }
    ~EchoOff()
    {
        if (!m_active)
            return;
#if defined(Q_OS_UNIX)
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved);
        restoreHandlers();
#elif defined(Q_OS_WIN)
        ::SetConsoleMode(m_input, m_saved);
        ::SetConsoleCtrlHandler(restoreOnControl, FALSE);
        std::fputs("\n", stderr); // the console does not echo the line end either
#endif
    }
    EchoOff(const EchoOff &) = delete;
    EchoOff &operator=(const EchoOff &) = delete;

private:
#if defined(Q_OS_UNIX)
    void restoreHandlers()
    {
        g_echoOff = 0;
        for (std::size_t i = 0; i < kSignals.size(); ++i)
            ::sigaction(kSignals[i], &m_previous[i], nullptr);
    }
    std::array<struct sigaction, kSignals.size()> m_previous{};
#elif defined(Q_OS_WIN)
    // Ctrl+C, Ctrl+Break or a closed console: the mode comes back, then the default ends the process.
    static BOOL WINAPI restoreOnControl(DWORD)
    {
        ::SetConsoleMode(s_input, s_saved);
        return FALSE;
    }
    static inline HANDLE s_input = nullptr;
    static inline DWORD s_saved = 0;
    HANDLE m_input = nullptr;
    DWORD m_saved = 0;
#endif
    bool m_active = false;
};

/// One byte from standard input, taken from the descriptor so that no stream buffer reads ahead
/// or keeps a copy. False at the end of input or on an error.
bool readByte(char *byte)
{
    for (;;) {
#if defined(Q_OS_UNIX)
        const auto got = ::read(STDIN_FILENO, byte, 1);
#elif defined(Q_OS_WIN)
        const int got = ::_read(::_fileno(stdin), byte, 1);
#else
        const int got = std::fread(byte, 1, 1, stdin) == 1 ? 1 : 0;
#endif
        if (got == 1)
            return true;
        if (got < 0 && errno == EINTR)
            continue;
        return false;
    }
}

} // namespace

bool StdinIsTerminal()
{
#if defined(Q_OS_UNIX)
    return ::isatty(STDIN_FILENO) != 0;
#elif defined(Q_OS_WIN)
    return ::_isatty(::_fileno(stdin)) != 0;
#else
    return false;
#endif
}

std::optional<QString> ReadLine()
{
    std::array<char, kMaxLineBytes + 1> line{};
    int length = 0;
    bool ended = false;
    char byte = 0;
    while (length < static_cast<int>(line.size()) && readByte(&byte)) {
        if (byte == '\n') {
            ended = true;
            break;
        }
        line[static_cast<std::size_t>(length++)] = byte;
    }
    byte = 0;
    if (length == 0 && !ended)
        return std::nullopt;
    if (length > 0 && length <= kMaxLineBytes && line[static_cast<std::size_t>(length - 1)] == '\r')
        --length;
    QString text = QString::fromUtf8(line.data(), length);
    WipeMemory(line.data(), line.size());
    return text;
}

std::optional<QString> ReadHiddenLine(const QString &prompt)
{
    const QByteArray text = prompt.toUtf8();
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
    std::fflush(stderr);
    EchoOff quiet;
    return ReadLine();
}

} // namespace quillon::cli
