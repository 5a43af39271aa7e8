#pragma once

#include <string>

namespace shell {

// A count of seconds as the clocks show it: up to 60 "s秒", above that "m分s秒" (61 → 1分1秒).
std::string TimeText(int seconds);

}  // namespace shell
