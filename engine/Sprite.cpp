// A sprite: one picture from the texture cache, drawn as one quad over its content.
#include "engine/Sprite.hpp"

#include "engine/Director.hpp"
#include "engine/DrawList.hpp"
#include "engine/Texture.hpp"

namespace ck {

Sprite::Sprite(Texture& texture) : texture_(&texture) { setContentSize(texture.size()); }

std::unique_ptr<Sprite> Sprite::create(const std::string& file) {
    return std::make_unique<Sprite>(*director().textures().load(file));
}

std::string_view Sprite::pictureName() const { return texture_->file(); }

void Sprite::draw(DrawList& list, const Affine& world, float opacity) const {
    list.addPicture(*texture_, BlendMode::Alpha, world, contentSize(), toRgba8({}, opacity));
}

}  // namespace ck
