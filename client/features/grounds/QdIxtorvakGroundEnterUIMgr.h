#pragma once
// The Ixtorvak grounds of the entry window, read from their document: the
// window for one ground with its mode buttons, level ranges and reward
// items by class, and the check before a mode is entered.
#include <cstdint>
#include <map>
#include <string>

#include "client/app/QdIXmlObject.h"
#include "client/features/grounds/SIxtorvakGround.h"

namespace XUI {
class CXUI_Wnd;
}

class QdIxtorvakGroundEnterUIMgr : public QdIXmlObject {
 public:
  static QdIxtorvakGroundEnterUIMgr& Instance();

  // False for another root or unknown elements; every well-formed ground
  // is kept either way, the first of a key.
  bool ParseXml(const TiXmlNode* pkNode, void* pvArgument = nullptr, bool bUtf8 = false) override;
  void Clear();
  // A key not in the table changes nothing; a null text keeps the last.
  void CallUI(int32_t iGroundKey, const char* pcText);
  std::wstring GetText() const { return m_kText; }
  // False for a mode outside 0..2 or without a current ground.
  bool IsLevelInMode(int32_t iLevel, int32_t iMode) const;

 private:
  void ShowEnterWindow(const SIxtorvakGround& kGround) const;

  int32_t m_iGroundKey = 0;
  std::wstring m_kText;
  std::map<int32_t, SIxtorvakGround> m_kGrounds;
};

// The party, the levels and an entry item allow the mode; each refusal is
// a warning line.
bool CanEnterIxtorvakMode(int32_t iMode);
