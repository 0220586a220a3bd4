/*
 * Builds the overlays that float in the game world (text, titles, guild, duel and house marks, a
 * count-down) and checks the quads they produce: corner positions, texture coordinates, bounds and
 * number of draw calls. In the quads tested, vertex 3 is the top left corner and vertex 0 the
 * bottom right, so two vertices fix a whole quad. DrawsOf gives an overlay a frame of its own and
 * counts what it drew, while the rebuild checks compare billboard pointers before and after a
 * setter. Sheet images are registered before the overlay that cuts them is set up. The last test
 * feeds raw message bytes to ShowResultNotice and collects the warnings through a services object
 * of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/text/Stream.h"
#include "client/script/QdTextLookup.h"
#include "client/ui/Qd2DString.h"
#include "client/ui/QdAchievementTitle.h"
#include "client/ui/QdDuelTitle.h"
#include "client/ui/QdEffectCountDown.h"
#include "client/ui/QdElementMark.h"
#include "client/ui/QdGuardianMark.h"
#include "client/ui/QdGuildMark.h"
#include "client/ui/QdMyhomeMark.h"
#include "client/ui/QdOverlayServices.h"
#include "client/ui/QdTextObject.h"
#include "client/ui/tests/OverlayTestSupport.h"
#include "engine/scene/NiBillboardNode.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiZBufferProperty.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

// Positions are products such as 32 * 0.32f, which rarely equal the decimal written in a test
// exactly, so points and texture coordinates are compared within this distance.
constexpr float kNear = 1e-4f;

void ExpectPoint(const NiPoint3& actual, float x, float y, float z = 0.0f) {
  EXPECT_NEAR(actual.x, x, kNear);
  EXPECT_NEAR(actual.y, y, kNear);
  EXPECT_NEAR(actual.z, z, kNear);
}

void ExpectUV(const NiPoint2& actual, float u, float v) {
  EXPECT_NEAR(actual.x, u, kNear);
  EXPECT_NEAR(actual.y, v, kNear);
}

class WorldOverlayTest : public uitest::OverlayTest {
 protected:
  // The locals of a test body are already destroyed when this runs. Clearing the services first
  // means the base teardown cannot reach a services object that lived on the test's stack.
  void TearDown() override {
    QdOverlayServices* none = nullptr;
    SetOverlayServices(none);
    OverlayTest::TearDown();
  }
  XUI::CXUI_Font* Font() { return XUI::CXUI_FontManager::Instance().GetFont(L"Font_Text"); }
  uint32_t Draws() { return static_cast<uint32_t>(renderer_.Log().Draws().size()); }
  // The draw calls of one overlay drawn in a frame of its own.
  template <class Overlay>
  uint32_t DrawsOf(Overlay& overlay) {
    // The order matters: Update brings transforms and bounds up to date before drawing, Forget
    // drops whatever the log already holds once the frame is open, and the count is read before
    // EndFrame can add to it.
    overlay.Update(0.0f);
    BeginFrame();
    renderer_.Log().Forget();
    overlay.RenderImmediate(renderer_.Renderer());
    const uint32_t count = Draws();
    EndFrame();
    return count;
  }
};

TEST_F(WorldOverlayTest, WorldTextSpansAFifthOfAUnitAPixelCentredOnItsPoint) {
  // The line break gives two segments, and each becomes a child of the billboard, which is why two
  // children are expected below.
  Qd2DString text(XUI::tagTextStyle{0, 0xFFFFFFFF, Font()}, L"Wide\nI");
  const POINT2 size = text.GetSize();
  ASSERT_GT(size.x, 0);
  BeginFrame();
  EXPECT_GT(text.Draw3D(&renderer_.Wrapper(), NiPoint3(10, 2, 3), world_.camera, NiColorA(1, 1, 1, 1), 1.0f, false, 0x10), 0);
  EndFrame();
  NiBillboardNode* billboard = text.Billboard();
  ASSERT_NE(billboard, nullptr);
  EXPECT_EQ(billboard->GetMode(), NiBillboardNode::RIGID_FACE_CAMERA);
  EXPECT_EQ(billboard->GetTranslate(), NiPoint3(10, 2, 3));
  ASSERT_EQ(billboard->GetArrayCount(), 2u);
  // A pixel is 0.2 units at scale 1, and the block is centred on its point. A text 50 pixels wide
  // would be 10 units wide and run from -5 to 5.
  const float W = size.x * 0.2f, H = size.y * 0.2f;
  const auto& first = *text.Segments().front();
  const float w1 = (first.pageRect.right - first.pageRect.left) * 0.2f;
  const float h1 = (first.pageRect.bottom - first.pageRect.top) * 0.2f;
  ExpectPoint(Vertex(billboard, 3), -W / 2, H / 2);
  ExpectPoint(Vertex(billboard, 0), -W / 2 + w1, H / 2 - h1);
  // Texture coordinates are the segment's page rectangle divided by the 256 x 64 page, so a
  // segment starting at pixel 64 of the page would start at u 0.25.
  ExpectUV(UV(billboard, 3), first.pageRect.left / 256.0f, first.pageRect.top / 64.0f);
  ExpectUV(UV(billboard, 0), first.pageRect.right / 256.0f, first.pageRect.bottom / 64.0f);
  // The narrower second line is centred under the first.
  const auto& second = *text.Segments().back();
  const float w2 = (second.pageRect.right - second.pageRect.left) * 0.2f;
  // The indent is halved before the cast to float, so it is a whole number of pixels. Lines of 31
  // and 6 pixels differ by 25, which gives 12 pixels or 2.4 units, not 2.5. The second line's top
  // is the first line's bottom.
  ExpectPoint(Vertex(billboard, 3, 1), -W / 2 + static_cast<float>((first.pageRect.right - first.pageRect.left -
                                                                      (second.pageRect.right - second.pageRect.left)) /
                                                                     2) *
                                                          0.2f,
              H / 2 - h1);
  EXPECT_GT(w1, w2);
}

TEST_F(WorldOverlayTest, WorldTextIsRebuiltOncePerScaleAndNotBeyondTheFarPlane) {
  Qd2DString text(XUI::tagTextStyle{0, 0xFFFFFFFF, Font()}, L"Name");
  BeginFrame();
  // The return value tells whether the text was drawn: 0 here, where the point is too far away,
  // and above 0 in the test before.
  EXPECT_EQ(text.Draw3D(&renderer_.Wrapper(), NiPoint3(1002, 0, 0), world_.camera, NiColorA(1, 1, 1, 1), 1.0f, false, 0),
            0);
  EXPECT_EQ(text.Billboard(), nullptr) << "nothing is built beyond the far plane";
  text.Draw3D(&renderer_.Wrapper(), NiPoint3(10, 0, 0), world_.camera, NiColorA(1, 1, 1, 1), 1.0f, false, 0);
  // The smart pointer keeps the first billboard alive after the text lets go of it. Otherwise a
  // new one could be allocated at the same address and the inequality check below would prove
  // nothing.
  NiPointer<NiBillboardNode> atOne = text.Billboard();
  text.Draw3D(&renderer_.Wrapper(), NiPoint3(10, 0, 0), world_.camera, NiColorA(1, 1, 1, 1), 1.0f, false, 0);
  EXPECT_EQ(text.Billboard(), atOne);
  text.Draw3D(&renderer_.Wrapper(), NiPoint3(10, 0, 0), world_.camera, NiColorA(1, 1, 1, 1), 1.5f, false, 0);
  NiPointer<NiBillboardNode> atOneAndAHalf = text.Billboard();
  EXPECT_NE(atOneAndAHalf, atOne);
  text.Draw3D(&renderer_.Wrapper(), NiPoint3(10, 0, 0), world_.camera, NiColorA(1, 1, 1, 1), 1.5f, false, 0);
  EXPECT_EQ(text.Billboard(), atOneAndAHalf);
  // Scaling acts on the corner offsets from the point, so the left edge moves outwards by the same
  // factor of 1.5.
  EXPECT_NEAR(Vertex(atOneAndAHalf, 3).x, Vertex(atOne, 3).x * 1.5f, kNear);
  text.CreateQuad(0.01f);
  EXPECT_EQ(text.Billboard(), atOneAndAHalf) << "a refused scale keeps the billboard";
  EndFrame();
}

TEST_F(WorldOverlayTest, TitlePlateStretchesNinePartsAroundTheText) {
  NiPointer<NiSourceTexture> image = SolidTexture(48, 24, 0xFFFFFFFF);
  NiPointer<NiBillboardNode> plate = QdAchievementTitle::BuildPlate(image, POINT2(64, 32), 1.0f);
  ASSERT_NE(plate, nullptr);
  ASSERT_EQ(plate->GetArrayCount(), 9u);
  // 64 x 32 at 0.24 units a pixel: 15.36 x 7.68, corners of 3.84 x 1.92.
  ExpectPoint(Vertex(plate, 3, 0), -7.68f, 3.456f, -1.0f);
  // Parts 0, 4 and 8 are the diagonal: top left corner, middle, bottom right corner. Part 0 has to
  // end exactly where part 4 begins, or a seam would show. From 3.456 down to -4.224 the plate is
  // 7.68 high, with its centre 0.384 below the point.
  ExpectPoint(Vertex(plate, 0, 0), -3.84f, 1.536f, -1.0f);
  ExpectPoint(Vertex(plate, 3, 4), -3.84f, 1.536f, -1.0f);
  // The middle takes what the corners leave: 15.36 - 2 * 3.84 = 7.68 wide and 7.68 - 2 * 1.92 =
  // 3.84 high.
  ExpectPoint(Vertex(plate, 0, 4), 3.84f, -2.304f, -1.0f);
  ExpectPoint(Vertex(plate, 0, 8), 7.68f, -4.224f, -1.0f);
  // The image is cut in thirds whatever the plate's size, so only the positions stretch.
  ExpectUV(UV(plate, 3, 4), 0.33333334f, 0.33333334f);
  ExpectUV(UV(plate, 0, 8), 1.0f, 1.0f);
}

TEST_F(WorldOverlayTest, TitlesAreReadyOnlyWithATextAndAreBoundedByTenUnits) {
  Image("6_ui/works/wsTxtBg.tga", 48, 24);
  NiPointer<QdAchievementTitle> title = new QdAchievementTitle;
  title->SetTitle(Font(), L"Hero", 0x80FF0000, 0xFF00FF00);
  EXPECT_TRUE(title->IsReady());
  ASSERT_NE(title->Plate(), nullptr);
  // Colours are packed as alpha, red, green, blue from the high byte down. The first colour given
  // to SetTitle tints the plate and the second the text: 0x80FF0000 is red with alpha 128 / 255.
  EXPECT_EQ(title->TextColour(), NiColorA(0, 1, 0, 1));
  EXPECT_EQ(title->BackgroundTint(), NiColorA(1, 0, 0, 128 / 255.0f));
  Qd2DString* text = title->Text();
  // An empty title only turns readiness off. The earlier text object stays, and with it the size
  // that GetTitleSize reports.
  title->SetTitle(Font(), L"", 0xFFFFFFFF, 0xFFFFFFFF);
  EXPECT_FALSE(title->IsReady());
  EXPECT_EQ(title->Text(), text) << "an empty title keeps the text object";
  EXPECT_EQ(title->GetTitleSize().x, text->GetSize().x);

  title->SetTranslate(NiPoint3(5, 6, 7));
  // The bound is centred on the title's translation with a fixed radius, not measured from the
  // text, and is read after Update has run.
  title->Update(0.0f);
  EXPECT_EQ(title->GetWorldBound().m_kCenter, NiPoint3(5, 6, 7));
  EXPECT_EQ(title->GetWorldBound().m_fRadius, 10.0f);
  title->SetTranslate(NiPoint3(10, 0, 0));
  EXPECT_GT(DrawsOf(*title), 0u) << "a title that is not ready still draws its text";
  title->SetTitle(Font(), L"Hero", 0xFFFFFFFF, 0xFFFFFFFF);
  const uint32_t withPlate = DrawsOf(*title);
  title->SetBackground(false);
  EXPECT_EQ(DrawsOf(*title), withPlate - 9) << "nine plate parts fewer";
}

TEST_F(WorldOverlayTest, TextObjectsDrawAShadowFirstAndKeepAnUnchangedText) {
  NiPointer<QdTextObject> text = new QdTextObject;
  EXPECT_STREQ(text->GetTypeRecord()->GetName(), "QdTextObject");
  EXPECT_TRUE(text->GetShadow());
  EXPECT_EQ(text->GetColor(), NiColorA(1, 1, 1, 1));
  text->SetTranslate(NiPoint3(10, 0, 0));
  // Without a font no text object is made. The width is then -1, which keeps it apart from a real
  // width of 0, nothing is drawn and the bound has radius 0.
  text->SetText(L"Shop", nullptr);
  EXPECT_EQ(text->Text(), nullptr) << "no font, no text";
  EXPECT_EQ(text->GetTextWidth(), -1);
  EXPECT_EQ(DrawsOf(*text), 0u);
  EXPECT_EQ(text->GetWorldBound().m_fRadius, 0.0f);

  text->SetText(L"Shop", Font());
  ASSERT_NE(text->Text(), nullptr);
  text->Update(0.0f);
  EXPECT_EQ(text->GetWorldBound().m_kCenter, NiPoint3(10, 0, 0));
  EXPECT_EQ(text->GetWorldBound().m_fRadius, 10.0f);
  const uint32_t withShadow = DrawsOf(*text);
  ASSERT_GT(withShadow, 0u);
  // The last copy drawn stands at the point itself, the shadow before it.
  EXPECT_EQ(text->Text()->Billboard()->GetTranslate(), NiPoint3(10, 0, 0));
  // Shadow and text are two copies of the same segments, so dropping the shadow halves the draw
  // calls exactly.
  text->SetShadow(false);
  EXPECT_EQ(DrawsOf(*text), withShadow / 2) << "one copy without the shadow";

  // The segment's address serves as the mark of one layout: it must be the same after setting an
  // equal text with the same font.
  const Qd2DString::Segment* laidOut = text->Text()->Segments().front().get();
  text->SetText(L"Shop", Font());
  EXPECT_EQ(text->Text()->Segments().front().get(), laidOut) << "the same text is not laid out again";
  text->SetText(L"Inn", Font());
  EXPECT_EQ(text->Text()->StyledText().RawText(), L"Inn");
  EXPECT_GT(text->GetTextWidth(), 0);
}

TEST_F(WorldOverlayTest, CountDownShowsTwoDigitsUpToNinetyNine) {
  // The sheet holds ten digits in two rows of five, each 10 x 11 texels. Digit 7 is column 2 of
  // row 1, so its corner is at u 2 / 5 = 0.4 and v 1 / 2 = 0.5.
  Image("6_UI/duel/deWinNum.tga", 50, 22);
  NiPointer<QdEffectCountDown> countDown = new QdEffectCountDown;
  EXPECT_EQ(DrawsOf(*countDown), 0u) << "count 0 draws nothing";
  countDown->SetCount(7);
  NiPointer<NiBillboardNode> seven = countDown->Billboard();
  ASSERT_NE(seven, nullptr);
  // Tens at x -11..0 from digit 0; units at 0..11 from digit 7 (second row).
  ExpectPoint(Vertex(seven, 7), -11, -1);
  ExpectPoint(Vertex(seven, 4), 0, -12);
  ExpectUV(UV(seven, 7), 0.0f, 0.0f);
  ExpectPoint(Vertex(seven, 3), 0, -1);
  ExpectPoint(Vertex(seven, 0), 11, -12);
  ExpectUV(UV(seven, 3), 0.4f, 0.5f);
  const NiTriShapeData* data = static_cast<NiTriShapeData*>(Shape(seven)->GetModelData());
  // Both digits share one shape of eight vertices: the tens quad, 4 to 7, comes first in the list
  // and the units quad, 0 to 3, second, with two triangles each. One shape is also why a count
  // costs a single draw call.
  const uint16_t expected[12] = {4, 5, 7, 7, 6, 4, 0, 1, 3, 3, 2, 0};
  ASSERT_EQ(data->GetTriListLength(), 12u);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(data->GetTriList()[i], expected[i]) << i;
  countDown->SetCount(7);
  EXPECT_EQ(countDown->Billboard(), seven) << "the same count keeps the digits";
  EXPECT_EQ(DrawsOf(*countDown), 1u);
  // Counts above 99 are shown as 99. Both digits then take digit 9, column 4 of row 1, at u 0.8
  // and v 0.5.
  countDown->SetCount(100);
  ExpectUV(UV(countDown->Billboard(), 3), 0.8f, 0.5f);
  ExpectUV(UV(countDown->Billboard(), 7), 0.8f, 0.5f);
  // A count of 0 hides the digits without dropping the billboard, so the draw count is what tells
  // whether anything shows.
  countDown->SetCount(0);
  EXPECT_NE(countDown->Billboard(), nullptr);
  EXPECT_EQ(DrawsOf(*countDown), 0u);
  countDown->Update(0.0f);
  EXPECT_EQ(countDown->GetWorldBound().m_fRadius, 60.0f);
}

TEST_F(WorldOverlayTest, ElementMarkRowCountsCellsPerRow) {
  Image("6_UI/icon/iconAttribute.tga", 64, 32);
  NiPointer<QdElementMark> mark = new QdElementMark;
  mark->SetTexture("", 0, 0);
  EXPECT_EQ(DrawsOf(*mark), 0u) << "a cell size of (0, 0) loads nothing";
  // Cells of 32 x 16, two to a row: cell 3 is column 1 of row 1.
  mark->SetTexture("", 32, 16);
  mark->SetCell(3, 50);
  EXPECT_EQ(DrawsOf(*mark), 1u);
  NiPointer<NiBillboardNode> built = mark->Billboard();
  ASSERT_NE(built, nullptr);
  ExpectUV(UV(built, 3), 0.5f, 0.5f);
  // 32 x 16 texels at 0.32 a texel, ending 50 x 0.1 left of the centre.
  ExpectPoint(Vertex(built, 3), -10.24f - 5.0f, 2.56f);
  ExpectPoint(Vertex(built, 0), -5.0f, -2.56f);
  mark->SetCell(3, 50);
  EXPECT_EQ(mark->Billboard(), built);
  // Cell 4 would be column 0 of row 2, starting at texel row 32 where the 32 texel high sheet
  // ends. The old billboard is dropped, so the previous cell is not left on screen.
  mark->SetCell(4, 50);
  EXPECT_EQ(mark->Billboard(), nullptr);
  EXPECT_EQ(DrawsOf(*mark), 0u) << "cell 4 lies below the sheet";
}

TEST_F(WorldOverlayTest, GuildMarksCutTheirSheetsBesideTheName) {
  Image("6_UI/guild/GuildIcon01.tga", 512, 512);
  Image("6_UI/guild/GuildStar.tga", 128, 64);
  NiPointer<QdGuildMark> mark = new QdGuildMark;
  mark->SetMark(255, 5, 40);
  ASSERT_NE(mark->StarNode(), nullptr) << "the star is built at once";
  EXPECT_EQ(mark->EmblemNode(), nullptr) << "the emblem waits for the first drawing";
  EXPECT_EQ(DrawsOf(*mark), 2u);
  NiPointer<NiBillboardNode> emblem = mark->EmblemNode();
  NiPointer<NiBillboardNode> star = mark->StarNode();
  // The emblem sheet has 16 cells of 32 texels a row and counts from 0, so emblem 255 is column 15
  // of row 15, at 15 / 16 = 0.9375 both ways.
  ExpectUV(UV(emblem, 3), 0.9375f, 0.9375f);
  // The third argument of SetMark moves the two marks apart: 40 * 0.1 puts the emblem's right edge
  // at -4 and the star's left edge at 4. The emblem is 32 * 0.32 = 10.24 units wide.
  ExpectPoint(Vertex(emblem, 3), -10.24f - 4.0f, 5.12f);
  ExpectPoint(Vertex(emblem, 0), -4.0f, -5.12f);
  // Stars count from 1, four to a row: star 5 is the fifth cell, column 0 of row 1.
  ExpectUV(UV(star, 3), 0.0f, 0.5f);
  ExpectPoint(Vertex(star, 3), 4.0f, 5.12f);
  mark->SetMark(255, 5, 40);
  EXPECT_EQ(mark->StarNode(), star);
  DrawsOf(*mark);
  EXPECT_EQ(mark->EmblemNode(), emblem);
  // Only the third argument changes, yet both marks move and so both are rebuilt, the star at once
  // and the emblem after the next drawing.
  mark->SetMark(255, 5, 60);
  EXPECT_NE(mark->StarNode(), star);
  DrawsOf(*mark);
  EXPECT_NE(mark->EmblemNode(), emblem);
  // Zero means different things for the two: there is no star 0, but emblem 0 is the first cell of
  // its sheet and is still drawn.
  mark->SetMark(0, 0, 60);
  EXPECT_EQ(mark->StarNode(), nullptr);
  EXPECT_EQ(DrawsOf(*mark), 1u);
  ExpectUV(UV(mark->EmblemNode(), 3), 0.0f, 0.0f);

  IWorld::SetCurrent(nullptr);
  EXPECT_EQ(DrawsOf(*mark), 0u) << "no world, no camera";
  IWorld::SetCurrent(&world_);
}

TEST_F(WorldOverlayTest, GuardianMarksOutsideTheSheetDrawNothing) {
  Image("6_UI/mission/msMarkLv.tga", 200, 80);
  NiPointer<QdGuardianMark> mark = new QdGuardianMark;
  mark->SetMark(6, 0);
  EXPECT_EQ(DrawsOf(*mark), 1u);
  // Marks count from 1 over four columns and two rows of 50 x 40 texels. Mark 6 is column 1 of row
  // 1, at u 0.25 and v 0.5, and at 0.32 units a texel it is 16 x 12.8 units.
  ExpectUV(UV(mark->MarkNode(), 3), 0.25f, 0.5f);
  ExpectPoint(Vertex(mark->MarkNode(), 3), -16.0f, 6.4f);
  ExpectPoint(Vertex(mark->MarkNode(), 0), 0.0f, -6.4f);
  // The sheet holds marks 1 to 8, so these are the value just below, the value just above and the
  // largest a byte can hold. Each must also remove the node left by the mark before it.
  for (uint8_t outside : {uint8_t(0), uint8_t(9), uint8_t(255)}) {
    mark->SetMark(outside, 0);
    EXPECT_EQ(DrawsOf(*mark), 0u) << int(outside);
    EXPECT_EQ(mark->MarkNode(), nullptr);
  }
}

TEST_F(WorldOverlayTest, DuelTitleShowsMarkAndDigitsOrTheBigMarkAlone) {
  Image("6_UI/duel/deMarkWin.tga", 16, 16);
  Image("6_UI/duel/deWinNum.tga", 50, 22);
  Image("6_UI/duel/deMark01.tga", 32, 32);
  NiPointer<QdDuelTitle> title = new QdDuelTitle;
  EXPECT_EQ(DrawsOf(*title), 0u);
  title->SetWins(7);
  ExpectPoint(Vertex(title->MarkNode(), 3), -18, 0);
  ExpectPoint(Vertex(title->MarkNode(), 0), -5, -13);
  ExpectPoint(Vertex(title->DigitsNode(), 7), -3, -1);
  ExpectUV(UV(title->DigitsNode(), 7), 0.0f, 0.0f);
  ExpectUV(UV(title->DigitsNode(), 3), 0.4f, 0.5f);
  // The big mark is built along with the others even though 7 wins do not draw it; the two draw
  // calls below are the small mark and the digits.
  ExpectPoint(Vertex(title->BigMarkNode(), 3), -10, 5);
  ExpectPoint(Vertex(title->BigMarkNode(), 0), 10, -15);
  NiPointer<NiNode> digits = title->DigitsNode();
  title->SetWins(7);
  EXPECT_EQ(title->DigitsNode(), digits);
  EXPECT_EQ(DrawsOf(*title), 2u);
  title->SetWins(100);
  // Unlike the count-down, the digits do not stop at 99 here: for 100 the tens quad takes digit 0.
  // The digits are not drawn at that count.
  ExpectUV(UV(title->DigitsNode(), 7), 0.0f, 0.0f);
  EXPECT_EQ(DrawsOf(*title), 1u) << "the big mark alone";
  title->Update(0.0f);
  EXPECT_EQ(title->GetWorldBound().m_fRadius, 60.0f);
}

TEST_F(WorldOverlayTest, HouseMarkIsOneSquareOfTheIconSheetLeftOfItsAnchor) {
  Image("6_UI/icon/icon_home.tga", 48, 96);
  NiPointer<QdMyhomeMark> mark = new QdMyhomeMark;
  EXPECT_EQ(mark->Billboard(), nullptr) << "built on its first draw";
  EXPECT_EQ(DrawsOf(*mark), 1u);
  // Scale 1: 24 texels of 0.32 units, 7.68 a side, ending at the anchor.
  ExpectPoint(Vertex(mark->Billboard(), 3), -7.68f, 3.84f);
  ExpectPoint(Vertex(mark->Billboard(), 0), 0.0f, -3.84f);
  ExpectUV(UV(mark->Billboard(), 3), 0.0f, 0.0f);
  ExpectUV(UV(mark->Billboard(), 0), 0.5f, 0.25f);
  auto* depth = static_cast<NiZBufferProperty*>(
      Shape(mark->Billboard())->FindProperty(NiProperty::ZBUFFER));
  ASSERT_NE(depth, nullptr);
  EXPECT_TRUE(depth->GetZBufferWrite()) << "the house mark draws writing depth";
  // An offset of 10 moves the left edge from -7.68 to -8.88, which is 0.12 units for each step of
  // the offset. The height does not change.
  mark->SetSideOffset(10.0f)->RebuildMark();
  ExpectPoint(Vertex(mark->Billboard(), 3), -8.88f, 3.84f);
  mark->Update(0.0f);
  EXPECT_EQ(mark->GetWorldBound().m_fRadius, 200.0f);
  NiBillboardNode* built = mark->Billboard();
  // Hiding only stops the drawing; the built billboard is kept for when the mark is shown again.
  mark->SetShow(false);
  EXPECT_EQ(DrawsOf(*mark), 0u) << "hidden";
  EXPECT_EQ(mark->Billboard(), built);
}

// The icon's file is missing here: the mark is built on the error image.
TEST_F(WorldOverlayTest, HouseMarkWhoseIconFileIsMissingShowsTheErrorImage) {
  NiPointer<QdMyhomeMark> mark = new QdMyhomeMark;
  // RebuildMark builds the billboard without waiting for a draw, so it can be checked before any
  // frame has begun.
  mark->RebuildMark();
  ASSERT_NE(mark->Billboard(), nullptr);
  EXPECT_NE(DrawsOf(*mark), 0u);
}

// The warning lines of map message 12802, as the chat manager would get them.
class WarningServices : public QdOverlayServices {
 public:
  void AddWarnData(const std::wstring& text, int32_t level, bool flag) override {
    lines.push_back(text);
    levels.push_back(level);
    flags.push_back(flag);
  }
  std::vector<std::wstring> lines;
  std::vector<int32_t> levels;
  std::vector<bool> flags;
};

Kt::Stream MessageOf(const std::string& bytes) {
  Kt::Stream stream;
  // Length comes from the string's size, so zero bytes inside a message are pushed like any
  // others.
  stream.Push(bytes.data(), bytes.size());
  return stream;
}

TEST_F(WorldOverlayTest, GuardianResultMessageWarnsByTheSignOfItsValue) {
  QdTextLookup table;
  // One text for each sign of the value: 99001 when it is negative, 99002 when positive and 99003
  // when zero.
  table.SetText(99001, L"%s fell");
  table.SetText(99002, L"%s holds %d");
  table.SetText(99003, L"%s %d%%");
  QdTextLookup* previous = g_pkTT;
  g_pkTT = &table;
  WarningServices warnings;
  SetOverlayServices(&warnings);
  // The explicit length is needed because the literal contains zero bytes; without it the string
  // would end at the first one. The cases below give lengths for the same reason.
  const std::string ann = std::string("\x03\x00\x00\x00\x41\x00\x6E\x00\x6E\x00", 10);
  struct Case {
    std::string bytes;
    int32_t result;
    const wchar_t* line;
  } cases[] = {
      {std::string("\x0D\x00\x00\x00", 4) + ann + std::string("\xFF\xFF", 2), 0, L"Ann fell"},
      {std::string("\x51\x00\x00\x00", 4) + ann + std::string("\x02\x00", 2), 0, L"Ann holds 2"},
      // A text whose conversions do not fit is shown as written.
      {std::string("\x53\x00\x00\x00", 4) + ann + std::string("\x00\x00", 2), 0, L"%s %d%%"},
      {std::string("\x0D\x00\x00\x00\x03\x00\x00\x00\x41\x00\x7B\x00\x62\x00\x01\x00", 16), 0, L"A{{b holds 1"},
      {std::string("\x05\x00\x00\x00", 4) + ann, 5, nullptr},
      {std::string("\x0D\x00\x00\x00", 4) + ann, 13, nullptr},
      // The name's count cut short: no empty name with its count for a value.
      {std::string("\x0D\x00\x00\x00\x02\x00", 6), 13, nullptr},
      {std::string("\x0D\x00\x00", 3), 0, nullptr},
  };
  // A shown message returns 0, and so does one too short for its first number. The other messages
  // without a line give that number back, 5 or 13. A brace in the name comes out doubled.
  for (const Case& c : cases) {
    warnings.lines.clear();
    Kt::Stream message = MessageOf(c.bytes);
    EXPECT_EQ(ShowResultNotice(message), c.result);
    if (c.line == nullptr) {
      EXPECT_TRUE(warnings.lines.empty());
    } else {
      ASSERT_EQ(warnings.lines.size(), 1u);
      EXPECT_EQ(warnings.lines[0], c.line);
      EXPECT_EQ(warnings.levels[0], 4);
      EXPECT_FALSE(warnings.flags[0]);
    }
  }
  // The table is a local of this test, so the global must stop pointing at it before the scope
  // ends.
  g_pkTT = previous;
}

}  // namespace
