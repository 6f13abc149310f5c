/*
 * Turns a widget request into bytes and back, and carries it out on a scene. On the way out,
 * pathOf names the widget by the steps from its root; on the way back, readWidgetRequest fills a
 * plain WidgetRecord, requestOf looks its path up in the scene at hand, and applyWidgetRequest
 * acts on the component it finds there. placeAmong and stepInto must count siblings alike, and the
 * writer and the reader must keep the same field order.
 */
#include "engine/replay/widget_request.hpp"

#include <cmath>

#include "engine/scene.hpp"
#include "engine/ui.hpp"

namespace eng {

namespace {
constexpr size_t kMostSteps = 256, kMostName = 4096;

/// The child of `children` at one step of a path.
template <class List>
SceneObject* stepInto(const List& children, const std::pair<std::string, uint32_t>& step) {
    uint32_t seen = 0;
    // seen goes up only on a name match. Among siblings A, B, A the step (A, 1) passes the first A
    // with seen at 0, skips B and returns the second A.
    for (const auto& child : children)
        if (child->name == step.first && seen++ == step.second) return child.get();
    return nullptr;
}

// Counts the siblings of the same name that stand before the object, so the last of A, B, A gets
// 1, the number stepInto expects.
template <class List>
uint32_t placeAmong(const List& siblings, const SceneObject& object) {
    uint32_t place = 0;
    for (const auto& s : siblings) {
        if (s.get() == &object) break;
        if (s->name == object.name) ++place;
    }
    return place;
}
} // namespace

std::string ObjectPath::text() const {
    std::string s;
    for (const auto& [name, place] : steps)
        s += (s.empty() ? "" : "/") + name + (place ? "#" + std::to_string(place) : "");
    return s;
}

ObjectPath pathOf(const SceneObject& object) {
    ObjectPath path;
    for (const SceneObject* o = &object; o; o = o->parent()) {
        // An object with neither parent nor scene, such as the root of a template, keeps place 0.
        uint32_t place = 0;
        if (o->parent()) place = placeAmong(o->parent()->children(), *o);
        else if (o->scene()) place = placeAmong(o->scene()->roots(), *o);
        // The walk goes upwards, so each step is put in front to leave the root first.
        path.steps.insert(path.steps.begin(), {o->name, place});
    }
    return path;
}

SceneObject* findByPath(const Scene& scene, const ObjectPath& path) {
    if (path.steps.empty()) return nullptr;
    SceneObject* at = stepInto(scene.roots(), path.steps.front());
    // A step that matches nothing makes at null, which ends the loop and becomes the result.
    for (size_t i = 1; at && i < path.steps.size(); ++i) at = stepInto(at->children(), path.steps[i]);
    return at;
}

bool applyWidgetRequest(const WidgetRequest& r) {
    SceneObject* o = r.widget.get();
    if (!o) return false;
    switch (r.kind) {
    case WidgetRequest::Kind::Press:
        if (auto* b = o->get<Button>()) { b->press(); return true; }
        return false;
    case WidgetRequest::Kind::Slide:
        if (auto* s = o->get<Slider>()) { s->setValue(r.value); return true; }
        return false;
    case WidgetRequest::Kind::Edit:
    case WidgetRequest::Kind::EndEdit:
        if (auto* f = o->get<InputField>()) {
            // Set before the operations run, so that they find the final text in the field.
            f->text = r.text;
            if (r.kind == WidgetRequest::Kind::Edit) return true;
            const auto ops = f->onEndEdit;   // an operation may rebind the field
            for (const auto& op : ops) op.run();
            return true;
        }
        return false;
    }
    return false;
}

void writeWidgetRequest(ByteWriter& out, const WidgetRequest& r) {
    out.u8(static_cast<uint8_t>(r.kind));
    // A widget that is gone is written as zero steps, which findByPath later answers with nullptr.
    const ObjectPath path = r.widget ? pathOf(*r.widget) : ObjectPath{};
    out.varint(path.steps.size());
    for (const auto& [name, place] : path.steps) {
        out.text(name);
        out.varint(place);
    }
    if (r.kind == WidgetRequest::Kind::Slide) out.f32(r.value);
    if (r.kind == WidgetRequest::Kind::Edit || r.kind == WidgetRequest::Kind::EndEdit) out.text(r.text);
}

bool readWidgetRequest(ByteReader& in, WidgetRecord& w) {
    const uint8_t kind = in.u8();
    // EndEdit is the last kind, so a higher byte names none; a kind added behind it has to move
    // this bound.
    if (kind > static_cast<uint8_t>(WidgetRequest::Kind::EndEdit)) return false;
    w.kind = static_cast<WidgetRequest::Kind>(kind);
    const uint64_t n = in.varint();
    if (n > kMostSteps) return false;
    w.path.steps.clear();
    for (uint64_t i = 0; i < n && !in.failed(); ++i) {
        std::string name = in.text(kMostName);
        const uint64_t place = in.varint();
        // Refused rather than cut to 32 bits: 4294967296 would become place 0 and pick another
        // sibling.
        if (place > UINT32_MAX) return false;
        w.path.steps.emplace_back(std::move(name), static_cast<uint32_t>(place));
    }
    if (w.kind == WidgetRequest::Kind::Slide) w.value = in.f32();
    if (w.kind == WidgetRequest::Kind::Edit || w.kind == WidgetRequest::Kind::EndEdit) w.text = in.text();
    // Leftover bytes fail the read as well. For kinds other than Slide, value is still what the
    // caller passed in, so it has to be finite beforehand, as the default 0 is.
    return !in.failed() && in.atEnd() && std::isfinite(w.value);
}

WidgetRequest requestOf(const Scene& scene, const WidgetRecord& w) {
    WidgetRequest r;
    r.kind = w.kind;
    r.widget = findByPath(scene, w.path);
    r.value = w.value;
    r.text = w.text;
    return r;
}

} // namespace eng
