// One line a call: the text is passed as data, never as a format.
#include "platform/android/AndroidLog.hpp"

#include <android/log.h>

#include <string>

namespace ck::android {

void writeLog(LogPriority priority, std::string_view tag, std::string_view text) {
    const int level = priority == LogPriority::Error ? ANDROID_LOG_ERROR : ANDROID_LOG_DEBUG;
    const std::string tagText(tag);
    __android_log_print(level, tagText.c_str(), "%.*s", int(text.size()), text.data());
}

}  // namespace ck::android
