/*
 * Tries the script's drop box class: filling a box from a packet, its name, colour and owner, its
 * item, its actions and flight, and how long it lives. The fixture holds one box and gives scripts
 * a value over it named "box"; a test changes it through Lua and checks the object. A script value
 * doesn't keep its box alive, while a box made by a script is held until a world takes it or the
 * script state closes. Item definitions, random source, sound player, object factory and working
 * folder are shared by the whole process, so whoever replaces one puts it back or clears it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <tinyxml.h>

#include "base/files/XmlText.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/Random.h"
#include "client/app/QdXmlLoader.h"
#include "client/app/QdXmlObjectFactory.h"
#include "client/script/action/ScriptMadeObjects.h"
#include "client/script/actor/tests/ActorScriptFixture.h"
#include "client/script/actor/tests/ScriptModelFiles.h"
#include "client/script/lwPacket.h"
#include "client/script/values/lwDropBox.h"
#include "client/script/values/lwPilot.h"
#include "client/script/world/lwWorld.h"
#include "client/world/QdWorld.h"
#include "client/world/effects/QdDropBox.h"
#include "client/world/effects/QdEffectSound.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "engine/scene/NiRefObject.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDefMgr.h"
#include "testing/TempDir.h"

namespace {

class DropBoxScriptTest : public ActorScriptFixture {
 protected:
  void SetUp() override {
    ActorScriptFixture::SetUp();
    box = new QdDropBox;
    Put("box", lwDropBox(box));
  }
  void TearDown() override {
    // The box goes while the script state is still open; the base fixture's teardown comes after
    // it.
    box = nullptr;
    ActorScriptFixture::TearDown();
  }

  // One item record as the server writes it: GUID, item number 501,
  // count 3, state 0, creation date 0 and no extension flags; after the
  // 16-bit value that precedes each item.
  static std::vector<uint8_t> ItemBytes(uint8_t guidByte) {
    // One item takes 30 bytes: 2 for the leading value, 16 for the GUID and 12 for the rest.
    // Numbers have their low byte first, so 0xF5, 0x01 is 0x01F5, which is 501.
    std::vector<uint8_t> bytes = {0x07, 0x00};
    bytes.insert(bytes.end(), 16, guidByte);
    const uint8_t rest[] = {0xF5, 0x01, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    bytes.insert(bytes.end(), std::begin(rest), std::end(rest));
    return bytes;
  }
  // The bytes in a packet the script reads in place.
  void PutPacket(const std::vector<uint8_t>& bytes) {
    // A fresh stream starts reading at 0. The packet only refers to this member, so the stream
    // must stay in place while the script uses the packet, and the next call replaces its
    // contents.
    stream = Kt::Stream();
    stream.Push(bytes.data(), bytes.size());
    Put("packet", lwPacket(&stream, false));
  }

  NiPointer<QdDropBox> box;
  Kt::Stream stream;
};

// The count byte is signed; every announced item is appended, a short
// packet's ones as its failed reads leave them, and the answer is true.
TEST_F(DropBoxScriptTest, AddItemsAppendsEveryAnnouncedItem) {
  PutPacket({0x00});
  EXPECT_EQ(Eval("box:AddItems(packet)"), "true");
  EXPECT_EQ(Eval("box:ItemCount()"), "0");

  {
    ChannelLines log(12);
    PutPacket({200, 0x01, 0x02});
    EXPECT_EQ(Eval("box:AddItems(packet)"), "true");
    EXPECT_EQ(Eval("box:ItemCount()"), "0") << "200 reads as -56: nothing to append";
    // Only the count byte was read; the two bytes behind it are left in the packet.
    EXPECT_EQ(stream.RdPos(), 1u);
    EXPECT_EQ(log.Count("[lwDropBox] AddItems, -56 item added\n"), 1);
  }

  // The full packet has 61 bytes, the count and two items of 30. The cut one ends five bytes
  // early, inside the second item's last twelve.
  std::vector<uint8_t> two = {0x02};
  for (uint8_t guid : {0x11, 0x22}) {
    const std::vector<uint8_t> item = ItemBytes(guid);
    two.insert(two.end(), item.begin(), item.end());
  }
  std::vector<uint8_t> cut(two.begin(), two.end() - 5);
  PutPacket(cut);
  EXPECT_EQ(Eval("box:AddItems(packet)"), "true");
  ASSERT_EQ(box->Items().size(), 2u) << "the short second item is appended too";
  // Only the first item's fields are checked here, because the second one's record is incomplete.
  EXPECT_EQ(box->Items()[0].ItemNo(), 501);
  EXPECT_EQ(box->Items()[0].Count(), 3);

  // AddItems appends, so without this the next packet would bring the count to four.
  box->Items().clear();
  PutPacket(two);
  EXPECT_EQ(Eval("box:AddItems(packet)"), "true");
  EXPECT_EQ(Eval("box:ItemCount()"), "2");
  EXPECT_EQ(stream.RdPos(), two.size());
  ASSERT_EQ(box->Items().size(), 2u);
  EXPECT_EQ(box->Items()[1].ItemNo(), 501);
  EXPECT_EQ(box->Items()[1].Count(), 3);
}

TEST_F(DropBoxScriptTest, NameColourOwnerAndConversions) {
  QdPilot* pilot = AddCharacter(1, UT_PLAYER);
  Put("pilot", lwPilot(pilot));
  Put("none", lwDropBox());
  // Each byte of the colour becomes a float from 0 to 1: the two FF bytes are alpha and green, the
  // two 00 bytes red and blue.
  Run("box:SetNameColor(0xFF00FF00) box:SetOwnerGuid(pilot:GetGuid())");
  EXPECT_EQ(box->GetNameColor().r, 0.0f);
  EXPECT_EQ(box->GetNameColor().g, 1.0f);
  EXPECT_EQ(box->GetNameColor().b, 0.0f);
  EXPECT_EQ(box->GetNameColor().a, 1.0f);
  Put("handle", lua_tinker::Handle<QdIWorldObject>{box});
  // The conversions look at the real type, so an actor gives an empty value and no error. A pilot
  // without a box, or nil in place of the pilot, ends the same way.
  ExpectValues({
      {"box:GetOwnerGuid():IsEqual(pilot:GetGuid())", "true"},
      {"ToDropBox(handle):IsNil()", "false"},
      {"DropBox(handle):IsNil()", "false"},
      {"ToDropBox(pilot:GetActor()):IsNil()", "true"},
      {"ToDropBox(pilot:GetObject()):IsNil()", "true"},
      {"PilotToDropBox(pilot):IsNil()", "true"},
      {"PilotToDropBox(nil):IsNil()", "true"},
      {"none:ItemCount()", "0"},
      {"none:AddItems(nil)", "false"},
      {"none:GetOwnerGuid():IsNil()", "true"},
      {"none:GetPos():GetX()", "0"},
  });
  Run("pilot:SetDropBox(box)");
  EXPECT_EQ(Eval("PilotToDropBox(pilot):IsNil()"), "false");
  EXPECT_EQ(Eval("pilot:GetDropBox():IsNil()"), "false");
  // An empty value takes the box's place, so the pilot doesn't go on referring to it after the
  // test.
  Run("pilot:SetDropBox(none)");
}

TEST_F(DropBoxScriptTest, AKeptBoxReadsAsNilOnceGone) {
  Run("kept = DropBox(box)");
  // The script's first value is overwritten and the fixture's hold dropped, which leaves "kept"
  // alone. It then reads as nil, so a script value is no hold.
  Put("box", lwDropBox());
  box = nullptr;
  EXPECT_EQ(Eval("kept:IsNil()"), "true");
  EXPECT_EQ(Eval("kept:ItemCount()"), "0");
}

// Every draw answers the same number.
class FixedDraws : public Kt::RandomSource {
 public:
  // Installing returns the source it replaces, and the destructor installs that one again, so
  // objects of this class must end in the reverse order of their making.
  explicit FixedDraws(uint32_t value) : m_uiValue(value), m_pkPrevious(Kt::InstallRandomSource(this)) {}
  ~FixedDraws() override { Kt::InstallRandomSource(m_pkPrevious); }
  uint32_t Next() override { return m_uiValue; }

 private:
  uint32_t m_uiValue;
  Kt::RandomSource* m_pkPrevious;
};

TEST_F(DropBoxScriptTest, TheItemsKindDecidesMoney) {
  CItemDefMgr& items = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  // Item 501 is defined without a kind (ability 2071).
  CItemDefMgr::CONT_ROW rows;
  CItemDefMgr::CONT_ABIL_ROW abils;
  tagTblDefItem row;
  row.m0[0] = 501;
  // The row names its abilities by number: ability row 501, stored below under the same key, gives
  // type 5002 the value 1.
  row.abilRows[0] = 501;
  tagTblDefItemAbil& abil = abils[tagTBL_KEY<int>(501)];
  abil.rowNo = 501;
  abil.abilType[0] = 5002;
  abil.abilValue[0] = 1;
  rows[tagTBL_KEY<int>(501)] = row;
  items.Build(rows, abils);
  ASSERT_NE(items.GetDef(501), nullptr);

  // Without an item the kind reads 0, and that makes the box money.
  ExpectValues({
      {"box:GetAbil(2071)", "0"},
      {"box:IsMoney()", "true"},
  });
  QdDropBox::SetItemNamer([](int32_t itemNo, const SEnchantInfo&, std::wstring& out) {
    out = L"item " + std::to_wstring(itemNo);
    return true;
  });
  box->SetName(L"old");
  Run("box:SetItemNum(999)");
  EXPECT_EQ(box->GetItemNo(), 0) << "no definition, no change";
  EXPECT_EQ(box->GetName(), L"old");
  Run("box:SetItemNum(501)");
  QdDropBox::SetItemNamer(nullptr);
  EXPECT_EQ(box->GetName(), L"item 501") << "named after the item";
  // The definition has no 2071, yet the box answers 400009 for it once it has an item, and so it
  // is no longer money. The 1 for 5002 comes from the ability row.
  ExpectValues({
      {"box:GetAbil(2071)", "400009"},
      {"box:GetAbil(5002)", "1"},
      {"box:IsMoney()", "false"},
      {"box:IsMine()", "false"},
      {"DropBox():IsMine()", "false"},
      {"NewDropBox(nil):IsNil()", "true"},
  });
  // The definitions live in a singleton and would otherwise still be there for later tests.
  items.Clear();
}

// Plays what it is asked.
class SoundRecorder : public QdEffectSound {
 public:
  // The recorder makes itself the current player and gives the place back when it ends. Copying is
  // ruled out because a copy's destructor would give it back a second time.
  SoundRecorder() : m_pkPrevious(GetCurrent()) { SetCurrent(this); }
  ~SoundRecorder() override { SetCurrent(m_pkPrevious); }
  SoundRecorder(const SoundRecorder&) = delete;
  SoundRecorder& operator=(const SoundRecorder&) = delete;

  bool PlayAudioSourceByID(int, const std::string& id, float volume, float, float maxDistance, NiAVObject* object,
                           const NiPoint3*, bool) override {
    played.push_back(id + " " + std::to_string(volume) + " " + std::to_string(maxDistance) +
                     (object != nullptr ? " at object" : ""));
    return true;
  }

  std::vector<std::string> played;

 private:
  QdEffectSound* m_pkPrevious;
};

// A box of the model whose slot drops with sequence 2 and opens with 3 and
// a sound; it holds no item, so it is money.
TEST_F(DropBoxScriptTest, ActionsAndTheFlightAreTheBoxsOwn) {
  // The model files are made first, because the document names actor.kfm and parsing the box needs
  // it.
  ScriptModelFiles model;
  TiXmlDocument document;
  ASSERT_TRUE(Kt::ParseXmlText("<DROPBOX><WORLDOBJECT><KFMPATH>actor.kfm</KFMPATH><SLOT>"
                               "<ITEM NAME='drop' ANIMATION='2'/>"
                               "<ITEM NAME='open' ANIMATION='3' SOUND='Box_Open' VOLUME='0.5, 10, 100'/>"
                               "</SLOT></WORLDOBJECT></DROPBOX>",
                               document));
  ASSERT_TRUE(box->ParseXml(document.RootElement()));
  NiActorManager* manager = box->GetActorManager();
  ASSERT_NE(manager, nullptr);
  Put("none", lwDropBox());
  SoundRecorder sounds;
  // Action names are matched without regard to case: "Open" finds the slot "open". An unknown
  // name, nil or an empty value answers false.
  ExpectValues({
      {"box:TransitAction('absent')", "false"},
      {"box:TransitAction(nil)", "false"},
      {"none:TransitAction('open')", "false"},
      {"box:TransitAction('Open')", "true"},
  });
  EXPECT_EQ(manager->GetTargetAnimation(), 3u);
  // The volume is the first number of the VOLUME text, 0.5, and the largest distance is its third,
  // 100.
  EXPECT_EQ(sounds.played, std::vector<std::string>{"Box_Open 0.500000 100.000000 at object"});

  FakeWorld world;
  world.accumTime = 12.0f;
  // With each draw fixed at 36, the height of the flight and the place of landing are the same in
  // each run and can be compared with numbers.
  FixedDraws draws(36);
  // Forgets the opening sound, so that only the flight's own is compared.
  sounds.played.clear();
  // The empty GUID belongs to no offerer, so the answer is false, but the box flies all the same:
  // position, time, state, animation and sound are all set afterwards.
  ExpectValues({
      {"box:SetOfferer(GUID(), Point3(10, 20, 30))", "false"},
      {"none:SetOfferer(GUID(), Point3(10, 20, 30))", "false"},
      {"box:GetPos():GetZ()", "37"},
  });
  EXPECT_FLOAT_EQ(box->GetDropHeight(), 7.3f);
  EXPECT_EQ(box->GetDropTime(), 12.0f);
  EXPECT_EQ(box->GetBoxState(), QdDropBox::BOX_DROP);
  EXPECT_EQ(manager->GetTargetAnimation(), 2u) << "the drop action";
  // The slot's "drop" entry names no sound, so this one is the box's own choice for money.
  EXPECT_EQ(sounds.played, std::vector<std::string>{"Drop_Coin 0.000000 180.000000 at object"});
}

// The loader reads loose files from "../XML" of the working folder.
class LooseXmlFolder {
 public:
  LooseXmlFolder() {
    vtest::WriteFile(m_kDir / "XML/path.xml", "<PATH/>");
    // The root element is the name under which the tests register their box with the object
    // factory.
    vtest::WriteFile(m_kDir / "XML/box.xml", "<TEST_DROPBOX/>");
    std::filesystem::create_directories(m_kDir / "bin");
    m_kPrevious = std::filesystem::current_path();
    // From "bin" the loader's "../XML" leads to the folder written above.
    std::filesystem::current_path(m_kDir / "bin");
  }
  // The destructor's body runs before the members go, so the process has left the folder by the
  // time the temporary directory ends.
  ~LooseXmlFolder() { std::filesystem::current_path(m_kPrevious); }

 private:
  vtest::TempDir m_kDir;
  std::filesystem::path m_kPrevious;
};

TEST_F(DropBoxScriptTest, ANewBoxLivesUntilTheScriptStateCloses) {
  LooseXmlFolder folder;
  QdXmlObjectFactory::Instance().Register(
      "TEST_DROPBOX", [] { return static_cast<QdIXmlObject*>(new QdDropBox); }, false);
  ASSERT_NE(QdXmlLoader::Get(), nullptr);
  // Counted after the loader has been fetched, so that only the boxes made below can change the
  // number.
  const uint32_t before = NiRefObject::GetLiveObjectCount();
  // Each line makes a box of its own and keeps no reference to it in the script, so the two still
  // alive afterwards are held elsewhere.
  ExpectValues({
      {"NewDropBoxFromFile('box.xml'):IsNil()", "false"},
      {"NewDropBoxFromFile('box.xml'):IsNil()", "false"},
  });
  EXPECT_EQ(NiRefObject::GetLiveObjectCount(), before + 2) << "held while scripts may still hand them on";
  // Closes just the script state, which must free both boxes. It is opened again below, because
  // the fixture's own teardown expects to close one.
  ScriptFixture::TearDown();
  EXPECT_EQ(NiRefObject::GetLiveObjectCount(), before);
  ScriptFixture::SetUp();
  QdXmlLoader::Destroy();
  QdXmlObjectFactory::Instance().Clear();
}

// A box handed to the world is the world's alone: once the world removes
// it, it is gone, while the script state is still open.
TEST_F(DropBoxScriptTest, ABoxTheWorldTakesGoesWithTheWorldsRemoval) {
  LooseXmlFolder folder;
  QdXmlObjectFactory::Instance().Register(
      "TEST_DROPBOX", [] { return static_cast<QdIXmlObject*>(new QdDropBox); }, false);
  ASSERT_NE(QdXmlLoader::Get(), nullptr);
  auto world = std::make_unique<QdWorld>();
  const uint32_t before = NiRefObject::GetLiveObjectCount();
  Run("made = NewDropBoxFromFile('box.xml')");
  lwDropBox made;
  {
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_getglobal(guard.GetState(), "made");
    const lwDropBox* found = lua_tinker::FindSelf<lwDropBox>(guard.GetState(), -1);
    ASSERT_NE(found, nullptr);
    // FindSelf points at the value on the Lua stack, so it is copied before the pop takes that
    // value away.
    made = *found;
    lua_pop(guard.GetState(), 1);
  }
  ASSERT_NE(made.Get(), nullptr);
  const Kt::GUID guid = Kt::GUID::Create();
  lwWorld value(world.get());
  ASSERT_TRUE(value.AddDropBox(lwGUID(guid), made, lwPoint3(0.0f, 0.0f, 0.0f)));
  // Taking the box ends the script side's hold on it. The count stays one higher because the world
  // now holds it.
  EXPECT_FALSE(ScriptMadeObjects::Instance().Contains(made.Get()));
  EXPECT_EQ(NiRefObject::GetLiveObjectCount(), before + 1);
  value.RemoveObject(lwGUID(guid));
  // The global "made" and the local copy both still exist here, and neither keeps the box alive.
  EXPECT_EQ(NiRefObject::GetLiveObjectCount(), before) << "no hold of the script's keeps it";
  world.reset();
  QdXmlLoader::Destroy();
  QdXmlObjectFactory::Instance().Clear();
}

}  // namespace
