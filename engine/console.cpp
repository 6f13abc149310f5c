/*
 * Turns lines of text into calls on the running scene and the outcome into text. The constructor
 * fills a table of named handlers; execute splits a line into words, finds the first word in the
 * table and hands the remaining words to its handler. A handler answers with a string or throws
 * ConsoleError, which execute turns into a failed Result that shows the usage. runScript feeds
 * execute line by line from a stream. Both runScript and runFrames ask stopRequested before each
 * round, so a quit or an outside stop ends them early.
 */
#include "engine/console.hpp"

#include <cfloat>
#include <cmath>
#include <istream>
#include <ostream>

#include "engine/operations.hpp"
#include "engine/parse_number.hpp"
#include "engine/safe_text.hpp"
#include "engine/scene.hpp"
#include "engine/text.hpp"

namespace eng {

namespace {
// A quote only switches quoting on or off, it does not start a new word: a"b c"d becomes the
// single word ab cd. There is no escape for a quote inside a word, and a quote left open runs to
// the end of the line.
Console::Args split(const std::string& line) {
    Console::Args out;
    std::string cur;
    bool quoted = false, any = false;
    for (char c : line) {
        // Setting any here lets "" yield an empty argument, which cur alone could not tell from
        // the gap between two spaces.
        if (c == '"') { quoted = !quoted; any = true; continue; }
        if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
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

/// A command with its arguments, as help and the errors show it.
std::string synopsis(const std::string& name, const std::string& usage) {
    return usage.empty() ? name : name + " " + usage;
}

std::string vec(const Vec3& v) {
    return plainDecimal(v.x) + " " + plainDecimal(v.y) + " " + plainDecimal(v.z);
}

std::string joined(const Console::Args& a) {
    std::string s;
    for (auto& w : a) s += (s.empty() ? "" : " ") + w;
    return s;
}
} // namespace

Console::Console(Scene& scene, std::function<void()> stepFrame, double frameSeconds)
    : scene_(scene), stepFrame_(std::move(stepFrame)), frameSeconds_(frameSeconds) {
    addBuiltins();
    addPrefCommand();
    addInputCommands();
}

void Console::add(const std::string& name, const std::string& usage, Handler handler) {
    // Adding a name that is already in the table replaces the earlier command.
    commands_[name] = {usage, std::move(handler)};
}

float Console::toFloat(const std::string& s) {
    auto v = parseDecimal(s);
    if (!v) throw ConsoleError("not a number: " + printable(s));
    // Tested before the cast, because converting a value beyond the float range is undefined. An
    // infinity fails this test too.
    if (std::fabs(*v) > FLT_MAX) throw ConsoleError("out of range: " + s);
    return static_cast<float>(*v);
}

long Console::toInt(const std::string& s, long lo, long hi) {
    auto v = parseWhole(s);
    if (!v) throw ConsoleError("not a whole number: " + printable(s));
    if (*v < lo || *v > hi)
        throw ConsoleError(s + " is out of range (" + std::to_string(lo) + " to " + std::to_string(hi) + ")");
    return static_cast<long>(*v);
}

void Console::expectArgs(const Args& a, size_t n, size_t most) {
    // The default of 0 for most is lifted to n here, so expectArgs(a, 2) means exactly two, while
    // expectArgs(a, 1, 2) takes one or two.
    most = std::max(n, most);
    if (a.size() < n) throw ConsoleError("missing argument");
    // Indexing with most picks the first surplus argument; the size test before it keeps the index
    // in range.
    if (a.size() > most) throw ConsoleError("unexpected argument '" + printable(a[most]) + "'");
}

SceneObject& Console::object(const std::string& name) const {
    SceneObject* o = scene_.findByName(name, true);
    if (!o) throw ConsoleError("no object named " + printable(name));
    return *o;
}

bool Console::stopRequested() const {
    // The check is optional, and calling an empty std::function throws, so it is tested first.
    return scene_.app().quitRequested() || (stopCheck_ && stopCheck_());
}

Console::Result Console::execute(const std::string& line) {
    // Runs before the line is split, so the observer also receives blank lines, comments and
    // commands that will fail.
    if (lineObserver_) lineObserver_(line);
    Args args = split(line);
    // A line starting with "" gives an empty first word; reading its character 0 is still defined
    // and yields the terminator, so the line goes on to the unknown-command answer.
    if (args.empty() || args[0][0] == '#') return {true, ""};
    auto it = commands_.find(args[0]);
    if (it == commands_.end())
        return {false, "error: unknown command '" + printable(args[0]) + "' (try 'help')"};
    try {
        // A command whose usage names no argument takes none.
        if (it->second.usage.empty() && args.size() > 1) expectArgs(Args(args.begin() + 1, args.end()), 0);
        // The command name is dropped, so a[0] in a handler is the first argument after it.
        return {true, it->second.handler(Args(args.begin() + 1, args.end()))};
    } catch (const ConsoleError& e) {
        // Only ConsoleError becomes an answer. Any other exception passes through execute and, in
        // a script, through runScript to its caller.
        return {false, "error: " + args[0] + ": " + e.what() + " (usage: " + synopsis(args[0], it->second.usage) + ")"};
    }
}

Console::ScriptEnd Console::runScript(std::istream& in, std::ostream& out, bool stopOnError) {
    ScriptEnd end;
    // One byte more than a line may hold tells an overlong line from a full one.
    std::string buffer(kMaxLineBytes + 2, '\0');
    for (long number = 1; !stopRequested(); ++number) {
        // getline stores at most kMaxLineBytes + 1 characters and a terminator. A longer line sets
        // the fail bit with a non-zero count, and the length test below catches it.
        in.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const auto got = static_cast<size_t>(in.gcount());
        if (in.bad()) {
            end.readError = "read error at line " + std::to_string(number);
            break;
        }
        // A blank line does not end the script here: its newline is counted, so got is 1.
        if (got == 0 && in.fail()) break;   // the end, or a read interrupted by a stop
        const bool delimited = !in.fail() && !in.eof();
        // gcount includes the newline, which getline takes out but does not store. The line help
        // gives got 5 and length 4; as the last line without a newline it gives 4 and 4.
        const size_t length = got - (delimited ? 1 : 0);
        if (length > kMaxLineBytes) {
            end.readError = "line " + std::to_string(number) + " is longer than " + std::to_string(kMaxLineBytes) + " bytes";
            break;
        }
        Result r = execute(std::string(buffer.data(), length));
        if (!r.text.empty()) out << r.text << "\n";
        // Flushed for each line, so that whoever reads the output has the answer before the next
        // command starts.
        out.flush();
        if (!r.ok) {
            ++end.failures;
            if (stopOnError) break;
        }
        // The last line had no newline. It has been run, and there is nothing left to read.
        if (!delimited) break;
    }
    if (!end.readError.empty()) {
        // A read error counts as a failure as well, so a caller that looks at failures alone still
        // notices it.
        ++end.failures;
        out << "error: " << end.readError << "; the script stops\n";
        out.flush();
    }
    return end;
}

// An early stop is not an error: the answer is still ok, with the time reached by then. Zero
// frames just reports the current time.
std::string Console::runFrames(long frames) {
    for (long i = 0; i < frames && !stopRequested(); ++i) stepFrame_();
    return "ok time=" + plainDecimal(static_cast<float>(scene_.time().time()));
}

void Console::addBuiltins() {
    add("help", "", [this](const Args& a) {
        expectArgs(a, 0);
        std::string s;
        // The map is ordered by key, so the commands come out sorted by name.
        for (auto& [name, c] : commands_) s += (s.empty() ? "" : "\n") + synopsis(name, c.usage);
        return s;
    });
    add("step", "FRAMES", [this](const Args& a) {
        expectArgs(a, 1);
        return runFrames(toInt(a[0], 0, kMaxFramesPerCommand));
    });
    add("run", "SECONDS", [this](const Args& a) {
        expectArgs(a, 1);
        // The frame limit expressed in seconds: with frames of 0.02 s it is 36000 * 0.02 = 720
        // seconds.
        const double most = kMaxFramesPerCommand * frameSeconds_;
        const float s = toFloat(a[0]);
        if (s < 0 || s > most)
            throw ConsoleError(a[0] + " is out of range (0 to " + plainDecimal(static_cast<float>(most)) + " seconds)");
        // Rounds rather than truncates, since the float may lie just below the typed value: 0.7 at
        // 0.02 s a frame gives about 34.9999994, which must count as 35 frames and not 34.
        return runFrames(std::lround(s / frameSeconds_));
    });
    add("time", "", [this](const Args& a) {
        expectArgs(a, 0);
        return "time=" + plainDecimal(static_cast<float>(scene_.time().time())) +
               " frames=" + std::to_string(scene_.time().frameCount()) +
               " scale=" + plainDecimal(scene_.time().timeScale);
    });
    // Shared by list and count, which each keep a copy, because this local is gone once
    // addBuiltins returns. shownOnly narrows the search by name alone; a search by tag takes what
    // findWithTag returns.
    auto found = [this](const Args& a, bool shownOnly) {
        expectArgs(a, 2);
        std::vector<SceneObject*> out;
        if (a[0] == "tag") out = scene_.findWithTag(a[1]);
        else if (a[0] == "name")
            scene_.forEachObject([&](SceneObject& o) {
                if (o.name == a[1] && (!shownOnly || o.activeInHierarchy())) out.push_back(&o);
            });
        else throw ConsoleError("expected 'tag' or 'name'");
        return out;
    };
    add("list", "tag TAG | name NAME", [found](const Args& a) {
        auto all = found(a, false);
        std::string s = std::to_string(all.size()) + " found";
        for (auto* o : all) s += "\n  " + o->name + " tag=" + o->tag + " pos=" + vec(o->position());
        return s;
    });
    add("count", "tag TAG | name NAME", [found](const Args& a) { return std::to_string(found(a, true).size()); });
    add("obj", "NAME", [this](const Args& a) {
        expectArgs(a, 1);
        SceneObject& o = object(a[0]);
        std::string s = o.name + " tag=" + o.tag + " shown=" + (o.activeInHierarchy() ? "1" : "0") +
                        " pos=" + vec(o.position()) + " euler=" + vec(o.eulerAngles());
        if (auto* t = o.get<TextLabel>()) s += " text=\"" + t->text + "\"";
        return s;
    });
    add("text", "NAME", [this](const Args& a) {
        expectArgs(a, 1);
        auto* t = object(a[0]).getInChildren<TextLabel>(true);
        if (!t) throw ConsoleError(a[0] + " has no text label");
        return t->text;
    });
    add("show", "NAME 0|1", [this](const Args& a) {
        expectArgs(a, 2);
        SceneObject& o = object(a[0]);
        // Compared as text, so 01 or true is refused. The test comes before setActive, so a bad
        // value leaves the object as it was.
        if (a[1] != "0" && a[1] != "1") throw ConsoleError("expected 0 or 1");
        o.setActive(a[1] == "1");
        return std::string("ok");
    });
    add("call", "TYPE OPERATION", [this](const Args& a) {
        expectArgs(a, 2);
        const BehaviourType* t = OperationRegistry::byName(a[0]);
        if (!t) throw ConsoleError("no behaviour type " + printable(a[0]));
        // Checked against the type before the scene is searched, so a mistyped operation is
        // reported even when no such behaviour is present.
        if (!t->operations.count(a[1])) throw ConsoleError(a[0] + " has no operation " + printable(a[1]));
        Behaviour* b = scene_.findFirstOfType(OperationRegistry::typeOf(*t));
        if (!b) throw ConsoleError("no shown " + a[0] + " in the scene");
        // Before its first frame a behaviour has not read its state yet (the
        // menu its stored gifts): an operation then would act on defaults.
        if (!b->hasStarted()) throw ConsoleError(a[0] + " has not had its first frame yet; run 'step 1' first");
        OperationRegistry::call(*b, a[1]);
        return std::string("ok");
    });
    add("press", "BUTTON_OBJECT", [this](const Args& a) {
        expectArgs(a, 1);
        SceneObject& o = object(a[0]);
        auto* b = o.get<Button>();
        if (!b) throw ConsoleError(a[0] + " is not a button");
        // This and the next two refusals stand before press(), so a refused press has no effect on
        // the scene.
        if (!o.activeInHierarchy()) throw ConsoleError(a[0] + " is hidden");
        if (scene_.time().frameCount() == 0) throw ConsoleError("no frame has run yet; run 'step 1' first");
        if (!b->interactable) throw ConsoleError(a[0] + " cannot be pressed now");
        b->press();
        return std::string("ok");
    });
    add("sounds", "", [this](const Args& a) {
        expectArgs(a, 0);
        // Counts from the previous sounds command: with 5 seen and 8 played it answers 3 played,
        // and asking again at once answers 0 played. soundsSeen_ moves on only after the list is
        // built, as both lines need the old value.
        std::string s = std::to_string(scene_.soundsPlayed() - soundsSeen_) + " played";
        for (auto& e : scene_.soundsSince(soundsSeen_)) s += "\n  " + e.clip + " (" + e.object + ")";
        soundsSeen_ = scene_.soundsPlayed();
        return s;
    });
    add("timescale", "SCALE", [this](const Args& a) {
        expectArgs(a, 1);
        float v = toFloat(a[0]);
        if (v < 0 || v > 100) throw ConsoleError("scale out of range (0 to 100)");
        scene_.time().timeScale = v;
        return std::string("ok");
    });
    add("quit", "", [this](const Args& a) {
        expectArgs(a, 0);
        scene_.app().quit();
        return std::string("ok");
    });
}

void Console::addInputCommands() {
    // Key names may be several words ("left shift", "mouse 0"), quoted or not.
    auto keyArg = [](const Args& a) {
        expectArgs(a, 1, 2);
        const std::string name = joined(a);
        Key k = keyFromName(name);
        // Key::None is what keyFromName returns for a name it does not know, so it never reaches
        // setHeld from here.
        if (k == Key::None) throw ConsoleError("unknown key " + printable(name));
        return k;
    };
    add("hold", "KEY", [this, keyArg](const Args& a) {
        scene_.input().setHeld(keyArg(a), true);
        return std::string("ok");
    });
    add("release", "KEY|all", [this, keyArg](const Args& a) {
        // Tested before keyArg, which would refuse all as an unknown key. Unlike key names, the
        // word must be in lower case.
        if (a.size() == 1 && a[0] == "all") scene_.input().releaseAll();
        else scene_.input().setHeld(keyArg(a), false);
        return std::string("ok");
    });
    add("axis", "NAME VALUE|off", [this](const Args& a) {
        expectArgs(a, 2);
        auto limit = Input::axisLimit(a[0]);
        if (!limit) throw ConsoleError("unknown axis " + printable(a[0]) + " (Horizontal, Vertical, Mouse X, Mouse Y)");
        // Tested before toFloat, which would refuse the word. Passing nullopt removes the
        // override, so the axis follows the keys or the mouse again.
        if (a[1] == "off") {
            scene_.input().setAxisOverride(a[0], std::nullopt);
            return std::string("ok");
        }
        const float v = toFloat(a[1]);
        // setAxisOverride would silently clamp the value. Refusing it here makes axis Horizontal 2
        // an error instead of a quiet 1.
        if (std::fabs(v) > *limit)
            throw ConsoleError(a[1] + " is out of range (-" + plainDecimal(*limit) + " to " + plainDecimal(*limit) + ")");
        scene_.input().setAxisOverride(a[0], v);
        return std::string("ok");
    });
}

} // namespace eng
