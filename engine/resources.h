#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/routine.h"
#include "engine/sprite.h"

namespace engine {

// A resource loaded over frames. It is done in a later frame than the one it was requested in,
// so waiting for it in a routine (`co_await request->Wait();`) always spans at least one frame.
class ResourceRequest : public std::enable_shared_from_this<ResourceRequest> {
  public:
    // Made by Resources::LoadAsync; `file` is the resolved file, `frame` the requesting frame.
    ResourceRequest(std::string path, std::optional<std::filesystem::path> file, long frame);

    const std::string& path() const { return path_; }
    bool isDone() const;
    // Waits until done. Prefer it to an inline `WaitUntil([request] {...})`: GCC 12 destroys a
    // lambda's by-value captures written inside a co_await expression twice.
    WaitUntil Wait() const;
    // The bytes once done; nothing while loading or when the resource does not exist.
    const std::optional<std::vector<uint8_t>>& bytes() const;
    std::optional<std::string> text() const;

  private:
    void CompleteIfDue() const;
    std::string path_;
    std::optional<std::filesystem::path> file_;
    long frame_;
    mutable bool done_ = false;
    mutable std::optional<std::vector<uint8_t>> bytes_;
};

using ResourceRequestRef = std::shared_ptr<ResourceRequest>;

// The game's resource folder. Paths are relative and '/'-separated, with or without extension
// ("DataTable/LevelTable", "Stage4/ya"); a path without one is tried with .bytes .txt .json
// .png .jpg. Paths that are absolute or climb out with ".." are refused.
class Resources {
  public:
    // The root is $QT_ASSET_DIR when set, else the "assets" folder beside the executable.
    Resources();

    const std::filesystem::path& root() const { return root_; }
    // Changes the root and forgets everything loaded from the old one.
    void SetRoot(const std::filesystem::path& root);

    // The file a resource path names, if it exists.
    std::optional<std::filesystem::path> Find(const std::string& path) const;
    bool Exists(const std::string& path) const { return Find(path).has_value(); }

    std::optional<std::string> LoadText(const std::string& path);
    std::optional<std::vector<uint8_t>> LoadBytes(const std::string& path);
    std::optional<nlohmann::json> LoadJson(const std::string& path);
    ResourceRequestRef LoadAsync(const std::string& path);

    // The picture root/path.png or .jpg, else a placeholder described by sprites.list (and the
    // lists under sprites/), by
    // RegisterSprite, or derived from the path. Null for a refused path.
    SpriteRef LoadSprite(const std::string& path);
    // Describes a placeholder in code; it wins over sprites.list.
    void RegisterSprite(const std::string& path, Color color, const std::string& label,
                        int width = 100, int height = 100, const std::string& shape = "rounded");

  private:
    struct Placeholder {
        Color color;
        std::string label;
        int width = 100;
        int height = 100;
        std::string shape = "rounded";
    };

    bool Allowed(const std::string& path) const;
    std::optional<std::filesystem::path> Resolve(const std::string& path) const;
    std::optional<std::filesystem::path> Locate(const std::string& path);
    void LoadSpriteList();
    Placeholder PlaceholderFor(const std::string& path);
    void ReadSpriteList(const std::filesystem::path& file);

    std::filesystem::path root_;
    std::set<std::string> warnedMissing_;
    std::map<std::string, SpriteRef> sprites_;
    std::map<std::string, Placeholder> listed_;
    std::map<std::string, Placeholder> registered_;
    bool listLoaded_ = false;
};

}  // namespace engine
