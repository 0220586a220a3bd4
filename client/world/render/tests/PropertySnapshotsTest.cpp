// Property-state snapshots of a render-state table: equal plain properties
// are cloned once and states of the same clones are one; every compared
// difference, a controller or extra data keeps a clone apart, and a clone
// never follows a source changed after it was taken.
#include <gtest/gtest.h>

#include <functional>

#include "client/world/render/GroupAccumulator.h"
#include "client/world/render/PropertySnapshots.h"
#include "client/world/render/RenderStateTable.h"
#include "client/world/render/RenderStateTagExtraData.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "engine/animation/NiMaterialColorController.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiFloatExtraData.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiStencilProperty.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiZBufferProperty.h"

namespace {

using Lumvexa::Renderer::Kernel::GroupAccumulator;
using Lumvexa::Renderer::Kernel::PropertySnapshots;
using Lumvexa::Renderer::Kernel::RenderStateTagExtraData;

// Every call gives a texture object of its own even for a file name used before; the case "another
// texture of the same file" depends on that. The result is a bare pointer, so a caller puts it in
// an NiPointer or hands it straight to a property.
NiTexture* Texture(const char* pcFile) {
  return NiSourceTexture::Create(NiFixedString(pcFile), NiTexture::GetDefaultFormatPreferences());
}

// A property state of the defaults but for its own material, alpha, fog,
// z-buffer, stencil and texturing, each then changed as asked.
struct OwnProperties {
  // The member initialisers below have all run before this body starts, so the state and the six
  // properties exist when they are joined. SetProperty files a property under its own type, which
  // makes the order of the list unimportant.
  explicit OwnProperties(NiTexture* pkBase) {
    spTexturing->SetBaseTexture(pkBase);
    for (NiProperty* pkProperty : std::initializer_list<NiProperty*>{spMaterial, spAlpha, spFog, spZBuffer,
                                                                      spStencil, spTexturing})
      spState->SetProperty(pkProperty);
  }
  NiPointer<NiMaterialProperty> spMaterial = new NiMaterialProperty;
  NiPointer<NiAlphaProperty> spAlpha = new NiAlphaProperty;
  NiPointer<NiFogProperty> spFog = new NiFogProperty;
  NiPointer<NiZBufferProperty> spZBuffer = new NiZBufferProperty;
  NiPointer<NiStencilProperty> spStencil = new NiStencilProperty;
  NiPointer<NiTexturingProperty> spTexturing = new NiTexturingProperty;
  NiPointer<NiPropertyState> spState = new NiPropertyState;
};

// The two sets share no property object, just the texture. That one must be shared: two textures
// of the same file count as different, and the texturing clones would then be kept apart.
TEST(PropertySnapshotsTest, EqualPropertiesAreClonedOnceAndTheirStatesAreOne) {
  PropertySnapshots kSnapshots;
  NiPointer<NiTexture> spRock = Texture("rock.dds");
  OwnProperties kFirst(spRock);
  OwnProperties kSecond(spRock);
  NiPointer<NiPropertyState> spOne = kSnapshots.Take(*kFirst.spState);
  NiPointer<NiPropertyState> spTwo = kSnapshots.Take(*kSecond.spState);
  EXPECT_EQ(spOne, spTwo);
  // The loop covers the default slots as well as the six set by OwnProperties. Each must hold an
  // equal property at another address, so the snapshot has no slot that still points at its
  // source.
  for (uint32_t i = 0; i < NiProperty::MAX_TYPES; ++i) {
    ASSERT_NE(spOne->GetProperty(i), nullptr) << i;
    EXPECT_NE(spOne->GetProperty(i), kFirst.spState->GetProperty(i)) << "slot " << i << " is a clone";
    EXPECT_TRUE(spOne->GetProperty(i)->IsEqual(kFirst.spState->GetProperty(i))) << i;
  }
}

// A case alters one property in one slot. The states must then differ, but in that slot alone:
// clones are shared property by property, even between states that are not the same.
TEST(PropertySnapshotsTest, EachComparedDifferenceKeepsItsCloneApart) {
  const struct {
    const char* pcCase;
    uint32_t uiSlot;
    std::function<void(OwnProperties&)> fnChange;
  } akCases[] = {
      {"material colour", NiProperty::MATERIAL,
       [](OwnProperties& k) { k.spMaterial->SetDiffuseColor(NiColor(1.0f, 0.0f, 0.0f)); }},
      {"alpha group", NiProperty::ALPHA, [](OwnProperties& k) { k.spAlpha->SetExtraValue(3); }},
      {"alpha test reference", NiProperty::ALPHA, [](OwnProperties& k) { k.spAlpha->SetTestRef(128); }},
      {"fog start", NiProperty::FOG, [](OwnProperties& k) { k.spFog->SetFogStart(55.0f); }},
      {"depth write", NiProperty::ZBUFFER, [](OwnProperties& k) { k.spZBuffer->SetZBufferWrite(false); }},
      {"stencil reference", NiProperty::STENCIL, [](OwnProperties& k) { k.spStencil->SetStencilReference(9); }},
      {"another texture of the same file", NiProperty::TEXTURING,
       [](OwnProperties& k) { k.spTexturing->SetBaseTexture(Texture("rock.dds")); }},
      {"map switched off", NiProperty::TEXTURING,
       [](OwnProperties& k) { k.spTexturing->GetBaseMap()->SetEnabled(false); }},
      {"name", NiProperty::MATERIAL, [](OwnProperties& k) { k.spMaterial->SetName(NiFixedString("shiny")); }},
      {"controller", NiProperty::MATERIAL,
       [](OwnProperties& k) { (new NiMaterialColorController)->SetTarget(k.spMaterial); }},
      {"extra data", NiProperty::MATERIAL,
       [](OwnProperties& k) { k.spMaterial->AddExtraData(NiFixedString("gloss"), new NiFloatExtraData(1.0f)); }},
  };
  for (const auto& kCase : akCases) {
    // A table for each case keeps the clones of earlier cases out of the comparison.
    PropertySnapshots kSnapshots;
    NiPointer<NiTexture> spRock = Texture("rock.dds");
    OwnProperties kPlain(spRock);
    OwnProperties kChanged(spRock);
    // The change comes before either Take, because a snapshot holds the values its source has at
    // that moment.
    kCase.fnChange(kChanged);
    NiPointer<NiPropertyState> spPlain = kSnapshots.Take(*kPlain.spState);
    NiPointer<NiPropertyState> spChanged = kSnapshots.Take(*kChanged.spState);
    EXPECT_NE(spPlain, spChanged) << kCase.pcCase;
    for (uint32_t i = 0; i < NiProperty::MAX_TYPES; ++i) {
      // For "fog start", for example, the FOG slots must hold two clones while the material,
      // alpha, z-buffer, stencil, texturing and remaining slots hold the same pointer in both
      // states.
      if (i == kCase.uiSlot)
        EXPECT_NE(spPlain->GetProperty(i), spChanged->GetProperty(i)) << kCase.pcCase;
      else
        EXPECT_EQ(spPlain->GetProperty(i), spChanged->GetProperty(i)) << kCase.pcCase << " slot " << i;
    }
  }
}

// A property changed after its snapshot was taken: the snapshot keeps what
// it had, the next one takes the new value.
TEST(PropertySnapshotsTest, ASnapshotKeepsWhatItsSourceHadWhenTaken) {
  PropertySnapshots kSnapshots;
  NiPointer<NiTexture> spRock = Texture("rock.dds");
  OwnProperties kOwn(spRock);
  NiPointer<NiPropertyState> spBefore = kSnapshots.Take(*kOwn.spState);
  // The source is changed in place, so its address is the same in both calls. A table that
  // recognised sources by pointer would return the old snapshot here.
  kOwn.spMaterial->SetDiffuseColor(NiColor(0.0f, 1.0f, 0.0f));
  NiPointer<NiPropertyState> spAfter = kSnapshots.Take(*kOwn.spState);
  EXPECT_NE(spBefore, spAfter);
  // Grey 0.5 is the diffuse colour a new material starts with, as nothing had set it when the
  // first snapshot was taken.
  EXPECT_EQ(spBefore->GetMaterial()->GetDiffuseColor(), NiColor(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(spAfter->GetMaterial()->GetDiffuseColor(), NiColor(0.0f, 1.0f, 0.0f));
  kSnapshots.Clear();
  // The source has not changed since spAfter was taken, so without Clear this call would find that
  // state again. spAfter still keeps the old state alive, so the new one cannot land on its
  // address and look equal.
  EXPECT_NE(kSnapshots.Take(*kOwn.spState), spAfter) << "a cleared table keeps no snapshot";
}

// Geometry of equal properties without an effect state never matches a
// state, so each gets a number of its own; their batches draw with one
// property state.
TEST(PropertySnapshotsTest, StatesOfEqualSnapshotsDrawWithOnePropertyState) {
  GroupAccumulator kAccumulator(new Lumvexa::Renderer::Kernel::RenderStateTable, 8);
  NiPointer<NiNode> spRoot = new NiNode;
  NiTriShape* apkShapes[2];
  for (NiTriShape*& rpkShape : apkShapes) {
    rpkShape = rendertest::PlainTriangle("unlit", 0.0f, 0.0f);
    // Each shape gets its own property objects with equal default values. Sharing one object
    // between them would leave nothing for the snapshots to merge.
    rpkShape->AttachProperty(new NiMaterialProperty);
    rpkShape->AttachProperty(new NiTexturingProperty);
    spRoot->AttachChild(rpkShape);
  }
  // The attached properties reach a shape's stored property state through this call, so it has to
  // run before a tag is asked for.
  spRoot->UpdateProperties();
  spRoot->UpdateEffects();
  RenderStateTagExtraData* pkFirst = kAccumulator.GetRenderStateTag(apkShapes[0]);
  RenderStateTagExtraData* pkSecond = kAccumulator.GetRenderStateTag(apkShapes[1]);
  ASSERT_NE(pkFirst, nullptr);
  ASSERT_NE(pkSecond, nullptr);
  // The numbers have to differ for the next check to mean anything: with one number both lookups
  // would read the same batch entry and agree trivially.
  ASSERT_NE(pkFirst->m_iStateNumber, pkSecond->m_iStateNumber);
  const auto& kTable = kAccumulator.GetTable();
  EXPECT_EQ(kTable.GetBatchStates(pkFirst->m_iStateNumber).pkPropertyState,
            kTable.GetBatchStates(pkSecond->m_iStateNumber).pkPropertyState);
  // The batch draws with the clone, not with the material attached to the shape, so a later change
  // to the shape's material does not reach a batch already numbered.
  EXPECT_NE(kTable.GetBatchStates(pkFirst->m_iStateNumber).pkPropertyState->GetMaterial(),
            apkShapes[0]->GetStoredPropertyState()->GetMaterial());
}

}  // namespace
