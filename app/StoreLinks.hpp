// Where the store messages lead: our package id, the maker's developer id and
// the four cross-promoted games, and the links built from them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace store {

inline constexpr std::string_view kPackageId = "com.cookaboo.kitchen";
inline constexpr std::string_view kDeveloperId = "6518203394471025816";
// The games of quit-dialog icons 1 to 4, in that order; each is the game its picture shows
// (the picture's source names it in its title).
inline constexpr std::array<std::string_view, 4> kCrossPromotedIds{
    "com.cookaboo.bakery",      // sh_moreGames1.png, a cupcake
    "com.cookaboo.pizzaparty",  // sh_moreGames2.png, a slice of pizza
    "com.cookaboo.icecream",    // sh_moreGames3.png, an ice-cream cone
    "com.cookaboo.lunchbox",    // sh_moreGames4.png, a glass of juice
};

// The game's own listing, in the store app's own scheme.
inline std::string gameListing() { return "market://details?id=" + std::string(kPackageId); }
// The maker's page on the store's web site, over a secure link.
inline std::string developerPage() { return "https://play.google.com/store/apps/dev?id=" + std::string(kDeveloperId); }
// Cross-promoted game k (1 to 4), over a plain web link.
inline std::string crossPromoted(int k) {
    return "http://play.google.com/store/apps/details?id=" + std::string(kCrossPromotedIds.at(k - 1));
}

}  // namespace store
