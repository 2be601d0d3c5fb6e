// What differs from scene to scene in the frame: the message sent when the
// scene is built and how its key releases sound and act. Each scene holds its own
// as `kRules` in its header.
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
