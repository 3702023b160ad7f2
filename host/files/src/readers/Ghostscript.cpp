#include "readers/Ghostscript.h"

#include "files/FileError.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>

namespace host {
namespace {

constexpr std::size_t MaxOutput = 256u << 20;

// The interpreter is another process, so this is the one place where the real clock counts.
using Clock = std::chrono::steady_clock;

/// What is left until the deadline, for poll. Throws when nothing is.
int MillisecondsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0)
        throw KOVFileError{KOVFileFault::TimedOut};
    return static_cast<int>(left);
}

class Descriptor
{
public:
    explicit Descriptor(int number) : _number(number)
    {
        if (number < 0)
            throw KOVFileError{KOVFileFault::Unreadable};
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    int Number() const { return _number; }
    void Close()
    {
        if (_number >= 0)
            close(std::exchange(_number, -1));
    }

private:
    int _number;
};

/// The running interpreter. It never outlives this object.
class Interpreter
{
public:
    Interpreter(const Descriptor& input, const Descriptor& output)
    {
        // The resolution only sets how finely paths are held: the null page is never rendered. -K is in kilobytes.
        const char* arguments[] = {"gs",    "-dSAFER",        "-dBATCH",   "-dNOPAUSE", "-q",   "-sDEVICE=nullpage",
                                   "-r720", "-sPAPERSIZE=a4", "-K1048576", "-_",        nullptr};
        // -dSAFER leaves the temporary folder open to the program, so it is given none. Nor does it see our variables.
        const char* environment[] = {"TMPDIR=/dev/null", nullptr};

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input.Number(), STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output.Number(), STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int error = posix_spawnp(&_process, arguments[0], &actions, nullptr, const_cast<char**>(arguments),
                                       const_cast<char**>(environment));
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0)
            throw KOVFileError{KOVFileFault::GhostscriptMissing};
    }
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;
    ~Interpreter()
    {
        if (_process == 0)
            return;
        kill(_process, SIGKILL);
        Reap();
    }

    /// Whether it ended well. Throws when it outlasts the deadline, as it may after closing its output.
    bool Wait(Clock::time_point deadline)
    {
        if (const auto ending = static_cast<int>(syscall(SYS_pidfd_open, _process, 0)); ending >= 0) {
            const Descriptor watch(ending);
            pollfd watched{.fd = watch.Number(), .events = POLLIN};
            while (poll(&watched, 1, MillisecondsUntil(deadline)) <= 0)
                continue;
        }
        return Reap();
    }

private:
    bool Reap()
    {
        int status = 0;
        while (waitpid(_process, &status, 0) < 0 && errno == EINTR)
            continue;
        _process = 0;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    pid_t _process = 0;
};

void Write(const Descriptor& file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written <= 0)
            throw KOVFileError{KOVFileFault::Unreadable};
        bytes.remove_prefix(written);
    }
}

std::string ReadToEnd(const Descriptor& pipe, Clock::time_point deadline)
{
    std::string output;
    std::array<char, 1 << 16> block;
    while (output.size() <= MaxOutput) {
        pollfd watched{.fd = pipe.Number(), .events = POLLIN};
        if (poll(&watched, 1, MillisecondsUntil(deadline)) <= 0)
            continue;

        const ssize_t count = read(pipe.Number(), block.data(), block.size());
        if (count == 0)
            return output;
        if (count > 0)
            output.append(block.data(), count);
    }
    throw KOVFileError{KOVFileFault::TooComplex};
}

/// Ghostscript reports "Error: /undefined in foo".
std::string ErrorName(std::string_view output)
{
    constexpr std::string_view lead = "Error: /";
    const std::size_t start = output.rfind(lead);
    if (start == std::string_view::npos)
        return {};
    output.remove_prefix(start + lead.size());
    return std::string(output.substr(0, output.find('\n')));
}

} // namespace

std::string RunGhostscript(std::string_view prologue, std::string_view program, std::chrono::milliseconds timeLimit)
{
    // The program goes in as the standard input: no name chosen by the user ever becomes an argument.
    const Descriptor input(memfd_create("postscript", MFD_CLOEXEC));
    Write(input, prologue);
    Write(input, program);
    lseek(input.Number(), 0, SEEK_SET);

    int ends[2] = {-1, -1};
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw KOVFileError{KOVFileFault::Unreadable};
    const Descriptor readEnd(ends[0]);
    Descriptor writeEnd(ends[1]);

    const Clock::time_point deadline = Clock::now() + timeLimit;
    Interpreter interpreter(input, writeEnd);
    writeEnd.Close();
    std::string output = ReadToEnd(readEnd, deadline);
    if (!interpreter.Wait(deadline))
        throw KOVFileError{KOVFileFault::Corrupt, ErrorName(output)};
    return output;
}

} // namespace host
