// quorvel-wake: keeps the computer's wake-up alarm on the program's next alarm.
//
// The program starts this helper, keeps a pipe to its stdin and writes it the instant of the next
// alarm whenever that changes; the helper answers each line with one line on stdout. It is the
// one part of Quorvel that runs with a raised capability (CAP_WAKE_ALARM, from a file capability
// or from being started by root), so it is kept to the C and C++ standard libraries: it reads
// nothing from the environment, opens no file but /dev/null and starts no program.
//
// Any local user may run it, and all it can do for them is what it does for the program: keep
// one wake-up timer of its own, which ends with it.
//
//   stdin:  <ms since 1970-01-01 UTC>  wake the computer 30 s before that instant
//           <empty line>               wake it for nothing
//   stdout: ready | armed <ms> | disarmed | expired
//           no-permission: ... | no-wake-clock: ...   (and the helper exits with status 1)

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include <fcntl.h>
#include <linux/capability.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

// The desktop needs a moment after waking (screens, network, the program's own alarm check)
// before the alarm comes due.
constexpr int64_t kLeadMs = 30000;
// An instant is at most 16 digits, so longer lines need not be kept to be refused.
constexpr size_t kMaxLine = 64;
constexpr size_t kMaxDigits = 16;

const char kUsage[] = "usage: quorvel-wake [--arm-without-rtc]";

// Named in the permission hint, so the user is told the path of the file to give the capability.
const char* g_self = "quorvel-wake";

// A whole line at once: the program acts on each line as it comes. A reader that went away means
// the program has gone, so the helper goes too.
void Say(int fd, std::string line)
{
    line += '\n';
    const char* data = line.data();
    size_t left = line.size();
    while (left > 0) {
        const ssize_t written = write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (errno == EAGAIN) { // a pipe handed over in non-blocking mode, and full
                pollfd out{fd, POLLOUT, 0};
                poll(&out, 1, -1);
                continue;
            }
            if (fd == STDERR_FILENO) {
                return;
            }
            std::exit(errno == EPIPE ? 0 : 1);
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
}

void Reply(const std::string& line)
{
    Say(STDOUT_FILENO, line);
}

// Both ways a wake-up alarm can fail end the helper with the reason: the program shows it beside
// its option and stops asking.
[[noreturn]] void FailTimer(int error)
{
    if (error == EPERM) {
        Reply(std::string("no-permission: quorvel-wake needs the capability CAP_WAKE_ALARM "
                          "(sudo setcap cap_wake_alarm+ep ") +
              g_self + ")");
    } else {
        Reply(std::string("no-wake-clock: this kernel offers no alarm timers (") +
              std::strerror(error) + ")");
    }
    std::exit(1);
}

// Started by root the helper would hold every capability. It keeps only the one it uses, so a
// fault in it can do no more than set a wake-up alarm; if the kernel refuses, it works on as is.
void KeepOnlyWakeAlarm()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, sets) != 0) {
        return;
    }
    for (unsigned i = 0; i < _LINUX_CAPABILITY_U32S_3; ++i) {
        const uint32_t keep = i == CAP_TO_INDEX(CAP_WAKE_ALARM) ? CAP_TO_MASK(CAP_WAKE_ALARM) : 0;
        sets[i].effective &= keep;
        sets[i].permitted &= keep;
        sets[i].inheritable &= keep;
    }
    syscall(SYS_capset, &header, sets);
}

// Absolute on the real-time clock: when the clock is set, the alarm still comes at the instant
// named, not after the time that was left.
void Arm(int timer, int64_t wakeMs)
{
    itimerspec when{};
    when.it_value.tv_sec = static_cast<time_t>(wakeMs / 1000);
    when.it_value.tv_nsec = static_cast<long>(wakeMs % 1000) * 1000000;
    if (timerfd_settime(timer, TFD_TIMER_ABSTIME, &when, nullptr) != 0) {
        FailTimer(errno);
    }
    Reply("armed " + std::to_string(wakeMs));
}

// A cancelled alarm timer goes on showing its old deadline in /proc (fdinfo it_value) until that
// has passed, which would tell whoever looks that the computer is still to be woken. So the timer
// is replaced by a fresh, unarmed one under the same number; closing the old one cancels it.
void Disarm(int timer)
{
    const int fresh = timerfd_create(CLOCK_REALTIME_ALARM, TFD_CLOEXEC | TFD_NONBLOCK);
    if (fresh < 0 || dup3(fresh, timer, O_CLOEXEC) < 0) {
        FailTimer(errno);
    }
    close(fresh);
    Reply("disarmed");
}

// Nothing but 1 to 16 ASCII digits: no sign, no space, no carriage return. That many digits
// reach far beyond any alarm and cannot overflow.
bool ParseInstant(const char* text, size_t length, int64_t& ms)
{
    if (length == 0 || length > kMaxDigits) {
        return false;
    }
    ms = 0;
    for (size_t i = 0; i < length; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        ms = ms * 10 + (text[i] - '0');
    }
    return true;
}

// A refused line leaves the timer alone: the program's last good instant still stands.
void Refuse()
{
    Say(STDERR_FILENO, "quorvel-wake: refused a line that is not an instant");
}

void HandleLine(int timer, const char* line, size_t length)
{
    if (length == 0) {
        Disarm(timer);
        return;
    }
    int64_t instant = 0;
    if (!ParseInstant(line, length, instant)) {
        Refuse();
        return;
    }
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // Whole milliseconds, rounded down: an instant is in the future exactly when it is above this.
    const int64_t nowMs = static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    int64_t wake = instant - kLeadMs;
    if (wake <= nowMs) { // too close for the lead: wake at the alarm itself
        wake = instant;
    }
    if (wake <= nowMs) { // the alarm is already due: there is nothing to wake for
        Disarm(timer);
    } else {
        Arm(timer, wake);
    }
}

// Started with stdin, stdout or stderr closed, the helper's first descriptor would take the
// free number: its timer would become its input, or its answers would go to its timer. The C
// library fills them for a program that gains a capability from its file, but not for one that
// root starts. So each closed one is opened on /dev/null before anything else is opened.
void OpenStandardDescriptors()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // The lowest free number is this one: those below it are open by now.
        const int null = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (null != fd) {
            _exit(1);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    OpenStandardDescriptors();

    // The helper lives exactly as long as the program that started it. If the program died
    // before the request took hold, the helper has already been handed to another parent.
    const pid_t parent = getppid();
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) {
        return 0;
    }
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    std::signal(SIGPIPE, SIG_IGN); // a closed stdout is told by EPIPE, and ends the helper with 0

    if (argc > 0 && argv[0] != nullptr && argv[0][0] != '\0') {
        g_self = argv[0];
    }
    // The flag lets the helper be exercised on a computer whose alarm timers cannot wake it
    // (a virtual machine); the timer then fires only while it is awake. The program never
    // passes it.
    bool needWakeClock = true;
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        Say(STDOUT_FILENO, std::string(kUsage) +
                               "\nWakes the computer from sleep 30 s before the instant (ms since "
                               "the epoch) on each stdin line;\nan empty line cancels. Needs the "
                               "capability CAP_WAKE_ALARM.");
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--arm-without-rtc") == 0) {
        needWakeClock = false;
    } else if (argc > 1) {
        Say(STDERR_FILENO, kUsage);
        return 2;
    }

    const int timer = timerfd_create(CLOCK_REALTIME_ALARM, TFD_CLOEXEC | TFD_NONBLOCK);
    if (timer < 0) {
        FailTimer(errno);
    }
    // Without a real-time clock that can wake the computer the kernel still offers the timer,
    // but it fires only while the computer is awake: the option would promise what it cannot do.
    timespec resolution{};
    if (needWakeClock && clock_getres(CLOCK_REALTIME_ALARM, &resolution) != 0) {
        Reply("no-wake-clock: no real-time clock on this computer can wake it from sleep");
        return 1;
    }
    KeepOnlyWakeAlarm();
    Reply("ready");

    char line[kMaxLine];
    size_t length = 0;
    bool overlong = false; // the current line went past kMaxLine; it is refused at its end
    for (;;) {
        pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {timer, POLLIN, 0}};
        if (poll(watched, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return 1;
        }
        if (watched[0].revents != 0) {
            char chunk[512];
            const ssize_t got = read(STDIN_FILENO, chunk, sizeof chunk);
            if (got == 0) { // the program closed the pipe: a partial last line means nothing
                return 0;
            }
            if (got < 0 && errno != EINTR && errno != EAGAIN) {
                return 1;
            }
            for (ssize_t i = 0; i < got; ++i) {
                if (chunk[i] != '\n') {
                    if (length < kMaxLine) {
                        line[length++] = chunk[i];
                    } else {
                        overlong = true;
                    }
                    continue;
                }
                if (overlong) {
                    Refuse();
                } else {
                    HandleLine(timer, line, length);
                }
                length = 0;
                overlong = false;
            }
        }
        // Read after the lines: a line that set the timer again has cleared an expiry the
        // program no longer asked for, and the read then finds nothing.
        if (watched[1].revents != 0) {
            uint64_t expirations = 0;
            if (read(timer, &expirations, sizeof expirations) == sizeof expirations) {
                Reply("expired");
            }
        }
    }
}
