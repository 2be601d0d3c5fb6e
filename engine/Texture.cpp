#include "engine/Texture.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/Assets.hpp"
#include "engine/Errors.hpp"
#include "engine/PictureCheck.hpp"
#include "engine/PictureHeader.hpp"

namespace ck {
namespace {
// The decoder's allocations, so that one that fails is told apart from a damaged file.
thread_local bool decoderOutOfMemory = false;
void* decoderAllocate(std::size_t bytes) {
    void* p = std::malloc(bytes);
    decoderOutOfMemory = decoderOutOfMemory || !p;
    return p;
}
void* decoderReallocate(void* old, std::size_t bytes) {
    void* p = std::realloc(old, bytes);
    decoderOutOfMemory = decoderOutOfMemory || (!p && bytes);
    return p;
}
}  // namespace
}  // namespace ck

#define STB_IMAGE_IMPLEMENTATION
// Only the two kinds the game ships: a BMP, GIF or PSD named ".png" is refused, never drawn.
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_FAILURE_USERMSG
#define STBI_MALLOC(bytes) ck::decoderAllocate(bytes)
#define STBI_REALLOC(old, bytes) ck::decoderReallocate(old, bytes)
#define STBI_FREE(p) std::free(p)
// A backstop behind the header check below: the decoder itself refuses bigger pictures.
#define STBI_MAX_DIMENSIONS ck::kMaxPictureSide
#include <stb/stb_image.h>

namespace ck {

namespace {

[[noreturn]] void refuseLoad(const AssetReader& source, const std::string& file, const std::string& why) {
    fatal("cannot load picture \"" + file + "\" from " + source.where() + ": " + why);
}

// The whole file of a picture, or a fatal error naming it; its size was held to kMostPictureBytes when it was loaded.
std::vector<std::uint8_t> readPicture(const AssetReader& source, const std::string& file) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!source.read(file, bytes, error)) refuseLoad(source, file, error);
    return bytes;
}

// How much of a 1x picture is read for its size, to hold a denser one against it.
constexpr std::size_t kSizeHeadBytes = 1024;

std::string sizeText(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

// Takes 64-bit sides, so a huge stated size is judged before anything narrows it to int. A side of
// exactly kMaxPictureSide passes.
bool beyondBound(std::uint64_t width, std::uint64_t height) {
    return width > kMaxPictureSide || height > kMaxPictureSide;
}

std::string tooLarge(std::uint64_t width, std::uint64_t height) {
    return "too large, " + std::to_string(width) + " x " + std::to_string(height) + " pixels (at most " +
           std::to_string(kMaxPictureSide) + " a side)";
}

}  // namespace

int nearestDensity(double pixelsPerPoint) {
    if (!(pixelsPerPoint > kLowestDensity)) return kLowestDensity;  // also a NaN
    return int(std::lround(std::min(pixelsPerPoint, double(kHighestDensity))));
}

Texture::Texture(std::string file, const AssetReader& source, int width, int height, int density)
    : file_(std::move(file)), source_(&source), width_(width), height_(height), density_(density) {}

Texture::Texture(std::string file, int width, int height, std::vector<std::uint8_t> rgba, int density)
    : file_(std::move(file)),
      width_(width),
      height_(height),
      density_(density),
      rgba_(std::move(rgba)),
      decoded_(true) {}

std::span<const std::uint8_t> Texture::pixels() const {
    // Memory running out while the picture is read or decoded is refused like a damaged file.
    if (!decoded_) {
        try {
            decode(readPicture(*source_, file_));
        } catch (const std::bad_alloc&) {
            refuseLoad(*source_, file_, "out of memory");
        }
    }
    if (decodedPixels_) return {decodedPixels_.get(), std::size_t(width_) * height_ * 4};
    return rgba_;
}

void Texture::decode(const std::vector<std::uint8_t>& bytes) const {
    if (std::string damage = pictureDamage(bytes); !damage.empty())
        fatal("cannot decode picture \"" + file_ + "\" from " + source_->where() + ": " + damage);
    int w = 0, h = 0, channels = 0;
    decoderOutOfMemory = false;
    stbi_uc* data = stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &channels, 4);
    if (!data && decoderOutOfMemory) refuseLoad(*source_, file_, "out of memory");
    if (!data) fatal("cannot decode picture \"" + file_ + "\" from " + source_->where() + ": " + stbi_failure_reason());
    if (w != width_ || h != height_) {
        stbi_image_free(data);
        fatal("picture \"" + file_ + "\" changed size while the game ran");
    }
    decodedPixels_ = {data, &stbi_image_free};
    decoded_ = true;
}

void Texture::releasePixels() const {
    if (!source_ || !decoded_) return;
    decodedPixels_.reset();
    decoded_ = false;
}

TextureCache::TextureCache(const AssetReader& source) : source_(source), pictures_(&source) {}

TextureCache::~TextureCache() = default;

void TextureCache::setDensity(int density) {
    if (density < kLowestDensity || density > kHighestDensity)
        fatal("pictures are drawn at densities 1 to 3, not " + std::to_string(density));
    // Asking again for the current density is accepted even when pictures are already loaded.
    if (density == density_) return;
    if (!textures_.empty()) fatal("the picture density is chosen before the first picture is loaded");
    denserSet_ = density == 1 ? nullptr : source_.subfolder(std::to_string(density) + "x");
    if (density != 1 && !denserSet_) fatal("the pictures of " + source_.where() + " come in one density only");
    density_ = density;
    pictures_ = denserSet_ ? denserSet_.get() : &source_;
}

Texture* TextureCache::find(const std::string& file) const {
    auto it = textures_.find(file);
    return it == textures_.end() ? nullptr : it->second.get();
}

Texture* TextureCache::load(const std::string& file) {
    if (Texture* t = find(file)) return t;
    if (!isBareAssetName(file)) fatal("bad picture name \"" + file + "\"");
    try {
        return loadNew(file);
    } catch (const std::bad_alloc&) {
        refuseLoad(*pictures_, file, "out of memory");
    }
}

std::optional<PictureSize> TextureCache::sizeAt1x(const std::string& file) const {
    std::vector<std::uint8_t> head;
    std::string error;
    if (!source_.readHead(file, kSizeHeadBytes, head, error)) return std::nullopt;
    return pictureSizeFromHeader(head);
}

Texture* TextureCache::loadNew(const std::string& file) {
    // A denser set may leave a picture out (the web's splash comes at 1x alone): the 1x one stands in.
    const bool standIn = density_ > 1 && !pictures_->has(file) && source_.has(file);
    const AssetReader& from = standIn ? source_ : *pictures_;
    const int density = standIn ? 1 : density_;
    auto refuse = [&](const std::string& why) { refuseLoad(from, file, why); };
    // Only the head of the file is read: it must state a size within bounds, and the file be no bigger than ours.
    std::vector<std::uint8_t> head;
    std::string error;
    if (!from.readableWithin(file, kMostPictureBytes, error)) refuse(error);
    if (!from.readHead(file, kPictureHeadBytes, head, error)) refuse(error);
    if (auto size = pictureSizeFromHeader(head); size && beyondBound(size->width, size->height))
        refuse(tooLarge(size->width, size->height));
    int w = 0, h = 0, channels = 0;
    // A JPEG with more metadata than the head holds is looked at whole.
    if (!stbi_info_from_memory(head.data(), int(head.size()), &w, &h, &channels) && head.size() == kPictureHeadBytes)
        head = readPicture(from, file);
    // Past the header check above, the decoder itself refuses a side over kMaxPictureSide.
    if (!stbi_info_from_memory(head.data(), int(head.size()), &w, &h, &channels)) refuse(stbi_failure_reason());
    // A set's pictures are whole multiples of their design size, so boxes stay the same at every density.
    if (w % density != 0 || h % density != 0)
        refuse(std::to_string(w) + "x" + std::to_string(h) + ", not a whole multiple of its density " +
               std::to_string(density));
    // A denser picture is its density times the 1x one each way, or every box would move (the web's sets hold no 1x).
    if (density > 1)
        if (auto base = sizeAt1x(file); base && (std::uint64_t(w) != std::uint64_t(density) * base->width ||
                                                 std::uint64_t(h) != std::uint64_t(density) * base->height))
            refuse(sizeText(w, h) + " pixels, not " + std::to_string(density) + " times the 1x picture's " +
                   sizeText(int(base->width), int(base->height)));
    // The pixels wait for the first draw (a picture damaged past its header stops the game then).
    auto texture = std::make_unique<Texture>(file, from, w, h, density);
    Texture* raw = texture.get();
    textures_.emplace(file, std::move(texture));
    return raw;
}

Texture* TextureCache::particleDot() {
    static const std::string kName = "<particle dot>";
    if (Texture* t = find(kName)) return t;
    constexpr int kDesignSize = 32;
    const int size = kDesignSize * density_;
    std::vector<std::uint8_t> rgba(size * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Samples pixel centres, so the dot is symmetric: with size 32, x = 0 gives -0.96875
            // and x = 31 gives 0.96875. Corners lie further than 1 from the middle and clamp to
            // alpha 0.
            float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            float alpha = std::clamp(1.0f - d, 0.0f, 1.0f);
            // For example, 0.25 becomes 0.0625 * 2.5 = 0.15625, stored as 40; 0, 0.5 and 1 stay as
            // they are.
            alpha = alpha * alpha * (3 - 2 * alpha);  // soft edge
            std::uint8_t* p = &rgba[(y * size + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
        }
    auto texture = std::make_unique<Texture>(kName, size, size, std::move(rgba), density_);
    texture->sameAtAnyTurn = true;
    Texture* raw = texture.get();
    textures_.emplace(kName, std::move(texture));
    return raw;
}

void TextureCache::releaseDecoded() {
    for (auto& [name, t] : textures_) t->releasePixels();
}

// Counts four bytes a pixel for textures whose pixels are in memory now, including the particle
// dot.
std::size_t TextureCache::decodedBytes() const {
    std::size_t total = 0;
    for (auto& [name, t] : textures_)
        if (t->decoded()) total += std::size_t(t->width()) * t->height() * 4;
    return total;
}

}  // namespace ck
