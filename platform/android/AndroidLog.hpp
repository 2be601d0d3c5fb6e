// The platform log of a phone: Android's liblog, which logcat reads. On a
// desktop the same calls go to Debian's build of liblog, which writes to stderr.
#pragma once

#include <string_view>

namespace ck::android {

enum class LogPriority { Debug, Warning, Error, Fatal };

// The tag of the phone's own errors and warnings, its services' and its host's (the game picks its own tags).
inline constexpr std::string_view kServicesTag = "cookaboo";

void writeLog(LogPriority priority, std::string_view tag, std::string_view text);

// On a phone stderr goes nowhere: from here on each line written to std::cerr (the host's warnings) goes to
// the platform log as a warning, and a fatal error (a missing or damaged picture) as a fatal one before the
// app closes, both under kServicesTag.
void sendErrorsToPlatformLog();

}  // namespace ck::android
