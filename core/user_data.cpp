#include "core/user_data.h"

#include "core/user_pref_key.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "engine/services.h"

namespace core {

namespace {
constexpr int kFirstUserId = 100000;
constexpr int kLastUserId = 999998;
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
    levelIndex = prefs.GetInt(key(UserPrefKey::Levelindex), 1);
    maxLevel = prefs.GetInt(key(UserPrefKey::MaxLevel), 1);
    keyNumber = prefs.GetInt(key(UserPrefKey::KeyNumber), 10);
    timeSign = prefs.GetString(key(UserPrefKey::TimeSign), "");
    signDay = prefs.GetInt(key(UserPrefKey::SignDay), 0);
    idionLevel = prefs.GetInt(key(UserPrefKey::IdionLevel), 1);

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
