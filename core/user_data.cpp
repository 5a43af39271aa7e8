#include "core/user_data.h"

#include <algorithm>
#include <limits>

#include "core/user_pref_key.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/services.h"

namespace core {

namespace {
constexpr int kFirstUserId = 100000;
constexpr int kLastUserId = 999998;
constexpr int kMaxInt = std::numeric_limits<int>::max();

// A stored value brought into its range, with a warning when it was outside: a stage number
// of 0 would lock the first stage for good, a negative key count would never recover.
int ReadInRange(const engine::Prefs& prefs, const std::string& key, int fallback, int lowest,
                int highest) {
    int stored = prefs.GetInt(key, fallback);
    int value = std::clamp(stored, lowest, highest);
    if (value != stored)
        engine::log::Warn("user data: stored {} = {} is outside {}..{}; {} is used", key, stored,
                          lowest, highest, value);
    return value;
}
}  // namespace

std::unique_ptr<UserData>& UserData::Slot() {
    static std::unique_ptr<UserData> instance;
    return instance;
}

UserData& UserData::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<UserData>();
    return *slot;
}

void UserData::ResetInstance() {
    Slot().reset();
}

void UserData::LoadData() {
    if (userdataLoaded) return;
    userdataLoaded = true;

    engine::Engine& eng = engine::Engine::Get();
    engine::Prefs& prefs = eng.prefs();
    // Drawn on every load: until the first save each process start gets a new id.
    int drawn = eng.services().random().Range(kFirstUserId, kLastUserId + 1);
    userId = prefs.GetInt(std::string(kUserIdKey), drawn);

    auto key = [this](std::string_view name) { return UserPrefKey::Of(userId, name); };
    levelIndex = ReadInRange(prefs, key(UserPrefKey::Levelindex), 1, 1, kStageCount);
    maxLevel = ReadInRange(prefs, key(UserPrefKey::MaxLevel), 1, 1, kStageCount);
    keyNumber = ReadInRange(prefs, key(UserPrefKey::KeyNumber), 10, 0, kMaxInt);
    timeSign = prefs.GetString(key(UserPrefKey::TimeSign), "");
    signDay = prefs.GetInt(key(UserPrefKey::SignDay), 0);  // the sign-in checks its own streak
    idionLevel = ReadInRange(prefs, key(UserPrefKey::IdionLevel), 1, 1, kMaxInt);

    HintText1.Clear();
    HintText2.Clear();
    HintText3.Clear();
}

void UserData::SaveData() {
    engine::Prefs& prefs = engine::Engine::Get().prefs();
    prefs.SetInt(std::string(kUserIdKey), userId);
    auto key = [this](std::string_view name) { return UserPrefKey::Of(userId, name); };
    prefs.SetInt(key(UserPrefKey::Levelindex), levelIndex);
    prefs.SetInt(key(UserPrefKey::MaxLevel), maxLevel);
    prefs.SetInt(key(UserPrefKey::KeyNumber), keyNumber);
    prefs.SetInt(key(UserPrefKey::IdionLevel), idionLevel);
    prefs.Save();
}

}  // namespace core
