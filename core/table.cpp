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

engine::Routine TableBase::LoadDataAsync(std::string fileName) {
    std::string path = std::string(kFolder) + fileName;
    engine::ResourceRequestRef request = engine::Engine::Get().resources().LoadAsync(path);
    // The closure captures a plain pointer: GCC 12 destroys a closure temporary inside a
    // co_await operand twice, which is harmless only for trivially destructible captures.
    const engine::ResourceRequest* pending = request.get();
    if (pending) co_await engine::WaitUntil([pending] { return pending->isDone(); });
    if (!request || !request->bytes()) {
        engine::log::Warn("data table \"{}\" not found: it stays empty", path);
        co_return;
    }
    std::vector<uint8_t> bytes = *request->bytes();
    LoadData(Decrypt(bytes));
}

}  // namespace core
