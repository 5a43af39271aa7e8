#pragma once

#include <memory>
#include <string>

#include "core/pattern_number.h"
#include "core/stage_flags.h"

namespace core {

// The player's record for the whole process: progress kept in the preference store and the
// state that lives only until the process ends. Changing a field changes memory only; SaveData
// writes the stored ones.
class UserData {
public:
    // The one record, created empty on first use; creating it loads nothing.
    static UserData& Instance();
    // Drops the record, as a new process would start without one.
    static void ResetInstance();

    // Fields in the order of the record; "stored" ones live under per-user keys (UserPrefKey),
    // userId under the plain key "UserID"; the rest last until the process ends.
    int userId = 0;        // stored; prefix of every per-user key
    int levelIndex = 0;    // stored; current stage, in a challenge run the drawn stage
    int maxLevel = 0;      // stored; highest unlocked stage of the puzzle mode
    int keyNumber = 0;     // stored; hint keys owned
    std::string timeSign;  // stored by the sign-in itself; last sign-in day "year,month,day"
    int signDay = 0;       // stored by the sign-in itself; sign-in streak 0..7
    PatternNumber patternNumber = PatternNumber::Menu;
    int idionLevel = 0;    // stored; 1 + idiom boards passed
    StageFlags HintText1;  // 1 once hint 1 of a stage was bought in the puzzle mode
    StageFlags HintText2;
    StageFlags HintText3;
    int HintQM = 0;  // hints bought for the current challenge stage, 0..3
    int HintCY = 0;  // hints bought for the current idiom board, 0..3
    bool userdataLoaded = false;

    // Reads the stored fields; only the first call of a process does anything. Stored stage
    // numbers are brought into 1..147, keys to at least 0 and the idiom board to at least 1.
    void LoadData();
    // Writes userId, levelIndex, maxLevel, keyNumber and idionLevel, then saves the store.
    void SaveData();

private:
    static std::unique_ptr<UserData>& Slot();
};

}  // namespace core
