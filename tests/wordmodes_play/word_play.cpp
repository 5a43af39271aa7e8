/*
 * Steps the running game for the word mode tests and acts on it as a player would. Boot or
 * RestartOn brings up a game at the menu, OpenEntry or EnterPlay leads into a mode, and a wait
 * such as UntilQuestion or UntilBoard must succeed before a choice is looked up or a tile tapped,
 * since those read the word scene. Waits report failure as false; the void helpers turn it into a
 * fatal failure, which the caller has to check.
 */
#include "word_play.h"

#include <algorithm>

#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/services.h"
#include "engine/ui/text.h"
#include "shell/base/scene_names.h"
#include "shell/menu/canvas_ui.h"
#include "shell/menu/game_idion_level_panel.h"
#include "shell/menu/guess_level_panel.h"
#include "shell/modes/guess_main.h"
#include "wordmodes/game_guess_chosse.h"
#include "wordmodes/idion_main.h"
#include "wordmodes/word_checks.h"

using core::PatternNumber;

void WordPlay::Boot(harness::Options options) {
    // The old game goes first; otherwise the new one would be built while it still exists, and
    // both would share the one Engine::Get().
    game.reset();
    game = std::make_unique<harness::Game>(std::move(options));
    ASSERT_TRUE(game->UntilMenu());
}

void WordPlay::SetClock(int year, int month, int day, int hour, int minute) {
    engine::Engine::Get().services().clock().SetFixedTime(year, month, day, hour, minute);
}

void WordPlay::RestartOn(int year, int month, int day, int hour, int minute) {
    game->Restart(/*quitFirst=*/true);
    // Set after the restart and before the steps to the menu, so that the start-up steps already
    // see this time.
    SetClock(year, month, day, hour, minute);
    ASSERT_TRUE(game->UntilMenu());
}

void WordPlay::OpenEntry(PatternNumber mode) {
    core::UserData::Instance().patternNumber = mode;
    shell::CanvasUI::HideAllPanel();
    shell::Panel* entry = nullptr;
    if (mode == PatternNumber::Riddle) entry = shell::CanvasUI::guessLevelPanel.get();
    if (mode == PatternNumber::Idiom) entry = shell::CanvasUI::gameIdionLevelPanel.get();
    ASSERT_NE(entry, nullptr);
    entry->Show();
    game->Frames(2);
}

bool WordPlay::EnterPlay(PatternNumber mode) {
    core::UserData::Instance().patternNumber = mode;
    shell::GuessMain::timeLock = true;
    if (!game->LoadScene(shell::kPlayScene)) return false;
    const char* scene = mode == PatternNumber::Riddle ? shell::kGuessScene : shell::kIdionScene;
    return game->StepUntil([&] { return game->IsSceneLoaded(scene); }, 2);
}

bool WordPlay::AtMenu() {
    return game->StepUntil([this] { return game->IsSceneLoaded(shell::kMenuScene); }, 3);
}

wordmodes::GameGuessChosse* WordPlay::Questions() {
    engine::Object* o = game->Find("GameGuessChosse");
    return o ? o->GetComponent<wordmodes::GameGuessChosse>() : nullptr;
}

bool WordPlay::UntilQuestion(int level) {
    return game->StepUntil(
        [&] {
            wordmodes::GameGuessChosse* q = Questions();
            // The number in the text is checked too, so the question is on screen and not just
            // counted. The mark after the number matters: "1" alone would also match question 10,
            // "1、" does not.
            return q && q->Level == level && q->Lock &&
                   game->TextOf("topicText").starts_with(std::to_string(level) + "、");
        },
        3);
}

std::string WordPlay::RightChoice() {
    for (int i = 1; i <= 3; ++i) {
        std::string name = "Choice" + std::to_string(i);
        if (game->TextOf(name + "/Text") == Questions()->answer) return name;
    }
    // ASSERT works in void functions alone, hence ADD_FAILURE and an empty name.
    ADD_FAILURE() << "no choice reads the answer " << Questions()->answer;
    return "";
}

std::string WordPlay::WrongChoice() {
    for (int i = 1; i <= 3; ++i) {
        std::string name = "Choice" + std::to_string(i);
        if (game->TextOf(name + "/Text") != Questions()->answer) return name;
    }
    ADD_FAILURE() << "every choice reads the answer";
    return "";
}

void WordPlay::Answer(bool right) {
    // Read before the tap, which moves Level on; the last question leads to the menu instead of a
    // next one.
    const int level = shell::GuessMain::Level;
    ASSERT_TRUE(game->driver().Tap(right ? RightChoice() : WrongChoice()));
    if (level == shell::GuessMain::kQuestions) {
        ASSERT_TRUE(AtMenu());
    } else {
        ASSERT_TRUE(UntilQuestion(level + 1));
    }
}

void WordPlay::PlayRun(const std::vector<bool>& rights) {
    ASSERT_TRUE(UntilQuestion(1));
    for (bool right : rights) {
        Answer(right);
        // A fatal failure inside Answer returns from Answer alone, so the loop has to stop itself.
        if (HasFatalFailure()) return;
    }
}

wordmodes::IdionMain* WordPlay::Board() {
    engine::Object* o = game->Find("IdionMain");
    return o ? o->GetComponent<wordmodes::IdionMain>() : nullptr;
}

bool WordPlay::UntilBoard() {
    return game->StepUntil([this] { return Board() && !Board()->strs.empty(); }, 3);
}

bool WordPlay::TapWord(const std::string& word) {
    for (std::string_view character : wordmodes::Utf8Characters(word)) {
        engine::Object* tile = nullptr;
        // The search starts again for each character, after the frame given to the tap before: in
        // 一心一意 the second 一 is looked up on the board as it then stands.
        for (int k = 1; k <= wordmodes::IdionMain::kTiles && !tile; ++k) {
            std::string name = "Tile" + std::to_string(k);
            if (game->TextOf(name + "/Text") == character) tile = game->Find(name);
        }
        // The characters before this one stay tapped.
        if (!tile) return false;
        game->driver().Tap(game->driver().ScreenPoint(*tile));
        game->Frames(1);
    }
    return true;
}

std::vector<std::string> WordPlay::TileTexts() {
    std::vector<std::string> out;
    for (int k = 1; k <= wordmodes::IdionMain::kTiles; ++k)
        out.push_back(game->TextOf("Tile" + std::to_string(k) + "/Text"));
    return out;
}

std::vector<std::string> WordPlay::SlotTexts() {
    std::vector<std::string> out;
    for (int k = 1; k <= 4; ++k) out.push_back(game->TextOf("Slot" + std::to_string(k) + "/Word"));
    return out;
}
