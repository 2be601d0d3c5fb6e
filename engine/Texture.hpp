// Pictures: a texture cache loads each file once, through the host's asset
// reader. The size is read at once; the pixels are decoded only when something first draws them.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Types.hpp"

namespace ck {
class AssetReader;
}

namespace ck {

class Texture {
public:
    // A picture read by name from `source` (which outlives it), decoded when first drawn.
    Texture(std::string file, const AssetReader& source, int width, int height);
    // A texture made in memory (the default particle dot), already decoded.
    Texture(std::string file, int width, int height, std::vector<std::uint8_t> rgba);

    const std::string& file() const { return file_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {float(width_), float(height_)}; }
    // RGBA, 8 bits a channel, rows from the top; decoded on first use.
    std::span<const std::uint8_t> pixels() const;
    bool decoded() const { return decoded_; }
    // Decodes the picture's file bytes as read from its source; a damaged file is a fatal error naming it.
    void decode(const std::vector<std::uint8_t>& bytes) const;

    // A slot for the render backend's own handle of this texture.
    mutable std::uint32_t backendId = 0;
    // The picture looks the same at any turn (the round particle dot), so a turn need not be drawn.
    bool sameAtAnyTurn = false;

private:
    std::string file_;
    const AssetReader* source_ = nullptr;
    int width_, height_;
    mutable std::vector<std::uint8_t> rgba_;  // made in memory
    // The decoder's own buffer, kept as it is: no second copy of a big picture.
    mutable std::unique_ptr<std::uint8_t, void (*)(void*)> decodedPixels_{nullptr, nullptr};
    mutable bool decoded_ = false;
};

class TextureCache {
public:
    // Pictures are read through `source`, which outlives the cache.
    explicit TextureCache(const AssetReader& source) : source_(source) {}
    // Loads a picture by its bare file name; a file that cannot be read is a fatal error naming it.
    Texture* load(const std::string& file);
    Texture* find(const std::string& file) const;
    // The soft round dot that particles are drawn with.
    Texture* particleDot();
    std::size_t count() const { return textures_.size(); }
    std::size_t decodedBytes() const;
    void clear() { textures_.clear(); }

private:
    const AssetReader& source_;
    std::unordered_map<std::string, std::unique_ptr<Texture>> textures_;
};

}  // namespace ck
