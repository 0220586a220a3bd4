#pragma once
// The emotion definitions of the line commands' file: for each emotion its
// chat keywords, icon, the action a character plays and the parameters
// handed to the character with it. Balloons are drawn from their own file;
// their keyword group is accepted here and left unread.
#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "client/app/QdIXmlObject.h"

class IActor;
class TiXmlElement;

class QdEmotiMgr : public QdIXmlObject {
 public:
  struct tagEmotiBase {
    virtual ~tagEmotiBase() = default;
    virtual bool IsEmpty() const { return m_iID == 0; }
    int32_t m_iID = 0;
  };
  struct tagEmotiExtend : tagEmotiBase {
    // Empty without keywords or an icon as well.
    bool IsEmpty() const override { return m_kInputList.empty() || m_kIconPath.empty() || tagEmotiBase::IsEmpty(); }
    std::list<std::wstring> m_kInputList;
    std::wstring m_kIconPath;
  };
  struct tagEmotion : tagEmotiExtend {
    // Key -> value, one per key, the first one kept.
    std::map<std::wstring, std::wstring> m_kParamMap;
    std::wstring m_kActionName;
  };

  static QdEmotiMgr& Instance();

  // The "LINE_COMMAND" elements from the node on; false at a keyword group
  // of another name.
  bool ParseXml(const TiXmlNode* pkNode, void* pvArgument = nullptr, bool bUtf8 = false) override;
  // The emotion of the number; an empty one for a number without.
  const tagEmotion& GetEmotion(int32_t iID) const;
  // The actor takes the emotion's parameters in key order, then queues its
  // action; an empty emotion does nothing.
  void Perform(IActor& kActor, int32_t iID) const;
  void Clear() { m_kEmotionMap.clear(); }

 private:
  void ParseEmotions(const TiXmlElement& kGroup);

  std::map<int32_t, tagEmotion> m_kEmotionMap;
};
