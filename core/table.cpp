/*
 * Brings a shipped table file from resource bytes to rows: load, restore, decode, then hand the
 * text to the row type's LoadData.
 */
#include "core/table.h"

#include "engine/engine.h"
#include "engine/resources.h"

namespace core {

const std::vector<std::string> TableBase::ENTER = {std::string(table_codec::kLineEnd)};

std::string TableBase::Decrypt(std::vector<uint8_t>& bytes) {
    table_codec::InvertBytes(bytes);
    return table_codec::ToValidUtf8(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The name is taken by value because the coroutine can suspend, and a reference might not outlive
// the wait.
engine::Routine TableBase::LoadDataAsync(std::string fileName) {
    std::string path = std::string(kFolder) + fileName;
    engine::ResourceRequestRef request = engine::Engine::Get().resources().LoadAsync(path);
    if (request) co_await request->Wait();
    if (!request || !request->bytes()) {
        engine::log::Warn("data table \"{}\" not found: it stays empty", path);
        co_return;
    }
    // Decrypt rewrites its bytes in place, so it works on a copy and the resource's own bytes stay
    // as loaded.
    std::vector<uint8_t> bytes = *request->bytes();
    LoadData(Decrypt(bytes));
}

}  // namespace core
