// Drawing of the node kinds (placeholder until the renderer lands).
#include "engine/DrawList.hpp"
#include "engine/Menu.hpp"
#include "engine/Particles.hpp"
#include "engine/Sprite.hpp"

namespace ck {

void Sprite::draw(DrawList&, const Affine&, float) const {}
void MenuItemImage::draw(DrawList&, const Affine&, float) const {}
void ParticleSystem::draw(DrawList&, const Affine&, float) const {}

}  // namespace ck
