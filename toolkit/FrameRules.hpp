// What differs from scene to scene in the frame: the message sent when the
// scene is built and how its key releases sound and act. One row per scene.
#pragma once

#include <string_view>

struct FrameRules {
    enum class Keys {
        ClickEveryKey,  // "click.mp3" for every key; the back key leaves to Home once
        MutedBackOnly,  // other keys do nothing; the back key clicks "m_click.mp3" and leaves once
        QuitDialog,     // "m_click.mp3" on the back key, which opens or closes the quit dialog
    };
    std::string_view sceneName;
    std::string_view buildMessage;  // empty: none
    Keys keys;
};

namespace frame {
using K = FrameRules::Keys;
inline constexpr FrameRules kHome{"Home", "cacheSlot2", K::QuitDialog};
inline constexpr FrameRules kSelection{"Selection", "", K::ClickEveryKey};
inline constexpr FrameRules kPlay{"Play", "cacheSlot2", K::MutedBackOnly};
inline constexpr FrameRules kPlay1{"Play1", "", K::ClickEveryKey};
inline constexpr FrameRules kPlay2{"Play2", "", K::ClickEveryKey};
inline constexpr FrameRules kPlay3{"Play3", "cacheSlot2", K::ClickEveryKey};
inline constexpr FrameRules kPlay4{"Play4", "", K::ClickEveryKey};
inline constexpr FrameRules kPlay5{"Play5", "cacheSlot1", K::ClickEveryKey};
inline constexpr FrameRules kPlay6{"Play6", "cacheSlot2", K::ClickEveryKey};
inline constexpr FrameRules kPlay7{"Play7", "", K::ClickEveryKey};
inline constexpr FrameRules kPlay8{"Play8", "cacheSlot2", K::ClickEveryKey};
}  // namespace frame
