#pragma once

#include "stages/common/stage.h"

// Stage 17, the match-three row: fifteen tiles of the kinds "r", "h" and "z". Two tiles are
// swapped by dragging one onto the other; three equal neighbours vanish, the row closes up, and
// once the fifth run has vanished the tidy picture shows and the stage passes. The row exists in
// two forms: moving tiles that carry their kind (Stage17Com with Stage17Main, the stage's scene)
// and fixed tiles that repaint a shared row (Stage17Comment, the scene "Scenes/GameStage/17b").
namespace stages {

class Stage17Com;

// The row and the count of vanished runs, kept for the whole process.
struct Stage17Moudel {
    static std::vector<std::string> StartRow();
    // The row of the fixed tiles; "k" marks an emptied place.
    static std::vector<std::string> posn;
    // Runs vanished since the row was last full.
    static int xiao;
    // The values of a new process.
    static void Reset();
};

// On "bg": watches the vanished runs and, after the fifth, tidies up and passes.
class Stage17 : public Stage<Stage17> {
public:
    static constexpr int kRuns = 5;

    bool game = true;                           // false once the row has been cleared
    engine::Ref<engine::Image> image;           // the picture that turns tidy
    engine::Ref<engine::Text> text;             // "这下好多了" at the end
    engine::Ref<engine::Object> obj;            // shown at the end
    engine::Ref<engine::Object> obj1;           // the tick
    std::vector<engine::Ref<Stage17Com>> list;  // the tiles still in the row at the end

    static constexpr Verdicts<Stage17> kVerdicts{.tick = &Stage17::obj1, .wrong = nullptr};

    void Update() override;
    void AfterPass() { Stage17Moudel::Reset(); }

private:
    engine::Routine QingLi();
};

// On "pai", the row of moving tiles: knows the fifteen places and where vanished tiles go.
class Stage17Main : public engine::Component {
public:
    static constexpr int kPlaces = 15;

    engine::Ref<engine::Object> father;         // vanished tiles are moved under it
    std::vector<engine::Ref<Stage17Com>> list;  // the tiles under "pai"
    std::vector<engine::Vec3> vect;             // the places of the row, in row order

    Stage17Main();
    void Start() override;

    // The tiles under "pai", in row order.
    std::vector<Stage17Com*> Tiles() const;
    // Whether a swap is being judged; presses are refused meanwhile, so that no swap can reach
    // a tile that is about to vanish.
    bool checking() const { return checks_ > 0; }

private:
    friend class Stage17Com;
    int checks_ = 0;
};

// A moving tile of the row: dragged onto another tile, the two exchange their kinds; the swap
// stays only when it makes a run.
class Stage17Com : public engine::Component {
public:
    static constexpr const char* kPlayTrigger = "play";

    engine::Ref<engine::Object> father;  // copied from the row
    engine::Ref<Stage17Main> stage17Main;
    std::vector<engine::Ref<Stage17Com>> list;  // the tiles under "pai" at the last look
    engine::Vec3 mousePositionOnScreen;
    engine::Vec3 mousePositionInWorld;
    engine::Ref<engine::Camera> camera;
    engine::Vec3 a;                       // where it was when pressed
    engine::Vec3 b;                       // where the last tile it touched was
    std::string ID;                       // its kind: "r", "h" or "z"
    engine::Ref<engine::Collider2D> col;  // the last tile touched, kept after the contact ends
    bool Lock = false;                    // the current check found a run
    int num22 = 0;
    std::string value;   // scratch for the exchange
    bool Lock1 = false;  // follows the pointer
    bool Lock2 = true;   // the press was taken, so the release counts

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void MoveStart();  // press
    void MOVE() {}     // drag
    void MOVEEnd();    // release
    void Funcrion() {}

    // The tile's picture for its kind.
    static std::string SpriteOf(const std::string& kind) { return "Stage17/" + kind; }

private:
    // The tile this one would swap with: the last one it touched, while that one is still in
    // the row.
    Stage17Com* Touched() const;
    void Exchange(Stage17Com& other);
    engine::Routine Panduan(engine::Ref<Stage17Com> touched);
    void pai();
    void Raise(bool held);
};

// A fixed tile of the row "Scenes/GameStage/17b", named after its place "0" to "14": a drag
// onto another tile exchanges their places in Stage17Moudel.posn; each release repaints the row
// and judges it.
class Stage17Comment : public engine::Component {
public:
    engine::Vec3 mousePositionOnScreen;
    engine::Vec3 mousePositionInWorld;
    bool Move = false;
    int lala = 1;
    int pos = 100;
    int cont = 0;                     // checks run by this tile
    engine::Vec3 vars;                // where it was when pressed
    engine::Ref<engine::Object> obj;  // the row: the fifteen tiles in place order
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Collider2D> col;  // the last tile touched
    bool Lock = false;                    // a release waits for the check

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void MoveStart();  // press
    void MOVE();       // drag
    void MOVEEnd();    // release

private:
    void JianCe();  // the exchange of this tile's and the touched tile's places
    void Reshf();   // repaint, then check
    void Repaint();
    void Jiance();  // the check
    void Raise(bool held);
};

// The scene of the fixed tiles.
inline constexpr const char* kStage17bScene = "Scenes/GameStage/17b";

}  // namespace stages
