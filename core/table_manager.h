#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/hint_row.h"
#include "core/level_row.h"
#include "core/table.h"
#include "engine/routine.h"

namespace engine {
class Component;
}

namespace core {

// The process's data tables, each loaded once on demand by a routine. The riddle and idiom
// tables take their row type from the word modes: LoadGuessDataAsync<GuessRow>(...), then
// GuessTable<GuessRow>().
class TableManager {
public:
    static TableManager& Instance();
    static void ResetInstance();

    TableManager();

    // A flag is set once its table's load has finished, also when the file was missing.
    bool IsLoaded() const { return level_->loaded; }
    bool IsIdionLoaded() const { return idion_->loaded; }
    bool IsHintLoaded() const { return hint_->loaded; }
    bool IsGuessLoaded() const { return guess_->loaded; }

    // Null until the table's loader first runs; empty until its file has been read.
    Table<LevelRow>* LevelTable() const { return As<LevelRow>(*level_); }
    Table<HintRow>* HintTable() const { return As<HintRow>(*hint_); }
    template <class Row>
    Table<Row>* IdionTable() const {
        return As<Row>(*idion_);
    }
    template <class Row>
    Table<Row>* GuessTable() const {
        return As<Row>(*guess_);
    }

    // Loaders: the caller starts the returned routine on `runner`. A table already loaded ends
    // the routine at once without calling `callback`; a call made while the same table is
    // loading joins that load and calls its callback when it ends.
    engine::Routine LoadDataAsync(engine::Component* runner, std::function<void()> callback = {});
    engine::Routine LoadHintDataAsync(engine::Component* runner,
                                      std::function<void()> callback = {});
    template <class Row>
    engine::Routine LoadIdionDataAsync(engine::Component* /*runner*/,
                                       std::function<void()> callback = {}) {
        return RunLoad(idion_, MakerOf<Row>(), nullptr, std::move(callback));
    }
    template <class Row>
    engine::Routine LoadGuessDataAsync(engine::Component* /*runner*/,
                                       std::function<void()> callback = {}) {
        return RunLoad(guess_, MakerOf<Row>(), nullptr, std::move(callback));
    }

private:
    // One table's load state, shared with the routines loading it so that it outlives a
    // manager reset in the middle of a load.
    struct TableLoad {
        explicit TableLoad(std::string file) : fileName(std::move(file)) {}
        std::string fileName;
        std::shared_ptr<TableBase> table;
        bool loaded = false;
        bool loading = false;
    };
    using Maker = std::shared_ptr<TableBase> (*)();
    // What is wrong with the loaded table, or ""; without one, only a reading that stopped
    // early is logged (the word modes judge their own tables).
    using Check = std::string (*)(const TableBase&);

    template <class Row>
    static Maker MakerOf() {
        return []() -> std::shared_ptr<TableBase> { return std::make_shared<Table<Row>>(); };
    }
    template <class Row>
    static Table<Row>* As(const TableLoad& load) {
        return dynamic_cast<Table<Row>*>(load.table.get());
    }
    static engine::Routine RunLoad(std::shared_ptr<TableLoad> load, Maker make, Check check,
                                   std::function<void()> callback);

    std::shared_ptr<TableLoad> level_;
    std::shared_ptr<TableLoad> idion_;
    std::shared_ptr<TableLoad> hint_;
    std::shared_ptr<TableLoad> guess_;
};

}  // namespace core
