#include "stages/001-050/stage_017.h"

#include <algorithm>
#include <charconv>
#include <numbers>

namespace stages {

namespace {

constexpr const char* kEmpty = "k";
constexpr const char* kRowName = "pai";
constexpr float kVanishSeconds = 1;
constexpr int kFixedChecks = 5;  // a fixed tile's first check runs this many scans

// A tile carries a canvas of its own, so that the held one is drawn over the row.
constexpr int kTileOrder = kit::kOrderStageUI + 1;
constexpr int kHeldOrder = kit::kOrderStageUI + 5;

void RaiseTile(engine::Object* tile, bool held) {
    if (auto* canvas = tile ? tile->GetComponent<engine::Canvas>() : nullptr)
        canvas->SetSortingOrder(held ? kHeldOrder : kTileOrder);
}

engine::Object* ObjectOf(const engine::Ref<engine::Collider2D>& col) {
    engine::Collider2D* c = col.get();
    return c ? c->gameObject() : nullptr;
}

// The place a fixed tile's name gives, or -1.
int PlaceOf(const engine::Object& tile) {
    const std::string& name = tile.name();
    int place = -1;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), place);
    if (error != std::errc() || end != name.data() + name.size() || place < 0) return -1;
    return place;
}

// One scan of the fixed row: a run of three equal places (not "k") vanishes, everything after
// it moves three places toward the start, and the last three places per vanished run read "k".
// The scan goes on after the run without looking back, so a run that the closing row forms is
// found by a later scan.
void ScanRow(std::vector<std::string>& row, int& xiao) {
    int run = 1;
    for (size_t i = 0; i + 1 < row.size(); ++i) {
        run = row[i] == row[i + 1] && row[i] != kEmpty ? run + 1 : 1;
        if (run != 3 || row[i - 1] == kEmpty) continue;
        const bool full = xiao >= Stage17::kRuns;
        if (!full) ++xiao;
        for (size_t j = i + 2; j < row.size(); ++j) row[j - 3] = row[j];
        size_t emptied = std::min(row.size(), static_cast<size_t>(3 * std::max(xiao, 0)));
        for (size_t j = row.size() - emptied; j < row.size(); ++j) row[j] = kEmpty;
        run = full ? 3 : 1;
    }
}

}  // namespace

// ---- the holder

std::vector<std::string> Stage17Moudel::StartRow() {
    return {"r", "h", "z", "h", "h", "z", "h", "r", "z", "h", "r", "r", "h", "r", "r"};
}

std::vector<std::string> Stage17Moudel::posn = Stage17Moudel::StartRow();
int Stage17Moudel::xiao = 0;

void Stage17Moudel::Reset() {
    posn = StartRow();
    xiao = 0;
}

QT_REGISTER_PROCESS_RESET(&Stage17Moudel::Reset);

// ---- the controller

void Stage17::Update() {
    if (Stage17Moudel::xiao < kRuns) return;
    Stage17Moudel::xiao = 0;
    StartCoroutine(QingLi());
}

engine::Routine Stage17::QingLi() {
    co_await engine::WaitForSeconds(kVanishSeconds);
    list.clear();
    engine::Object* row = engine::Find(kRowName);
    for (int i = 0; row && i < row->childCount(); ++i)
        if (auto* tile = row->GetChild(i)->GetComponent<Stage17Com>()) list.emplace_back(tile);
    for (size_t i = 0; i + 2 < list.size(); ++i) {
        for (size_t k = i; k < i + 3; ++k)
            if (list[k]) list[k]->gameObject()->SetActive(false);
        ++Stage17Moudel::xiao;
    }
    game = false;
    if (obj) obj->SetActive(true);
    if (text) text->text = "这下好多了";
    if (image) image->SetOverrideSprite(kit::LoadSprite("Stage17/k"));
    PassVerdict();
}

// ---- the row of moving tiles

Stage17Main::Stage17Main() : vect(kPlaces) {}

void Stage17Main::Start() {
    list.clear();
    for (Stage17Com* tile : Tiles()) list.emplace_back(tile);
    if (list.size() != kPlaces)
        engine::log::Warn("stage 17: the row holds {} tiles, not {}", list.size(), kPlaces);
    for (size_t i = 0; i < list.size() && i < vect.size(); ++i)
        vect[i] = list[i]->transform().position();
}

std::vector<Stage17Com*> Stage17Main::Tiles() const {
    std::vector<Stage17Com*> out;
    engine::Object* row = gameObject();
    for (int i = 0; row && i < row->childCount(); ++i)
        if (auto* tile = row->GetChild(i)->GetComponent<Stage17Com>()) out.push_back(tile);
    return out;
}

// ---- a moving tile

void Stage17Com::Start() {
    engine::Object* row = engine::Find(kRowName);
    stage17Main = row ? row->GetComponent<Stage17Main>() : nullptr;
    if (!stage17Main) {
        engine::log::Error("stage 17: no row \"{}\" for tile '{}'; it cannot be swapped", kRowName,
                           name());
        return;
    }
    father = stage17Main->father;
}

void Stage17Com::MoveStart() {
    // A press with a second finger on the screen, or while a swap is being judged, is refused,
    // and so is its release. A second finger on a tile already being dragged leaves that drag
    // alone, so lifting the fingers still ends it.
    const bool oneFinger = engine::Engine::Get().input().touchCount() == 1;
    if (!oneFinger || !stage17Main || stage17Main->checking()) {
        if (!Lock1) Lock2 = false;
        return;
    }
    a = transform().position();
    Lock1 = true;
    Lock2 = true;
    Raise(true);
}

void Stage17Com::Update() {
    if (!Lock1) return;
    mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    FollowPointer(*gameObject(), camera.get());
}

void Stage17Com::OnTriggerEnter2D(engine::Collider2D* other) {
    col = other;
    if (other) b = other->transform().position();
}

void Stage17Com::MOVEEnd() {
    if (!Lock2) return;
    Lock1 = false;
    Raise(false);
    Stage17Com* touched = Touched();
    if (!touched) {
        pai();
        return;
    }
    Exchange(*touched);
    stage17Main->StartCoroutine(Panduan(touched));
}

Stage17Com* Stage17Com::Touched() const {
    engine::Object* other = ObjectOf(col);
    if (!other || !other->activeInHierarchy() || !stage17Main) return nullptr;
    auto* tile = other->GetComponent<Stage17Com>();
    if (!tile || tile == this || other->parent() != stage17Main->gameObject()) return nullptr;
    return tile;
}

void Stage17Com::Exchange(Stage17Com& other) {
    value = ID;
    ID = other.ID;
    other.ID = value;
}

// Runs on the row, so that it goes on after this tile itself has vanished.
engine::Routine Stage17Com::Panduan(engine::Ref<Stage17Com> touched) {
    engine::Ref<Stage17Com> self = this;
    engine::Ref<Stage17Main> row = stage17Main;
    ++row->checks_;
    const int remembered = Stage17Moudel::xiao;
    for (;;) {
        std::vector<Stage17Com*> tiles = row->Tiles();
        list.assign(tiles.begin(), tiles.end());
        if (tiles.size() == Stage17Main::kPlaces) Stage17Moudel::xiao = 0;
        std::vector<engine::Ref<Stage17Com>> marked;
        for (size_t i = 0; i + 2 < tiles.size();) {
            if (tiles[i]->ID != tiles[i + 1]->ID || tiles[i + 1]->ID != tiles[i + 2]->ID) {
                ++i;
                continue;
            }
            if (Stage17Moudel::xiao == remembered) {
                // The swap stays: both tiles show their new kinds where they were.
                for (Stage17Com* swapped : {this, touched.get()}) {
                    if (!swapped) continue;
                    if (auto* image = swapped->gameObject()->GetComponent<engine::Image>())
                        image->SetOverrideSprite(kit::LoadSprite(SpriteOf(swapped->ID)));
                }
                transform().SetPosition(a);
                if (touched) touched->transform().SetPosition(b);
            }
            for (size_t k = i; k < i + 3; ++k) {
                if (auto* animator = tiles[k]->gameObject()->GetComponent<engine::Animator>())
                    animator->SetTrigger(kPlayTrigger);
                marked.emplace_back(tiles[k]);
            }
            ++Stage17Moudel::xiao;
            Lock = true;
            i += 3;
        }
        if (marked.empty()) break;

        co_await engine::WaitForSeconds(kVanishSeconds);
        if (!self || !row) co_return;
        for (const auto& tile : marked) {
            if (!tile) continue;
            tile->gameObject()->SetActive(false);
            if (father) tile->gameObject()->SetParent(father.get());
        }
        pai();
    }
    pai();
    if (!Lock && touched) {
        Exchange(*touched);  // no run: the swap is undone in the same frame
        pai();
    }
    col = nullptr;
    Lock = false;
    --row->checks_;
}

void Stage17Com::pai() {
    if (!stage17Main) return;
    std::vector<Stage17Com*> tiles = stage17Main->Tiles();
    const std::vector<engine::Vec3>& places = stage17Main->vect;
    for (size_t i = 0; i < tiles.size() && i < places.size(); ++i) {
        Stage17Com* tile = tiles[i];
        tile->transform().SetPosition(places[i]);
        tile->gameObject()->SetName(tile->ID);
        if (auto* image = tile->gameObject()->GetComponent<engine::Image>())
            image->SetOverrideSprite(kit::LoadSprite(SpriteOf(tile->ID)));
    }
}

void Stage17Com::Raise(bool held) {
    RaiseTile(gameObject(), held);
}

// ---- a fixed tile

void Stage17Comment::Start() {
    // A row carried over from a visit left in the middle shows as it was left.
    Repaint();
}

void Stage17Comment::MoveStart() {
    vars = transform().position();
    Raise(true);
}

void Stage17Comment::MOVE() {
    mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    FollowPointer(*gameObject(), camera.get());
}

void Stage17Comment::MOVEEnd() {
    Lock = true;
    transform().SetPosition(vars);
    Raise(false);
}

void Stage17Comment::OnTriggerEnter2D(engine::Collider2D* other) {
    col = other;
}

void Stage17Comment::Update() {
    if (!Lock) return;
    // Once per release: the exchange when a tile was touched, then the repaint and the check,
    // and the row painted again to show what the check left.
    JianCe();
    Reshf();
    Repaint();
}

void Stage17Comment::JianCe() {
    engine::Object* other = ObjectOf(col);
    if (!other || other == gameObject() || !other->activeInHierarchy() ||
        !other->GetComponent<Stage17Comment>())
        return;
    std::vector<std::string>& row = Stage17Moudel::posn;
    const int mine = PlaceOf(*gameObject()), theirs = PlaceOf(*other);
    if (mine < 0 || theirs < 0 || mine >= static_cast<int>(row.size()) ||
        theirs >= static_cast<int>(row.size())) {
        engine::log::Warn("stage 17b: tiles '{}' and '{}' do not name places of the row", name(),
                          other->name());
        return;
    }
    std::swap(row[mine], row[theirs]);
}

void Stage17Comment::Reshf() {
    Repaint();
    Jiance();
}

void Stage17Comment::Repaint() {
    engine::Object* row = obj.get();
    if (!row) return;
    const std::vector<std::string>& places = Stage17Moudel::posn;
    for (int i = 0; i < static_cast<int>(places.size()) && i < row->childCount(); ++i) {
        engine::Object* tile = row->GetChild(i);
        if (places[i] == kEmpty) {
            tile->SetActive(false);
            continue;
        }
        engine::Object* face = tile->childCount() > 0 ? tile->GetChild(0) : nullptr;
        if (auto* image = face ? face->GetComponent<engine::Image>() : nullptr)
            image->SetSprite(kit::LoadSprite(Stage17Com::SpriteOf(places[i])));
    }
}

void Stage17Comment::Jiance() {
    do {
        ScanRow(Stage17Moudel::posn, Stage17Moudel::xiao);
        ++cont;
    } while (cont < kFixedChecks);
    Lock = false;
    col = nullptr;
}

void Stage17Comment::Raise(bool held) {
    RaiseTile(gameObject(), held);
}

// ---- the scenes

namespace {

constexpr float kTileSize = 116;
constexpr float kTileStep = 134;
// A tile's collider: under half the step, so a held tile touches at most one other at a time
// and neighbours at rest never touch.
constexpr float kTouchSize = 64;
constexpr int kPerLine = 5;
constexpr float kFirstLineY = -110;

// The row winds through three lines of five, so neighbours in the row always sit side by side:
// left to right, back from the right, then left to right again.
engine::Vec2 PlaceAt(int i) {
    int line = i / kPerLine, column = i % kPerLine;
    if (line % 2 == 1) column = kPerLine - 1 - column;
    return {(static_cast<float>(column) - 2) * kTileStep,
            kFirstLineY - static_cast<float>(line) * kTileStep};
}

// The track under the tiles, from each place to the next.
void AddTrack(engine::Object* parent) {
    const engine::Color track{0.80f, 0.68f, 0.52f};
    for (int i = 0; i + 1 < Stage17Main::kPlaces; ++i) {
        engine::Vec2 from = PlaceAt(i), to = PlaceAt(i + 1);
        bool across = from.y == to.y;
        engine::Vec2 size = across ? engine::Vec2{kTileStep, 18} : engine::Vec2{18, kTileStep};
        kit::AddBlock(parent, "track", track, (from + to) * 0.5f, size, false);
    }
}

// The canvas, the question, the picture that turns tidy and the controller on "bg".
struct Stage17Frame {
    StageFrame frame;
    engine::Object* ui = nullptr;
    Stage17* stage = nullptr;
};

Stage17Frame BuildCommon() {
    Stage17Frame out;
    out.frame = BuildStageFrame("", {-2.3f, 2.9f, 0});
    out.ui = kit::AddCanvas("Stage17Canvas", kit::kOrderStageUI);
    kit::AddText(out.ui, "Question", "桌面太乱了，收拾干净！", {0, 430}, kit::kHeadingSize)
        ->raycastTarget = false;
    auto* picture = kit::AddDecoration(out.ui, "image", "Stage17/luan", {0, 230});
    auto* shine = kit::AddDecoration(out.ui, "obj", "Stage17/xing", {230, 310});
    shine->gameObject()->SetActive(false);
    auto* saying = kit::AddText(out.ui, "text", "", {0, 55}, kit::kHeadingSize);
    saying->raycastTarget = false;
    AddTrack(out.ui);

    out.stage = out.frame.Add<Stage17>();
    out.stage->image = picture;
    out.stage->text = saying;
    out.stage->obj = shine->gameObject();
    return out;
}

// The vanishing: the tile pulses and fades over the second before it is hidden.
void AddVanish(engine::Object* tile) {
    auto* animator = tile->AddComponent<engine::Animator>();
    animator->AddState("idle", 1.0f, true);
    engine::Animator::State& vanish = animator->AddState("play", kVanishSeconds);
    vanish.pose = [](engine::Object& o, float progress) {
        float pulse = 1 + 0.2f * std::sin(progress * 3 * std::numbers::pi_v<float>);
        float s = pulse * (1 - 0.4f * progress);
        o.transform().SetLocalScale({s, s, 1});
        if (auto* image = o.GetComponent<engine::Image>())
            image->SetCanvasAlpha(1 - 0.6f * progress);
    };
    animator->AddTransition(std::string(engine::Animator::kAnyState), Stage17Com::kPlayTrigger,
                            "play");
}

engine::BoxCollider2D* AddTouch(engine::Object* tile) {
    auto* box = tile->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {kTouchSize, kTouchSize};
    return box;
}

void BuildStage17(engine::Scene&) {
    Stage17Frame common = BuildCommon();
    engine::Object* father = kit::AddGroup(common.ui, "father", {0, 0}, {0, 0});
    engine::Object* row = kit::AddGroup(common.ui, kRowName);
    auto* main = row->AddComponent<Stage17Main>();
    main->father = father;

    const std::vector<std::string> kinds = Stage17Moudel::StartRow();
    for (int i = 0; i < static_cast<int>(kinds.size()); ++i) {
        const std::string& kind = kinds[i];
        auto* image = kit::AddImage(row, kind, Stage17Com::SpriteOf(kind), PlaceAt(i));
        image->SetOverrideSprite(kit::LoadSprite(Stage17Com::SpriteOf(kind)));
        engine::Object* tile = image->gameObject();
        tile->AddComponent<engine::Canvas>()->SetSortingOrder(kTileOrder);
        AddTouch(tile);
        AddVanish(tile);
        auto* com = tile->AddComponent<Stage17Com>();
        com->ID = kind;
        com->camera = common.frame.camera;
        auto* touch = tile->AddComponent<engine::EventTrigger>();
        touch->Bind(engine::PointerEventKind::PointerDown, com, &Stage17Com::MoveStart);
        touch->Bind(engine::PointerEventKind::Drag, com, &Stage17Com::MOVE);
        touch->Bind(engine::PointerEventKind::PointerUp, com, &Stage17Com::MOVEEnd);
        touch->Bind(engine::PointerEventKind::PointerClick, com, &Stage17Com::Funcrion);
    }
}

void BuildStage17b(engine::Scene&) {
    Stage17Frame common = BuildCommon();
    engine::Object* row = kit::AddGroup(common.ui, kRowName);
    for (int i = 0; i < Stage17Main::kPlaces; ++i) {
        engine::Object* tile =
            kit::AddGroup(row, std::to_string(i), PlaceAt(i), {kTileSize, kTileSize});
        const std::string kind = Stage17Moudel::StartRow()[static_cast<size_t>(i)];
        kit::AddImage(tile, "face", Stage17Com::SpriteOf(kind), {0, 0});
        tile->AddComponent<engine::Canvas>()->SetSortingOrder(kTileOrder);
        AddTouch(tile);
        auto* com = tile->AddComponent<Stage17Comment>();
        com->obj = row;
        com->camera = common.frame.camera;
        auto* touch = tile->AddComponent<engine::EventTrigger>();
        touch->Bind(engine::PointerEventKind::PointerDown, com, &Stage17Comment::MoveStart);
        touch->Bind(engine::PointerEventKind::Drag, com, &Stage17Comment::MOVE);
        touch->Bind(engine::PointerEventKind::PointerUp, com, &Stage17Comment::MOVEEnd);
    }
}

}  // namespace

QT_REGISTER_STAGE(17, BuildStage17);
QT_REGISTER_SCENE(kStage17bScene, BuildStage17b);

}  // namespace stages
