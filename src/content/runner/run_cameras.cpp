#include "content/runner/run_cameras.h"

#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "runner/player_controller.h"

namespace {

struct CameraSetup {
    const char* name;
    Vec3 position;
    float pitch;
    int priority;
};

constexpr CameraSetup SCREW_CAMERA{"Screw Camera", {0, 11.5f, -9.5f}, 30, 10};
constexpr CameraSetup GUN_CAMERA{"Gun Camera", {0, 8.8f, -7.9f}, 26, 9};
constexpr float FIELD_OF_VIEW = 42;
// The share of the steering that the cameras go along with, behind hands and behind the widest row of guns.
constexpr float SWAY = 0.45f, WIDE_SWAY = 0.8f;
// From the middle of the row to its last gun: what fits as it is, and the most that is made room for.
constexpr float NARROW_ROW = 1, WIDE_ROW = 5.5f;
constexpr float WIDE_DISTANCE_FACTOR = 1.62f, SHARE_PER_STEP = 0.08f;

// Goes along with the steering, and draws back until a wide row of guns fits the screen.
struct Dolly {
    void operator()(const Animator& animator) {
        const auto& guns = player->CarriedGuns();
        const float reach = guns.empty() ? 0 : guns.back()->LocalPosition().x;
        wideness =
            glm::mix(wideness, Clamp((reach - NARROW_ROW) / (WIDE_ROW - NARROW_ROW), 0, 1), SHARE_PER_STEP);
        animator.GetObject().SetLocalPosition(player->GetObject().LocalPosition() *
                                              glm::mix(SWAY, WIDE_SWAY, wideness));
        player->GunCamera->GetObject().SetLocalPosition(GUN_CAMERA.position *
                                                        glm::mix(1.f, WIDE_DISTANCE_FACTOR, wideness));
    }

    Ref<PlayerController> player;
    float wideness = 0;
};

VirtualCamera& AddCamera(Object& rig, const CameraSetup& setup) {
    auto& camera =
        rig.AddChild(setup.name, setup.position).SetLocalEuler({setup.pitch, 0, 0}).Add<VirtualCamera>();
    camera.priority = setup.priority;
    camera.fieldOfView = FIELD_OF_VIEW;
    return camera;
}

} // namespace

void AddRunCameras(Object& carrier, PlayerController& player) {
    Object& rig = carrier.AddChild("Camera Rig");
    player.ScrewCamera = AddCamera(rig, SCREW_CAMERA);
    player.GunCamera = AddCamera(rig, GUN_CAMERA);
    rig.Add<Animator>().pose = Dolly{player};
}
