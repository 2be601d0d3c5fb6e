// Where the game's pictures come from: hosts hand the engine a reader of a
// named asset's bytes (plain files, an app package, a file system in memory).
// Names are bare file names: no folders, never "." or "..".
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace ck {

// The largest picture and sound files a game's asset set could hold, a few times its largest of each:
// a bigger file is refused from its size, before any of it is read.
constexpr std::uint64_t kMostPictureBytes = 2u << 20;  // the largest, the 3x splash, is 447 KB
constexpr std::uint64_t kMostSoundBytes = 1u << 20;    // the largest, the music, is 277 KB

// The reason a file of `bytes` is refused against a bound of `most`.
std::string tooLargeFile(std::uint64_t bytes, std::uint64_t most);
// The warning for a sound that cannot be played: `what` ("play music") cannot be done with `file` for `reason`.
std::string soundProblem(const char* what, const std::string& file, const std::string& reason);

// Every sound of the game is an MP3: how many of its first bytes tell one, whether they do (an ID3 tag, or the
// sync of a layer III frame), and the reason given for a sound that is not.
constexpr std::size_t kMp3HeadBytes = 3;
bool startsAsMp3(std::span<const std::uint8_t> head);
inline constexpr const char* kNotMp3 = "not an MP3 file";

// Whether `name` may name an asset: not empty, no folder separator, not "." or "..".
bool isBareAssetName(const std::string& name);
// Whether `path` is there but is no regular file (a folder, a named pipe that would hang the reader).
bool isSpecialFile(const std::string& path);

class AssetReader {
public:
    virtual ~AssetReader() = default;
    // Reads the whole asset; false with a reason (in `error`) when it cannot.
    virtual bool read(const std::string& name, std::vector<std::uint8_t>& out, std::string& error) const = 0;
    // Reads the first `most` bytes of the asset (all of it when shorter), as read() does; this one
    // reads it whole and keeps the head.
    virtual bool readHead(const std::string& name, std::size_t most, std::vector<std::uint8_t>& out,
                          std::string& error) const {
        if (!read(name, out, error)) return false;
        if (out.size() > most) out.resize(most);
        return true;
    }
    // Whether the asset is there at all (whatever it holds); a reader that cannot tell says it is.
    virtual bool has(const std::string&) const { return true; }
    // Whether the asset can be read and holds at most `most` bytes; false with a reason (in `error`)
    // when not. A reader that cannot tell says it can.
    virtual bool readableWithin(const std::string&, std::uint64_t /*most*/, std::string& /*error*/) const {
        return true;
    }
    // Where the assets are, for messages.
    virtual std::string where() const = 0;
    // A reader of the same assets' subfolder (a denser picture set, "2x"), named by the host, never by an
    // asset name; null where this reader has none.
    virtual std::unique_ptr<AssetReader> subfolder(const std::string&) const { return nullptr; }
};

// Assets as plain files in one folder; only regular files are read.
class FolderAssets : public AssetReader {
public:
    explicit FolderAssets(std::string folder) : folder_(std::move(folder)) {}
    bool read(const std::string& name, std::vector<std::uint8_t>& out, std::string& error) const override;
    bool readHead(const std::string& name, std::size_t most, std::vector<std::uint8_t>& out,
                  std::string& error) const override;
    bool has(const std::string& name) const override;
    bool readableWithin(const std::string& name, std::uint64_t most, std::string& error) const override;
    std::string where() const override { return folder_; }
    std::unique_ptr<AssetReader> subfolder(const std::string& folder) const override {
        return std::make_unique<FolderAssets>(folder_ + "/" + folder);
    }

private:
    std::string folder_;
};

}  // namespace ck
