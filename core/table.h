#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/table_codec.h"
#include "engine/log.h"
#include "engine/routine.h"

namespace core {

// What every data table offers whatever its row type: reading a shipped file into rows.
class TableBase {
public:
    static const std::vector<std::string> ENTER;  // the line separators: "\r\n"
    static constexpr std::string_view kFolder = "DataTable/";

    virtual ~TableBase() = default;

    bool IsLoaded() const { return isLoaded_; }
    virtual int RowCount() const = 0;
    virtual bool HasRow(int id) const = 0;
    // Why reading stopped before the end of the text, or "" when every line was read.
    const std::string& readProblem() const { return readProblem_; }

    // Reads a whole decoded text into rows; nothing once the table is loaded.
    virtual void LoadData(std::string_view dataStr) = 0;
    // Restores a shipped file's bytes in place and reads them as UTF-8 (a byte that is not
    // UTF-8 becomes U+FFFD).
    static std::string Decrypt(std::vector<uint8_t>& bytes);
    // Loads the resource "DataTable/" + fileName over frames and reads it; a missing resource
    // leaves the table empty and not loaded. Run it on a component; the table must outlive it.
    engine::Routine LoadDataAsync(std::string fileName);

protected:
    bool isLoaded_ = false;
    std::string readProblem_;
};

// A data table of rows T (a BaseRow with a kTypeName), keyed by Id, in file order.
template <class T>
class Table : public TableBase {
public:
    int RowCount() const override { return static_cast<int>(rows_.size()); }
    bool HasRow(int id) const override { return byId_.contains(id); }

    // The row with that Id, or nullptr (logged as an error).
    const T* GetRow(int id) const {
        auto it = byId_.find(id);
        if (it == byId_.end()) {
            engine::log::Error("{}: Id = {} can not find!", T::kTypeName, id);
            return nullptr;
        }
        return rows_[it->second].get();
    }

    // Every row in file order.
    std::vector<const T*> GetRows() const {
        std::vector<const T*> out;
        out.reserve(rows_.size());
        for (const auto& row : rows_) out.push_back(row.get());
        return out;
    }

    // The rows made for the first data line and for the file's last line, as read.
    const std::optional<T>& FirstRow() const { return firstRow_; }
    const std::optional<T>& LastRow() const { return lastRow_; }

    void LoadData(std::string_view dataStr) override {
        if (isLoaded_) return;
        std::vector<std::string_view> lines = table_codec::SplitLines(dataStr);
        for (size_t i = table_codec::kHeaderLines; i < lines.size(); ++i) {
            auto row = std::make_unique<T>();
            bool ok = row->Convert(lines[i]);
            if (i == static_cast<size_t>(table_codec::kHeaderLines)) firstRow_ = *row;
            if (i + 1 == lines.size()) lastRow_ = *row;
            if (!ok) {  // an Id of 0 or no number ends the table
                const size_t rows = lines.size() - table_codec::kHeaderLines;
                const size_t row = i - table_codec::kHeaderLines + 1;
                readProblem_ = "reading stopped at row " + std::to_string(row) + " of " +
                               std::to_string(rows) + ", whose Id is not a number above 0";
                break;
            }
            if (byId_.contains(row->Id)) {
                engine::log::Warn("Repeat Id - {}", row->Id);
                continue;
            }
            byId_.emplace(row->Id, rows_.size());
            rows_.push_back(std::move(row));
        }
        isLoaded_ = true;
    }

private:
    std::vector<std::unique_ptr<T>> rows_;
    std::unordered_map<int, size_t> byId_;
    std::optional<T> firstRow_;
    std::optional<T> lastRow_;
};

}  // namespace core
