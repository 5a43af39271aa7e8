/*
 * Holds the preferences in one map and moves them to and from a JSON file with a section for each
 * value type. Open resets all state, then takes over the file's values only if the whole file
 * passes its checks. Setters change just the map and mark it dirty; Save turns the map into text
 * and replaces the file through a temporary one. When Open could neither read the file nor move it
 * aside, saveBlocked_ makes Save refuse until another Open.
 */
#include "engine/prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kFormatVersion = 1;

using Store = std::map<std::string, std::variant<int, std::string>>;

// Reads the store's file into `out`; returns a description of what is wrong, or "".
std::string ParseStore(const std::string& text, Store& out) {
    // Values nested too deeply are dropped while parsing, so they never take memory.
    bool tooDeep = false;
    // Returning false makes the parser drop the value and carry on, so the flag has to carry the
    // finding past the parse.
    json::parser_callback_t dropDeep = [&tooDeep](int depth, json::parse_event_t, json&) {
        if (depth < Prefs::kMaxNesting) return true;
        tooDeep = true;
        return false;
    };
    json doc = json::parse(text, dropDeep, /*allow_exceptions=*/false);
    // Tested first, because dropping deep values can leave a document that looks valid but is
    // incomplete.
    if (tooDeep) return "nested deeper than " + std::to_string(Prefs::kMaxNesting) + " levels";
    if (doc.is_discarded()) return "not valid JSON";
    if (!doc.is_object()) return "not a JSON object";
    auto version = doc.find("version");
    // The type counts as well: a version written as 1.0 or as a string is refused.
    if (version == doc.end() || !version->is_number_integer() || *version != kFormatVersion)
        return "missing or unknown \"version\"";
    for (auto& [section, value] : doc.items()) {
        if (section == "version") continue;
        // Fails the file instead of skipping the section, since Save writes only the sections
        // known here and would lose the rest.
        if (section != "int" && section != "string") return "unknown section \"" + section + "\"";
        if (!value.is_object()) return "\"" + section + "\" is not an object";
    }
    if (auto ints = doc.find("int"); ints != doc.end()) {
        for (auto& [key, v] : ints->items()) {
            // 2147483648 is one past the upper limit and fails the whole file, as get<int> would
            // narrow it without an error.
            if (!v.is_number_integer() || v < std::numeric_limits<int>::min() ||
                v > std::numeric_limits<int>::max())
                return "int value of \"" + key + "\" is not a 32-bit integer";
            out[key] = v.get<int>();
        }
    }
    if (auto strings = doc.find("string"); strings != doc.end()) {
        for (auto& [key, v] : strings->items()) {
            if (!v.is_string()) return "string value of \"" + key + "\" is not a string";
            // `out` holds all the int keys by now, and a parsed object has each key once, so a hit
            // means the key stands in both sections.
            if (out.contains(key)) return "key \"" + key + "\" is both an int and a string";
            out[key] = v.get<std::string>();
        }
    }
    return "";
}

struct FileRead {
    enum class Outcome { Read, TooLarge, Unreadable } outcome = Outcome::Read;
    std::string text;   // when Read
    std::string error;  // when Unreadable
};

// Reads at most kMaxFileBytes; a longer file is not read further.
FileRead ReadStoreFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {FileRead::Outcome::Unreadable, "", std::strerror(errno)};
    FileRead result{FileRead::Outcome::Read, "", ""};
    char buffer[1 << 16];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data came; nothing is lost by trying again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // The error text is taken before close, which may change errno.
            result = {FileRead::Outcome::Unreadable, "", std::strerror(errno)};
            break;
        }
        if (n == 0) break;
        // Checked before appending, so the text never outgrows the limit. A file of exactly
        // kMaxFileBytes is still accepted.
        if (result.text.size() + static_cast<size_t>(n) > Prefs::kMaxFileBytes) {
            result = {FileRead::Outcome::TooLarge, "", ""};
            break;
        }
        result.text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return result;
}

// A name beside `file` that does not exist yet: <file>.damaged-YYYYMMDD-HHMMSS[-n].
fs::path DamagedName(const fs::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    fs::path base = file;
    base += std::string(".damaged-") + stamp;
    fs::path candidate = base;
    std::error_code ec;
    // A second damaged file within the same second gets the suffix -1, a third -2.
    for (int n = 1; fs::exists(candidate, ec); ++n) {
        candidate = base;
        candidate += "-" + std::to_string(n);
    }
    return candidate;
}

// write may take fewer bytes than offered: if 60 of 100 are taken, the next call offers the last
// 40. Empty data succeeds without a call.
bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes a temporary file beside `file`, syncs it and renames it over `file`.
bool WriteAtomically(const fs::path& file, const std::string& data, std::string& error) {
    std::error_code ec;
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), ec);
        if (ec) {
            error = "cannot create " + file.parent_path().string() + ": " + ec.message();
            return false;
        }
    }
    // The same directory means the same file system, which rename needs to replace the file in one
    // step.
    fs::path temp = file;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + temp.string() + ": " + std::strerror(errno);
        return false;
    }
    // The sync must come before the rename, or a power loss could leave the final name on a file
    // whose data never reached the disk. After a failed write the sync is skipped, so errno still
    // belongs to the write.
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    if (!ok) error = "cannot write " + temp.string() + ": " + std::strerror(errno);
    // Closes the descriptor after a failure too, but then keeps the first error message.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = "cannot close " + temp.string() + ": " + std::strerror(errno);
    }
    if (ok && ::rename(temp.c_str(), file.c_str()) != 0) {
        ok = false;
        error = "cannot rename " + temp.string() + ": " + std::strerror(errno);
    }
    if (!ok) {
        // On every failure up to here the old `file` is still as it was; only the temporary one
        // has to go.
        fs::remove(temp, ec);
        return false;
    }
    // Make the rename itself durable; a failure here leaves a correct file behind.
    fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

}  // namespace

bool Prefs::Open(const std::string& path) {
    path_ = path;
    values_.clear();
    dirty_ = false;
    saveRequested_ = false;
    saveBlocked_ = false;

    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    // A missing file may set `ec` too, so this case has to come before `ec` is looked at.
    if (status.type() == fs::file_type::not_found) {
        log::Info("prefs: no {} yet; starting with an empty store", path);
        return true;
    }
    FileRead read;
    if (ec) {
        read = {FileRead::Outcome::Unreadable, "", ec.message()};
    } else if (!fs::is_regular_file(status)) {
        read = {FileRead::Outcome::Unreadable, "", "not a regular file"};
    } else {
        read = ReadStoreFile(path);
    }
    if (read.outcome == FileRead::Outcome::Unreadable) {
        // It may read again later (permissions, a passing I/O error): keep it as it is.
        saveBlocked_ = true;
        log::Error("prefs: cannot read {} ({}); it is left untouched and nothing is saved this run",
                   path, read.error);
        return false;
    }

    std::string problem;
    if (read.outcome == FileRead::Outcome::TooLarge) {
        problem = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
    } else {
        // ParseStore fills its map as it goes, so an error near the end would leave half of the
        // file's keys in values_ if it wrote there directly.
        std::map<std::string, Value> loaded;
        problem = ParseStore(read.text, loaded);
        if (problem.empty()) {
            values_ = std::move(loaded);
            return true;
        }
    }
    fs::path aside = DamagedName(path);
    fs::rename(path, aside, ec);
    if (ec) {
        saveBlocked_ = true;
        log::Error(
            "prefs: {} is damaged ({}) and cannot be moved aside ({}); starting empty, "
            "saves disabled",
            path, problem, ec.message());
    } else {
        // The path is free again, so saves stay allowed and the next one creates a new file.
        log::Error("prefs: {} is damaged ({}); kept as {}, starting with an empty store", path,
                   problem, aside.string());
    }
    return false;
}

// A key holds one value of either type. Setting an int over a string replaces it, and GetString
// then returns its fallback.
void Prefs::SetInt(const std::string& key, int value) {
    values_[key] = value;
    dirty_ = true;
}

int Prefs::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // Null when the key holds a string; the caller gets the fallback, with no conversion.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : fallback;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    dirty_ = true;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : fallback;
}

void Prefs::DeleteKey(const std::string& key) {
    // Deleting an absent key leaves the store clean, so it causes no save on quit.
    if (values_.erase(key) > 0) dirty_ = true;
}

void Prefs::DeleteAll() {
    // Has to look at the map before it is cleared.
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

bool Prefs::Save() {
    // Cleared before anything can fail, so a failing save is not repeated every frame. dirty_
    // stays set on failure, which lets SaveOnQuit try once more.
    saveRequested_ = false;
    if (path_.empty()) {
        dirty_ = false;
        return true;
    }
    if (saveBlocked_) return false;  // Open has logged why
    // Both sections are written even when empty. Every inner pair starts with a string, so the
    // library builds an object and not an array.
    json doc = {{"version", kFormatVersion}, {"int", json::object()}, {"string", json::object()}};
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            doc["int"][key] = *i;
        } else {
            doc["string"][key] = std::get<std::string>(value);
        }
    }
    std::string text;
    try {
        // The strict dump throws on invalid UTF-8. The second attempt replaces the bad bytes, so
        // one bad string does not keep the other values from being saved.
        text = doc.dump(2);
    } catch (const json::type_error&) {
        log::Warn("prefs: a key or string is not valid UTF-8; its bad bytes are saved as U+FFFD");
        text = doc.dump(2, ' ', false, json::error_handler_t::replace);
    }
    text += '\n';
    std::string error;
    if (!WriteAtomically(path_, text, error)) {
        log::Error("prefs: save failed: {}", error);
        return false;
    }
    dirty_ = false;
    return true;
}

void Prefs::SaveOnQuit() {
    if (dirty_) Save();
}

void Prefs::SaveIfRequested() {
    if (!saveRequested_) return;
    saveRequested_ = false;
    // A request with no unsaved change writes nothing.
    if (dirty_) Save();
}

}  // namespace engine
