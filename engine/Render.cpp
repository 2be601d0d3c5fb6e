// How each kind of node draws itself: pictures as one quad over their content,
// particles as one spinning quad each around their position in the emitter's space.
#include <cmath>

#include "engine/DrawList.hpp"
#include "engine/Menu.hpp"
#include "engine/Particles.hpp"
#include "engine/Sprite.hpp"
#include "engine/Texture.hpp"

namespace ck {

void Sprite::draw(DrawList& list, const Affine& world, float opacity) const {
    list.addPicture(*texture_, BlendMode::Alpha, world, contentSize(), toRgba8({}, opacity));
}

void MenuItemImage::draw(DrawList& list, const Affine& world, float opacity) const {
    list.addPicture(currentPicture(), BlendMode::Alpha, world, contentSize(), toRgba8({}, opacity));
}

void ParticleSystem::draw(DrawList& list, const Affine& world, float opacity) const {
    if (!texture_ || live_ == 0) return;
    const BlendMode blend = additive ? BlendMode::Additive : BlendMode::Alpha;
    // A round dot spun looks as it does upright; upright it costs no turn and a software renderer copies it.
    const bool drawSpin = !texture_->sameAtAnyTurn;
    for (const Particle& p : particles()) {
        const float half = p.size / 2;
        if (half <= 0) continue;
        const Rgba8 color = toRgba8(p.color, opacity);
        if (color.a == 0 && !additive) continue;
        // Half extents of the spun square (clockwise degrees), then through the node's transform.
        float cs = half, sn = 0;
        if (drawSpin && p.rotation != 0) {
            const float rad = degreesToRadians(p.rotation);
            cs = std::cos(rad) * half;
            sn = std::sin(rad) * half;
        }
        const Vec2 right{cs, -sn}, up{sn, cs};
        const Vec2 ex{world.a * right.x + world.c * right.y, world.b * right.x + world.d * right.y};
        const Vec2 ey{world.a * up.x + world.c * up.y, world.b * up.x + world.d * up.y};
        const Vec2 c = world.apply(p.pos);
        const Vertex corners[4] = {{c.x - ex.x - ey.x, c.y - ex.y - ey.y, 0, 1, color},
                                   {c.x + ex.x - ey.x, c.y + ex.y - ey.y, 1, 1, color},
                                   {c.x + ex.x + ey.x, c.y + ex.y + ey.y, 1, 0, color},
                                   {c.x - ex.x + ey.x, c.y - ex.y + ey.y, 0, 0, color}};
        list.addQuad(*texture_, blend, corners);
    }
}

}  // namespace ck
