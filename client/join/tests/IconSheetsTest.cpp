// The program's icon slots: its UI scene loads icon sheets from the
// definitions (the resource table's row of a number names the sheet and its
// cells, an item's definition the number of its icon), and its scripts have
// the slots' drawing methods.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <string>

#include "client/app/QdStartUpRegistry.h"
#include "client/join/ClientJoin.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/ui/QdUIScene.h"
#include "client/ui/QdUIUVSpriteObject.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/render/tests/RendererFixture.h"
#include "rules/items/CItemDef.h"
#include "rules/tables/WorldRecords.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"
#include "client/join/tests/UISceneShutDown.h"

namespace {

// Resource 7: cell 2 of a sheet of 2 columns and 1 row; item 500 shows it.
class SheetDefinitions : public QdUIScriptServices {
 public:
  explicit SheetDefinitions(std::wstring kSheet) : m_kSheet(std::move(kSheet)) { m_kItem.SetResNo(7); }
  const CAbilObject* ItemDef(int32_t iItemNo) override { return iItemNo == 500 ? &m_kItem : nullptr; }
  // 9 and 10 name cells their sheets do not have (0, and 3 of 2).
  bool ResourceRow(int32_t iNo, tagTblDefRes& kRow) override {
    if (iNo != 7 && iNo != 9 && iNo != 10) return false;
    kRow.resNo = iNo;
    kRow.f2 = m_kSheet;
    const int32_t aiValues[6] = {2, 1, iNo == 7 ? 2 : iNo == 9 ? 0 : 3, 0, 0, 0};
    for (int32_t i = 0; i < 6; ++i) kRow.f4[i] = aiValues[i];
    return true;
  }

 private:
  std::wstring m_kSheet;
  CItemDef m_kItem;
};

class IconSheetsTest : public ::testing::Test {
 protected:
  IconSheetsTest() : m_kDefinitions(vtest::Wide(m_kDir / "sheet.tga")) {
    vtest::WriteFile(m_kDir / "sheet.tga", vtest::TgaBytes(80, 40, std::string(4u * 80 * 40, '\x40')));
    JoinClientParts();
    m_pkProgramServices = &UIScriptServices();
  }
  ~IconSheetsTest() override {
    RunUISceneShutDown();
    SetUIScriptServices(m_pkProgramServices);
  }

  // The services the program installed, back for the tests that follow.
  QdUIScriptServices* m_pkProgramServices = nullptr;
  vtest::ClientRenderer m_kRenderer{64, 64, false};
  vtest::TempDir m_kDir;
  SheetDefinitions m_kDefinitions;
};

TEST_F(IconSheetsTest, TheProgramsUISceneFindsSheetsByResourceAndItemNumber) {
  ASSERT_TRUE(m_kRenderer.IsReady());
  JoinClientParts();
  SetUIScriptServices(&m_kDefinitions);  // the definitions the program's services would read
  QdStartUpRegistry::Instance().Run(QdStartUpRegistry::UI_SCENE, "IconSheetsTest");
  QdUIScene* pkScene = CurrentUIScene();
  ASSERT_NE(pkScene, nullptr);
  EXPECT_TRUE(pkScene->AddIconRscByNo(7));
  EXPECT_FALSE(pkScene->AddIconRscByNo(8)) << "no row";
  EXPECT_FALSE(pkScene->AddIconRscByNo(9)) << "cell 0";
  EXPECT_FALSE(pkScene->AddIconRscByNo(10)) << "cell 3 of a 2 x 1 sheet";
  QdUIUVSpriteObject* pkSprite = pkScene->GetIconTexture(500);
  ASSERT_NE(pkSprite, nullptr);
  EXPECT_EQ(pkSprite->GetUVInfo(), XUI::SUVInfo(2, 1, 2));
  EXPECT_EQ(pkScene->GetIconTexture(501), nullptr) << "no definition";
}

TEST(IconScriptsTest, TheProgramsWindowScriptsHaveTheIconMethods) {
  JoinClientParts();
  ASSERT_TRUE(QdScripting::Init());
  {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_State* L = kGuard.GetState();
    lua_getfield(L, LUA_REGISTRYINDEX, "UIWnd");
    EXPECT_TRUE(lua_istable(L, -1));
    for (const char* pcName :
         {"DrawIcon", "DrawCursorIcon", "DrawImageIcon", "SetIconGroup", "SetBuildIconKey", "SetBuildIChannelBtn",
          "CursorToIcon", "IconToCursor", "DeleteIcon", "CallIconToolTip", "CallImageIconToolTip"}) {
      if (!lua_istable(L, -1)) break;
      lua_getfield(L, -1, pcName);
      EXPECT_TRUE(lua_iscfunction(L, -1)) << pcName;
      lua_pop(L, 1);
    }
    lua_pop(L, 1);
  }
  // The next test starts the client with a state of its own.
  QdScripting::Terminate();
}

}  // namespace
