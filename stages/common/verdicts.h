#pragma once

#include <string_view>
#include <type_traits>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "stages/common/stage_contract.h"

// A stage's verdicts as data. The stage declares once which fields hold its tick and cross
// (objects, or a component of the mark such as an Image), the names and delays of its pass and
// wrong-try methods, when a wrong try counts and what follows it; the shared base registers
// those methods and runs them:
//
//   class Stage13 : public stages::Stage<Stage13> {
//   public:
//       engine::Ref<engine::Object> yes, rong;
//       static constexpr stages::Verdicts<Stage13> kVerdicts{
//           .tick = &Stage13::yes, .cross = &Stage13::rong, .pass = "SUcc", .wrong = "Loser",
//           .count = stages::WrongCount::AtOnce};
//       void Right() { PassVerdict(); }   // the tick pops, "SUcc" runs in 1 s
//       void Rong() { WrongVerdict(); }   // the cross pops, "Loser" runs in 0.8 s
//   };
//
// The pass method reports the pass, then calls the stage's AfterPass() (its static holders
// back). A companion that only judges wrong tries (a button whose wrong tap has a cross and a
// delayed method of its own) declares no pass method. The wrong-try method counts the try when it counts there, hides the cross and calls
// the stage's ResetAfterWrong(); with AfterWrong::Restart it calls ResetAfterWrong() and then
// reloads the stage's scene instead of hiding the cross.
namespace stages {

enum class WrongCount {
    Delayed,  // in the wrong-try method (the usual form)
    AtOnce,   // when the cross shows
    Never,
};

enum class AfterWrong {
    Reset,    // the stage stays open and sets itself back
    Restart,  // StageRestart: the stage's scene is loaded afresh
};

// `M` is the type of the mark fields: objects, or a component on the mark (an Image, say).
template <class S, class M = engine::Object>
struct Verdicts {
    using Mark = engine::Ref<M> S::*;
    Mark tick = nullptr;
    Mark cross = nullptr;
    const char* pass = kPassMethod;  // null: the component judges no pass
    float passDelay = kPassDelay;
    const char* wrong = kWrongMethod;  // null: the stage has no wrong outcome
    float wrongDelay = kWrongDelay;
    WrongCount count = WrongCount::Delayed;
    AfterWrong then = AfterWrong::Reset;
};

// The base of a stage's main component (or of a companion that judges). `Base` is
// engine::Component, or a class derived from it (the stages built on the screen base Panel).
template <class S, class Base = engine::Component>
class Stage : public Base {
public:
    Stage() {
        if (Declared().pass) this->RegisterMethod(Declared().pass, &Stage::PassStep);
        if (Declared().wrong) this->RegisterMethod(Declared().wrong, &Stage::WrongStep);
    }

protected:
    // The tick pops and the pass method runs after its delay.
    void PassVerdict() {
        static_assert(S::kVerdicts.pass != nullptr, "this component declares no pass");
        AnnouncePass(*this, Mark(Declared().tick), Declared().passDelay, Declared().pass);
    }

    // The cross pops (counted now where the stage counts at once) and the wrong-try method runs
    // after its delay.
    void WrongVerdict() {
        static_assert(S::kVerdicts.wrong != nullptr, "this stage declares no wrong outcome");
        if (!IsStageLive(*this)) return;
        if (Declared().count == WrongCount::AtOnce) WrongTryCount(*this);
        AnnounceWrong(*this, Mark(Declared().cross), Declared().wrongDelay, Declared().wrong);
    }

    // What the stage sets back; the defaults do nothing.
    void AfterPass() {}
    void ResetAfterWrong() {}

private:
    static constexpr const auto& Declared() { return S::kVerdicts; }

    template <class M>
    engine::Object* Mark(engine::Ref<M> S::*field) {
        if (!field) return nullptr;
        M* mark = (static_cast<S*>(this)->*field).get();
        if constexpr (std::is_same_v<M, engine::Object>) {
            return mark;
        } else {
            return mark ? mark->gameObject() : nullptr;
        }
    }

    // The contract's steps refuse (and log) on their own when the stage is leaving; the
    // stage's own holders are set back either way.
    void PassStep() {
        PassReport(*this);
        static_cast<S*>(this)->AfterPass();
    }

    void WrongStep() {
        if (Declared().count == WrongCount::Delayed) WrongTryCount(*this);
        if (Declared().then == AfterWrong::Restart) {
            static_cast<S*>(this)->ResetAfterWrong();
            StageRestart(*this);
            return;
        }
        if (engine::Object* cross = Mark(Declared().cross)) cross->SetActive(false);
        static_cast<S*>(this)->ResetAfterWrong();
    }
};

}  // namespace stages
