/*
 * Builds the jointed model of a stickman and moves its joints as the animator runs. AddFigure
 * hangs the parts on one another, hips first, and gives the animator a Puppeteer that refers to
 * them. At each call the Puppeteer measures how the figure has moved, asks the choreography for a
 * pose, goes part of the way towards it and writes the result to the joints. A dying stickman gets
 * the falling pose instead, with another face and a burst of stars.
 */
#include "content/stickmen/figure.h"

#include "content/kit/parts.h"
#include "content/palette.h"
#include "content/stickmen/wardrobe.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "runner/stickmen/stickman_acts.h"

using namespace Shapes;

namespace {

constexpr float HEAD_RADIUS = 0.6f, ARM_SEGMENT = 0.45f, LEG_SEGMENT = 0.48f;
// Each offset is relative to the parent part: the legs' joints to the hips, shoulders and head to
// the torso, whose origin is at the hips too. At size 1 the crown is at 1.08 + 1.35 + 0.6 = 3.03.
// The joints are those of his right side; Limb mirrors x for the left.
constexpr Vec3 HIPS{0, 1.08f, 0}, HIP_JOINT{0.19f, 0, 0}, SHOULDER{0.34f, 0.68f, 0}, HEAD{0, 1.35f, 0};
// Degrees for each unit that it has flown.
constexpr Vec3 HAT_TUMBLE{70, 0, -20};

// Lays a flat shape that faces up onto the head, this many degrees to the side of his nose and above it.
Shape OnFace(const Shape& feature, float side, float up, float lift = 0) {
    // The first turn stands the shape up to face +z, so its z size becomes its height on the face.
    // After it is moved out to the surface, the second turn swings it about the centre of the
    // head. `up` is negated because a positive turn about x would carry it down.
    return feature.Turned({90, 0, 0}).At(FORWARD * (HEAD_RADIUS + lift)).Turned({-up, side, 0});
}

Shape Stroke(Vec2 size, float slant) {
    return Floor(size).Turned({0, slant, 0}).Painted(Palette::INK);
}

Shape Scowl() {
    // The lifts of 0, 0.02 and 0.03 stack the layers, so that the pupil and brow lie clear of the
    // shape beneath them instead of in the same surface.
    const Shape eye{OnFace(Disc(0.18f, 8).Scaled({1, 1, 1.15f}), 21, 4),
                    OnFace(Disc(0.09f, 6).Painted(Palette::INK), 19, 2, 0.02f),
                    OnFace(Stroke({0.4f, 0.11f}, 20), 21, 21, 0.03f)};
    return {eye.WithMirrorX(), OnFace(Disc(0.2f, 6).Scaled({1.2f, 1, 0.55f}).Painted(Palette::INK), 0, -27),
            OnFace(Floor({0.26f, 0.08f}), 0, -24, 0.015f)};
}

Shape KnockedOutFace() {
    // Two strokes slanted opposite ways cross to make an X for the eye.
    const Shape eye = OnFace({Stroke({0.36f, 0.09f}, 45), Stroke({0.36f, 0.09f}, -45)}, 21, 8);
    return {eye.WithMirrorX(), OnFace(Disc(0.14f, 6).Painted(Palette::INK), 0, -22),
            OnFace(Disc(0.1f, 6).Scaled({1, 1, 1.5f}).Painted(Color::Hex(0xFF9EC0)), 4, -33, 0.02f)};
}

Shape UpperLimb(float length, float radius) {
    // Limbs hang down from their origin, so that turning the object swings the limb about its
    // joint.
    return Capsule({}, UP * -length, radius, 5);
}

Shape LowerLimb(float length, float radius) {
    return Lathe({{radius * 0.9f, -length}, {radius, 0}}, 5);
}

// The meshes of one kind of stickman.
struct BodyParts {
    explicit BodyParts(const StickmanLook& look) {
        const auto shared = [&look](const char* part, const std::function<Shape()>& build) {
            // The look's name is part of the mesh's name, which keeps kinds with different skins
            // or fists apart.
            return SharedMesh(std::string{look.name} + part, build);
        };
        const Color skin = look.skin;
        head = shared(" head", [&] { return Shape{Sphere(HEAD_RADIUS, 10).Painted(skin), Scowl()}; });
        knockedOutHead = shared(" knocked out", [&] {
            return Shape{Sphere(HEAD_RADIUS, 10).Painted(skin), KnockedOutFace()};
        });
        torso = shared(" torso", [&] {
            return Lathe({{0, -0.22f}, {0.34f, -0.04f}, {0.39f, 0.6f}, {0.16f, 0.9f}}, 8)
                .Graded(skin.Darker(0.12f), skin);
        });
        upperArm = shared(" arm", [&] { return UpperLimb(ARM_SEGMENT, 0.16f).Painted(skin); });
        thigh = shared(" thigh", [&] { return UpperLimb(LEG_SEGMENT, 0.19f).Painted(skin.Darker(0.12f)); });
        // The fist belongs to the forearm's mesh and the shoe to the shin's, so neither has a
        // joint of its own.
        forearm = shared(" forearm", [&] {
            return Shape{LowerLimb(ARM_SEGMENT, 0.15f).Painted(skin),
                         Sphere(look.fistRadius, 6).At(UP * -ARM_SEGMENT).Painted(look.fists)};
        });
        shin = shared(" shin", [&] {
            const Shape shoe = Sphere(0.22f, 6).Scaled({1, 0.75f, 1.5f}).At({0, -LEG_SEGMENT, 0.1f});
            return Shape{LowerLimb(LEG_SEGMENT, 0.18f).Painted(skin.Darker(0.12f)),
                         shoe.Painted(Palette::INK)};
        });
    }

    Mesh head, knockedOutHead, torso, upperArm, forearm, thigh, shin;
};

Object& AddPart(Object& parent, const char* name, Mesh mesh, Vec3 position) {
    return AddModel(parent, name, std::move(mesh), position, Surface::Glossy).GetObject();
}

// An arm or a leg.
struct Limb {
    // Puppeteer is created before its limbs exist, and they are assigned afterwards.
    Limb() = default;
    // `side` is -1 for his left; `bendWay` is -1 for an elbow and 1 for a knee.
    Limb(Object& parent, Vec3 joint, Mesh upperMesh, Mesh lowerMesh, float length, float side, float bendWay)
        : upper(AddPart(parent, "Upper Limb", upperMesh, joint * Vec3{side, 1, 1})),
          lower(AddPart(*upper, "Lower Limb", lowerMesh, UP * -length)),
          side(side),
          bendWay(bendWay) {}

    void Pose(Vec3 angles) const {
        // A hanging limb swings forwards with a negative turn about x. The spread is mirrored by
        // `side`: 22 turns the left limb by -22 about z and the right one by 22, both outwards.
        upper->SetLocalEuler({-angles.x, 0, angles.y * side});
        // The same positive bend folds an elbow forwards and a knee backwards.
        lower->SetLocalEuler(RIGHT * (angles.z * bendWay));
    }

    // Keep `upper` before `lower`: members are initialised in the order of declaration, and the
    // constructor hangs the lower part on the upper one.
    Ref<Object> upper, lower;
    float side = 1, bendWay = 1;
};

// Moves the joints towards the pose that the choreography asks for, so that one act flows into the next.
struct Puppeteer {
    void operator()(const Animator& animator) {
        const Object& figure = animator.GetObject();
        const float ahead = figure.Position().z - Camera::Position().z;
        // Figures behind the camera or far ahead keep their last pose. A delta of 0 must also stop
        // here, as FollowWay divides by it.
        if (ahead < 0 || ahead > POSING_DISTANCE || Time::Delta() == 0) return;
        // This comes before the choreography, which reads the gait.
        FollowWay(figure);
        const bool isFalling = animator.State() == StickmanActs::DYING;
        if (isFalling && knockedOutHead) KnockOut();
        pose.MoveTowards(isFalling ? Poses::Falling(animator.StateTime()) : choreography(animator, gait),
                         SHARE_PER_STEP);
        Apply();
    }

    void FollowWay(const Object& figure) {
        // The first call has no last position, so it counts as standing still.
        const Vec3 way = figure.Position() - lastPosition.value_or(figure.Position());
        lastPosition = figure.Position();
        // The inverse rotation brings the way into the figure's frame: an enemy turned by 180 who
        // moves towards -z has a positive z velocity. The turn in a pose is applied to the hips,
        // below the figure, so it does not alter this.
        gait.velocity = glm::inverse(figure.Rotation()) * way / Time::Delta();
        gait.phase += glm::length(way) * RADIANS_PER_UNIT;
    }

    void KnockOut() {
        // The exchange leaves knockedOutHead null, so the test in the caller lets this happen just
        // once.
        head->Get<MeshRenderer>()->mesh = std::exchange(knockedOutHead, nullptr);
        const Burst stars{.sprite = DizzyStar(),
                          .colors = {Palette::MONEY, Palette::ORANGE},
                          .count = 8,
                          .life = {0.5f, 0.7f},
                          .speed = {4, 7},
                          .size = {0.6f, 0.9f},
                          .spread = 80,
                          .gravity = 10,
                          .drag = 2,
                          .endSize = 0.3f,
                          .spin = 360};
        Object::Instantiate(OneShotEffect({stars}), {.position = head->Position()});
    }

    void Apply() const {
        // Torso, head and limbs all descend from the hips, so shift and turn carry the whole body.
        hips->SetLocalPosition(HIPS + pose.shift).SetLocalEuler(pose.turn);
        torso->SetLocalEuler(pose.torso);
        head->SetLocalEuler(pose.head);
        // The tumble follows the height alone: a hat 1.3 up has turned by 91 degrees about x and
        // -26 about z, and one at 0 sits straight.
        hatPeg->SetLocalPosition(pose.hat).SetLocalEuler(HAT_TUMBLE * pose.hat.y);
        leftArm.Pose(pose.leftArm);
        rightArm.Pose(pose.rightArm);
        leftLeg.Pose(pose.leftLeg);
        rightLeg.Pose(pose.rightLeg);
    }

    // Each step closes 0.4 of the remaining gap, so 10 degrees become 6, then 3.6. At 2.6 radians
    // a unit, a full cycle of the legs covers about 2.4 units.
    static constexpr float POSING_DISTANCE = 100, SHARE_PER_STEP = 0.4f, RADIANS_PER_UNIT = 2.6f;

    Choreography choreography;
    // Until it is put on.
    Mesh knockedOutHead;
    Ref<Object> hips, torso, head, hatPeg;
    Limb leftArm, rightArm, leftLeg, rightLeg;
    StickmanPose pose;
    Gait gait;
    std::optional<Vec3> lastPosition;
};

} // namespace

Sprite DizzyStar() {
    return Sprite::OfModel("dizzy star", [] { return Prism(StarOutline(1, 0.48f), 0.1f).Build(); },
                           {.pixels = 64});
}

Figure AddFigure(Object& parent, const StickmanLook& look) {
    const BodyParts parts{look};
    Object& figure = parent.AddChild("Figure").SetLocalScale(look.size);
    Puppeteer rig{.choreography = look.choreography, .knockedOutHead = parts.knockedOutHead};
    rig.hips = figure.AddChild("Hips", HIPS);
    rig.torso = AddPart(*rig.hips, "Torso", parts.torso, {});
    rig.head = AddPart(*rig.torso, "Head", parts.head, HEAD);
    rig.hatPeg = rig.head->AddChild("Hat Peg");
    // Arms hang on the torso and lean with it; legs hang on the hips and do not.
    rig.leftArm = {*rig.torso, SHOULDER, parts.upperArm, parts.forearm, ARM_SEGMENT, -1, -1};
    rig.rightArm = {*rig.torso, SHOULDER, parts.upperArm, parts.forearm, ARM_SEGMENT, 1, -1};
    rig.leftLeg = {*rig.hips, HIP_JOINT, parts.thigh, parts.shin, LEG_SEGMENT, -1, 1};
    rig.rightLeg = {*rig.hips, HIP_JOINT, parts.thigh, parts.shin, LEG_SEGMENT, 1, 1};

    auto& animator = figure.Add<Animator>();
    // All the parts must be in place by now, as the animator gets the rig as it stands here.
    animator.pose = rig;
    return {.object = figure,
            .animator = animator,
            .rightHand = rig.rightArm.lower->AddChild("Right Hand", UP * -ARM_SEGMENT),
            .items = AddWardrobe(*rig.hatPeg, rig.leftArm.lower->AddChild("Left Hand", UP * -ARM_SEGMENT))};
}
