// One walk over the scene gathers what a picture needs.
#include <gtest/gtest.h>

#include "app/window/frame_view.hpp"
#include "tests/support/test_world.hpp"

namespace {

using frontend::FrameView;

// Small scenes are built by hand, collected into a view, and the gathered data is checked: opaque
// and see-through batches, camera, sun, lamps, speech and canvases. Nothing is drawn. The
// fixture's helpers place meshes and cameras at known points, and the tests recognise an instance
// by the translation column of its model matrix. Cases looked up that way need distinct positions
// or another feature to tell them apart. Scene changes have to come before the collection, since
// the view holds what was found at that moment.
class FrameViewTest : public testing_support::TestWorld {
protected:
    // Each call fills a new view, so nothing carries over from an earlier collection. Wall culling
    // is on unless a test turns it off.
    FrameView collect(float aspect = 16.0f / 9.0f, frontend::WallCulling walls = frontend::WallCulling::On) {
        FrameView v;
        frontend::collectFrame(scene(), aspect, v, walls);
        return v;
    }
    // `at` is local, so under a parent the world position differs. The renderer is returned so
    // that a test can still set its size, material or flags before collecting.
    eng::MeshRenderer* mesh(const std::string& name, eng::Shape shape, eng::Vec3 at, eng::SceneObject* parent = nullptr) {
        auto* o = scene().create(name, parent);
        o->setLocalPosition(at);
        auto* m = o->add<eng::MeshRenderer>();
        m->shape = shape;
        return m;
    }
    // Angles are in degrees: a y of 90 faces +x, and a positive x tips the view down.
    eng::SceneObject* camera(eng::Vec3 at, eng::Vec3 euler) {
        auto* o = scene().create("Camera");
        o->setLocalPosition(at);
        o->setEulerAngles(euler);
        o->add<eng::Camera>();
        return o;
    }
};

TEST_F(FrameViewTest, ShownMeshesAreBatchedByShapeWithTheirWorldPoseAndColour) {
    auto* parent = scene().create("Shelf");
    parent->setLocalPosition({10, 0, 0});
    parent->setLocalScale({2, 2, 2});
    auto* product = mesh("Product", eng::Shape::Box, {1, 0, 0}, parent);
    product->size = {0.5f, 1, 0.5f};
    product->offset = {0, 0.5f, 0};
    product->material->color = {1, 0, 0, 1};
    mesh("Ball", eng::Shape::Sphere, {0, 3, 0});
    mesh("Hidden", eng::Shape::Box, {0, 0, 0})->object()->setActive(false);
    mesh("Disabled", eng::Shape::Box, {0, 0, 0})->enabled = false;
    auto* glass = mesh("Glass", eng::Shape::Box, {0, 0, 0});
    // Only this mesh turns see-through while the product stays opaque, so the test relies on each
    // new renderer having a material of its own.
    glass->material->color.a = 0.4f;
    mesh("Clear", eng::Shape::Box, {0, 0, 0})->material->color.a = 0;   // blends in nothing: left out

    // No camera was placed, so the fallback overview of the whole scene is used and no mesh is
    // lost for lying outside the view.
    const FrameView v = collect();
    const auto& boxes = v.opaque.shape(eng::Shape::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(v.opaque.shape(eng::Shape::Sphere).size(), 1u);
    EXPECT_EQ(v.transparent.shape(eng::Shape::Box).size(), 1u);
    // The parent's scale doubles both the local position and the mesh's size and offset.
    const glm::mat4& m = boxes[0].model;
    // The position is x = 10 + 2 * 1 = 12 and y = 2 * 0.5 = 1. The column lengths below are size
    // times scale: 0.5 * 2 = 1 and 1 * 2 = 2.
    EXPECT_EQ(glm::vec3(m[3]), glm::vec3(12, 1, 0));
    EXPECT_FLOAT_EQ(glm::length(glm::vec3(m[0])), 1);
    EXPECT_FLOAT_EQ(glm::length(glm::vec3(m[1])), 2);
    EXPECT_EQ(boxes[0].color, glm::vec4(1, 0, 0, 1));
}

TEST_F(FrameViewTest, OpaqueMeshesComeNearToFarAndSeeThroughOnesFarToNear) {
    camera({0, 0, 0}, {0, 0, 0});
    // The depths are neither rising nor falling, so a list left in scene order would fail both
    // checks.
    for (float z : {30.0f, 5.0f, 60.0f, 12.0f}) {
        mesh("Solid", eng::Shape::Box, {0, 0, z});
        mesh("Glass", eng::Shape::Box, {0, 0, z})->material->color.a = 0.5f;
    }
    const FrameView v = collect(16.0f / 9.0f, frontend::WallCulling::Off);   // in a row, the nearest would hide the rest
    // The camera stands at the origin and looks along +z, so the z of an instance's translation is
    // its depth.
    auto depths = [](const std::vector<frontend::Instance>& list) {
        std::vector<float> z;
        for (const auto& i : list) z.push_back(i.model[3].z);
        return z;
    };
    EXPECT_EQ(depths(v.opaque.shape(eng::Shape::Box)), (std::vector<float>{5, 12, 30, 60}));
    EXPECT_EQ(depths(v.transparent.shape(eng::Shape::Box)), (std::vector<float>{60, 30, 12, 5}));
}

TEST_F(FrameViewTest, ThingsAreDrawnBeforeTheSurfacesTheyStandOnAndSmallSurfacesBeforeLargeOnes) {
    // The shop's floor lies just over the ground: drawn first, it hides the
    // ground under it, which is then never shaded.
    camera({0, 1.6f, 0}, {20, 0, 0});
    auto surface = [&](const std::string& name, eng::Vec3 at, eng::Vec3 size) {
        auto* m = mesh(name, eng::Shape::Box, at);
        m->size = size;
        // The material is copied before it is changed, and the copy is then given to this mesh
        // alone.
        auto tiled = std::make_shared<eng::Material>(*m->material);
        tiled->worldTiling = 0.5f;
        tiled->texture = std::make_shared<eng::Texture>();   // a batch of its own
        m->material = tiled;
        return m;
    };
    // The tops lie at -0.5 + 0.5 = 0 for the ground and -0.09 + 0.1 = 0.01 for the floor, so the
    // floor is just 0.01 above it.
    surface("Ground", {0, -0.5f, 0}, {400, 1, 400});
    surface("Floor", {0, -0.09f, 5}, {30, 0.2f, 20});
    mesh("FarShelf", eng::Shape::Sphere, {0, 0.5f, 20});
    mesh("NearShelf", eng::Shape::Cylinder, {0, 0.5f, 4});
    const FrameView v = collect();
    std::vector<float> order;   // the drawn batches, by where their first instance stands
    // Each of the four meshes forms a batch of its own by shape or texture, so the first
    // instance's z names the batch.
    for (const frontend::Batch* b : v.opaque.drawOrder()) order.push_back(b->instances.front().model[3].z);
    // The shelves come first, near (4) then far (20), followed by the floor (5) and the ground
    // (0). Sorting by distance alone would put the ground and the floor ahead of the far shelf.
    EXPECT_EQ(order, (std::vector<float>{4, 20, 5, 0}));
}

TEST_F(FrameViewTest, APictureIsLitByTheNearestLampsItsViewReachesAndTheLastOnesFadeOut) {
    camera({0, 0, 0}, {0, 0, 0});
    auto lamp = [&](eng::Vec3 at, float range = 4) {
        auto* o = scene().create("Lamp");
        o->setLocalPosition(at);
        auto* l = o->add<eng::PointLight>();
        l->range = range;
        l->color = {1, 1, 1, 1};
        return l;
    };
    for (float z = 40; z >= 5; z -= 5) lamp({0, 0, z});   // eight ahead, the farthest first
    // Its light reaches from -3 to -3 + 4 = 1, past the camera, whereas the next lamp's ends at
    // -30 + 4 = -26.
    lamp({0, 0, -3}, 4);                                     // behind the camera, but it reaches into the view
    lamp({0, 0, -30});                                       // well behind it
    lamp({0, 0, 1})->intensity = 0;                          // switched off
    const FrameView v = collect();
    ASSERT_EQ(v.lamps.size(), frontend::kMaxLamps);
    std::vector<float> z;
    for (const auto& l : v.lamps) z.push_back(l.position.z);
    // Nine lit lamps reach the view, at -3 and at 5 to 40. Sorted by distance from the camera, the
    // six nearest fill the list and 30 is the first one left out.
    EXPECT_EQ(z, (std::vector<float>{-3, 5, 10, 15, 20, 25}));
    // The first left out stands at 30: 25 is 5 m from the cut, 5 at the full light.
    EXPECT_NEAR(v.lamps[5].color.r, 5 / frontend::kLampFadeBand, 1e-4f);
    // The lamp at 5 is 25 m short of the cut, beyond the fade band, so its colour is not dimmed.
    EXPECT_EQ(v.lamps[1].color.r, 1);
}

TEST_F(FrameViewTest, WhatLiesOutsideTheViewIsLeftOutButShadowCastersJustBesideItStay) {
    camera({0, 0, 0}, {0, 0, 0});   // looking along +z, 60 degrees high, 16:9
    // Dropped means in no batch at all. The other two are both in a batch: the first `shown`
    // instances are in the picture, and those after them serve the shadow map only.
    enum Fate { kDropped, kShadowOnly, kShown };
    // At depth 20 the view reaches 20 * tan(30°) * 16 / 9, about 20.5, to either side. So x = -25
    // is some 4.5 past the edge, while x = -90 is almost 70 past it.
    const struct {
        eng::Vec3 at;
        bool castShadows;
        bool seeThrough;
        Fate fate;
    } cases[] = {
        {{0, 0, 10}, true, false, kShown},        // ahead
        {{0, 0, -10}, true, false, kDropped},     // behind
        {{0, 0, 2000}, true, false, kDropped},    // beyond the far clip
        {{-25, 0, 20}, true, false, kShadowOnly}, // a little off the left side: its shadow may fall into view
        {{-25, 0, 20}, false, false, kDropped},   // the same, casting no shadow
        {{-90, 0, 20}, true, false, kDropped},    // far off to the side
        {{0, 1, 10}, true, true, kShown},         // see-through, ahead
        {{-25, 1, 20}, true, true, kDropped},     // see-through meshes cast into no shadow map
    };
    for (const auto& c : cases) {
        auto* m = mesh("Mesh", eng::Shape::Sphere, c.at);
        m->castShadows = c.castShadows;
        if (c.seeThrough) m->material->color.a = 0.5f;
    }
    const FrameView v = collect();
    // Two rows share the position {-25, 0, 20} and differ only in casting shadows, so that flag is
    // part of the search. The see-through rows stand at y = 1 to keep their positions apart from
    // the solid ones.
    auto fateOf = [&](glm::vec3 at, bool castShadows) {
        for (const frontend::Batches* batches : {&v.opaque, &v.transparent})
            for (const auto& b : batches->list())
                for (size_t k = 0; k < b.instances.size(); ++k)
                    if (glm::vec3(b.instances[k].model[3]) == at && b.castShadows == castShadows) return k < b.shown ? kShown : kShadowOnly;
        return kDropped;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << " " << c.at.z << " shadows " << c.castShadows << " see-through " << c.seeThrough);
        EXPECT_EQ(fateOf(c.at, c.castShadows), c.fate);
    }
}

TEST_F(FrameViewTest, WhatAWallHidesIsLeftOutButItsShadowStays) {
    camera({0, 1, 0}, {0, 0, 0});
    auto* wall = mesh("Wall", eng::Shape::Box, {0, 1, 5.1f});
    // The front face lies at 5.1 - 0.1 = 5 and reaches x = 2, so seen from the camera it covers up
    // to 2 * 10 / 5 = 4 at depth 10. A mesh centred at x = 4 straddles that edge and shows in
    // part; those at 0, 1 and -1 are hidden.
    wall->size = {4, 6, 0.2f};
    const struct {
        eng::Vec3 at;
        bool castShadows;
        bool seeThrough;
        bool inPicture, inShadowMap;
    } cases[] = {
        {{0, 1, 10}, true, false, false, true},    // behind the wall: its shadow may still fall into view
        {{1, 1, 10}, false, false, false, false},  // the same, casting no shadow
        {{-1, 1, 10}, true, true, false, false},   // see-through, behind the wall
        {{4, 1, 10}, true, false, true, true},     // behind, but peeking out past the wall's side
        {{0, 1, 3}, false, false, true, false},    // before the wall
    };
    for (const auto& c : cases) {
        auto* m = mesh("Mesh", eng::Shape::Sphere, c.at);
        m->size = {0.5f, 0.5f, 0.5f};
        m->castShadows = c.castShadows;
        if (c.seeThrough) m->material->color.a = 0.5f;
    }
    const FrameView v = collect();
    EXPECT_EQ(v.opaque.shape(eng::Shape::Box).size(), 1u) << "the wall itself shows";
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << " " << c.at.z);
        // A mesh found in no batch leaves both flags false, which is what a fully dropped one
        // expects.
        bool picture = false, shadowMap = false;
        for (const frontend::Batches* batches : {&v.opaque, &v.transparent})
            for (const auto& b : batches->list())
                for (size_t k = 0; k < b.instances.size(); ++k)
                    if (glm::vec3(b.instances[k].model[3]) == glm::vec3(c.at)) {
                        picture = k < b.shown;
                        // See-through batches do not count here, so the see-through row expects no
                        // shadow although its castShadows is set.
                        shadowMap = batches == &v.opaque && b.castShadows;
                    }
        EXPECT_EQ(picture, c.inPicture);
        EXPECT_EQ(shadowMap, c.inShadowMap);
    }
}

TEST_F(FrameViewTest, TheCameraLooksAlongPlusZInTheLeftHandedWorld) {
    camera({0, 1, 0}, {0, 0, 0});
    // The aspect of 2 matches the 200 x 100 screen below, whose middle is (100, 50).
    const FrameView v = collect(2.0f);
    ASSERT_FALSE(v.camera.fallback);
    const glm::vec2 screen(200, 100);
    const auto ahead = v.camera.toScreen({0, 1, 10}, screen);
    ASSERT_TRUE(ahead);
    EXPECT_NEAR(ahead->x, 100, 1e-3f);
    EXPECT_NEAR(ahead->y, 50, 1e-3f);
    // +x is to the right and +y up on the screen.
    EXPECT_GT(v.camera.toScreen({1, 1, 10}, screen)->x, 100);
    // Screen y counts downwards from the top, so a higher point has a smaller y.
    EXPECT_LT(v.camera.toScreen({0, 2, 10}, screen)->y, 50);
    // A point behind the camera gives no result: dividing by its negative w would mirror it onto
    // the screen.
    EXPECT_FALSE(v.camera.toScreen({0, 1, -10}, screen));
    // In front of the camera, depth grows with distance, within the clip range.
    const glm::vec4 near = v.camera.viewProjection() * glm::vec4(0, 1, 1, 1);
    const glm::vec4 far = v.camera.viewProjection() * glm::vec4(0, 1, 900, 1);
    EXPECT_LT(near.z / near.w, far.z / far.w);
    EXPECT_LT(far.z / far.w, 1);
}

TEST_F(FrameViewTest, TheFirstShownCameraIsUsedWithItsTurnAndFarClip) {
    camera({0, 0, 0}, {0, 90, 0})->get<eng::Camera>()->farClip = 50;   // facing +x
    // This one faces +z, where (10, 0, 0) would lie exactly sideways, so using the wrong camera
    // cannot give the middle of the screen.
    camera({0, 0, 0}, {0, 0, 0});
    const FrameView v = collect(1.0f);
    EXPECT_EQ(v.camera.farClip, 50);
    const auto c = v.camera.toScreen({10, 0, 0}, {100, 100});
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->x, 50, 1e-3f);
}

TEST_F(FrameViewTest, WithoutACameraTheOverviewSeesTheWholeScene) {
    mesh("Ground", eng::Shape::Box, {-380, 4.7f, -485})->size = {240, 1, 270};
    const FrameView v = collect();
    EXPECT_TRUE(v.camera.fallback);
    const glm::vec2 screen(1280, 720);
    // Two opposite corners and the middle of the ground: x is -380 ± 120 and z is -485 ± 135. Its
    // top lies at 4.7 + 0.5 = 5.2, just over the points' height of 5.
    for (glm::vec3 corner : {glm::vec3(-500, 5, -620), glm::vec3(-260, 5, -350), glm::vec3(-380, 5, -485)}) {
        const auto p = v.camera.toScreen(corner, screen);
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->x >= 0 && p->x <= screen.x && p->y >= 0 && p->y <= screen.y) << p->x << "," << p->y;
    }
}

TEST_F(FrameViewTest, SunPostProcessingEmittersSpeechAndCanvasesAreGathered) {
    auto* sun = scene().create("Sun");
    sun->setEulerAngles({90, 0, 0});   // shining straight down
    auto* light = sun->add<eng::DirectionalLight>();
    light->intensity = 0.5f;
    light->color = {1, 1, 1, 1};
    auto* volume = scene().create("Volume")->add<eng::PostProcessVolume>();
    scene().create("Sparkle")->add<eng::ParticleSystem>();
    auto* talker = scene().create("Talker");
    talker->setLocalPosition({3, 2, 1});
    talker->add<eng::TextLabel>()->worldSpace = true;
    auto* top = scene().create("Top");
    // The canvas with the higher order is created first, so scene order alone would not put
    // `bottom` at the front.
    top->add<eng::Canvas>()->order = 5;
    auto* bottom = scene().create("Bottom");
    bottom->add<eng::Canvas>()->order = -1;

    FrameView v = collect();
    EXPECT_NEAR(v.sun.direction.y, -1, 1e-5f);
    // The colour stays at 1 and the 0.5 is passed on as a separate intensity; the two are not
    // multiplied here.
    EXPECT_EQ(v.sun.color, glm::vec3(1));
    EXPECT_EQ(v.sun.intensity, 0.5f);
    EXPECT_TRUE(v.postProcess);
    EXPECT_EQ(v.emitters.size(), 1u);
    ASSERT_EQ(v.speech.size(), 1u);
    EXPECT_EQ(v.speech[0].position, glm::vec3(3, 2, 1));
    ASSERT_EQ(v.canvases.size(), 2u);
    EXPECT_EQ(v.canvases[0], bottom);

    volume->object()->setActive(false);
    v = collect();
    EXPECT_FALSE(v.postProcess);
}

} // namespace
