// The quest XML reader of QdQuestInfo.
#include <tinyxml.h>

#include <algorithm>
#include <cstring>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/quest/QuestText.h"
#include "rules/skills/TextFunctions.h"

namespace {

using questtext::Named;

int32_t TextNumber(const TiXmlElement* element) { return SafeAtoi(element->GetText()); }

const LOCAL_MGR::CLocal& Locale() { return Kt::TSingleton<LOCAL_MGR::CLocal>::Instance(); }

// The first element of the alternative chosen for the locale, or null.
const TiXmlElement* LocalFirst(const TiXmlElement* local) {
  return LOCAL_MGR::CLocal::FindLocalChildElement(Locale(), local, false);
}

// The monster keywords that stand for a hundred monsters.
bool IsHundredType(const std::wstring& type) {
  static const wchar_t* const kHundred[] = {L"INCPARAM100_IN", L"INSTDROP100_IN", L"INCPARAM100",
                                            L"INSTDROP100",    L"INSTDROP100_M",  L"INCPARAM100_M",
                                            L"INSTDROP100_MN", L"INCPARAM100_MN"};
  for (const wchar_t* hundred : kHundred) {
    if (type == hundred) return true;
  }
  return false;
}

}  // namespace

// Runs the reader on each direct child element and answers true only if it accepted them all. An
// element without children counts as read.
template <class Reader>
bool QdQuestInfo::ReadChildren(const TiXmlElement* element, Reader reader) {
  bool all = true;
  for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
       child = child->NextSiblingElement()) {
    // The reader stands before the && so that it still runs after an earlier failure. If the
    // second of three children fails, the third is read and can report its own errors, and the
    // result stays false.
    all = reader(child) && all;
  }
  return all;
}

// Reads a whole quest from its root element. The ID must exist and be non-zero before any section
// is read. A failure part way leaves the members filled so far as they are, so a caller must not
// use the object after false.
bool QdQuestInfo::ParseXml(const TiXmlElement* root) {
  if (root == nullptr) return false;
  const TiXmlElement* id = root->FirstChildElement("ID");
  if (id == nullptr) {
    Report(L"QdQuestInfo::ParseXml", __LINE__, Kt::vstring(m_kSourceName) << L"is Can't have <ID> Element");
    return false;
  }
  // Stored ahead of the loop because the sections need not follow the ID in the document, and
  // their readers run with the quest number already in place.
  m_kBasic.iQuestID = TextNumber(id);
  if (m_kBasic.iQuestID == 0) {
    Report(L"QdQuestInfo::ParseXml", __LINE__, Kt::vstring(L"Can't Quest ID = 0"));
    return false;
  }
  for (const TiXmlElement* child = root->FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
    // Unlike ReadChildren, this loop stops at the first failing section. The report names the
    // section, such as LIMITS, while the reader below it may already have reported the child at
    // fault.
    if (!ParseXml_Sub(child)) {
      Report(L"QdQuestInfo::ParseXml", __LINE__, Kt::vstring(L"wrong ELEMENT[") << child->Value() << L"]");
      return false;
    }
  }
  // Reached only when each section was accepted, so it works on the complete set of values from
  // the document.
  BuildFromDef();
  return true;
}

// Picks the reader for one section by its element name. Null arrives here when a LOCAL element has
// no alternative for the locale; the false answer then makes ParseXml fail with LOCAL as the wrong
// element.
bool QdQuestInfo::ParseXml_Sub(const TiXmlElement* element) {
  if (element == nullptr) return false;
  // Accepted so that they do not count as unknown elements, but nothing is stored from them here;
  // ParseXml has already taken the ID.
  if (Named(element, "ID") || Named(element, "GROUPNO") || Named(element, "TITLE") || Named(element, "GROUPNAME")) {
    return true;
  }
  if (Named(element, "LIMITS")) {
    return ReadChildren(element, [this](const TiXmlElement* e) { return ParseXml_Limit(e, false); });
  }
  if (Named(element, "CLIENTS") || Named(element, "AGENTS") || Named(element, "PAYERS")) {
    return ReadChildren(element, [this](const TiXmlElement* e) { return ParseXml_Npc(e, false); });
  }
  if (Named(element, "EVENTS")) {
    return ReadChildren(element, [this](const TiXmlElement* e) { return ParseXml_Event(e, false); });
  }
  if (Named(element, "OBJECTS")) {
    // A missing or different TYPE leaves m_iObjectType at the value it had.
    if (const char* type = element->Attribute("TYPE")) {
      if (std::strcmp(type, "NOSTEP") == 0) m_iObjectType = 0;
      if (std::strcmp(type, "STEPBYSTEP") == 0) m_iObjectType = 1;
    }
    return ReadChildren(element, [this](const TiXmlElement* e) { return ParseXml_Object(e, false); });
  }
  if (Named(element, "REWARD")) {
    return ReadChildren(element, [this](const TiXmlElement* e) { return ParseXml_Reward(e, false); });
  }
  if (Named(element, "DIALOGS")) {
    return ReadChildren(element, [this](const TiXmlElement* e) { return ParseXml_Dialog(e, false); });
  }
  if (Named(element, "ACCEPT_EVENT_SCRIPT_ID")) {
    m_iAcceptEventScriptID = TextNumber(element);
    return true;
  }
  if (Named(element, "COMPLETE_EVENT_SCRIPT_ID")) {
    m_iCompleteEventScriptID = TextNumber(element);
    return true;
  }
  if (Named(element, "COMPLETE_NEXT_QUEST_ID")) {
    m_iCompleteNextQuestID = TextNumber(element);
    return true;
  }
  // The chosen element goes through the same dispatch as if it stood directly under the root, so a
  // section may be wrapped in LOCAL, even more than once.
  if (Named(element, "LOCAL")) return ParseXml_Sub(LocalFirst(element));
  ReportXmlError(element, L"QdQuestInfo::ParseXml_Sub", __LINE__);
  return false;
}

// Reads one condition from LIMITS. In this and the sibling readers, noElement is the answer for a
// null element, which is how each caller decides whether a LOCAL without a match is an error.
bool QdQuestInfo::ParseXml_Limit(const TiXmlElement* element, bool noElement) {
  if (element == nullptr) return noElement;
  // These conditions are valid in the document but are passed over without storing or reporting
  // anything.
  static const char* const kSkipped[] = {"LEVEL", "PARTY", "CLASSES", "ITEMS", "QUESTS", "NOT_QUESTS", "LOCATIONS"};
  for (const char* skipped : kSkipped) {
    if (Named(element, skipped)) return true;
  }
  if (Named(element, "TIME")) {
    QdQuestInfoVerifyUtil::SQuestInfoError error = MakeError();
    m_kLimit.AddTime(tagQuestLimitTime(element->Attribute("START"), element->Attribute("END"), error));
    return true;
  }
  if (Named(element, "DAYOFWEEK")) return ParseXml_DayOfWeek(element);
  if (Named(element, "ING_QUESTS")) {
    return ReadChildren(element, [this](const TiXmlElement* e) { return ParseXml_IngQuest(e, false); });
  }
  if (Named(element, "PET_LEVEL")) {
    m_kLimit.iPetMinLevel = SafeAtoi(element->Attribute("MIN"));
    m_kLimit.iPetMaxLevel = SafeAtoi(element->Attribute("MAX"));
    return true;
  }
  if (Named(element, "PET_CLASS")) {
    for (int32_t type : questtext::SlashNumbers(element->Attribute("TYPE"))) {
      m_kLimit.kPetType.push_back(static_cast<uint8_t>(type));
    }
    for (int32_t level : questtext::SlashNumbers(element->Attribute("LEVEL"))) {
      m_kLimit.kPetClass.push_back(static_cast<uint8_t>(level));
    }
    // The comparison is exact, and a missing or different value leaves iPetCashType unchanged.
    if (const char* cash = element->Attribute("CASH_TYPE")) {
      if (std::strcmp(cash, "INGAME") == 0) m_kLimit.iPetCashType = 1;
      if (std::strcmp(cash, "CASH") == 0) m_kLimit.iPetCashType = 2;
      if (std::strcmp(cash, "ALL") == 0) m_kLimit.iPetCashType = 0;
    }
    return true;
  }
  if (Named(element, "SKILLS")) {
    for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
      // The value of the first attribute selects the list, whatever that attribute is called.
      // Children with no attribute, or with a value other than AND or OR, are skipped without a
      // report.
      const TiXmlAttribute* first = child->FirstAttribute();
      if (first == nullptr) continue;
      std::vector<int32_t>* list = std::strcmp(first->Value(), "AND") == 0  ? &m_kLimit.kSkillAnd
                                   : std::strcmp(first->Value(), "OR") == 0 ? &m_kLimit.kSkillOr
                                                                            : nullptr;
      if (list == nullptr) continue;
      for (int32_t skill : questtext::SlashNumbers(child->GetText())) list->push_back(skill);
    }
    return true;
  }
  // Passing false makes an unmatched LOCAL fail the whole LIMITS section, whereas the ING_QUESTS,
  // NPC, object, reward and dialog readers pass true and accept it.
  if (Named(element, "LOCAL")) return ParseXml_Limit(LocalFirst(element), false);
  ReportXmlError(element, L"QdQuestInfo::ParseXml_Limit", __LINE__);
  return false;
}

// Turns days numbered 1 to 7 into a set numbered 0 to 6. For "1/3/3/9" the set receives 0 and 2,
// the second 3 is reported as a duplicate and 9 as out of range, and the answer is still true: bad
// days are reported but do not reject the quest.
bool QdQuestInfo::ParseXml_DayOfWeek(const TiXmlElement* element) {
  const char* text = element->GetText();
  // TinyXML gives null when the element does not begin with text. That fails the limit, unlike the
  // text that is present but empty, which is only reported.
  if (text == nullptr) return false;
  if (*text == '\0') {
    Report(L"QdQuestInfo::ParseXml_Limit", __LINE__, Kt::vstring(L"Empty DayOfWeek[") << text << L"]");
    return true;
  }
  for (int32_t day : questtext::SlashNumbers(text)) {
    if (day < 1 || day > 7) {
      Report(L"QdQuestInfo::ParseXml_Limit", __LINE__,
             Kt::vstring(L"Wrong DayOfWeek[") << day << L"] [1~7] In[" << text << L"]");
      continue;
    }
    // The set's insert tells whether the day was new, so one call both stores it and finds the
    // duplicate.
    if (!m_kLimit.kDayOfWeek.insert(day - 1).second) {
      Report(L"QdQuestInfo::ParseXml_Limit", __LINE__,
             Kt::vstring(L"Duplicate DayOfWeek[") << day - 1 << L"] In[" << text << L"]");
    }
  }
  return true;
}

bool QdQuestInfo::ParseXml_IngQuest(const TiXmlElement* element, bool noElement) {
  if (element == nullptr) return noElement;
  if (Named(element, "LOCAL")) return ParseXml_IngQuest(LocalFirst(element), true);
  // No report is made here; the false answer travels up through ReadChildren to ParseXml, which
  // reports LIMITS as the wrong element.
  if (!Named(element, "QUEST")) return false;
  const int32_t quest = TextNumber(element);
  // A zero is accepted but not stored, so the list holds only non-zero quest numbers. Repeated
  // numbers are kept.
  if (quest != 0) m_kLimitIngQuest.push_back(quest);
  return true;
}

// CLIENTS, AGENTS and PAYERS share this reader. The child's own name picks the list and the
// default mark, not the section it stands in, so a PAYER placed under CLIENTS still lands in
// m_kNpcPayer.
bool QdQuestInfo::ParseXml_Npc(const TiXmlElement* element, bool noElement) {
  if (element == nullptr) return noElement;
  if (Named(element, "CLIENT")) return ParseXml_NpcEntry(element, m_kNpcClient, "BEGIN");
  if (Named(element, "AGENT")) return ParseXml_NpcEntry(element, m_kNpcAgent, "ING");
  if (Named(element, "PAYER")) return ParseXml_NpcEntry(element, m_kNpcPayer, "END");
  if (Named(element, "LOCAL")) return ParseXml_Npc(LocalFirst(element), true);
  Report(L"QdQuestInfo::ParseXml_Npc", __LINE__, Kt::vstring(L"Wrong NPC Event Name[") << element->Value() << L"]");
  return false;
}

bool QdQuestInfo::ParseXml_NpcEntry(const TiXmlElement* element, VEC_NPC& list, const char* defaultMark) {
  const char* mark = element->Attribute("MARK");
  const char* guid = element->GetText();
  QdQuestInfoVerifyUtil::SQuestInfoError error = MakeError();
  // An entry is added even without text, with a default GUID. A MARK attribute takes precedence
  // over the default mark of its list, even when it is empty.
  list.emplace_back(guid != nullptr ? Kt::GUID(std::string(guid)) : Kt::GUID(), SafeAtoi(element->Attribute("EVENTNO")),
                    mark != nullptr ? mark : defaultMark, error);
  return true;
}

// Reads one quest event into the container for its kind. The common attributes are taken first,
// then each branch constructs its event, lets Build interpret TYPE and VALUE, and stores a copy;
// Build must therefore come before the store.
bool QdQuestInfo::ParseXml_Event(const TiXmlElement* element, bool noElement) {
  if (element == nullptr) return noElement;
  if (Named(element, "LOCAL")) {
    // Here LOCAL yields a node whose children are all events, not just a first element as in the
    // other readers. Their results are dropped, so an unknown event inside LOCAL is reported but
    // does not fail the section.
    const TiXmlElement* chosen = LOCAL_MGR::CLocal::FindLocalNode(Locale(), element, "NULL", false);
    if (chosen == nullptr) return true;
    for (const TiXmlElement* child = chosen->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
      ParseXml_Event(child, true);
    }
    return true;
  }
  const char* name = element->Value();
  const int32_t number = TextNumber(element);
  // The document's object number is converted once here, so the events below hold the converted
  // index and not the raw OBJECTNO.
  const int32_t objectNo = ObjectNoToIndex(SafeAtoi(element->Attribute("OBJECTNO")));
  const std::wstring type = questtext::WideAttribute(element, "TYPE");
  const std::wstring value = questtext::WideAttribute(element, "VALUE");
  QdQuestInfoVerifyUtil::SQuestInfoError error = MakeError();
  if (Named(element, "MONSTER")) {
    tagQuestMonster event(number, objectNo);
    event.Build(type, value, error, name);
    // A hundred-monster keyword files the same built event under a hundred consecutive keys, so a
    // lookup by any one of those monsters finds it. With number 4200 the keys run from 4200 to
    // 4299; for other types only 4200 is used.
    const int32_t keys = IsHundredType(type) ? 100 : 1;
    for (int32_t i = 0; i < keys; ++i) m_kMonsterEvent.emplace(number + i, event);
  } else if (Named(element, "GROUND")) {
    tagQuestGround event(number, objectNo);
    event.Build(type, value, error, name);
    m_kGroundEvent.emplace(number, event);
  } else if (Named(element, "ITEM")) {
    tagQuestDependItem event(number, objectNo);
    event.Build(type, value, error, name);
    m_kItemEvent.emplace(number, event);
  } else if (Named(element, "LOCATION")) {
    tagQuestLocation event(number, objectNo);
    event.Build(type, value, error, name);
    m_kLocationEvent.push_back(event);
  } else if (Named(element, "TIME")) {
    // The time, kill count, home and couple play time events have one slot each, so a later
    // element of the same kind replaces the earlier one.
    m_iTimeEventValue = number;
  } else if (Named(element, "KILLCOUNT")) {
    tagQuestDependKillCount event(number, objectNo);
    event.Build(error, name);
    m_kKillCount = event;
  } else if (Named(element, "MYHOME")) {
    tagQuestDependMyHome event(number, objectNo);
    event.Build(type, value, error, name);
    m_kMyHome = event;
  } else if (Named(element, "NPC")) {
    tagQuestDependNpc event(number, objectNo);
    // Only NPC and PVP events depend on the answer of Build and are left out when it is false. The
    // other kinds are stored whatever Build answers.
    if (event.Build(type, value, error, name)) m_kNpcEvent.emplace(number, event);
  } else if (Named(element, "MISSION")) {
    tagQuestDependMission event(number, objectNo);
    event.Build(type, value, error, name);
    m_kMissionEvent.push_back(event);
  } else if (Named(element, "PVP")) {
    tagQuestDependPvp event(objectNo);
    if (event.Build(type, value, error, name)) m_kPvpEvent.push_back(event);
  } else if (Named(element, "COUPLE_PLAYTIME")) {
    m_kCouplePlayTime.iObjectNo = objectNo;
    m_kCouplePlayTime.iPlayTime = number;
  } else if (Named(element, "CLASS")) {
    tagQuestDependClass event(number, objectNo);
    event.Build(type, value, error, name);
    m_kClassEvent.push_back(event);
  } else if (Named(element, "ABIL")) {
    tagQuestDependAbil event(number, objectNo);
    event.Build(type, value, error, name);
    m_kAbilEvent.push_back(event);
  } else if (Named(element, "GLOBAL")) {
    tagQuestDependGlobal event(objectNo);
    event.Build(type, value, error, name);
    m_kGlobalEvent.push_back(event);
  } else {
    ReportXmlError(element, L"QdQuestInfo::ParseXml_Event", __LINE__);
    return false;
  }
  return true;
}

bool QdQuestInfo::ParseXml_Object(const TiXmlElement* element, bool noElement) {
  if (element == nullptr) return noElement;
  if (Named(element, "LOCAL")) return ParseXml_Object(LocalFirst(element), true);
  // The position in this table is the index into the count and text arrays, so OBJECT3 fills index
  // 2. The names must stay in order and match kObjectCount, since a larger count would leave null
  // names at the end.
  static const char* const kObjects[kObjectCount] = {"OBJECT1", "OBJECT2", "OBJECT3", "OBJECT4", "OBJECT5"};
  for (int i = 0; i < kObjectCount; ++i) {
    if (!Named(element, kObjects[i])) continue;
    const int32_t count = SafeAtoi(element->Attribute("COUNT"));
    m_aiObjectCount[i] = count;
    m_aiObjectText[i] = SafeAtoi(element->Attribute("TEXT"));
    // A count outside the range is reported only: the value is already stored, and the object
    // still counts as read.
    if (count < 0 || count > 255) {
      Report(L"QdQuestInfo::ParseXml_Object", __LINE__,
             Kt::vstring(L"Wrong Object[") << element->Value() << L"] Count[" << count
                                           << L"] can use the [0~255] value ");
    }
    return true;
  }
  ReportXmlError(element, L"QdQuestInfo::ParseXml_Object", __LINE__);
  return false;
}

// Reads one reward element into m_kReward. The SELECT elements branch off first because their
// content is child elements, while the rest are mainly a single number or text.
bool QdQuestInfo::ParseXml_Reward(const TiXmlElement* element, bool noElement) {
  if (element == nullptr) return noElement;
  tagQuestReward& reward = m_kReward;
  if (Named(element, "SELECT1")) return ParseXml_RewardSelect(element, 1);
  if (Named(element, "SELECT2")) return ParseXml_RewardSelect(element, 2);
  const int32_t number = TextNumber(element);
  if (Named(element, "EFFECT") || Named(element, "ADD_END_QUEST")) {
    std::vector<int32_t>& list = Named(element, "EFFECT") ? reward.kEffectList : reward.kEndQuestList;
    // Zeros and repeats are dropped, so both lists hold distinct non-zero numbers in the order of
    // their first appearance.
    if (number != 0 && std::find(list.begin(), list.end(), number) == list.end()) list.push_back(number);
  } else if (Named(element, "CHANGECLASS")) {
    reward.kChangeClass.iClassNo = number;
    reward.kChangeClass.iPrevClassNo = SafeAtoi(element->Attribute("PREVCLASS"));
    reward.kChangeClass.iMinLevel = SafeAtoi(element->Attribute("MINLEVEL"));
    // A class change also sets the type of the quest itself, outside the reward record.
    m_kBasic.iType = 3;
  } else if (Named(element, "LEARN_SKILL")) {
    reward.iLearnSkill = number;
  } else if (Named(element, "CHANGE_LEVEL")) {
    reward.iChangeLevel = number;
  } else if (Named(element, "REALM_QUEST_ID")) {
    SafeUNI(reward.kRealmQuestID, element->GetText());
  } else if (Named(element, "LOCAL")) {
    return ParseXml_Reward(LocalFirst(element), true);
  } else if (!Named(element, "EXP") && !Named(element, "GOLD")) {
    ReportXmlError(element, L"QdQuestInfo::ParseXml_Reward", __LINE__);
    return false;
  }
  return true;
}

// Collects a reward set in a local object and hands it to m_kReward only after each child was
// accepted. The first bad child ends the reading, and nothing of that set is added.
bool QdQuestInfo::ParseXml_RewardSelect(const TiXmlElement* element, int32_t setNo) {
  tagQuestRewardSet set;
  // COUNT is used only as a flag: 1 and 3 both set bSelectOne, 0 clears it.
  set.bSelectOne = SafeAtoi(element->Attribute("COUNT")) != 0;
  // Kept outside the child reader so that it spans the whole set, including a GENDER that comes
  // through LOCAL.
  bool hasGender = false;
  for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
       child = child->NextSiblingElement()) {
    if (!ParseXml_Reward_Set(child, set, hasGender, false)) return false;
  }
  QdQuestInfoVerifyUtil::SQuestInfoError error = MakeError();
  m_kReward.AddRewardSet(setNo, set, error);
  return true;
}

bool QdQuestInfo::ParseXml_Reward_Set(const TiXmlElement* element, tagQuestRewardSet& set, bool& hasGender,
                                      bool noElement) {
  if (element == nullptr) return noElement;
  bool read = true;
  if (Named(element, "ITEM")) {
    const char* seal = element->Attribute("SEAL");
    read = set.AddItem(tagQuestRewardItem(TextNumber(element), SafeAtoi(element->Attribute("COUNT")),
                                          SafeAtoi(element->Attribute("RARITY")),
                                          seal != nullptr && *seal != '\0' && std::strcmp(seal, "0") != 0,
                                          SafeAtoi(element->Attribute("TIMETYPE")), SafeAtoi(element->Attribute("TIME"))));
  } else if (Named(element, "CLASS")) {
    // The && stops adding after the first refused class. If 5 is refused in "3/5/7", then 3 stays
    // in the set, 7 is not tried, and the element is reported.
    for (int32_t classNo : questtext::SlashNumbers(element->GetText())) read = read && set.AddClass(classNo);
  } else if (Named(element, "GENDER")) {
    // An absent text becomes an empty string because strcmp must not receive null; it then matches
    // neither word and fails.
    const char* text = element->GetText() != nullptr ? element->GetText() : "";
    // A second GENDER in the same set is refused even if it repeats the first. MALE is stored as 1
    // and FEMALE as 2.
    read = !hasGender && (std::strcmp(text, "MALE") == 0 || std::strcmp(text, "FEMALE") == 0);
    if (read) set.iGender = std::strcmp(text, "MALE") == 0 ? 1 : 2;
    hasGender = true;
  } else if (Named(element, "LOCAL")) {
    // Returns directly because the nested call has already reported its own failure; falling
    // through would report it twice.
    return ParseXml_Reward_Set(LocalFirst(element), set, hasGender, true);
  } else {
    read = false;
  }
  if (!read) ReportXmlError(element, L"QdQuestInfo::ParseXml_Reward_Set", __LINE__);
  return read;
}

bool QdQuestInfo::ParseXml_Dialog(const TiXmlElement* element, bool noElement) {
  if (element == nullptr) return noElement;
  if (Named(element, "LOCAL")) return ParseXml_Dialog(LocalFirst(element), true);
  if (!Named(element, "DIALOG")) {
    ReportXmlError(element, L"QdQuestInfo::ParseXml_Dialog", __LINE__);
    return false;
  }
  tagQuestDialog dialog;
  QdQuestInfoVerifyUtil::SQuestInfoError error = MakeError();
  // A dialog is filed only after it parses, since the key used below is the number that Parse
  // fills in.
  if (!dialog.Parse(element, error)) {
    ReportXmlError(element, L"QdQuestInfo::ParseXml_Dialog", __LINE__);
    return false;
  }
  m_kDialog.emplace(dialog.iDialogID, dialog);
  return true;
}
