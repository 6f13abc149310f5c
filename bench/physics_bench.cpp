// Cost of one physics step in a busy shop: 500 products resting on the
// surfaces of 25 shelves, 40 boxes sliding about the floor and 10 walkers
// (kinematic bodies with trigger volumes) moved by their transforms, plus
// the hand's ray casts between steps.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene.hpp"

namespace {

using eng::Vec3;

eng::SceneObject* boxAt(eng::Scene& s, const char* name, Vec3 at, Vec3 size, eng::SceneObject* parent = nullptr) {
    eng::SceneObject* o = s.create(name, parent);
    o->setPosition(at);
    o->add<eng::BoxCollider>()->size = size;
    return o;
}

struct Shop {
    eng::Scene scene;
    std::vector<eng::RigidBody*> sliders;
    std::vector<eng::SceneObject*> walkers;

    Shop() {
        boxAt(scene, "Floor", {0, -0.5f, 0}, {80, 1, 80})->tag = "lantai";
        // 25 shelves in a 5 x 5 grid, two surfaces each, 10 products per surface.
        for (int i = 0; i < 25; ++i) {
            Vec3 at(-20 + 8.0f * static_cast<float>(i % 5), 0, -20 + 8.0f * static_cast<float>(i / 5));
            eng::SceneObject* shelf = scene.create("Shelf");
            shelf->tag = "rak";
            shelf->setPosition(at);
            shelf->add<eng::RigidBody>()->isKinematic = true;
            for (int level = 0; level < 2; ++level) {
                float y = 0.5f + 1.0f * static_cast<float>(level);
                boxAt(scene, "Surface", at + Vec3(0, y, 0), {5, 0.1f, 1}, shelf)->tag = "rakProduk";
                for (int k = 0; k < 10; ++k) {
                    auto* p = boxAt(scene, "Product", at + Vec3(-2.25f + 0.5f * static_cast<float>(k), y + 0.25f, 0),
                                    {0.3f, 0.4f, 0.3f});
                    p->tag = "out";
                    p->add<eng::RigidBody>()->mass = 0.5f;
                }
            }
        }
        for (int i = 0; i < 40; ++i) {
            auto* b = boxAt(scene, "Slider", {-30 + 1.5f * static_cast<float>(i), 0.3f, 30}, {0.6f, 0.6f, 0.6f});
            sliders.push_back(b->add<eng::RigidBody>());
        }
        for (int i = 0; i < 10; ++i) {
            auto* w = boxAt(scene, "Walker", {-24 + 5.0f * static_cast<float>(i), 1, -24}, {0.6f, 2, 0.6f});
            w->get<eng::BoxCollider>()->isTrigger = true;
            w->add<eng::RigidBody>()->isKinematic = true;
            walkers.push_back(w);
        }
        for (int i = 0; i < 300; ++i) scene.physics().step(0.02f);   // products settle and sleep
    }

    void tick(int64_t n) {
        if (n % 50 == 0)
            for (size_t i = 0; i < sliders.size(); ++i) {
                float a = static_cast<float>(n / 50 + static_cast<int64_t>(i)) * 2.4f;
                sliders[i]->setVelocity({3 * std::cos(a), 0, 3 * std::sin(a)});
            }
        for (size_t i = 0; i < walkers.size(); ++i) {
            float t = static_cast<float>(n) * 0.02f + static_cast<float>(i);
            walkers[i]->setPosition({-24 + 5.0f * static_cast<float>(i), 1, 20 * std::sin(t * 0.1f)});
        }
        scene.physics().step(0.02f);
    }
};

void BM_PhysicsStepBusyShop(benchmark::State& state) {
    Shop shop;
    int64_t n = 0;
    for (auto _ : state) shop.tick(n++);
    state.counters["touching_pairs"] = static_cast<double>(shop.scene.physics().touchingPairs());
}
BENCHMARK(BM_PhysicsStepBusyShop)->Unit(benchmark::kMicrosecond);

void BM_RaycastBusyShop(benchmark::State& state) {
    Shop shop;
    int64_t hits = 0;
    for (auto _ : state) {
        auto hit = shop.scene.physics().raycast({0, 1.6f, 30}, {0, -0.1f, -1}, 10);
        hits += hit ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_RaycastBusyShop)->Unit(benchmark::kMicrosecond);

} // namespace
