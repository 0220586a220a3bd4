// The NIF, KF and KFM handlers: each file loaded once, the loaded object
// handed out while unused and clones otherwise, purges and failures.
#include <gtest/gtest.h>

#include "engine/animation/NiActorManager.h"
#include "engine/entity/NiAssetHandlerFactory.h"
#include "engine/entity/NiExternalAssetDispatcher.h"
#include "engine/entity/NiEntityErrorCollector.h"
#include "engine/entity/NiKFAssetHandler.h"
#include "engine/entity/NiKFMAssetHandler.h"
#include "engine/entity/NiNIFAssetHandler.h"
#include "engine/entity/NiParamsKF.h"
#include "engine/entity/NiParamsKFM.h"
#include "engine/entity/NiParamsNIF.h"
#include "engine/entity/tests/AssetFiles.h"

namespace {

// Tests write these fixtures out under a name of their own, so one fixture can stand for several
// asset files. IDLE_KF is written both as a .kf and, for a failing load, as a .nif.
const char* const ROOT_NODE_NIF = "engine/entity/tests/data/root_node.nif.hex";
const char* const IDLE_KF = "engine/animation/tests/data/minimal_sequence.kf.hex";
const char* const THREE_KF = "engine/animation/tests/data/three_sequences.kf.hex";

using assettest::HandlerSet;

// An EXPECT is used because a fatal ASSERT returns without a value, which does not compile in a
// function that returns a request.
NiParamsNIF NifRequest(const std::string& path) {
  NiParamsNIF request;
  EXPECT_TRUE(request.SetAssetPath(path.c_str()));
  return request;
}

// Retrieve fills the request and GetSceneRoot reads the root out of it; null comes back if either
// step fails. The request is local, so by the time a caller checks a reference count, no reference
// it might hold is left. The returned pointer itself accounts for one count.
NiPointer<NiAVObject> RetrieveRoot(NiAssetHandler* handler, const std::string& path) {
  NiParamsNIF request = NifRequest(path);
  NiAVObject* root = nullptr;
  if (!handler->Retrieve(&request) || !request.GetSceneRoot(root)) return nullptr;
  return root;
}

TEST(NIFAssetHandler, HandsOutTheLoadedRootThenClonesListedOnce) {
  HandlerSet set;
  const std::string path = assettest::WriteFixture(ROOT_NODE_NIF, "handler_root.nif");
  NiParamsNIF request = NifRequest(path);
  // Loading alone hands nothing out. The root stays unused in the table until the first
  // RetrieveRoot below, which is why that call gets the loaded object itself.
  ASSERT_TRUE(set.store->RegisterAndLoad(&request));
  NiPointer<NiAVObject> first = RetrieveRoot(set.Nif(), path);
  ASSERT_TRUE(first);
  EXPECT_STREQ(first->GetName(), "Root");
  EXPECT_EQ(first->GetRefCount(), 2u);  // the table and this test

  NiPointer<NiAVObject> second = RetrieveRoot(set.Nif(), path);
  ASSERT_TRUE(second);
  // The first root is still held here, so the second request must get a different object. Letting
  // go of first before this point would change what the test shows.
  EXPECT_NE(second, first);
  EXPECT_STREQ(second->GetName(), "Root");
  EXPECT_EQ(second->GetRefCount(), 2u);  // the clone list and this test

  // With both held nothing goes; once both are let go the path is dropped and
  // the next resolve reads the file again.
  set.Nif()->Purge(nullptr, set.store);
  // The count is of paths, not of objects handed out: the root and its clone are both in use, yet
  // it is 1.
  EXPECT_EQ(set.Nif()->GetAssetCount(nullptr), 1u);
  first = nullptr;
  second = nullptr;
  set.Nif()->Purge(nullptr, set.store);
  EXPECT_EQ(set.Nif()->GetAssetCount(nullptr), 0u);
  // Retrieve never reads a file on its own, so it fails for the purged path. Resolve then brings
  // the file back without a new Register call.
  EXPECT_FALSE(set.Nif()->Retrieve(&request));
  ASSERT_TRUE(set.Nif()->Resolve(&request, set.errors, set.store));
  EXPECT_TRUE(RetrieveRoot(set.Nif(), path));
  EXPECT_EQ(set.errors->GetErrorCount(), 0u);
}

TEST(NIFAssetHandler, AlwaysCloneNeverHandsOutTheLoadedRoot) {
  HandlerSet set;
  const std::string path = assettest::WriteFixture(ROOT_NODE_NIF, "handler_always.nif");
  NiParamsNIF request = NifRequest(path);
  ASSERT_TRUE(set.Nif()->Register(&request));
  // The clone setting can't change while the handler knows a path, even one that is only
  // registered and not loaded. It is accepted once UnregisterAll has emptied the handler.
  EXPECT_FALSE(set.Nif()->SetAlwaysClone(true, nullptr));
  set.Nif()->UnregisterAll(nullptr, nullptr);
  ASSERT_TRUE(set.Nif()->SetAlwaysClone(true, nullptr));
  EXPECT_TRUE(set.Nif()->GetAlwaysClone(nullptr));

  // UnregisterAll also dropped this path, so it has to be registered again along with the load.
  ASSERT_TRUE(set.store->RegisterAndLoad(&request));
  NiPointer<NiAVObject> first = RetrieveRoot(set.Nif(), path);
  NiPointer<NiAVObject> second = RetrieveRoot(set.Nif(), path);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  // Each is held by the clone list besides this test: neither is the loaded
  // root, which only the table holds.
  EXPECT_EQ(first->GetRefCount(), 2u);
  EXPECT_EQ(second->GetRefCount(), 2u);
  first = nullptr;
  second = nullptr;
  set.Nif()->Purge(nullptr, nullptr);
  // The table's own reference to the loaded root does not count as use. With both clones let go,
  // the purge drops the path.
  EXPECT_EQ(set.Nif()->GetAssetCount(nullptr), 0u);
}

TEST(NIFAssetHandler, RetrievalNeedsALoadedFile) {
  HandlerSet set;
  NiParamsNIF registered = NifRequest(assettest::AssetPath("handler_registered.nif"));
  NiParamsNIF unknown = NifRequest(assettest::AssetPath("handler_unknown.nif"));
  NiParamsNIF empty;
  // Three states are told apart: a path registered but not loaded, a path never registered, and a
  // request with no path. Only the first is counted, and Retrieve fails for it as well as for the
  // unknown one.
  ASSERT_TRUE(set.Nif()->Register(&registered));
  EXPECT_FALSE(set.Nif()->Register(&empty));
  EXPECT_FALSE(set.Nif()->Retrieve(&registered));
  EXPECT_FALSE(set.Nif()->Retrieve(&unknown));
  EXPECT_EQ(set.Nif()->GetAssetCount(nullptr), 1u);
}

TEST(NIFAssetHandler, FailedLoadsReportThePathAndChangeNothing) {
  HandlerSet set;
  struct Case {
    std::string path;
    const char* message;
  } cases[] = {
      {assettest::AssetPath("handler_missing.nif"), "NIF file load failed."},
      // A KF file is a NIF file whose first object is a sequence.
      {assettest::WriteFixture(IDLE_KF, "handler_sequence.nif"),
       "Root object at index 0 in NIF file is not an NiAVObject."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Errors add up across loads, so they are cleared for each case; otherwise index 0 would still
    // show the previous case's report.
    set.errors->ClearErrors();
    NiParamsNIF request = NifRequest(c.path);
    EXPECT_FALSE(set.store->RegisterAndLoad(&request));
    ASSERT_EQ(set.errors->GetErrorCount(), 1u);
    EXPECT_STREQ(set.errors->GetErrorMessage(0), c.message);
    EXPECT_EQ(std::string(set.errors->GetErrorDescription(0)), c.path);
    // The path does not stay registered after its load has failed, so the count is back to 0.
    EXPECT_EQ(set.Nif()->GetAssetCount(nullptr), 0u);
  }
}

TEST(KFAssetHandler, HandsOutSequencesByTheirPlaceInTheFile) {
  HandlerSet set;
  NiParamsKF request;
  ASSERT_TRUE(request.SetAssetPath(assettest::WriteFixture(THREE_KF, "handler_three.kf").c_str()));
  // The kind of request decides which handler takes it: a NIF request is turned down by the KF
  // handler, and so is a null one.
  EXPECT_TRUE(set.Kf()->CanHandle(&request));
  NiParamsNIF nif;
  EXPECT_FALSE(set.Kf()->CanHandle(&nif));
  EXPECT_FALSE(set.Kf()->CanHandle(nullptr));
  ASSERT_TRUE(set.store->RegisterAndLoad(&request));

  const char* names[] = {"Idle", "Walk", "Run"};
  for (uint32_t i = 0; i < 3; ++i) {
    // One load serves the whole loop. Only the index in the request changes, and each Retrieve
    // replaces the sequence that the request gives back.
    request.SetSequenceIndex(i);
    ASSERT_TRUE(set.Kf()->Retrieve(&request)) << i;
    NiControllerSequence* sequence = nullptr;
    ASSERT_TRUE(request.GetSequence(sequence));
    ASSERT_TRUE(sequence);
    EXPECT_STREQ(sequence->GetName(), names[i]);
  }
  // The three sequences have the places 0 to 2, so 3 is the first index past the end.
  request.SetSequenceIndex(3);
  EXPECT_FALSE(set.Kf()->Retrieve(&request));
}

TEST(KFAssetHandler, AMissingFileIsReported) {
  HandlerSet set;
  NiParamsKF request;
  ASSERT_TRUE(request.SetAssetPath(assettest::AssetPath("handler_missing.kf").c_str()));
  // Resolve is called on the handler directly, without Register. The failure must leave no entry
  // behind either way.
  EXPECT_FALSE(set.Kf()->Resolve(&request, set.errors, set.store));
  ASSERT_EQ(set.errors->GetErrorCount(), 1u);
  EXPECT_STREQ(set.errors->GetErrorMessage(0), "KF file load failed.");
  EXPECT_EQ(set.Kf()->GetAssetCount(nullptr), 0u);
}

TEST(KFMAssetHandler, BuildsActorsFromSharedModelAndSequencesPerAccumulation) {
  HandlerSet set;
  // The returned paths are not needed, because the actor file is given bare file names. Both files
  // have to be written before the actor is loaded.
  assettest::WriteFixture(ROOT_NODE_NIF, "actor_model.nif");
  assettest::WriteFixture(IDLE_KF, "actor_idle.kf");
  const std::string path = assettest::WriteActor("handler_actor.kfm", "actor_model.nif", "actor_idle.kf");
  // The flag is part of what identifies an actor: the two requests share a path but lead to
  // separate entries.
  NiParamsKFM plain(false), accumulating(true);
  ASSERT_TRUE(plain.SetAssetPath(path.c_str()));
  ASSERT_TRUE(accumulating.SetAssetPath(path.c_str()));

  ASSERT_TRUE(set.store->RegisterAndLoad(&plain));
  ASSERT_TRUE(set.store->Retrieve(&plain));
  NiPointer<NiActorManager> actor = plain.GetActorManager();
  ASSERT_TRUE(actor);
  ASSERT_TRUE(actor->GetNIFRoot());
  EXPECT_STREQ(actor->GetNIFRoot()->GetName(), "Root");
  // Id and name must agree in both directions: 7 leads to a sequence, and "Idle" leads back to 7.
  EXPECT_TRUE(actor->GetSequence(7));
  EXPECT_EQ(actor->FindSequenceID("Idle"), 7u);
  // The model came through the NIF handler, the sequence through the KF one.
  EXPECT_EQ(set.Nif()->GetAssetCount(nullptr), 1u);
  EXPECT_EQ(set.Kf()->GetAssetCount(nullptr), 1u);

  ASSERT_TRUE(set.store->RegisterAndLoad(&accumulating));
  ASSERT_TRUE(set.store->Retrieve(&accumulating));
  EXPECT_NE(accumulating.GetActorManager(), actor);
  // GetAssetCount takes a request here because the handler counts per flag. The one path gives 1
  // under each flag, not 2 under either.
  EXPECT_EQ(set.Kfm()->GetAssetCount(&plain), 1u);
  EXPECT_EQ(set.Kfm()->GetAssetCount(&accumulating), 1u);

  // The held actor is cloned for the next request of its flag.
  ASSERT_TRUE(set.store->Retrieve(&plain));
  // The local pointer actor still holds the loaded one, so the request must now give another
  // object, complete with a model root of its own.
  EXPECT_NE(plain.GetActorManager(), actor);
  EXPECT_TRUE(plain.GetActorManager()->GetNIFRoot());
  EXPECT_EQ(set.errors->GetErrorCount(), 0u);
}

TEST(KFMAssetHandler, AMissingKFFailsAfterItsOwnReportAndKeepsTheModel) {
  HandlerSet set;
  assettest::WriteFixture(ROOT_NODE_NIF, "lonely_model.nif");
  const std::string path = assettest::WriteActor("handler_lonely.kfm", "lonely_model.nif", "lonely_missing.kf");
  NiParamsKFM request;
  ASSERT_TRUE(request.SetAssetPath(path.c_str()));
  EXPECT_FALSE(set.store->RegisterAndLoad(&request));
  ASSERT_EQ(set.errors->GetErrorCount(), 1u) << "no report of its own";
  EXPECT_STREQ(set.errors->GetErrorMessage(0), "KF file load failed.");
  // The model had been loaded through the NIF handler before the sequence failed, and it stays
  // there. Only the actor itself is left out.
  EXPECT_EQ(set.Nif()->GetAssetCount(nullptr), 1u);
  EXPECT_EQ(set.Kfm()->GetAssetCount(&request), 0u);
}

// A sequence the shared KF file does not hold fails the load without a report.
TEST(KFMAssetHandler, ASharedSequenceThatCannotBeHadFailsSilently) {
  HandlerSet set;
  assettest::WriteFixture(ROOT_NODE_NIF, "indexed_model.nif");
  assettest::WriteFixture(IDLE_KF, "indexed_idle.kf");
  const std::string path = assettest::WriteText(
      "handler_indexed.kfm", ";Deduduru KFM File Version 1.1.0.0a\nMODEL#indexed_model.nif#Root\n"
                             "ANIMATION#EVENTCODE 7#x#indexed_idle.kf#INDEX 5\nEND_KFM_FILE\n");
  NiParamsKFM request;
  ASSERT_TRUE(request.SetAssetPath(path.c_str()));
  // INDEX 5 asks for a sixth sequence. The KF file itself loads, so the KF handler has nothing to
  // report, and the failure shows only in the return value.
  EXPECT_FALSE(set.store->RegisterAndLoad(&request));
  EXPECT_EQ(set.errors->GetErrorCount(), 0u);
  EXPECT_EQ(set.Kfm()->GetAssetCount(&request), 0u);
}

TEST(KFMAssetHandler, AnUnreadableFileIsReported) {
  HandlerSet set;
  NiParamsKFM request;
  ASSERT_TRUE(request.SetAssetPath(assettest::WriteText("handler_bad.kfm", "hello\n").c_str()));
  // No store is passed: the text "hello" must be refused and reported without one.
  EXPECT_FALSE(set.Kfm()->Resolve(&request, set.errors, nullptr));
  ASSERT_EQ(set.errors->GetErrorCount(), 1u);
  EXPECT_STREQ(set.errors->GetErrorMessage(0), "KFM file load failed.");
}

}  // namespace
