/*
 * Plays a replay file in a window or straight through, and gives the result as a printed line and
 * an exit code. runReplay reads, parses and builds the tape before it makes a game; one
 * ReplaySession then does the stepping for both ways of playing. In a window, FilmOfSession stands
 * between the window's loop and the session: keys and clicks go to its control, ticks step the
 * game, and overlay shows the state. DeskFilm reuses that driver for a film asked for inside a
 * running game.
 */
#include "app/replay/replay_command.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>

#include "app/game_setup.h"
#include "app/replay/film_bar.h"
#include "app/replay/film_control.h"
#include "app/replay/last_run.h"
#include "app/replay/replay_session.h"
#include "app/scenario/scenario_parser.h"
#include "platform/core/engine.h"

namespace kr::app {

namespace {

// Hands the code back, so callers can print and leave in one statement; the default serves the
// refusals that bring no code of their own.
int refuse(const std::string& file, const std::string& message, int code = 2) {
    std::fprintf(stderr, "knuckleroad: --replay %s: %s\n", file.c_str(), message.c_str());
    return code;
}

void printVerdict(std::ostream& out, const std::string& file, ReplaySession& s, const ReplayVerdict& v) {
    out << "replay " << file << ": " << s.frame() << " of " << s.total() << " frames"
        << (s.quit() ? " (the game quit)" : "") << "; " << verdictText(v) << "\n"
        << std::flush;
}

// Guards a step of the game: a game failure ends the replay with exit 4.
template <class F>
bool guarded(const std::string& file, F&& f, int& code) {
    // `code` is written on failure alone and keeps its earlier value when the step works.
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        code = refuse(file, std::string("the game failed: ") + e.what(), 4);
        return false;
    }
}

#ifdef KR_REPLAY_WINDOW
// Holds references to the session and the output stream, so both must outlive it. The control
// decides what a key or click means, and obey() carries out the commands it can't do itself; key()
// gives false when the viewer leaves.
class FilmOfSession : public backend::FilmDriver {
public:
    FilmOfSession(ReplaySession& s, const std::string& file, std::ostream& out) : s_(s), file_(file), out_(out) {}

    Engine& engine() override { return s_.engine(); }
    // Goes up with each successful restart, so a change of engine behind engine() can be noticed.
    int engineGeneration() const override { return generation_; }
    bool key(const std::string& name) override { return obey(control_.key(name)); }
    void click(float x, float y) override {
        Engine& e = s_.engine();
        obey(control_.click(filmButtonAt(e.screen().width(), e.screen().height(), x, y)));
    }
    void tick() override {
        if (failed_) return;
        int n = control_.nextShownFrame();
        // The end of the tape cuts a fast frame short: at 4x with two frames left, two steps run,
        // not four.
        for (int i = 0; i < n && !s_.finished(); ++i)
            if (!guarded(
                    file_, [&] { s_.step(); }, code_))
                failed_ = true;
        // verdict_ also marks that the line is printed, so it comes out once for each play that
        // reaches the end; a restart clears it.
        if (s_.finished() && !verdict_) {
            verdict_ = s_.verdict();
            printVerdict(out_, file_, s_, *verdict_);
        }
    }
    DrawList overlay(int w, int h) override {
        FilmView v;
        v.frame = s_.frame();
        v.total = s_.total();
        v.speed = control_.speed();
        v.paused = control_.paused();
        // A failed game ends the film without a verdict of its own, so it gets the card too;
        // `matches` is then false and gives it the colour of a difference.
        v.ended = verdict_.has_value() || failed_;
        if (failed_)
            v.verdict = "the game failed (see the log)";
        else if (verdict_)
            v.verdict = verdictText(*verdict_);
        v.matches = verdict_ && verdict_->kind == ReplayVerdict::Kind::Matches;
        v.barShown = control_.barShown();
        return filmOverlay(v, w, h);
    }

    // The verdict's exit code once the film reached its end; 0 when left before.
    int exitCode() const { return failed_ ? code_ : verdict_ ? verdictExitCode(*verdict_) : 0; }
    bool restartFailed() const { return restartFailed_; }

private:
    bool obey(FilmControl::Command c) {
        if (c == FilmControl::Command::Leave) return false;
        if (c == FilmControl::Command::Restart) {
            std::string error;
            int code = 0;
            if (!s_.start(code, error)) {
                code_ = refuse(file_, error, code);
                restartFailed_ = true;
                return false;
            }
            // Reached only after a start that worked: the old verdict and failure go, so tick
            // steps again, and the control drops its pause but keeps the speed.
            ++generation_;
            verdict_.reset();
            failed_ = false;
            control_.restarted();
        }
        return true;
    }

    ReplaySession& s_;
    std::string file_;
    std::ostream& out_;
    FilmControl control_;
    std::optional<ReplayVerdict> verdict_;
    bool failed_ = false, restartFailed_ = false;
    int code_ = 0;
    int generation_ = 0;
};

// A result card's film, shown in the game's own window: when it goes, the card's note
// says where it was left, then the film's game goes and the game takes up again.
class DeskFilm : public FilmOfSession {
public:
    // The base is set up before film_, so it takes the session while `film` still owns it. Moving
    // the pointer leaves the session where it is, and the base's reference stays good.
    DeskFilm(LastRunDesk& desk, std::unique_ptr<LastRunFilm> film)
        : FilmOfSession(film->session(), "(the last run)", std::cout), desk_(desk), film_(std::move(film)) {}
    // Runs while film_ still holds the session; film_ goes right after this body, and the
    // class-wide values come back with that.
    ~DeskFilm() override { desk_.filmLeft(film_->session()); }

private:
    LastRunDesk& desk_;
    std::unique_ptr<LastRunFilm> film_;
};
#endif

}  // namespace

#ifdef KR_REPLAY_WINDOW
std::unique_ptr<backend::FilmDriver> takeLastRunFilm(Engine& game) {
    // A game without a desk, or with another kind of desk, has no film to give. The film keeps a
    // reference to the desk, which must outlive it.
    auto* desk = dynamic_cast<LastRunDesk*>(game.findModule<ReplayDesk>());
    if (!desk) return nullptr;
    std::unique_ptr<LastRunFilm> film = desk->takeFilm();
    if (!film) return nullptr;
    return std::make_unique<DeskFilm>(*desk, std::move(film));
}

// Without this call a watch runs the whole film inside frameEnd.
void showLastRunFilmsInWindow(Engine& game) {
    if (auto* desk = dynamic_cast<LastRunDesk*>(game.findModule<ReplayDesk>())) desk->setWindowPlays(true);
}
#endif

int runReplay(const Options& o, bool window, std::ostream& out) {
    const std::string& file = o.replay;
    ScenarioFileText text = readScenarioFile(file);
    if (text.code != kScenarioOk) return refuse(file, text.error);
    ParsedScenario parsed = parseScenario(text.text);
    if (!parsed.scenario) return refuse(file, parsed.error.message());
    TapeResult tape = tapeFromScenario(*parsed.scenario);
    if (!tape.tape) return refuse(file, tape.error.message());

    ReplaySession session(*parsed.scenario, *tape.tape, filmGameOptions());
    int code = 0;
    std::string error;
    if (!session.start(code, error)) return refuse(file, error, code);

#ifdef KR_REPLAY_WINDOW
    if (window) {
        FilmOfSession film(session, file, out);
        backend::FilmWindowOptions w;
        // The window opens at the recorded screen's size unless --window says otherwise;
        // the game's screen keeps the recorded size either way, as the input was given on it.
        w.width = o.windowGiven ? o.windowWidth : session.scenario().width;
        w.height = o.windowGiven ? o.windowHeight : session.scenario().height;
        w.fullscreen = o.fullscreen;
        w.screenshot = o.screenshot;
        w.screenshotAt = o.screenshot.empty() ? -1 : o.screenshotAt;
        w.frames = o.frames;
        int windowCode = backend::runFilmWindow(film, w);
        if (film.restartFailed()) return film.exitCode();
        // A non-zero code from the window wins over the film's own result.
        return windowCode != 0 ? windowCode : film.exitCode();
    }
#else
    (void)window;
#endif
    // The way without a window, and the sole one in a build that has none; on failure guarded has
    // already printed the reason.
    if (!guarded(
            file, [&] { session.runToEnd(); }, code))
        return code;
    ReplayVerdict v = session.verdict();
    printVerdict(out, file, session, v);
    return verdictExitCode(v);
}

}  // namespace kr::app
