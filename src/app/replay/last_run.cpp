/*
 * Records the running scene's input and turns it into a replay file or a second game that plays
 * it. A run begins in two halves: sceneUnloading takes the starting state, sceneLoaded completes
 * it and starts the recorder; the input observer then adds the frames. ask only sets flags, and
 * frameEnd acts on them. Saving and watching both get the recording from replayText, and report
 * through answer().
 */
#include "app/replay/last_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <exception>
#include <filesystem>

#include "app/replay/replay_tape.h"
#include "app/scenario/scenario_parser.h"
#include "app/scenario/state_hash.h"
#include "frontend/LanguageManager.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/store/data_dir.h"
#include "platform/store/progress_store.h"

namespace kr::app {

namespace {

bool chinese() { return LanguageManager::mLanguage == Language::Chinese; }

// Every class-wide value that has a name, as it stands now.
std::vector<std::pair<std::string, Value>> classWideNow() {
    std::vector<std::pair<std::string, Value>> out;
    for (const ClassInfo* c : ClassRegistry::instance().all())
        for (const FieldInfo& f : c->fields)
            if (f.isStatic) out.emplace_back(c->name + "." + f.name, f.get(nullptr));
    return out;
}

// "replay-20270104-003015": the local date and time of the save.
std::string stampedName() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[64];
    std::strftime(buf, sizeof buf, "replay-%Y%m%d-%H%M%S", &local);
    return buf;
}

// Writes `text` as a new file in `dir`, named `base`.json, or base-2.json, base-3.json,
// ... when that name is taken: an existing replay is never written over. The text is
// complete on disk before it takes its name (written aside, synced, then linked).
// The path written, or "" with `why`.
std::string writeNewFile(const std::string& dir, const std::string& base, const std::string& text, std::string& why) {
    // The part file lies in the same folder because a hard link can't cross file systems.
    std::string tmp = dir + "/." + base + ".part";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = "cannot write in " + dir + ": " + std::strerror(errno);
        return {};
    }
    size_t done = 0;
    // write may take only part of the text, so the loop goes on from where it stopped.
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += size_t(n);
    }
    bool ok = done == text.size() && ::fsync(fd) == 0;
    // Kept now, since close and unlink may change errno before the message is made.
    int err = errno;
    ::close(fd);
    if (!ok) {
        ::unlink(tmp.c_str());
        why = "cannot write " + tmp + ": " + std::strerror(err);
        return {};
    }
    for (int n = 1; n < 1000; ++n) {
        // Built by appending: GCC 12 misreads `"-" + std::string&&` at -O3 (-Wrestrict).
        std::string path = dir;
        path += '/';
        path += base;
        if (n > 1) {
            path += '-';
            path += std::to_string(n);
        }
        path += ".json";
        // link fails with EEXIST on a taken name, where rename would replace the file, so testing
        // and naming are one step. With the first two names taken, n = 3 gives base-3.json.
        if (::link(tmp.c_str(), path.c_str()) == 0) {
            ::unlink(tmp.c_str());
            return path;
        }
        if (errno != EEXIST) {
            why = "cannot name the replay " + path + ": " + std::strerror(errno);
            break;
        }
    }
    // An empty `why` here means that the loop ran out of names, so callers must pass it in empty.
    if (why.empty()) why = "a thousand replays of this second already";
    ::unlink(tmp.c_str());
    return {};
}

// The card's short form of a verdict (the log line has the hashes).
std::string verdictShort(const ReplayVerdict& v) {
    return v.kind == ReplayVerdict::Kind::Matches ? "hash matches" : "hash differs";
}
std::string verdictShortZh(const ReplayVerdict& v) {
    return v.kind == ReplayVerdict::Kind::Matches ? "哈希一致" : "哈希不一致";
}

}  // namespace

// Left to themselves the members would go in reverse order, kept_ before session_, and only after
// this body; the explicit reset lets the values be put back last.
LastRunFilm::~LastRunFilm() {
    session_.reset();  // the film's game goes first: it is the current engine
    kept_.restore();
}

LastRunDesk::LastRunDesk(Engine& engine, std::string saveDir, uint64_t seed, LastRunLimits limits)
    : engine_(engine), saveDir_(std::move(saveDir)), seed_(seed), limits_(limits) {
    // Serves as the last frame's clock when a scene loads before the first frameEnd.
    beforeFrame_ = engine.clock().state();
    // The callback holds `this`, so the destructor has to take it off again.
    observer_ = input(engine).addFrameObserver([this](const Input& in) { record(in); });
}

LastRunDesk::~LastRunDesk() {
    if (Input* in = engine_.findModule<Input>()) in->removeFrameObserver(observer_);
}

void LastRunDesk::record(const Input& in) {
    // Kept even when nothing is recorded: a scene loaded later in this frame takes it as its first
    // frame.
    last_ = ScenarioRecorder::frameOf(in);
    if (full_ || !recorder_.recording()) return;
    recorder_.recordFrame(last_);
    // A run of exactly the limit still fits: with the default 216000 frames, it is frame 216001
    // that ends the recording. record and replayText test full_ before they ask the recorder, and
    // the next sceneLoaded clears it.
    if (recorder_.frames() > limits_.maxFrames || recorder_.stepBytes() > limits_.maxBytes) {
        full_ = true;
        recorder_.begin(StoreEntries{}, "", 0);  // lets the memory go
        log::info("replay: this run is past what a replay keeps; no replay of it");
    }
}

void LastRunDesk::sceneUnloading() {
    // What the new scene begins from, before its builder runs: the clock as the last
    // whole frame left it (a background load takes effect after this frame's clock
    // advanced), the generator and the class-wide values now.
    start_.random = engine_.random().state();
    start_.clock = beforeFrame_;
    start_.classWide = classWideNow();
}

// Expects sceneUnloading to have run for this load, since the generator, the class-wide values and
// most of the clock in start_ come from there.
void LastRunDesk::sceneLoaded() {
    StoreEntries store;
    if (ProgressStore* st = engine_.findModule<ProgressStore>())
        for (auto& [k, v] : st->entries()) store.emplace(k, v);
    const Clock::State loaded = engine_.clock().state();
    start_.clock.levelLoadTime = loaded.levelLoadTime;
    // In the middle of a frame these three stay as beforeFrame_ had them, to go with that frame's
    // input, which is recorded as the first one.
    if (!inFrame_) {  // a load between frames starts the scene's own physics pace
        start_.clock.fixedTime = loaded.fixedTime;
        start_.clock.accumulator = loaded.accumulator;
        start_.clock.timeScale = loaded.timeScale;
    }
    recorder_.begin(store, engine_.scenes().activeName(), seed_, engine_.screen().width(), engine_.screen().height(),
                    engine_.device().language);
    recorder_.setStart(start_);
    full_ = false;
    // Loaded in the middle of a frame: that frame's input, polled before, is the run's first.
    if (inFrame_) recorder_.recordFrame(last_);
}

void LastRunDesk::ask(Ask what) { (what == Ask::Watch ? watch_ : save_) = true; }

// Two asks of the same kind in one frame count as one. Saving goes first, so a film run here can't
// come between the frame and its file.
void LastRunDesk::frameEnd() {
    beforeFrame_ = engine_.clock().state();
    inFrame_ = false;
    if (save_) saveNow();
    if (watch_) watchNow();
    save_ = watch_ = false;
}

// The counter goes up even when the text is the same as before, so a repeated answer can be told
// from an old one.
void LastRunDesk::answer(const std::string& english, const std::string& chinese_, const std::string& detail) {
    note_ = chinese() ? chinese_ : english;
    ++answers_;
    log::info("replay: " + english + detail);
}

// The hash is that of the engine at the moment of the call, so the state has to be the one the
// last recorded frame left, as it is in frameEnd.
std::string LastRunDesk::replayText() {
    if (full_) {
        answer("No replay: this run was longer than a replay keeps (an hour)",
               "没有回放：这次骑行超过回放可保存的长度（一小时）");
        return {};
    }
    if (!recorder_.recording()) {
        answer("No replay: no scene has loaded yet", "没有回放：还没有载入场景");
        return {};
    }
    recorder_.setFinalHash(stateHash(engine_));
    return recorder_.text();
}

// Sends the recording through the same parser and tape that runReplay uses for a file, so the film
// plays what a saved file would. When the text is empty, replayText has already left the note.
std::unique_ptr<LastRunFilm> LastRunDesk::startFilm() {
    std::string text = replayText();
    if (text.empty()) return nullptr;
    auto refuse = [&](const std::string& why) -> std::unique_ptr<LastRunFilm> {
        answer("No replay: " + why, "没有回放：" + why);
        return nullptr;
    };
    ParsedScenario parsed = parseScenario(text);
    if (!parsed.scenario) return refuse(parsed.error.message());
    TapeResult tape = tapeFromScenario(*parsed.scenario);
    if (!tape.tape) return refuse(tape.error.message());
    // Taken before the second game exists, but after the parsing that can refuse, so those exits
    // have nothing to put back.
    ClassRegistry::Kept kept = ClassRegistry::instance().keepAll();
    auto session = std::make_unique<ReplaySession>(*parsed.scenario, *tape.tape, filmGameOptions());
    int code = 0;
    std::string error;
    bool started = false;
    try {
        started = session->start(code, error);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!started) {
        session.reset();
        kept.restore();
        return refuse(error);
    }
    return std::make_unique<LastRunFilm>(std::move(session), std::move(kept));
}

void LastRunDesk::watchNow() {
    // In a window the film is made in takeFilm, and its text and hash are taken then, so that call
    // has to come before the next frame.
    if (windowPlays_) {
        filmWaiting_ = true;
        return;
    }
    std::unique_ptr<LastRunFilm> film = startFilm();
    if (!film) return;
    std::string failure;
    try {
        film->session().runToEnd();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    ReplaySession& s = film->session();
    int frames = s.frame(), total = s.total();
    ReplayVerdict v = s.verdict();
    // What the note needs is copied out above, because `s` refers into the film. The answer waits
    // until this game's class-wide values are back.
    film.reset();
    if (!failure.empty()) {
        answer("Replay failed: " + failure, "回放失败：" + failure);
        return;
    }
    answer("Replay watched (" + std::to_string(frames) + " / " + std::to_string(total) + " frames): " + verdictShort(v),
           "回放已看完（" + std::to_string(frames) + " / " + std::to_string(total) + " 帧）：" + verdictShortZh(v),
           "; " + verdictText(v));
}

std::unique_ptr<LastRunFilm> LastRunDesk::takeFilm() {
    // Cleared before the start, so a film that can't start isn't tried again at the next call.
    if (!filmWaiting_) return nullptr;
    filmWaiting_ = false;
    return startFilm();
}

void LastRunDesk::filmLeft(ReplaySession& s) {
    std::string at = std::to_string(s.frame()) + " / " + std::to_string(s.total());
    if (s.finished()) {
        ReplayVerdict v = s.verdict();
        answer("Replay watched (" + at + " frames): " + verdictShort(v),
               "回放已看完（" + at + " 帧）：" + verdictShortZh(v), "; " + verdictText(v));
    } else {
        answer("Replay left at frame " + at, "回放停在第 " + at + " 帧");
    }
}

void LastRunDesk::saveNow() {
    std::string text = replayText();
    if (text.empty()) return;
    std::string why, path;
    DataDirResult folder = resolveDataDir(saveDir_);
    if (!folder.ok()) {
        why = folder.error;
    } else {
        std::string dir = folder.path + "/replays";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec)
            why = "cannot make " + dir + ": " + ec.message();
        else
            path = writeNewFile(dir, stampedName(), text, why);
    }
    // `path` stays empty on each way to fail, and `why` then holds the reason.
    if (path.empty()) {
        answer("Replay not saved: " + why, "回放未保存：" + why);
        return;
    }
    saved_ = path;
    answer("Replay saved: " + path, "回放已保存：" + path);
}

}  // namespace kr::app
