/*
 * Covers loading and saving scenes as GSA, an XML text format, along with the number and template
 * id parsing beneath it. Most tests build a small file as text or take a fixture, load it through
 * the one streaming object of the test class, and read the values back through the entity's
 * property calls. Others save a scene, load it again and compare values or whole files. Loading
 * replaces the scenes the streaming object held, and a failed load leaves none. Errors collect in
 * a shared handler until a test clears them.
 */
#include "engine/entity/NiEntityStreamingAscii.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/entity/GsaText.h"
#include "engine/entity/NiComponentFactory.h"
#include "engine/entity/NiEntityErrorCollector.h"
#include "engine/entity/NiGeneralComponent.h"
#include "engine/entity/NiGeneralEntity.h"
#include "engine/entity/NiStreamingFactory.h"
#include "engine/entity/NiTransformationComponent.h"
#include "engine/system/NiColor.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiMatrix3.h"
#include "engine/system/NiPoint2.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiQuaternion.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

class GsaTest : public ::testing::Test {
 protected:
  // The handler is declared before the streaming object, so it already exists when it is attached
  // here. Members go in reverse order: streaming, then errors, then the directory.
  GsaTest() { streaming.SetErrorHandler(errors); }
  ~GsaTest() override { streaming.SetErrorHandler(nullptr); }

  // Each call overwrites the same t.gsa. Tests that read the file again, or look for its name in
  // an error, rely on that name.
  bool LoadText(const std::string& text) {
    vtest::WriteFile(dir / "t.gsa", text);
    return streaming.Load((dir / "t.gsa").c_str());
  }
  // Call this only after a load that succeeded, since there is no scene to ask otherwise. The next
  // Load replaces the scenes, so fetch the entity again after it.
  NiEntityInterface* FirstEntity() { return streaming.GetSceneAt(0)->GetEntityAt(0); }

  vtest::TempDir dir;
  NiPointer<NiEntityErrorCollector> errors = new NiEntityErrorCollector;
  NiEntityStreamingAscii streaming;
};

// Ten lines of a file with one entity and one general component whose
// properties and attributes the test fills in.
std::string OneEntity(const std::string& entityAttributes, const std::string& componentBody,
                      const std::string& extraObjects = "", const char* sceneEntity = "0") {
  // Link id 0 is the entity and 1 its component, so further objects start at 2 unless a test wants
  // a clash. Properties go into the component, yet tests read them through the entity.
  return "<?xml version=\"1.0\" ?>\n"
         "<GSA Major=\"1\" Minor=\"0\" Patch=\"0\">\n"
         "  <OBJECTS>\n"
         "    <ENTITY LinkID=\"0\" Class=\"NiGeneralEntity\" Name=\"E\" " + entityAttributes + ">\n"
         "      <COMPONENT RefLinkID=\"1\" />\n"
         "    </ENTITY>\n"
         "    <COMPONENT LinkID=\"1\" Class=\"NiGeneralComponent\" Name=\"C\">" + componentBody + "</COMPONENT>\n" +
         extraObjects +
         "  </OBJECTS>\n"
         "  <SCENES><SCENE Class=\"NiScene\" Name=\"Main\"><ENTITY RefLinkID=\"" + sceneEntity + "\" /></SCENE></SCENES>\n"
         "</GSA>\n";
}

// The body and the attributes go in as they are, without escaping, so that callers can nest
// elements or write broken values.
std::string Property(const char* type, const char* name, const std::string& body, const std::string& attributes = "") {
  return std::string("<PROPERTY Class=\"") + type + "\" Name=\"" + name + "\" " + attributes + ">" + body +
         "</PROPERTY>";
}

TEST_F(GsaTest, HandMadeFileLoadsEveryPart) {
  vtest::Bytes bytes = vtest::Fixture("engine/entity/tests/data/rock.gsa");
  ASSERT_TRUE(LoadText(std::string(bytes.begin(), bytes.end()))) << errors->GetErrorCount();
  // The scene before OBJECTS resolves nothing; the one after does.
  ASSERT_EQ(streaming.GetSceneCount(), 2u);
  EXPECT_EQ(streaming.GetSceneAt(0)->GetEntityAt(0), nullptr);
  NiScene* scene = streaming.GetSceneAt(1);
  ASSERT_EQ(scene->GetEntityCount(), 2u);
  // A reference that leads nowhere keeps its place in the scene as null, so code walking the
  // entities has to check each one.
  EXPECT_EQ(scene->GetEntityAt(1), nullptr);
  EXPECT_EQ(scene->GetSelectionSetCount(), 1u);  // the nameless set is dropped
  NiEntityInterface* rock = scene->GetEntityAt(0);
  ASSERT_NE(rock, nullptr);
  EXPECT_STREQ(rock->GetName(), "Rock01");
  EXPECT_TRUE(rock->IsHidden());
  const uint8_t id[16] = {0, 1, 0xA, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x10};
  EXPECT_EQ(std::memcmp(rock->GetTemplateId().bytes, id, 16), 0);
  NiPoint3 translation;
  ASSERT_TRUE(rock->GetPoint3("Translation", translation, 0));
  EXPECT_EQ(translation, NiPoint3(0.5f, -2.0f, 30.0f));
  NiMatrix3 rotation;
  ASSERT_TRUE(rock->GetMatrix3("Rotation", rotation, 0));
  // Two mirrored entries with opposite signs are checked, so swapping rows and columns would show
  // up here.
  EXPECT_EQ(rotation.GetEntry(1, 0), -1.0f);
  EXPECT_EQ(rotation.GetEntry(0, 1), 1.0f);
  int32_t flags = 0;
  EXPECT_TRUE(rock->GetInt("Flags", flags, 0));
  EXPECT_EQ(flags, 16);
  uint32_t count = 0;
  int16_t offset = 0;
  EXPECT_TRUE(rock->GetElementCount("Offsets", count));
  EXPECT_EQ(count, 3u);
  EXPECT_FALSE(rock->GetShort("Offsets", offset, 1));  // the empty ITEM only counts
  EXPECT_TRUE(rock->GetShort("Offsets", offset, 0));
  EXPECT_EQ(offset, -1);
  // The pointer starts as the rock itself, so the null checked below must have been written by the
  // call.
  NiEntityInterface* next = rock;
  EXPECT_TRUE(rock->GetEntityPointer("Next", next, 0));
  EXPECT_EQ(next, nullptr);
  void* data = nullptr;
  size_t size = 0;
  ASSERT_TRUE(rock->GetRawData("Data", data, size, 0));
  EXPECT_EQ(std::string(static_cast<char*>(data), size), "abcd");
  ASSERT_EQ(streaming.PaletteNames().size(), 1u);
  EXPECT_STREQ(streaming.PaletteDirectoryIndexes()[0], "0");
}

TEST_F(GsaTest, VersionTable) {
  struct Case {
    const char* root;
    bool loads;
  };
  // Versions up to 1.0.0 load. 0.9.9 passes because the major number decides first, while 1.0.1
  // and 2.0.0 are too new. A part that is missing or not a number refuses the file instead of
  // counting as 0.
  const Case cases[] = {
      {"Major=\"1\" Minor=\"0\" Patch=\"0\"", true},  {"Major=\"1\" Minor=\"0\" Patch=\"1\"", false},
      {"Major=\"0\" Minor=\"9\" Patch=\"9\"", true},  {"Major=\"1\" Minor=\"0\"", false},
      {"Major=\"1\" Minor=\"0\" Patch=\"x\"", false}, {"Major=\"2\" Minor=\"0\" Patch=\"0\"", false},
  };
  for (const Case& c : cases) {
    std::string text = std::string("<GSA ") + c.root + "><SCENES><SCENE Class=\"NiScene\" /></SCENES></GSA>";
    EXPECT_EQ(LoadText(text), c.loads) << c.root;
  }
  // A good version is not enough: the file also needs at least one scene, so both a bare root and
  // an empty SCENES are refused.
  EXPECT_FALSE(LoadText("<GSA Major=\"1\" Minor=\"0\" Patch=\"0\" />"));
  EXPECT_FALSE(LoadText("<GSA Major=\"1\" Minor=\"0\" Patch=\"0\"><SCENES /></GSA>"));
  // The root element's name is matched with its case, unlike the section name in the outside forms
  // test.
  EXPECT_FALSE(LoadText("<gsa Major=\"1\" Minor=\"0\" Patch=\"0\"><SCENES><SCENE Class=\"NiScene\" /></SCENES></gsa>"));
}

TEST_F(GsaTest, FaultyFilesAreRefused) {
  const std::string five = Property("Float", "F", "5", "SemanticType=\"Float\" DisplayName=\"F\" Description=\"\"");
  std::string many;
  for (int i = 0; i < 70000; ++i) many += "<ITEM>1</ITEM>";
  struct Case {
    const char* what;
    std::string text;
  };
  // Each case is one broken spot in a small file of the usual shape. In the master cycle, 0 names
  // 2 as its master and 2 names 0. "QQ==" is refused because the Base64 used here has no padding,
  // and fifteen template id bytes are one too few.
  const Case cases[] = {
      {"component reference naming an entity",
       OneEntity("", "", "<ENTITY LinkID=\"2\" Class=\"NiGeneralEntity\" Name=\"F\"><COMPONENT RefLinkID=\"0\" /></ENTITY>")},
      {"scene entity naming a component", OneEntity("", "", "", "1")},
      {"master naming a component", OneEntity("MasterLinkID=\"1\"", "")},
      {"entity master cycle",
       OneEntity("MasterLinkID=\"2\"", "", "<ENTITY LinkID=\"2\" Class=\"NiGeneralEntity\" Name=\"F\" MasterLinkID=\"0\" />")},
      {"unscannable link id", OneEntity("", "", "<COMPONENT LinkID=\"x3\" Class=\"NiGeneralComponent\" Name=\"X\" />")},
      {"unscannable entity reference", OneEntity("", "", "", "x0")},
      {"bad base64", OneEntity("", Property("Blob", "B", "QQ==", "SemanticType=\"Blob\" DisplayName=\"B\" Description=\"\""))},
      {"70000 items", OneEntity("", Property("Integer", "I", many, "SemanticType=\"Integer\" DisplayName=\"I\" Description=\"\""))},
      {"template id with 15 bytes", OneEntity("TemplateID=\"0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\"", "")},
      {"unknown class", OneEntity("", "", "<COMPONENT LinkID=\"3\" Class=\"NoSuchComponent\" Name=\"X\" />")},
  };
  // A good file goes first, so the scene count of 0 after the first faulty one proves that a
  // failed load also drops what was loaded before.
  ASSERT_TRUE(LoadText(OneEntity("", five)));
  for (const Case& c : cases) {
    errors->ClearErrors();
    EXPECT_FALSE(LoadText(c.text)) << c.what;
    EXPECT_EQ(streaming.GetSceneCount(), 0u) << c.what;
    // A more exact report may come first, so only the last error is compared; it is the general
    // one in each of these cases.
    ASSERT_GE(errors->GetErrorCount(), 1u) << c.what;
    EXPECT_STREQ(errors->GetErrorMessage(errors->GetErrorCount() - 1), "Parsing GSA file failed") << c.what;
  }
}

// A later object under a link id already used takes the id over.
TEST_F(GsaTest, ALaterObjectOfALinkIdReplacesTheEarlierOne) {
  // The entity refers to id 1 before either component appears, and it ends up with "D", the
  // second. References are therefore settled only after the objects have been read. The replaced
  // component adds no second slot.
  ASSERT_TRUE(LoadText(OneEntity("", "", "<COMPONENT LinkID=\"1\" Class=\"NiGeneralComponent\" Name=\"D\" />")));
  ASSERT_EQ(FirstEntity()->GetComponentCount(), 1u);
  ASSERT_NE(FirstEntity()->GetComponentAt(0), nullptr);
  EXPECT_STREQ(FirstEntity()->GetComponentAt(0)->GetName(), "D");
}

// Values are read as the C library's scan reads them: blanks before a
// number skipped, the number taken from the start, what follows not read,
// 0 where nothing scans; the setter is called in every case.
TEST_F(GsaTest, ValuesLoadAsFarAsTheyScan) {
  // Fills in the three descriptive attributes from the type and the name, so the cases below
  // differ only in their value text.
  auto Declared = [](const char* type, const char* name, const std::string& body) {
    return Property(type, name, body,
                    std::string("SemanticType=\"") + type + "\" DisplayName=\"" + name + "\" Description=\"\"");
  };
  const std::string body =
      Declared("Float", "Empty", "") + Declared("Float", "Trailing", " 5 apples") +
      Declared("Short", "Wide", "40000") + Declared("Unsigned Integer", "Negative", "-1") +
      Declared("Integer", "Hex", "0x1F and more") + Declared("Point3", "Cut", "1.5, 2.5 3") +
      Declared("Boolean", "NoText", "") +
      Declared("Matrix3", "TwoRows", "<ROW>1, 2, 3</ROW><ROW>4, 5</ROW><ROW>7, 8, 9</ROW>") +
      Declared("String", "Path", "") + "\n";
  ASSERT_TRUE(LoadText(OneEntity("MasterLinkID=\"x1\"", body))) << errors->GetErrorCount();
  NiEntityInterface* entity = FirstEntity();
  EXPECT_EQ(entity->GetMaster(), nullptr);  // an id that does not scan names no master
  // It starts at 9 so that the 0 read for the empty value must come from the property and not from
  // the initial value.
  float f = 9;
  EXPECT_TRUE(entity->GetFloat("Empty", f, 0));
  EXPECT_EQ(f, 0.0f);
  EXPECT_TRUE(entity->GetFloat("Trailing", f, 0));
  EXPECT_EQ(f, 5.0f);
  int16_t s = 0;
  EXPECT_TRUE(entity->GetShort("Wide", s, 0));
  // That is 40000 - 65536.
  EXPECT_EQ(s, -25536);  // 40000 cut to 16 bits
  uint32_t u = 0;
  EXPECT_TRUE(entity->GetUnsignedInt("Negative", u, 0));
  // -1 wraps round to the largest 32-bit value instead of being refused.
  EXPECT_EQ(u, 4294967295u);
  int32_t i = 0;
  EXPECT_TRUE(entity->GetInt("Hex", i, 0));
  // The 0x prefix makes the scan read hexadecimal, 1 * 16 + 15, and it stops at the blank after
  // it.
  EXPECT_EQ(i, 31);
  NiPoint3 p;
  EXPECT_TRUE(entity->GetPoint3("Cut", p, 0));
  EXPECT_EQ(p, NiPoint3(1.5f, 2.5f, 0));  // no comma after 2.5: the scan stops there
  bool b = true;
  EXPECT_TRUE(entity->GetBool("NoText", b, 0));
  EXPECT_FALSE(b);
  NiMatrix3 m;
  EXPECT_TRUE(entity->GetMatrix3("TwoRows", m, 0));
  // The second row keeps its 4 and 5. The third row is complete in the file but is not read, so a
  // short row costs the rows after it as well.
  const float afExpected[3][3] = {{1, 2, 3}, {4, 5, 0}, {0, 0, 0}};  // rows stop at the short one
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(m.GetEntry(r, c), afExpected[r][c]) << r << c;
  NiFixedString path;
  EXPECT_TRUE(entity->GetString("Path", path, 0));
  EXPECT_EQ(path.GetLength(), 0u);
}

// A number that is not finite (nan, inf, a number past the float range is
// already no number) reads as one that does not scan: 0 from it on; the file
// still loads, and each such value is named to the error handler.
TEST_F(GsaTest, NumbersThatAreNotFiniteReadAsNothingScanned) {
  const vtest::Bytes bytes = vtest::Fixture("engine/entity/tests/data/non_finite_numbers.gsa");
  ASSERT_TRUE(LoadText(std::string(bytes.begin(), bytes.end())));
  NiEntityInterface* entity = FirstEntity();
  float f = 9;
  EXPECT_TRUE(entity->GetFloat("Nan", f, 0));
  EXPECT_EQ(f, 0.0f);
  NiPoint3 p;
  EXPECT_TRUE(entity->GetPoint3("Middle", p, 0));
  // The number before the bad one is kept; the bad one and those after it become 0.
  EXPECT_EQ(p, NiPoint3(1, 0, 0));
  NiQuaternion q;
  EXPECT_TRUE(entity->GetQuaternion("Turn", q, 0));
  EXPECT_EQ(q, NiQuaternion(1, 0, 0, 0));
  NiMatrix3 m;
  EXPECT_TRUE(entity->GetMatrix3("Rows", m, 0));
  // The bad number follows the 4, so the rest of that row and the whole third row are 0, just as
  // with a row that is too short.
  const float afExpected[3][3] = {{1, 2, 3}, {4, 0, 0}, {0, 0, 0}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(m.GetEntry(r, c), afExpected[r][c]) << r << c;
  EXPECT_TRUE(entity->GetPoint3("Fine", p, 0));
  EXPECT_EQ(p, NiPoint3(1, 2, 3));
  // The names stand in the order the errors are reported. "Fine" is not among them, which shows
  // that good values cause no report.
  const char* const apcNamed[] = {"Nan", "Middle", "Turn", "Rows"};
  ASSERT_EQ(errors->GetErrorCount(), 4u);
  for (uint32_t i = 0; i < 4; ++i) {
    // This is the message a refused file ends with, yet here the load has succeeded. Callers must
    // go by the return value of Load, not by the message.
    EXPECT_STREQ(errors->GetErrorMessage(i), "Parsing GSA file failed") << i;
    EXPECT_NE(std::string(errors->GetErrorDescription(i)).find("t.gsa"), std::string::npos) << i;
    // The name reported is that of the component holding the property, "C", and not that of the
    // entity, "E".
    EXPECT_STREQ(errors->GetEntityName(i), "C") << i;
    EXPECT_STREQ(errors->GetPropertyName(i), apcNamed[i]) << i;
  }
}

TEST_F(GsaTest, MissingAndMalformedFilesReportTheirOwnMessages) {
  EXPECT_FALSE(streaming.Load((dir / "none.gsa").c_str()));
  ASSERT_EQ(errors->GetErrorCount(), 1u);
  EXPECT_STREQ(errors->GetErrorMessage(0), "GSA file load failed.");
  // This text breaks off inside a tag, so it fails as XML, before any GSA rule applies. It shares
  // its message with the missing file, not with files that parse as XML but are faulty.
  EXPECT_FALSE(LoadText("<GSA"));
  // The errors were not cleared in between, so the second report is at index 1.
  EXPECT_STREQ(errors->GetErrorMessage(1), "GSA file load failed.");
}

// An entity with a transformation and a general component holding every
// value form, in a scene with a selection set.
NiPointer<NiScene> EveryValueForm() {
  NiPointer<NiGeneralEntity> other = new NiGeneralEntity("Other", NiTemplateId(), 0);
  NiPointer<NiGeneralEntity> entity = new NiGeneralEntity("Thing", NiTemplateId(), 0);
  auto* transform = new NiTransformationComponent;
  transform->SetFloat("Scale", 0.5f, 0);
  entity->AddComponent(transform, false);
  auto* general = new NiGeneralComponent;
  general->SetName("Values");
  const char* types[] = {"Float", "Boolean", "Integer", "Unsigned Integer", "Short", "Unsigned Short", "String",
                         "Point2", "Point3", "Quaternion", "Matrix3", "Color (RGB)", "Color (RGBA)",
                         "NiObject Pointer", "Entity Pointer", "Blob", "Empty", "Unset"};
  // The type also serves as the property's name, so the setters below can address each property by
  // its type. "NiObject Pointer" is declared but gets no value.
  for (const char* type : types) general->AddProperty(type, type, type, "semantic", "described");
  general->SetFloat("Float", 0.5f, 0);
  general->SetBool("Boolean", true, 0);
  general->SetInt("Integer", -7, 0);
  // 4000000000 lies above the signed 32-bit limit of 2147483647, so a detour through a signed
  // integer would show.
  general->SetUnsignedInt("Unsigned Integer", 4000000000u, 0);
  general->SetShort("Short", -1, 0);
  // 65535 and the -1 above have the same 16 bits; only writing each with its proper sign keeps
  // them apart in the file.
  general->SetUnsignedShort("Unsigned Short", 65535, 0);
  // The text contains characters that XML has to escape, so it also tests escaping on the way out
  // and back.
  general->SetString("String", "a < b & \"c\"", 0);
  general->SetPoint2("Point2", NiPoint2(1.25f, -2), 0);
  general->SetPoint3("Point3", NiPoint3(1, 2, 3), 0);
  general->SetQuaternion("Quaternion", NiQuaternion(0.5f, 0.5f, 0.5f, 0.5f), 0);
  NiMatrix3 m;
  // The sine and cosine of 0.25 have no short decimal form, so the matrix tests whether the
  // written digits are enough to give the same text again.
  m.SetRotationAboutZ(0.25f);
  general->SetMatrix3("Matrix3", m, 0);
  general->SetColor("Color (RGB)", NiColor(0.25f, 0.5f, 0.75f), 0);
  general->SetColorA("Color (RGBA)", NiColorA(0.25f, 0.5f, 0.75f, 1), 0);
  general->SetEntityPointer("Entity Pointer", other, 0);
  const uint8_t raw[5] = {0, 1, 2, 0xFE, 0xFF};
  general->SetRawData("Blob", raw, sizeof raw, 0);
  general->SetCollectionFlag("Empty", true);  // a raw-data list with no elements
  // "Unset" stays a raw-data value never set: written as an empty element.
  entity->AddComponent(general, false);
  NiPointer<NiScene> scene = new NiScene("Main");
  NiSceneSelectionSet* set = new NiSceneSelectionSet("Picked");
  // This entity is not added to the scene's own list; it is only in the selection set and in the
  // "Entity Pointer" property. The file must carry it all the same, or the pointer would not
  // resolve after loading.
  set->AddEntity(other);
  scene->AddSelectionSet(set);
  scene->AddEntity(entity);
  return scene;
}

TEST_F(GsaTest, SaveLoadSaveGivesTheSameFile) {
  streaming.AddScene(EveryValueForm());
  ASSERT_TRUE(streaming.Save((dir / "a.gsa").c_str()));
  std::string first = vtest::ReadFile(dir / "a.gsa");
  // Floats are written with sixteen decimals, even where fewer would do.
  EXPECT_NE(first.find(">0.5000000000000000<"), std::string::npos);
  EXPECT_NE(first.find(">-1<"), std::string::npos);
  EXPECT_NE(first.find(">65535<"), std::string::npos);
  EXPECT_NE(first.find("<ITEM />"), std::string::npos);
  EXPECT_NE(first.find("<PROPERTY Class=\"Unset\" Name=\"Unset\" SemanticType=\"semantic\" DisplayName=\"Unset\" "
                       "Description=\"described\" />"),
            std::string::npos);
  EXPECT_NE(first.find("MasterLinkID=\"NULL\""), std::string::npos);
  EXPECT_EQ(first.find("UsePhysX"), std::string::npos);  // no master: no maker's attributes
  ASSERT_TRUE(streaming.Load((dir / "a.gsa").c_str())) << errors->GetErrorCount();
  ASSERT_TRUE(streaming.Save((dir / "b.gsa").c_str()));
  // Comparing the files as text catches a value that is lost, reordered or formatted differently
  // without naming each property.
  EXPECT_EQ(vtest::ReadFile(dir / "b.gsa"), first);
  NiEntityInterface* entity = FirstEntity();
  uint32_t count = 99;
  EXPECT_TRUE(entity->GetElementCount("Empty", count));
  EXPECT_EQ(count, 0u);
  void* data = nullptr;
  size_t size = 0;
  // A value never set has no data to give, but its property survives the round trip with its type.
  // That differs from "Empty", which is a list with a count of 0.
  EXPECT_FALSE(entity->GetRawData("Unset", data, size, 0));
  NiFixedString type;
  EXPECT_TRUE(entity->GetPropertyType("Unset", type));
  NiEntityInterface* other = nullptr;
  EXPECT_TRUE(entity->GetEntityPointer("Entity Pointer", other, 0));
  ASSERT_NE(other, nullptr);
  EXPECT_STREQ(other->GetName(), "Other");
}

TEST_F(GsaTest, MastersWriteTheMakersAttributesAndReadBack) {
  NiPointer<NiGeneralEntity> master = new NiGeneralEntity("Template", NiTemplateId(), 0);
  // Only the clone goes into the scene. The original is its master and must reach the file through
  // that link alone.
  NiPointer<NiEntityInterface> placed = master->Clone("Placed", true);
  placed->SetObjectType("Tree");
  placed->SetOptimization(NiFixedString());
  placed->SetUsePhysX(true);
  NiPointer<NiScene> scene = new NiScene("Main");
  scene->AddEntity(placed);
  streaming.AddScene(scene);
  ASSERT_TRUE(streaming.Save((dir / "m.gsa").c_str()));
  std::string text = vtest::ReadFile(dir / "m.gsa");
  // AlphaGroup and RandomAni were not set above but are written all the same, so an entity with a
  // master carries the full group of attributes. The test also fixes their order.
  EXPECT_NE(text.find("Type=\"Tree\" UsePhysX=\"TRUE\" Optimization=\"0\" AlphaGroup=\"0\" RandomAni=\"FALSE\""),
            std::string::npos);
  ASSERT_TRUE(streaming.Load((dir / "m.gsa").c_str()));
  NiEntityInterface* loaded = FirstEntity();
  ASSERT_NE(loaded->GetMaster(), nullptr);
  // The master was never added to the scene, so finding it by name shows that it was written as an
  // object of its own and linked again.
  EXPECT_STREQ(loaded->GetMaster()->GetName(), "Template");
  EXPECT_STREQ(loaded->GetObjectType(), "Tree");
  EXPECT_TRUE(loaded->GetUsePhysX());
}

TEST_F(GsaTest, ReadObjectTypeFindsTheNamedEntity) {
  ASSERT_TRUE(LoadText(OneEntity("Type=\"Rock\"", "")));
  // The type is looked up in the file by entity name; LoadText served mainly to put the file
  // there.
  EXPECT_STREQ(streaming.ReadObjectType((dir / "t.gsa").c_str(), "E"), "Rock");
  // The name is matched with its case: "e" does not find "E", and the answer is a string that does
  // not exist instead of an error.
  EXPECT_FALSE(streaming.ReadObjectType((dir / "t.gsa").c_str(), "e").Exists());
}

// Forms other writers use: a lower-case section name, template ids with
// "0x" and more than sixteen numbers, empty and unknown component slots.
// The slots stay, so the file saves, loads and saves alike.
TEST_F(GsaTest, OutsideFormsLoadAndKeepEmptyComponentSlots) {
  const vtest::Bytes bytes = vtest::Fixture("engine/entity/tests/data/outside_forms.gsa");
  ASSERT_TRUE(LoadText(std::string(bytes.begin(), bytes.end()))) << errors->GetErrorCount();
  NiEntityInterface* gate = FirstEntity();
  ASSERT_NE(gate, nullptr);
  EXPECT_STREQ(gate->GetObjectType(), "Door");
  EXPECT_EQ(std::memcmp(gate->GetTemplateId().bytes, NiTransformationComponent::TEMPLATE_ID.bytes, 16), 0);
  // The slots are checked by position: only slot 1 holds a component. Closing the gaps would move
  // it to 0 and change the file on the next save.
  ASSERT_EQ(gate->GetComponentCount(), 4u);
  EXPECT_EQ(gate->GetComponentAt(0), nullptr);
  ASSERT_NE(gate->GetComponentAt(1), nullptr);
  EXPECT_STREQ(gate->GetComponentAt(1)->GetName(), "Transformation");
  EXPECT_EQ(gate->GetComponentAt(2), nullptr);
  EXPECT_EQ(gate->GetComponentAt(3), nullptr);
  // The point starts at ones, so the zeros below must come from the component behind the empty
  // first slot.
  NiPoint3 translation(1, 1, 1);
  EXPECT_TRUE(gate->GetPoint3("Translation", translation, 0));  // empty slots are passed over
  EXPECT_EQ(translation, NiPoint3(0, 0, 0));

  EXPECT_STREQ(streaming.ReadObjectType((dir / "t.gsa").c_str(), "Gate"), "Door");

  ASSERT_TRUE(streaming.Save((dir / "a.gsa").c_str()));
  const std::string first = vtest::ReadFile(dir / "a.gsa");
  // An unknown reference is saved as NULL, like an empty one, so the three empty slots give three
  // such elements.
  size_t empty = 0;
  // Each search starts one character after the last hit, which finds each element once and ends
  // when none is left.
  for (size_t at = first.find("<COMPONENT RefLinkID=\"NULL\" />"); at != std::string::npos;
       at = first.find("<COMPONENT RefLinkID=\"NULL\" />", at + 1)) {
    ++empty;
  }
  EXPECT_EQ(empty, 3u);
  ASSERT_TRUE(streaming.Load((dir / "a.gsa").c_str())) << errors->GetErrorCount();
  ASSERT_TRUE(streaming.Save((dir / "b.gsa").c_str()));
  EXPECT_EQ(vtest::ReadFile(dir / "b.gsa"), first);
}

// Line ends inside attribute values read as the XML library's file loading
// makes them: CR LF and a lone CR become LF.
TEST_F(GsaTest, LineEndsInsideAttributeValuesBecomeLineFeeds) {
  // CR LF must count as one line end, so the value has two line feeds and not three. Standard XML
  // attribute handling turns raw line ends into blanks, so a different XML library could change
  // such values.
  ASSERT_TRUE(LoadText(OneEntity("Type=\"one\r\ntwo\rthree\"", "")));
  EXPECT_STREQ(FirstEntity()->GetObjectType(), "one\ntwo\nthree");
}

TEST(GsaText, TemplateIdsAndNumbers) {
  // Bytes are written as lower-case hexadecimal without leading zeros, as the single "2" shows.
  EXPECT_EQ(GsaText::FormatTemplateId(NiTransformationComponent::TEMPLATE_ID.bytes),
            "70,76,3e,14,2b,83,2,4d,ae,e1,76,99,64,93,22,f2");
  uint8_t bytes[16];
  EXPECT_TRUE(GsaText::ParseTemplateId("70,76,3e,14,2b,83,2,4d,ae,e1,76,99,64,93,22,f2", bytes));
  // Byte i from the i-th number; more than sixteen numbers are not read.
  EXPECT_TRUE(GsaText::ParseTemplateId("0x170, 76,3e,14,2b,83,2,4d,ae,e1,76,99,64,93,22,f2 and more", bytes));
  // 0x170 is cut to its low byte, 0x70, and the blank before 76 is skipped.
  EXPECT_EQ(bytes[0], 0x70);
  // Fifteen numbers are one too few. In the next case there are sixteen, but a blank stands before
  // a comma, and the scan accepts blanks only ahead of a number.
  EXPECT_FALSE(GsaText::ParseTemplateId("70,76,3e,14,2b,83,2,4d,ae,e1,76,99,64,93,22", bytes));
  EXPECT_FALSE(GsaText::ParseTemplateId("70 ,76,3e,14,2b,83,2,4d,ae,e1,76,99,64,93,22,f2", bytes));
  int32_t i;
  EXPECT_TRUE(GsaText::ParseInteger("010", i));
  // A leading 0 makes the number octal, so "010" is 8 and not 10.
  EXPECT_EQ(i, 8);
  float f = 0;
  EXPECT_EQ(GsaText::FormatFloats(&(f = 0.5f), 1), "0.5000000000000000");
}

TEST(GsaFormat, RegisteredUnderItsFormatName) {
  // The format is looked up by name in the factory, so this also shows that it was registered
  // without the test doing so.
  NiEntityStreaming* gsa = NiStreamingFactory::Get()->FindStreamingFormat("GSA");
  ASSERT_NE(gsa, nullptr);
  EXPECT_STREQ(gsa->GetFormatName(), "GSA");
  // A label and a file pattern stand on either side of a bar, the form in which Windows file
  // dialogs take their filters.
  EXPECT_STREQ(gsa->GetFileDescription(), "Deduduru ASCII Scene files (*.gsa)|*.gsa");
}

}  // namespace

namespace {

TEST_F(GsaTest, EngineComponentsKeepTheirSavedValues) {
  NiPointer<NiGeneralEntity> lamp = new NiGeneralEntity("Lamp", NiTemplateId(), 3);
  auto* transform = new NiTransformationComponent;
  transform->SetPoint3("Translation", NiPoint3(1, 2, 3), 0);
  lamp->AddComponent(transform, false);
  // The components are made by class name through the factory, which hands them out as property
  // interfaces.
  NiPointer<NiPropertyInterface> light = NiComponentFactory::Get()->Create("NiLightComponent");
  NiPointer<NiPropertyInterface> camera = NiComponentFactory::Get()->Create("NiCameraComponent");
  ASSERT_TRUE(light && camera);
  light->SetString("Light Type", "Point", 0);
  light->SetFloat("Dimmer", 0.25f, 0);
  camera->SetBool("Orthographic", true, 0);
  // The static_cast gets the plain pointer out of the smart one, because dynamic_cast works on
  // plain pointers; that cast then crosses over to the component interface AddComponent takes.
  lamp->AddComponent(dynamic_cast<NiComponentInterface*>(static_cast<NiPropertyInterface*>(light)), false);
  lamp->AddComponent(dynamic_cast<NiComponentInterface*>(static_cast<NiPropertyInterface*>(camera)), false);
  NiPointer<NiGeneralEntity> target = new NiGeneralEntity("Target", NiTemplateId(), 0);
  // Only index 1 is set, which leaves index 0 empty. The gap has to survive saving: the loaded
  // list must have two elements with the target still at index 1.
  light->SetEntityPointer("Affected Entities", target, 1);
  NiPointer<NiScene> scene = new NiScene("Main");
  scene->AddEntity(lamp);
  scene->AddEntity(target);  // the scene keeps the borrowed entity alive
  streaming.AddScene(scene);
  ASSERT_TRUE(streaming.Save((dir / "lamp.gsa").c_str()));
  ASSERT_TRUE(streaming.Load((dir / "lamp.gsa").c_str())) << errors->GetErrorCount();
  // This entity was built from the file. The lamp made above is a separate object that the test
  // still holds, so the checks must go through the loaded one.
  NiEntityInterface* loaded = FirstEntity();
  NiFixedString type;
  float dimmer = 0;
  bool orthographic = false;
  NiPoint3 translation;
  EXPECT_TRUE(loaded->GetString("Light Type", type, 0));
  EXPECT_STREQ(type, "Point");
  EXPECT_TRUE(loaded->GetFloat("Dimmer", dimmer, 0));
  EXPECT_EQ(dimmer, 0.25f);
  EXPECT_TRUE(loaded->GetBool("Orthographic", orthographic, 0));
  EXPECT_TRUE(orthographic);
  EXPECT_TRUE(loaded->GetPoint3("Translation", translation, 0));
  EXPECT_EQ(translation, NiPoint3(1, 2, 3));
  uint32_t count = 0;
  loaded->GetElementCount("Affected Entities", count);
  EXPECT_EQ(count, 2u);
  NiEntityInterface* affected = nullptr;
  loaded->GetEntityPointer("Affected Entities", affected, 1);
  ASSERT_NE(affected, nullptr);
  EXPECT_STREQ(affected->GetName(), "Target");
}

}  // namespace
