// A picture on screen; it takes its picture's natural size.
#pragma once

#include <memory>
#include <string>

#include "engine/Node.hpp"

namespace ck {

class Texture;

class Sprite : public Node {
public:
    explicit Sprite(Texture& texture);
    // Loads the picture through the running director's texture cache.
    static std::unique_ptr<Sprite> create(const std::string& file);

    Texture& texture() const { return *texture_; }
    // Shows another picture; the content size is left as it is.
    void setTexture(Texture& texture) { texture_ = &texture; }

    void draw(DrawList& list, const Affine& world, float opacity) const override;
    std::string_view pictureName() const override;

private:
    Texture* texture_;
};

// Text that only needs to be stored and read back.
class Label : public Node {
public:
    explicit Label(std::string text) : text_(std::move(text)) {}
    static std::unique_ptr<Label> create(std::string text = {}) { return std::make_unique<Label>(std::move(text)); }
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

}  // namespace ck
