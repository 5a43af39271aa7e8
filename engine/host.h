#pragma once
namespace engine {
class HostBridge {};
}  // namespace engine
