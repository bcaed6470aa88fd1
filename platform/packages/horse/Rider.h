#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/packages/character/ArgumentEvent.h"
#include "platform/packages/horse/Animal.h"

#include <functional>
#include <string>
#include <vector>

namespace character {
class ThirdPersonMotor;
}

namespace horse {

// A character that can ride: on the character's object, beside its controller. While on foot and
// `searchForMounts` is set it watches for the nearest horse (an enabled animal) within
// `mountReach`, and raises `onFindMount` whenever that changes, with the horse's object in reach or none.
// Mount() (also the `mountInput` key) climbs on: the character is put under the horse's mount
// point and slides into the saddle over `mountDuration`, its controller is told it rides, the
// horse's manual input is switched on and its AI follower off. Dismount() climbs down beside the
// horse. The rider links listen to the four moments (start and end of mounting and dismounting).
// A rider placed with `startMounted` and a `mount` sits in the saddle from the start. A dead rider
// whose rider component is switched off falls from the saddle to the ground beside the horse.
class Rider : public engine::Behaviour {
public:
    engine::Ref<Animal> mount;
    bool startMounted = false;
    bool searchForMounts = true;
    float mountReach = 3.0f;
    float mountDuration = 0.6f;
    std::string mountInput = "E";
    // Whether mounting hands the horse to the rider's input (the player) or leaves it to its AI.
    bool takesReins = true;
    character::ArgumentEvent onFindMount;

    bool isRiding() const { return riding_; }
    bool isMounting() const { return mounting_ > 0; }
    Animal* mountInReach() const { return inReach_.get(); }

    void Mount();
    void Dismount();
    // The mount button: mounts what is in reach, or dismounts.
    void MountOrDismount();

    enum class Moment { StartMounting, EndMounting, StartDismounting, EndDismounting };
    int addListener(std::function<void(Moment)> listener);

    void start() override;
    void update() override;
    void onDisable() override;

    static void describe(engine::TypeBuilder<Rider>& t);

private:
    void notify(Moment moment);
    // The player's rider keeps the HUD's mount button in step: "MOUNT" with a horse in reach,
    // "DISMOUNT" in the saddle, hidden otherwise.
    void showMountButton();
    const char* shownLabel_ = nullptr;
    void sit(Animal& horse, bool at_once);
    character::ThirdPersonMotor* motor() const;

    engine::Ref<Animal> inReach_;
    bool riding_ = false;
    float mounting_ = 0;
    std::vector<std::pair<int, std::function<void(Moment)>>> listeners_;
    int nextId_ = 1;
    engine::Vector3 startLocal_{0, 0, 0};
};

} // namespace horse
