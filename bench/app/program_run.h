// program_run.h: whole programs run by the benchmarks of bench/app: started in a folder with their output
// dropped, then timed to their end, or left running, looked at and ended.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace tarvelo::bench {

// Starts the program argv[0] (looked for on PATH when it names no folder) in `folder`, in this
// program's environment with `environment`'s NAME=value entries put before it; its process id, or
// -1 when it could not be started.
pid_t StartProgram(const std::vector<std::string>& argv, const std::string& folder,
                   const std::vector<std::string>& environment = {});

// Waits for the program's end; true when it exited with status 0.
bool EndedWell(pid_t pid);

// Runs the program to its end. Its wall time in seconds, from before the process exists until it
// has been reaped, or a negative figure when it failed.
double RunToEnd(const std::vector<std::string>& argv, const std::string& folder);

// Asks a program left running to end (SIGTERM), as a desktop session does, and waits for it;
// one that has not ended within `grace` is killed. True when it ended by itself.
bool EndProgram(pid_t pid, std::chrono::milliseconds grace);

} // namespace tarvelo::bench
