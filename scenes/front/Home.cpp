// The title scene: its layout tables, the build in its order, the three
// sprite buttons, the music switch and the quit dialog.
#include "scenes/front/Home.hpp"

#include <string>

#include "engine/Action.hpp"
#include "scenes/front/Selection.hpp"
#include "toolkit/CookingStage.hpp"
#include "toolkit/DesignSpace.hpp"
#include "toolkit/Message.hpp"
#include "toolkit/Sound.hpp"

namespace {

using design::kCentre;

// The music switch waits off screen for a second, then slides in and rests.
constexpr ck::Vec2 kSwitchWaits{1138, 560};
constexpr ck::Vec2 kSwitchRests{978, 560};
constexpr ck::Seconds kSwitchDelay = 1.0;
constexpr ck::Seconds kSwitchSlide = 0.2;
constexpr ck::Seconds kSwitchSettle = 0.09;
constexpr int kSoundMenuZ = 3;

// The dialog stacks by z: shade 512, panel 513, buttons 515. The shade thus lies over the scene
// but under the panel, and the buttons stay on top.
constexpr int kQuitMenuZ = 515;
constexpr int kQuitPanelZ = 513;
constexpr int kQuitShadeZ = 512;
constexpr std::uint8_t kShadeOpacity = 200;

constexpr std::string_view kMusic = "bg_music.mp3";
constexpr ck::Seconds kFadeToSelection = 1.0;
constexpr int kQuitStatus = 0;

}  // namespace

// --- Layout ------------------------------------------------------------------

std::span<const Row<Home>> Home::titleRows() {
    // A row a node, laid out by hand.
    // clang-format off
    static const Row<Home> rows[] = {
        {.picture = "h_bg.png", .at = kCentre},
        {.node = FIELD(moreGamesButton), .picture = "h_moreGames.png", .at = {248, 100}},
        {.node = FIELD(rateButton), .picture = "h_rateUs.png", .at = {448, 100}},
        {.node = FIELD(playButton), .picture = "h_play.png", .at = {348, 220}, .pulses = true},
        {.node = FIELD(titleText), .picture = "h_text.png", .at = {548, 520}},
    };
    // clang-format on
    return rows;
}

// The two items share one spot and have their pictures mirrored, so pressing one previews the
// other. The off item starts hidden because build starts the music.
std::span<const Row<Home>> Home::soundRows() {
    // A row a node, laid out by hand.
    // clang-format off
    static const Row<Home> rows[] = {
        {.node = FIELD(soundOnItem), .picture = "sound_on.png", .selected = "sound_off.png", .at = kSwitchWaits,
         .tapped = &Home::menuSoundCallback},
        {.node = FIELD(soundOffItem), .picture = "sound_off.png", .selected = "sound_on.png", .at = kSwitchWaits,
         .look = kHidden, .tapped = &Home::menuSoundCallback},
    };
    // clang-format on
    return rows;
}

std::span<const Row<Home>> Home::quitRows() {
    // One callback serves all six items and tells them apart by comparing the sender with the
    // bound fields, so a row without its field would be a button that does nothing but click.
    static constexpr auto kTapped = &Home::backMenuCallback;
    // A row a node, laid out by hand.
    // clang-format off
    static const Row<Home> rows[] = {
        {.node = FIELD(yesItem), .picture = "e_btn_yes.png", .selected = "e_btn_yes_p.png", .at = {350, 515},
         .tapped = kTapped},
        {.node = FIELD(noItem), .picture = "e_btn_no.png", .selected = "e_btn_no_p.png", .at = {680, 515},
         .tapped = kTapped},
        {.node = FIELD_AT(iconItems, 1), .picture = "sh_moreGames1.png", .selected = "sh_moreGames1.png",
         .at = {360, 360}, .pulses = true, .tapped = kTapped},
        {.node = FIELD_AT(iconItems, 2), .picture = "sh_moreGames2.png", .selected = "sh_moreGames2.png",
         .at = {660, 360}, .pulses = true, .tapped = kTapped},
        {.node = FIELD_AT(iconItems, 3), .picture = "sh_moreGames3.png", .selected = "sh_moreGames3.png",
         .at = {360, 200}, .pulses = true, .tapped = kTapped},
        {.node = FIELD_AT(iconItems, 4), .picture = "sh_moreGames4.png", .selected = "sh_moreGames4.png",
         .at = {660, 200}, .pulses = true, .tapped = kTapped},
    };
    // clang-format on
    return rows;
}

std::span<const Row<Home>> Home::quitBackingRows() {
    // A row a node, laid out by hand.
    // clang-format off
    static const Row<Home> rows[] = {
        {.node = FIELD(quitPanel), .picture = "e_overlay.png", .at = {550, 320}, .z = kQuitPanelZ, .look = kHidden},
        {.node = FIELD(quitShade), .picture = "e_overlay_black.png", .at = kCentre, .z = kQuitShadeZ,
         .look = {true, 1, 1, kShadeOpacity}},
    };
    // clang-format on
    return rows;
}

// --- Build -------------------------------------------------------------------

void Home::build() {
    buildRows(*this, titleRows());

    auto soundMenu = buildMenu(*this, soundRows());
    // Both items run the same slide, the hidden one too; otherwise the first tap on the switch
    // would reveal an item still waiting off screen at x 1138.
    for (ck::MenuItemImage* item : {soundOnItem, soundOffItem})
        item->runAction(ck::seq(ck::delay(kSwitchDelay), ck::moveTo(kSwitchSlide, kSwitchRests),
                                ck::moveTo(kSwitchSettle, kSwitchRests)));
    addChild(std::move(soundMenu), kSoundMenuZ);

    ck::director().audio().playMusic(std::string(kMusic), true);
    // The back key is on before the quit dialog exists.
    setKeypadEnabled(true);

    auto menu = buildMenu(*this, quitRows());
    menu->setName("quitMenu");
    // The quit rows carry no hidden look of their own; hiding the menu hides all six items at
    // once.
    menu->setVisible(false);
    quitMenu = addChild(std::move(menu), kQuitMenuZ);

    // Binds quitPanel and quitShade. showQuitDialog uses them together with quitMenu, so all three
    // have to exist before the first back key is handled.
    buildRows(*this, quitBackingRows());
}

// --- Touch -------------------------------------------------------------------

void Home::touchBegan(ck::Vec2 p) {
    // Each test on its own: a point inside two boxes triggers both.
    if (playButton->boundingBox().contains(p)) {
        sound::play("Click_6.mp3");
        // The change of scene is queued as an action for the next update rather than made here, so
        // the box tests below still run while this scene is current.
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

void Home::goToSelection() { stage::goToWhenReady(&Selection::createScene, kFadeToSelection); }

// --- Music switch --------------------------------------------------------------

void Home::menuSoundCallback(ck::MenuItemImage* sender) {
    // The visible item shows the present state, so tapping it asks for the opposite: a tap on
    // soundOnItem swaps in soundOffItem and stops the music. Each branch leaves exactly one item
    // visible, and any other sender changes nothing.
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
    // Menu, panel and shade are built separately, so they have to be switched together here. The
    // flag must change with them, because backKeyInHome decides by it alone.
    quitMenu->setVisible(shown);
    quitPanel->setVisible(shown);
    quitShade->setVisible(shown);
    quitDialogShown = shown;
}

// The frame has already played "m_click.mp3".
void Home::backKeyInHome() {
    // The flag makes the key a toggle: a first press sends both show messages and opens the
    // dialog, a second sends the hide message and closes it.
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
    // iconItems counts from 1, so k is both the index and the number in the message: a tap on the
    // third icon fails to match at 1 and 2, then closes the dialog and sends "icon3".
    for (int k = 1; k <= int(iconItems.size()); ++k) {
        if (sender == iconItems[k]) {
            showQuitDialog(false);
            sendMessage("icon" + std::to_string(k));
            return;
        }
    }
}
