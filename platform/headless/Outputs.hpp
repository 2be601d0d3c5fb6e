// The headless host's outputs held apart: no output may land on an input or on another output of the same run.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/headless/Host.hpp"
#include "platform/headless/Script.hpp"

namespace ck::headless {

// Whether two paths name one file: the same device and inode where both exist, else the same resolved path
// (symbolic links followed, also to a file not made yet). /dev/null is never the same output as another:
// everything written there is meant to go.
bool sameFile(const std::string& a, const std::string& b);

// Why an output of the run (the trace, a screenshot) would land on one of its inputs (the script, the file
// behind standard input, any file of the asset folder, the game's own program), on another output, or on a
// descriptor the run was not given, as a message; or "".
std::string outputClash(const Options& options, const std::vector<Command>& commands);

// Opens the trace for writing, truncated. A named pipe that no program reads yet is waited for, after
// saying so on stderr; null with errno set when it cannot be opened.
std::FILE* openTrace(const std::string& path);

}  // namespace ck::headless
