// The game's assets through SDL's file streams: on a desktop plain files in a
// folder, on a phone (an empty folder) the app package's own assets.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/Assets.hpp"

namespace ck::sdl {

class SdlAssets : public AssetReader {
public:
    // Names are read from `folder`; an empty folder reads them as SDL finds bare names (a phone's package assets).
    explicit SdlAssets(std::string folder) : folder_(std::move(folder)) {}
    // Opens a stream of the named asset, or null with the reason in `error`.
    SDL_RWops* open(const std::string& name, std::string& error) const;
    // The same, or null when the asset is bigger than `most` bytes.
    SDL_RWops* openWithin(const std::string& name, std::uint64_t most, std::string& error) const;
    bool read(const std::string& name, std::vector<std::uint8_t>& out, std::string& error) const override;
    bool readableWithin(const std::string& name, std::uint64_t most, std::string& error) const override;
    bool readHead(const std::string& name, std::size_t most, std::vector<std::uint8_t>& out,
                  std::string& error) const override;
    std::string where() const override { return folder_.empty() ? "the app's assets" : folder_; }
    std::unique_ptr<AssetReader> subfolder(const std::string& folder) const override {
        return std::make_unique<SdlAssets>(folder_.empty() ? folder : folder_ + "/" + folder);
    }

private:
    std::string folder_;
};

}  // namespace ck::sdl
