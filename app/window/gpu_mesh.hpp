#pragma once
// A mesh on the GPU, drawn instanced: one call draws every instance of a
// batch, each with its own model matrix, colour and material settings.
#include <span>

#include <epoxy/gl.h>

#include "app/window/frame_view.hpp"

namespace frontend {

class GpuMesh {
public:
    explicit GpuMesh(const eng::Mesh& mesh);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void draw(std::span<const Instance> instances);

private:
    GLuint vao_ = 0, vertices_ = 0, indices_ = 0, instances_ = 0;
    GLsizei indexCount_ = 0;
};

} // namespace frontend
