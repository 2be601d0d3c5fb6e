// The message bridge: scenes name what they want from the platform, and the
// vocabulary below turns each name into a store page, a cached or a shown
// interstitial, or nothing. Names match exactly, case included.
#include <array>
#include <string_view>

#include "app/Exports.hpp"
#include "app/StoreLinks.hpp"
#include "engine/Director.hpp"

namespace {

enum class Act {
    Nothing,
    OpenGameListing,
    OpenDeveloperPage,
    OpenCrossPromoted,  // `icon` says which
    Cache,              // cache `placement`
    ShowOrFallback,     // show `placement` if ready; else cache it and show `fallback`
};

struct Word {
    std::string_view name;
    Act act;
    std::string_view placement = {};
    std::string_view fallback = {};
    int icon = 0;
};

constexpr std::string_view kHome = "home";
constexpr std::string_view kGameOver = "gameover";

constexpr std::array kVocabulary{
    Word{"rateUs", Act::OpenGameListing},
    Word{"moreGames", Act::OpenDeveloperPage},
    Word{"icon1", Act::OpenCrossPromoted, {}, {}, 1},
    Word{"icon2", Act::OpenCrossPromoted, {}, {}, 2},
    Word{"icon3", Act::OpenCrossPromoted, {}, {}, 3},
    Word{"icon4", Act::OpenCrossPromoted, {}, {}, 4},
    Word{"cacheSlot2", Act::Cache, kHome},
    Word{"showSlot2", Act::ShowOrFallback, kHome, kGameOver},
    Word{"cacheSlot3", Act::Cache, kGameOver},
    Word{"showSlot3", Act::ShowOrFallback, kGameOver, kHome},
    // Known names that do nothing in this game.
    Word{"showSlot1", Act::Nothing},
    Word{"showSlotBT", Act::Nothing},
    Word{"hideSlotBT", Act::Nothing},
    Word{"cacheSlot1", Act::Nothing},
    Word{"promo", Act::Nothing},
    Word{"showSlotB", Act::Nothing},
    Word{"hideSlotB", Act::Nothing},
    Word{"loadSlotB", Act::Nothing},
    Word{"loadBanners", Act::Nothing},
    Word{"Vibrate", Act::Nothing},
};

void perform(const Word& word, ck::Director& director) {
    switch (word.act) {
    case Act::Nothing:
        break;
    case Act::OpenGameListing:
        director.platform().openUrl(store::gameListing());
        break;
    case Act::OpenDeveloperPage:
        director.platform().openUrl(store::developerPage());
        break;
    case Act::OpenCrossPromoted:
        director.platform().openUrl(store::crossPromoted(word.icon));
        break;
    case Act::Cache:
        director.ads().cache(word.placement);
        break;
    case Act::ShowOrFallback:
        // Only the first placement is asked; the other is shown untested.
        if (director.ads().isAvailable(word.placement)) {
            director.ads().show(word.placement);
        } else {
            director.ads().cache(word.placement);
            director.ads().show(word.fallback);
        }
        break;
    }
}

}  // namespace

void privateMessage(const std::string* message) {
    // With no game running (before launch, or from a platform's own code) there is no one to ask.
    ck::Director* director = ck::Director::current();
    if (!message || !director) return;
    director->platform().noteMessage(*message);
    for (const Word& word : kVocabulary) {
        if (word.name == *message) {
            perform(word, *director);
            return;
        }
    }
}

void logScreen() {}
void LogEvent() {}
void AllHelper::HandleMessage(std::string) {}
void AllHelper::RemoveAtIndex(int) {}
