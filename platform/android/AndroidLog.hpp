// The platform log of a phone: Android's liblog, which logcat reads. On a
// desktop the same calls go to Debian's build of liblog, which writes to stderr.
#pragma once

#include <string_view>

namespace ck::android {

enum class LogPriority { Debug, Error };

// The tag of the errors of the phone's own services (the game picks its own tags).
inline constexpr std::string_view kServicesTag = "cookaboo";

void writeLog(LogPriority priority, std::string_view tag, std::string_view text);

}  // namespace ck::android
