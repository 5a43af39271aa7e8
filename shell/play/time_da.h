#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace shell {

class GamePanel;

// The clock of the challenge and riddle runs, on the head-up display: adds one second to the
// run each second of scaled time (so it stands still while a dialog holds the time scale at
// 0) and writes it; in the riddle quiz it also keeps the display's texts current.
class TimeDa : public engine::Component {
public:
    engine::Ref<engine::Object> timeDate;  // the clock counts only while this object is active
    engine::Ref<GamePanel> gamePanel;      // found by the object name "GamePanel"
    engine::Ref<engine::Text> TimerNum;

    // The clock object "TimeDa" under the display, its own timeDate, at `pos`.
    static TimeDa* Build(engine::Object* parent, engine::Vec2 pos);

    void Start() override;
    void Update() override;

private:
    engine::Routine ITimerDate();
};

}  // namespace shell
