// Pictures: a texture cache loads each file once, through the host's asset reader,
// from the set drawn for the screen's density. A picture of density 2 has twice the
// pixels each way and the same design size; its pixels are decoded when a backend
// needs them and let go after.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/PictureHeader.hpp"
#include "engine/Types.hpp"

namespace ck {

class AssetReader;

// The densities pictures are drawn at; a host picks the one nearest its screen's.
constexpr int kLowestDensity = 1;
constexpr int kHighestDensity = 3;
// The density nearest `pixelsPerPoint`, within the drawn sets.
int nearestDensity(double pixelsPerPoint);

class Texture {
public:
    // A picture of width x height pixels read by name from `source` (which outlives it), drawn at
    // `density` pixels a design point.
    Texture(std::string file, const AssetReader& source, int width, int height, int density = 1);
    // A texture made in memory (the default particle dot), already decoded.
    Texture(std::string file, int width, int height, std::vector<std::uint8_t> rgba, int density = 1);

    const std::string& file() const { return file_; }
    // The size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    // Pixels a design point, each way.
    int density() const { return density_; }
    // The size in design points, the size a sprite of it takes.
    Size size() const { return {float(width_ / density_), float(height_ / density_)}; }
    // RGBA, 8 bits a channel, rows from the top; decoded on first use.
    std::span<const std::uint8_t> pixels() const;
    bool decoded() const { return decoded_; }
    // Decodes the picture's file bytes as read from its source; a damaged file is a fatal error naming it.
    void decode(const std::vector<std::uint8_t>& bytes) const;
    // Lets the decoded pixels go once a backend holds its own copy; a picture file decodes again when asked.
    void releasePixels() const;

    // A slot for the render backend's own handle of this texture.
    mutable std::uint32_t backendId = 0;
    // The picture looks the same at any turn (the round particle dot), so a turn need not be drawn.
    bool sameAtAnyTurn = false;

private:
    std::string file_;
    const AssetReader* source_ = nullptr;
    int width_, height_;
    int density_ = 1;
    mutable std::vector<std::uint8_t> rgba_;  // made in memory
    // The decoder's own buffer, kept as it is: no second copy of a big picture.
    mutable std::unique_ptr<std::uint8_t, void (*)(void*)> decodedPixels_{nullptr, nullptr};
    mutable bool decoded_ = false;
};

class TextureCache {
public:
    // Pictures are read through `source`, which outlives the cache.
    explicit TextureCache(const AssetReader& source);
    ~TextureCache();
    // The set pictures are loaded from: density 1 from the asset folder itself, 2 and 3 from its 2x/ and 3x/.
    // Chosen by the host before the first picture is loaded.
    void setDensity(int density);
    int density() const { return density_; }
    // Loads a picture by its bare file name; a file that cannot be read is a fatal error naming it.
    Texture* load(const std::string& file);
    Texture* find(const std::string& file) const;
    // The soft round dot that particles are drawn with, made at the cache's density.
    Texture* particleDot();
    std::size_t count() const { return textures_.size(); }
    std::size_t decodedBytes() const;
    // Memory runs short: every picture file's decoded pixels go (each decodes again when next drawn).
    void releaseDecoded();
    void clear() { textures_.clear(); }

private:
    Texture* loadNew(const std::string& file);
    // The size the 1x set's picture of this name states, where the set has it.
    std::optional<PictureSize> sizeAt1x(const std::string& file) const;

    const AssetReader& source_;
    std::unique_ptr<AssetReader> denserSet_;  // the 2x/ or 3x/ reader, when chosen
    const AssetReader* pictures_;             // the set pictures are read from
    int density_ = 1;
    std::unordered_map<std::string, std::unique_ptr<Texture>> textures_;
};

}  // namespace ck
