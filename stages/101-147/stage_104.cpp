/*
 * Lets punctuation marks be dragged into the slots of a dialogue and passes once all four are in
 * their own. Each mark carries a Stage104 that follows the pointer while held and, on release,
 * snaps to a slot or returns to its last place. A placement writes 1 or 0 to that mark's flag on
 * the shared Stage104Main, which checks the flags every frame. A misplaced mark brings no wrong
 * verdict; it just keeps its flag at 0.
 */
#include "stages/101-147/stage_104.h"

#include <string_view>

namespace stages {

// ---------------------------------------------------------------- the judge

void Stage104Main::Start() {
    // The exclamation mark is built in its own slot, so without this its flag would stay unset
    // until the player moved it and put it back.
    num3 = 1;
}

void Stage104Main::Update() {
    // All four flags have to be 1 in the same frame; LOCK then closes so that later frames do not
    // pass again.
    if (!LOCK || num1 != 1 || num2 != 1 || num3 != 1 || num4 != 1) return;
    LOCK = false;
    if (game1) game1->SetActive(true);
    if (game2) game2->SetActive(false);
    if (game3) game3->SetActive(true);
    PassVerdict();
}

// ---------------------------------------------------------------- a mark

namespace {

// The member pointer ties each mark to its flag, so Judge needs one loop instead of a branch for
// each mark.
struct OwnSlot {
    std::string_view mark;
    std::string_view slot;
    int Stage104Main::*flag;
};

constexpr std::array<OwnSlot, 4> kOwnSlots{{
    {"douhao", "dou", &Stage104Main::num1},
    {"juhao", "ju", &Stage104Main::num2},
    {"tanhao", "tan", &Stage104Main::num3},
    {"wenhao", "wen", &Stage104Main::num4},
}};

}  // namespace

void Stage104::Start() {
    engine::Object* bg = engine::Find("bg");
    stage104Main = bg ? bg->GetComponent<Stage104Main>() : nullptr;
    if (!stage104Main) engine::log::Warn("Stage104 '{}': no judge on an active 'bg'", name());
    // The starting place is the first one to return to, before any slot has been taken.
    vect3.Remember(*gameObject());
}

void Stage104::Update() {
    if (!Lock) return;
    vect1 = engine::Engine::Get().input().mousePosition();
    vect2 = PointerInWorld(camera.get());
    FollowPointer(*gameObject(), camera.get());
}

void Stage104::OnMove() {
    Lock = true;
}

void Stage104::MoveEnd() {
    Lock = false;
    engine::Collider2D* target = col.collider();
    // A mark carries its character as a child; a slot has none.
    if (!target || target->gameObject()->childCount() > 0) {
        // The flag is left alone: the mark is back where it was last judged, so the old value
        // still holds.
        vect3.Return(*gameObject());
        return;
    }
    const engine::Object& slot = *target->gameObject();
    SnapTo(*gameObject(), slot);
    // Remembered after the snap, so a later failed drop returns the mark to this slot and not to
    // the tray.
    vect3.Remember(*gameObject());
    Judge(slot);
}

// Writes 0 as well as 1: the comma dropped on "dou" sets num1 to 1, and moved on to "ju" it sets
// num1 back to 0.
void Stage104::Judge(const engine::Object& slot) {
    for (const OwnSlot& own : kOwnSlots) {
        if (name() != own.mark) continue;
        // Without a judge the mark still drags and snaps, but its placement is not counted.
        if (!stage104Main) return;
        stage104Main.get()->*own.flag = slot.name() == own.slot ? 1 : 0;
        return;
    }
}

// ---------------------------------------------------------------- the scene

namespace {

// Canvas pixels. The dialogue reads line by line, a slot after each phrase; the marks wait
// in a row below it.
constexpr float kCharWidth = kit::kHeadingSize;
constexpr float kLineLeft = -300;
constexpr float kSlotWidth = 80;
// Marks and slots touch only near their centres, so a mark carried past one slot has left it
// before it reaches the next one (the lines lie 120 pixels apart).
constexpr engine::Vec2 kGrip{56, 56};

// The slot's name becomes its object's name, which Judge compares with kOwnSlots, so the two
// tables have to agree.
struct Phrase {
    const char* text;
    const char* slot;  // the slot that follows it
};

struct Line {
    float y;
    std::array<Phrase, 2> phrases;  // a phrase with no text ends the line
};

constexpr std::array<Line, 3> kLines{{
    {250, {{{"妈妈", "dou"}, {"我回来了", "ju"}}}},
    {130, {{{"今天考试怎么样", "wen"}, {nullptr, nullptr}}}},
    {10, {{{"我考了一百分", "tan"}, {nullptr, nullptr}}}},
}};

struct Mark {
    const char* name;
    const char* character;
    float trayX;  // canvas pixels, in the tray's row; the exclamation mark starts in its slot
};

// The names must match those in kOwnSlots; a mark that is not listed there never sets a flag.
constexpr std::array<Mark, 4> kMarks{{
    {"douhao", "，", -200},
    {"juhao", "。", 0},
    {"tanhao", "！", 0},
    {"wenhao", "？", 200},
}};
constexpr float kTrayY = -250;

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx: "妈妈" is six
// bytes and gives 2.
size_t Characters(const char* utf8) {
    size_t n = 0;
    for (const char* c = utf8; *c; ++c)
        if ((static_cast<unsigned char>(*c) & 0xC0) != 0x80) ++n;
    return n;
}

// Lays out the dialogue and returns the slots' places by name.
std::map<std::string, engine::Vec2> AddDialogue(engine::Object* ui) {
    std::map<std::string, engine::Vec2> slots;
    for (const Line& line : kLines) {
        float x = kLineLeft;
        for (const Phrase& phrase : line.phrases) {
            if (!phrase.text) break;
            // Takes each character to be as wide as the font size, which suits full-width Chinese
            // text but would leave gaps after Latin letters.
            const float width = kCharWidth * static_cast<float>(Characters(phrase.text));
            kit::AddText(ui, std::string("juzi_") + phrase.slot, phrase.text,
                         {x + width / 2, line.y}, kit::kHeadingSize, kit::color::kInk,
                         {width + 4, kit::kHeadingSize * 1.5f});
            x += width;
            const engine::Vec2 at{x + kSlotWidth / 2, line.y};
            engine::Object* slot = kit::AddDecoration(ui, phrase.slot, "Stage104/kuang", at)
                                       ->gameObject();
            kit::AddBoxCollider(slot, /*isTrigger=*/true)->size = kGrip;
            slots[phrase.slot] = at;
            x += kSlotWidth;
        }
    }
    return slots;
}

void BuildStage104(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.3f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage104Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "把标点符号放到正确的位置", {0, 430}, kit::kHeadingSize);

    auto* judge = frame.Add<Stage104Main>();
    engine::Object* waiting =
        kit::AddDecoration(ui, "mama", "Stage104/mama", {240, 150})->gameObject();
    engine::Object* smiling =
        kit::AddDecoration(ui, "mamaXiao", "Stage104/mamaXiao", {240, 150})->gameObject();
    smiling->SetActive(false);
    engine::Object* stamp =
        kit::AddDecoration(ui, "quandui", "Stage104/quandui", {220, -130})->gameObject();
    stamp->SetActive(false);
    judge->game1 = smiling;
    judge->game2 = waiting;
    judge->game3 = stamp;

    // Laid out before the marks, since the exclamation mark takes its position from the returned
    // map.
    const std::map<std::string, engine::Vec2> slots = AddDialogue(ui);
    kit::AddDecoration(ui, "tuopan", "Stage104/tuopan", {0, kTrayY});
    for (const Mark& m : kMarks) {
        const bool home = std::string_view(m.name) == "tanhao";
        // The exclamation mark's trayX is not used. at() throws if no phrase has a slot named
        // "tan".
        const engine::Vec2 at = home ? slots.at("tan") : engine::Vec2{m.trayX, kTrayY};
        engine::Object* mark = kit::AddImage(ui, m.name, "Stage104/biaodian", at)->gameObject();
        // This child is also how MoveEnd tells a mark from a slot, so a slot must not be given
        // children.
        kit::AddText(mark, "zi", m.character, {}, kit::kTitleSize, kit::color::kInk,
                     kit::SpriteSize("Stage104/biaodian"));
        kit::AddBoxCollider(mark, /*isTrigger=*/true)->size = kGrip;
        auto* drag = frame.Add<Stage104>(mark);
        auto* touch = mark->AddComponent<engine::EventTrigger>();
        touch->Bind(engine::PointerEventKind::PointerDown, drag, &Stage104::OnMove);
        touch->Bind(engine::PointerEventKind::PointerUp, drag, &Stage104::MoveEnd);
    }
}

}  // namespace

QT_REGISTER_STAGE(104, BuildStage104);

}  // namespace stages
