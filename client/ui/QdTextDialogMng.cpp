/*
 * Loads text dialogs by number and shows one through a host when a script calls CallTextDialog.
 * ReadDialog admits a dialog only with exactly one body text, and Show relies on that. Show
 * gathers the speaker's name, the texts and the pictures into a request and passes it to the host
 * together with the stored dialog. The host has to be set before a script calls.
 */
#include "client/ui/QdTextDialogMng.h"

#include <tinyxml.h>

#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/ui/XmlDefinitionReload.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/ui/QdUIReport.h"
#include "rules/quest/QdQuestInfoVerifyUtil.h"
#include "rules/tables/DefString.h"
#include "client/world/objects/ClientServices.h"

namespace {

constexpr char kReader[] = "QdTextDialogMng::ParseXml";

// Types 1, 5 and 102 are all stored as the one text dialog type; other types pass unchanged.
int32_t RemappedType(int32_t type) {
  return (type == 1 || type == 5 || type == 102) ? QdTextDialogMng::kTextDialogType : type;
}

}  // namespace

QdTextDialogMng& QdTextDialogMng::Instance() { return Kt::TSingleton<QdTextDialogMng>::Instance(); }

bool QdTextDialogMng::ParseXml(const TiXmlNode* pkNode, void*, bool) {
  if (!pkNode) return false;
  for (const TiXmlElement* pkDialog = pkNode->FirstChildElement("DIALOG"); pkDialog;
       pkDialog = pkDialog->NextSiblingElement()) {
    if (!ReadDialog(pkDialog)) return false;
  }
  return true;
}

// False, shown at once, when the dialog cannot be used: the load stops there
// and the dialogs read before it stay.
bool QdTextDialogMng::ReadDialog(const TiXmlElement* pkElement) {
  QdTextDialog kDialog;
  QdQuestInfoVerifyUtil::SQuestInfoError kError("TextDialogs.xml", 0);
  if (!kDialog.Parse(pkElement, kError)) {
    QdUIReport::XmlError(kReader, pkElement, "Can't read TextDialog: %s", MB(kError.kMessage.c_str()).c_str());
    return false;
  }
  kDialog.iType = RemappedType(kDialog.iType);
  // Without a readable TITLE the title number stays 0.
  int iTitle = 0;
  pkElement->QueryIntAttribute("TITLE", &iTitle);
  kDialog.iTitle = iTitle;
  // Show takes the front of this list unchecked, so an empty one must not get into the map.
  if (kDialog.kTextList.size() != 1) {
    QdUIReport::MessageBox("Error", "Can't Dialog[ID: " + std::to_string(kDialog.iDialogID) + "] Body Text count: " +
                                        std::to_string(kDialog.kTextList.size()) + " ........ support only 1 count");
    return false;
  }
  // Copied before the move below, as the message for a duplicate still needs the number.
  const int32_t iNumber = kDialog.iDialogID;
  if (!m_kDialogs.emplace(iNumber, std::move(kDialog)).second) {
    QdUIReport::MessageBox("Error",
                           "Can't insert TextDialog ID: " + std::to_string(iNumber) + " ........ maybe duplicate ID");
    return false;
  }
  return true;
}

// The pointer stays good while more dialogs are read, since map entries do not move, but not past
// Reload.
const QdTextDialog* QdTextDialogMng::Find(int32_t number) const {
  auto found = m_kDialogs.find(number);
  return found == m_kDialogs.end() ? nullptr : &found->second;
}

void QdTextDialogMng::Reload() {
  // Without this, every dialog read again would count as a duplicate and stop the load.
  m_kDialogs.clear();
  ReloadXmlDefinition("TEXT_DIALOG");
}

void QdTextDialogMng::Show(int32_t number, const Kt::GUID& kCharacter, QdTextDialogHost& kHost) const {
  const QdTextDialog* pkDialog = Find(number);
  if (!pkDialog) {
    QdUIReport::MessageBox("Error", "Can't Find TextDialog ID: " + std::to_string(number));
    return;
  }
  const tagQuestDialogText& kBody = pkDialog->kTextList.front();
  QdTextDialogRequest kRequest;
  kRequest.kCharacter = kCharacter;
  kRequest.iType = pkDialog->iType;
  // The first source that is set wins. With iStringName 0, iTextName 120 and iMovieNo 7 the name
  // is text 120 and the movie number is not passed on. A string number that is not found leaves
  // the name empty and the dialog is still shown; the character is looked up only when all three
  // are 0.
  if (kBody.iStringName != 0) {
    const std::wstring* pkName = nullptr;
    if (GetDefString(kBody.iStringName, pkName)) kRequest.kName = *pkName;
  } else if (kBody.iTextName != 0) {
    kRequest.kName = TTW(kBody.iTextName);
  } else if (kBody.iMovieNo != 0) {
    kRequest.iMovieNo = kBody.iMovieNo;
  } else if (!kHost.FindPilotName(kCharacter, kRequest.kName)) {
    QdUIReport::MessageBox("Error",
                           "Can't Find NPC GUID: " + MB(kCharacter.str()) + " ............ Can't show Dialog Name");
    return;
  }
  kRequest.kTitle = TTW(pkDialog->iTitle);
  kRequest.kBody = TTW(kBody.iTextNo);
  kRequest.kFace = kBody.kFace;
  kRequest.iFaceAni = kBody.iFaceAni;
  kRequest.kCenterModel = kBody.kCenterModel;
  kRequest.kStitchImageID = kBody.kStitchImageID;
  // The host gets a reference to the stored dialog, which Reload destroys.
  kHost.ShowFullScreenDialog(kRequest, *pkDialog);
}

void CallTextDialog(int32_t number, lwGUID kCharacter) {
  QdTextDialogMng& kDialogs = QdTextDialogMng::Instance();
  if (!kDialogs.GetHost()) {
    client::AssertLine("CallTextDialog", __LINE__, "pkHost");
    return;
  }
  kDialogs.Show(number, kCharacter.GetGUID(), *kDialogs.GetHost());
}

void RegistTextDialogScript(lua_State* L) { lua_tinker::def(L, "CallTextDialog", &CallTextDialog); }
