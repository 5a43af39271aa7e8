#include "stages/common/stage_kit.h"

#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "shell/base/scene_kit.h"

namespace stages {

namespace {

engine::Object* AddMark(engine::Object* parent, engine::Vec3 position, const std::string& name,
                        const std::string& sprite, engine::Color color, const std::string& label) {
    kit::Placeholder(sprite, color, label, {160, 160}, "circle");
    engine::Object* mark =
        kit::AddSprite(parent, name, sprite, position, kit::kOrderMarks)->gameObject();
    mark->SetActive(false);
    return mark;
}

}  // namespace

engine::Object* AddTick(engine::Object* parent, engine::Vec3 position, const std::string& name) {
    return AddMark(parent, position, name, "Stage/tick", {0.30f, 0.75f, 0.35f}, "对");
}

engine::Object* AddCross(engine::Object* parent, engine::Vec3 position, const std::string& name) {
    return AddMark(parent, position, name, "Stage/cross", {0.90f, 0.30f, 0.28f}, "错");
}

StageFrame BuildStageFrame(const std::string& background, engine::Vec3 markPosition) {
    StageFrame frame;
    frame.camera = kit::AddCamera("StageCamera");
    if (background.empty()) {
        frame.root = engine::Object::Create("bg");
    } else {
        frame.root = kit::AddSprite(nullptr, "bg", background, {0, 0, 0})->gameObject();
    }
    frame.tick = AddTick(frame.root, markPosition);
    frame.cross = AddCross(frame.root, markPosition);
    return frame;
}

}  // namespace stages
