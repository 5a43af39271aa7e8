/*
 * Builds preference keys by putting a user id in front of a name.
 */
#include "core/user_pref_key.h"

#include "core/user_data.h"

namespace core {

std::string UserPrefKey::Of(int userId, std::string_view name) {
    return std::to_string(userId) + std::string(name);
}

// Until UserData::LoadData has run, the id is 0 and the key starts with "0".
std::string UserPrefKey::Get(std::string_view name) {
    return Of(UserData::Instance().userId, name);
}

}  // namespace core
