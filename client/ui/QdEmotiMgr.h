#pragma once
// The emotion and balloon definitions of the line commands' file: for each
// its chat keywords and icon; for an emotion also the action a character
// plays and the parameters handed to the character with it. The items of
// every kind (emoticon, emotion, balloon) are grouped into sub types by the
// two emotion tables.
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "client/app/QdIXmlObject.h"

class IActor;
class TiXmlElement;

enum EEmotiKind : uint8_t { EMOTI_KIND_EMOTICON = 0, EMOTI_KIND_EMOTION = 1, EMOTI_KIND_BALLOON = 2 };

class QdEmotiMgr : public QdIXmlObject {
 public:
  struct tagEmotiBase {
    virtual ~tagEmotiBase() = default;
    virtual bool IsEmpty() const { return m_iID == 0; }
    void SetID(int32_t iID) { m_iID = iID; }
    int32_t GetID() const { return m_iID; }
    int32_t m_iID = 0;
  };
  struct tagEmotiExtend : tagEmotiBase {
    // Empty without keywords or an icon as well.
    bool IsEmpty() const override { return m_kInputList.empty() || m_kIconPath.empty() || tagEmotiBase::IsEmpty(); }
    // The keywords as typed: "@hi, @love".
    virtual std::wstring GetInputText() const { return JoinInputs(L"@"); }
    // Appends the comma-separated keywords, empty ones dropped, blanks kept;
    // true when the list then holds any.
    bool SetInput(const std::wstring& kInput);
    void SetIconPath(const std::wstring& kPath) { m_kIconPath = kPath; }
    const std::list<std::wstring>& GetInputList() const { return m_kInputList; }
    const std::wstring& GetIconPath() const { return m_kIconPath; }
    std::list<std::wstring> m_kInputList;
    std::wstring m_kIconPath;

   protected:
    std::wstring JoinInputs(const wchar_t* pcPrefix) const;
  };
  struct tagEmotion : tagEmotiExtend {
    std::wstring GetInputText() const override { return JoinInputs(L"/"); }
    void SetActionName(const std::wstring& kName) { m_kActionName = kName; }
    const std::wstring& GetActionName() const { return m_kActionName; }
    // False when the key is taken: the first value stays.
    bool AddParam(const std::wstring& kKey, const std::wstring& kValue) {
      return m_kParamMap.emplace(kKey, kValue).second;
    }
    const std::map<std::wstring, std::wstring>& GetParamMap() const { return m_kParamMap; }
    // Key -> value, one per key, the first one kept.
    std::map<std::wstring, std::wstring> m_kParamMap;
    std::wstring m_kActionName;
  };
  using SubTypeMap = std::map<int32_t, std::vector<int32_t>>;

  static QdEmotiMgr& Instance();

  // The "LINE_COMMAND" elements from the node on, then the sub types from
  // the emotion tables; false at a keyword group of another name (the sub
  // types are then not built).
  bool ParseXml(const TiXmlNode* pkNode, void* pvArgument = nullptr, bool bUtf8 = false) override;
  // The emotion whose keyword occurs in the text (at the position, or
  // anywhere for -1); the longest keyword wins, then the lower number.
  bool FindEmotionByText(const std::wstring& kText, int32_t& iID, int32_t iPosition) const;
  // The same for balloons: the first match wins.
  bool FindBalloonByText(const std::wstring& kText, int32_t& iID, int32_t iPosition) const;
  // The emotion of the number; an empty one for a number without.
  const tagEmotion& GetEmotion(int32_t iID) const;
  const std::wstring& GetBalloonIconPath(int32_t iID) const;
  // The keywords shown for an item: "#12" for an emoticon.
  std::wstring GetKeywordText(uint8_t byKind, int32_t iID) const;
  // Appended in ascending order; false for another kind (and for a sub
  // type the kind lacks).
  bool GetSubTypeIds(uint8_t byKind, std::vector<int32_t>& kOut) const;
  bool GetSubTypeItems(uint8_t byKind, int32_t iSubType, std::vector<int32_t>& kOut) const;
  // The actor takes the emotion's parameters in key order, then queues its
  // action; an empty emotion does nothing.
  void Perform(IActor& kActor, int32_t iID) const;
  void Clear();

 private:
  void ParseEmotions(const TiXmlElement& kGroup);
  void ParseBalloons(const TiXmlElement& kGroup);
  bool BuildSubTypes();
  const SubTypeMap* SubTypesOf(uint8_t byKind) const;
  SubTypeMap* SubTypesOf(uint8_t byKind);

  std::map<int32_t, tagEmotion> m_kEmotionMap;
  std::map<int32_t, tagEmotiExtend> m_kBalloonMap;
  SubTypeMap m_kEmoticonSubTypes;
  SubTypeMap m_kEmotionSubTypes;
  SubTypeMap m_kBalloonSubTypes;
};

class QdPlayer;

// The sub types of a kind the player may use: each whose first item's
// unlock flag (numbered by its sub type) is set. Without a player the list
// stays unfiltered. True when the list is not empty.
bool GetAvailableEmotiSubTypes(uint8_t byKind, std::vector<int32_t>& kOut, const QdPlayer* pkPlayer);
