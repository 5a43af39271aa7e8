#pragma once

#include <string>

// The progress record of a new player as the store holds it after the first start.
inline const std::string kNewPlayerRecord =
    R"({"mode":0,"subType":0,"subjects":[)"
    R"({"type":0,"maxLevel":1,"stars":[0,0,0,0,0,0,0,0,0,0,0,0]},)"
    R"({"type":1,"maxLevel":0,"stars":[0,0,0,0,0,0,0,0,0,0,0,0]},)"
    R"({"type":2,"maxLevel":0,"stars":[0,0,0,0,0,0,0,0,0,0,0,0]},)"
    R"({"type":3,"maxLevel":0,"stars":[0,0,0,0,0,0,0,0,0,0,0,0]}],"levId":1})";
