/*
 * Loads the riddle table and draws runs from it on request. Start raises GuessMain::Lock and
 * begins the load; Update waits until both the request and the table are there, then ChoseTimu
 * picks the rows. Locck and draws tell the question screen that a run is ready and which one it
 * is.
 */
#include "wordmodes/guess_tool.h"

#include <string>

#include "core/table_manager.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "shell/modes/guess_main.h"
#include "wordmodes/word_draw.h"
#include "wordmodes/word_scene_exit.h"
#include "wordmodes/word_table_usable.h"

namespace wordmodes {

using shell::GuessMain;

const core::Table<GuessRow>* GuessTool::Table() {
    const core::TableManager& tables = core::TableManager::Instance();
    return tables.IsGuessLoaded() ? tables.GuessTable<GuessRow>() : nullptr;
}

void GuessTool::Start() {
    GuessMain::ReadBestRun();
    GuessMain::Lock = true;
    GuessMain::Level = 1;
    GuessMain::number = 0;
    GuessMain::Timedata = 0;
    // The load may finish after this component is gone, so the callback holds a Ref and tests it
    // before use.
    engine::Ref<GuessTool> self = this;
    StartCoroutine(core::TableManager::Instance().LoadGuessDataAsync<GuessRow>(this, [self] {
        if (self && Table()) self->GuessCount = Table()->RowCount();
    }));
}

void GuessTool::Update() {
    if (!GuessMain::Lock || !core::TableManager::Instance().IsGuessLoaded()) return;
    // Cleared before the draw, so an unusable table is reported once and not on every frame.
    GuessMain::Lock = false;
    ChoseTimu();
}

void GuessTool::ChoseTimu() {
    const core::Table<GuessRow>* table = Table();
    std::string why;
    if (!GuessTableUsable(table, &why)) {
        Locck = false;
        LeaveUnplayable("riddle quiz", why);
        return;
    }
    GuessCount = table->RowCount();
    PlayableRows<GuessRow> playable = PlayableGuessRows(table);
    if (!playable.skipped.empty())
        engine::log::Warn("riddle quiz: {}; the run is drawn from the rest", playable.skipped);
    std::vector<int> picks = DrawDistinctIds(static_cast<int>(playable.rows.size()),
                                             static_cast<int>(LevelMessages.size()));
    for (size_t k = 0; k < LevelMessages.size(); ++k) {
        // Picks count from 1: with 12 playable rows a pick of 12 reads index 11. The slots hold
        // pointers, so the rows must outlive the run.
        guessRow = playable.rows[static_cast<size_t>(picks[k] - 1)];
        LevelMessages[k] = guessRow;
    }
    Locck = true;
    // Tells the question screen about a restart even if it never saw Lock raised in between.
    ++draws;
}

}  // namespace wordmodes
