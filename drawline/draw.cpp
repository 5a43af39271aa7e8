/*
 * Runs one round of the line drawing: a stick grows while the pointer is held, is laid along the
 * level's outline and is then rated. LoadData fills the points and thresholds that DrawShape
 * splits into zones, and DrawStart lets the object take presses. A press starts Press, which
 * awaits LayStick and then ShowRating, and the latter reports the star through onDrawEnd.
 * `isDrawing` spans the round and turns further presses away. Leave ends a round at any point,
 * stopping routines, tweens and sound.
 */
#include "drawline/draw.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/audio_manager.h"
#include "drawline/game.h"
#include "drawline/level_data.h"
#include "drawline/rating.h"
#include "drawline/ui_draw.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "engine/tween.h"
#include "engine/ui/ui_events.h"

namespace drawline {

namespace {

using engine::Vec3;

void Empty(const engine::Ref<engine::LineRenderer>& l) {
    if (l) l->SetPositionCount(0);
}

void SetPositions(const engine::Ref<engine::LineRenderer>& l, std::vector<Vec3> positions) {
    if (l) l->SetPositions(std::move(positions));
}

// The Euler angles that turn the up direction (0,1,0) to `direction` in the plane.
Vec3 Heading(Vec3 direction) {
    // Angles count counterclockwise from up: (0,1) gives 0, (-1,0) gives 90, and (1,0) gives -90,
    // which becomes 270.
    float z = std::atan2(-direction.x, direction.y) * engine::kRad2Deg;
    if (z < 0) z += 360;
    return {0, 0, z};
}

}  // namespace

void Draw::Awake() {
    lines.clear();
    for (engine::LineRenderer* l :
         gameObject()->GetComponentsInChildren<engine::LineRenderer>(true))
        lines.emplace_back(l);
    if (colider2d) colider2d->SetEnabled(false);
    if (core::AudioManager* audio = core::AudioManager::Instance()) audio->AddClipsFrom(kClipNames);
}

void Draw::OnMouseDown() {
    StartCoroutine(Press());
}

// The reverse of the copying in LoadData: z is dropped, giving the form RateStick takes.
LevelNumbers Draw::Numbers() const {
    LevelNumbers level{length, star1, star2, star3, star4, {}};
    for (const Vec3& p : points) level.points.push_back({p.x, p.y});
    return level;
}

// With no points left, Press only shows a message, so numbers of an earlier level cannot be played
// after a failed load.
void Draw::Disarm() {
    points.clear();
    length = star1 = star2 = star3 = star4 = 0;
    if (colider2d) colider2d->SetEnabled(false);
}

bool Draw::LoadData() {
    const std::string path = LevelResourcePath(SubjectName(subType), levId, "data");
    std::optional<std::string> text = engine::Engine::Get().resources().LoadText(path);
    if (!text) {
        engine::log::Warn("line drawing: no level data {}", path);
        Disarm();
        ShowMessage("关卡数据还在制作中");
        return false;
    }
    std::optional<LevelNumbers> level = ParseLevelData(*text);
    // An empty `problem` implies that `level` holds a value, which makes the dereferences below
    // valid.
    std::string problem =
        level ? LoadProblem(*level) : "not a JSON object of real numbers with every key";
    if (!problem.empty()) {
        engine::log::Warn("line drawing: level data {} refused: {}", path, problem);
        Disarm();
        ShowMessage("关卡数据异常");
        return false;
    }
    length = level->length;
    star1 = level->star1;
    star2 = level->star2;
    star3 = level->star3;
    star4 = level->star4;
    points.clear();
    for (const OutlinePoint& p : level->points) points.push_back({p.x, p.y, 0});
    return true;
}

// Finds the point at distance `d` along the closed outline and the index of the segment holding
// it. With points (0,0), (4,0), (4,3) and d = 5, the sums are 4 and 7, so index is 1 and p lies 7
// - 5 = 2 back from (4,3), at (4,1). A `d` beyond the whole outline leaves index 0 and p at the
// origin.
void Draw::CalcPoint(float d, int& index, Vec3& p) const {
    index = 0;
    p = {};
    float sum = 0;
    for (size_t k = 0; k < points.size(); ++k) {
        float segment = SegmentLength(points, k);
        sum += segment;
        if (d <= sum) {
            Vec3 start = points[k];
            Vec3 end = points[(k + 1) % points.size()];
            index = static_cast<int>(k);
            // A segment of length 0 has no direction to divide out, so its end point is used.
            p = segment > 0 ? end + (start - end) / segment * (sum - d) : end;
            return;
        }
    }
}

void Draw::DrawShape() {
    // ShowRating fades these lines to alpha 0; without this the next outline would be invisible.
    for (const auto& l : lines) {
        if (!l) continue;
        l->startColor.a = 1;
        l->endColor.a = 1;
    }
    ClearShape();
    if (points.size() < 2) return;

    // Zone k runs from its start point over the corners after it to the start of zone k + 1;
    // zone 0 starts at point 0 and zone 4 ends there.
    const int n = static_cast<int>(points.size());
    int corner[6] = {0, 0, 0, 0, 0, n - 1};
    Vec3 bound[6] = {points[0], {}, {}, {}, {}, points[0]};
    const float thresholds[4] = {star1, star2, star3, star4};
    // corner[k + 1] is the last outline point at or before the threshold's segment start. For a
    // square of side 10 with star1 = 15, it is 1, so zone 0 is point 0, point 1 and the middle of
    // the second side, and zone 1 looks for corners from point 2 on.
    for (int k = 0; k < 4; ++k) CalcPoint(thresholds[k], corner[k + 1], bound[k + 1]);
    const engine::Ref<engine::LineRenderer>* zones[5] = {&star0Render, &star1Render, &star2Render,
                                                         &star3Render, &star4Render};
    for (int k = 0; k < 5; ++k) {
        std::vector<Vec3> positions = {bound[k]};
        for (int c = corner[k] + 1; c <= corner[k + 1]; ++c) positions.push_back(points[c]);
        positions.push_back(bound[k + 1]);
        SetPositions(*zones[k], std::move(positions));
    }
}

void Draw::DrawStart() {
    if (colider2d) colider2d->SetEnabled(true);
    if (spriteRender) {
        spriteRender->SetEnabled(true);
        // Enabled without a picture; ShowRating sets one once the stick is rated.
        spriteRender->SetSprite(nullptr);
    }
    if (IsGuided()) {
        if (GuideScreen* guide = UIDraw::guidePanel.get()) {
            guide->Show();
            guide->ShowFingerDown();
        }
    }
}

void Draw::ClearShape() {
    for (auto* zone : {&star0Render, &star1Render, &star2Render, &star3Render, &star4Render})
        Empty(*zone);
}

void Draw::Clear() {
    ClearShape();
    isDrawing = false;
    if (spriteRender) spriteRender->SetEnabled(false);
    Empty(line);
    Empty(line2);
}

// Order matters: the routines stop first so that none resumes on cleared state, and the sound is
// handled before Clear, which resets the `isDrawing` tested for it.
void Draw::Leave() {
    StopAllCoroutines();
    engine::Engine::Get().tweens().Kill(gameObject());
    // LayStick's turns belong to the stick's own object, so killing the tweens of this one would
    // not end them.
    if (line2) engine::Engine::Get().tweens().Kill(line2->gameObject());
    if (isDrawing) core::AudioManager::StopSound("pressed");
    Clear();
    SetDrawing(false);
    onDrawEnd = nullptr;
    if (colider2d) colider2d->SetEnabled(false);
}

float Draw::CalcTime(Vec3 angles1, Vec3 angles2) {
    float turn = std::fmod(angles1.z - angles2.z, 360.0f);
    if (turn < 0) turn += 360;
    if (turn > 180) turn = 360 - turn;
    return std::clamp(turn / 180, 0.1f, 0.3f);
}

std::string_view Draw::clip_name(int star) {
    return ClipName(star);
}

// A player counts as new until some subject has a nonzero first star entry; without a record the
// answer is true.
bool Draw::IsNewPlayer() const {
    const UserDataDraw* record = Game::userData.get();
    if (!record) return true;
    return std::none_of(record->subjects.begin(), record->subjects.end(),
                        [](const Subject& s) { return s.stars[0] != 0; });
}

bool Draw::IsGuided() const {
    const UserDataDraw* record = Game::userData.get();
    return IsNewPlayer() && !(record && record->mode == PlayMode::ENDLESS);
}

bool Draw::IsPointerOverUI() const {
    engine::Engine& eng = engine::Engine::Get();
    // Only the first touch is looked at; with no touch, as with a mouse, the answer is false.
    if (eng.input().touchCount() == 0) return false;
    return eng.ui().IsPointerOverUI(eng.input().GetTouch(0).fingerId);
}

void Draw::SetDrawing(bool drawing) {
    isDrawing = drawing;
    if (PlayScreen* play = UIDraw::gamePanel.get()) play->SetIsDrawing(drawing);
}

engine::Routine Draw::Press() {
    if (isDrawing) co_return;
    if (points.empty()) {
        ShowMessage("还没有数据");
        co_return;
    }
    co_await engine::NextFrame{};
    // The level may have been emptied meanwhile.
    if (points.empty() || IsPointerOverUI()) co_return;

    SetDrawing(true);
    core::AudioManager::PlaySound("pressed", true, true);
    Empty(line);
    Empty(line2);
    if (line2) {
        line2->transform().SetPosition({points[0].x, points[0].y, -1});
        line2->transform().SetRotation(engine::Quat::Identity());
        // The stick is two points in its own space, the second being the tip. Growing moves the
        // tip along y, and LayStick later turns the object.
        line2->SetPositions({{0, 0, 0}, {0, 0, 0}});
    }
    float len = 0;
    const bool capped = IsGuided();

    // Grows while the first pointer button is held, looked at once a frame after everything
    // else. The capped stick stops at `length`, and only a release there counts.
    const engine::Input& input = engine::Engine::Get().input();
    while (true) {
        co_await engine::EndOfFrame{};
        if (input.GetMouseButton(0)) {
            float growth = speed * static_cast<float>(engine::GetTime().deltaTime);
            if (!capped) {
                len += growth;
            } else if (len < length) {
                // The minimum makes len exactly equal to `length` at the cap, so the float
                // comparisons here and at the release are reliable, and ShowFingerUp is called
                // once.
                len = std::min(len + growth, length);
                if (len == length)
                    if (GuideScreen* guide = UIDraw::guidePanel.get()) guide->ShowFingerUp();
            }
            if (line2) line2->SetPosition(1, {0, len, 0});
        } else if (!capped || len == length) {
            break;
        }
    }

    // The collider stays enabled on this path, so the player can press again at once; onDrawEnd is
    // not called.
    if (len < kMinStickLength) {
        Empty(line2);
        core::AudioManager::StopSound("pressed");
        SetDrawing(false);
        co_return;
    }
    if (colider2d) colider2d->SetEnabled(false);
    core::AudioManager::StopSound("pressed");
    co_await LayStick(len);
    co_await ShowRating(len);
}

// Turns the stick to each edge in turn; at every point reached, the part already laid moves to
// `line` and the rest pivots there. With len 12 and laid lengths 5, 9 and 15, the stick keeps 7,
// then 3, and the routine ends at 15 with those 3 on the third edge. A stick longer than the
// outline ends pointing along the last edge.
engine::Routine Draw::LayStick(float len) {
    const size_t imax = points.size();
    if (imax < 2 || !line2) co_return;
    engine::Object* stick = line2->gameObject();
    for (size_t i = 0; i < imax; ++i) {
        Vec3 target;
        if (i == 0) {
            target = Heading(points[1] - points[0]);
        } else {
            float laid = PathLength(points, i);
            if (laid > len) co_return;
            SetPositions(line, std::vector<Vec3>(points.begin(), points.begin() + i + 1));
            stick->transform().SetPosition({points[i].x, points[i].y, -1});
            line2->SetPositions({{0, 0, 0}, {0, len - laid, 0}});
            Vec3 next = i + 1 < imax ? points[i + 1] : points[0];
            target = Heading(next - points[i]);
        }
        // The previous turn ends on its heading before the next one is timed from it.
        engine::tween::Kill(stick, true);
        float t = CalcTime(target, stick->transform().eulerAngles());
        engine::tween::Rotate(stick, target, t);
        co_await engine::WaitForSeconds(t);
    }
}

engine::Routine Draw::ShowRating(float len) {
    if (GuideScreen* guide = UIDraw::guidePanel.get()) guide->Hide();
    const Rating rating = RateStick(len, Numbers());

    // The picture fades in while the outline and the stick fade out.
    if (spriteRender) {
        spriteRender->SetSprite(engine::Engine::Get().resources().LoadSprite(
            LevelResourcePath(SubjectName(subType), levId, PictureName(rating.star))));
        spriteRender->SetColor({1, 1, 1, 0});
        engine::tween::Color(spriteRender.get(), engine::Color::White(), 1);
    }
    std::vector<engine::Ref<engine::LineRenderer>> faded = lines;
    // Owned by this object so that the Kill in Leave reaches it. The callback has its own list of
    // references and tests each one on every step.
    engine::tween::Float(1, 0, 1, [faded](float alpha) {
        for (const auto& l : faded) {
            if (!l) continue;
            l->startColor.a = alpha;
            l->endColor.a = alpha;
        }
    }).SetOwner(gameObject());
    co_await engine::WaitForSeconds(1);

    ClearShape();
    Empty(line);
    Empty(line2);
    PlayScreen* play = UIDraw::gamePanel.get();
    if (play) play->ShowResult(rating.star, rating.bShort);
    core::AudioManager::PlaySound(clip_name(rating.star), false, true);
    co_await engine::WaitForSeconds(2);

    // Fetched again because the panel may have changed during the two-second wait.
    if ((play = UIDraw::gamePanel.get())) play->Clear(0.5f);
    co_await engine::WaitForSeconds(0.5);
    Clear();
    co_await engine::WaitForSeconds(0.5);

    // Cleared before the callback, so a level started from it does not find the old round still
    // marked as running.
    SetDrawing(false);
    // A copy: the callback may start the next level, which sets a new one.
    if (std::function<void(int)> end = onDrawEnd) end(rating.star);
}

}  // namespace drawline
