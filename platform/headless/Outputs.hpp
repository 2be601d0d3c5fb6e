// The headless host's files as its messages name them, and its outputs held
// apart: no output may land on an input or on another output of the same run.
#pragma once

#include <cstdio>
#include <string>

namespace ck::headless {

// A path as a message shows it: quoted, and cut short when longer than any a person would type.
std::string shownPath(const std::string& path);

// Whether two paths name one file: the same device and inode where both exist, else the same resolved path.
// /dev/null is never the same output as another: everything written there is meant to go.
bool sameFile(const std::string& a, const std::string& b);
// Whether `path` is the file standard output goes to.
bool isStandardOutput(const std::string& path);

// Opens the trace for writing, truncated. A named pipe that no program reads yet is waited for, after
// saying so on stderr; null with errno set when it cannot be opened.
std::FILE* openTrace(const std::string& path);

}  // namespace ck::headless
