#pragma once
// Textures on the GPU: each eng::Texture uploaded once (its text stamped in),
// mipmapped and repeating, kept for as long as the renderer lives.
#include <memory>
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/render.hpp"

namespace frontend {

class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The GL texture of `texture`; a plain white one for none.
    GLuint get(const std::shared_ptr<const eng::Texture>& texture);

private:
    struct Entry {
        std::shared_ptr<const eng::Texture> source;   // held, so the address stays its own
        GLuint name = 0;
    };
    std::unordered_map<const eng::Texture*, Entry> entries_;
    GLuint white_ = 0;
};

} // namespace frontend
