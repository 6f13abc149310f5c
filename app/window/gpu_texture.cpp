/*
 * Turns engine textures into GL textures on first request and hands back the stored name
 * afterwards. get() looks a texture up by its address and uploads it on a miss, and the entry it
 * stores keeps the source alive; the destructor deletes the GL names. A GL context has to be
 * current for uploads and for destruction.
 */
#include "app/window/gpu_texture.hpp"

#include "app/window/texture_text.hpp"

namespace frontend {

namespace {
GLuint upload(int w, int h, const uint8_t* pixels, bool repeat = true) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return name;
}
} // namespace

TextureCache::~TextureCache() {
    for (auto& [key, e] : entries_) glDeleteTextures(1, &e.name);
    if (white_) glDeleteTextures(1, &white_);
}

GLuint TextureCache::get(const std::shared_ptr<const eng::Texture>& texture) {
    if (!texture || texture->width <= 0 || texture->height <= 0) {
        if (!white_) {
            const uint8_t px[4] = {255, 255, 255, 255};
            white_ = upload(1, 1, px);
        }
        return white_;
    }
    auto [it, added] = entries_.try_emplace(texture.get());
    if (added) {
        it->second.source = texture;
        // glTexImage2D copies the pixels before it returns, so the stamped buffer is needed only
        // during this call.
        it->second.name = upload(texture->width, texture->height, stampedPixels(*texture).data(), texture->repeat);
    }
    return it->second.name;
}

} // namespace frontend
