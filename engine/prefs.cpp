#include "engine/prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/log.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kFormatVersion = 1;

using Store = std::map<std::string, std::variant<int, std::string>>;

// Reads the store's file into `out`; returns a description of what is wrong, or "".
std::string ParseStore(const std::string& text, Store& out) {
    json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) return "not valid JSON";
    if (!doc.is_object()) return "not a JSON object";
    auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer() || *version != kFormatVersion)
        return "missing or unknown \"version\"";
    for (auto& [section, value] : doc.items()) {
        if (section == "version") continue;
        if (section != "int" && section != "string") return "unknown section \"" + section + "\"";
        if (!value.is_object()) return "\"" + section + "\" is not an object";
    }
    if (auto ints = doc.find("int"); ints != doc.end()) {
        for (auto& [key, v] : ints->items()) {
            if (!v.is_number_integer() || v < std::numeric_limits<int>::min() ||
                v > std::numeric_limits<int>::max())
                return "int value of \"" + key + "\" is not a 32-bit integer";
            out[key] = v.get<int>();
        }
    }
    if (auto strings = doc.find("string"); strings != doc.end()) {
        for (auto& [key, v] : strings->items()) {
            if (!v.is_string()) return "string value of \"" + key + "\" is not a string";
            if (out.contains(key)) return "key \"" + key + "\" is both an int and a string";
            out[key] = v.get<std::string>();
        }
    }
    return "";
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) return std::nullopt;
    return text;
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
    for (int n = 1; fs::exists(candidate, ec); ++n) {
        candidate = base;
        candidate += "-" + std::to_string(n);
    }
    return candidate;
}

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
    fs::path temp = file;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + temp.string() + ": " + std::strerror(errno);
        return false;
    }
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    if (!ok) error = "cannot write " + temp.string() + ": " + std::strerror(errno);
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = "cannot close " + temp.string() + ": " + std::strerror(errno);
    }
    if (ok && ::rename(temp.c_str(), file.c_str()) != 0) {
        ok = false;
        error = "cannot rename " + temp.string() + ": " + std::strerror(errno);
    }
    if (!ok) {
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
    saveBlocked_ = false;

    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) {
        log::Info("prefs: no {} yet; starting with an empty store", path);
        return true;
    }
    std::optional<std::string> text;
    if (fs::is_regular_file(status)) text = ReadWholeFile(path);
    if (!text) {
        log::Error("prefs: cannot read {}; starting with an empty store", path);
        return false;
    }

    std::map<std::string, Value> loaded;
    std::string problem = ParseStore(*text, loaded);
    if (problem.empty()) {
        values_ = std::move(loaded);
        return true;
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
        log::Error("prefs: {} is damaged ({}); kept as {}, starting with an empty store", path,
                   problem, aside.string());
    }
    return false;
}

void Prefs::SetInt(const std::string& key, int value) {
    values_[key] = value;
    dirty_ = true;
}

int Prefs::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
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
    if (values_.erase(key) > 0) dirty_ = true;
}

void Prefs::DeleteAll() {
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

bool Prefs::Save() {
    if (path_.empty()) {
        dirty_ = false;
        return true;
    }
    if (saveBlocked_) {
        log::Error("prefs: not saved: {} is a damaged file that could not be moved aside", path_);
        return false;
    }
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

}  // namespace engine
