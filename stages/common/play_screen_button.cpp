/*
 * Decides whether a stage's extra button is offered: the user's mode must be puzzle or challenge,
 * and the stage index in the preferences, read as 0 when none is stored, must equal the given
 * stage.
 */
#include "stages/common/play_screen_button.h"

#include <string>

#include "core/pattern_number.h"
#include "core/user_data.h"
#include "core/user_pref_key.h"
#include "engine/engine.h"
#include "engine/prefs.h"

namespace stages {

bool OffersPlayScreenButton(int stage) {
    const core::UserData& user = core::UserData::Instance();
    if (user.patternNumber != core::PatternNumber::Puzzle &&
        user.patternNumber != core::PatternNumber::Challenge)
        return false;
    const std::string key = core::UserPrefKey::Get(core::UserPrefKey::Levelindex);
    return engine::Engine::Get().prefs().GetInt(key, 0) == stage;
}

}  // namespace stages
