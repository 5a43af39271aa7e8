#include "core/table_manager.h"

#include "core/table_checks.h"
#include "engine/log.h"

namespace core {

namespace {
std::unique_ptr<TableManager>& Slot() {
    static std::unique_ptr<TableManager> instance;
    return instance;
}
}  // namespace

TableManager& TableManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<TableManager>();
    return *slot;
}

void TableManager::ResetInstance() {
    Slot().reset();
}

TableManager::TableManager()
    : level_(std::make_shared<TableLoad>("LevelTable")),
      idion_(std::make_shared<TableLoad>("IdionTable")),
      hint_(std::make_shared<TableLoad>("HintTable")),
      guess_(std::make_shared<TableLoad>("GuessTable")) {}

engine::Routine TableManager::LoadDataAsync(engine::Component* /*runner*/,
                                            std::function<void()> callback) {
    Check check = [](const TableBase& t) {
        return LevelTableProblem(static_cast<const Table<LevelRow>&>(t));
    };
    return RunLoad(level_, MakerOf<LevelRow>(), check, std::move(callback));
}

engine::Routine TableManager::LoadHintDataAsync(engine::Component* /*runner*/,
                                                std::function<void()> callback) {
    Check check = [](const TableBase& t) {
        return HintTableProblem(static_cast<const Table<HintRow>&>(t));
    };
    return RunLoad(hint_, MakerOf<HintRow>(), check, std::move(callback));
}

engine::Routine TableManager::RunLoad(std::shared_ptr<TableLoad> load, Maker make, Check check,
                                      std::function<void()> callback) {
    if (load->loaded) co_return;  // a finished load is never repeated

    // Join a load that is under way; take over when its routine was stopped before the end.
    // The closure holds a plain pointer (g++ 12 destroys by-value captures written inside a
    // co_await twice); `load` keeps the state alive.
    const TableLoad* state = load.get();
    while (load->loading) co_await engine::WaitUntil([state] { return !state->loading; });

    if (!load->loaded) {
        // Clears `loading` however this routine ends, finished or stopped with its component.
        struct LoadingMark {
            std::shared_ptr<TableLoad> load;
            ~LoadingMark() { load->loading = false; }
        } mark{load};
        load->loading = true;
        if (!load->table) load->table = make();
        co_await load->table->LoadDataAsync(load->fileName);
        load->loaded = true;
        if (load->table->IsLoaded()) {
            std::string problem = check ? check(*load->table) : load->table->readProblem();
            if (!problem.empty())
                engine::log::Error("data table \"{}\": {}", load->fileName, problem);
        }
    }
    if (callback) callback();
}

}  // namespace core
