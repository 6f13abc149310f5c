#include "engine/console.hpp"

#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "engine/text.hpp"

namespace eng {

namespace {
Console::Args split(const std::string& line) {
    Console::Args out;
    std::string cur;
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') { quoted = !quoted; any = true; continue; }
        if (!quoted && (c == ' ' || c == '\t')) {
            if (any) out.push_back(cur);
            cur.clear();
            any = false;
            continue;
        }
        cur += c;
        any = true;
    }
    if (any) out.push_back(cur);
    return out;
}

std::string vec(const Vec3& v) {
    return plainDecimal(v.x) + " " + plainDecimal(v.y) + " " + plainDecimal(v.z);
}

void need(const Console::Args& a, size_t n) {
    if (a.size() < n) throw ConsoleError("missing argument");
}
} // namespace

Console::Console(Scene& scene, std::function<void()> stepFrame, double frameSeconds)
    : scene_(scene), stepFrame_(std::move(stepFrame)), frameSeconds_(frameSeconds) {
    addBuiltins();
}

void Console::add(const std::string& name, const std::string& usage, Handler handler) {
    commands_[name] = {usage, std::move(handler)};
}

float Console::toFloat(const std::string& s) {
    try {
        size_t used = 0;
        float v = std::stof(s, &used);
        if (used != s.size() || !std::isfinite(v)) throw ConsoleError("");
        return v;
    } catch (...) {
        throw ConsoleError("not a number: " + s);
    }
}

long Console::toInt(const std::string& s) {
    try {
        size_t used = 0;
        long v = std::stol(s, &used);
        if (used != s.size()) throw ConsoleError("");
        return v;
    } catch (...) {
        throw ConsoleError("not a whole number: " + s);
    }
}

SceneObject& Console::object(const std::string& name) const {
    SceneObject* o = scene_.findByName(name, true);
    if (!o) throw ConsoleError("no object named " + name);
    return *o;
}

Console::Result Console::execute(const std::string& line) {
    Args args = split(line);
    if (args.empty() || args[0][0] == '#') return {true, ""};
    auto it = commands_.find(args[0]);
    if (it == commands_.end()) return {false, "error: unknown command '" + args[0] + "' (try 'help')"};
    try {
        return {true, it->second.handler(Args(args.begin() + 1, args.end()))};
    } catch (const ConsoleError& e) {
        return {false, "error: " + args[0] + ": " + e.what() + " (usage: " + args[0] + " " + it->second.usage + ")"};
    }
}

int Console::runScript(std::istream& in, std::ostream& out, bool stopOnError) {
    int failures = 0;
    std::string line;
    while (std::getline(in, line)) {
        Result r = execute(line);
        if (!r.text.empty()) out << r.text << "\n";
        out.flush();
        if (!r.ok) {
            ++failures;
            if (stopOnError) break;
        }
        if (scene_.app().quitRequested()) break;
    }
    return failures;
}

void Console::addBuiltins() {
    add("help", "", [this](const Args&) {
        std::string s;
        for (auto& [name, c] : commands_) s += (s.empty() ? "" : "\n") + name + " " + c.usage;
        return s;
    });
    add("step", "FRAMES", [this](const Args& a) {
        need(a, 1);
        long n = toInt(a[0]);
        if (n < 0 || n > 10000000) throw ConsoleError("frame count out of range");
        for (long i = 0; i < n && !scene_.app().quitRequested(); ++i) stepFrame_();
        return "ok time=" + plainDecimal(static_cast<float>(scene_.time().time()));
    });
    add("run", "SECONDS", [this](const Args& a) {
        need(a, 1);
        float s = toFloat(a[0]);
        if (s < 0 || s > 1e6f) throw ConsoleError("seconds out of range");
        long n = std::lround(s / frameSeconds_);
        for (long i = 0; i < n && !scene_.app().quitRequested(); ++i) stepFrame_();
        return "ok time=" + plainDecimal(static_cast<float>(scene_.time().time()));
    });
    add("time", "", [this](const Args&) {
        return "time=" + plainDecimal(static_cast<float>(scene_.time().time())) +
               " frames=" + std::to_string(scene_.time().frameCount()) +
               " scale=" + plainDecimal(scene_.time().timeScale);
    });
    add("list", "tag TAG | name NAME", [this](const Args& a) {
        need(a, 2);
        std::vector<SceneObject*> found;
        if (a[0] == "tag") found = scene_.findWithTag(a[1]);
        else if (a[0] == "name")
            scene_.forEachObject([&](SceneObject& o) { if (o.name == a[1]) found.push_back(&o); });
        else throw ConsoleError("expected 'tag' or 'name'");
        std::string s = std::to_string(found.size()) + " found";
        for (auto* o : found) s += "\n  " + o->name + " tag=" + o->tag + " pos=" + vec(o->position());
        return s;
    });
    add("count", "tag TAG | name NAME", [this](const Args& a) {
        need(a, 2);
        size_t n = 0;
        if (a[0] == "tag") n = scene_.findWithTag(a[1]).size();
        else if (a[0] == "name")
            scene_.forEachObject([&](SceneObject& o) { if (o.name == a[1] && o.activeInHierarchy()) ++n; });
        else throw ConsoleError("expected 'tag' or 'name'");
        return std::to_string(n);
    });
    add("obj", "NAME", [this](const Args& a) {
        need(a, 1);
        SceneObject& o = object(a[0]);
        std::string s = o.name + " tag=" + o.tag + " shown=" + (o.activeInHierarchy() ? "1" : "0") +
                        " pos=" + vec(o.position()) + " euler=" + vec(o.eulerAngles());
        if (auto* t = o.get<TextLabel>()) s += " text=\"" + t->text + "\"";
        return s;
    });
    add("text", "NAME", [this](const Args& a) {
        need(a, 1);
        auto* t = object(a[0]).getInChildren<TextLabel>(true);
        if (!t) throw ConsoleError(a[0] + " has no text label");
        return t->text;
    });
    add("show", "NAME 0|1", [this](const Args& a) {
        need(a, 2);
        SceneObject& o = object(a[0]);
        if (a[1] != "0" && a[1] != "1") throw ConsoleError("expected 0 or 1");
        o.setActive(a[1] == "1");
        return std::string("ok");
    });
    add("pref", "get KEY | set KEY float|int|string VALUE | list", [this](const Args& a) {
        need(a, 1);
        auto& p = scene_.prefs();
        if (a[0] == "list") {
            std::string s;
            for (auto& [k, v] : p.all()) {
                s += (s.empty() ? "" : "\n") + k + "=";
                if (auto* f = std::get_if<float>(&v)) s += plainDecimal(*f);
                else if (auto* i = std::get_if<int>(&v)) s += std::to_string(*i);
                else s += "\"" + std::get<std::string>(v) + "\"";
            }
            return s.empty() ? std::string("(empty)") : s;
        }
        if (a[0] == "get") {
            need(a, 2);
            auto all = p.all();
            auto it = all.find(a[1]);
            if (it == all.end()) return a[1] + " is not set (reads 0)";
            if (auto* f = std::get_if<float>(&it->second)) return plainDecimal(*f);
            if (auto* i = std::get_if<int>(&it->second)) return std::to_string(*i);
            return std::get<std::string>(it->second);
        }
        if (a[0] == "set") {
            need(a, 4);
            if (a[2] == "float") p.setFloat(a[1], toFloat(a[3]));
            else if (a[2] == "int") p.setInt(a[1], static_cast<int>(toInt(a[3])));
            else if (a[2] == "string") p.setString(a[1], a[3]);
            else throw ConsoleError("kind must be float, int or string");
            return std::string("ok");
        }
        throw ConsoleError("expected get, set or list");
    });
    add("call", "TYPE OPERATION", [this](const Args& a) {
        need(a, 2);
        const BehaviourType* t = OperationRegistry::byName(a[0]);
        if (!t) throw ConsoleError("no behaviour type " + a[0]);
        if (!t->operations.count(a[1])) throw ConsoleError(a[0] + " has no operation " + a[1]);
        Behaviour* b = scene_.findFirstOfType(OperationRegistry::typeOf(*t));
        if (!b) throw ConsoleError("no shown " + a[0] + " in the scene");
        OperationRegistry::call(*b, a[1]);
        return std::string("ok");
    });
    add("press", "BUTTON_OBJECT", [this](const Args& a) {
        need(a, 1);
        SceneObject& o = object(a[0]);
        auto* b = o.get<Button>();
        if (!b) throw ConsoleError(a[0] + " is not a button");
        if (!o.activeInHierarchy()) throw ConsoleError(a[0] + " is hidden");
        b->press();
        return std::string("ok");
    });
    auto keyArg = [](const std::string& name) {
        Key k = keyFromName(name);
        if (k == Key::None) throw ConsoleError("unknown key " + name);
        return k;
    };
    add("hold", "KEY", [this, keyArg](const Args& a) {
        need(a, 1);
        scene_.input().setHeld(keyArg(a[0]), true);
        return std::string("ok");
    });
    add("release", "KEY|all", [this, keyArg](const Args& a) {
        need(a, 1);
        if (a[0] == "all") scene_.input().releaseAll();
        else scene_.input().setHeld(keyArg(a[0]), false);
        return std::string("ok");
    });
    add("axis", "NAME VALUE|off", [this](const Args& a) {
        need(a, 2);
        if (a[1] == "off") scene_.input().setAxisOverride(a[0], std::nullopt);
        else scene_.input().setAxisOverride(a[0], toFloat(a[1]));
        return std::string("ok");
    });
    add("sounds", "", [this](const Args&) {
        std::string s = std::to_string(scene_.soundsPlayed() - soundsSeen_) + " played";
        for (auto& e : scene_.soundsSince(soundsSeen_)) s += "\n  " + e.clip + " (" + e.object + ")";
        soundsSeen_ = scene_.soundsPlayed();
        return s;
    });
    add("timescale", "SCALE", [this](const Args& a) {
        need(a, 1);
        float v = toFloat(a[0]);
        if (v < 0 || v > 100) throw ConsoleError("scale out of range");
        scene_.time().timeScale = v;
        return std::string("ok");
    });
    add("quit", "", [this](const Args&) {
        scene_.app().quit();
        return std::string("ok");
    });
}

} // namespace eng
