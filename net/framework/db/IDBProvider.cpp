/*
 * Keeps the chosen provider in one atomic pointer, where null stands for the SQLite singleton. The
 * pointer is not owned, so a provider must outlive its use.
 */
#include "net/framework/db/IDBProvider.h"

#include <atomic>

#include "net/framework/db/SqliteDBProvider.h"

namespace Tesk {
namespace {

std::atomic<IDBProvider*>& SetProvider() {
  static std::atomic<IDBProvider*> provider{nullptr};
  return provider;
}

}  // namespace

IDBProvider& CurrentDBProvider() {
  IDBProvider* provider = SetProvider();
  return provider != nullptr ? *provider : SqliteDBProvider::Instance();
}

void SetDBProvider(IDBProvider* provider) { SetProvider() = provider; }

}  // namespace Tesk
