#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

// The phone's key-value preference store: integers and strings by key, kept in one JSON file.
// Reads see unsaved writes; Save writes the file atomically. Writes that were never saved are
// saved by an orderly quit and lost when the process is killed.
class Prefs {
  public:
    // Loads the store from `path` (replacing whatever it held). A missing file is a fresh
    // installation; a damaged one is moved aside and the store starts empty. Returns false
    // when the file could not be used.
    bool Open(const std::string& path);
    const std::string& path() const { return path_; }

    void SetInt(const std::string& key, int value);
    int GetInt(const std::string& key, int fallback = 0) const;
    void SetString(const std::string& key, const std::string& value);
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    bool HasKey(const std::string& key) const { return values_.contains(key); }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the file; without Open there is nothing to write and it succeeds. On failure the
    // error is logged, false returned and the values stay in memory.
    bool Save();
    // Saves unsaved writes; the engine calls it on an orderly quit.
    void SaveOnQuit();
    bool dirty() const { return dirty_; }

  private:
    using Value = std::variant<int, std::string>;
    std::map<std::string, Value> values_;
    std::string path_;
    bool dirty_ = false;
    bool saveBlocked_ = false;  // a damaged file could not be moved aside: never overwrite it
};

}  // namespace engine
