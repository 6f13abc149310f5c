#pragma once
// The interface model: plain components that the behaviours read and write and the
// window draws. A page is a scene object under a Canvas, shown or hidden.
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"

namespace eng {

class Behaviour;

/// Where a widget sits, in a 1280 x 720 reference canvas (scaled by the window):
/// x, y is the top-left corner, y grows downwards, not relative to the parent.
struct UiRect {
    float x = 0, y = 0, w = 0, h = 0;
};

/// Marks the root of an interface tree; everything shown under it is drawn.
class Canvas : public ComponentOf<Canvas> {
public:
    int order = 0;   ///< higher canvases draw on top
};

/// Marks a page that covers and blocks what lies under it: while it is
/// shown, a veil dims everything drawn before it and none of those widgets
/// reacts; only the page's own widgets (and those drawn after it) do.
class ModalPage : public ComponentOf<ModalPage> {};

/// A public operation of a behaviour, as a button or slider binds it.
struct BoundOperation {
    Ref<Behaviour> target;
    std::string operation;
    void run() const;
};

class Widget {
public:
    UiRect rect;
};

class TextLabel : public ComponentOf<TextLabel>, public Widget {
public:
    std::string text;
    Color color{1, 1, 1, 1};
    bool richText = false;
    float fontSize = 18;
    /// A speech label over a character: drawn at the object's world position.
    bool worldSpace = false;
    /// A speech label further than this from the camera is not drawn (0: up to the far clip).
    float worldRange = 0;
    /// A screen label whose text would overflow its rectangle is drawn
    /// smaller, down to half its size, so that it fits (a long notification).
    bool shrinkToFit = false;
    /// A sign in the world rather than a character's line: left out where a
    /// nearer sign or any character's line already stands on the screen.
    bool givesWay = false;
};

class Image : public ComponentOf<Image>, public Widget {
public:
    Color color{1, 1, 1, 1};
    /// Rounding of the corners in reference pixels; below 0 the interface's
    /// theme decides (panels round, full-screen pictures stay square).
    float cornerRadius = -1;
};

class Button : public ComponentOf<Button>, public Widget {
public:
    std::string label;
    std::vector<BoundOperation> onClick;
    bool interactable = true;
    /// What a click does: runs every bound operation in order.
    void press() const;
};

class Slider : public ComponentOf<Slider>, public Widget {
public:
    float value = 0, minValue = 0, maxValue = 1;
    std::vector<BoundOperation> onChange;
    void setValue(float v);
};

class InputField : public ComponentOf<InputField>, public Widget {
public:
    std::string text;
    std::string placeholder;
    std::vector<BoundOperation> onEndEdit;
};

/// Immediate-mode boxes, recorded anew every frame by the interface step.
class ImmediateGui {
public:
    struct Box { UiRect rect; std::string text; };
    void box(UiRect r, std::string text) { boxes_.push_back({r, std::move(text)}); }
    const std::vector<Box>& boxes() const { return boxes_; }
    void clear() { boxes_.clear(); }

private:
    std::vector<Box> boxes_;
};

} // namespace eng
