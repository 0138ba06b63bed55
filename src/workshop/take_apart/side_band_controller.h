#pragma once

#include <optional>

#include "engine/scene/event.h"
#include "engine/scene/object.h"

// The conveyor beside the screw half. A collected gun part hops off its gate, jumps onto the band, rides to
// its end and drops into the gun box. It is only for show: the game controller does the counting.
class SideBandController : public Component {
public:
    static constexpr float BAND_X = -6.6f, BAND_END_Z = 148, BOX_Z = 155;
    static constexpr float RIDE_SPEED = 20;
    static constexpr Vec3 LID_REST_SCALE{1, 1, 1.2f};

    static inline Event<> OnPartBoxed;

    // Texture lengths a second.
    float bandSpeed = 1;
    Ref<Object> gunBoxCover;

    // `position` is where the first hop goes, from where the part is.
    void GunPartCollected(Ref<Object> collectedPart, std::optional<Vec3> position);

private:
    void OnStart() override;

    void JumpOntoBand(Ref<Object> part, Vec3 landing);
    void RideAlongBand(Ref<Object> part);
    void DropIntoBox(Ref<Object> part);
    void FlapLid();
    void SwingLid();
};
