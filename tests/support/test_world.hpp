#pragma once
// The one fixture every test builds on: a scene with a temporary data folder,
// stepped frame by frame at a fixed duration with a seeded random source.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene.hpp"

namespace testing_support {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Records every trigger and contact event its object receives, as
/// "enter:Other", "stay:Other", "leave:Other", "begin:Other", "end:Other".
struct EventLog : eng::BehaviourOf<EventLog> {
    std::vector<std::string> lines;
    void onTriggerEnter(eng::SceneObject& o) override { lines.push_back("enter:" + o.name); }
    void onTriggerStay(eng::SceneObject& o) override { lines.push_back("stay:" + o.name); }
    void onTriggerLeave(eng::SceneObject& o) override { lines.push_back("leave:" + o.name); }
    void onContactBegin(eng::SceneObject& o) override { lines.push_back("begin:" + o.name); }
    void onContactEnd(eng::SceneObject& o) override { lines.push_back("end:" + o.name); }
    /// The lines without the stays, which come every step.
    std::vector<std::string> changes() const {
        std::vector<std::string> out;
        for (auto& l : lines)
            if (l.rfind("stay:", 0) != 0) out.push_back(l);
        return out;
    }
    int count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
};

class TestWorld : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.02;   ///< one frame per physics step

    TestWorld() { restart(); }

    /// A fresh scene over the same data folder (as if the game started again).
    void restart(uint64_t seed = 7) {
        if (scene_) scene_->quit();
        scene_.reset();
        eng::SceneOptions o;
        o.seed = seed;
        o.dataDir = data_.path();
        o.quietLog = true;
        scene_ = std::make_unique<eng::Scene>(o);
    }

    eng::Scene& scene() { return *scene_; }
    void step(int frames = 1) { for (int i = 0; i < frames; ++i) scene_->frame(kFrame); }
    void runSeconds(double s) { step(static_cast<int>(s / kFrame + 0.5)); }
    void hold(eng::Key k) { scene_->input().setHeld(k, true); }
    void release(eng::Key k) { scene_->input().setHeld(k, false); }
    eng::PreferenceStore& prefs() { return scene_->prefs(); }
    /// Waits up to `seconds` of wall-clock time until the preference file,
    /// read as another process would read it, satisfies `ok`.
    bool waitForFile(const std::function<bool(const eng::PreferenceStore&)>& ok, double seconds = 3) const;
    /// The clips played since the last call.
    std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (auto& e : scene_->drainSounds()) out.push_back(e.clip);
        return out;
    }
    /// A shown object with a box collider at a world position: static, or
    /// falling when given a rigid body (`obj->add<eng::RigidBody>()`).
    eng::SceneObject* box(const std::string& name, const eng::Vec3& position, const eng::Vec3& size = {1, 1, 1},
                          const std::string& tag = "Untagged", eng::SceneObject* parent = nullptr) {
        eng::SceneObject* obj = scene_->create(name, parent);
        obj->tag = tag;
        obj->setPosition(position);
        obj->add<eng::BoxCollider>()->size = size;
        return obj;
    }
    template <class T>
    T* spawn(const std::string& name, eng::SceneObject* parent = nullptr) {
        return scene_->create(name, parent)->add<T>();
    }

    /// A copy of a template in the scene; its behaviour T gets the text id.
    template <class T>
    T* copyOf(const eng::SceneObject& tmpl, const std::string& id) {
        T* thing = scene_->instantiate(tmpl)->get<T>();
        thing->name = id;
        return thing;
    }

    TempFolder data_;
    std::unique_ptr<eng::Scene> scene_;
};

} // namespace testing_support
