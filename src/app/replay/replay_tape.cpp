/*
 * Flattens the steps of a scenario into a list of inputs, each stamped with the frame it goes in
 * before. tapeFromScenario() hands the steps one at a time to lay(), which calls itself for
 * repeats. All of them write through one TapeWriter, so the frame count, the fingers down and the
 * overflow flag carry over between steps and passes. The first step that cannot be laid ends the
 * work with an error and no tape.
 */
#include "app/replay/replay_tape.h"

#include <set>

namespace kr::app {

namespace {

struct TapeWriter {
    ReplayTape tape;
    std::set<int> fingersDown;  // by the file's touch steps

    // The stamp is the number of frames laid so far, whatever the caller put in `frame`. Past the
    // limit the input is dropped and only the flag is raised; lay() turns that into an error.
    void add(TapeInput in) {
        in.frame = tape.frames;
        if (tape.inputs.size() < kMaxTapeInputs)
            tape.inputs.push_back(std::move(in));
        else
            overflow = true;
    }
    bool overflow = false;
    void touch(int id, ScenarioPhase phase, double x, double y) {
        TapeInput in;
        in.kind = TapeInput::Kind::Touch;
        in.id = id;
        in.phase = phase;
        in.x = x;
        in.y = y;
        add(in);
    }
    // Takes `frames` frames plus one for the lift. With 3 frames from frame 10, Began goes in
    // before 10, Stationary before 11 and 12, Ended before 13, and the next step starts at 14.
    void press(double x, double y, int frames) {
        // With fingers 0 and 2 down this picks 1. It is not entered in the set, because it is up
        // again before the next step.
        int id = 0;
        while (fingersDown.count(id)) ++id;
        for (int i = 0; i < frames; ++i) {
            touch(id, i == 0 ? ScenarioPhase::Began : ScenarioPhase::Stationary, x, y);
            ++tape.frames;
        }
        touch(id, ScenarioPhase::Ended, x, y);
        ++tape.frames;
    }
};

// The verb to name in the refusal, or null for a step that lay() goes on to handle.
const char* notInput(const StepBody& body) {
    if (std::holds_alternative<CallStep>(body)) return "call";
    if (std::holds_alternative<SetStep>(body)) return "set";
    if (std::holds_alternative<StoreStep>(body)) return "store";
    if (std::holds_alternative<UntilStep>(body)) return "until";
    if (std::holds_alternative<DumpStep>(body)) return "dump";
    if (std::holds_alternative<ScreenshotStep>(body)) return "screenshot";
    return nullptr;
}

}  // namespace

namespace {

// Lays `steps` onto the tape; the first step that is not input, described, or "".
// `where` prefixes the message of a step inside a repeat.
std::string lay(TapeWriter& w, const std::vector<Step>& steps, const std::string& where) {
    for (const Step& st : steps) {
        auto refuse = [&](const std::string& what) {
            return where.empty() ? what : where + std::to_string(st.index) + ": " + what;
        };
        if (const char* verb = notInput(st.body))
            return refuse(
                std::string("\"") + verb +
                "\" is not recorded input: a replay films input only (run a script like this with --scenario)");
        // Adds no input; it only moves the frame that later inputs are stamped with.
        if (auto* f = std::get_if<FramesStep>(&st.body)) {
            w.tape.frames += f->count;
        } else if (auto* t = std::get_if<TouchStep>(&st.body)) {
            // A touch step uses up no frame, so several in a row go in before the same one.
            w.touch(t->id, t->phase, t->x, t->y);
            if (t->phase == ScenarioPhase::Ended || t->phase == ScenarioPhase::Cancelled)
                w.fingersDown.erase(t->id);
            else
                w.fingersDown.insert(t->id);
        } else if (auto* tap = std::get_if<TapStep>(&st.body)) {
            if (tap->target != TapStep::Target::Point)
                return refuse("a tap on \"" + tap->name +
                              "\" is found on screen when it runs: a replay films taps at points only");
            w.press(tap->x, tap->y, tap->frames);
        } else if (auto* h = std::get_if<HoldStep>(&st.body)) {
            w.press(h->x, h->y, h->frames);
        } else if (auto* tilt = std::get_if<TiltStep>(&st.body)) {
            TapeInput in;
            in.kind = TapeInput::Kind::Tilt;
            in.tilt = tilt->tilt;
            w.add(in);
        } else if (auto* k = std::get_if<KeyStep>(&st.body)) {
            TapeInput in;
            in.kind = TapeInput::Kind::Key;
            in.key = k->key;
            in.hold = k->hold;
            w.add(in);
        } else if (auto* c = std::get_if<CommandStep>(&st.body)) {
            TapeInput in;
            in.kind = TapeInput::Kind::Command;
            in.key = c->command;
            w.add(in);
        } else if (auto* r = std::get_if<RepeatStep>(&st.body)) {
            if (r->times == 0) return refuse("a repeat until a condition waits on the game: a replay films input only");
            for (int pass = 1; pass <= r->times && !w.overflow; ++pass) {
                // The prefix grows with each level, so a message reads like "repeat pass 2, its
                // step 3: ...". Frames are not reset: pass 2 begins where pass 1 ended.
                std::string bad = lay(w, *r->steps, where + "repeat pass " + std::to_string(pass) + ", its step ");
                if (!bad.empty()) return bad;
            }
        }
        // Checked after the whole step, as one press can add many inputs. A tape of exactly the
        // limit is still accepted.
        if (w.overflow)
            return refuse("more than " + std::to_string(kMaxTapeInputs) +
                          " inputs in all: a replay holds at most that many");
    }
    return {};
}

}  // namespace

TapeResult tapeFromScenario(const Scenario& s) {
    TapeResult r;
    TapeWriter w;
    for (const Step& st : s.steps) {
        // Laid singly with an empty prefix, so the step's index goes into the error's own field
        // and not into its text.
        std::string bad = lay(w, {st}, "");
        if (!bad.empty()) {
            r.error = {st.index, bad};
            return r;
        }
    }
    r.tape = std::move(w.tape);
    return r;
}

}  // namespace kr::app
