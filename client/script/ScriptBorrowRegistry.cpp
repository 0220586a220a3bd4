#include "client/script/ScriptBorrowRegistry.h"

#include <mutex>
#include <unordered_map>

namespace ScriptBorrowRegistry {
namespace {

struct Registry {
  std::mutex lock;
  std::unordered_map<const void*, uint32_t> generations;
  uint32_t next = 1;
};

Registry& Instance() {
  static Registry registry;
  return registry;
}

}  // namespace

uint32_t Enter(const void* object) {
  Registry& r = Instance();
  std::lock_guard<std::mutex> guard(r.lock);
  auto found = r.generations.find(object);
  if (found != r.generations.end()) return found->second;
  uint32_t generation = r.next++;
  if (r.next == 0) r.next = 1;
  r.generations.emplace(object, generation);
  return generation;
}

uint32_t Generation(const void* object) {
  Registry& r = Instance();
  std::lock_guard<std::mutex> guard(r.lock);
  auto found = r.generations.find(object);
  return found == r.generations.end() ? 0 : found->second;
}

void Leave(const void* object) {
  Registry& r = Instance();
  std::lock_guard<std::mutex> guard(r.lock);
  r.generations.erase(object);
}

}  // namespace ScriptBorrowRegistry
