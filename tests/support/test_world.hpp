#pragma once
// The one fixture every test builds on: a scene with a temporary data folder,
// stepped frame by frame at a fixed duration with a seeded random source.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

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
    /// The clips played since the last call.
    std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (auto& e : scene_->drainSounds()) out.push_back(e.clip);
        return out;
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
