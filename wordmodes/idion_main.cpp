/*
 * Runs the idiom board from setup to the final report. Update waits for the table, takes the
 * idioms and deals their characters in shuffled order onto the tiles. Enter passes taps to the
 * board, and a word that comes back goes to Judge, which schedules the follow-up by name. The
 * level passes once `num`, the count of right words since the last wrong one, reaches the number
 * of idioms.
 */
#include "wordmodes/idion_main.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/table_manager.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/mechanics/verdict_mark.h"
#include "shell/play/pass_report.h"
#include "wordmodes/word_draw.h"
#include "wordmodes/word_scene_exit.h"
#include "wordmodes/word_table_usable.h"

namespace wordmodes {

namespace {

engine::Object* ObjectOf(const engine::Ref<engine::Image>& image) {
    return image ? image->gameObject() : nullptr;
}

}  // namespace

IdionMain::IdionMain() {
    // The strings passed to Invoke in Judge must match these names.
    RegisterMethod("Clear", &IdionMain::Clear);
    RegisterMethod("Rong", &IdionMain::Rong);
    RegisterMethod("Succed", &IdionMain::Succed);
}

void IdionMain::Start() {
    texts1 = shell::FourSlotBoard::TilesUnder("dfg");
    if (engine::Object* canvas = engine::Find("Canvas"))
        idionTool = canvas->GetComponent<IdionTool>();
}

void IdionMain::Update() {
    if (!Lock1 || !core::TableManager::Instance().IsIdionLoaded()) return;
    // Cleared before the checks, so a board that can't be set up is reported once and not on every
    // frame.
    Lock1 = false;
    std::string why;
    if (!IdionTableUsable(IdionTool::Table(), &why)) {
        LeaveUnplayable("idiom board", why);
        return;
    }
    if (!idionTool || static_cast<int>(texts1.size()) < kTiles) {
        LeaveUnplayable("idiom board", "its scene has " + std::to_string(texts1.size()) +
                                           " tiles under \"dfg\", a board needs " +
                                           std::to_string(kTiles));
        return;
    }
    Answer = idionTool->GetIdion();
    MakeBoard();
}

void IdionMain::MakeBoard() {
    strsLuan.clear();
    for (const std::string& idiom : Answer) strsLuan += idiom;
    // Split by character, as a Chinese character takes several bytes in UTF-8 and shuffling bytes
    // would tear it apart. The pieces are views into strsLuan, which must stay unchanged until
    // strs is built.
    std::vector<std::string_view> characters = Utf8Characters(strsLuan);
    // A uniform shuffle: each character in turn is taken from a random place among those left.
    std::vector<int> order =
        DrawDistinctIds(static_cast<int>(characters.size()), static_cast<int>(characters.size()));
    strs.clear();
    // Places count from 1: the characters ABCD with the order 3, 1, 4, 2 become CADB.
    for (int place : order) strs += characters[static_cast<size_t>(place - 1)];
    board_.emplace(texts1, texts, strs, /*ignoreWhenFull=*/true);
    board_->Refill();
}

void IdionMain::Enter(engine::Text* text) {
    core::AudioManager::PlaySound("click");
    if (!board_ || !text) return;
    // Copied before Tap, which may empty the tile. A text that had a character and is now empty
    // shows that the tap took it, and only then is it kept in str.
    std::string character = text->text;
    std::optional<std::string> word = board_->Tap(text);
    if (text->text.empty() && !character.empty()) str = character;
    if (word) Judge(*word);
}

void IdionMain::Judge(const std::string& word) {
    strs1 = word;
    // Any of the board's idioms will do, in whatever order they are found.
    Lock = std::find(Answer.begin(), Answer.end(), strs1) != Answer.end();
    if (Lock) {
        Invoke("Clear", kClearDelay);
        num += 1;
        // With four idioms, the fourth right word in a row schedules Succed on top of the usual
        // Clear.
        if (num == static_cast<int>(Answer.size())) {
            shell::VerdictMark(ObjectOf(yes), shell::kPassClip);
            Invoke("Succed", kPassDelay);
        }
        return;
    }
    // The count starts over because Rong resets the whole board, not just the slots.
    num = 0;
    shell::VerdictMark(ObjectOf(no), shell::kFailClip);
    Invoke("Rong", kWrongDelay);
}

void IdionMain::Clear() {
    if (board_) board_->ClearSlots();
}

void IdionMain::Rong() {
    if (board_) board_->Reset();
    if (no) no->gameObject()->SetActive(false);
}

void IdionMain::Succed() {
    shell::PassReport(*this);
}

}  // namespace wordmodes
