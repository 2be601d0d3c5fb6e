// Window host services: no network for advertisements, only a line on stderr per request when verbose.
#include "platform/desktop/DesktopServices.hpp"

#include <SDL.h>

#include <iostream>

namespace ck::desktop {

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

void DesktopPlatform::openUrl(std::string_view url) {
    const std::string link(url);
    if (SDL_OpenURL(link.c_str()) != 0) std::cerr << "cookaboo: cannot open \"" << link << "\": " << SDL_GetError() << "\n";
}

void DesktopPlatform::log(std::string_view tag, std::string_view text) {
    if (verbose_) std::cerr << tag << ": " << text << "\n";
}

void DesktopPlatform::exitProcess(int status) {
    if (!exit_) exit_ = status;
}

}  // namespace ck::desktop
