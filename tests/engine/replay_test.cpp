// A play recorded in a small world and played back: every frame reads the
// same input for the same time, console lines and presses land between the
// same frames, and the checks agree. A recording cut at any byte is refused or
// plays to its last whole frame; a damaged or foreign one is refused.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "engine/console.hpp"
#include "engine/operations.hpp"
#include "engine/replay/recorder.hpp"
#include "engine/replay/replay_player.hpp"
#include "engine/scene.hpp"
#include "tests/support/test_world.hpp"

namespace {

using namespace eng;

/// Moves by what it reads, draws when E is pressed, and keeps one line per
/// frame of everything it read.
struct Echo : BehaviourOf<Echo> {
    std::vector<std::string> trace;
    // Raised by the button, by the end of an edit and by the console line, so one number in the
    // trace shows whether all three ways came through.
    int bumps = 0;
    // Set by the world that creates the echo, and used in onFrame without a check, so both this
    // and the field must be set before the first frame.
    Slider* slider = nullptr;
    InputField* field = nullptr;
    void onFrame() override {
        auto& in = input();
        Vec3 p = object()->localPosition();
        // The held axes are speeds and are scaled by the frame's time. Mouse motion below is
        // already an amount per frame and is added as it is.
        p.x += in.axis("Horizontal") * time().deltaTime();
        p.z += in.axis("Vertical") * time().deltaTime();
        p.y += in.axis("Mouse X");
        object()->setLocalPosition(p);
        // The numbers go in as text with six decimals for floats, so two traces compare line by
        // line but a smaller difference does not show.
        std::string line = std::to_string(time().nowTicks()) + " w" + std::to_string(in.held(Key::W)) + " e" +
                           std::to_string(in.pressed(Key::E)) + " rel" + std::to_string(in.released(Key::W)) +
                           " mx" + std::to_string(in.axis("Mouse X")) + " my" + std::to_string(in.axis("Mouse Y")) +
                           " h" + std::to_string(in.axis("Horizontal")) + " scr" + std::to_string(in.screenSize().x) +
                           " mp" + std::to_string(in.mousePosition().y) + " phys" + keyName(in.physicalPress());
        for (const auto& t : in.touches())
            line += " t" + std::to_string(t.fingerId) + ":" + std::to_string(static_cast<int>(t.phase)) + "@" +
                    std::to_string(t.position.x);
        // The random source is drawn from here only on a press of E. Worlds with different seeds
        // therefore write the same lines until the first tap, which the drift test relies on.
        if (in.pressed(Key::E)) line += " draw" + std::to_string(random().range(0, 1000));
        trace.push_back(line + " bumps" + std::to_string(bumps) + " slider" + std::to_string(slider->value) + " field:" +
                        field->text);
    }
    void bump() { prefs().setInt("bumps", ++bumps); }
};
// Runs before main, as a static initializer. The operation is named here so that the button and
// the field can be bound to it by the text \"bump\".
[[maybe_unused]] const bool echoRegistered = registerBehaviour<Echo>("ReplayEcho", {LAPAK_OP(Echo, bump)});

/// A scene with the echo, a console that steps it, a button (the second of
/// two siblings of one name) bound to the echo's bump, a slider and a field
/// whose end of edit bumps too.
class SmallWorld {
public:
    // The scene is declared before the console and so is built first, which the console needs. Its
    // step callback holds this world's address, so a world must stay where it was made.
    explicit SmallWorld(uint64_t seed = 3) : scene(options(seed)), console(scene, [this] { scene.frame(kStep); }, kStep) {
        echo = scene.create("Echo")->add<Echo>();
        auto* page = scene.create("Page");
        // The first of the twins does nothing. It is there so that the name alone does not tell
        // which button a recorded press belongs to.
        scene.create("Twin", page);
        button = scene.create("Twin", page)->add<Button>();
        button->onClick = {{Ref<Behaviour>(echo), "bump"}};
        slider = scene.create("Volume", page)->add<Slider>();
        field = scene.create("Name", page)->add<InputField>();
        field->onEndEdit = {{Ref<Behaviour>(echo), "bump"}};
        echo->slider = slider;
        echo->field = field;
        console.add("bump", "", [this](const Console::Args&) { echo->bump(); return std::string("ok"); });
    }
    // Differs from every frame length playFrame uses, 0.010 to 0.016, so a console frame replayed
    // with a window frame's time, or the other way round, shows up in the ticks of the trace.
    static constexpr double kStep = 0.0125;
    Scene scene;
    Console console;
    Echo* echo = nullptr;
    Button* button = nullptr;
    Slider* slider = nullptr;
    InputField* field = nullptr;

private:
    static SceneOptions options(uint64_t seed) {
        SceneOptions o;
        o.seed = seed;
        o.quietLog = true;
        return o;
    }
};

// Together with the three console frames this plays about 3.93 seconds: past two seconds once and
// just short of four. A handful more frames could bring a second check and upset the count
// expected below.
constexpr int kFrames = 300;

/// The scripted play: what is fed before frame i, and what runs between frames.
void playFrame(SmallWorld& w, int i, Recorder* recorder) {
    Input& in = w.scene.input();
    switch (i) {
    case 3: in.setHeld(Key::W, true); break;
    case 5: in.addMouseMotion(3, -2); break;
    case 7: in.setHeld(Key::E, true); in.setHeld(Key::E, false); break;   // a tap within one frame
    case 8: in.setTouches({{0, {100, 200}, {0, 0}, TouchPhase::Began}}); break;
    case 9: in.setTouches({{0, {120, 200}, {20, 0}, TouchPhase::Moved}}); break;
    case 10: in.setHeld(Key::W, false); break;
    case 11: in.setAxisOverride("Horizontal", 0.5f); break;
    case 12: in.setTouches({{0, {120, 200}, {0, 0}, TouchPhase::Ended}}); break;
    case 13: in.setScreenSize({800, 600}); in.setMousePosition({10, 20}); in.feedKey(Key::Q, true); break;
    // The three steps run whole frames inside this call, before frame 15 itself. That is why a
    // play has three frames more than kFrames.
    case 15: w.console.execute("bump"); w.console.execute("step 3"); break;
    case 16:
    case 17:
    case 18:
    case 19: {
        // Frames 16 to 19 take one request each, by index. The press and the end of edit both bump
        // the echo, while the slide and the edit only change a value that the trace prints.
        const WidgetRequest asked[] = {{WidgetRequest::Kind::Press, w.button->object(), 0, {}},
                                       {WidgetRequest::Kind::Slide, w.slider->object(), 0.25f, {}},
                                       {WidgetRequest::Kind::Edit, w.field->object(), 0, "ha"},
                                       {WidgetRequest::Kind::EndEdit, w.field->object(), 0, "hai"}};
        // The request is handed to the recorder before it is applied, so it is noted ahead of
        // anything it sets off. With a null recorder the same play runs without being noted.
        if (recorder) recorder->widget(asked[i - 16]);
        applyWidgetRequest(asked[i - 16]);
        break;
    }
    // An empty override hands the axis back to the keys. Pressing E here makes the second random
    // draw of the play.
    case 20: in.setAxisOverride("Horizontal", std::nullopt); in.setHeld(Key::E, true); break;
    case 21: in.setHeld(Key::E, false); break;
    default: break;
    }
    // Everything fed above is read by this one frame. Its length runs from 0.010 to 0.016 seconds
    // and starts over every seven frames.
    w.scene.frame(0.01 + 0.001 * (i % 7));   // the window's uneven frames
}

class ReplayTest : public ::testing::Test {
protected:
    // A fixture is built anew for each test, so each one records its own play and starts from a
    // fresh file, trace and byte copy.
    ReplayTest() {
        SmallWorld w;
        {
            Recorder recorder(file(), w.scene, header(), {{"prefs.json", "{}"}, {"saves/x", "1"}});
            w.scene.setFrameTap(&recorder);
            // The observer refers to the recorder, which ends with this block, so no console line
            // may run in this world after it.
            w.console.setLineObserver([&](const std::string& line) { recorder.consoleLine(line); });
            for (int i = 0; i < kFrames; ++i) playFrame(w, i, &recorder);
            // Finishing writes the end of the recording while the scene and the tap are still in
            // place; the file is read only after the block has destroyed the recorder.
            recorder.finish();
            w.scene.setFrameTap(nullptr);
        }
        trace_ = w.echo->trace;
        std::ifstream in(file(), std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(in), {});
    }
    static RecordingHeader header() {
        RecordingHeader h;
        h.game = "small";
        h.version = "1";
        // Must equal the default seed of SmallWorld, since the world that is recorded is made with
        // that default.
        h.seed = 3;
        h.settings = {{"k", "v"}};
        return h;
    }
    std::filesystem::path file() const { return folder_.path() / "play.rec"; }

    /// Plays `rec` into a fresh small world; returns the echo's trace.
    std::vector<std::string> replay(std::shared_ptr<const Recording> rec, uint64_t seed, std::vector<std::string>* drift = nullptr) {
        // Takes the seed from the caller and not from the recording's header, so a test can make a
        // world that is bound to drift.
        SmallWorld w(seed);
        ReplayPlayer player(rec, w.scene, w.console);
        player.report = [drift](const std::string& line) { if (drift) drift->push_back(line); };
        w.scene.setFrameTap(&player);
        while (player.advance()) {}
        player.finish();
        w.scene.setFrameTap(nullptr);
        // Without a list for drift lines the caller expects none, so any drift fails the test here
        // with its description.
        if (!drift) {
            EXPECT_FALSE(player.drifted()) << player.drift();
        }
        // Holds for a drifting replay as well: the player reports the difference and still goes on
        // to the last frame.
        EXPECT_EQ(player.framesPlayed(), rec->frames);
        return w.echo->trace;
    }

    testing_support::TempFolder folder_;
    std::vector<std::string> trace_;
    std::string bytes_;
};

TEST_F(ReplayTest, ReplayReadsTheSameInputAtTheSameTimesAndMatchesEveryCheck) {
    std::string error;
    auto rec = Recording::load(file(), error);
    ASSERT_TRUE(rec) << error;
    EXPECT_TRUE(rec->complete);
    EXPECT_EQ(rec->header.settings, header().settings);
    ASSERT_EQ(rec->files.size(), 2u);
    EXPECT_EQ(rec->files[1].path, "saves/x");
    EXPECT_EQ(rec->frames, size_t(kFrames + 3));   // the console's three frames too
    // Three seconds of frames: a check every two seconds, and the end mark.
    EXPECT_EQ(std::count_if(rec->records.begin(), rec->records.end(),
                            [](const Recording::Record& r) { return r.kind == RecordKind::Check; }), 1);
    EXPECT_EQ(replay(rec, 3), trace_);
    EXPECT_LT(bytes_.size(), 12u * kFrames);   // a quiet frame costs a few bytes
}

TEST_F(ReplayTest, AFileCutAtAnyByteIsRefusedOrPlaysToItsLastWholeFrame) {
    // Where each whole frame ends in the file, from a reading of the whole.
    std::string error;
    auto whole = Recording::parse(bytes_, error);
    ASSERT_TRUE(whole);
    // A record ends four bytes after its payload. The records come in file order, so these ends
    // are sorted, as the binary search below requires.
    std::vector<size_t> frameEnds;
    for (const auto& r : whole->records)
        if (r.kind == RecordKind::Frame) frameEnds.push_back(r.begin + r.size + 4);
    for (size_t cut = 0; cut < bytes_.size(); ++cut) {
        auto rec = Recording::parse(bytes_.substr(0, cut), error);
        // Counts the frames that end at or before the cut. With ends at 100, 110 and 120, a cut at
        // 110 keeps two frames and a cut at 109 keeps one.
        const size_t expected = std::upper_bound(frameEnds.begin(), frameEnds.end(), cut) - frameEnds.begin();
        if (!rec) {
            // Refusing is right only while the cut lies before the payload of the first record;
            // from there on even a play with no whole frame has to load.
            EXPECT_LT(cut, whole->records.front().begin) << "refused a cut after the play began, at " << cut << ": " << error;
            continue;
        }
        ASSERT_FALSE(rec->complete) << cut;
        ASSERT_EQ(rec->frames, expected) << cut;
        // Every cut is parsed, but only one in 37 is played, and the very last, since each replay
        // builds and runs a whole world.
        if (cut % 37 == 0 || cut + 1 == bytes_.size()) {
            const auto trace = replay(rec, 3);
            // The shortened play must match the start of the full trace line for line, one line
            // for each frame that survived.
            ASSERT_EQ(trace, std::vector<std::string>(trace_.begin(), trace_.begin() + static_cast<long>(expected))) << cut;
        }
    }
}

TEST_F(ReplayTest, DriftIsReportedOnceWithTheFrameAndWhatDiffers) {
    std::string error;
    auto rec = Recording::parse(bytes_, error);
    std::vector<std::string> drift;
    replay(rec, 4, &drift);   // another seed: the draw at the tap goes another way
    // The worlds stay different after the first failed check, yet only one line may come out.
    ASSERT_EQ(drift.size(), 1u);
    EXPECT_NE(drift[0].find("after frame "), std::string::npos) << drift[0];
    EXPECT_NE(drift[0].find("the random source differ"), std::string::npos) << drift[0];
}

TEST_F(ReplayTest, DamagedOrForeignFilesAreRefusedWithAClearReason) {
    auto record = [](RecordKind k, const std::string& payload) { return encodeRecord(k, payload); };
    const std::string start = recordingStart();
    const std::string head = start + record(RecordKind::Header, encodeHeader(header()));
    std::string flipped = bytes_;
    // One changed bit halfway through the file, with its length left as it was, so nothing but the
    // record's own check can give it away.
    flipped[bytes_.size() / 2] ^= 0x20;
    std::string newer = start;
    // The format number is the byte right after the magic.
    newer[kRecordingMagic.size()] = 2;
    // Where a case uses the record helper, its framing is correct, so the refusal has to come from
    // the record's kind, place or content and not from a failed check.
    const struct { const char* what; std::string bytes; const char* reason; } cases[] = {
        {"empty", "", "not a Lapakria recording"},
        {"a picture", "\x89PNG\r\n\x1a\n....", "not a Lapakria recording"},
        {"a cut magic", "LAPAK", "cut short before its header ends"},
        {"a newer format", newer, "format 2; this game reads format 1"},
        {"a flipped byte", flipped, "damaged at byte"},
        {"bytes after the end", bytes_ + "x", "goes on after its end"},
        {"a length beyond any record", start + "H\xff\xff\xff\xff\x0f", "damaged at byte 12"},
        {"an unknown kind at the cut", head + "Z", "damaged at byte"},
        {"a frame before the header", start + record(RecordKind::Frame, "\x01\x00"), "out of place"},
        {"no start mark", head, "cut short before its play begins"},
        {"a file outside the folder", head + record(RecordKind::DataFile, encodeDataFile({"../escape", "x"})),
         "outside its data folder"},
        {"an absolute file", head + record(RecordKind::DataFile, encodeDataFile({"/etc/x", "x"})), "outside its data folder"},
        {"a frame of nonsense", head + record(RecordKind::Start, "") + record(RecordKind::Frame, "\x05\xff\xff"),
         "cannot read"},
        {"an unknown record", head + record(RecordKind::Start, "") + record(static_cast<RecordKind>('Z'), ""),
         "damaged at byte"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Recording::parse(c.bytes, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST_F(ReplayTest, RecordsWithMangledContentAreRefusedOrPlayedWithoutHarm) {
    // Bytes changed inside a record and checked again, so that they reach the
    // readers: each file is refused or plays (drifting, perhaps) without a fault.
    std::string error;
    auto whole = Recording::parse(bytes_, error);
    ASSERT_TRUE(whole);
    std::mt19937 rng(11);
    int played = 0;
    for (int run = 0; run < 400; ++run) {
        const auto& r = whole->records[rng() % whole->records.size()];
        // Steps back from the payload to the record's first byte: one for the kind and one or two
        // for the length. A payload of 20 bytes at 40 starts its record at 38, one of 200 bytes at
        // 37. This holds while no record is long enough to need a third length byte.
        const size_t recordAt = r.begin - 1 - (r.size < 128 ? 1 : 2);   // its kind and length before it
        std::string payload(whole->payload(r));
        // The limit is drawn again on every pass: the first change is certain unless the payload
        // is empty, the second comes with a chance of two in three, and the third needs a further
        // one in three. So one to three bytes are replaced, some perhaps by the same value.
        for (int k = 0; k < 1 + static_cast<int>(rng() % 3) && !payload.empty(); ++k)
            payload[rng() % payload.size()] = static_cast<char>(rng());
        // Encoding the payload again gives it a matching check, so the damage gets past the
        // framing to the code that reads the content.
        const std::string mangled = bytes_.substr(0, recordAt) + encodeRecord(r.kind, payload) + bytes_.substr(r.begin + r.size + 4);
        auto rec = Recording::parse(mangled, error);
        if (!rec) continue;
        SmallWorld w;
        ReplayPlayer player(rec, w.scene, w.console);
        player.report = [](const std::string&) {};
        w.scene.setFrameTap(&player);
        // This has to come to an end for any content that loaded; a player that never finished
        // would hang the test.
        while (player.advance()) {}
        player.finish();
        w.scene.setFrameTap(nullptr);
        ++played;
    }
    // Guards against an empty success: if nearly all of the 400 files were refused, the player
    // would hardly have been tried.
    EXPECT_GT(played, 50);
}

} // namespace
