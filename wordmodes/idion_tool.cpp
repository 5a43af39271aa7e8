/*
 * Supplies the idiom board with its words. Awake hands the hint panel a function, Start loads the
 * table in a coroutine, and GetIdion draws among the playable rows and stores the result in the
 * static strAnswer. DrawnIdioms reads that same array, so hints follow the latest board.
 */
#include "wordmodes/idion_tool.h"

#include "core/table_manager.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "shell/play/hint_panel.h"
#include "wordmodes/word_draw.h"
#include "wordmodes/word_table_usable.h"

namespace wordmodes {

IdionTool::Idioms IdionTool::strAnswer;

const core::Table<IdionRow>* IdionTool::Table() {
    const core::TableManager& tables = core::TableManager::Instance();
    return tables.IsIdionLoaded() ? tables.IdionTable<IdionRow>() : nullptr;
}

void IdionTool::Awake() {
    shell::HintPanel::idionAnswers = &IdionTool::DrawnIdioms;
}

std::vector<std::string> IdionTool::DrawnIdioms() {
    std::vector<std::string> drawn;
    for (const std::string& idiom : strAnswer)
        if (!idiom.empty()) drawn.push_back(idiom);
    return drawn;
}

void IdionTool::Start() {
    // The load may finish after the component is gone, so the callback tests this reference before
    // writing the count.
    engine::Ref<IdionTool> self = this;
    StartCoroutine(core::TableManager::Instance().LoadIdionDataAsync<IdionRow>(this, [self] {
        if (self && Table()) self->IdionCount = Table()->RowCount();
    }));
}

IdionTool::Idioms IdionTool::GetIdion() {
    Idioms idioms;
    const core::Table<IdionRow>* table = Table();
    IdionCount = table ? table->RowCount() : 0;
    PlayableRows<IdionRow> playable = PlayableIdionRows(table);
    if (!playable.skipped.empty())
        engine::log::Warn("idiom board: {}; the board is drawn from the rest", playable.skipped);
    std::vector<int> picks =
        DrawDistinctIds(static_cast<int>(playable.rows.size()), static_cast<int>(idioms.size()));
    // Fewer than ten playable rows give fewer picks, and the remaining idioms stay empty.
    for (size_t k = 0; k < picks.size(); ++k) {
        // Picks count from 1, list places from 0.
        idiontRow = playable.rows[static_cast<size_t>(picks[k] - 1)];
        idioms[k] = idiontRow->Idion;
    }
    strAnswer = idioms;
    return idioms;
}

}  // namespace wordmodes
