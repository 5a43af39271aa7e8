/*
 * Turns relative resource paths into files under one root folder and reads them as bytes, text,
 * JSON or sprites. The data loaders go through Locate, which checks the path, resolves it and
 * warns once if nothing is there. LoadSprite takes a look from PlaceholderFor, overrides its size
 * and colour when a picture's header can be read, and caches the result. The sprite lists are read
 * at the first placeholder lookup that registered_ cannot answer. A ResourceRequest does its
 * reading inside the first query made in a later frame, so nothing runs in the background.
 */
#include "engine/resources.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"  // engine.h needs it for Scene

namespace engine {
namespace fs = std::filesystem;

namespace {

// Resolve tries these in order: with both a.txt and a.json on disk, "a" gives a.txt.
constexpr std::array<const char*, 5> kExtensions = {".bytes", ".txt", ".json", ".png", ".jpg"};
// When both pictures exist .png wins, whichever extension the caller gave, because LoadSprite
// strips it.
constexpr std::array<const char*, 2> kPictureExtensions = {".png", ".jpg"};
constexpr const char* kSpriteList = "sprites.list";
constexpr const char* kSpriteListDir = "sprites";

// An empty file gives an empty vector; nullopt means the file could not be opened or a read
// failed.
std::optional<std::vector<uint8_t>> ReadFile(const fs::path& file, size_t limit = SIZE_MAX) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes;
    char buffer[8192];
    while (bytes.size() < limit && in.read(buffer, sizeof buffer), in.gcount() > 0)
        bytes.insert(bytes.end(), buffer, buffer + in.gcount());
    // Reaching the end of the file sets eofbit and failbit, which is normal here; badbit marks a
    // real read error.
    if (in.bad()) return std::nullopt;
    if (bytes.size() > limit) bytes.resize(limit);
    return bytes;
}

std::string AsText(const std::vector<uint8_t>& bytes) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a UTF-8 byte-order mark
    return std::string(text);
}

fs::path DefaultRoot() {
    if (const char* env = std::getenv("QT_ASSET_DIR"); env && *env) return env;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Without the link the executable's folder is unknown, so the path is left relative to the
    // working directory.
    if (ec) return "assets";
    // The nearest "assets" folder at or above the executable's: the build tree keeps one at its
    // top, and the test programs sit in subfolders of it.
    for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        if (fs::is_directory(dir / "assets", ec)) return dir / "assets";
        // The parent of "/" is "/" itself, so dir never becomes empty for an absolute path and the
        // loop needs this exit.
        if (dir == dir.root_path()) break;
    }
    return exe.parent_path() / "assets";
}

std::string LastPart(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Bytes 00 00 02 80 give 640. Each is widened to unsigned first, so a high first byte does not
// reach an int's sign bit.
uint32_t BigEndian32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// Width and height from a PNG's IHDR chunk, which the format puts first.
std::optional<std::pair<int, int>> PngSize(const std::vector<uint8_t>& b) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes cover the signature (0-7), chunk length (8-11), chunk name (12-15), width (16-19)
    // and height (20-23), so the reads below stay in range.
    if (b.size() < 24 || !std::equal(kSignature, kSignature + 8, b.begin())) return std::nullopt;
    if (std::string_view(reinterpret_cast<const char*>(&b[12]), 4) != "IHDR") return std::nullopt;
    uint32_t w = BigEndian32(&b[16]), h = BigEndian32(&b[20]);
    // Anything above 0x7FFFFFFF would turn negative in the cast to int.
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return std::nullopt;
    return std::pair<int, int>(static_cast<int>(w), static_cast<int>(h));
}

// Width and height from a JPEG's first start-of-frame segment.
std::optional<std::pair<int, int>> JpegSize(const std::vector<uint8_t>& b) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
    // The opening FF D8 has no length field, so the walk over segments starts right behind it.
    size_t i = 2;
    while (i + 4 <= b.size()) {
        if (b[i] != 0xFF) return std::nullopt;
        uint8_t marker = b[i + 1];
        // Several FF bytes may precede a marker; stepping by one makes the last of them its
        // prefix.
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        size_t length = size_t(b[i + 2]) << 8 | b[i + 3];
        // C4, C8 and CC lie in the same range but are not frame headers, so they carry no picture
        // size.
        bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            // Marker (2 bytes), length (2), precision (1), height (2) and width (2) make nine.
            // Height comes first: 01 E0 02 80 is 640 wide and 480 high.
            if (i + 9 > b.size()) return std::nullopt;
            int h = b[i + 5] << 8 | b[i + 6], w = b[i + 7] << 8 | b[i + 8];
            if (w == 0 || h == 0) return std::nullopt;
            return std::pair<int, int>(w, h);
        }
        // The length includes its own two bytes but not the marker's. A segment at offset 2 with
        // length 16 puts the next marker at 2 + 2 + 16 = 20; a length below 2 is corrupt.
        if (length < 2) return std::nullopt;
        i += 2 + length;
    }
    return std::nullopt;
}

// Takes #RRGGBB or #RRGGBBAA, with alpha 1 when absent. "#FF8000" gives 255/255, 128/255 and
// 0/255, that is 1, about 0.5 and 0.
std::optional<Color> ParseHexColor(std::string_view s) {
    if (!s.starts_with('#') || (s.size() != 7 && s.size() != 9)) return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (size_t c = 0; c * 2 + 1 < s.size(); ++c) {
        int value = 0;
        for (char ch : s.substr(1 + c * 2, 2)) {
            int digit = ch >= '0' && ch <= '9'   ? ch - '0'
                        : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                        : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                 : -1;
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        channels[c] = value / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

// "80x40" gives (80, 40). The split is at the first 'x', so "80x40x2" leaves "40x2", which number
// refuses.
std::optional<std::pair<int, int>> ParseSize(const std::string& s) {
    size_t x = s.find('x');
    if (x == std::string::npos) return std::nullopt;
    auto number = [](const std::string& part) -> int {
        // At most five digits keeps std::stoi from throwing out_of_range. Bad text becomes 0,
        // which the check below refuses along with a real zero.
        if (part.empty() || part.size() > 5 ||
            part.find_first_not_of("0123456789") != std::string::npos)
            return 0;
        return std::stoi(part);
    };
    int w = number(s.substr(0, x)), h = number(s.substr(x + 1));
    if (w <= 0 || h <= 0) return std::nullopt;
    return std::pair<int, int>(w, h);
}

bool KnownShape(const std::string& shape) {
    return shape == "rounded" || shape == "circle" || shape == "rect";
}

// Tabs are kept because they separate fields: cutting one off the end of a line would lose an
// empty field. The \r is there for CRLF files.
std::string Trim(std::string s) {
    size_t begin = s.find_first_not_of(" \r");
    size_t end = s.find_last_not_of(" \r");
    return begin == std::string::npos ? "" : s.substr(begin, end - begin + 1);
}

// A light, fairly saturated colour that stays the same for the same path.
Color ColorFromPath(const std::string& path) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : path) h = (h ^ c) * 16777619u;
    // Hue runs from 0 to just under 6, saturation from 0.35 to 0.54 and value from 0.78 to 0.92.
    // The shifts take other bits of the hash so that the three do not move in step.
    float hue = static_cast<float>(h % 360) / 60.0f;
    float saturation = 0.35f + static_cast<float>((h >> 9) % 20) / 100.0f;
    float value = 0.78f + static_cast<float>((h >> 17) % 15) / 100.0f;
    float chroma = value * saturation;
    // At 90 degrees hue is 1.5, so sector is 1: green is strongest, and red comes second at chroma
    // * (1 - 0.5), half of chroma.
    float x = chroma * (1 - std::abs(std::fmod(hue, 2.0f) - 1));
    // Which channel is strongest and which comes second, for each sixth of the colour wheel.
    static constexpr int kFirst[6] = {0, 1, 1, 2, 2, 0};
    static constexpr int kSecond[6] = {1, 0, 2, 1, 0, 2};
    int sector = static_cast<int>(hue) % 6;
    float rgb[3] = {0, 0, 0};
    rgb[kFirst[sector]] = chroma;
    rgb[kSecond[sector]] = x;
    float m = value - chroma;
    return {rgb[0] + m, rgb[1] + m, rgb[2] + m, 1};
}

}  // namespace

ResourceRequest::ResourceRequest(std::string path, std::optional<fs::path> file, long frame)
    : path_(std::move(path)), file_(std::move(file)), frame_(frame) {}

// Reads on the calling thread. A request made in frame 10 stays pending all through that frame and
// is read when first queried in frame 11 or later.
void ResourceRequest::CompleteIfDue() const {
    if (done_ || Engine::Get().time().frameCount <= frame_) return;
    // Set before the read, so a failed one is neither repeated nor warned about again.
    done_ = true;
    // Nothing was found at request time; the request still counts as done, but has no bytes.
    if (!file_) return;
    bytes_ = ReadFile(*file_);
    if (!bytes_) log::Warn("resource '{}': cannot read {}", path_, file_->string());
}

bool ResourceRequest::isDone() const {
    CompleteIfDue();
    return done_;
}

// The reference points into the request, so it must not outlive it.
const std::optional<std::vector<uint8_t>>& ResourceRequest::bytes() const {
    CompleteIfDue();
    return bytes_;
}

// The request must be owned by a shared_ptr, as LoadAsync arranges; otherwise shared_from_this
// throws std::bad_weak_ptr.
WaitUntil ResourceRequest::Wait() const {
    // Built here rather than at the co_await: the lambda holds its own reference.
    return WaitUntil([self = shared_from_this()] { return self->isDone(); });
}

std::optional<std::string> ResourceRequest::text() const {
    const auto& b = bytes();
    if (!b) return std::nullopt;
    return AsText(*b);
}

Resources::Resources() : root_(DefaultRoot()) {}

// registered_ is kept, since it comes from code and not from the old folder. Resetting listLoaded_
// makes the next placeholder lookup read the new root's lists.
void Resources::SetRoot(const fs::path& root) {
    root_ = root;
    warnedMissing_.clear();
    sprites_.clear();
    listed_.clear();
    listLoaded_ = false;
}

// Compares whole segments, split at '/' and '\\': "a/../b" is refused for its middle part, while
// "a..b" passes.
bool Resources::Allowed(const std::string& path) const {
    bool bad = path.empty() || path.front() == '/' || path.find('\0') != std::string::npos;
    for (size_t start = 0; !bad && start <= path.size();) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos) end = path.size();
        bad = path.compare(start, end - start, "..") == 0;
        start = end + 1;
    }
    if (bad) log::Error("resource path '{}' refused: it must be relative, inside the root", path);
    return !bad;
}

// Does not warn about a missing file, unlike Locate, so Exists can be used to probe.
std::optional<fs::path> Resources::Find(const std::string& path) const {
    return Allowed(path) ? Resolve(path) : std::nullopt;
}

// Does not check the path, so callers run Allowed first. With the error_code overloads a failed
// lookup counts as no match instead of throwing.
std::optional<fs::path> Resources::Resolve(const std::string& path) const {
    std::error_code ec;
    fs::path exact = root_ / path;
    if (fs::is_regular_file(exact, ec)) return exact;
    for (const char* ext : kExtensions) {
        fs::path candidate = root_ / (path + ext);
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<fs::path> Resources::Locate(const std::string& path) {
    if (!Allowed(path)) return std::nullopt;
    auto file = Resolve(path);
    // insert reports true only for a path not yet in the set, which holds until SetRoot empties
    // it.
    if (!file && warnedMissing_.insert(path).second)
        log::Warn("resource '{}' not found under {}", path, root_.string());
    return file;
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(const std::string& path) {
    auto file = Locate(path);
    if (!file) return std::nullopt;
    auto bytes = ReadFile(*file);
    if (!bytes) log::Warn("resource '{}': cannot read {}", path, file->string());
    return bytes;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto bytes = LoadBytes(path);
    if (!bytes) return std::nullopt;
    return AsText(*bytes);
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& path) {
    auto text = LoadText(path);
    if (!text) return std::nullopt;
    try {
        // An empty file also ends in the handler below, since empty text is not valid JSON.
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        log::Error("resource '{}' is not valid JSON: {}", path, e.what());
        return std::nullopt;
    }
}

// The path is resolved now and only the reading waits, so a later SetRoot does not redirect the
// request. A missing or refused path still gives a request, not null.
ResourceRequestRef Resources::LoadAsync(const std::string& path) {
    return std::make_shared<ResourceRequest>(path, Locate(path), Engine::Get().time().frameCount);
}

// The path must be given without .png or .jpg, because LoadSprite cuts them off before the lookup.
void Resources::RegisterSprite(const std::string& path, Color color, const std::string& label,
                               int width, int height, const std::string& shape) {
    if (width <= 0 || height <= 0) {
        log::Warn("sprite '{}': size {}x{} is not positive; using 100x100", path, width, height);
        width = height = 100;
    }
    std::string knownShape = shape;
    if (!KnownShape(shape)) {
        log::Warn("sprite '{}': unknown shape '{}'; using rounded", path, shape);
        knownShape = "rounded";
    }
    registered_[path] = {color, label, width, height, knownShape};
    // The next LoadSprite then builds a sprite with the new look; one handed out earlier is not
    // changed.
    sprites_.erase(path);
}

void Resources::LoadSpriteList() {
    // Set first, so a root without lists is searched once and not for each placeholder.
    listLoaded_ = true;
    std::error_code ec;
    std::vector<fs::path> files;
    if (fs::exists(root_ / kSpriteList, ec)) files.push_back(root_ / kSpriteList);
    // Each scene may keep its placeholders in a list of its own under sprites/.
    if (fs::is_directory(root_ / kSpriteListDir, ec)) {
        std::vector<fs::path> more;
        for (const auto& entry : fs::directory_iterator(root_ / kSpriteListDir, ec))
            if (entry.path().extension() == ".list") more.push_back(entry.path());
        // Directory order is unspecified and a later entry overrides an earlier one, so sorting
        // fixes which list wins. These files come after sprites.list and override it.
        std::sort(more.begin(), more.end());
        files.insert(files.end(), more.begin(), more.end());
    }
    if (files.empty()) {
        log::Info("no {} under {}; placeholders get derived colours", kSpriteList, root_.string());
        return;
    }
    for (const fs::path& file : files) ReadSpriteList(file);
}

void Resources::ReadSpriteList(const fs::path& file) {
    auto bytes = ReadFile(file);
    if (!bytes) {
        log::Warn("cannot read {}", file.string());
        return;
    }
    const std::string shown = fs::relative(file, root_).generic_string();
    std::string text = AsText(*bytes);
    size_t lineStart = 0;
    for (int lineNo = 1; lineStart < text.size(); ++lineNo) {
        size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string::npos) lineEnd = text.size();
        std::string line = Trim(text.substr(lineStart, lineEnd - lineStart));
        lineStart = lineEnd + 1;
        // A path cannot begin with '#', which marks a comment line; the colour's '#' follows a tab
        // and is not affected.
        if (line.empty() || line.front() == '#') continue;

        std::vector<std::string> fields;
        for (size_t start = 0;;) {
            size_t tab = line.find('\t', start);
            // With no tab left, tab - start is a huge count, which substr cuts to the end of the
            // line.
            fields.push_back(Trim(line.substr(start, tab - start)));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        std::optional<Color> color;
        std::optional<std::pair<int, int>> size;
        if (fields.size() == 5) {
            color = ParseHexColor(fields[1]);
            size = ParseSize(fields[3]);
        }
        // The label is the one field that may be empty.
        if (!color || !size || !KnownShape(fields[4]) || fields[0].empty()) {
            log::Warn(
                "{}:{}: expected path<TAB>#RRGGBB<TAB>label<TAB>WxH<TAB>"
                "rounded|circle|rect; line skipped",
                shown, lineNo);
            continue;
        }
        // listed_ is shared by the lists, so this also reports a sprite repeated from another
        // file.
        if (listed_.contains(fields[0]))
            log::Warn("{}:{}: sprite '{}' listed twice; the later line wins", shown, lineNo,
                      fields[0]);
        listed_[fields[0]] = {*color, fields[2], size->first, size->second, fields[4]};
    }
}

Resources::Placeholder Resources::PlaceholderFor(const std::string& path) {
    if (auto it = registered_.find(path); it != registered_.end()) return it->second;
    if (!listLoaded_) LoadSpriteList();
    if (auto it = listed_.find(path); it != listed_.end()) return it->second;
    return {ColorFromPath(path), LastPart(path), 100, 100, "rounded"};
}

SpriteRef Resources::LoadSprite(const std::string& requested) {
    std::string path = requested;
    // "hero.png" and "hero" become the same cache key.
    for (const char* ext : kPictureExtensions)
        if (path.ends_with(ext)) path.resize(path.size() - std::string_view(ext).size());
    if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
    // The cache can be asked first because only accepted paths are stored in it.
    if (!Allowed(path)) return nullptr;

    auto sprite = std::make_shared<Sprite>();
    sprite->path = path;
    sprite->name = LastPart(path);
    // Real pictures start from this look too; they replace its colour and size but keep its label
    // and shape.
    Placeholder look = PlaceholderFor(path);
    sprite->color = look.color;
    sprite->label = look.label;
    sprite->width = look.width;
    sprite->height = look.height;
    sprite->shape = look.shape;

    std::error_code ec;
    for (const char* ext : kPictureExtensions) {
        fs::path file = root_ / (path + ext);
        if (!fs::is_regular_file(file, ec)) continue;
        auto header = ReadFile(file, 64 * 1024);
        auto size = !header                           ? std::nullopt
                    : std::string_view(ext) == ".png" ? PngSize(*header)
                                                      : JpegSize(*header);
        // A bad .png ends the search, so a .jpg of the same name is not tried.
        if (!size) {
            log::Warn("sprite '{}': {} is not a readable picture; drawing a placeholder", path,
                      file.string());
            break;
        }
        sprite->file = file.string();
        sprite->placeholder = false;
        sprite->width = size->first;
        sprite->height = size->second;
        sprite->color = Color::White();
        break;
    }
    // Placeholders are cached too, so a picture added later is not seen until SetRoot or
    // RegisterSprite drops the entry.
    sprites_[path] = sprite;
    return sprite;
}

}  // namespace engine
