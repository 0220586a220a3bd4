#pragma once
// The super grounds of the entry window, read from their document at
// start-up: each with its title, description and three modes, a mode with
// its button and the items that matter for each class.
#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "client/app/QdIXmlObject.h"
#include "client/features/grounds/SEntryClassItem.h"

namespace XUI {
class CXUI_Wnd;
}

struct SSuperGroundMode {
  int32_t iTitle = 0;
  std::wstring kButtonImage;
  std::list<SEntryClassItem> kClassItems;
  SEntryClassItem kDefaultItem;
};

struct SSuperGround {
  int32_t iTitle = 0;
  int32_t iDesc = 0;
  int32_t iSuperGroundNo = 0;
  std::array<SSuperGroundMode, 3> akModes;
};

class QdSuperGroundEnterUIMgr : public QdIXmlObject {
 public:
  static constexpr uint16_t PT_C_M_REQ_ENTER_SUPER_GROUND = 5001;
  static constexpr int32_t kModeCount = 3;

  static QdSuperGroundEnterUIMgr& Instance();

  // False for a document of another root or with unknown elements; every
  // well-formed super ground is kept either way.
  bool ParseXml(const TiXmlNode* pkNode, void* pvArgument = nullptr, bool bUtf8 = false) override;
  void Clear() { m_kGrounds.clear(); }
  const SSuperGround* Find(int32_t iSuperGroundNo) const;
  // The first class item of the player's class, else the default one.
  SEntryClassItem GetClassItem(const SSuperGround& kGround, int32_t iMode) const;
  void CallUI(int32_t iSuperGroundNo, const char* pcText) const;
  // The small help of an item of the mode's list (item 0: the first),
  // after a step back (negative) or forward (positive) through the list,
  // round from either end; with a step, items without help are passed, each
  // tried once.
  void ShowItemHelp(int32_t iSuperGroundNo, int32_t iMode, int32_t iItemNo, int32_t iStep) const;
  // Whether the first item of the mode's list has help.
  bool HasItemHelp(int32_t iSuperGroundNo, int32_t iMode) const;

 private:
  // The mode's list of the player's class; empty for a mode or super
  // ground that does not exist.
  std::vector<int32_t> ModeItems(int32_t iSuperGroundNo, int32_t iMode) const;
  void ShowEnterWindow(const SSuperGround& kGround, const std::string& kText) const;
  void SetModeGroup(XUI::CXUI_Wnd& kWnd, const SSuperGround& kGround, int32_t iMode,
                    const std::vector<uint8_t>& kData) const;

  std::map<int32_t, SSuperGround> m_kGrounds;
};
