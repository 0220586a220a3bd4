// The UI scene as a whole: construction, start-up, the UI description and
// shutdown.
#include "client/ui/QdUIScene.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <memory>
#include <utility>
#include <vector>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "base/util/NeutralEntries.h"
#include "base/util/NeutralRegistry.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptRegistrations.h"
#include "client/ui/QdChainAttack.h"
#include "client/ui/QdComboAdvisor.h"
#include "client/ui/QdEnergyGaugeMan.h"
#include "client/ui/Qd2DString.h"
#include "client/ui/QdActorOverlays.h"
#include "client/ui/QdBalloon.h"
#include "client/ui/QdBalloonMan.h"
#include "client/ui/QdMiniMapBase.h"
#include "client/ui/QdScreenTextureRendererData.h"
#include "client/ui/QdUIReport.h"
#include "client/ui/QdUIRenderedSpriteObject.h"
#include "client/ui/QdUIServices.h"
#include "client/ui/QdUISound.h"
#include "client/ui/QdUISpritePoolObject.h"
#include "client/ui/QdUITextPoolObject.h"
#include "client/ui/QdUIUVSpriteObject.h"
#include "client/ui/QdUIXmlSource.h"
#include "client/ui/stUIOffscreen.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdScreenBreak.h"
#include "client/world/render/QdScreenEffect.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/system/NiLogger.h"
#include "platform/win32/Registry.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/text/CXUI_Font.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

// The constructor and SetKeyHook fall back to this, so neither leaves a null hook behind.
bool DefaultKeyHook(int32_t, int32_t) { return false; }

QdUIServices& DefaultUIServices() {
  static QdUIServices kServices;
  return kServices;
}

QdUIXmlSource& DefaultXmlSource() {
  static QdUIXmlSource kSource;
  return kSource;
}

// The line number counts on through the whole program run, whichever scene is current.
void XuiLogSink(const std::wstring& kText) {
  static int32_t s_iLine = 0;
  NiLogger(21, "%d [XUI] %s", ++s_iLine, MB(kText).c_str());
}

// Passes on only calls of kind 1 that come with a window, to the services of the newest scene.
void OpenUICalled(XUI::CXUI_Wnd* pkWindow, int32_t iKind) {
  if (pkWindow && iKind == 1) TheUIScene().Services().HelpEvent("OpenUI", MB(pkWindow->ID()));
}

// Holds the prototypes from AddWindowClass until SetUpWindowLibrary registers them, in the order
// they were added. The list is shared by all scenes, and a class added after the set-up is not
// picked up by it.
std::vector<std::pair<std::wstring, std::unique_ptr<XUI::CXUI_Wnd>>>& GameWindowClasses() {
  static std::vector<std::pair<std::wstring, std::unique_ptr<XUI::CXUI_Wnd>>> s_kClasses;
  return s_kClasses;
}

// Reads the leading number and ignores what follows: "12px" gives 12, and text without a leading
// number gives 0.
int32_t DecimalOf(const std::wstring& kText) { return static_cast<int32_t>(std::wcstol(kText.c_str(), nullptr, 10)); }

int32_t DecimalOf(const char* pcText) { return pcText ? static_cast<int32_t>(std::strtol(pcText, nullptr, 10)) : 0; }

// One value of the registry key as text: 1 for text, 4 for a number, -1
// when the key has no value of that name.
int32_t ReadRegistryText(const win32::RegistryKey& kKey, const std::wstring& kName, std::wstring& kOut) {
  // Emptied first, so a caller may skip the result and test the text instead, as ReadMouseSettings
  // does for the sensitivity.
  kOut.clear();
  if (kKey.ValueCount() == 0) return -1;
  win32::RegistryValue kValue;
  for (uint32_t i = 0; kKey.EnumValue(i, 16383, 260, kValue) != win32::ERROR_NO_MORE_ITEMS; ++i) {
    if (kValue.name != kName) continue;
    if (kValue.type == win32::REG_SZ) {
      kOut = kValue.text;
      return 1;
    }
    // A value of the right name but of another type is passed over, and the search then ends in -1
    // like a missing one.
    if (kValue.type == win32::REG_DWORD) {
      kOut = std::to_wstring(kValue.number);
      return 4;
    }
  }
  return -1;
}

// The scenes that exist, in the order they were made. Never destroyed:
// scenes owned by other statics leave it at exit, in whatever order those
// go.
std::vector<QdUIScene*>& LiveUIScenes() {
  static auto* s_pkScenes = new std::vector<QdUIScene*>;
  return *s_pkScenes;
}

}  // namespace

// Returns a reference, so callers read and set the one program-wide level through it.
int32_t& QdUIScene::DrawLevel() {
  static int32_t s_iLevel = 3;
  return s_iLevel;
}

// The constructor writes its own toggle in here, so making another scene resets the switch for the
// whole program.
bool& QdUIScene::TabSwitch() {
  static bool s_bTab = true;
  return s_bTab;
}

// Without a scene the program-wide fallback serves, also after the scene
// that replaced it went.
QdUIScene& TheUIScene() {
  // The static is not named again because its constructor enters it in LiveUIScenes, which is what
  // makes back() valid below. With scenes A and B made in that order B serves, and once B is
  // destroyed A serves again.
  if (LiveUIScenes().empty()) {
    static QdUIScene kScene;
  }
  return *LiveUIScenes().back();
}

// Unlike TheUIScene this does not create the fallback, so it suits code that only asks whether a
// scene exists.
QdUIScene* CurrentUIScene() { return LiveUIScenes().empty() ? nullptr : LiveUIScenes().back(); }

// Enters the scene as the newest one and fills the overlay slots. The overlay functions set here
// reach program-wide objects and capture nothing of the scene. The order of these calls does not
// matter for drawing: QdUIOverlays runs its slots in enum order and skips the empty ones.
QdUIScene::QdUIScene()
    : QdIScene(100, 5),
      m_pkServices(&DefaultUIServices()),
      m_pkXmlSource(&DefaultXmlSource()),
      m_kTextPool([](QdUIPool<QdUITextPoolObject>& kPool) {
        // Every text object is given the pool that made it.
        return std::make_unique<QdUITextPoolObject>(XUI::CXUI_FontManager::Instance(), kPool);
      }),
      m_pfnKeyHook(&DefaultKeyHook) {
  LiveUIScenes().push_back(this);
  TabSwitch() = m_bTabToggle;
  AddScriptRegistration(&QdUISound::RegisterScript);
  m_kOverlays.SetDraw(QdUIOverlays::DRAW_TEXT_BALLOONS, [](QdRenderer* pkRenderer, NiCamera* pkCamera, float fTime) {
    g_kBalloonMan2D.Draw(pkRenderer, pkCamera, fTime);
  });
  m_kOverlays.SetUpdate(QdUIOverlays::UPDATE_COMBO_COUNTER,
                        [](float fAccumTime, float fFrameTime) { g_kChainAttack.Update(fAccumTime, fFrameTime); });
  m_kOverlays.SetDraw(QdUIOverlays::DRAW_COMBO_COUNTER,
                      [](QdRenderer* pkRenderer, NiCamera*, float) { g_kChainAttack.Draw(pkRenderer); });
  m_kOverlays.SetUpdate(QdUIOverlays::UPDATE_COMBO_ADVISOR,
                        [](float fAccumTime, float fFrameTime) { g_kComboAdvisor.Update(fAccumTime, fFrameTime); });
  m_kOverlays.SetDraw(QdUIOverlays::DRAW_COMBO_ADVISOR,
                      [](QdRenderer* pkRenderer, NiCamera*, float) { g_kComboAdvisor.Draw(pkRenderer); });
  m_kOverlays.SetUpdate(QdUIOverlays::UPDATE_ENERGY_GAUGES, [](float fAccumTime, float fFrameTime) {
    QdEnergyGaugeMan::Instance().Update(fAccumTime, fFrameTime);
  });
  m_kOverlays.SetDraw(QdUIOverlays::DRAW_ENERGY_GAUGES,
                      [](QdRenderer* pkRenderer, NiCamera*, float) { QdEnergyGaugeMan::Instance().Draw(pkRenderer); });
  m_kOverlays.SetUpdate(QdUIOverlays::UPDATE_SCREEN_BREAK,
                        [](float fAccumTime, float fFrameTime) { g_kScreenBreak.Update(fAccumTime, fFrameTime); });
  m_kOverlays.SetUpdate(QdUIOverlays::UPDATE_SCREEN_EFFECT, [](float fAccumTime, float fFrameTime) {
    ScreenEffect::QdScreenEffect::GetInstance().Update(fAccumTime, fFrameTime);
  });
  m_kOverlays.SetDraw(QdUIOverlays::DRAW_SCREEN_BREAK,
                      [](QdRenderer* pkRenderer, NiCamera*, float) { g_kScreenBreak.Draw(pkRenderer); });
  m_kOverlays.SetDraw(QdUIOverlays::DRAW_SCREEN_EFFECT, [](QdRenderer* pkRenderer, NiCamera*, float) {
    ScreenEffect::QdScreenEffect::GetInstance().Draw(pkRenderer);
  });
  RegisterActorOverlays(*this);
}

QdUIScene::~QdUIScene() {
  // The window library may be gone already: only what the scene owns goes.
  ReleaseOwned();
  std::vector<QdUIScene*>& kLive = LiveUIScenes();
  // The scene may leave from the middle of the list: the others keep their order, and the newest
  // one left stays the current scene.
  kLive.erase(std::find(kLive.begin(), kLive.end(), this));
}

// Null brings the default back. The scene keeps a plain pointer and does not delete it, so the
// caller's object must live as long as the scene uses it.
void QdUIScene::SetServices(QdUIServices* pkServices) { m_pkServices = pkServices ? pkServices : &DefaultUIServices(); }

// The list takes ownership of the prototype; a null one is dropped.
void QdUIScene::AddWindowClass(const std::wstring& kElement, std::unique_ptr<XUI::CXUI_Wnd> spPrototype) {
  if (spPrototype) GameWindowClasses().emplace_back(kElement, std::move(spPrototype));
}

void QdUIScene::SetKeyHook(KeyHook pfnHook) { m_pfnKeyHook = pfnHook ? pfnHook : &DefaultKeyHook; }

bool QdUIScene::Initialize() {
  m_bCaret = true;
  NiSourceTexture* pkWhite = QdNifMan::Instance().GetTexture("../Data/6_UI/White.dds");
  // Without the image the fill texture stays null, and Initialize still succeeds.
  m_spFillTexture = pkWhite ? new NiScreenTexture(pkWhite) : nullptr;
  // Modulating multiplies the texture by the drawing colour, so a white image takes on whatever
  // colour is drawn with it.
  if (m_spFillTexture) m_spFillTexture->SetApplyMode(NiTexturingProperty::APPLY_MODULATE);
  m_abKeyState.fill(false);
  m_uiCaretTime = 0;
  m_kMissionImageMap.clear();
  return true;
}

bool QdUIScene::LoadXmlDocument(TiXmlDocument& kDocument, const std::string& kFile) {
  return m_pkXmlSource && m_pkXmlSource->LoadFile(kDocument, kFile);
}

// Handles a node, then recurses into its next sibling; a UI element with children recurses into
// those instead, and their result becomes its own. False from any step ends the whole walk. The
// last two arguments are only handed down. A null node counts as success, so an empty description
// is no error.
bool QdUIScene::ParseXml(const TiXmlNode* pkNode, void* pvArg, bool bFlag) {
  if (!pkNode) return true;
  const TiXmlElement* pkElement = pkNode->ToElement();
  if (pkElement && std::string(pkElement->Value()) == "UI") {
    // The window library is set up by the first UI element and not by Initialize; the flag keeps a
    // later description from setting it up again.
    if (!m_bWindowLibraryReady) {
      m_bWindowLibraryReady = true;
      if (!SetUpWindowLibrary()) return false;
    }
    // Windows left open from an earlier description are closed before the new one is applied.
    XUI::CXUI_Manager::Instance().CloseAll();
    NiLogger(12, "[QdUIScene] end CloseAll\n");
  }
  if (pkElement) {
    if (std::string(pkElement->Value()) == "UI") {
      for (const TiXmlAttribute* pkAttr = pkElement->FirstAttribute(); pkAttr; pkAttr = pkAttr->Next()) {
        if (std::string(pkAttr->Name()) == "ID")
          SetID(pkAttr->Value());
        else
          QdUIReport::XmlError("QdUIScene::ParseXml", pkElement, "XmlParse: Incoreect Attr '%s'", pkAttr->Name());
      }
      if (pkElement->FirstChild()) return ParseXml(pkElement->FirstChild(), pvArg, bFlag);
    } else if (!ParseElement(*pkElement)) {
      return false;
    }
  }
  // Comments are skipped in a loop and cost no recursion. Other nodes that are not elements are
  // entered, do nothing there because pkElement is null, and lead on to their sibling.
  const TiXmlNode* pkNext = pkNode->NextSibling();
  while (pkNext && pkNext->Type() == TiXmlNode::TINYXML_COMMENT) pkNext = pkNext->NextSibling();
  return pkNext ? ParseXml(pkNext, pvArg, bFlag) : true;
}

// Handles one child of the UI element. Only FONT can return false and stop the walk; an unknown
// tag is reported and passed over, so the elements after it are still read.
bool QdUIScene::ParseElement(const TiXmlElement& kElement) {
  const std::string kName = kElement.Value();
  // Null when the element does not start with text, hence the test in every branch that uses it.
  const char* pcText = kElement.GetText();
  if (kName == "SCRIPT") {
    if (pcText) QdScripting::RunFile(pcText);
  } else if (kName == "FONT") {
    return ParseFont(kElement);
  } else if (kName == "LOCAL") {
    // The children of the node found are parsed as if they stood in place of the LOCAL element.
    // Their result is dropped, so a failure among them ends only their own walk.
    const TiXmlElement* pkChild = LOCAL_MGR::CLocal::FindLocalNode(Kt::TSingleton<LOCAL_MGR::CLocal>::Instance(),
                                                                   &kElement, "QdUIScene", false);
    if (pkChild && pkChild->FirstChild()) ParseXml(pkChild->FirstChild(), nullptr, false);
  } else if (kName == "INTERFACE") {
    // NAME and NAME_MODAL differ only in the modal argument; other attributes are ignored without
    // a report.
    for (const TiXmlAttribute* pkAttr = kElement.FirstAttribute(); pkAttr; pkAttr = pkAttr->Next()) {
      const std::string kAttr = pkAttr->Name();
      if (kAttr == "NAME" || kAttr == "NAME_MODAL")
        XUI::CXUI_Manager::Instance().Activate(UNI(pkAttr->Value()), kAttr == "NAME_MODAL", L"");
    }
  } else if (kName == "INPUT") {
    ParseInputSlots(kElement);
  } else if (kName == "MISSION_INFO") {
    if (pcText) ParseXmlForMission(pcText);
  } else if (kName == "LOADING_IMAGE_LINK") {
    if (pcText) ParseXmlForLoadingImg(pcText);
  } else if (kName == "NPC_2D_FACE") {
    if (pcText) m_pkServices->ReadNpcFaces(pcText);
  } else {
    QdUIReport::XmlError("QdUIScene::ParseXml", &kElement, "XmlParse: Incoreect Tag '%s'", kName.c_str());
  }
  return true;
}

void QdUIScene::ParseInputSlots(const TiXmlElement& kElement) {
  for (const TiXmlElement* pkSlot = kElement.FirstChildElement(); pkSlot; pkSlot = pkSlot->NextSiblingElement()) {
    if (std::string(pkSlot->Value()) != "SLOT") {
      QdUIReport::XmlError("QdUIScene::ParseXml", pkSlot, "XmlParse: Incoreect Tag '%s'", pkSlot->Value());
      continue;
    }
    // Zero and the empty text mean "not given". A KEY such as "A" also reads as 0, so its slot is
    // dropped at the end of the loop without a report.
    int32_t iKey = 0;
    std::string kScript;
    for (const TiXmlAttribute* pkAttr = pkSlot->FirstAttribute(); pkAttr; pkAttr = pkAttr->Next()) {
      const std::string kAttr = pkAttr->Name();
      if (kAttr == "KEY")
        iKey = DecimalOf(pkAttr->Value());
      else if (kAttr == "SCRIPT")
        kScript = pkAttr->Value();
      else if (kAttr != "NAME")
        QdUIReport::XmlError("QdUIScene::ParseXml", pkSlot, "XmlParse: Incoreect Attr '%s'", pkAttr->Name());
    }
    if (iKey != 0 && !kScript.empty()) m_kSlotScriptMap.emplace(iKey, kScript);
  }
}

// Makes one font from the child that fits the service region, or else from a DEFAULT child. A
// child's SERVICE_REGION must come before its SIZE and STYLE, because it decides which choice they
// fill. With the region "BB", a child marked "DEFAULT" fills kDefault, and a later one marked
// "AA/BB" fills kExact, which ends the search and wins.
bool QdUIScene::ParseFont(const TiXmlElement& kElement) {
  const TiXmlAttribute* pkFirst = kElement.FirstAttribute();
  // An element without attributes is skipped as a success. Only the first attribute is looked at
  // for the font's name.
  if (!pkFirst) return true;
  std::wstring kFontName;
  if (strcasecmp(pkFirst->Name(), "NAME") == 0) kFontName = UNI(pkFirst->Value());
  struct FontChoice {
    std::wstring face, size;
    int32_t style = 0;
  } kExact, kDefault;
  enum { STATE_NONE, STATE_EXACT, STATE_DEFAULT } eState = STATE_NONE;
  bool bExactFound = false;
  const std::wstring& kRegion = XUI::Globals().serviceRegion;
  for (const TiXmlNode* pkNode = kElement.FirstChild(); pkNode && !bExactFound; pkNode = pkNode->NextSibling()) {
    const TiXmlElement* pkChild = pkNode->ToElement();
    if (!pkChild) continue;
    const std::wstring kFace = pkChild->GetText() ? UNI(pkChild->GetText()) : std::wstring();
    for (const TiXmlAttribute* pkAttr = pkChild->FirstAttribute(); pkAttr; pkAttr = pkAttr->Next()) {
      const std::string kAttr = pkAttr->Name();
      // Looked up anew for every attribute, since SERVICE_REGION changes the state. It is null
      // until a region has matched, and size and style are then ignored.
      FontChoice* pkChoice = eState == STATE_EXACT ? &kExact : (eState == STATE_DEFAULT ? &kDefault : nullptr);
      if (kAttr == "SERVICE_REGION") {
        std::vector<std::wstring> kTokens;
        std::wstring kValue = UNI(pkAttr->Value()), kToken;
        // The added slash closes the last token, and empty tokens are dropped: "AA//BB" gives "AA"
        // and "BB".
        for (wchar_t c : kValue + L"/") {
          if (c != L'/') {
            kToken += c;
          } else if (!kToken.empty()) {
            kTokens.push_back(kToken);
            kToken.clear();
          }
        }
        // An empty value or one of slashes alone is the one case that returns false, which stops
        // the reading of the whole description.
        if (kTokens.empty()) {
          QdUIReport::MessageBox("QdUIScene::ParseXml()", "Cant find any font:\"" + MB(kFontName) + "\"");
          return false;
        }
        bool bMatched = false;
        // An exact match ends the loop, but DEFAULT does not: in "DEFAULT/BB" the exact region is
        // still found after it and takes over the state.
        for (const std::wstring& kRegionToken : kTokens) {
          if (kRegionToken == kRegion) {
            eState = STATE_EXACT;
            kExact.face = kFace;
            bMatched = bExactFound = true;
            break;
          }
          if (kRegionToken == L"DEFAULT") {
            eState = STATE_DEFAULT;
            kDefault.face = kFace;
            bMatched = true;
          }
        }
        // The child is meant for other regions, so its remaining attributes are left unread.
        if (!bMatched) break;
      } else if (kAttr == "SIZE") {
        if (pkChoice) pkChoice->size = UNI(pkAttr->Value());
      } else if (kAttr == "STYLE") {
        const std::string kStyle = pkAttr->Value();
        const int32_t iStyle = kStyle == "BOLD" ? 1 : (kStyle == "ITALIC" ? 2 : 0);
        const bool bKnown = kStyle == "NONE" || kStyle == "FS_UNDERLINE" || kStyle == "BOLD" || kStyle == "ITALIC";
        if (pkChoice && bKnown) pkChoice->style = iStyle;
      } else {
        QdUIReport::XmlError("QdUIScene::ParseXml", pkChild, "XmlParse: Incoreect Attr '%s'", pkAttr->Name());
      }
    }
    // Keeps the size and style of the next child out of kDefault. The exact state needs no reset,
    // because bExactFound ends the outer loop.
    if (eState == STATE_DEFAULT) eState = STATE_NONE;
  }
  // The two choices are not mixed: an exact child without a SIZE is not completed from the default
  // but leads to the message below.
  const FontChoice& kChoice = bExactFound ? kExact : kDefault;
  XUI::CXUI_Font* pkFont = nullptr;
  if (!kChoice.face.empty() && !kChoice.size.empty())
    pkFont = XUI::CXUI_FontManager::Instance().CreateFont(kFontName, kChoice.face, DecimalOf(kChoice.size));
  if (pkFont)
    pkFont->SetStyle(kChoice.style);
  else if (kChoice.face.empty() || kChoice.size.empty())
    QdUIReport::MessageBox("QdUIScene::ParseXml()", "Can't find '" + MB(kFontName) + "' Default Font :");
  return true;
}

// Initialises the window library with this scene as its resource manager, renderer, hot-key
// modifier and text table; Terminate takes those pointers back. A false from any step reaches
// ParseXml and stops the parse.
bool QdUIScene::SetUpWindowLibrary() {
  XUI::tagXUIInitDesc kDesc;
  kDesc.resourceManager = this;
  kDesc.renderer = this;
  kDesc.mediaPlayer = &QdUISound::Instance();
  kDesc.hotKeyModifier = this;
  kDesc.textTable = this;
  kDesc.scriptHook = &QdUIScene::ScriptCallback;
  kDesc.cursorClickHook = &QdUIScene::OnDropIconToNowhere;
  kDesc.textLinkHook = &QdUIScene::OnTextLinkClick;
  kDesc.translateKeyHook = &QdUIScene::TranslateKey;
  kDesc.uniqueWindowErrorHook = &QdUIScene::OnUniqueWindowError;
  kDesc.logSink = &XuiLogSink;
  kDesc.gameWindow = m_pkServices->MainWindow();
  kDesc.instance = m_pkServices->ModuleInstance();
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  if (!kManager.Init(kDesc, false)) return false;
  kManager.SetCallHook(&OpenUICalled);
  ReadMouseSettings();
  // Done once Init has succeeded and before CreateConfig. The prototypes are passed by reference
  // and stay in the list.
  for (auto& kClass : GameWindowClasses()) kManager.RegistCustomType(kClass.first, *kClass.second);
  if (!LoadUIPath("UIPath.xml")) return false;
  NiLogger(12, "[QdUIScene] Start XUIMgr.BuildXUI\n");
  if (!kManager.CreateConfig()) return false;
  NiLogger(12, "[QdUIScene] end XUIMgr.BuildXUI\n");
  NiLogger(12, "[QdUIScene] end BuildXUI\n");
  return true;
}

void QdUIScene::ReadMouseSettings() {
  win32::RegistryKey kKey;
  // Without the key the library keeps the mouse settings it has.
  if (kKey.Open(L"Control Panel\\Mouse") != win32::ERROR_SUCCESS) return;
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  std::wstring kSpeed, kWidth, kHeight, kSensitivity;
  if (ReadRegistryText(kKey, L"DoubleClickSpeed", kSpeed) > 0)
    kManager.SetDoubleClickTime(static_cast<uint32_t>(DecimalOf(kSpeed)));
  // Both values are needed. They are halved from a full width and height to a distance either
  // side: 4 becomes 2, and 5 also becomes 2.
  if (ReadRegistryText(kKey, L"DoubleClickWidth", kWidth) > 0 &&
      ReadRegistryText(kKey, L"DoubleClickHeight", kHeight) > 0)
    kManager.SetDoubleClickRange(POINT3INT(DecimalOf(kWidth) / 2, DecimalOf(kHeight) / 2, 0));
  // The result can be ignored because a missing value leaves the text empty, which selects 10
  // below.
  ReadRegistryText(kKey, L"MouseSensitivity", kSensitivity);
  kManager.SetMouseSensitivity(kSensitivity.empty() ? 10 : DecimalOf(kSensitivity));
}

void QdUIScene::Terminate() {
  ReleaseOffscreenTextures();
  ReleaseOwned();
  // The windows go after the scene: what they hold of it is gone already,
  // and they must not hand it back.
  XUI::CXUI_Globals& kLibrary = XUI::Globals();
  // Cleared only where the library still points at this scene, so another scene that has taken
  // over a role keeps it.
  if (kLibrary.resourceManager == this) kLibrary.resourceManager = nullptr;
  if (kLibrary.renderer == this) kLibrary.renderer = nullptr;
  if (kLibrary.hotKeyModifier == this) kLibrary.hotKeyModifier = nullptr;
  if (kLibrary.textTable == this) kLibrary.textTable = nullptr;
}

// Runs from Terminate and again from the destructor, so whatever is deleted here must also be
// cleared or set to null; a pointer left behind would be deleted twice.
void QdUIScene::ReleaseOwned() {
  for (std::unique_ptr<QdBalloon>& spBalloon : m_aspImeToolTip) spBalloon.reset();
  m_spDebugText.reset();
  for (auto& kEntry : m_kOffscreenMap) delete kEntry.second;
  m_kOffscreenMap.clear();
  // Emptied before the icons, pooled texts and minimaps are deleted, as the list is fed with plain
  // pointers to draw objects.
  ClearDrawList();
  m_spFillTexture = nullptr;
  DeleteCreatedObjects();
  for (auto& kEntry : m_kIconMap) {
    // Fetched before the icon is deleted, since it cannot be asked afterwards. The renderer data
    // goes next, and the reference is dropped last because that may delete the texture.
    NiScreenTexture* pkScreen = kEntry.second->GetScreenTexture();
    delete kEntry.second;
    if (pkScreen) {
      QdScreenTextureRendererData::Release(*pkScreen);
      pkScreen->DecRefCount();
    }
  }
  m_kIconMap.clear();
  m_kIconPoolMap.clear();
  // Deletes the texts still handed out as well as the free ones, so no pointer from Take may be
  // used after this.
  m_kTextPool.Clear();
  for (auto& kEntry : m_kMiniMapContainer) delete kEntry.second;
  m_kMiniMapContainer.clear();
  m_kMiniMapsDrawn.clear();
  m_spOffscreenTarget = nullptr;
}

// Pairs the name of a setter with true while what it sets is missing. SetIconLookups counts as
// missing when either of its two lookups is.
std::vector<std::string> QdUIScene::NeutralEntries() const {
  return neutral::Defaulted(
      {{"SetMiniMapFactory", !m_kMiniMapFactory}, {"SetIconLookups", !m_kIconRows || !m_kItemIcons}});
}

// The program's UI scene; nothing without one.
NEUTRAL_TABLE(QdUIScene, "QdUIScene", [] {
  // Asks CurrentUIScene because TheUIScene would create the fallback scene just to be listed.
  const QdUIScene* pkScene = CurrentUIScene();
  return pkScene != nullptr ? pkScene->NeutralEntries() : std::vector<std::string>();
});
