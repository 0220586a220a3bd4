#include "messenger/records/ZRSenderKind.h"

#include <string_view>

namespace {
constexpr std::u16string_view kSystem = u"_SYSTEM_";
constexpr std::u16string_view kNotice = u"_NOTICE_";
constexpr std::u16string_view kOpen = u"_OPEN_";
}  // namespace

uint32_t ZRKindOfSender(const char16_t* sender) {
  const std::u16string_view text = sender == nullptr ? u"" : sender;
  if (text == kSystem) return 2;
  return text == kNotice || text == kOpen ? 1 : 0;
}

const char16_t* ZRSenderOfKind(uint32_t kind, const char16_t* sender) {
  if (kind == 1) return kNotice.data();
  return kind == 2 ? kSystem.data() : sender;
}
