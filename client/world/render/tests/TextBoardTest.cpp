// Text board textures: each board gets its own rendered texture with its
// text centred across it; boards without texture coordinates get the
// quad's four corners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/script/InterfaceText.h"
#include "client/world/render/DrawWorkflow.h"
#include "client/world/render/QdBatchRenderExtraData.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/RenderStateTagExtraData.h"
#include "client/world/render/TextBoardTextures.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiRenderedTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/system/NiFixedString.h"
#include "xui/text/CXUI_2DString.h"
#include "xui/text/CXUI_Font.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

using Lumvexa::Renderer::TextBoardTextures;

// One noted DrawToBuffer call, with the text and font that the string held at that moment.
struct BoardDraw {
  std::wstring kText;
  int32_t x, y;
  uint32_t uiColor, uiOutline;
  XUI::CXUI_Font* pkFont;
};

// The strings are made by a plain function pointer that carries no test context, so their draws go
// to one shared list. The fixture empties it before each test.
std::vector<BoardDraw>& BoardDraws() {
  static std::vector<BoardDraw> s_kDraws;
  return s_kDraws;
}

// Lays a text out 10 pixels a character; draws are noted.
class BoardString : public XUI::CXUI_2DString {
 public:
  // Text and font come from the last SetText, while position and colours are this call's
  // arguments.
  void DrawToBuffer(void*, int32_t x, int32_t y, uint32_t uiColor, uint32_t uiOutline, bool, uint32_t) override {
    BoardDraws().push_back({m_kText, x, y, uiColor, uiOutline, m_pkFont});
  }
  void SetStyledText(const XUI::CXUI_Style_String&, int32_t, bool) override {}
  void SetText(const XUI::tagTextStyle& kStyle, const std::wstring& kText, int32_t, bool) override {
    m_kText = kText;
    m_pkFont = kStyle.pFont;
  }
  void SetTypingEffect(bool) override {}
  void StartTypingEffect() override {}
  // The width follows the text, so expected positions can be worked out by hand: "House" is 5 x 10
  // = 50 pixels wide, and the height is 12 for any text.
  POINT2 GetSize() override { return POINT2(static_cast<int32_t>(m_kText.size()) * 10, 12); }

 private:
  std::wstring m_kText;
  XUI::CXUI_Font* m_pkFont = nullptr;
};

XUI::CXUI_2DString* MakeBoardString(const XUI::CXUI_Style_String&) { return new BoardString; }

// A 4-vertex quad, with texture coordinates when asked; or a triangle.
NiTriShape* BoardShape(uint16_t usVertices, bool bCoordinates) {
  // The braces zero the arrays, so all coordinates start at (0, 0). The first one is then set to
  // (0.25, 0.75), a mark that would be lost if the shape's own coordinates were replaced.
  auto* pkVertices = new NiPoint3[usVertices]{};
  auto* pkUVs = bCoordinates ? new NiPoint2[usVertices]{} : nullptr;
  if (pkUVs) pkUVs[0] = NiPoint2(0.25f, 0.75f);
  // There is a single triangle whatever the vertex count, so what makes a shape a quad in these
  // tests is its four vertices.
  auto* pkShape = new NiTriShape(new NiTriShapeData(usVertices, pkVertices, nullptr, nullptr, pkUVs, bCoordinates ? 1 : 0,
                                                    0, 1, new uint16_t[3]{0, 1, 2}));
  pkShape->Update(0.0f);
  return pkShape;
}

// m_kBoards is built from the renderer's wrapper, so m_kRenderer has to be declared before it;
// that order also destroys the boards first.
class TextBoardTest : public ::testing::Test {
 protected:
  TextBoardTest() : m_kRenderer(64, 64, false), m_kBoards(&m_kRenderer.Wrapper()) {
    XUI::CXUI_FontManager::Instance().Init(&MakeBoardString, nullptr);
    BoardDraws().clear();
  }
  // The font manager is shared beyond this test, so the string maker is taken out again.
  ~TextBoardTest() override { XUI::CXUI_FontManager::Instance().Init(nullptr, nullptr); }
  // Renders the waiting boards inside an open frame, which they need: the next test calls
  // RenderAll without one and gets nothing.
  void RenderAll() {
    NiTexture::FormatPrefs kPrefs;
    kPrefs.m_eAlphaFmt = 2;
    ASSERT_TRUE(m_kRenderer.Wrapper().BeginFrame());
    m_kBoards.RenderAll(m_kRenderer.Renderer(), kPrefs, true, NiColorA(47 / 255.0f, 28 / 255.0f, 11 / 255.0f, 0), 7);
    m_kRenderer.Wrapper().EndFrame();
    m_kRenderer.Wrapper().DisplayFrame();
  }

  vtest::ClientRenderer m_kRenderer;
  TextBoardTextures m_kBoards;
  XUI::CXUI_Font m_kFirstFont{L"first"};
  XUI::CXUI_Font m_kSecondFont{L"second"};
};

TEST_F(TextBoardTest, EachBoardGetsItsOwnTextureWithTheTextCentred) {
  m_kBoards.SetStyle(&m_kFirstFont, 9, 256, 32, NiColorA(1, 0, 0, 1), NiColorA(0, 0, 0, 0));
  // The second call replaces size, top and colours but not the font. The checks below expect a
  // width of 128, a top of 5 and green, yet still m_kFirstFont.
  m_kBoards.SetStyle(&m_kSecondFont, 5, 128, 32, NiColorA(0, 1, 0, 1), NiColorA(0, 0, 0, 0));
  NiPointer<NiTriShape> spHouse = BoardShape(4, false);
  NiPointer<NiTriShape> spShop = BoardShape(4, true);
  NiPointer<NiTriShape> spLong = BoardShape(4, false);
  ASSERT_TRUE(m_kBoards.AddBoard(m_kRenderer.Renderer(), spHouse, L"House"));
  // An empty text is accepted, and the board shows EMPTY_BOARD_TEXT in its place.
  ASSERT_TRUE(m_kBoards.AddBoard(m_kRenderer.Renderer(), spShop, L""));
  // Twenty characters take 200 pixels on a texture of 128, so centring gives (128 - 200) / 2 =
  // -36. The start must not be held at zero.
  ASSERT_TRUE(m_kBoards.AddBoard(m_kRenderer.Renderer(), spLong, std::wstring(20, L'x')));
  RenderAll();
  // Rendering uses up the waiting list, which is why the second RenderAll at the end adds no
  // draws.
  EXPECT_EQ(m_kBoards.GetPendingCount(), 0u);
  ASSERT_EQ(BoardDraws().size(), 3u);
  // 128 - 5 x 10 over 2; the second style's top and colour; the first font.
  EXPECT_EQ(BoardDraws()[0].x, 39);
  EXPECT_EQ(BoardDraws()[0].y, 5);
  EXPECT_EQ(BoardDraws()[0].uiColor, 0xFF00FF00u);
  EXPECT_EQ(BoardDraws()[0].pkFont, &m_kFirstFont);
  EXPECT_EQ(BoardDraws()[1].kText, TTW(TextBoardTextures::EMPTY_BOARD_TEXT));
  EXPECT_EQ(BoardDraws()[2].x, -36) << "wider than the texture, still centred";
  NiTexture* apkTextures[3] = {};
  int i = 0;
  for (NiTriShape* pkBoard : {spHouse.operator->(), spShop.operator->(), spLong.operator->()}) {
    // The boards were built without a texturing property, so finding one shows that it was
    // attached along with the rendered texture.
    auto* pkTexturing = static_cast<NiTexturingProperty*>(pkBoard->FindProperty(NiProperty::TEXTURING));
    ASSERT_NE(pkTexturing, nullptr);
    auto* pkTexture = NiDynamicCast<NiRenderedTexture>(pkTexturing->GetBaseTexture());
    ASSERT_NE(pkTexture, nullptr);
    EXPECT_EQ(pkTexture->GetWidth(), 128u);
    EXPECT_EQ(pkTexture->GetHeight(), 32u);
    EXPECT_EQ(pkTexturing->GetApplyMode(), NiTexturingProperty::APPLY_MODULATE);
    apkTextures[i++] = pkTexture;
  }
  EXPECT_NE(apkTextures[0], apkTextures[1]);
  // Corners for the quad without coordinates; the others' stay.
  const NiGeometryData& kHouse = *spHouse->GetModelData();
  ASSERT_NE(kHouse.GetTextures(), nullptr);
  // The first vertex gets (1, 1) and the last (0, 0), so the order of a quad's vertices decides
  // which way round the text appears.
  EXPECT_EQ(kHouse.GetTextures()[0], NiPoint2(1, 1));
  EXPECT_EQ(kHouse.GetTextures()[3], NiPoint2(0, 0));
  // The shop board came with coordinates, and the mark set in BoardShape is still there.
  EXPECT_EQ(spShop->GetModelData()->GetTextures()[0], NiPoint2(0.25f, 0.75f));
  RenderAll();
  EXPECT_EQ(BoardDraws().size(), 3u) << "no board pending, nothing drawn";
}

TEST_F(TextBoardTest, OnlyQuadsOfGeometryTakeBoardsAndOnlyInsideAFrame) {
  m_kBoards.SetStyle(&m_kFirstFont, 5, 256, 32, NiColorA(1, 1, 1, 1), NiColorA(0, 0, 0, 0));
  NiPointer<NiNode> spNode = new NiNode;
  NiPointer<NiTriShape> spTriangle = BoardShape(3, false);
  // A node has no vertices to carry a texture, and the triangle fails on its count of three.
  EXPECT_FALSE(m_kBoards.AddBoard(m_kRenderer.Renderer(), spNode, L"node"));
  EXPECT_FALSE(m_kBoards.AddBoard(m_kRenderer.Renderer(), spTriangle, L"three corners"));
  // A refused shape is left as it was, without any corner coordinates added.
  EXPECT_EQ(spTriangle->GetModelData()->GetTextures(), nullptr);
  NiPointer<NiTriShape> spBoard = BoardShape(4, false);
  ASSERT_TRUE(m_kBoards.AddBoard(m_kRenderer.Renderer(), spBoard, L"late"));
  // Calls the boards directly instead of through the fixture's RenderAll, which would open a
  // frame.
  m_kBoards.RenderAll(m_kRenderer.Renderer(), NiTexture::FormatPrefs(), true, NiColorA(0, 0, 0, 0), 7);
  EXPECT_TRUE(BoardDraws().empty()) << "outside a frame nothing is made";
  EXPECT_EQ(spBoard->FindProperty(NiProperty::TEXTURING), nullptr);
}

TEST_F(TextBoardTest, ABoardIsGroupedAgainInTheDrawingModeOfTheWorkflow) {
  m_kBoards.SetStyle(&m_kFirstFont, 5, 256, 32, NiColorA(1, 1, 1, 1), NiColorA(0, 0, 0, 0));
  const NiFixedString kBatchName(QdBatchRenderExtraData::NAME);
  const NiFixedString kTagName("RenderStateTagExtraData");
  NiPointer<NiTriShape> spAlone = BoardShape(4, false);
  // No workflow exists yet, so the board is accepted but gets neither kind of grouping data.
  ASSERT_TRUE(m_kBoards.AddBoard(m_kRenderer.Renderer(), spAlone, L"no workflow"));
  EXPECT_EQ(spAlone->GetExtraData(kTagName), nullptr);
  EXPECT_EQ(spAlone->GetExtraData(kBatchName), nullptr);

  // AddBoard is never handed this workflow, yet its mode decides what the boards below receive.
  Lumvexa::Renderer::DrawWorkflow kWorkflow(m_kRenderer.Renderer());
  ASSERT_TRUE(kWorkflow.SetMode(0));
  NiPointer<NiTriShape> spBatched = BoardShape(4, false);
  ASSERT_TRUE(m_kBoards.AddBoard(m_kRenderer.Renderer(), spBatched, L"batched"));
  // Mode 0 marks the board with batch data whose group is -1.
  auto* pkBatch = NiDynamicCast<QdBatchRenderExtraData>(spBatched->GetExtraData(kBatchName));
  ASSERT_NE(pkBatch, nullptr);
  EXPECT_EQ(pkBatch->m_iGroup, -1);

  ASSERT_TRUE(kWorkflow.SetMode(1));
  NiPointer<NiTriShape> spGrouped = BoardShape(4, false);
  ASSERT_TRUE(m_kBoards.AddBoard(m_kRenderer.Renderer(), spGrouped, L"grouped"));
  // Mode 1 uses a state tag set to RECOMPUTE instead, and the batch data must then be absent: a
  // board carries the data of the current mode alone.
  auto* pkTag = NiDynamicCast<Lumvexa::Renderer::Kernel::RenderStateTagExtraData>(spGrouped->GetExtraData(kTagName));
  ASSERT_NE(pkTag, nullptr);
  EXPECT_EQ(pkTag->m_iStateNumber, Lumvexa::Renderer::Kernel::RenderStateTagExtraData::RECOMPUTE);
  EXPECT_EQ(spGrouped->GetExtraData(kBatchName), nullptr);
  // The three boards were never rendered, so they are still waiting; they are dropped while the
  // workflow and the shapes exist.
  m_kBoards.Clear();
}

}  // namespace
