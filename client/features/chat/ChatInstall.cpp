/*
 * Connects the chat singletons to the client's ports, hooks and registries, so that the rest of
 * the client reaches chat without naming its classes. InstallChat mostly stores callbacks, which
 * fetch the singleton when they are called. Fonts and character ranges wait for their start-up
 * stages, and the script globals wait until a Lua state is handed to RegisterChatScripts. Objects
 * handed over by address are function statics or singletons, because the receivers keep plain
 * pointers to them.
 */
#include "client/features/chat/ChatInstall.h"

#include "client/actor/ActorNameServices.h"
#include "client/app/QdClientHooks.h"
#include "client/app/QdFrameRegistry.h"
#include "client/app/QdResetRegistry.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/app/QdXmlObjectFactory.h"
#include "client/features/chat/CharacterFilterRanges.h"
#include "client/features/chat/ChatLayoutGlobals.h"
#include "client/features/chat/ChatPort.h"
#include "client/features/chat/ChatReport.h"
#include "client/features/chat/ChatWindowHost.h"
#include "client/features/chat/QdCilentFilterString.h"
#include "client/features/chat/QdEmoticonFont.h"
#include "client/features/chat/QdFontSwitchTable.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdChatWindow.h"
#include "client/features/chat/lwChatMgrClient.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/lwWString.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

// The font switch tables, then the picture fonts of the texts, each read
// from its document.
bool RegisterEmoticonFonts() {
  QdFontSwitchTable::Instance().Load("FontSwitchTable.xml");
  QdFontSwitchTable::Instance().Load("SysFontSwitchTable.xml");
  const char* const acNames[] = {"EmoticonFont",          "EmoticonFont13x13", "EmoticonFont24x24", "EmoticonFont32x32",
                                 "AchievementsTitleFont", "GIFTitleFont",      "SysEmoFont"};
  for (const char* pcName : acNames) {
    // Widening character by character is enough here because the names are plain ASCII. The same
    // name gives both the registered font name and its document, as in "GIFTitleFont" and
    // "GIFTitleFont.xml".
    const std::wstring kName(pcName, pcName + std::char_traits<char>::length(pcName));
    auto* pkFont = new QdEmoticonFont(kName, std::string(pcName) + ".xml");
    // A null return means the manager did not take the font, so it is still owned here and has to
    // be deleted.
    if (XUI::CXUI_FontManager::Instance().RegisterFont(kName, pkFont) == nullptr) delete pkFont;
  }
  return true;
}

// The script global of the definition-string warning.
void ScriptAddWarnData(int32_t iDefStringNo) { QdChatMgrClient::Instance().AddWarnDataByDefString(iDefStringNo, 1); }

// Binds into the Lua state it is given, so it must run again for any new state that is to know the
// chat globals.
void RegisterChatScripts(lua_State* L) {
  lua_tinker::def(L, "AddWarnData", &ScriptAddWarnData);
  RegisterChatLayoutGlobals(L);
  lwChatMgrClient::RegisterWrapper(L);
}

// An achievement title drawn as a picture: the character its number maps
// to in the font switch table (the low 16 bits of the code).
bool TitleGlyph(int32_t iTitleNo, uint16_t& usGlyph) {
  int32_t iCode = 0;
  // Without an entry the result is false and usGlyph keeps the caller's value, so callers must
  // test the result before using it.
  if (!QdFontSwitchTable::Instance().GetTransKey(iTitleNo, iCode)) return false;
  // A code of 0x1E005 gives the glyph 0xE005.
  usGlyph = static_cast<uint16_t>(iCode & 0xFFFF);
  return true;
}

}  // namespace

void InstallChat() {
  // Made now: its construction empties the filters the chat scripts set up.
  QdChatMgrClient::Instance();
  // Static, so that the addresses stored in the ports stay good after this function returns.
  static ChatReport kReport;
  static ChatPort kPort;
  Ports().report = &kReport;
  Ports().chat = &kPort;
  ActorNameServices::Get().titleGlyph = &TitleGlyph;
  // The creator hands out the existing manager instead of a new object, so whoever asks the
  // factory for it must not delete it. The cast gives the pointer the interface type that the
  // factory works with.
  QdXmlObjectFactory::Instance().Register(
      "CHAT_COMMAND", [] { return static_cast<QdIXmlObject*>(&QdChatMgrClient::Instance()); }, true);
  // All four document names lead to the one filter object, so their words are read into the same
  // instance that the scripts and the chat use.
  for (const char* pcDocument : {"BAD_WORD", "GOOD_WORD", "BLOCK_NICK_NAME", "IGNORE_WORD"}) {
    QdXmlObjectFactory::Instance().Register(
        pcDocument, [] { return static_cast<QdIXmlObject*>(&QdCilentFilterString::Instance()); }, true);
  }
  // The scripts' WideString:FilterString asks the chat's word lists.
  lwWString::SetFilter(&QdCilentFilterString::Instance());
  // The three receivers ignore the packet number, since each is installed for one kind of packet
  // and passes the stream straight to its reader.
  Ports().Install(EPacketReceiver::Chat,
                  [](uint16_t, Kt::Stream& kPacket) { QdChatMgrClient::Instance().RecvChat(kPacket); });
  Ports().Install(EPacketReceiver::Notice,
                  [](uint16_t, Kt::Stream& kPacket) { QdChatMgrClient::Instance().RecvSystemNotice(kPacket); });
  Ports().Install(EPacketReceiver::ChatBalloon,
                  [](uint16_t, Kt::Stream& kPacket) { QdChatMgrClient::Instance().RecvChat_InputNow(kPacket); });
  // Only registered here; the documents are read when the start-up registry runs this stage.
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::UI_SCENE, &RegisterEmoticonFonts);
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::TEXT_FILTER, &LoadCharacterFilter);
  AddScriptRegistration(&RegisterChatScripts);
  lwChatMgrClient::SetGlobalBody();
  ClientHooks().openChatInput = [] { return QdChatMgrClient::Instance().OpenChatInput(); };
  // The two frame arguments are unused: held lines are flushed by call, not by elapsed time.
  QdFrameRegistry::Instance().Add(QdFrameRegistry::CHAT,
                                  [](float, float) { QdChatMgrClient::Instance().FlushPendingLines(); });
  // Static for the same reason as the ports: the dialog side keeps its address.
  static ChatWindowHost kWindowHost;
  QdIChatDialogHost::Set(&kWindowHost);
  ClientHooks().closeChatWindow = [] { QdChatWindow::Instance().TerminateWindow(); };
  ClientHooks().moveChatWindow = [] { QdChatWindow::Instance().FollowMainWindow(); };
  // A lost connection forgets the session's chat and closes the native window.
  QdResetRegistry::Instance().Add(QdResetRegistry::CHAT, [] { QdChatMgrClient::Instance().Clear(); });
  QdResetRegistry::Instance().Add(QdResetRegistry::CHAT_WINDOW, [] {
    // A reset can come while no native window exists, so only an open one is terminated.
    if (QdChatWindow::Instance().IsOpen()) QdChatWindow::Instance().TerminateWindow();
  });
  QdShutDownRegistry::Instance().Add(QdShutDownRegistry::CHAT_LOG,
                                     [] { QdChatMgrClient::Instance().SetLogEnabled(false); });
  QdShutDownRegistry::Instance().Add(QdShutDownRegistry::CHAT_WINDOW, [] { QdChatWindow::Instance().TerminateWindow(); });
}
