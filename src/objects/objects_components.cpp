/*
 * Hands the level objects' component types to the registry in one function, grouped by what they
 * do in a level. The types are template arguments, so the headers above supply their definitions.
 * A new component is added with its header here and its name in one of the lists.
 */
#include "core/game_components.h"
#include "engine/scene/schema.h"
#include "objects/containers/blocks.h"
#include "objects/containers/chests.h"
#include "objects/doors/doors.h"
#include "objects/doors/keys.h"
#include "objects/doors/object_door_health.h"
#include "objects/flow/object_dummy.h"
#include "objects/flow/object_save_point.h"
#include "objects/flow/object_spawn_monster.h"
#include "objects/goals/object_home.h"
#include "objects/goals/object_home_rescue.h"
#include "objects/goals/targets.h"
#include "objects/guidance/ambience.h"
#include "objects/guidance/camera_cues.h"
#include "objects/guidance/hints.h"
#include "objects/guidance/object_trigger_tracking.h"
#include "objects/lifts/lifts.h"
#include "objects/offers/object_ads.h"
#include "objects/offers/object_pet.h"
#include "objects/offers/trial_offers.h"
#include "objects/pickups/coin_zone.h"
#include "objects/pickups/object_coin.h"
#include "objects/pickups/object_item_free.h"
#include "objects/pickups/object_recover_hp.h"
#include "objects/platforms/launchers.h"
#include "objects/platforms/object_cloud.h"
#include "objects/platforms/object_island.h"
#include "objects/platforms/object_tile_hidden.h"
#include "objects/portals/portals.h"
#include "objects/rides/carts.h"
#include "objects/rides/object_box.h"
#include "objects/rides/object_car_truckle.h"
#include "objects/rides/object_ground_car.h"
#include "objects/rides/object_ladder.h"
#include "objects/signals/switches.h"
#include "objects/traps/liquids.h"
#include "objects/traps/object_mace.h"
#include "objects/traps/object_saw.h"
#include "objects/traps/spikes.h"

namespace stone {

// No type appears in more than one list, and the calls use nothing from one another, only the
// registry that the caller passes in.
void RegisterObjectComponents(Registry& registry) {
    registry.Add<ObjectCoin, PlayerMagnet, PlayerCollectCoinZone>();
    // A type needs no Describe of its own to be listed: ObjectStar declares none, as it has no
    // authored fields.
    registry.Add<ObjectHome, ObjectHomeChild, ObjectTriggerHome, ObjectHomeRescue, ObjectStar, ObjectBall>();
    registry.Add<ObjectSwitch, ObjectSwitchChild, ObjectSwitchPress, ObjectTrigger>();
    registry.Add<ObjectDoor, ObjectDoorLaser, ObjectDoorKey, ObjectDoorHealth, ObjectKey, ObjectKeySpecial>();
    // The bases SignalListener and SwitchedListener are not listed; their fields come in through
    // Extends in the Describe of the derived types. ObjectElevatorFloor is a component in its own
    // right because it attaches the hero to its own owner, the part that moves, and not to the
    // shaft.
    registry.Add<ObjectElevator, ObjectElevatorFloor, ObjectElevatorPath, ObjectRotatePivot>();
    registry.Add<ObjectTeleport, ObjectTeleportChild, ObjectTransferPort, ObjectTransferPortChild>();
    registry.Add<ObjectSavePoint, ObjectSpawnMonster, ObjectSpawnQueue, ObjectDummy>();
    registry.Add<ObjectPreview, ObjectZoomCamera, ObjectHint, ObjectTutorial, ObjectLevel, ObjectTriggerTracking>();
    // ObjectWood is an empty class, so its presence on an object is all the information it
    // carries.
    registry.Add<ObjectWeather, ObjectWood>();
    // ObjecPillar is spelled as the class is declared, and a change to the name has to be made in
    // both places.
    registry.Add<ObjecPillar, ObjectFlax, ObjectFlaxChild, ObjectFlaxFall, ObjectFlaxFallChild>();
    registry.Add<ObjectMace, ObjectMaceChild, ObjectSaw, ObjectSawChild, ObjectTileLava, ObjectTileWater, Pool>();
    registry.Add<ObjectTileHidden, ObjectCloud, ObjectIsland, ObjectSprings, ObjectFan>();
    // Lifts look for ObjectBox on whatever touches them and carry it through its cargo member.
    registry.Add<ObjectBox, ObjectCar, ObjectCarAuto, ObjectLadder, ObjectCarTruckle, ObjectGroundCar>();
    registry.Add<ObjectItemFree, ObjectItemFreeTrigger, ObjectRecoverHp>();
    registry.Add<ObjectAds, ObjectAdsSkin, ObjectAdsWeapon, ObjectAdsWeaponPopup, ObjectPet>();
    registry.Add<ObjectBonus, ObjectExplo, ObjectChest, ObjectChestCoin, ObjectChestMonsters>();
}

}  // namespace stone
