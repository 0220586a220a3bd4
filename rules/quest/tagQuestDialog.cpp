/*
 * Reads a dialog element into a kind, a number, text pages and answers. Parse takes the kind and
 * number from the attributes and passes each child to ParseSub, which adds a page for BODY, an
 * answer for SELECT, and for LOCAL calls itself on the child picked for the current locale. A
 * wrong attribute value is reported and reading goes on with a fallback, but an unknown element
 * ends the parse with false.
 */
#include "rules/quest/tagQuestDialog.h"

#include <tinyxml.h>

#include <list>
#include <vector>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "rules/quest/QuestText.h"
#include "rules/skills/TextFunctions.h"

namespace {

using QdQuestInfoVerifyUtil::AddParseError;

using questtext::Named;
using questtext::Wide;

}  // namespace

void tagQuestSelect::Set(const std::wstring& type, int32_t selectId, int32_t textNo,
                         QdQuestInfoVerifyUtil::SQuestInfoError& error) {
  iSelectID = selectId;
  iTextNo = textNo;
  if (type == L"ACCEPT") {
    iType = kAccept;
  } else if (type == L"REJECT") {
    iType = kReject;
  } else if (type == L"COMPLETE") {
    iType = kComplete;
  } else {
    // The number and text are already stored, so the answer stays usable as a normal one. A normal
    // answer is written by leaving TYPE out, since any text not listed above is reported.
    iType = kNormal;
    AddParseError(error, L"tagQuestSelect::Set", __LINE__,
                  Kt::vstring(L"wrong Dialog SELECT TYPE[") << type << L"], SelectID[" << selectId << L"] TTW["
                                                            << textNo << L"]");
  }
}

void tagQuestDialog::Set(const std::wstring& type, int32_t dialogId, QdQuestInfoVerifyUtil::SQuestInfoError& error) {
  struct SKind {
    const wchar_t* text;
    int32_t kind;
  };
  // The codes have gaps and are stored as they stand in iType. Kind 1 is missing because it is
  // what a dialog without TYPE gets.
  static const SKind kKinds[] = {{L"PROLOG", 2},  {L"COMPLETE", 3},        {L"INFO", 4},   {L"MENU", 5},
                                 {L"WANTED", 100}, {L"WANTED_COMPLETE", 101}, {L"BOARD", 112}, {L"MOVIE", 115}};
  iDialogID = dialogId;
  for (const SKind& kind : kKinds) {
    if (type == kind.text) {
      iType = kind.kind;
      return;
    }
  }
  iType = 1;
  AddParseError(error, L"tagQuestDialog::Set", __LINE__,
                Kt::vstring(L"wrong DIALOG TYPE[") << type << L"], DialogID[" << dialogId << L"]");
}

void tagQuestDialog::Clear() {
  iType = 0;
  iDialogID = 0;
  kTextList.clear();
  kSelectList.clear();
}

// Pages and answers are added to the ones already held, so an object that is used again needs
// Clear first. When a child fails, what the earlier children added stays in place.
bool tagQuestDialog::Parse(const TiXmlElement* element, QdQuestInfoVerifyUtil::SQuestInfoError& error) {
  if (element == nullptr) return false;
  const int32_t id = SafeAtoi(element->Attribute("ID"));
  const char* type = element->Attribute("TYPE");
  if (type != nullptr) {
    Set(Wide(type), id, error);
  } else {
    // A missing TYPE is normal and is not reported, unlike an unknown one.
    iType = 1;
    iDialogID = id;
  }
  for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
       child = child->NextSiblingElement()) {
    if (!ParseSub(child, error, false)) return false;
  }
  return true;
}

bool tagQuestDialog::ParseSub(const TiXmlElement* element, QdQuestInfoVerifyUtil::SQuestInfoError& error,
                              bool noElement) {
  // noElement is the result for a null element, so the caller decides whether having nothing to
  // read is a failure.
  if (element == nullptr) return noElement;
  if (Named(element, "BODY")) {
    ParseBody(element, error);
    return true;
  }
  if (Named(element, "SELECT")) {
    const int32_t id = SafeAtoi(element->Attribute("ID"));
    const int32_t text = SafeAtoi(element->Attribute("TEXT"));
    // The answer starts as a normal one; Set replaces the kind only when a TYPE is given.
    tagQuestSelect select(tagQuestSelect::kNormal, id, text);
    if (const char* type = element->Attribute("TYPE")) select.Set(Wide(type), id, text, error);
    AddSelect(select);
    return true;
  }
  if (Named(element, "LOCAL")) {
    const LOCAL_MGR::CLocal& locale = Kt::TSingleton<LOCAL_MGR::CLocal>::Instance();
    // Passing true lets a LOCAL element for which the lookup gives null be skipped without failing
    // the dialog. The child that is found may be a BODY, a SELECT or another LOCAL.
    return ParseSub(LOCAL_MGR::CLocal::FindLocalChildElement(locale, element, false), error, true);
  }
  AddParseError(error, L"tagQuestDialog::ParseSub", __LINE__,
                Kt::vstring(L"wrong xml Element[") << element->Value() << L"]");
  return false;
}

void tagQuestDialog::ParseBody(const TiXmlElement* element, QdQuestInfoVerifyUtil::SQuestInfoError& error) {
  tagQuestDialogText page(SafeAtoi(element->Attribute("TEXT")));
  page.kFace = Wide(element->Attribute("FACE"));
  page.iFaceAni = SafeAtoi(element->Attribute("FACE_ANI"));
  page.kCenterModel = Wide(element->Attribute("CENTER_MODEL"));
  page.iTextName = SafeAtoi(element->Attribute("TEXT_NAME"));
  page.iStringName = SafeAtoi(element->Attribute("STRING_NAME"));
  page.kStitchImageID = Wide(element->Attribute("STITCH_IMAGE_ID"));
  page.iMovieNo = SafeAtoi(element->Attribute("MOVIE_NO"));
  // The position is optional. "1.5/0/3" gives the point 1.5, 0, 3; with two or four pieces the
  // error is reported and kCamPos keeps its default.
  if (const char* camera = element->Attribute("CAM_POS")) {
    std::list<std::string> pieces;
    SplitString(std::string(camera), pieces, "/");
    // The splitter fills a list, which is copied to a vector so that the pieces can be counted and
    // indexed.
    const std::vector<std::string> items(pieces.begin(), pieces.end());
    if (items.size() == 3 && !items[0].empty()) {
      page.kCamPos = POINT3(AtofString(items[0]), AtofString(items[1]), AtofString(items[2]));
    } else {
      AddParseError(error, L"tagQuestDialog::ParseSub", __LINE__,
                    Kt::vstring(L"wrong CAMERA POS X/Y/Z [") << camera << L"], DialogID[" << iDialogID
                                                             << L"] TextNo[" << page.iTextNo << L"]");
    }
  }
  // The page is added even after a wrong camera position, so the dialog does not lose its text.
  AddText(page);
}
