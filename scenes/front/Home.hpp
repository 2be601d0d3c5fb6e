// The title scene: the play, rate and more-games buttons, the music switch,
// and on the back key the quit dialog with its four cross-promotion icons.
#pragma once

#include <span>

#include "engine/Menu.hpp"
#include "engine/Sprite.hpp"
#include "toolkit/BuildTable.hpp"
#include "toolkit/OneBased.hpp"
#include "toolkit/SceneFrame.hpp"

class Home : public SceneFrame<Home> {
public:
    static constexpr FrameRules kRules{"Home", "cacheSlot2", FrameRules::Keys::QuitDialog};

    // The music switch: the tapped item says which way.
    void menuSoundCallback(ck::MenuItemImage* sender);
    // The quit dialog's yes, no and icon buttons.
    void backMenuCallback(ck::MenuItemImage* sender);

private:
    static std::span<const Row<Home>> titleRows();
    static std::span<const Row<Home>> soundRows();
    static std::span<const Row<Home>> quitRows();
    static std::span<const Row<Home>> quitBackingRows();

    void build() override;
    void touchBegan(ck::Vec2 p) override;
    void backKeyInHome() override;

    void goToSelection();
    void showQuitDialog(bool shown);

    ck::Sprite* moreGamesButton = nullptr;
    ck::Sprite* rateButton = nullptr;
    ck::Sprite* playButton = nullptr;
    ck::Sprite* titleText = nullptr;
    bool quitDialogShown = false;
    ck::MenuItemImage* yesItem = nullptr;
    ck::MenuItemImage* noItem = nullptr;
    OneBased<ck::MenuItemImage*, 4> iconItems;
    ck::Menu* quitMenu = nullptr;
    ck::Sprite* quitPanel = nullptr;
    ck::Sprite* quitShade = nullptr;
    ck::MenuItemImage* soundOffItem = nullptr;
    ck::MenuItemImage* soundOnItem = nullptr;
};
