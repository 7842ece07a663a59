/*
 * Starts a program with both its output streams joined to one pipe, reads that pipe to its end and
 * then collects the exit status. The order matters: a child that fills the pipe blocks until
 * someone reads, so waiting for it first could hang both sides. Failures before the child runs
 * come back as a result with exit code -1 and a message, not as an exception.
 */
#include "tests/support/Process.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace ZV::Dravik::Testing {

namespace {

// Closes the descriptors it holds when it goes out of scope.
struct TPipe {
    // -1 marks an end that is not open. CloseEnd restores it so that the destructor does not close
    // the same number again, which may belong to another file by then.
    int Ends[2] = {-1, -1};
    ~TPipe()
    {
        for (int End : Ends)
            if (End >= 0)
                close(End);
    }
    void CloseEnd(int I)
    {
        close(Ends[I]);
        Ends[I] = -1;
    }
};

std::string ReadAll(int Fd)
{
    std::string Text;
    char Buffer[4096];
    for (;;) {
        // A read may deliver less than the buffer holds. 0 means that every writer has closed its
        // end; an interrupted read is tried again, and another error ends with the text so far.
        const ssize_t Count = read(Fd, Buffer, sizeof Buffer);
        if (Count > 0)
            Text.append(Buffer, static_cast<size_t>(Count));
        else if (Count == 0 || errno != EINTR)
            return Text;
    }
}

} // namespace

TProcessResult RunProcess(const std::vector<std::string>& Arguments)
{
    if (Arguments.empty())
        return {-1, "no program to run"};
    std::vector<char*> Argv;
    // The pointers lead into Arguments, which outlives the spawn call. The cast merely suits the
    // signature, and the list must end with a null pointer.
    for (const std::string& A : Arguments)
        Argv.push_back(const_cast<char*>(A.c_str()));
    Argv.push_back(nullptr);

    TPipe Pipe;
    // With O_CLOEXEC the child loses the pipe's own descriptors when the program starts; the
    // copies made as 1 and 2 do not inherit the flag and stay open.
    if (pipe2(Pipe.Ends, O_CLOEXEC) != 0)
        return {-1, std::string("cannot make a pipe: ") + std::strerror(errno)};

    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&Actions, Pipe.Ends[1], 1);
    posix_spawn_file_actions_adddup2(&Actions, Pipe.Ends[1], 2);
    pid_t Child = 0;
    const int Error = posix_spawnp(&Child, Argv[0], &Actions, nullptr, Argv.data(), environ);
    posix_spawn_file_actions_destroy(&Actions);
    if (Error != 0)
        return {-1, "cannot start " + Arguments[0] + ": " + std::strerror(Error)};

    // The child holds its own copy of the writing end; ours must go for the read to end.
    Pipe.CloseEnd(1);
    TProcessResult Result;
    Result.Output = ReadAll(Pipe.Ends[0]);
    int Status = 0;
    while (waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal has no exit status and gives -1.
    Result.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    return Result;
}

} // namespace ZV::Dravik::Testing
