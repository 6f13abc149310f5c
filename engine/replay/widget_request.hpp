#pragma once
// What the interface asks of a widget between frames (a button pressed, a
// slider moved, an edit ended), in a form a recording keeps: the widget by its
// path in the scene, so that a replay finds the same one again.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/ref.hpp"
#include "engine/replay/byte_codec.hpp"
#include "engine/scene_object.hpp"

namespace eng {

class Scene;

/// An object by the names from its root down, each with its place among the
/// siblings of the same name (0 for the first).
struct ObjectPath {
    std::vector<std::pair<std::string, uint32_t>> steps;
    /// "Interface/Menu/Play", with "#k" after a name that is not the first of its kind.
    std::string text() const;
};
ObjectPath pathOf(const SceneObject& object);
/// The live object at `path`, or nullptr.
SceneObject* findByPath(const Scene& scene, const ObjectPath& path);

struct WidgetRequest {
    /// Edit: the field's text changed while typing; EndEdit: the edit ended
    /// (the field's end-of-edit operations run).
    enum class Kind : uint8_t { Press, Slide, Edit, EndEdit };
    Kind kind = Kind::Press;
    Ref<SceneObject> widget;
    float value = 0;    ///< Slide: the slider's new value
    std::string text;   ///< Edit, EndEdit: the field's text
};

/// Does what the request asks; false when its widget is gone or is not of its kind.
bool applyWidgetRequest(const WidgetRequest& request);

/// A request as a recording keeps it.
void writeWidgetRequest(ByteWriter& out, const WidgetRequest& request);
struct WidgetRecord {
    WidgetRequest::Kind kind = WidgetRequest::Kind::Press;
    ObjectPath path;
    float value = 0;
    std::string text;
};
bool readWidgetRequest(ByteReader& in, WidgetRecord& out);
/// The request of a record in `scene`; its widget is none when the path leads nowhere.
WidgetRequest requestOf(const Scene& scene, const WidgetRecord& record);

} // namespace eng
