#pragma once

#include <string>
#include <string_view>

namespace core {

// Names of the per-user preference keys. The stored key is the decimal user id directly followed
// by the name, with no separator ("123456Levelindex").
struct UserPrefKey {
    static constexpr std::string_view Levelindex = "Levelindex";
    static constexpr std::string_view MaxLevel = "MaxLevel";
    static constexpr std::string_view KeyNumber = "KeyNumber";
    static constexpr std::string_view TimeSign = "TimeSign";
    static constexpr std::string_view SignDay = "SignDay";
    static constexpr std::string_view IdionLevel = "IdionLevel";

    // The key of `name` for a given user.
    static std::string Of(int userId, std::string_view name);
    // The key of `name` for the current user (UserData::Instance().userId).
    static std::string Get(std::string_view name);
};

// The plain (not per-user) key that holds the user id itself.
inline constexpr std::string_view kUserIdKey = "UserID";

}  // namespace core
