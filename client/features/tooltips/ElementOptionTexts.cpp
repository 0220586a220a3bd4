#include "client/features/tooltips/ElementOptionTexts.h"

#include "client/features/tooltips/AbilityTexts.h"
#include "client/features/tooltips/OptionTexts.h"
#include "client/script/InterfaceText.h"
#include "rules/items/CItemDef.h"

namespace {

void AppendGrid(std::vector<uint16_t>& order, uint16_t first) {
  for (uint16_t row = 0; row < 5; ++row) {
    for (uint16_t column = 0; column < 4; ++column) order.push_back(static_cast<uint16_t>(first + row + 10 * column));
  }
}

}  // namespace

void FillOptionTypeOrder(std::vector<uint16_t>& order) {
  if (!order.empty()) return;
  AppendGrid(order, 30011);
  order.insert(order.end(), {30180, 30181, 30190, 30191, 30200, 30201, 30210, 30211});
  AppendGrid(order, 30051);
  order.insert(order.end(), {30220, 30221, 30230, 30231, 30240, 30241, 30250, 30251});
}

void CollectOptionTexts(const QdBase_Item& item, const CItemDef& def, std::map<uint16_t, std::wstring>& lines) {
  SAbilIterator it;
  def.FirstAbil(&it);
  while (def.NextAbil(&it)) {
    const int32_t caption = OptionGroupCaption(it.wType);
    if (caption == 0) continue;
    std::wstring line;
    MakeOptionLineText(&def, item, it.wType, it.iValue, caption, line);
    lines[it.wType] = line;
  }
}

std::wstring MakeOptionText(const QdBase_Item& item, const CItemDef* def) {
  if (def == nullptr) return std::wstring();
  static std::vector<uint16_t> order;
  FillOptionTypeOrder(order);
  std::map<uint16_t, std::wstring> lines;
  CollectOptionTexts(item, *def, lines);
  std::wstring text;
  for (uint16_t type : order) {
    const auto found = lines.find(type);
    if (found != lines.end()) text += found->second + L"\n";
  }
  return text + TTW(1554);
}
