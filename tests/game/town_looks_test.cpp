// The town's looks as the running game builds them: every mesh and texture
// made in code is sane, each product has its own labelled model, the scenery
// leaves the walkers' ways open, and the look commands drive the renderer's
// settings.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/audio.hpp"
#include "engine/mesh_kit.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/nav/navigation_world.hpp"
#include "engine/scene.hpp"
#include "engine/ui.hpp"
#include "game/core/pref_keys.hpp"
#include "game/core/tags.hpp"
#include "game/decor/BurstPuff.hpp"
#include "game/store/KardusProduk.hpp"
#include "game/store/Produk.hpp"
#include "game/store/beliProduk.hpp"
#include "game/store/item_names.hpp"
#include "game/town/town_layout.hpp"
#include "game/town/town_scenery.hpp"
#include "tests/support/test_session.hpp"

namespace {

namespace L = game::layout;

// Each test gets a running town of its own through the session it inherits. Console lines act
// without a frame, so a test reads the answer and the stored preference at once but runs frames
// before it looks at what the town makes of them.
class TownLooksTest : public ::testing::Test, protected testing_support::TestSession {
protected:
    /// A console line's answer, "error: " first when refused; no frame runs.
    std::string run(const std::string& line) {
        // A refused line is marked only by the prefix, so tests recognise it by checking that the
        // answer starts with "error:", whatever text follows.
        auto r = session().console().execute(line);
        return (r.ok ? "" : "error: ") + r.text;
    }
    /// The product template, reached the way the game reaches it: through a stand's box.
    const eng::SceneObject* productTemplate() {
        // The chain runs from the stand to the box it sells and from the box to the product
        // inside, so the tests look at the same template that a purchase uses.
        auto* stand = scene().findByName("BeliProduk3", true)->get<game::beliProduk>();
        return stand->ProdukPrefab->get<game::KardusProduk>()->produkDijual.get();
    }
};

void collect(const eng::SceneObject& o, std::vector<const eng::MeshRenderer*>& out) {
    // The search fills a vector of non-const pointers, which does not convert to a vector of const
    // ones, so the results are copied across. They are appended, so several trees can be gathered
    // into one list.
    std::vector<eng::MeshRenderer*> found;
    o.getAllInChildren(found);
    out.insert(out.end(), found.begin(), found.end());
}

TEST_F(TownLooksTest, EveryMeshAndTextureMadeInCodeIsSane) {
    std::vector<const eng::MeshRenderer*> renderers;
    for (const auto& root : scene().roots()) collect(*root, renderers);
    collect(*productTemplate(), renderers);
    // The sets hold pointers, so a mesh or texture shared by many renderers is checked once.
    std::set<const eng::Mesh*> meshes;
    std::set<const eng::Texture*> textures;
    for (const auto* r : renderers) {
        if (r->mesh) meshes.insert(r->mesh.get());
        if (r->material && r->material->texture) textures.insert(r->material->texture.get());
    }
    // The lower bounds also keep the loops below from passing on empty or nearly empty sets.
    EXPECT_GE(meshes.size(), 15u) << "the town is made of more than primitives";
    EXPECT_GE(textures.size(), 30u);
    for (const eng::Mesh* m : meshes) {
        SCOPED_TRACE(m->name);
        // Fatal, unlike the checks after it: the extent of a mesh without triangles would say
        // nothing.
        ASSERT_FALSE(m->indices.empty());
        EXPECT_EQ(eng::degenerateTriangles(*m), 0);
        EXPECT_EQ(m->normals.size(), m->positions.size());
        const eng::MeshBounds b = eng::bounds(*m);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_TRUE(std::isfinite(b.min[axis]) && std::isfinite(b.max[axis]));
            EXPECT_LT(b.max[axis] - b.min[axis], 5.0f) << "kit meshes are unit-sized parts, scaled by their renderers";
        }
    }
    for (const eng::Texture* t : textures) {
        SCOPED_TRACE(t->name);
        EXPECT_GT(t->width, 0);
        EXPECT_LE(t->width, 1024);
        // Four entries for each pixel: a 64 x 32 texture must hold 8192. This is also the only
        // check that involves the height.
        EXPECT_EQ(t->rgba.size(), static_cast<size_t>(t->width) * static_cast<size_t>(t->height) * 4);
    }
}

TEST_F(TownLooksTest, EachProductIdHasItsOwnModelWithItsNameOnTheLabel) {
    const auto* produk = productTemplate()->get<game::Produk>();
    ASSERT_EQ(produk->rakOBJ.size(), static_cast<size_t>(game::Produk::kKinds));
    std::set<const eng::Mesh*> kinds;
    std::set<const eng::Texture*> labels;
    // The position in the list is the product id, so a model moved to another place in it would
    // show the wrong name for its id.
    for (size_t id = 0; id < produk->rakOBJ.size(); ++id) {
        SCOPED_TRACE(id);
        const auto& look = produk->rakOBJ[id];
        ASSERT_TRUE(look);
        const auto* mesh = look->get<eng::MeshRenderer>();
        ASSERT_NE(mesh, nullptr);
        ASSERT_TRUE(mesh->mesh && mesh->material->texture);
        // The label spells the name the game gives the id, on one line or two.
        std::string written;
        // The stamps are joined with one space in their stored order, so a name split over two
        // lines must break at a space and keep its first part first.
        for (const auto& stamp : mesh->material->texture->texts) written += (written.empty() ? "" : " ") + stamp.text;
        EXPECT_EQ(written, game::productName(std::to_string(id)));
        labels.insert(mesh->material->texture.get());
        kinds.insert(mesh->mesh.get());
    }
    // Labels must differ for every id, while the shapes may be shared between products; only at
    // least five different meshes are asked for.
    EXPECT_EQ(labels.size(), static_cast<size_t>(game::Produk::kKinds)) << "each id wears a label of its own";
    EXPECT_GE(kinds.size(), 5u) << "bags, boxes, cans, bottles, cups and jars";
}

TEST_F(TownLooksTest, ABoxThatBurstsOnTheShopFloorThrowsUpOnePuffOfDustWithItsSoundWhereItLands) {
    frames(1);
    auto* dust = scene().findByName(game::BurstPuff::kEmitterName)->get<eng::ParticleSystem>();
    ASSERT_NE(dust, nullptr);
    auto* stand = scene().findByName("BeliProduk3", true)->get<game::beliProduk>();
    const eng::Vec3 drop{-432, L::kGroundTop + 1.5f, -466};   // open floor between the shelves and the counter
    // The count is taken before the box exists, so only sounds from here on are searched. The
    // lambda goes through that whole range on every call, so its second result is a total and not
    // an addition to the first.
    const uint64_t soundsBefore = scene().soundsPlayed();
    eng::Ref<eng::SceneObject> box = scene().instantiate(*stand->ProdukPrefab, drop, eng::Quat(1, 0, 0, 0));
    // The loop ends as soon as the reference expires; 120 frames are the limit for a box that
    // never bursts, which the next line reports.
    for (int i = 0; i < 120 && box; ++i) frames(1);
    ASSERT_FALSE(box) << "the box burst on the floor";
    EXPECT_EQ(dust->bursts, 1);
    auto bursts = [&] {
        int n = 0;
        for (const auto& s : scene().soundsSince(soundsBefore)) n += s.clip == game::BurstPuff::kSoundClip;
        return n;
    };
    EXPECT_EQ(bursts(), 1) << "the burst is heard once";
    const eng::Vec3 at = dust->object()->position();
    // Only the ground distance counts: the emitter has to be moved to the landing place, within
    // half a unit of the point below the drop.
    EXPECT_LT(std::hypot(at.x - drop.x, at.z - drop.z), 0.5f);
    frames(60);
    EXPECT_EQ(dust->bursts, 1) << "the goods landing on the floor throw up no more";
    EXPECT_EQ(bursts(), 1);
}

TEST_F(TownLooksTest, TheSceneryLeavesTheWalkersWaysOpen) {
    frames(1);
    // The door, the spawners and the waypoints (the top-up spot is a volume at
    // the counter that walkers walk up to, not onto).
    std::vector<eng::Vec3> places{{L::kShopMaxX + 3, L::kGroundTop, -462.5f}, {-320, L::kGroundTop, -462}, {-400, L::kGroundTop, -392}, {-400, L::kGroundTop, -560}};
    // The waypoints are taken from the scene by tag, so points added to the town later are checked
    // as well.
    for (auto* p : scene().findWithTag(game::tags::pointLuar)) places.push_back(p->position());
    auto* walker = scene().create("Penguji");
    walker->setPosition({-320, L::kGroundTop, -462});
    auto* agent = walker->add<eng::NavAgent>();
    frames(1);
    for (const eng::Vec3& p : places) {
        SCOPED_TRACE(testing::Message() << p.x << " " << p.z);
        // The nearest walkable point must lie within 0.3 of the place on the ground plane. Scenery
        // set down on a place would push that point away; height is left out of the measure.
        const auto onMesh = scene().navigation().nearestPoint(p);
        ASSERT_TRUE(onMesh);
        EXPECT_LT(std::hypot(onMesh->x - p.x, onMesh->z - p.z), 0.3f) << "the place is on open ground";
        // No frame runs inside the loop, so the agent stays where it was put and each path is
        // asked for from the same start.
        ASSERT_TRUE(agent->setDestination(p));
        EXPECT_LT(std::hypot(agent->destination().x - p.x, agent->destination().z - p.z), 0.5f) << "a path reaches it";
    }
}

TEST_F(TownLooksTest, TheShadowQualityIsAPreferenceOfItsOwnAndTheSkyHasANight) {
    frames(1);
    EXPECT_EQ(run("shadows"), "shadows=low");
    EXPECT_EQ(scene().renderSettings().shadows, eng::ShadowQuality::Low);
    // The order matters: starting from low, each case changes the setting, and the last one leaves
    // 1 stored, which the check after the refused value relies on.
    const struct { const char* arg; int stored; eng::ShadowQuality quality; } cases[] = {
        {"high", 2, eng::ShadowQuality::High}, {"off", 0, eng::ShadowQuality::Off}, {"low", 1, eng::ShadowQuality::Low}};
    for (const auto& c : cases) {
        EXPECT_EQ(run(std::string("shadows ") + c.arg), std::string("shadows=") + c.arg);
        // The command writes the preference at once; the renderer's setting is compared only after
        // the frame that carries it over.
        EXPECT_EQ(scene().prefs().getInt(game::keys::kualitasBayangan), c.stored);
        frames(1);
        EXPECT_EQ(scene().renderSettings().shadows, c.quality);
    }
    EXPECT_EQ(run("shadows medium").rfind("error:", 0), 0u);
    EXPECT_EQ(scene().prefs().getInt(game::keys::kualitasBayangan), 1) << "a bad value changes nothing";
    // The store wins at every frame: a settings page only writes the key.
    scene().prefs().setInt(game::keys::kualitasBayangan, 2);
    frames(1);
    EXPECT_EQ(scene().renderSettings().shadows, eng::ShadowQuality::High);
    // The setting is changed behind the store's back. The next frame must put it right although
    // the stored value has not changed, so copying only on a change of the key would fail here.
    scene().renderSettings().shadows = eng::ShadowQuality::Off;
    frames(1);
    EXPECT_EQ(scene().renderSettings().shadows, eng::ShadowQuality::High) << "the stored quality, unchanged, still holds";

    // The sky command sets the town's clock; the light follows over its next frames.
    auto* sun = scene().findByName("Matahari", true)->get<eng::DirectionalLight>();
    auto* lamps = scene().findByName(game::kNightLightsName, true);
    auto settle = [&] { frames(60); };
    EXPECT_EQ(run("sky day"), "sky=day");
    settle();
    const float day = sun->intensity;
    EXPECT_GT(day, 0.5f);
    EXPECT_FALSE(lamps->activeSelf());
    EXPECT_EQ(run("sky night"), "sky=night");
    settle();
    EXPECT_LT(sun->intensity, day / 4);
    EXPECT_TRUE(lamps->activeSelf()) << "the lamps' light shows at night";
    const eng::Color nightSky = scene().renderSettings().skyColor;
    EXPECT_EQ(run("sky day"), "sky=day");
    settle();
    // Exact equality is meant: after 60 frames the light has to land on its day value again, not
    // just come close to it.
    EXPECT_EQ(sun->intensity, day);
    EXPECT_FALSE(lamps->activeSelf());
    EXPECT_GT(scene().renderSettings().skyColor.b, nightSky.b) << "the sky brightens again";
    EXPECT_EQ(run("sky dusk").rfind("error:", 0), 0u);
}

} // namespace

namespace {

/// The lowest and highest world heights of a box mesh's corners.
std::pair<float, float> heightsOf(const eng::SceneObject& o) {
    // The object must carry a mesh renderer, since the result is used without a check.
    const auto* mesh = o.get<eng::MeshRenderer>();
    float low = 1e9f, high = -1e9f;
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f}) {
                // All eight corners are transformed because on a tilted object any of them can be
                // the lowest or highest. An upright, unscaled box of height 2 at height 5, with no
                // offset, gives 4 and 6.
                const float h = o.transformPoint(mesh->offset + mesh->size * eng::Vec3{x, y, z}).y;
                low = std::min(low, h);
                high = std::max(high, h);
            }
    return {low, high};
}

TEST_F(TownLooksTest, TheClosedBoardHangsWholeUnderTheAwningOverTheDoor) {
    const auto* board = scene().findByName("BannerTokoTutup", true);
    const auto* awning = scene().findByName("Kanopi", true);
    ASSERT_NE(board, nullptr);
    ASSERT_NE(awning, nullptr);
    const auto [boardLow, boardTop] = heightsOf(*board);
    const auto [awningLow, awningTop] = heightsOf(*awning);
    // The board's highest corner is compared with the awning's lowest, so a sloping awning must
    // clear the board even at its low edge.
    EXPECT_LT(boardTop, awningLow) << "no edge of the awning hangs in front of the board";
    EXPECT_GT(boardLow, L::kGroundTop + 2.2f) << "people walk in under it";
}

TEST_F(TownLooksTest, TheDeputySitsOnABenchClearOfTheDecorationDeliveryPoint) {
    // Height is dropped because a sitting figure and its bench need not have their origins at the
    // same level.
    const auto flat = [](const eng::Vec3& p) { return glm::vec2(p.x, p.z); };
    const auto* deputy = scene().findByName("BimoSit", true);
    ASSERT_NE(deputy, nullptr);
    // Stays null unless one of the three benches is within 0.5 of the deputy, so the check below
    // fails when he sits beside them or a bench has been moved.
    const eng::SceneObject* bench = nullptr;
    for (int i = 0; i < 3; ++i)
        if (const auto* b = scene().findByName("Bangku" + std::to_string(i), true);
            b && glm::distance(flat(b->position()), flat(deputy->position())) < 0.5f)
            bench = b;
    ASSERT_NE(bench, nullptr) << "the deputy sits on a bench";
    EXPECT_GT(glm::distance(flat(bench->position()), flat(L::kDecorDelivery2)), 5.0f) << "bought pieces fall clear of him";
}

TEST_F(TownLooksTest, ThePopupsTextSitsInsideItsBoxWithAnInset) {
    const auto* text = scene().findByName("PopupText", true);
    ASSERT_NE(text, nullptr);
    const eng::UiRect inner = text->get<eng::TextLabel>()->rect;
    const eng::UiRect box = text->parent()->get<eng::Image>()->rect;
    EXPECT_GE(inner.x - box.x, 12.0f);
    EXPECT_GE(inner.y - box.y, 12.0f);
    // The right and bottom gaps are measured between far edges: a box at 100, 300 wide, with text
    // at 112, 276 wide, leaves 400 - 388 = 12, which just passes.
    EXPECT_GE((box.x + box.w) - (inner.x + inner.w), 12.0f);
    EXPECT_GE((box.y + box.h) - (inner.y + inner.h), 12.0f);
}

} // namespace
