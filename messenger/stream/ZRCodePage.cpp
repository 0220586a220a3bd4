#include "messenger/stream/ZRCodePage.h"

#include <mutex>

namespace {

std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}

std::string& Page() {
  static std::string page = "CP932";
  return page;
}

}  // namespace

std::string ZRCodePage() {
  std::lock_guard<std::mutex> guard(Lock());
  return Page();
}

void SetZRCodePage(const std::string& codePage) {
  std::lock_guard<std::mutex> guard(Lock());
  Page() = codePage;
}
