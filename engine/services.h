#pragma once
namespace engine {
class Services {};
}  // namespace engine
