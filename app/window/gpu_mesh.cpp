/*
 * Uploads a mesh once as fixed vertex and index buffers, then draws many copies of it in one call.
 * The vertex array made in the constructor remembers the whole layout, so draw merely refills the
 * instance buffer. Construction, drawing and destruction all need the GL context current.
 */
#include "app/window/gpu_mesh.hpp"

#include <cstddef>

namespace frontend {

namespace {
// Attribute slots shared with the mesh shaders.
constexpr GLuint kPosition = 0, kNormal = 1, kUv = 2, kModel = 3 /* 3..6 */, kColor = 7, kParams = 8;
// Eight floats, 32 bytes a vertex: position at byte 0, normal at 12, texture coordinates at 24.
constexpr GLsizei kStride = 8 * sizeof(float);

// Describes four floats inside Instance, read from the buffer bound to GL_ARRAY_BUFFER at this
// moment. The divisor of 1 moves on once per instance instead of once per vertex.
void instanceAttribute(GLuint slot, size_t offset) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(offset));
    glVertexAttribDivisor(slot, 1);
}
} // namespace

GpuMesh::GpuMesh(const eng::Mesh& mesh) : indexCount_(static_cast<GLsizei>(mesh.indices.size())) {
    std::vector<float> interleaved;
    interleaved.reserve(mesh.positions.size() * 8);
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        // Texture coordinates may be missing and become zero, but there must be a normal for each
        // position.
        const glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0);
        for (float f : {mesh.positions[i].x, mesh.positions[i].y, mesh.positions[i].z, mesh.normals[i].x,
                        mesh.normals[i].y, mesh.normals[i].z, uv.x, uv.y})
            interleaved.push_back(f);
    }

    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, kStride, nullptr);
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(6 * sizeof(float)));

    glGenBuffers(1, &indices_);
    // The vertex array records this binding, so vao_ has to be bound here and stay bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)), mesh.indices.data(), GL_STATIC_DRAW);

    // Gets its storage in draw; the layout can be set beforehand because it refers to the buffer,
    // not its contents.
    glGenBuffers(1, &instances_);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // A matrix does not fit one attribute, so each column takes its own slot: column 2 goes to
    // slot 5, 32 bytes into the model.
    for (GLuint c = 0; c < 4; ++c) instanceAttribute(kModel + c, offsetof(Instance, model) + c * sizeof(glm::vec4));
    instanceAttribute(kColor, offsetof(Instance, color));
    instanceAttribute(kParams, offsetof(Instance, params));
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &instances_);
    glDeleteBuffers(1, &indices_);
    glDeleteBuffers(1, &vertices_);
    glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::draw(std::span<const Instance> list) {
    if (list.empty() || indexCount_ == 0) return;
    glBindVertexArray(vao_);
    // The vertex array does not keep the GL_ARRAY_BUFFER binding, so without this the upload would
    // go to whichever buffer was bound last.
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // A fresh store each frame: the driver need not wait for last frame's draw.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.size() * sizeof(Instance)), list.data(), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(list.size()));
    // Unbound so that a later index buffer binding elsewhere cannot change this mesh's layout.
    glBindVertexArray(0);
}

} // namespace frontend
