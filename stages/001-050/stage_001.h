#pragma once

#include <string>

#include "engine/ref.h"
#include "shell/base/panel.h"

namespace engine {
class Object;
class Text;
struct LocalTime;
}  // namespace engine

namespace stages {

// Stage 1: a phone screen showing the live time and date. One answer passes, the other is a
// wrong try and the stage stays open.
class Stage1 : public shell::Panel {
public:
    engine::Ref<engine::Object> error;  // the cross
    engine::Ref<engine::Object> pass;   // the tick
    engine::Ref<engine::Text> time;     // the clock line
    engine::Ref<engine::Text> Data;     // the date line

    Stage1();
    void Update() override;

    void PassOnclick();
    void ErrorOnclick();

    // "9:05": the hour unpadded, the minute in two digits.
    static std::string ClockLine(const engine::LocalTime& now);
    // "2024年3月7日    星期四".
    static std::string DateLine(const engine::LocalTime& now);

private:
    void Later();
    void SetAct();
};

}  // namespace stages
