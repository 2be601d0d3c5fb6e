// The title scene: its layout tables, the build in its order, the three
// sprite buttons, the music switch and the quit dialog.
#include "scenes/front/Home.hpp"

#include <string>

#include "engine/Action.hpp"
#include "scenes/front/Selection.hpp"
#include "toolkit/Message.hpp"
#include "toolkit/Sound.hpp"

using front::ItemRow;
using front::SpriteRow;

namespace {

constexpr ck::Vec2 kCentre{548, 320};

// The music switch waits off screen for a second, then slides in and rests.
constexpr ck::Vec2 kSwitchWaits{1138, 560};
constexpr ck::Vec2 kSwitchRests{978, 560};
constexpr ck::Seconds kSwitchDelay = 1.0;
constexpr ck::Seconds kSwitchSlide = 0.2;
constexpr ck::Seconds kSwitchSettle = 0.09;
constexpr int kSoundMenuZ = 3;

constexpr int kQuitMenuZ = 515;
constexpr int kQuitPanelZ = 513;
constexpr int kQuitShadeZ = 512;
constexpr std::uint8_t kShadeOpacity = 200;

constexpr std::string_view kMusic = "bg_music.mp3";
constexpr ck::Seconds kFadeToSelection = 1.0;
constexpr int kQuitStatus = 0;

}  // namespace

// --- Layout ------------------------------------------------------------------

std::span<const SpriteRow<Home>> Home::titleRows() {
    static const SpriteRow<Home> rows[] = {
        {"", nullptr, "h_bg.png", kCentre, 0},
        {FIELD(moreGamesButton), "h_moreGames.png", {248, 100}, 0},
        {FIELD(rateButton), "h_rateUs.png", {448, 100}, 0},
        {FIELD(playButton), "h_play.png", {348, 220}, 0, {}, true},
        {FIELD(titleText), "h_text.png", {548, 520}, 0},
    };
    return rows;
}

std::span<const ItemRow<Home>> Home::soundRows() {
    static const ItemRow<Home> rows[] = {
        {FIELD(soundOnItem), "sound_on.png", "sound_off.png", kSwitchWaits, &Home::menuSoundCallback},
        {FIELD(soundOffItem), "sound_off.png", "sound_on.png", kSwitchWaits, &Home::menuSoundCallback, true},
    };
    return rows;
}

std::span<const ItemRow<Home>> Home::quitRows() {
    static const ItemRow<Home> rows[] = {
        {FIELD(yesItem), "e_btn_yes.png", "e_btn_yes_p.png", {350, 515}, &Home::backMenuCallback},
        {FIELD(noItem), "e_btn_no.png", "e_btn_no_p.png", {680, 515}, &Home::backMenuCallback},
        {FIELD_AT(iconItems, 1), "sh_moreGames1.png", "sh_moreGames1.png", {360, 360}, &Home::backMenuCallback, false, true},
        {FIELD_AT(iconItems, 2), "sh_moreGames2.png", "sh_moreGames2.png", {660, 360}, &Home::backMenuCallback, false, true},
        {FIELD_AT(iconItems, 3), "sh_moreGames3.png", "sh_moreGames3.png", {360, 200}, &Home::backMenuCallback, false, true},
        {FIELD_AT(iconItems, 4), "sh_moreGames4.png", "sh_moreGames4.png", {660, 200}, &Home::backMenuCallback, false, true},
    };
    return rows;
}

std::span<const SpriteRow<Home>> Home::quitBackingRows() {
    static const SpriteRow<Home> rows[] = {
        {FIELD(quitPanel), "e_overlay.png", {550, 320}, kQuitPanelZ, kHidden},
        {FIELD(quitShade), "e_overlay_black.png", kCentre, kQuitShadeZ, {true, 1, 1, kShadeOpacity}},
    };
    return rows;
}

// --- Build -------------------------------------------------------------------

void Home::build() {
    front::buildSprites(*this, titleRows());

    auto soundMenu = front::buildMenu(*this, soundRows());
    for (ck::MenuItemImage* item : {soundOnItem, soundOffItem})
        item->runAction(ck::seq(ck::delay(kSwitchDelay), ck::moveTo(kSwitchSlide, kSwitchRests),
                                ck::moveTo(kSwitchSettle, kSwitchRests)));
    addChild(std::move(soundMenu), kSoundMenuZ);

    ck::director().audio().playMusic(std::string(kMusic), true);
    // The back key is on before the quit dialog exists.
    setKeypadEnabled(true);

    auto menu = front::buildMenu(*this, quitRows());
    menu->setName("quitMenu");
    menu->setVisible(false);
    quitMenu = addChild(std::move(menu), kQuitMenuZ);

    front::buildSprites(*this, quitBackingRows());
}

// --- Touch -------------------------------------------------------------------

void Home::touchBegan(ck::Vec2 p) {
    // Each test on its own: a point inside two boxes triggers both.
    if (playButton->boundingBox().contains(p)) {
        sound::play("Click_6.mp3");
        playButton->runAction(ck::atNextUpdate([this] { goToSelection(); }));
    }
    if (moreGamesButton->boundingBox().contains(p)) {
        sound::play("Click_6.mp3");
        sendMessage("moreGames");
    }
    if (rateButton->boundingBox().contains(p)) {
        sound::play("Click_6.mp3");
        sendMessage("rateUs");
    }
}

void Home::goToSelection() { ck::director().replaceScene(Selection::createScene(), kFadeToSelection); }

// --- Music switch --------------------------------------------------------------

void Home::menuSoundCallback(ck::MenuItemImage* sender) {
    if (sender == soundOffItem) {
        soundOffItem->setVisible(false);
        soundOnItem->setVisible(true);
        ck::director().audio().playMusic(std::string(kMusic), true);
    } else if (sender == soundOnItem) {
        soundOffItem->setVisible(true);
        soundOnItem->setVisible(false);
        ck::director().audio().stopMusic();
    }
}

// --- Quit dialog ---------------------------------------------------------------

void Home::showQuitDialog(bool shown) {
    quitMenu->setVisible(shown);
    quitPanel->setVisible(shown);
    quitShade->setVisible(shown);
    quitDialogShown = shown;
}

// The frame has already played "m_click.mp3".
void Home::backKeyInHome() {
    if (quitDialogShown) {
        sendMessage("hideSlotBT");
        showQuitDialog(false);
    } else {
        sendMessage("showSlot1");
        sendMessage("showSlotBT");
        showQuitDialog(true);
    }
}

void Home::backMenuCallback(ck::MenuItemImage* sender) {
    sound::play("click.mp3");
    if (sender == yesItem) {
        ck::director().end();
        ck::director().platform().exitProcess(kQuitStatus);
        return;
    }
    if (sender == noItem) {
        showQuitDialog(false);
        return;
    }
    for (int k = 1; k <= int(iconItems.size()); ++k) {
        if (sender == iconItems[k]) {
            showQuitDialog(false);
            sendMessage("icon" + std::to_string(k));
            return;
        }
    }
}
