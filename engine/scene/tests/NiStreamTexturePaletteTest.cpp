/*
 * Checks the defaults of a new stream and how textures are found by name through its palette. A
 * lookup can be answered from names registered with SetTexture, which must match exactly, or from
 * the global list of loaded source textures, which is searched without regard to case. The tests
 * switch the global search off where only registered names should count. Reference counts show who
 * holds what: the stream holds its palette and the palette holds its registered textures, while a
 * texture found in the global list is held only by the caller.
 */
#include <gtest/gtest.h>

#include "engine/scene/NiNIFStream.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiStreamTexturePalette.h"
#include "engine/system/NiFileSearchPath.h"

namespace {

NiPointer<NiSourceTexture> FileTexture(const char* pcFilename) {
  NiPointer<NiSourceTexture> spTexture = new NiSourceTexture;
  spTexture->SetFileName(pcFilename);
  return spTexture;
}

TEST(NiNIFStream, ANewStreamStartsFromTheDefaults) {
  NiNIFStream kStream;
  EXPECT_EQ(kStream.GetFileVersion(), 0x14020008u);
  EXPECT_EQ(kStream.GetUserDefinedVersion(), NiNIFStream::MAX_USER_VERSION);
  EXPECT_TRUE(kStream.GetSaveAsLittleEndian());
  EXPECT_TRUE(kStream.GetSourceIsLittleEndian());
  EXPECT_FALSE(kStream.HasFileName());
  EXPECT_EQ(kStream.GetInputStream(), nullptr);
  EXPECT_EQ(kStream.GetOutputStream(), nullptr);
  EXPECT_EQ(kStream.GetObjectCount(), 0u);
  EXPECT_EQ(kStream.GetLastError(), 0u);
  EXPECT_STREQ(kStream.GetLastErrorMessage(), "");
  EXPECT_EQ(kStream.GetBackgroundLoadStatus(), NiNIFStream::IDLE);
  EXPECT_NE(kStream.GetSearchPath(), nullptr);
  // Its own palette, which also looks through the loaded textures.
  auto* pkPalette = static_cast<NiStreamTexturePalette*>(kStream.GetTexturePalette());
  ASSERT_NE(pkPalette, nullptr);
  EXPECT_TRUE(pkPalette->GetSearchGlobalTextureList());
  EXPECT_EQ(pkPalette->GetRefCount(), 1u);
  // Nothing is pending for the link step.
  EXPECT_EQ(kStream.ResolveLinkID(), nullptr);
}

TEST(NiNIFStream, DestroyingTheStreamReleasesItsPalette) {
  NiPointer<NiTexturePalette> spPalette;
  {
    NiNIFStream kStream;
    spPalette = kStream.GetTexturePalette();
    // One reference belongs to the stream and one to spPalette. After the block only spPalette's
    // remains, so the stream released its own and the palette outlives it.
    EXPECT_EQ(spPalette->GetRefCount(), 2u);
  }
  EXPECT_EQ(spPalette->GetRefCount(), 1u);
}

TEST(NiStreamTexturePalette, RegisteredTexturesAreFoundByTheirExactName) {
  NiPointer<NiStreamTexturePalette> spPalette = new NiStreamTexturePalette;
  // Without this, a lookup could also be answered from the textures loaded elsewhere in the
  // process.
  spPalette->SetSearchGlobalTextureList(false);
  NiPointer<NiSourceTexture> spFirst = new NiSourceTexture;
  NiPointer<NiSourceTexture> spSecond = new NiSourceTexture;
  spPalette->SetTexture("grass.dds", spFirst);
  // The local pointer and the palette each hold one reference.
  EXPECT_EQ(spFirst->GetRefCount(), 2u);
  EXPECT_EQ(spPalette->GetTexture("grass.dds", nullptr), spFirst);
  EXPECT_EQ(spPalette->GetTexture("GRASS.DDS", nullptr), nullptr);
  EXPECT_EQ(spPalette->GetTexture(nullptr, nullptr), nullptr);
  // A second registration replaces the first and lets it go.
  spPalette->SetTexture("grass.dds", spSecond);
  EXPECT_EQ(spPalette->GetTexture("grass.dds", nullptr), spSecond);
  EXPECT_EQ(spFirst->GetRefCount(), 1u);
}

TEST(NiStreamTexturePalette, SearchesLoadedSourceTexturesIgnoringCase) {
  NiPointer<NiStreamTexturePalette> spPalette = new NiStreamTexturePalette;
  NiPointer<NiSourceTexture> spRock = FileTexture("palette_rock.dds");
  // This texture and the nameless one below are never asked for. They are alive during the search,
  // which has to pass over a texture of another class and one without a file name.
  NiPointer<scenetest::TestTexture> spOther = new scenetest::TestTexture;
  NiPointer<NiSourceTexture> spNameless = new NiSourceTexture;
  EXPECT_EQ(spPalette->GetTexture("PALETTE_ROCK.DDS", nullptr), spRock);
  // Never the texture being loaded.
  EXPECT_EQ(spPalette->GetTexture("palette_rock.dds", spRock), nullptr);
  EXPECT_EQ(spPalette->GetTexture("palette_sand.dds", nullptr), nullptr);
  spPalette->SetSearchGlobalTextureList(false);
  // The same name was found above, so the global list was its only source and nothing was
  // registered by that search.
  EXPECT_EQ(spPalette->GetTexture("palette_rock.dds", nullptr), nullptr);
}

TEST(NiStreamTexturePalette, AFoundTextureIsHeldAndOneNoLongerHeldIsPassedOver) {
  NiPointer<NiStreamTexturePalette> spPalette = new NiStreamTexturePalette;
  NiPointer<NiSourceTexture> spRock = FileTexture("held_rock.dds");
  {
    NiPointer<NiTexture> spFound = spPalette->GetTexture("held_rock.dds", nullptr);
    EXPECT_EQ(spFound, spRock);
    // spRock and spFound hold one reference each. The count drops back to 1 after the block, so
    // the palette does not keep what it finds.
    EXPECT_EQ(spRock->GetRefCount(), 2u);
  }
  EXPECT_EQ(spRock->GetRefCount(), 1u);
  // Listed but with no reference left (as while it is being deleted): a
  // search must not take one, which would revive it.
  auto* pkUnheld = new NiSourceTexture;
  pkUnheld->SetFileName("unheld_rock.dds");
  EXPECT_EQ(spPalette->GetTexture("unheld_rock.dds", nullptr), nullptr);
  EXPECT_EQ(pkUnheld->GetRefCount(), 0u);
  delete pkUnheld;
}

TEST(NiStreamTexturePalette, TheStreamForwardsToItsPalette) {
  NiNIFStream kStream;
  // It has no file name, so "forwarded.dds" can be found only through registration and not through
  // the global search.
  NiPointer<NiSourceTexture> spTexture = new NiSourceTexture;
  kStream.SetTexture("forwarded.dds", spTexture);
  EXPECT_EQ(kStream.GetTexture("forwarded.dds", nullptr), spTexture);

  NiPointer<NiTexturePalette> spOld = kStream.GetTexturePalette();
  NiPointer<NiStreamTexturePalette> spNew = new NiStreamTexturePalette;
  kStream.SetTexturePalette(spNew);
  EXPECT_EQ(kStream.GetTexturePalette(), spNew);
  // Only spOld still holds the former palette, so the stream let it go when it took the new one.
  EXPECT_EQ(spOld->GetRefCount(), 1u);
  // Registrations belong to the palette, not to the stream, and are not carried over to the new
  // one.
  EXPECT_EQ(kStream.GetTexture("forwarded.dds", nullptr), nullptr);

  kStream.SetTexturePalette(nullptr);
  // Without a palette a registration is dropped silently and a lookup answers null.
  kStream.SetTexture("forwarded.dds", spTexture);
  EXPECT_EQ(kStream.GetTexture("forwarded.dds", nullptr), nullptr);
}

}  // namespace
