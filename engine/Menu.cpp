// Menus: image items that show their selected picture while held and call back
// when a touch ends on them, and the menu that routes touches to its items.
#include "engine/Menu.hpp"

#include "engine/Director.hpp"
#include "engine/DrawList.hpp"
#include "engine/Texture.hpp"
#include "engine/Touch.hpp"

namespace ck {

// The normal picture alone sets the size, and with it the touch area. Both textures are kept as
// plain pointers and must outlive the item.
MenuItemImage::MenuItemImage(Texture& normal, Texture& selected, Callback callback)
    : normalPicture_(&normal), selectedPicture_(&selected), callback_(std::move(callback)) {
    setContentSize(normal.size());
}

std::unique_ptr<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& selected,
                                                     Callback callback) {
    auto& cache = director().textures();
    return std::make_unique<MenuItemImage>(*cache.load(normal), *cache.load(selected), std::move(callback));
}

void MenuItemImage::activate() {
    if (enabled_ && callback_) callback_(this);
}

std::string_view MenuItemImage::pictureName() const { return currentPicture().file(); }

// The four callbacks share pressed_, the item now shown as selected. They capture this, which
// works because the node owns its listener.
Menu::Menu() {
    auto listener = std::make_unique<TouchListener>();
    listener->swallow = true;
    listener->began = [this](const Touch& t) {
        if (pressed_) pressed_->setSelected(false);  // a press whose end never came
        // itemAt checks only the item's own visibility, so a hidden menu or ancestor has to be
        // ruled out here.
        pressed_ = isVisibleInTree() ? itemAt(t.location) : nullptr;
        if (!pressed_) return false;
        pressed_->setSelected(true);
        return true;
    };
    // The selection follows the finger: press A, slide to B, release, and B is activated. Off all
    // items pressed_ is null, but sliding back selects again.
    listener->moved = [this](const Touch& t) {
        MenuItemImage* under = itemAt(t.location);
        if (under == pressed_) return;
        if (pressed_) pressed_->setSelected(false);
        pressed_ = under;
        if (pressed_) pressed_->setSelected(true);
    };
    listener->ended = [this](const Touch& t) {
        // The state is reset before activate, so the callback finds the menu at rest, and nothing
        // here touches the menu or item after it.
        MenuItemImage* item = pressed_;
        pressed_ = nullptr;
        if (!item) return;
        item->setSelected(false);
        // The release point is tested again, as it may differ from the last move.
        if (item == itemAt(t.location)) item->activate();
    };
    listener->cancelled = [this](const Touch&) {
        if (pressed_) pressed_->setSelected(false);
        pressed_ = nullptr;
    };
    addTouchListener(std::move(listener));
}

MenuItemImage* Menu::itemAt(Vec2 world) const {
    // Item boxes are in their parent's space, which is this menu's, so one conversion serves them
    // all.
    Vec2 local = worldToNode(world);
    const auto& items = sortedChildren();
    // Topmost item first.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        // Children of other types are passed over and do not block an item beneath them.
        auto* item = dynamic_cast<MenuItemImage*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->boundingBox().contains(local)) return item;
    }
    return nullptr;
}

void MenuItemImage::draw(DrawList& list, const Affine& world, float opacity) const {
    // Drawn at the content size, so a selected picture of another size is stretched to the normal
    // one's.
    list.addPicture(currentPicture(), BlendMode::Alpha, world, contentSize(), toRgba8({}, opacity));
}

}  // namespace ck
