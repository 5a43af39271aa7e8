#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "drawline/level_rules.h"
#include "drawline/subject_type.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {
class Collider2D;
class LineRenderer;
class SpriteRenderer;
}  // namespace engine

namespace drawline {

// The drawing of one level: the outline in five coloured zones, the stick that grows while the
// press on the outline's area is held, its laying around the outline corner by corner once the
// press is let go, its rating and the finished picture. The caller starts a level with
// Clear(), subType and levId, LoadData(), DrawShape(), DrawStart(), then sets onDrawEnd, which
// hears the stars at the end of every rated stick.
class Draw : public engine::Component {
public:
    // Scene values and the level's state.
    engine::Ref<engine::SpriteRenderer> spriteRender;  // the finished picture over the outline
    SubjectType subType = SubjectType::ANIMAL;
    int levId = 1;
    std::function<void(int)> onDrawEnd;
    std::vector<engine::Vec3> points;  // the closed outline's corners in world units, z 0
    float length = 0;                  // the perfect stick
    float star1 = 0;
    float star2 = 0;
    float star3 = 0;
    float star4 = 0;
    engine::Ref<engine::LineRenderer> line;         // the laid part of the stick, world points
    engine::Ref<engine::LineRenderer> line2;        // the free part: (0,0,0) to (0,L,0), local
    engine::Ref<engine::LineRenderer> star0Render;  // the zones, too short to 4 stars
    engine::Ref<engine::LineRenderer> star1Render;
    engine::Ref<engine::LineRenderer> star2Render;
    engine::Ref<engine::LineRenderer> star3Render;
    engine::Ref<engine::LineRenderer> star4Render;
    std::vector<engine::Ref<engine::LineRenderer>> lines;  // every line under the object
    engine::Ref<engine::Collider2D> colider2d;             // a press on it starts a stick
    float speed = 10;                                      // the stick's growth, units a second
    bool isDrawing = false;  // from a press to the end of its result, or to its cancel

    // The clips of the line-drawing game, added to the audio service when a drawing wakes.
    static constexpr std::string_view kClipNames[] = {"pressed", "star1", "star2", "star3",
                                                      "star4"};

    // Collects `lines`, disables the press collider (nothing can be pressed before the first
    // DrawStart) and gives the audio service the game's clips.
    void Awake() override;
    // A press on the collider starts the press routine.
    void OnMouseDown() override;

    // Reads the level of subType and levId. On a failure the message screen says so, the
    // outline is emptied and the press collider disabled, so the level stays unplayable and
    // records nothing; false then.
    bool LoadData();
    // The outline's five zones for the loaded level, everything at full opacity.
    void DrawShape();
    // Arms the level: the press collider on, the picture renderer on and empty, and the guide
    // for a first-time player in the level mode.
    void DrawStart();
    void ClearShape();
    // Empties the zones and the stick, hides the picture, and no stick is under way.
    void Clear();
    // The player left the play screen: whatever the drawing was doing stops, the level is
    // cleared and the press collider disabled, so no press starts a stick until the next
    // level is armed.
    void Leave();

    // The point at arc length d along the closed outline and the segment it lies on; index 0
    // and the origin beyond the outline or without points.
    void CalcPoint(float d, int& index, engine::Vec3& p) const;
    // The time to turn from the heading angles2 to the heading angles1 (their z angles): the
    // smaller angle between them over 180 degrees a second, within 0.1 to 0.3 s.
    static float CalcTime(engine::Vec3 angles1, engine::Vec3 angles2);
    static std::string_view clip_name(int star);
    // No subject has a star on its first level (true without a record).
    bool IsNewPlayer() const;
    // A touch exists and the first one is over a UI element.
    bool IsPointerOverUI() const;

    LevelNumbers Numbers() const;

private:
    // The first-time player's capped stick and guide: the level mode only, so that an
    // endless run is rated as any other player's.
    bool IsGuided() const;
    void SetDrawing(bool drawing);
    void Disarm();
    engine::Routine Press();
    engine::Routine LayStick(float len);
    engine::Routine ShowRating(float len);
};

}  // namespace drawline
