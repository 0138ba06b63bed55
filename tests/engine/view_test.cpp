/*
 * Checks what reaches the screen: where the blended camera stands and how it projects points, how
 * long particles and trails last, and whether generated meshes are closed and shaded on the side
 * they face. Camera and effect cases place objects under the scene root, let time pass with Step
 * or RunFor, then read the result. The shape cases need no scene and hand plain Shape values to
 * two helpers, one for single triangles and one for the enclosed volume.
 */
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/shape.h"
#include "engine/render/trail.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace {

class CameraTest : public EngineTest {
protected:
    static VirtualCamera& AddCamera(Vec3 position, int priority) {
        VirtualCamera& camera = Scene::Root().AddChild("camera", position).Add<VirtualCamera>();
        camera.priority = priority;
        return camera;
    }
};

using EffectTest = EngineTest;

TEST_F(CameraTest, FieldOfViewSpansTheWidthOfAnyScreen) {
    // At 90 degrees across, half the visible width equals the depth, so x = 5 at depth 5 lies on
    // the right edge, 1080. Its height is 960 + 540 = 1500, and 1200 + 540 = 1740 once the screen
    // is 2400 high.
    AddCamera({}, 0).fieldOfView = 90;
    Step();
    EXPECT_TRUE(Near(Camera::WorldToScreen({5, 5, 5}), {1080, 1500, 0}));
    Screen::FitWindow({540, 1200});
    EXPECT_TRUE(Near(Camera::WorldToScreen({5, 5, 5}), {1080, 1740, 0}));
    // The point has depth 0, where a plain perspective division would give infinity.
    EXPECT_TRUE(std::isfinite(Camera::WorldToScreen({1, 0, 0}).x));
}

TEST_F(CameraTest, ScreenPointsRaysAndMatricesAgree) {
    AddCamera({1, 8, -3}, 0).GetObject().SetLocalEuler({35, 160, 0});
    Step();
    const Vec2 point{200, 1500};
    const Vec3 world = Camera::ScreenToWorld(point, 12);
    EXPECT_TRUE(Near(Camera::WorldToScreen(world), {point, 0}, 0.01f));
    const Ray ray = Camera::ScreenToRay(point);
    // Holds only if the direction has length 1 and the ray passes through the same world point.
    EXPECT_TRUE(Near(ray.origin + ray.direction * glm::distance(ray.origin, world), world));

    for (const auto& [depth, z] : {std::pair{Camera::NEAR_PLANE, -1.f}, {Camera::FAR_PLANE, 1.f}}) {
        const glm::vec4 clip = Camera::ProjectionMatrix() * Camera::ViewMatrix() *
                               glm::vec4{Camera::ScreenToWorld(point, depth), 1};
        EXPECT_TRUE(Near(Vec3{clip} / clip.w, {point / Screen::Size() * 2.f - 1.f, z}));
    }
}

TEST_F(CameraTest, BlendTracksAMovingCameraAndGoesOnFromWhereItWasInterrupted) {
    AddCamera({}, 1);
    VirtualCamera& other = AddCamera({10, 0, 0}, 0);
    Step();
    // An equal priority does not take over from the camera already shown.
    other.priority = 1;
    Step();
    EXPECT_FALSE(Camera::IsBlending());

    other.priority = 2;
    other.GetObject().SetPosition({20, 0, 0});
    RunFor(Camera::BLEND_SECONDS / 4);
    // The target moves during the blend, so halfway through the camera is midway between 0 and the
    // present 40, not the earlier 20.
    other.GetObject().SetPosition({40, 0, 0});
    RunFor(Camera::BLEND_SECONDS / 4);
    EXPECT_TRUE(Near(Camera::Position(), {20, 0, 0}));

    // The new blend starts at 20, where the old one stopped, and takes the full BLEND_SECONDS:
    // half of it leads to 10, the rest to 0.
    other.GetObject().SetActive(false);
    RunFor(Camera::BLEND_SECONDS / 2);
    EXPECT_TRUE(Near(Camera::Position(), {10, 0, 0}));
    RunFor(Camera::BLEND_SECONDS / 2);
    EXPECT_FALSE(Camera::IsBlending());
    EXPECT_TRUE(Near(Camera::Position(), {}, 0));
}

TEST_F(CameraTest, CutsWhenTheShownCameraIsDestroyed) {
    AddCamera({5, 0, 0}, 0);
    Object& shown = AddCamera({}, 1).GetObject();
    Step();
    shown.Destroy();
    Step();
    EXPECT_TRUE(Near(Camera::Position(), {5, 0, 0}));
}

TEST_F(EffectTest, ParticlesFlyFromWhereTheyWereThrownAndAOneShotRemovesItself) {
    const Burst spark{.count = 1, .life = {2}, .speed = {3}, .direction = FORWARD, .spread = 0, .gravity = 4};
    const Ref<Object> effect = Scene::Root().AddChild("effect", {0, 10, 0}).SetLocalEuler({0, 90, 0});
    ParticleSystem& particles = effect->Add<ParticleSystem>(std::vector{spark});
    particles.oneShot = true;
    Step();
    // The thrown particle must not move with its emitter. Turned by 90 degrees, it flies 3 along x
    // and falls from 10 by 4 / 2 = 2 to 8; with followsObject the same fall counts from 20 and
    // gives 18.
    effect->SetPosition({0, 20, 0});
    RunFor(1);
    Vec3 position;
    const auto note = [&](const Particle& particle) { position = particle.position; };
    particles.ForEachParticle(note);
    EXPECT_TRUE(Near(position, {3, 8, 0}));
    particles.followsObject = true;
    particles.ForEachParticle(note);
    EXPECT_TRUE(Near(position, {3, 18, 0}));
    RunFor(1.1f);
    EXPECT_FALSE(effect);
}

TEST_F(EffectTest, TrailForgetsOldPointsAndItsLastUse) {
    Trail& trail = Scene::Root().AddChild("shot").Add<Trail>();
    trail.seconds = 0.5f;
    trail.Animate().MoveZ(10).Over(1).Eased(Ease::Linear);
    RunFor(1);
    EXPECT_NEAR(trail.Points().front().position.z, 5, 0.3f);
    trail.GetObject().SetActive(false);
    EXPECT_TRUE(trail.Points().empty());
}

// Checks that every triangle has an area and faces the way its corners are shaded.
void ExpectSoundTriangles(const Shape& shape) {
    ASSERT_FALSE(shape.indices.empty());
    for (size_t i = 0; i < shape.indices.size(); i += 3) {
        const Vertex &a = shape.vertices[shape.indices[i]], &b = shape.vertices[shape.indices[i + 1]],
                     &c = shape.vertices[shape.indices[i + 2]];
        const Vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
        // The cross product of a triangle without area is zero, so this one comparison catches
        // collapsed triangles as well as wrongly wound ones.
        ASSERT_GT(glm::dot(facing, a.normal + b.normal + c.normal), 1e-6f) << "triangle " << i / 3;
        for (const Vertex& corner : {a, b, c}) {
            ASSERT_NEAR(glm::length(corner.normal), 1, 1e-3f);
            ASSERT_LT(glm::distance(corner.uv, glm::clamp(corner.uv, 0.f, 1.f)), 1e-5f);
        }
    }
}

// Negative if the shape is inside out. It is the same from anywhere only if the shape has no holes.
float VolumeSeenFrom(Vec3 eye, const Shape& shape) {
    const auto corner = [&](size_t i) { return shape.vertices[shape.indices[i]].position - eye; };
    float volume = 0;
    for (size_t i = 0; i < shape.indices.size(); i += 3) {
        // Signed volume of the tetrahedron from the eye to this triangle. Triangles facing away
        // from the eye add and those facing it subtract, which leaves the enclosed volume.
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    }
    return volume;
}

TEST(ShapeTest, SolidsAreClosedAndFaceOutwardsAlsoWhenStretchedAndMirrored) {
    struct Case {
        const char* name;
        Shape shape;
        float volume;
    };
    // Runs clockwise, repeats its first point and has {1, 0} in the middle of a straight edge. Its
    // area is 3 x 2 less a 1 x 1 notch, so a depth of 2 gives 10.
    const std::vector<Vec2> clockwiseU{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1},
                                       {2, 2}, {3, 2}, {3, 0}, {1, 0}, {0, 0}};
    // Four-sided round shapes have a square section of area 2, so the cylinder holds 2 x 2 = 4 and
    // the cone 2 x 3 / 3 = 2. The overrounded box has its radius cut from 5 to 1, half its size,
    // and ends as an octahedron of 4 / 3.
    const Case cases[] = {
        {"box", Shapes::Box({1, 2, 3}), 6},
        {"rounded box", Shapes::RoundedBox({1, 2, 3}, 0.1f), 5.89f},
        {"overrounded box", Shapes::RoundedBox({2, 2, 2}, 5), 4 / 3.f},
        {"sphere", Shapes::Sphere(1, 32), 4 * PI / 3},
        {"gem", Shapes::Sphere(1, 32).Faceted(), 4 * PI / 3},
        {"dome on a disc", {Shapes::Dome(1, 32), Shapes::Disc(1, 32).Scaled({1, -1, 1})}, 2 * PI / 3},
        {"cylinder", Shapes::Cylinder(1, 2, 4), 4},
        {"cone", Shapes::Cone(1, 0, 3, 4), 2},
        {"capsule", Shapes::Capsule({1, 0, 0}, {1, -3, 4}, 1, 32), 5 * PI + 4 * PI / 3},
        {"torus", Shapes::Torus(2, 0.5f, 32, 32), PI * PI},
        {"lathe", Shapes::Lathe({{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 4}}, 4), 4},
        {"concave prism", Shapes::Prism(clockwiseU, 2), 10},
        {"bevelled star", Shapes::Prism(Shapes::StarOutline(2, 1), 1, 0.1f), 5.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scale factors multiply to -1, so the second shape is mirrored but keeps the expected
        // volume.
        for (const Shape& shape : {c.shape, c.shape.Turned({20, 30, 40}).Scaled({-2, 0.5f, 1})}) {
            ExpectSoundTriangles(shape);
            EXPECT_NEAR(VolumeSeenFrom({}, shape), c.volume, c.volume * 0.02f);
            EXPECT_NEAR(VolumeSeenFrom({3, 5, 7}, shape), VolumeSeenFrom({}, shape), 1e-2f);
        }
    }
}

TEST(ShapeTest, OpenShapesFaceTheWayTheyAreShaded) {
    ExpectSoundTriangles(Shapes::Quad({1, 2}));
    ExpectSoundTriangles(Shapes::Floor({1, 2}));
    ExpectSoundTriangles(Shapes::Tube({{0, 0, 0}, {0, -2, 0}, {0, -2, 0}, {2, -3, 0}, {3, -3, 2}}, 0.3f));
}

TEST(ShapeTest, NormalsStaySquareToAStretchedSurface) {
    // The slope's direction becomes {4, 3} / 5, so its normal must be {-3, 4} / 5. Scaling the
    // normal like a position would give {-0.8, 0.6}.
    const Shape slope = Shapes::Floor({1, 1}).Turned({0, 0, 45}).Scaled({4, 3, 1});
    EXPECT_TRUE(Near(slope.vertices[0].normal, {-0.6f, 0.8f, 0}));
}

} // namespace
