// Pictures: a texture cache loads each file once. The size is read at once;
// the pixels are decoded only when something first draws them.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Types.hpp"

namespace ck {

class Texture {
public:
    Texture(std::string file, std::string path, int width, int height);
    // A texture made in memory (the default particle dot), already decoded.
    Texture(std::string file, int width, int height, std::vector<std::uint8_t> rgba);

    const std::string& file() const { return file_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {float(width_), float(height_)}; }
    // RGBA, 8 bits a channel, rows from the top; decoded on first use.
    std::span<const std::uint8_t> pixels() const;
    bool decoded() const { return decoded_; }

    // A slot for the render backend's own handle of this texture.
    mutable std::uint32_t backendId = 0;
    // The picture looks the same at any turn (the round particle dot), so a turn need not be drawn.
    bool sameAtAnyTurn = false;

private:
    std::string file_, path_;
    int width_, height_;
    mutable std::vector<std::uint8_t> rgba_;  // made in memory
    // The decoder's own buffer, kept as it is: no second copy of a big picture.
    mutable std::unique_ptr<std::uint8_t, void (*)(void*)> decodedPixels_{nullptr, nullptr};
    mutable bool decoded_ = false;
};

class TextureCache {
public:
    explicit TextureCache(std::string assetDir) : dir_(std::move(assetDir)) {}
    // Loads a picture by its bare file name; a file that cannot be read is a fatal error naming it.
    Texture* load(const std::string& file);
    Texture* find(const std::string& file) const;
    // The soft round dot that particles are drawn with.
    Texture* particleDot();
    std::size_t count() const { return textures_.size(); }
    std::size_t decodedBytes() const;
    const std::string& assetDir() const { return dir_; }
    void clear() { textures_.clear(); }

private:
    std::string dir_;
    std::unordered_map<std::string, std::unique_ptr<Texture>> textures_;
};

}  // namespace ck
