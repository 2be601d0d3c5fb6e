// Image menu items in a menu: the menu claims a touch that begins on a shown
// item, shows its selected picture while pressed, and activates the item when
// the touch ends on it; a cancelled touch shows the normal picture again and activates nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Node.hpp"

namespace ck {

class Texture;

class MenuItemImage : public Node {
public:
    using Callback = std::function<void(MenuItemImage* sender)>;

    MenuItemImage(Texture& normal, Texture& selected, Callback callback);
    static std::unique_ptr<MenuItemImage> create(const std::string& normal, const std::string& selected,
                                                 Callback callback);

    bool isSelected() const { return selected_; }
    void setSelected(bool on) { selected_ = on; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    void activate();

    Texture& currentPicture() const { return selected_ ? *selectedPicture_ : *normalPicture_; }
    void draw(DrawList& list, const Affine& world, float opacity) const override;
    std::string_view pictureName() const override;

private:
    Texture* normalPicture_;
    Texture* selectedPicture_;
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

class Menu : public Node {
public:
    Menu();
    static std::unique_ptr<Menu> create() { return std::make_unique<Menu>(); }
    MenuItemImage* addItem(std::unique_ptr<MenuItemImage> item) { return addChild(std::move(item)); }

private:
    MenuItemImage* itemAt(Vec2 world) const;
    MenuItemImage* pressed_ = nullptr;
};

}  // namespace ck
