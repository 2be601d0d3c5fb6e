// Window host services: no network for advertisements, only a line on stderr per
// request when verbose; links go through the grown-up gate to the browser.
#include "platform/desktop/DesktopServices.hpp"

#include <SDL.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

namespace ck::desktop {

// Answers the game's advertisement, link, log and exit requests without an ad network. A
// placement's flag in ready_ is set by cache, read by isAvailable and cleared by show, so one
// cache pays for one show. A link goes from openUrl to the gate, which calls openLink after the
// right answer. exitProcess stops nothing itself; it leaves a status for exitStatus to report.
void LocalAds::line(std::string_view what, std::string_view placement, std::string_view result) const {
    if (!verbose_) return;
    std::cerr << "cookaboo ads: " << what;
    if (!placement.empty()) std::cerr << " \"" << placement << "\"";
    if (!result.empty()) std::cerr << " -> " << result;
    std::cerr << "\n";
}

void LocalAds::init() { line("init", {}); }

void LocalAds::cache(std::string_view placement) {
    ready_[std::string(placement)] = true;
    line("cache", placement);
}

bool LocalAds::isAvailable(std::string_view placement) {
    auto it = ready_.find(placement);
    // A placement never cached has no entry, and asking does not add one.
    const bool ready = it != ready_.end() && it->second;
    line("available", placement, ready ? "yes" : "no");
    return ready;
}

void LocalAds::show(std::string_view placement) {
    auto it = ready_.find(placement);
    const bool shown = it != ready_.end() && it->second;
    if (shown) it->second = false;
    line("show", placement, shown ? "shown (stand-in, nothing on screen)" : "nothing cached");
}

void LocalAds::noteHeldShow(std::string_view placement) { line("show", placement, "held back by the pacing"); }

void openLink(const std::string& url) {
    if (const char* opener = std::getenv("COOKABOO_OPEN_LINKS_WITH")) {
        char* argv[] = {const_cast<char*>(opener), const_cast<char*>(url.c_str()), nullptr};
        pid_t pid = 0;
        int status = 0;
        // No shell is involved, so the link needs no quoting. waitpid reaps the child and blocks
        // the caller until it ends.
        if (posix_spawnp(&pid, opener, nullptr, nullptr, argv, environ) != 0 || waitpid(pid, &status, 0) < 0)
            std::cerr << "cookaboo: cannot run \"" << opener << "\" to open \"" << url << "\"\n";
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0)
        std::cerr << "cookaboo: cannot open \"" << url << "\": " << SDL_GetError() << "\n";
}

void DesktopPlatform::openUrl(std::string_view url) { gate_.ask(url); }

void DesktopPlatform::log(std::string_view tag, std::string_view text) {
    if (verbose_) std::cerr << tag << ": " << text << "\n";
}

void DesktopPlatform::exitProcess(int status) {
    // The first status stays: after exitProcess(2), exitProcess(0) still leaves 2.
    if (!exit_) exit_ = status;
}

}  // namespace ck::desktop
