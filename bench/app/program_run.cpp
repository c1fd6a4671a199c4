// program_run.cpp: whole programs started, timed, ended and reaped for the benchmarks of bench/app.
#include "program_run.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace tarvelo::bench {

namespace {

// The pointers lead into the strings of `texts`, so that vector must outlive the result and stay
// unchanged while it is in use.
std::vector<char*> pointers(std::vector<std::string>& texts)
{
    std::vector<char*> out;
    for (std::string& text : texts)
        out.push_back(text.data());
    // posix_spawnp takes no counts: a null pointer marks the end of both arrays.
    out.push_back(nullptr);
    return out;
}

} // namespace

pid_t StartProgram(const std::vector<std::string>& argv, const std::string& folder,
                   const std::vector<std::string>& environment)
{
    std::vector<std::string> arguments = argv;
    std::vector<std::string> variables = environment;
    for (char** v = environ; *v; ++v)
        variables.emplace_back(*v); // the first of two entries of one name is the one looked up
    std::vector<char*> argPointers = pointers(arguments);
    std::vector<char*> envPointers = pointers(variables);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The file actions run in the child only, so this program's own working folder and output stay
    // as they are.
    if (!folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // Failure comes back as a nonzero error number; -1 then stands for "no process" to the
    // callers.
    const int spawned = posix_spawnp(&pid, argPointers[0], &actions, nullptr, argPointers.data(), envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

bool EndedWell(pid_t pid)
{
    int status = 0;
    // The test of pid comes first because waitpid(-1) would wait for any child; so RunToEnd may
    // pass on a failed start's -1 unchecked.
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double RunToEnd(const std::vector<std::string>& argv, const std::string& folder)
{
    const auto start = std::chrono::steady_clock::now();
    if (!EndedWell(StartProgram(argv, folder)))
        return -1;
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

bool EndProgram(pid_t pid, std::chrono::milliseconds grace)
{
    // pid must be a started child not yet reaped: kill with -1 would signal every process it may
    // reach.
    kill(pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + grace;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        // WNOHANG gives 0 while the child still runs. Any end within the grace counts, whatever
        // its exit status.
        if (waitpid(pid, &status, WNOHANG) == pid)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    // SIGKILL cannot be caught, so this wait needs no deadline; it reaps the child, leaving no
    // zombie.
    waitpid(pid, &status, 0);
    return false;
}

} // namespace tarvelo::bench
