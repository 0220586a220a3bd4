/*
 * Translates between the keywords of the event XML and the numbers kept in the records, and
 * collects load errors until DisplayResult logs them. Three constant tables serve both directions,
 * by keyword while parsing and by number for value checks and messages. The error list is shared
 * by the whole process, so a report covers everything added since the previous one, from whichever
 * event or document.
 */
#include "rules/events/QdWorldEventUtil.h"

#include <tinyxml.h>

#include <vector>

#include "rules/events/QdWorldEvent.h"
#include "rules/tables/TableLog.h"
#include "rules/units/RuleLog.h"

namespace {

struct SKeyword {
  int32_t number;
  const char* keyword;
  bool needsValue;
  // Bit mask of the places where the keyword is allowed; it is looked at only when a caller passes
  // a non-zero mask.
  uint8_t usage;
};

// Rows are found by comparing, not by index, so their order is free, but the numbers must match
// the WETT_ constants that the event code tests. Usage 255 matches any non-zero mask, while
// MOVE_UNIT with 2 is not found under mask 1.
constexpr SKeyword kTargetTypes[] = {
    {1, "WORLD_EVENT", false, 255},        {2, "CLIENT_OBJECT", false, 255},
    {3, "TRIGGER", false, 255},            {4, "MON_REGEN_POINT", false, 255},
    {5, "MON_REGEN_GROUP", false, 255},    {11, "OBJECT_REGEN_GROUP", false, 255},
    {6, "OBJECT_REGEN_POINT", false, 255}, {7, "SUMMON_NPC_REGEN_POINT", false, 255},
    {8, "ITEM", false, 1},                 {9, "QUEST", false, 1},
    {10, "MON_EFFECT", false, 1},          {12, "MOVE_UNIT", false, 2},
    {13, "ALIVE_UNIT", false, 1},          {14, "UNIT_LEVEL", false, 1},
    {15, "INDUN_STATE", false, 1},         {16, "EVENT_GROUND_STATE", false, 1},
};

// Looked up with mask 0, so the usage column has no effect here or in kActionTypes.
constexpr SKeyword kConditionTypes[] = {
    {1, "STATUS", true, 0},    {2, "ENTER", false, 0},     {3, "LEAVE", false, 0},
    {4, "ACTION", false, 0},   {5, "EQUAL", true, 0},      {6, "HAVE", true, 0},
    {7, "OVER", true, 0},      {8, "LESS", true, 0},       {9, "INTERVAL", true, 0},
    {10, "ACT_AFTER_TIME", true, 0}, {11, "ING", true, 0}, {12, "END", true, 0},
};

constexpr SKeyword kActionTypes[] = {
    {1, "STATUS", true, 0}, {2, "ENABLE", true, 0}, {3, "SHOW", true, 0},
    {6, "ACTIVE", true, 0}, {4, "REMOVE", false, 0}, {5, "SCRIPT", false, 0},
};

// The whole keyword must match, in the same case. An unknown keyword and one the mask does not
// allow both give null.
template <size_t N>
const SKeyword* ByKeyword(const SKeyword (&table)[N], const std::string& keyword, uint8_t usage) {
  for (const SKeyword& row : table) {
    if (keyword == row.keyword && (usage == 0 || (row.usage & usage) != 0)) return &row;
  }
  return nullptr;
}

template <size_t N>
const SKeyword* ByNumber(const SKeyword (&table)[N], int32_t number) {
  for (const SKeyword& row : table) {
    if (row.number == number) return &row;
  }
  return nullptr;
}

// No lock: events are read by one thread at a time.
std::vector<SWorldEventError>& Errors() {
  // Allocated once and never freed, so no destructor runs at exit and errors can still be added
  // during static destruction.
  static std::vector<SWorldEventError>& list = *new std::vector<SWorldEventError>;
  return list;
}

}  // namespace

// out keeps its earlier value when the keyword is refused.
bool QdWorldEventUtil::GetTargetTypeID(const std::string& keyword, uint8_t usage, int32_t& out) {
  const SKeyword* row = ByKeyword(kTargetTypes, keyword, usage);
  if (row != nullptr) out = row->number;
  return row != nullptr;
}

std::string QdWorldEventUtil::GetTargetTypeName(int32_t type) {
  const SKeyword* row = ByNumber(kTargetTypes, type);
  return row != nullptr ? row->keyword : "Unknown";
}

bool QdWorldEventUtil::GetConditionTypeID(const std::string& keyword, int32_t& out) {
  const SKeyword* row = ByKeyword(kConditionTypes, keyword, 0);
  if (row != nullptr) out = row->number;
  return row != nullptr;
}

// A number without a row needs no value.
bool QdWorldEventUtil::IsConditionNeedValue(int32_t type) {
  const SKeyword* row = ByNumber(kConditionTypes, type);
  return row != nullptr && row->needsValue;
}

std::string QdWorldEventUtil::GetConditionTypeName(int32_t type) {
  const SKeyword* row = ByNumber(kConditionTypes, type);
  return row != nullptr ? row->keyword : "";
}

bool QdWorldEventUtil::GetActionTypeID(const std::string& keyword, int32_t& out) {
  const SKeyword* row = ByKeyword(kActionTypes, keyword, 0);
  if (row != nullptr) out = row->number;
  return row != nullptr;
}

bool QdWorldEventUtil::IsActionNeedValue(int32_t type) {
  const SKeyword* row = ByNumber(kActionTypes, type);
  return row != nullptr && row->needsValue;
}

std::string QdWorldEventUtil::GetActionTypeName(int32_t type) {
  const SKeyword* row = ByNumber(kActionTypes, type);
  return row != nullptr ? row->keyword : "Unknown";
}

void QdWorldEventUtil::AddError(const SWorldEventError& error) {
  Errors().push_back(error);
}

// Puts the place before the message, for example Docu[map.xml] Row[12] Column[5] Element[ACTION]
// WorldEvent ID[7] Target ID is empty. Either part is left out when its pointer is null.
void QdWorldEventUtil::AddError(const std::wstring& message, const QdWorldEvent* event, const TiXmlNode* node) {
  SWorldEventError error;
  if (node != nullptr) {
    const TiXmlDocument* document = node->GetDocument();
    error.Text << L"Docu[" << (document != nullptr && document->Value() != nullptr ? document->Value() : "")
               << L"] Row[" << node->Row() << L"] Column[" << node->Column() << L"] Element["
               << (node->Value() != nullptr ? node->Value() : "") << L"] ";
  }
  if (event != nullptr) error.Text << L"WorldEvent ID[" << event->WorldEventID << L"] ";
  error.Text << message;
  AddError(error);
}

bool QdWorldEventUtil::DisplayResult() {
  std::vector<SWorldEventError> errors;
  // Taking the whole list first empties the shared one, so an error is shown once and a second
  // call returns true unless new errors came in.
  errors.swap(Errors());
  if (errors.empty()) return true;
  tablelog::Post(tablelog::kCautionLog, 1, "QdWorldEventUtil::DisplayResult", __LINE__,
                 L"------------------ WorldEvent Error Display Start ------------------");
  for (const SWorldEventError& error : errors) rulelog::PostText(tablelog::kCautionLog, 1, error.Text);
  tablelog::Post(tablelog::kCautionLog, 1, "QdWorldEventUtil::DisplayResult", __LINE__,
                 L"------------------  WorldEvent Error Display End  ------------------");
  return false;
}
