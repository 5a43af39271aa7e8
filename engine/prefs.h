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
    // A file larger than this, or nested deeper, is not one this store wrote: it is refused as
    // damaged before it is parsed, so a huge file cannot exhaust memory at every start.
    static constexpr size_t kMaxFileBytes = size_t{1} << 20;
    static constexpr int kMaxNesting = 16;

    // Loads the store from `path` (replacing whatever it held). A missing file is a fresh
    // installation; a damaged one is moved aside and the store starts empty. A file that
    // exists but cannot be read is left untouched and nothing is saved over it in this run.
    // Returns false when the file could not be used.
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
    // Asks for a save at the end of the frame, so that several writes of one frame cost one
    // save. The engine calls SaveIfRequested once a frame.
    void RequestSave() { saveRequested_ = true; }
    void SaveIfRequested();
    bool dirty() const { return dirty_; }
    bool saveRequested() const { return saveRequested_; }

  private:
    using Value = std::variant<int, std::string>;
    std::map<std::string, Value> values_;
    std::string path_;
    bool dirty_ = false;
    bool saveRequested_ = false;
    // The file at path_ must not be overwritten in this run: it could not be read, or it is
    // damaged and could not be moved aside. Open has said so in the log.
    bool saveBlocked_ = false;
};

}  // namespace engine
