// The 3D picture on a real (offscreen) OpenGL context: what the camera sees,
// in its colour, lit, fogged and graded.
#include <gtest/gtest.h>

#include <SDL.h>
#include <glm/glm.hpp>

#include "app/window/game_window.hpp"
#include "app/window/render_target.hpp"
#include "app/window/resident_libraries.hpp"
#include "app/window/scene_renderer.hpp"
#include "tests/support/test_session.hpp"
#include "tests/support/test_world.hpp"

namespace {

// The ratio is 16:9, the same as the 16.0f / 9.0f handed to cameraAt in the tests. Change one
// without the other and projected world points land on the wrong pixels.
constexpr glm::ivec2 kSize{160, 90};

struct Pixel {
    int r, g, b;
    int sum() const { return r + g + b; }
};

// One hidden window supplies the OpenGL context for the whole suite, while each test gets its own
// scene, renderer, target and camera. A test builds objects, calls draw(), then reads colours
// through at() and its helpers, which see the last picture drawn. The per-test members are
// destroyed before TearDownTestSuite deletes the window, so they still have a context when they
// go.
class RendererTest : public testing_support::TestWorld {
protected:
    static void SetUpTestSuite() {
        frontend::WindowConfig config;
        config.width = kSize.x;
        config.height = kSize.y;
        config.hidden = true;
        config.needsDisplay = false;
        std::string error;
        // The suite owns the window through this raw pointer from here on; TearDownTestSuite
        // deletes it before SDL_Quit.
        window_ = frontend::GameWindow::open(config, error).release();
        ASSERT_NE(window_, nullptr) << "no OpenGL context (SDL_VIDEODRIVER=offscreen expected): " << error;
        frontend::keepLoadedLibrariesResident();
    }
    static void TearDownTestSuite() {
        delete window_;
        window_ = nullptr;
        SDL_Quit();
    }

    void SetUp() override {
        // The pointer is null when the suite could not open its window. A fatal failure in SetUp
        // skips the test body, so no drawing is tried without a context.
        ASSERT_NE(window_, nullptr);
        std::string error;
        ASSERT_TRUE(renderer.init(error)) << error;
        auto* cam = scene().create("Camera");
        camera = cam->add<eng::Camera>();
    }

    // Returns the mesh renderer so that a caller can set its size in the same statement or change
    // its material between draws.
    eng::MeshRenderer* box(eng::Vec3 at, eng::Color color) {
        auto* o = scene().create("Box");
        o->setLocalPosition(at);
        auto* m = o->add<eng::MeshRenderer>();
        m->material->color = color;
        return m;
    }

    /// Draws the scene the way the window does and reads the picture back.
    void draw() { draw(scene()); }
    // Takes the world as an argument so that the town of a full game session can be drawn with
    // this fixture's renderer. Culling happens while the frame is collected, so the renderer is
    // handed the batches that remain. Each call replaces the contents of pixels.
    void draw(eng::Scene& world, frontend::WallCulling walls = frontend::WallCulling::On) {
        frontend::FrameView view;
        frontend::collectFrame(world, static_cast<float>(kSize.x) / kSize.y, view, walls);
        target.bind(kSize);
        renderer.draw(view, world.renderSettings(), {}, target.framebuffer(), kSize);
        pixels.assign(static_cast<size_t>(kSize.x * kSize.y * 4), 0);
        // glReadPixels reads from the bound read framebuffer, so the target is bound here instead
        // of relying on what the renderer left bound.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer());
        glReadPixels(0, 0, kSize.x, kSize.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    /// x from the left, y from the top.
    Pixel at(int x, int y) const {
        // OpenGL returns rows from the bottom up, so y is flipped. For at(2, 2) the row is 90 - 1
        // - 2 = 87 and the index (87 * 160 + 2) * 4 = 55688. There is no range check: x must be 0
        // to 159 and y 0 to 89.
        const size_t i = static_cast<size_t>(((kSize.y - 1 - y) * kSize.x + x) * 4);
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    Pixel centre() const { return at(kSize.x / 2, kSize.y / 2); }
    Pixel corner() const { return at(2, 2); }
    /// The brightness where a world point lands, seen from the camera at the origin looking along +z.
    int brightnessAt(eng::Vec3 world) const {
        // The quaternion takes w first, so this is the identity rotation. The result is used
        // unchecked, so the point must lie in the camera's view.
        const auto p = frontend::cameraAt({0, 0, 0}, eng::Quat(1, 0, 0, 0), *camera, 16.0f / 9.0f).toScreen(world, {kSize.x, kSize.y});
        return at(static_cast<int>(p->x), static_cast<int>(p->y)).sum();
    }

    static frontend::GameWindow* window_;
    frontend::SceneRenderer renderer;
    frontend::RenderTarget target{GL_RGBA8, true};
    eng::Camera* camera = nullptr;
    std::vector<unsigned char> pixels;
};

frontend::GameWindow* RendererTest::window_ = nullptr;

TEST_F(RendererTest, AMeshAheadOfTheCameraShowsInItsColourOverTheSky) {
    box({0, 0, 5}, {1, 0, 0, 1});
    draw();
    // The factor and the margin together ask for a clear red: with green at 30, red must be above
    // 80.
    EXPECT_GT(centre().r, 2 * centre().g + 20);
    EXPECT_GT(centre().r, 2 * centre().b + 20);
    EXPECT_GT(corner().b, corner().r);   // sky
}

TEST_F(RendererTest, AMeshBehindTheCameraIsNotSeen) {
    box({0, 0, -5}, {1, 0, 0, 1});
    draw();
    // With the box behind the camera the middle shows sky, where blue is above red.
    EXPECT_GT(centre().b, centre().r);
}

TEST_F(RendererTest, TheSunLightsTheFacesItShinesOn) {
    box({0, 0, 5}, {0.8f, 0.8f, 0.8f, 1});
    draw();
    // No light exists yet, so this is the ambient share alone and the reference for both later
    // pictures.
    const int ambientOnly = centre().sum();
    auto* sun = scene().create("Sun");   // shining along +z, onto the face that looks at the camera
    auto* light = sun->add<eng::DirectionalLight>();
    light->intensity = 1;
    draw();
    const int lit = centre().sum();
    EXPECT_GT(lit, ambientOnly + 120);
    sun->setEulerAngles({0, 180, 0});   // from behind the box: its front is in shade again
    draw();
    // The sum runs from 0 to 765, so 6 allows about two steps a channel for rounding.
    EXPECT_NEAR(centre().sum(), ambientOnly, 6);
}

TEST_F(RendererTest, FogThickensTowardsTheFarClip) {
    auto& settings = scene().renderSettings();
    settings.fogColor = {0, 1, 0, 1};
    // With the far clip at 10, the box at 9 stands near the end of the fog's range, where the
    // green fog outweighs its red.
    camera->farClip = 10;
    box({0, 0, 9}, {1, 0, 0, 1});
    draw();
    EXPECT_GT(centre().g, centre().r);
    // The same box without fog turns red again, which shows that the green came from the fog and
    // not from the box or its lighting.
    settings.fog = false;
    draw();
    EXPECT_GT(centre().r, centre().g);
}

TEST_F(RendererTest, APostProcessingVolumeGradesThePicture) {
    box({0, 0, 5}, {0.6f, 0.6f, 0.6f, 1});
    draw();
    const Pixel plainCorner = corner(), plainCentre = centre();
    auto* volume = scene().create("Volume")->add<eng::PostProcessVolume>();
    draw();
    EXPECT_LT(corner().sum(), plainCorner.sum() - 60);   // the vignette darkens the corners
    EXPECT_NE(centre().sum(), plainCentre.sum());        // the tone curve changes the middle
    // Switching the object off must give back the ungraded picture exactly, so the comparison
    // below has no tolerance.
    volume->object()->setActive(false);
    draw();
    EXPECT_EQ(corner().sum(), plainCorner.sum());
}

TEST_F(RendererTest, TheSunCastsShadowsAtEachQualityButOff) {
    // Looking down at a floor with a slab held over it; the sun shines down
    // at 45 degrees towards -x, so the slab's shadow falls 2 units to its -x side.
    const eng::Vec3 eye{0, 6, 0}, down{90, 0, 0};
    camera->object()->setPosition(eye);
    camera->object()->setEulerAngles(down);
    box({0, 0, 0}, {0.8f, 0.8f, 0.8f, 1})->size = {20, 0.2f, 20};
    box({3, 2, 0}, {0.8f, 0.8f, 0.8f, 1})->size = {2, 0.2f, 2};
    auto* sun = scene().create("Sun");
    sun->setEulerAngles({45, -90, 0});
    sun->add<eng::DirectionalLight>()->intensity = 1;
    const frontend::CameraView view = frontend::cameraAt(eye, eng::quatFromEuler(down), *camera, 16.0f / 9.0f);
    auto floorAt = [&](float x) {
        // The floor is 0.2 thick and centred on y = 0, so its upper face lies at y = 0.1.
        const auto p = view.toScreen({x, 0.1f, 0}, {kSize.x, kSize.y});
        return at(static_cast<int>(p->x), static_cast<int>(p->y)).sum();
    };
    for (auto q : {eng::ShadowQuality::Off, eng::ShadowQuality::Low, eng::ShadowQuality::High}) {
        SCOPED_TRACE(static_cast<int>(q));
        scene().renderSettings().shadows = q;
        draw();
        // The slab spans x from 2 to 4 and hangs 1.9 above the floor's face, so at 45 degrees its
        // shadow covers about 0.1 to 2.1. x = 1 is well inside it and x = -3 well outside. From
        // the eye at height 6 the slab hides the floor only from about x = 2.9, so both points are
        // in plain view.
        const int shaded = floorAt(1), open = floorAt(-3);
        if (q == eng::ShadowQuality::Off) {
            EXPECT_NEAR(shaded, open, 12) << "without shadows the floor is lit alike";
        } else {
            EXPECT_LT(shaded, open - 60) << "the slab's shadow darkens the floor";
        }
    }
}

TEST_F(RendererTest, AShadowMapKeptWhileNothingMovesFollowsACasterThatDoes) {
    // As above: the slab's shadow falls 2 units to its -x side; then the slab moves along z.
    const eng::Vec3 eye{0, 6, 0}, down{90, 0, 0};
    camera->object()->setPosition(eye);
    camera->object()->setEulerAngles(down);
    box({0, 0, 0}, {0.8f, 0.8f, 0.8f, 1})->size = {20, 0.2f, 20};
    auto* slab = box({3, 2, 0}, {0.8f, 0.8f, 0.8f, 1});
    slab->size = {2, 0.2f, 2};
    auto* sun = scene().create("Sun");
    sun->setEulerAngles({45, -90, 0});
    sun->add<eng::DirectionalLight>()->intensity = 1;
    const frontend::CameraView view = frontend::cameraAt(eye, eng::quatFromEuler(down), *camera, 16.0f / 9.0f);
    // x stays at 1, inside the shadow's width, and z varies. The sun has no z component, so the
    // shadow has the same z range as the slab: -1 to 1 at first, 1.5 to 3.5 after the move.
    auto floorAt = [&](float z) {
        const auto p = view.toScreen({1, 0.1f, z}, {kSize.x, kSize.y});
        return at(static_cast<int>(p->x), static_cast<int>(p->y)).sum();
    };
    for (auto q : {eng::ShadowQuality::Low, eng::ShadowQuality::High}) {
        SCOPED_TRACE(static_cast<int>(q));
        scene().renderSettings().shadows = q;
        // The pass before left the slab at z = 2.5, so it goes back to the start before the map is
        // allowed to settle.
        slab->object()->setPosition({3, 2, 0});
        for (int frame = 0; frame < 4; ++frame) draw();   // still: the map is kept
        EXPECT_LT(floorAt(0), floorAt(2.5f) - 60);
        slab->object()->setPosition({3, 2, 2.5f});
        draw();
        draw();   // at low the map may lag a frame
        // The two points have swapped roles. A stale map would leave z = 0 dark and z = 2.5 lit,
        // and fail here.
        EXPECT_LT(floorAt(2.5f), floorAt(0) - 60) << "the shadow moved with the slab";
    }
}

TEST_F(RendererTest, WhatLiesFarBeyondTheShadowMapsDepthStaysLit) {
    // A low sun travelling along -x; a box 300 m away down the sun's path, far
    // past the depth the map covers, shows its sunlit face to the camera.
    camera->object()->setEulerAngles({0, -90, 0});
    box({-300, 0, 0}, {0.8f, 0.8f, 0.8f, 1})->size = {20, 20, 20};
    auto* sun = scene().create("Sun");
    sun->setEulerAngles({10, -90, 0});
    sun->add<eng::DirectionalLight>()->intensity = 1;
    scene().renderSettings().shadows = eng::ShadowQuality::Off;
    draw();
    // The picture without shadows is the reference: nothing stands between the sun and the box, so
    // turning shadows on must not darken it. Treating points outside the map as shaded would.
    const int unshadowed = centre().sum();
    for (auto q : {eng::ShadowQuality::Low, eng::ShadowQuality::High}) {
        SCOPED_TRACE(static_cast<int>(q));
        scene().renderSettings().shadows = q;
        draw();
        EXPECT_NEAR(centre().sum(), unshadowed, 6);
    }
}

TEST_F(RendererTest, TexturesAreTintedAndEmissiveMaterialsShineWithoutLight) {
    auto tex = std::make_shared<eng::Texture>();
    // Two by two texels of four bytes each need the 16 bytes below.
    tex->width = tex->height = 2;
    tex->rgba = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};   // all red
    auto* m = box({0, 0, 5}, {1, 1, 1, 1});
    m->material->texture = tex;
    draw();
    EXPECT_GT(centre().r, centre().g + 40) << "the texture's red shows through a white tint";
    m->material->color = {0, 1, 0, 1};
    // Texture and tint multiply channel by channel: (1, 0, 0) times (0, 1, 0) leaves nothing in
    // any of them.
    draw();
    EXPECT_LT(centre().sum(), 30) << "red times a green tint is black";
    m->material->texture = nullptr;
    m->material->color = {0.5f, 0.5f, 0.5f, 1};
    // With no light in the scene and all three ambient colours black, the face receives no light,
    // so the rise measured below can come only from the emission.
    scene().renderSettings().ambientSky = scene().renderSettings().ambientEquator =
        scene().renderSettings().ambientGround = {0, 0, 0, 1};
    draw();
    const int unlit = centre().sum();
    m->material->emission = 1;
    draw();
    EXPECT_GT(centre().sum(), unlit + 200) << "an emissive face shines by itself";
}

TEST_F(RendererTest, ALightVolumeLightsWhatLiesInsideItOnly) {
    auto& settings = scene().renderSettings();
    settings.ambientSky = settings.ambientEquator = settings.ambientGround = {0.1f, 0.1f, 0.1f, 1};
    box({-1, 0, 5}, {0.8f, 0.8f, 0.8f, 1})->size = {0.8f, 0.8f, 0.8f};   // left of the middle
    box({1, 0, 5}, {0.8f, 0.8f, 0.8f, 1})->size = {0.8f, 0.8f, 0.8f};    // right of it
    // The boxes are 0.8 deep and centred on z = 5, so the face towards the camera lies at 5 - 0.4
    // = 4.6.
    const auto screenAt = [&](float x) { return brightnessAt({x, 0, 4.6f}); };
    draw();
    const int leftBefore = screenAt(-1), rightBefore = screenAt(1);
    auto* room = scene().create("Room");
    room->setLocalPosition({1, 0, 5});
    auto* light = room->add<eng::LightVolume>();
    // Centred on (1, 0, 5), the volume spans x from 0.25 to 1.75 and z from 4.25 to 5.75. The
    // right box, x from 0.6 to 1.4, fits inside with its front face; the left one ends at x =
    // -0.6.
    light->size = {1.5f, 1.5f, 1.5f};
    light->intensity = 1;
    draw();
    EXPECT_GT(screenAt(1), rightBefore + 150) << "the box inside the volume is lit";
    EXPECT_NEAR(screenAt(-1), leftBefore, 6) << "the one outside it is not";
}

TEST_F(RendererTest, ALampLightsWhatStandsNearItAndFacesIt) {
    auto& settings = scene().renderSettings();
    settings.ambientSky = settings.ambientEquator = settings.ambientGround = {0.1f, 0.1f, 0.1f, 1};
    for (float x : {-1.5f, 1.5f}) box({x, 0, 5}, {0.8f, 0.8f, 0.8f, 1})->size = {0.8f, 0.8f, 0.8f};
    const auto screenAt = [&](float x) { return brightnessAt({x, 0, 4.6f}); };
    draw();
    const int leftBefore = screenAt(-1.5f), rightBefore = screenAt(1.5f);
    auto* lamp = scene().create("Lamp");
    lamp->setLocalPosition({1.5f, 0, 3.5f});   // before the right box's face, out of the left one's reach
    auto* light = lamp->add<eng::PointLight>();
    // The right face is 4.6 - 3.5 = 1.1 from the lamp. The nearest point of the left face, at x =
    // -1.1, is about 2.8 away and so beyond 2.5.
    light->range = 2.5f;
    light->intensity = 2;
    draw();
    EXPECT_GT(screenAt(1.5f), rightBefore + 120) << "the face before the lamp is lit";
    EXPECT_NEAR(screenAt(-1.5f), leftBefore, 6) << "beyond its range nothing changes";
    // At z = 6.5 the lamp is still 1.9 from the front face and within range, so it is the facing,
    // not the distance, that must keep the face dark.
    lamp->setLocalPosition({1.5f, 0, 6.5f});   // behind the box: its face to the camera is turned away
    draw();
    EXPECT_NEAR(screenAt(1.5f), rightBefore, 6);
}

TEST_F(RendererTest, TheSkyFadesFromTheHorizonsColourUpwardsAtEveryTurnOfTheCamera) {
    // An empty world: every pixel is sky. Each is checked against the sky's own
    // formula, so a sky cut short or a wrong clear colour below it shows.
    auto& settings = scene().renderSettings();
    settings.fogColor = {0.9f, 0.6f, 0.3f, 1};
    settings.skyColor = {0.1f, 0.3f, 0.9f, 1};
    auto expected = [&](const glm::mat4& toWorld, glm::vec3 eye, int x, int y) {
        // Takes the pixel's centre to the range -1 to 1. y is flipped because at() counts rows
        // from the top while this range grows upwards.
        const glm::vec2 ndc{(x + 0.5f) / kSize.x * 2 - 1, 1 - (y + 0.5f) / kSize.y * 2};
        // Depth 1 is the far plane. After the division by w below, the point minus the eye gives
        // the pixel's view ray, and the y of its unit vector tells how steeply it climbs.
        const glm::vec4 far = toWorld * glm::vec4(ndc, 1, 1);
        const float up = glm::normalize(glm::vec3(far) / far.w - eye).y;
        // Rays with up below -0.05 take the pure horizon colour and those above 0.35 the pure sky
        // colour. At 0.15, halfway between, t is 0.5.
        const float t = glm::smoothstep(-0.05f, 0.35f, up);
        // Without fog the horizon takes the sky colour too, so the whole picture must be one flat
        // colour.
        const eng::Color& h = settings.fog ? settings.fogColor : settings.skyColor;
        const glm::vec3 horizon{h.r, h.g, h.b}, sky{settings.skyColor.r, settings.skyColor.g, settings.skyColor.b};
        // Colours are mixed as squares and the root taken afterwards. For red at t = 0.5, 0.81 and
        // 0.01 average to 0.41, whose root 0.64 gives about 163 of 255; a plain mix would give
        // 128.
        return glm::sqrt(glm::mix(horizon * horizon, sky * sky, t)) * 255.0f;
    };
    struct Case {
        eng::Vec3 angles;   // pitch (down), yaw, roll
        bool fog;
    };
    // The cases look level, up, slightly down, almost straight down and rolled, so the fade is
    // checked at different heights and slants in the picture; the last one is level without fog.
    for (const Case& c : {Case{{0, 0, 0}, true}, Case{{-50, 30, 0}, true}, Case{{12, 0, 0}, true},
                          Case{{80, 0, 0}, true}, Case{{8, 0, 35}, true}, Case{{0, 0, 0}, false}}) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.angles.x << " roll " << c.angles.z << " fog " << c.fog);
        settings.fog = c.fog;
        camera->object()->setEulerAngles(c.angles);
        draw();
        const frontend::CameraView view = frontend::cameraAt({0, 0, 0}, eng::quatFromEuler(c.angles), *camera, 16.0f / 9.0f);
        // The inverse takes screen positions back to the world. It must come from the same angles
        // and aspect as the picture just drawn, or the expected colours belong to other rays.
        const glm::mat4 toWorld = glm::inverse(view.viewProjection());
        // Counting the misses gives one failure per case instead of up to 14400, one for each
        // pixel.
        int wrong = 0;
        for (int y = 0; y < kSize.y; ++y)
            for (int x = 0; x < kSize.x; ++x) {
                const glm::vec3 want = expected(toWorld, view.position, x, y);
                const Pixel got = at(x, y);
                if (std::abs(got.r - want.r) > 3 || std::abs(got.g - want.g) > 3 || std::abs(got.b - want.b) > 3) ++wrong;
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(RendererTest, InTheTownWhatTheWallsHideIsLeftOutWithoutChangingAPixel) {
    // Inside the shop by its door, looking across the shelves: the town
    // beyond the walls is in the view's frustum, but not in the picture.
    testing_support::TestSession game;
    game.run("pref set PP float 1", 30);
    game.run("press TombolPlay", 30);
    game.run("player pos -423 6.3 -471.6", 30);
    game.run("player aim 294 12", 30);
    eng::Scene& town = game.scene();
    auto shown = [&](frontend::WallCulling walls) {
        frontend::FrameView view;
        frontend::collectFrame(town, static_cast<float>(kSize.x) / kSize.y, view, walls);
        size_t n = 0;
        // Adds up what the opaque batches would draw, so the two culling modes can be compared
        // without drawing.
        for (const frontend::Batch& b : view.opaque.list()) n += b.shown;
        return n;
    };
    // Whole numbers stand in for a factor of 0.9: if 1000 are shown without wall culling, fewer
    // than 900 may be shown with it. Without this check the pixel comparison below would also pass
    // if the walls hid nothing.
    EXPECT_LT(shown(frontend::WallCulling::On) * 10, shown(frontend::WallCulling::Off) * 9) << "a tenth of the town or more lies behind the walls";
    for (const char* sky : {"sky day", "sky night"}) {
        SCOPED_TRACE(sky);
        game.run(sky, 2);
        draw(town, frontend::WallCulling::Off);
        // A copy is needed because the next draw overwrites pixels. The game is not stepped
        // between the two draws, so the culling mode is the one thing that differs and the bytes
        // can be compared exactly.
        const std::vector<unsigned char> everything = pixels;
        draw(town, frontend::WallCulling::On);
        EXPECT_TRUE(pixels == everything) << "the picture changed";
    }
}

} // namespace
