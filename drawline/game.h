#pragma once

#include <memory>
#include <string_view>

#include "drawline/subject_type.h"
#include "drawline/user_data_draw.h"
#include "engine/component.h"

namespace drawline {

class Draw;

// The line-drawing game's progress and its two ways of playing: the level mode (a chosen
// level, rated and recorded) and the endless mode (random levels for as long as each earns 3
// stars or more). A scene component whose operations are static; the record stays in memory
// across visits to the scene and is read from the store again at every visit.
class Game : public engine::Component {
public:
    static constexpr std::string_view kUserDataKey = "UserData";
    // Where a stored record that cannot be read is kept before anything is saved over it.
    static constexpr std::string_view kUnreadableUserDataKey = "UserDataUnreadable";

    static std::unique_ptr<UserDataDraw> userData;

    void Awake() override;
    void OnApplicationQuit() override;

    // Reads the record from the store; a first start (or an empty text) makes and saves a new
    // one with ANIMAL's first level unlocked. Refreshes the home screen's star total.
    static void LoadData();
    // Writes the record and saves the store; nothing without a record.
    static void SaveData();
    // The level userData.levId of userData.subType, rated and recorded. A level whose data
    // does not load sends the player back to the level pages.
    static void StartLevel();
    // A new endless run from its first floor.
    static void StartEndless();
    static void UpdateSubject(SubjectType subType, int levId, int star);
    // The play screen was left: the scene's drawing stops and is disarmed.
    static void LeaveDrawing();
    // Unlocks every level of every subject and saves; for trying levels out.
    static void TestData();

    // Floors cleared in the current endless run.
    static int EndlessFloors() { return floors_; }

    // Forgets the record and the run, as a new process would.
    static void ResetStatics();

private:
    static void LevelEnd(Draw& draw, int star);
    static void FloorEnd(Draw& draw, int star);
    static void EndRun();
    static bool ArmRandomLevel(Draw& draw);

    static int floors_;
};

}  // namespace drawline
