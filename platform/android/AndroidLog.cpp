// One line a call: the text is passed as data, never as a format. std::cerr's lines are
// gathered until their end and logged one by one.
#include "platform/android/AndroidLog.hpp"

#include <android/log.h>

#include <iostream>
#include <streambuf>
#include <string>

#include "engine/Errors.hpp"

namespace ck::android {

namespace {

int androidLevel(LogPriority priority) {
    switch (priority) {
    case LogPriority::Debug:
        return ANDROID_LOG_DEBUG;
    case LogPriority::Warning:
        return ANDROID_LOG_WARN;
    case LogPriority::Error:
        return ANDROID_LOG_ERROR;
    case LogPriority::Fatal:
        return ANDROID_LOG_FATAL;
    }
    return ANDROID_LOG_ERROR;
}

// A stream buffer that logs each whole line as a warning; what is left of a line is logged when flushed.
class LogLines : public std::streambuf {
protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        if (traits_type::to_char_type(c) == '\n')
            logLine();
        else
            line_ += traits_type::to_char_type(c);
        return c;
    }
    int sync() override {
        if (!line_.empty()) logLine();
        return 0;
    }

private:
    void logLine() {
        writeLog(LogPriority::Warning, kServicesTag, line_);
        line_.clear();
    }
    std::string line_;
};

// Hands std::cerr to the log for the rest of the process, and back before the lines go at exit: the
// stream's last flush comes after the statics made after it are gone.
class ErrorsToLog {
public:
    ErrorsToLog() : before_(std::cerr.rdbuf(&lines_)) {}
    ~ErrorsToLog() { std::cerr.rdbuf(before_); }
    ErrorsToLog(const ErrorsToLog&) = delete;
    ErrorsToLog& operator=(const ErrorsToLog&) = delete;

private:
    LogLines lines_;
    std::streambuf* before_;
};

}  // namespace

void writeLog(LogPriority priority, std::string_view tag, std::string_view text) {
    const std::string tagText(tag);
    __android_log_print(androidLevel(priority), tagText.c_str(), "%.*s", int(text.size()), text.data());
}

void sendErrorsToPlatformLog() {
    static ErrorsToLog errors;
    // The default handler's stderr line and exit follow this one.
    setFatalHandler([](const std::string& message) { writeLog(LogPriority::Fatal, kServicesTag, message); });
}

}  // namespace ck::android
