#pragma once
// The one-page conversations of non-player characters outside quests, read
// from "TextDialogs.xml" and shown in the full-screen quest dialog. A bad
// dialog is reported and skipped; the rest of the file still loads.
#include <cstdint>
#include <map>
#include <string>

#include "base/text/GUID.h"
#include "client/app/QdIXmlObject.h"
#include "client/script/lwGUID.h"
#include "rules/quest/tagQuestDialog.h"

struct lua_State;

// A dialog of the file: the quest-dialog record with its title text.
struct QdTextDialog : tagQuestDialog {
  int32_t iTitle = 0;
};

// What a text dialog hands to the full-screen dialog.
struct QdTextDialogRequest {
  Kt::GUID kCharacter;
  int32_t iType = 0;
  std::wstring kName;
  int32_t iMovieNo = 0;
  std::wstring kTitle;
  std::wstring kBody;
  std::wstring kFace;
  int32_t iFaceAni = 0;
  std::wstring kCenterModel;
  std::wstring kStitchImageID;
};

// The pilots and the full-screen dialog, as the text dialogs reach them.
class QdTextDialogHost {
 public:
  virtual ~QdTextDialogHost() = default;
  // False when no pilot has the GUID.
  virtual bool FindPilotName(const Kt::GUID& kGuid, std::wstring& kName) = 0;
  virtual void ShowFullScreenDialog(const QdTextDialogRequest& kRequest, const QdTextDialog& kDialog) = 0;
};

class QdTextDialogMng : public QdIXmlObject {
 public:
  // Menu, prolog-like and board kinds that text dialogs show alike.
  static constexpr int32_t kTextDialogType = 10000;

  static QdTextDialogMng& Instance();

  bool ParseXml(const TiXmlNode* pkNode, void* pvArgument = nullptr, bool bUtf8 = false) override;
  const QdTextDialog* Find(int32_t number) const;
  void Reload();
  // Shows the dialog through the host; a missing dialog or speaker is shown
  // in a message box and nothing else.
  void Show(int32_t number, const Kt::GUID& kCharacter, QdTextDialogHost& kHost) const;
  // The pilots and full-screen dialog of the client; not owned, null until
  // they stand.
  void SetHost(QdTextDialogHost* pkHost) { m_pkHost = pkHost; }
  QdTextDialogHost* GetHost() const { return m_pkHost; }

 private:
  bool ReadDialog(const TiXmlElement* pkElement);

  std::map<int32_t, QdTextDialog> m_kDialogs;
  QdTextDialogHost* m_pkHost = nullptr;
};

// The script global and native entry: shows the dialog of the number for
// the character through the manager's host.
void CallTextDialog(int32_t number, lwGUID kCharacter);
void RegistTextDialogScript(lua_State* L);
