/*
 * Runs both modes of play over one static record and the scene's Draw. Starting either mode clears
 * the drawing, loads, draws and arms a level, then hangs a callback on it. The callback brings the
 * stars back to LevelEnd, which records them, or to FloorEnd, which goes on to another random
 * level or ends the run. The record and the floor count are shared by these static functions.
 */
#include "drawline/game.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/sdk.h"
#include "drawline/draw.h"
#include "drawline/ui_draw.h"
#include "drawline/user_data_json.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services.h"
#include "shell/base/process_reset.h"

namespace drawline {

std::unique_ptr<UserDataDraw> Game::userData;
// Counts cleared floors only, so the title shows floors_ + 1: after two cleared floors it names
// floor 3.
int Game::floors_ = 0;

namespace {

const bool kResetHook = (game::AddProcessResetHook(&Game::ResetStatics), true);

// The drawing of the loaded scenes: the first active one.
Draw* FindDraw() {
    for (engine::Scene* scene : engine::Engine::Get().scenes().loadedScenes())
        for (engine::Object* root : scene->roots())
            if (Draw* draw = root->GetComponentInChildren<Draw>()) return draw;
    return nullptr;
}

std::string FloorTitle(int floor) {
    return fmt::format("第{}层", floor);
}

}  // namespace

void Game::Awake() {
    LoadData();
}

// Drops the record without saving it; LevelEnd has already saved each level it recorded.
void Game::OnApplicationQuit() {
    userData.reset();
}

void Game::ResetStatics() {
    userData.reset();
    floors_ = 0;
}

// An empty text drops the record in memory too, a readable one replaces it, and an unreadable one
// leaves it as it is. So userData is null further down only after an empty text, or when an
// unreadable one met no earlier record.
void Game::LoadData() {
    engine::Prefs& prefs = engine::Engine::Get().prefs();
    const std::string text = prefs.GetString(std::string(kUserDataKey), "");
    if (text.empty()) {
        userData.reset();
    } else {
        std::vector<std::string> corrections;
        if (std::optional<UserDataDraw> record = FromJsonText(text, &corrections)) {
            if (!corrections.empty())
                engine::log::Warn("line drawing: the stored progress was corrected: {}",
                                  fmt::join(corrections, "; "));
            userData = std::make_unique<UserDataDraw>(std::move(*record));
        } else {
            // Play goes on with the record of an earlier visit, or a new one, which will be
            // saved over the text: keep the text so that no progress is lost for good.
            engine::log::Warn("Load UserData Fail.");
            prefs.SetString(std::string(kUnreadableUserDataKey), text);
            engine::log::Info("line drawing: the unreadable progress is kept under \"{}\"",
                              kUnreadableUserDataKey);
        }
    }
    if (!userData) {
        userData = std::make_unique<UserDataDraw>();
        userData->FindSubject(SubjectType::ANIMAL)->maxLevel = 1;
        SaveData();
    }
    if (HomeScreen* home = UIDraw::homePanel.get()) home->Refresh();
}

void Game::SaveData() {
    if (!userData) return;
    engine::Prefs& prefs = engine::Engine::Get().prefs();
    prefs.SetString(std::string(kUserDataKey), ToJsonText(*userData));
    prefs.Save();
}

// Changes the record in memory only; the caller has to follow with SaveData, as LevelEnd does.
void Game::UpdateSubject(SubjectType subType, int levId, int star) {
    if (userData) userData->UpdateSubject(subType, levId, star);
}

void Game::TestData() {
    if (!userData) return;
    for (Subject& s : userData->subjects) s.maxLevel = kLevelsPerSubject;
    SaveData();
}

void Game::StartLevel() {
    if (!userData) return;
    userData->mode = PlayMode::LEVEL;
    shell::HideIfPresent(UIDraw::levelEndPanel.get());
    if (PlayScreen* play = UIDraw::gamePanel.get()) {
        play->Clear(0.01f);
        play->Show();
        play->SetTitle(std::string(SubjectTitle(userData->subType)));
        play->SetTitle2("");
    }
    Draw* draw = FindDraw();
    if (!draw) return;
    draw->Clear();
    // LoadData reads subType and levId, so both are set before it. DrawShape then needs the loaded
    // numbers, and DrawStart comes last because it lets presses in.
    draw->subType = userData->subType;
    draw->levId = userData->levId;
    if (!draw->LoadData()) {
        shell::HideIfPresent(UIDraw::gamePanel.get());
        shell::ShowIfPresent(UIDraw::levelPanel.get());
        return;
    }
    draw->DrawShape();
    draw->DrawStart();
    engine::Ref<Draw> ref(draw);
    // Replaces the callback of an earlier endless run, so the stars reach LevelEnd. It holds a Ref
    // and does nothing once that gives null.
    draw->onDrawEnd = [ref](int star) {
        if (Draw* d = ref.get()) LevelEnd(*d, star);
    };
}

void Game::LevelEnd(Draw& draw, int star) {
    UpdateSubject(draw.subType, draw.levId, star);
    SaveData();
    if (LevelEndScreen* end = UIDraw::levelEndPanel.get()) {
        end->Show();
        end->SetData(draw.spriteRender ? draw.spriteRender->sprite() : nullptr, star);
    }
}

void Game::LeaveDrawing() {
    if (Draw* draw = FindDraw()) draw->Leave();
}

void Game::StartEndless() {
    if (userData) userData->mode = PlayMode::ENDLESS;
    Draw* draw = FindDraw();
    if (!draw) return;
    // Zeroed before the title is built, which then shows floor 1, and before ArmRandomLevel can
    // fail, where EndRun reports 0 floors.
    floors_ = 0;
    shell::HideIfPresent(UIDraw::modePanel.get());
    shell::HideIfPresent(UIDraw::endlessEndPanel.get());
    if (PlayScreen* play = UIDraw::gamePanel.get()) {
        play->Clear(0.01f);
        play->Show();
        play->SetTitle("无尽模式");
        play->SetTitle2(FloorTitle(floors_ + 1));
    }
    draw->Clear();
    if (!ArmRandomLevel(*draw)) {
        EndRun();
        return;
    }
    engine::Ref<Draw> ref(draw);
    draw->onDrawEnd = [ref](int star) {
        if (Draw* d = ref.get()) FloorEnd(*d, star);
    };
}

// With floors_ at 2, three stars make it 3 and the title shows floor 4, while two stars end the
// run with a count of 2. The callback set by StartEndless stays on the drawing, so the next floor
// reports here again. Endless floors do not go through UpdateSubject.
void Game::FloorEnd(Draw& draw, int star) {
    if (star < 3) {
        EndRun();
        return;
    }
    ++floors_;
    if (PlayScreen* play = UIDraw::gamePanel.get()) {
        play->Clear(0.01f);
        play->SetTitle2(FloorTitle(floors_ + 1));
    }
    draw.Clear();
    if (!ArmRandomLevel(draw)) {
        EndRun();
        return;
    }
    core::SDK::CloseBannerAD();
    core::SDK::PreloadedBannerAD();
    core::SDK::ShowBannerAD("BOTTOM");
}

void Game::EndRun() {
    SaveData();
    if (EndlessEndScreen* end = UIDraw::endlessEndPanel.get()) {
        end->Show();
        end->SetCount(floors_);
    }
}

bool Game::ArmRandomLevel(Draw& draw) {
    engine::Random& random = engine::Engine::Get().services().random();
    draw.subType = static_cast<SubjectType>(random.Range(0, kSubjectCount));
    draw.levId = random.Range(1, kLevelsPerSubject + 1);
    // A level whose data does not load gives way to another drawn from those not tried yet.
    std::vector<std::pair<SubjectType, int>> untried;
    for (int t = 0; t < kSubjectCount; ++t)
        for (int l = 1; l <= kLevelsPerSubject; ++l) untried.emplace_back(SubjectType(t), l);
    while (!draw.LoadData()) {
        // The failed level leaves the list before the next pick, so none is tried twice and the
        // loop ends at the latest when the list is empty.
        std::erase(untried, std::pair(draw.subType, draw.levId));
        if (untried.empty()) {
            engine::log::Error("line drawing: no level loads; the endless run ends");
            return false;
        }
        // The upper bound of Range is taken as exclusive: with 5 levels left the index is 0 to 4.
        auto pick = untried.begin() + random.Range(0, static_cast<int>(untried.size()));
        std::tie(draw.subType, draw.levId) = *pick;
    }
    draw.DrawShape();
    draw.DrawStart();
    return true;
}

}  // namespace drawline
