/*
 * Covers what named objects carry: extra data entries found by name, and a chain of time
 * controllers, together with how both are cloned and compared. An entry gets its name from the
 * caller, from the key or, failing both, from its class name and the entry count, and the name has
 * to be unique within the object. The object holds references to its entries and controllers,
 * which the tests follow through reference and live object counts. Refused calls return false or
 * null, and ReportCapture collects the messages that go with them.
 */
#include "engine/scene/NiObjectNET.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/NiIntegerExtraData.h"
#include "engine/scene/tests/SceneTestClasses.h"

namespace {

using scenetest::Named;
using scenetest::ReportCapture;
using scenetest::Ticker;

// The three class names differ in where the text ExtraData stands: after a prefix, at the very
// start, and not at all. GeneratedNames depends on this.
class NiNoteExtraData : public NiExtraData {
  NiDeclareTypeRecord
};
class ExtraDataTag : public NiExtraData {
  NiDeclareTypeRecord
};
class Marker : public NiExtraData {
  NiDeclareTypeRecord
};
NiImplementTypeRecord(NiNoteExtraData, NiExtraData);
NiImplementTypeRecord(ExtraDataTag, NiExtraData);
NiImplementTypeRecord(Marker, NiExtraData);

// Without a name the datum stays unnamed, so that adding it makes the object or the key supply
// one.
NiPointer<NiIntegerExtraData> Integer(int32_t iValue, const char* pcName = nullptr) {
  NiPointer<NiIntegerExtraData> spData(new NiIntegerExtraData);
  spData->SetValue(iValue);
  if (pcName) spData->SetName(pcName);
  return spData;
}

TEST(NiObjectNET, EntriesStayInHandleOrder) {
  NiPointer<Named> spObject(new Named);
  for (const char* pcName : {"delta", "alpha", "charlie", "echo", "bravo"}) {
    ASSERT_TRUE(spObject->AddExtraData(NiFixedString(pcName), Integer(1)));
  }
  ASSERT_EQ(spObject->GetExtraDataSize(), 5u);
  for (uint16_t i = 1; i < 5; ++i) {
    // The order is that of the string addresses, not of the letters. std::less is used because it
    // gives a total order even for pointers into unrelated storage.
    EXPECT_TRUE(std::less<const char*>()(spObject->GetExtraDataAt(i - 1)->GetName(),
                                         spObject->GetExtraDataAt(i)->GetName()));
  }
  for (const char* pcName : {"alpha", "bravo", "charlie", "delta", "echo"}) {
    NiExtraData* pkFound = spObject->GetExtraData(NiFixedString(pcName));
    ASSERT_NE(pkFound, nullptr) << pcName;
    EXPECT_STREQ(pkFound->GetName(), pcName);
  }
  // Keys are matched with case, unlike the node names in NiNode::FindByName.
  EXPECT_EQ(spObject->GetExtraData(NiFixedString("ALPHA")), nullptr);
  EXPECT_EQ(spObject->GetExtraData(NiFixedString("zulu")), nullptr);
}

TEST(NiObjectNET, SecondEntryWithTheSameNameIsRefused) {
  ReportCapture kReports;
  NiPointer<Named> spObject(new Named);
  NiPointer<NiIntegerExtraData> spFirst = Integer(1, "speed");
  NiPointer<NiIntegerExtraData> spSecond = Integer(2, "speed");
  EXPECT_TRUE(spObject->AddExtraData(spFirst));
  EXPECT_FALSE(spObject->AddExtraData(spSecond));
  // One refusal arrives as two messages, since the text is reported in two pieces.
  EXPECT_EQ(kReports.Get(), (std::vector<std::string>{"Error:  unsuccessful attempt to insert ExtraData with ",
                                                      "same key (name) for same object.\n"}));
  EXPECT_EQ(spObject->GetExtraDataSize(), 1u);
  EXPECT_EQ(spObject->GetExtraData(NiFixedString("speed")), spFirst);
  EXPECT_EQ(spSecond->GetRefCount(), 1u);
}

TEST(NiObjectNET, MisuseIsReportedAndRefused) {
  ReportCapture kReports;
  NiPointer<Named> spObject(new Named);
  NiPointer<NiIntegerExtraData> spNamed = Integer(1, "speed");
  EXPECT_FALSE(spObject->AddExtraData(NiFixedString(), Integer(1)));
  EXPECT_FALSE(spObject->AddExtraData(NiFixedString("key"), nullptr));
  // The datum already has the name speed, and a different key does not rename it.
  EXPECT_FALSE(spObject->AddExtraData(NiFixedString("other"), spNamed));
  EXPECT_FALSE(spObject->AddExtraData(nullptr));
  EXPECT_EQ(spObject->GetExtraData(NiFixedString()), nullptr);
  EXPECT_FALSE(spObject->RemoveExtraData(NiFixedString("speed")));  // nothing to remove: no report
  // Added so that the removal by null name runs on an object that has an entry.
  spObject->AddExtraData(spNamed);
  EXPECT_FALSE(spObject->RemoveExtraData(NiFixedString()));
  // Seven calls were refused and six reported, in call order; removing from the empty object is
  // the silent one.
  EXPECT_EQ(kReports.Get(), (std::vector<std::string>{"Error:  Attempt to add ExtraData with null name.",
                                                      "Error:  Attempt to add null ExtraData.",
                                                      "Error:  Conflict between ExtraData key and ExtraData name",
                                                      "Error:  Attempt to add null ExtraData.",
                                                      "Error:  Attempt to retrieve ExtraData with null name.",
                                                      "Error:  Attempt to remove ExtraData using a null name."}));
}

TEST(NiObjectNET, KeyNamesUnnamedData) {
  NiPointer<Named> spObject(new Named);
  NiPointer<NiIntegerExtraData> spData = Integer(5);
  EXPECT_TRUE(spObject->AddExtraData(NiFixedString("level"), spData));
  EXPECT_STREQ(spData->GetName(), "level");
}

TEST(NiObjectNET, GeneratedNames) {
  NiPointer<Named> spObject(new Named);
  for (const char* pcName : {"a", "b", "c"}) spObject->AddExtraData(Integer(0, pcName));
  NiPointer<NiExtraData> spNote(new NiNoteExtraData);
  NiPointer<NiExtraData> spTag(new ExtraDataTag);
  NiPointer<NiExtraData> spMarker(new Marker);
  NiPointer<NiIntegerExtraData> spInteger = Integer(0);
  EXPECT_TRUE(spObject->AddExtraData(spNote));
  EXPECT_TRUE(spObject->AddExtraData(spTag));
  EXPECT_TRUE(spObject->AddExtraData(spMarker));
  EXPECT_TRUE(spObject->AddExtraData(spInteger));
  // The name is the class name up to ExtraData, then ED and the entry count in three digits. The
  // three entries a, b and c are counted, so this one gets 003; a class name that starts with
  // ExtraData or lacks it contributes no prefix.
  EXPECT_STREQ(spNote->GetName(), "NiNoteED003");
  EXPECT_STREQ(spTag->GetName(), "ED004");
  EXPECT_STREQ(spMarker->GetName(), "ED005");
  EXPECT_STREQ(spInteger->GetName(), "NiIntegerED006");
}

TEST(NiObjectNET, GeneratedNamesNeverDropData) {
  NiPointer<Named> spObject(new Named);
  for (int i = 0; i < 3; ++i) spObject->AddExtraData(Integer(i));
  ASSERT_TRUE(spObject->RemoveExtraData(NiFixedString("NiIntegerED000")));
  // The count is 2 again, and NiIntegerED002 is taken.
  NiPointer<NiIntegerExtraData> spLate = Integer(9);
  EXPECT_TRUE(spObject->AddExtraData(spLate));
  // The count of 2 suggests 002, which is held, so the next free number is used.
  EXPECT_STREQ(spLate->GetName(), "NiIntegerED003");

  // Counts 3 to 999 take ED004 up to ED999, the last one wrapping to ED000.
  for (int i = 0; i < 997; ++i) ASSERT_TRUE(spObject->AddExtraData(Integer(i))) << i;
  ASSERT_EQ(spObject->GetExtraDataSize(), 1000u);
  EXPECT_NE(spObject->GetExtraData(NiFixedString("NiIntegerED000")), nullptr);
  EXPECT_NE(spObject->GetExtraData(NiFixedString("NiIntegerED999")), nullptr);
}

TEST(NiObjectNET, GeneratedNamesFromCountsOver999KeepThreeDigits) {
  NiPointer<Named> spObject(new Named);
  // Fills the numbers 000 to 999 for this class.
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(spObject->AddExtraData(Integer(i)));
  NiPointer<NiExtraData> spFirst(new NiNoteExtraData);
  NiPointer<NiExtraData> spSecond(new NiNoteExtraData);
  ASSERT_TRUE(spObject->AddExtraData(spFirst));
  ASSERT_TRUE(spObject->AddExtraData(spSecond));
  EXPECT_STREQ(spFirst->GetName(), "NiNoteED100");   // count 1000
  EXPECT_STREQ(spSecond->GetName(), "NiNoteED101");  // count 1001 is cut to the taken 100

  // Every three-digit name of the class is held: the entry is refused as a same-name entry.
  ReportCapture kReports;
  NiPointer<NiIntegerExtraData> spOver = Integer(7);
  // The count of 1002 is cut to 100 and no other number is free, so the name stays NiIntegerED100
  // and collides. The datum keeps that name although it was not added.
  EXPECT_FALSE(spObject->AddExtraData(spOver));
  EXPECT_STREQ(spOver->GetName(), "NiIntegerED100");
  EXPECT_EQ(kReports.Get(), (std::vector<std::string>{"Error:  unsuccessful attempt to insert ExtraData with ",
                                                      "same key (name) for same object.\n"}));
  EXPECT_EQ(spObject->GetExtraDataSize(), 1002u);
}

TEST(NiObjectNET, Removing) {
  NiPointer<Named> spObject(new Named);
  NiPointer<NiIntegerExtraData> spData = Integer(1, "only");
  spObject->AddExtraData(spData);
  EXPECT_EQ(spData->GetRefCount(), 2u);
  EXPECT_TRUE(spObject->RemoveExtraData(NiFixedString("only")));
  EXPECT_EQ(spObject->GetExtraDataSize(), 0u);
  EXPECT_EQ(spData->GetRefCount(), 1u);
  // With no entries left, index 0 is out of range and gives false.
  EXPECT_FALSE(spObject->RemoveExtraDataAt(0));

  for (const char* pcName : {"x", "y", "z"}) spObject->AddExtraData(Integer(0, pcName));
  // Which of the three goes depends on the handle order, so the checks look at the size and the
  // index past the end.
  EXPECT_TRUE(spObject->RemoveExtraDataAt(1));
  EXPECT_EQ(spObject->GetExtraDataSize(), 2u);
  EXPECT_EQ(spObject->GetExtraDataAt(2), nullptr);
  spObject->RemoveAllExtraData();
  EXPECT_EQ(spObject->GetExtraDataSize(), 0u);
}

// A look-up answered once is answered again from what it found: every
// change of the entries after it shows in the next look-up. The first datum
// is held only by the object, so an answer kept past its removal would read
// freed memory.
TEST(NiObjectNET, EachChangeAfterALookUpShowsInTheNext) {
  // fnChange runs between two look-ups; pcKey is what the second one asks for.
  struct Case {
    const char* pcChange;
    std::function<void(Named&)> fnChange;
    const char* pcKey;
    // The value of the datum found, or -1 for none.
    int32_t iExpected;
  };
  const Case akCases[] = {
      {"removed by name", [](Named& kObject) { kObject.RemoveExtraData(NiFixedString("speed")); }, "speed", -1},
      {"removed at its index",
       [](Named& kObject) {
         // The position depends on the handle order, so it is searched for. The loop needs the
         // entry to be there, because past the end GetExtraDataAt returns null.
         uint16_t usIndex = 0;
         while (kObject.GetExtraDataAt(usIndex)->GetName() != NiFixedString("speed")) ++usIndex;
         kObject.RemoveExtraDataAt(usIndex);
       },
       "speed", -1},
      {"all removed", [](Named& kObject) { kObject.RemoveAllExtraData(); }, "speed", -1},
      {"removed and another of its name added",
       [](Named& kObject) {
         // The removed value was 1, so a 7 shows that the new datum was found.
         kObject.RemoveExtraData(NiFixedString("speed"));
         kObject.AddExtraData(Integer(7, "speed"));
       },
       "speed", 7},
      {"another removed", [](Named& kObject) { kObject.RemoveExtraData(NiFixedString("armour")); }, "speed", 1},
      {"another added", [](Named& kObject) { kObject.AddExtraData(Integer(3, "luck")); }, "luck", 3},
      {"renamed", [](Named& kObject) { kObject.GetExtraData(NiFixedString("speed"))->SetName("haste"); }, "speed",
       -1},
      {"another asked for", [](Named& kObject) { kObject.GetExtraData(NiFixedString("armour")); }, "speed", 1},
  };
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.pcChange);
    NiPointer<Named> spObject(new Named);
    spObject->AddExtraData(Integer(2, "armour"));
    spObject->AddExtraData(Integer(1, "speed"));
    spObject->AddExtraData(Integer(4, "zeal"));
    // The first look-up, whose answer the change below may make out of date.
    ASSERT_NE(spObject->GetExtraData(NiFixedString("speed")), nullptr);
    kCase.fnChange(*spObject);
    // The entries added here are NiIntegerExtraData, so the static cast holds; a null result stays
    // null.
    auto* pkFound = static_cast<NiIntegerExtraData*>(spObject->GetExtraData(NiFixedString(kCase.pcKey)));
    if (kCase.iExpected < 0) {
      EXPECT_EQ(pkFound, nullptr);
    } else {
      ASSERT_NE(pkFound, nullptr);
      EXPECT_EQ(pkFound->GetValue(), kCase.iExpected);
    }
  }
}

// A copy answers with its own data, though its original answered first.
TEST(NiObjectNET, ACopyFindsItsOwnDataAfterItsOriginalsLookUp) {
  NiPointer<Named> spObject(new Named);
  spObject->AddExtraData(Integer(42, "key"));
  NiExtraData* pkOriginal = spObject->GetExtraData(NiFixedString("key"));
  NiCloneContext kContext(NiCloneContext::COPY_EXACT, '$');
  NiPointer<Named> spCopy(static_cast<Named*>(spObject->Clone(kContext)));
  NiExtraData* pkCopied = spCopy->GetExtraData(NiFixedString("key"));
  ASSERT_NE(pkCopied, nullptr);
  EXPECT_NE(pkCopied, pkOriginal);
  // Destroys the original and its datum, so an answer borrowed from it could not pass for the
  // copy's own.
  spObject = nullptr;
  EXPECT_EQ(spCopy->GetExtraData(NiFixedString("key")), pkCopied);
}

TEST(NiExtraData, SettingTheSameNameKeepsCounts) {
  NiFixedString kName("held");
  NiPointer<NiIntegerExtraData> spData = Integer(0);
  spData->SetName(kName);
  // At this point the name is held by kName and by the datum; setting it again must leave the
  // number of holders as it was.
  int32_t iCount = NiFixedStringTable::GetRefCount(kName);
  spData->SetName(kName);
  EXPECT_EQ(NiFixedStringTable::GetRefCount(kName), iCount);
}

TEST(NiExtraData, Equality) {
  // Integer data are compared by type and value; the name does not count.
  EXPECT_TRUE(Integer(3, "one")->IsEqual(Integer(3, "two")));
  EXPECT_FALSE(Integer(3, "one")->IsEqual(Integer(4, "one")));
  NiPointer<NiExtraData> spPlain(new NiExtraData(NiFixedString("one")));
  EXPECT_FALSE(Integer(3, "one")->IsEqual(spPlain));
  EXPECT_FALSE(Integer(3)->IsEqual(nullptr));
  NiPointer<NiExtraData> spSameName(new NiExtraData(NiFixedString("one")));
  EXPECT_TRUE(spPlain->IsEqual(spSameName));
}

TEST(NiObjectNET, ControllerChain) {
  NiPointer<Named> spObject(new Named);
  NiPointer<Ticker> spA(new Ticker), spB(new Ticker), spC(new Ticker);
  // Prepending puts a controller at the head, so adding spC, spB and spA yields the order spA,
  // spB, spC.
  spObject->PrependController(spC);
  spObject->PrependController(spB);
  spObject->PrependController(spA);
  EXPECT_EQ(NiTimeController::CountChain(spObject->GetControllers()), 3u);
  spObject->RemoveController(spB);
  EXPECT_EQ(spA->GetNext(), spC);
  // A removed controller must not keep its link into the chain.
  EXPECT_EQ(spB->GetNext(), nullptr);
  spObject->RemoveController(spB);  // not in the chain
  EXPECT_EQ(NiTimeController::CountChain(spObject->GetControllers()), 2u);
  spObject->RemoveController(spA);
  EXPECT_EQ(spObject->GetControllers(), spC);
  // The search goes by type record and gives null when no controller of that type is present.
  EXPECT_EQ(spObject->GetController(&Ticker::ms_kTypeRecord), spC);
  EXPECT_EQ(spObject->GetController(&scenetest::Mover::ms_kTypeRecord), nullptr);
}

TEST(NiObjectNET, RemovingTheLastReferenceDestroysTheController) {
  NiPointer<Named> spObject(new Named);
  uint32_t uiLive = NiRefObject::GetLiveObjectCount();
  // The chain holds the one reference to this controller, so removing it from the chain deletes
  // it.
  spObject->PrependController(new Ticker);
  EXPECT_EQ(NiRefObject::GetLiveObjectCount(), uiLive + 1);
  spObject->RemoveController(spObject->GetControllers());
  EXPECT_EQ(NiRefObject::GetLiveObjectCount(), uiLive);
}

// A null pcExpected means that the copy has no name.
struct CloneCase {
  uint32_t uiMode;
  const char* pcExpected;
};

TEST(NiObjectNET, CloneNamesByCopyMode) {
  // The character given to the context is appended by COPY_UNIQUE; COPY_EXACT leaves it out.
  const CloneCase akCases[] = {{NiCloneContext::COPY_NONE, nullptr},
                               {NiCloneContext::COPY_EXACT, "Box"},
                               {NiCloneContext::COPY_UNIQUE, "Box$"}};
  for (const auto& kCase : akCases) {
    NiPointer<Named> spBox(new Named);
    spBox->SetName("Box");
    NiCloneContext kContext(kCase.uiMode, '$');
    NiPointer<Named> spCopy(static_cast<Named*>(spBox->Clone(kContext)));
    if (kCase.pcExpected) {
      EXPECT_STREQ(spCopy->GetName(), kCase.pcExpected);
    } else {
      EXPECT_FALSE(spCopy->GetName().Exists());
    }
    NiPointer<Named> spUnnamed(new Named);
    NiPointer<Named> spUnnamedCopy(static_cast<Named*>(spUnnamed->Clone(kContext)));
    // An unnamed source gives an unnamed copy in all three modes, so COPY_UNIQUE does not make up
    // a name from the character alone.
    EXPECT_FALSE(spUnnamedCopy->GetName().Exists());
  }
}

TEST(NiObjectNET, CloneCopiesExtraDataAndControllers) {
  NiPointer<Named> spObject(new Named);
  spObject->SetName("Door");
  spObject->AddExtraData(Integer(42, "key"));
  NiPointer<Ticker> spTicker(new Ticker);
  spTicker->SetFrequency(2.0f);
  spTicker->SetTarget(spObject);
  NiPointer<Ticker> spSecond(new Ticker);
  // SetTarget puts the controller at the head of the chain, so this one comes before spTicker.
  spSecond->SetTarget(spObject);

  NiCloneContext kContext(NiCloneContext::COPY_EXACT, '$');
  NiPointer<Named> spCopy(static_cast<Named*>(spObject->Clone(kContext)));
  auto* pkKey = static_cast<NiIntegerExtraData*>(spCopy->GetExtraData(NiFixedString("key")));
  ASSERT_NE(pkKey, nullptr);
  EXPECT_NE(pkKey, spObject->GetExtraData(NiFixedString("key")));
  EXPECT_EQ(pkKey->GetValue(), 42);
  ASSERT_EQ(NiTimeController::CountChain(spCopy->GetControllers()), 2u);
  EXPECT_EQ(spCopy->GetControllers()->GetTarget(), spCopy);
  // The second link is the copy of spTicker, told by its frequency of 2; the order of the chain is
  // kept.
  EXPECT_EQ(static_cast<Ticker*>(spCopy->GetControllers()->GetNext())->GetFrequency(), 2.0f);
  EXPECT_TRUE(spCopy->IsEqual(spObject));
  spCopy->SetName("Other");
  EXPECT_FALSE(spCopy->IsEqual(spObject));
}

TEST(NiObjectNET, EqualityComparesExtraDataAndChains) {
  NiPointer<Named> spA(new Named), spB(new Named);
  EXPECT_TRUE(spA->IsEqual(spB));
  spA->AddExtraData(Integer(1, "n"));
  EXPECT_FALSE(spA->IsEqual(spB));
  spB->AddExtraData(Integer(1, "n"));
  EXPECT_TRUE(spA->IsEqual(spB));
  spA->PrependController(new Ticker);
  // A controller on one side alone is a difference, and so is a changed phase in chains of equal
  // length further down.
  EXPECT_FALSE(spA->IsEqual(spB));
  spB->PrependController(new Ticker);
  EXPECT_TRUE(spA->IsEqual(spB));
  spB->GetControllers()->SetPhase(1.0f);
  EXPECT_FALSE(spA->IsEqual(spB));
}

TEST(NiObjectNET, DebugLines) {
  NiPointer<Named> spObject(new Named);
  spObject->AddExtraData(Integer(-7, "depth"));
  std::vector<std::string> kTexts = scenetest::DebugLines(*spObject);
  // Texts 5 to 11 belong to the extra data entry, which prints itself after the object's own name
  // and starts again with its NiObject heading.
  ASSERT_EQ(kTexts.size(), 12u);
  EXPECT_EQ(kTexts[3], "--- NiObjectNET ---");
  EXPECT_EQ(kTexts[4], "m_kName = NULL");
  EXPECT_EQ(kTexts[5], "--- NiObject ---");
  EXPECT_EQ(kTexts[8], "--- NiExtraData ---");
  EXPECT_EQ(kTexts[9], "m_pcName = depth");
  EXPECT_EQ(kTexts[10], "--- NiIntegerExtraData ---");
  EXPECT_EQ(kTexts[11], "m_iValue = -7");
}

}  // namespace
