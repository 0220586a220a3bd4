/*
 * Checks the record behind a world object: how its XML definition is read, and how models, sub
 * records, copies and model changes act on the object. ReadDefinition feeds a WORLDOBJECT element
 * to a new record and sorts out who owns it afterwards. Models and effects come through the
 * fixture and the worldobject seams, and reported errors collect in its services. Many checks ask
 * the object instead of the record, because the object passes the question on to the record, or to
 * its sub record while one is set.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "base/files/XmlText.h"
#include "client/world/objects/QdIWorldObjectBase.h"
#include "client/world/objects/tests/WorldObjectFixture.h"

using WorldObjectBase = WorldObjectFixture;

namespace {

// Reads a WORLDOBJECT element into a new record of the object.
bool ReadDefinition(QdIWorldObject& object, const std::string& xml, bool sub = false, const char* file = "") {
  // The document's name is what the error reports give as the file.
  TiXmlDocument document(file);
  EXPECT_TRUE(Kt::ParseXmlText(xml, document));
  auto* base = new QdIWorldObjectBase;
  const bool read = base->ParseXml(document.RootElement(), &object, sub);
  // ParseXml may hand the new record to the object or leave it with the caller. It is freed here
  // only if the object holds it neither as its record nor, for a sub read, as the sub record of
  // its record; freeing it otherwise would leave the object with a dead pointer.
  if (object.GetWorldObjectBase() != base && (!sub || object.GetWorldObjectBase() == nullptr ||
                                              object.GetWorldObjectBase()->GetSubBase() != base)) {
    delete base;
  }
  return read;
}

}  // namespace

TEST_F(WorldObjectBase, ActorManagerNeedsAPositiveScale) {
  NiPointer<TestWorldObject> object = new TestWorldObject;
  auto* base = new QdIWorldObjectBase;
  object->SetWorldObjectBase(base);
  // A scale of 0 is refused before anything is attached, so the same record can still take a model
  // on the next try.
  EXPECT_FALSE(base->SetActorManager(MakeModel(), object, 0.0f, false, NiQuaternion(1, 0, 0, 0)));
  EXPECT_EQ(base->GetActorManager(), nullptr);
  EXPECT_EQ(object->GetChildCount(), 0u);
  EXPECT_TRUE(base->SetActorManager(MakeModel(), object, 2.0f, false, NiQuaternion(1, 0, 0, 0)));
  ASSERT_NE(object->GetNIFRoot(), nullptr);
  EXPECT_FLOAT_EQ(object->GetNIFRoot()->GetScale(), 2.0f);
  EXPECT_EQ(object->GetNIFRoot()->GetParent(), object);
}

TEST_F(WorldObjectBase, SwitchingToAMissingSubModelKeepsTheMainModel) {
  NiPointer<TestWorldObject> object = MakeObject();
  QdIWorldObjectBase* base = object->GetWorldObjectBase();
  // Without a sub model the request is ignored; hiding the main model here would leave the object
  // invisible.
  base->SetUseSubActorManager(true);
  EXPECT_FALSE(base->IsUseSubActorManager());
  EXPECT_FALSE(object->GetNIFRoot()->GetAppCulled());

  // The fourth argument makes this the sub model. It is attached at once but stays culled until it
  // is switched on.
  ASSERT_TRUE(base->SetActorManager(MakeModel("sub.kfm"), object, 1.0f, true, NiQuaternion(1, 0, 0, 0)));
  NiAVObject* subRoot = base->GetSubActorManager()->GetNIFRoot();
  EXPECT_TRUE(subRoot->GetAppCulled());
  base->SetUseSubActorManager(true);
  EXPECT_TRUE(base->IsUseSubActorManager());
  // GetNIFRoot follows the switch, while GetMainNIFRoot keeps giving the main model. Exactly one
  // of the two is visible at a time.
  EXPECT_EQ(object->GetNIFRoot(), subRoot);
  EXPECT_FALSE(subRoot->GetAppCulled());
  EXPECT_TRUE(object->GetMainNIFRoot()->GetAppCulled());
  // Switching also moves the sub model to this height.
  EXPECT_FLOAT_EQ(subRoot->GetTranslate().z, -25.0f);
  base->SetUseSubActorManager(false);
  EXPECT_TRUE(subRoot->GetAppCulled());
  EXPECT_FALSE(object->GetMainNIFRoot()->GetAppCulled());
}

TEST_F(WorldObjectBase, ASubRecordAnswersForTheRecordWhileSet) {
  NiPointer<TestWorldObject> object = MakeObject();
  ASSERT_TRUE(ReadDefinition(*object,
                             "<WORLDOBJECT><KFMPATH SCALE='3'>main.kfm</KFMPATH><EFFECT SCALE='2'/>"
                             "<SCRIPT><ITEM NAME='main_init' TYPE='INIT'/></SCRIPT></WORLDOBJECT>"));
  // Fetched only after the read, because the definition just read brings a record of its own to
  // the object.
  QdIWorldObjectBase* base = object->GetWorldObjectBase();
  NiAVObject* mainRoot = base->GetMainNIFRoot();
  ASSERT_TRUE(ReadDefinition(*object,
                             "<WORLDOBJECT><KFMPATH>form.kfm</KFMPATH><EFFECT SCALE='5'/>"
                             "<SCRIPT><ITEM NAME='form_init' TYPE='INIT'/></SCRIPT></WORLDOBJECT>",
                             true));
  ASSERT_NE(base->GetSubBase(), nullptr);
  // Effect scale, script and model now come from the sub record, while the object's scale and its
  // main root still come from the main one.
  EXPECT_FLOAT_EQ(object->GetEffectScale(), 5.0f);
  EXPECT_EQ(object->GetInitScript(), L"form_init");
  EXPECT_NE(object->GetNIFRoot(), mainRoot);
  EXPECT_FLOAT_EQ(object->GetScale(), 3.0f);
  EXPECT_EQ(object->GetMainNIFRoot(), mainRoot);

  // A record that has a sub record of its own is refused and stays the
  // caller's.
  QdIWorldObjectBase nested;
  // This record lives on the stack, so a refusal must also mean that base does not keep or free
  // it.
  nested.SetSubBase(new QdIWorldObjectBase);
  EXPECT_FALSE(base->SetSubBase(&nested));
  // A new sub record replaces (and frees) the old one.
  EXPECT_TRUE(object->SetSubWorldObjectBase(new QdIWorldObjectBase));
  // The new sub record sets no effect scale, and its default of 1 hides the main record's 2: a sub
  // record answers even for what it leaves unset.
  EXPECT_FLOAT_EQ(object->GetEffectScale(), 1.0f);
  object->ClearSubWorldObjectBase();
  // Clearing the sub record brings the main record's own values back unchanged.
  EXPECT_FLOAT_EQ(object->GetEffectScale(), 2.0f);
  EXPECT_EQ(object->GetInitScript(), L"main_init");
}

TEST_F(WorldObjectBase, BoundingVolumesScaleWithTheModelReadBeforeThem) {
  NiPointer<TestWorldObject> object = new TestWorldObject;
  std::string abv;
  // More spheres than there is room for after the capsule and the box.
  for (int i = 0; i < 12; ++i) abv += "<SPHERE TO='Bone0' SIZE='1'/>";
  ASSERT_TRUE(ReadDefinition(*object,
                             "<WORLDOBJECT><KFMPATH SCALE='2'>a.kfm</KFMPATH><ABV>"
                             "<CAPSULE TO='Bone0' SIZE='40, 12' LOCATE='1, 2, 3' ROTATE='0, 0, 1, 90'/>"
                             "<BOX SIZE='1, 2, 3'/>" +
                                 abv + "</ABV></WORLDOBJECT>"));
  const QdIWorldObjectBase::stABVShape* capsule = object->GetABVShape(0);
  ASSERT_NE(capsule, nullptr);
  EXPECT_EQ(capsule->iType, QdIWorldObjectBase::ABV_CAPSULE);
  EXPECT_STREQ(static_cast<const char*>(capsule->kTo), "Bone0");
  // Sizes are multiplied by the model scale of 2, so 40 and 12 become 80 and 24. The position from
  // LOCATE is kept as written. The scale is known here only because KFMPATH stands before ABV.
  EXPECT_FLOAT_EQ(capsule->kCapsule.height, 80.0f);
  EXPECT_FLOAT_EQ(capsule->kCapsule.radius, 24.0f);
  EXPECT_FLOAT_EQ(capsule->kLocalPose.t.x, 1.0f);
  EXPECT_FLOAT_EQ(capsule->kLocalPose.t.z, 3.0f);
  // 90 degrees about z: x goes to y.
  EXPECT_NEAR(capsule->kLocalPose.M.m[1][0], 1.0f, 1e-6f);
  EXPECT_NEAR(capsule->kLocalPose.M.m[0][0], 0.0f, 1e-6f);
  const QdIWorldObjectBase::stABVShape* box = object->GetABVShape(1);
  EXPECT_EQ(box->iType, QdIWorldObjectBase::ABV_BOX);
  // The third BOX size, 3, times the model scale of 2.
  EXPECT_FLOAT_EQ(box->kBox.dimensions.z, 6.0f);
  // Ten records at most: the twelve spheres fill the eight left.
  EXPECT_EQ(object->GetABVShape(9)->iType, QdIWorldObjectBase::ABV_SPHERE);
  EXPECT_FLOAT_EQ(object->GetABVShape(9)->kSphere.radius, 2.0f);
  EXPECT_EQ(object->GetABVShape(10), nullptr);
}

TEST_F(WorldObjectBase, NumbersNotFiniteAndNegativeSizesAreReportedAndNotTaken) {
  NiPointer<TestWorldObject> object = new TestWorldObject;
  ASSERT_TRUE(ReadDefinition(*object,
                             "<WORLDOBJECT><KFMPATH SCALE='inf'>a.kfm</KFMPATH><EFFECT SCALE='nan'/><ABV>"
                             "<SPHERE TO='Bone0' SIZE='-1'/><BOX SIZE='nan, inf'/>"
                             "<CAPSULE SIZE='4, 2' LOCATE='inf, 0, 0'/></ABV>"
                             "<ATTACH EFFECT='fx_big' TO='Bone0' SLOT='12' SCALE='inf'/></WORLDOBJECT>",
                             false, "wolf.xml"));
  const std::string kFunction = "QdIWorldObjectBase::ParseXml: ";
  // One error for each refused value, in document order. The sphere's message speaks of model
  // scale 1 because the infinite KFMPATH scale was refused and the default stayed.
  EXPECT_EQ(services.xmlErrors, (std::vector<std::string>{
                                    kFunction + "KFMPATH SCALE 'inf' is not a finite number",
                                    kFunction + "EFFECT SCALE 'nan' is not a finite number",
                                    kFunction + "SPHERE SIZE '-1' with model scale 1 is negative",
                                    kFunction + "BOX SIZE 'nan, inf' is not a finite number",
                                    kFunction + "CAPSULE LOCATE 'inf, 0, 0' is not a finite number",
                                    kFunction + "ATTACH SCALE 'inf' is not a finite number"}));
  EXPECT_EQ(services.xmlErrorFiles, std::vector<std::string>(6, "wolf.xml"));
  ASSERT_NE(object->GetNIFRoot(), nullptr);
  EXPECT_FLOAT_EQ(object->GetNIFRoot()->GetScale(), 1.0f);
  // With its own scale refused, the attached effect falls back to the effect scale, which is still
  // 1 since NaN was refused as well.
  EXPECT_FLOAT_EQ(object->GetAttachedObjects().at(12)->GetScale(), 1.0f) << "the effect scale, itself kept";
  // Refused sizes leave the descriptor's defaults. The record itself stays, so the later volumes
  // keep their indices.
  EXPECT_EQ(object->GetABVShape(0)->kSphere.radius, NxSphereShapeDesc().radius);
  EXPECT_EQ(object->GetABVShape(1)->kBox.dimensions.x, NxBoxShapeDesc().dimensions.x);
  const QdIWorldObjectBase::stABVShape* capsule = object->GetABVShape(2);
  // Only the bad LOCATE is dropped; the sizes of the same capsule are still taken.
  EXPECT_FLOAT_EQ(capsule->kCapsule.height, 4.0f);
  EXPECT_FLOAT_EQ(capsule->kCapsule.radius, 2.0f);
  EXPECT_EQ(capsule->kLocalPose.t.x, 0.0f);

  // A negative model scale turns every size negative.
  services.xmlErrors.clear();
  NiPointer<TestWorldObject> mirrored = new TestWorldObject;
  ReadDefinition(*mirrored,
                 "<WORLDOBJECT><KFMPATH SCALE='-2'>a.kfm</KFMPATH><ABV><SPHERE SIZE='3'/></ABV></WORLDOBJECT>");
  // The size in the file is fine by itself, but 3 times -2 is -6, and the check looks at the
  // product.
  EXPECT_EQ(services.xmlErrors,
            std::vector<std::string>{kFunction + "SPHERE SIZE '3' with model scale -2 is negative"});
  EXPECT_EQ(mirrored->GetABVShape(0)->kSphere.radius, NxSphereShapeDesc().radius);
}

TEST_F(WorldObjectBase, AddUnitModeTwoLoadsNoModel) {
  int loads = 0;
  // The loader is copied before it is replaced, so the wrapper can count a load and pass it on
  // without calling itself.
  auto load = worldobject::Seams().loadActorManager;
  worldobject::Seams().loadActorManager = [&loads, load](const std::string& path) {
    ++loads;
    return load(path);
  };
  worldobject::Seams().addUnitMode = [] { return 2; };
  NiPointer<TestWorldObject> object = new TestWorldObject;
  ASSERT_TRUE(ReadDefinition(*object, "<WORLDOBJECT><KFMPATH SCALE='2'>a.kfm</KFMPATH></WORLDOBJECT>"));
  EXPECT_EQ(loads, 0);
  // With no model loaded there is nothing to carry the SCALE of 2, and the object answers 1.
  EXPECT_FLOAT_EQ(object->GetScale(), 1.0f);
  EXPECT_EQ(object->GetActorManager(), nullptr);
}

TEST_F(WorldObjectBase, AModelThatCannotLoadEndsTheRead) {
  NiPointer<TestWorldObject> object = new TestWorldObject;
  // The ICON element stands after the model that fails, so an empty icon ID shows that reading
  // stopped there. The object keeps the half-read record, which is why it can be asked below.
  EXPECT_FALSE(ReadDefinition(*object, "<WORLDOBJECT><KFMPATH>missing.kfm</KFMPATH><ICON ID='i'/></WORLDOBJECT>"));
  EXPECT_TRUE(ClientServicesRecorder::Has(services.errors, "QdIWorldObjectBase::ParseXml: [QdIWorldObjectBase] can't load missing.kfm"));
  EXPECT_TRUE(object->GetWorldObjectBase()->GetIconID().empty());
}

TEST_F(WorldObjectBase, ScriptsEffectsIconsAndUnknownTags) {
  NiPointer<TestWorldObject> object = new TestWorldObject;
  ASSERT_TRUE(ReadDefinition(*object,
                             "<WORLDOBJECT>"
                             "<SCRIPT><ITEM NAME='upd' TYPE='COMMON'/><ITEM TYPE='PICKUP' NAME='late'/>"
                             "<ITEM NAME='over' TYPE='MOUSEOVER'/><ITEM NAME='x' TYPE='ODD'/><OTHER/></SCRIPT>"
                             "<!-- a note between elements -->"
                             "<EFFECT SCALE='1.5' DAMAGEBLINK='se_blink'/><ICON ID='icon_7'/><UNKNOWN/>"
                             "<CAMERA NAME='cam'>cam.nif</CAMERA><CAMERA NAME='cam'>other.nif</CAMERA>"
                             "</WORLDOBJECT>"));
  QdIWorldObjectBase* base = object->GetWorldObjectBase();
  EXPECT_EQ(base->GetUpdateScript(), L"upd");
  EXPECT_TRUE(base->GetPickupScript().empty());
  EXPECT_TRUE(object->HasMouseOverScript());
  EXPECT_FLOAT_EQ(base->GetEffectScale(), 1.5f);
  EXPECT_EQ(base->GetDamageBlink(), "se_blink");
  EXPECT_EQ(base->GetIconID(), L"icon_7");
  // Of two cameras with one name the first is kept and the second ignored.
  ASSERT_EQ(base->GetCameraAnimations().size(), 1u);
  EXPECT_EQ(base->GetCameraAnimations().at("cam").m_kCameraAniFilePath, "cam.nif");
  // Unknown items inside SCRIPT are reported among the general errors, but an unknown element
  // directly below the root goes to the XML errors. The odd spelling in that message is part of
  // the expected text.
  EXPECT_TRUE(ClientServicesRecorder::Has(services.errors, "QdIWorldObjectBase::ParseXml: Unknown Script Type : ODD"));
  EXPECT_TRUE(ClientServicesRecorder::Has(services.errors, "QdIWorldObjectBase::ParseXml: Unknown Tag : OTHER"));
  EXPECT_TRUE(
      ClientServicesRecorder::Has(services.xmlErrors, "QdIWorldObjectBase::ParseXml: XmlParse: Incoreect Tag 'UNKNOWN'"));
}

TEST_F(WorldObjectBase, WorldEventStatesKeepFileOrderAndLowerCase) {
  NiPointer<TestWorldObject> object = new TestWorldObject;
  ASSERT_TRUE(ReadDefinition(*object,
                             "<WORLDOBJECT><WORLD_EVENT_STATE_INFO>"
                             "<STATE ID='1' SLOT='Open'/><STATE ID='1' SLOT='second'/><STATE SLOT='none'/>"
                             "<TRANSIT FROM='1' TO='2' SLOT='Opening'/>"
                             "</WORLD_EVENT_STATE_INFO></WORLDOBJECT>"));
  const stWorldEventStateInfo& states = object->GetWorldObjectBase()->GetWorldEventStateInfo();
  std::string slot;
  ASSERT_TRUE(states.GetStateSlot(1, slot));
  EXPECT_EQ(slot, "open");
  ASSERT_TRUE(states.GetStateSlot(-1, slot));
  EXPECT_EQ(slot, "none");
  ASSERT_TRUE(states.GetTransitSlot(1, 2, slot));
  EXPECT_EQ(slot, "opening");
  // A transit has a direction: 1 to 2 is known, 2 to 1 is not.
  EXPECT_FALSE(states.GetTransitSlot(2, 1, slot));
}

TEST_F(WorldObjectBase, DefaultEffectsAttachAndACopyCarriesTheDefinition) {
  NiPointer<TestWorldObject> object = new TestWorldObject;
  ASSERT_TRUE(ReadDefinition(*object,
                             "<WORLDOBJECT><KFMPATH SCALE='2'>a.kfm</KFMPATH><EFFECT SCALE='3'/>"
                             "<ATTACH EFFECT='fx_glow' TO='Bone0' SLOT='11'/>"
                             "<ATTACH EFFECT='fx_big' TO='Bone0' SLOT='12' SCALE='7'/>"
                             "<ATTACH EFFECT='fx_none' TO='Bone0'/>"
                             "<SCRIPT><ITEM NAME='upd' TYPE='COMMON'/></SCRIPT></WORLDOBJECT>"));
  // Three effects are listed, but fx_none cannot be attached and leaves no entry.
  ASSERT_EQ(object->GetAttachedObjects().size(), 2u);
  EXPECT_FLOAT_EQ(object->GetAttachedObjects().at(12)->GetScale(), 7.0f);

  NiPointer<TestWorldObject> copy = new TestWorldObject;
  // The copy belongs to the new object and loads a model of its own with the same scale and
  // scripts, so the two objects do not share a model.
  QdIWorldObjectBase* copied = object->GetWorldObjectBase()->CreateCopy(copy, false);
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copy->GetWorldObjectBase(), copied);
  EXPECT_NE(copy->GetActorManager(), object->GetActorManager());
  EXPECT_FLOAT_EQ(copy->GetNIFRoot()->GetScale(), 2.0f);
  EXPECT_EQ(copy->GetUpdateScript(), L"upd");
  // Re-attachments use the effect scale.
  EXPECT_FLOAT_EQ(copy->GetAttachedObjects().at(12)->GetScale(), 3.0f);
}

TEST_F(WorldObjectBase, AChangedModelKeepsPlaceAndEffects) {
  NiPointer<TestWorldObject> object = new TestWorldObject;
  ASSERT_TRUE(ReadDefinition(*object,
                             "<WORLDOBJECT><KFMPATH SCALE='2'>a.kfm</KFMPATH>"
                             "<ATTACH EFFECT='fx_glow' TO='Bone0' SLOT='11'/></WORLDOBJECT>"));
  NiAVObject* oldRoot = object->GetNIFRoot();
  oldRoot->SetTranslate(NiPoint3(5.0f, 0.0f, 0.0f));
  NiAVObject* oldEffect = object->GetAttachedObjects().at(11);
  // The path is tried at once. A model that cannot be loaded must leave the current one in place.
  object->SetReservedKFMPath("missing.kfm", true);
  EXPECT_EQ(object->GetNIFRoot(), oldRoot);

  object->SetReservedKFMPath("b.kfm", true);
  // A change that succeeds uses up the reserved path, so it is not applied again.
  EXPECT_TRUE(object->GetReservedKFMPath().empty());
  NiAVObject* newRoot = object->GetNIFRoot();
  ASSERT_NE(newRoot, oldRoot);
  // The old model is still there but hidden, while the new one takes over its scale and position.
  EXPECT_TRUE(oldRoot->GetAppCulled());
  EXPECT_FLOAT_EQ(newRoot->GetScale(), 2.0f);
  EXPECT_FLOAT_EQ(newRoot->GetTranslate().x, 5.0f);
  // One change of each kind in this order; the failed attempt before added neither.
  EXPECT_EQ(object->modelChanges, "+-");
  ASSERT_EQ(object->GetAttachedObjects().count(11), 1u);
  // The effect is made anew on the new model under the same slot. The old pointer is only compared
  // here, never followed, as its object may be gone.
  EXPECT_NE(object->GetAttachedObjects().at(11), oldEffect);
}
