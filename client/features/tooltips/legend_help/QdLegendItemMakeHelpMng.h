#pragma once
// The help for legend items, read from their document: the large window
// with an item's description and all its steps, and the small one with a
// single step that the super-ground entry window shows.
#include <cstdint>
#include <map>

#include "client/app/QdIXmlObject.h"
#include "client/features/tooltips/legend_help/SLegendHelpItem.h"

namespace XUI {
class CXUI_Wnd;
}

class QdLegendItemMakeHelpMng : public QdIXmlObject {
 public:
  static QdLegendItemMakeHelpMng& Instance();

  // False for another root or any malformed element; what was read is kept
  // either way, a repeated number or step id keeping its first entry.
  bool ParseXml(const TiXmlNode* pkNode, void* pvArgument = nullptr, bool bUtf8 = false) override;
  // An item without help closes the large window.
  bool OpenBigUI(int32_t iItemNo) const;
  // A step id the item lacks shows its first step, an id of 0 or below its
  // last.
  bool OpenSmallUI(int32_t iItemNo, int32_t iStepID) const;
  // Writes the player's count of the item in the bags into the window.
  static void UpdateItemCount(XUI::CXUI_Wnd* pkWnd, int32_t iItemNo);
  int32_t GetStepCount(int32_t iItemNo) const;
  void ClearItems() { m_kItems.clear(); }
  const SLegendHelpItem* Find(int32_t iItemNo) const;

 private:
  std::map<int32_t, SLegendHelpItem> m_kItems;
};
