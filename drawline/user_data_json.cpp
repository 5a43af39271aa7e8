/*
 * Converts the progress record to JSON text and back. Writing copies the fields as they stand,
 * while reading starts from a new record and replaces what it can use. FromJsonText parses the
 * text, takes the single numbers through ReadInt and passes the list on to ReadSubjects, which
 * calls ReadSubject for each type found. One Notes object travels through these readers and
 * gathers the corrections for the caller.
 */
#include "drawline/user_data_json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace drawline {

namespace {

using Json = nlohmann::json;

// Collects what reading had to change.
class Notes {
public:
    explicit Notes(std::vector<std::string>* out) : out_(out) {}
    template <class... Args>
    void Add(fmt::format_string<Args...> f, Args&&... args) {
        if (out_) out_->push_back(fmt::format(f, std::forward<Args>(args)...));
    }

private:
    // Not owned; null when the caller wants no descriptions, and then Add formats nothing.
    std::vector<std::string>* out_;
};

// A whole number, however it was written; nothing for any other value.
std::optional<long long> WholeNumber(const Json& v) {
    if (v.is_number_integer()) {
        // An unsigned value above the signed maximum would turn negative in the cast. Capped
        // first, it stays huge and positive, so a levId of 18446744073709551615 is later clamped
        // to 12 and not to 1.
        if (v.is_number_unsigned())
            return static_cast<long long>(std::min<unsigned long long>(
                v.get<unsigned long long>(), std::numeric_limits<long long>::max()));
        return v.get<long long>();
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        // 3.0 is accepted as 3, while 3.5 is not a whole number. The 1e15 bound keeps the cast
        // within range and the value where a double still holds whole numbers exactly.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
            return static_cast<long long>(d);
    }
    return std::nullopt;
}

// The value as a whole number brought into lo..hi; `fallback` when it is not a number.
int ReadWhole(const Json& value, int fallback, int lo, int hi, const std::string& what,
              Notes& notes) {
    std::optional<long long> n = WholeNumber(value);
    if (!n) {
        notes.Add("{} is not a whole number; {} is used", what, fallback);
        return fallback;
    }
    // Clamped while still a long long, so the cast to int below cannot lose anything: a levId of
    // 15 in 1..12 becomes 12 with a note.
    long long clamped = std::clamp<long long>(*n, lo, hi);
    if (clamped != *n)
        notes.Add("{} = {} is outside {}..{}; {} is used", what, *n, lo, hi, clamped);
    return static_cast<int>(clamped);
}

// The key's value read as ReadWhole reads it; `fallback` when the key is missing.
int ReadInt(const Json& object, const char* key, int fallback, int lo, int hi,
            const std::string& what, Notes& notes) {
    auto it = object.find(key);
    // A missing key takes the fallback without a note; only a value that is present but unusable
    // is described.
    return it == object.end() ? fallback : ReadWhole(*it, fallback, lo, hi, what, notes);
}

Subject ReadSubject(const Json& object, SubjectType type, Notes& notes) {
    std::string name(SubjectName(type));
    Subject s{type};
    s.maxLevel = ReadInt(object, "maxLevel", 0, 0, kLevelsPerSubject, name + " maxLevel", notes);
    auto stars = object.find("stars");
    if (stars == object.end()) return s;
    if (!stars->is_array()) {
        notes.Add("{} stars is not a list", name);
        return s;
    }
    if (stars->size() != s.stars.size())
        notes.Add("{} has {} stars instead of {}", name, stars->size(), s.stars.size());
    // Stops at the shorter of the two lists: ten stored stars leave levels 11 and 12 at 0, and
    // elements past the twelfth are ignored.
    for (size_t k = 0; k < s.stars.size() && k < stars->size(); ++k) {
        s.stars[k] = ReadWhole((*stars)[k], 0, 0, kMaxStars,
                               fmt::format("{} level {} stars", name, k + 1), notes);
    }
    return s;
}

// One subject of each type in type order: the first of its type in the list.
std::vector<Subject> ReadSubjects(const Json& list, Notes& notes) {
    std::vector<Subject> out;
    // Going by type and not by list entry fixes the result at four subjects in type order. Stored
    // types 2, 0, 2 give ANIMAL and the first FRUITS as read, with DRESS and FURNITURE locked.
    for (int t = 0; t < kSubjectCount; ++t) {
        SubjectType type = static_cast<SubjectType>(t);
        const Json* found = nullptr;
        for (const Json& item : list) {
            if (!item.is_object()) continue;
            auto typeKey = item.find("type");
            // A subject without a type reads as the first type, as a new subject would be.
            std::optional<long long> itemType =
                typeKey == item.end() ? std::optional<long long>(0) : WholeNumber(*typeKey);
            if (itemType && *itemType == t) {
                found = &item;
                break;
            }
        }
        if (found) {
            out.push_back(ReadSubject(*found, type, notes));
        } else {
            notes.Add("subject {} is missing; it starts locked", SubjectName(type));
            out.push_back(Subject{type});
        }
    }
    // Compares counts only. Four entries with a duplicate type get no note here, but the type that
    // is absent has been noted as missing above.
    if (list.size() > out.size()) notes.Add("{} subjects listed; 4 are kept", list.size());
    return out;
}

}  // namespace

std::string ToJsonText(const UserDataDraw& record) {
    // The ordered variant keeps keys in the order they are inserted; plain nlohmann::json would
    // sort them by name.
    nlohmann::ordered_json subjects = nlohmann::ordered_json::array();
    for (const Subject& s : record.subjects) {
        nlohmann::ordered_json item;
        item["type"] = static_cast<int>(s.type);
        item["maxLevel"] = s.maxLevel;
        item["stars"] = s.stars;
        subjects.push_back(std::move(item));
    }
    nlohmann::ordered_json out;
    out["mode"] = static_cast<int>(record.mode);
    out["subType"] = static_cast<int>(record.subType);
    out["subjects"] = std::move(subjects);
    out["levId"] = record.levId;
    return out.dump();
}

std::optional<UserDataDraw> FromJsonText(std::string_view text,
                                         std::vector<std::string>* corrections) {
    // With false as the third argument a syntax error gives a discarded value instead of an
    // exception, which the next line turns into an empty result.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;

    Notes notes(corrections);
    // The constructor has already made four locked subjects, so they remain when the list is
    // missing or of the wrong kind.
    UserDataDraw record;
    record.mode = static_cast<PlayMode>(ReadInt(json, "mode", 0, 0, 1, "mode", notes));
    record.subType = static_cast<SubjectType>(
        ReadInt(json, "subType", 0, 0, kSubjectCount - 1, "subType", notes));
    record.levId = ReadInt(json, "levId", 1, 1, kLevelsPerSubject, "levId", notes);
    if (auto list = json.find("subjects"); list != json.end()) {
        if (list->is_array()) {
            record.subjects = ReadSubjects(*list, notes);
        } else {
            notes.Add("subjects is not a list; every subject starts locked");
        }
    }
    // The pointer is not null: both the constructor and ReadSubjects put an ANIMAL entry in the
    // list.
    Subject& animal = *record.FindSubject(SubjectType::ANIMAL);
    // With every subject at 0 all level buttons would stay locked, and no level could be played to
    // unlock another. A text without subjects is also caught here.
    if (animal.maxLevel < 1) {
        notes.Add("ANIMAL maxLevel = {}; its first level is unlocked", animal.maxLevel);
        animal.maxLevel = 1;
    }
    return record;
}

}  // namespace drawline
