/*
 * Fills the XML factory with the creators of the world's classes. Elements such as "WORLD" get a
 * row of their own, while actor classes are entered by kind and are reached only through the
 * element "ACTOR". The creators capture nothing and run only when the factory is asked for an
 * object. Installing again replaces the same entries.
 */
#include "client/app/WorldFactoryRows.h"

#include "client/actor/QdActor.h"
#include "client/actor/QdActorMonster.h"
#include "client/actor/QdActorNpc.h"
#include "client/actor/QdActorPet.h"
#include "client/actor/QdActorSubPlayer.h"
#include "client/actor/QdObject.h"
#include "client/actor/QdPilot.h"
#include "client/app/QdXmlObjectFactory.h"
#include "client/world/QdPuppet.h"
#include "client/world/QdShineStone.h"
#include "client/world/QdTrigger.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldActionMan.h"
#include "client/world/effects/QdDropBox.h"
#include "client/world/effects/QdEntityZone.h"
#include "client/world/effects/QdStatusEffect.h"
#include "client/world/home/QdFurniture.h"
#include "client/world/home/QdHouse.h"
#include "client/world/projectile/QdProjectile.h"

void InstallWorldFactoryRows(QdXmlObjectFactory& kFactory) {
  // The false in these rows means not program-wide: each creation makes a new object, and the
  // factory tells the caller that it owns it.
  kFactory.Register("WORLD", [] { return static_cast<QdIXmlObject*>(new QdWorld); }, false);
  kFactory.Register("TRIGGER", [] { return static_cast<QdIXmlObject*>(new QdTrigger); }, false);
  kFactory.Register("PUPPET", [] { return static_cast<QdIXmlObject*>(new QdPuppet); }, false);
  kFactory.Register("PILOT", [] { return static_cast<QdIXmlObject*>(new QdPilot); }, false);
  kFactory.Register("FURNITURE", [] { return static_cast<QdIXmlObject*>(new QdFurniture); }, false);
  kFactory.Register("ENTITY", [] { return static_cast<QdIXmlObject*>(new QdEntityZone); }, false);
  kFactory.Register("DROPBOX", [] { return static_cast<QdIXmlObject*>(new QdDropBox); }, false);
  kFactory.Register("STATUS_EFFECT", [] { return static_cast<QdIXmlObject*>(new QdStatusEffect); }, false);
  kFactory.Register("STONE", [] { return static_cast<QdIXmlObject*>(new QdShineStone); }, false);
  kFactory.Register("WORLD_ACTION_SETTING", [] { return static_cast<QdIXmlObject*>(new QdWorldActionMan); }, false);
  kFactory.Register("PROJECTILE", [] { return static_cast<QdIXmlObject*>(new QdProjectile); }, false);
  // The eight kinds below cover the factory's whole fixed list, and their order here has no effect
  // on matching. A new kind must be added to that list too: RegisterActorKind refuses unknown
  // names by returning false, and that result is not looked at here.
  kFactory.RegisterActorKind("ACTOR", [] { return static_cast<QdIXmlObject*>(new QdActor); });
  kFactory.RegisterActorKind("NPC", [] { return static_cast<QdIXmlObject*>(new QdActorNpc); });
  kFactory.RegisterActorKind("MONSTER", [] { return static_cast<QdIXmlObject*>(new QdActorMonster); });
  kFactory.RegisterActorKind("PET", [] { return static_cast<QdIXmlObject*>(new QdActorPet); });
  // Summoned actors share the monster class, so the object's class alone does not tell the two
  // kinds apart.
  kFactory.RegisterActorKind("SUMMONED", [] { return static_cast<QdIXmlObject*>(new QdActorMonster); });
  kFactory.RegisterActorKind("SUB_PLAYER", [] { return static_cast<QdIXmlObject*>(new QdActorSubPlayer); });
  // "OBJECT" and "MYHOME" are actor kinds, not elements: a document whose top element is "OBJECT"
  // finds no row from this function.
  kFactory.RegisterActorKind("OBJECT", [] { return static_cast<QdIXmlObject*>(new QdObject); });
  kFactory.RegisterActorKind("MYHOME", [] { return static_cast<QdIXmlObject*>(new QdHouse); });
}
