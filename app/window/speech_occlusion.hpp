#pragma once
// Speech labels stand over their characters' heads; one whose head a wall or
// a roof hides from the camera must not show through it.
#include "app/window/frame_view.hpp"
#include "engine/scene.hpp"

namespace frontend {

/// Drops from `view.speech` the labels whose anchor a solid collider hides
/// from the camera: one ray each, cast only for labels with text, within
/// their range and in front of the camera; triggers and the colliders of the
/// label's own character (the tree under the label's parent) do not hide it.
void dropHiddenSpeech(eng::Scene& scene, FrameView& view);

} // namespace frontend
