// The window on a real X server (Xvfb in CI): the game's screen and the picture follow
// the drawable through fullscreen switches, with or without a window manager.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <stb/stb_image.h>  // implemented in desktop_loop_test.cpp

#include "render/render_fixture.h"

namespace kr::test {
namespace {

void pressF11() {
    for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = SDLK_F11;
        e.key.keysym.scancode = SDL_SCANCODE_F11;
        SDL_PushEvent(&e);
    }
}

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (size_t start = 0; start <= dirs.size();) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        if (::access((dirs.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// A private X server of 1280x720, with a window manager on it or bare, for this test
// process only (each test runs in a process of its own, so DISPLAY can point there).
// Fullscreen tests each take their own: two windows going fullscreen on one shared server
// at the same moment (ctest runs tests in parallel) disturb each other.
class ManagedDisplay {
public:
    bool start(std::string& why, bool windowManager = true) {
        // Each process asks for display numbers of its own: with `-displayfd` alone, servers
        // started at the same moment race for the lowest free number and one can report a
        // display that another server holds (and takes away when its test ends).
        const int base = 100 + static_cast<int>(::getpid() % 5000) * 8;
        for (int attempt = 0; attempt < 8 && display_.empty(); ++attempt) startServer(base + attempt);
        if (display_.empty()) return why = "Xvfb did not start on any of the displays tried", false;
        ::setenv("DISPLAY", display_.c_str(), 1);
        if (!windowManager) return true;
        wm_ = ::fork();
        if (wm_ == 0) {
            int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
            ::execlp("jwm", "jwm", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::usleep(500 * 1000);  // the manager takes the root window before ours maps
        return true;
    }
    ~ManagedDisplay() {
        for (pid_t p : {wm_, xvfb_})
            if (p > 0) {
                ::kill(p, SIGTERM);
                ::waitpid(p, nullptr, 0);
            }
    }

private:
    // Xvfb on display `number`; it writes the number to the pipe once it listens, and
    // closes the pipe unwritten when the display is taken.
    void startServer(int number) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        std::string display = std::to_string(number);
        display.insert(display.begin(), ':');  // in place: GCC 12 warns falsely on ":" + s
        pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", display.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24",
                     "-nolisten", "tcp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        // The server writes the number and its newline in two writes, and dies if the pipe
        // is closed between them: read up to the newline (or the end, if it gave up).
        char buf[32] = {};
        size_t n = 0;
        while (pid > 0 && n < sizeof buf - 1 && (n == 0 || buf[n - 1] != '\n')) {
            ssize_t got = ::read(fds[0], buf + n, sizeof buf - 1 - n);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            n += static_cast<size_t>(got);
        }
        ::close(fds[0]);
        if (pid < 0) return;
        if (n > 0 && buf[n - 1] == '\n' && std::atoi(buf) == number) {
            xvfb_ = pid;
            display_ = display;
            return;
        }
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
    }

    pid_t xvfb_ = -1, wm_ = -1;
    std::string display_;
};

std::filesystem::path windowTestDir() {
    auto dir = std::filesystem::temp_directory_path() / ("kr_window_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

// A silent ride asked for in an 800x600 window (or fullscreen from it) for `frames`
// frames, with a picture of frame `shotAt` in `dir`.
backend::DesktopOptions ride800x600(const std::filesystem::path& dir, bool fullscreen, int frames, const char* shot,
                                    int shotAt) {
    backend::DesktopOptions o;
    o.width = 800;
    o.height = 600;
    o.fullscreen = fullscreen;
    o.mute = true;
    o.dataDir = dir.string();
    o.frames = frames;
    o.screenshot = (dir / shot).string();
    o.screenshotAt = shotAt;
    return o;
}

// The fullscreen picture fills the screen: sky at the top right as at the top left, not a
// frame cut to the bottom-left 800x600.
void expectWholePicture(const std::string& png, int wantW, int wantH) {
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(png.c_str(), &w, &h, &n, 4);
    ASSERT_TRUE(px);
    EXPECT_EQ(w, wantW);
    EXPECT_EQ(h, wantH);
    auto at = [&](int x, int y) { return px + (static_cast<size_t>(y) * w + x) * 4; };
    // Sky either side of the middle, clear of the HUD's corner icons.
    const unsigned char* topLeft = at(w / 4, 10);
    const unsigned char* topRight = at(w * 3 / 4, 10);
    EXPECT_GT(topRight[2], 150) << "sky blue expected at the top right";
    EXPECT_NEAR(int(topRight[2]), int(topLeft[2]), 40);
    stbi_image_free(px);
}

// F11 twice, on whatever X server DISPLAY names: into fullscreen and back out, or, for a
// game started with --fullscreen, out to the asked window size and back in.
void checkFullscreenRoundTrip(bool startFullscreen = false) {
    auto engine = makeRenderGame(3, 800, 600);
    engine->scenes().loadNow(engine->scenes().indexOf("endlessMode"));
    const auto dir = windowTestDir();
    // Four seconds after each switch: an X server or window manager starved by a busy
    // machine applies its geometry late.
    backend::DesktopOptions o = ride800x600(dir, startFullscreen, 470, "full.png", 250);
    struct Seen {
        int frame, w, h;
    };
    std::vector<Seen> seen;
    int frame = 0, desktopW = 0, desktopH = 0;
    o.afterInput = [&](Engine& e) {
        ++frame;
        if (frame == 1) {
            SDL_DisplayMode mode;
            ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &mode), 0) << SDL_GetError();
            desktopW = mode.w;
            desktopH = mode.h;
        }
        if (frame == 10 || frame == 260) pressF11();
        // Well after each switch: the size the game sees and draws at must have followed.
        if (frame == 9 || frame == 249 || frame == 469)
            seen.push_back({frame, e.screen().width(), e.screen().height()});
    };
    ASSERT_EQ(backend::runDesktop(*engine, o), 0);
    ASSERT_EQ(seen.size(), 3u);
    const Seen windowed{0, 800, 600}, full{0, desktopW, desktopH};
    const Seen& first = startFullscreen ? full : windowed;
    const Seen& second = startFullscreen ? windowed : full;
    EXPECT_EQ(seen[0].w, first.w);
    EXPECT_EQ(seen[0].h, first.h);
    EXPECT_EQ(seen[1].w, second.w) << "after the first F11";
    EXPECT_EQ(seen[1].h, second.h);
    EXPECT_EQ(seen[2].w, first.w) << "after the second F11";
    EXPECT_EQ(seen[2].h, first.h);

    expectWholePicture(o.screenshot, second.w, second.h);
    std::filesystem::remove_all(dir);
}

// A game started fullscreen draws the screen's layout over the whole screen from the
// first frames on, not the screen's picture cropped into a window of the asked size.
void checkStartedFullscreenFillsTheScreen() {
    auto engine = makeRenderGame(3, 800, 600);
    engine->scenes().loadNow(engine->scenes().indexOf("endlessMode"));
    const auto dir = windowTestDir();
    backend::DesktopOptions o = ride800x600(dir, true, 245, "started.png", 240);
    int desktopW = 0, desktopH = 0, seenW = 0, seenH = 0;
    o.afterInput = [&](Engine& e) {
        SDL_DisplayMode mode;
        if (desktopW == 0 && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
            desktopW = mode.w;
            desktopH = mode.h;
        }
        seenW = e.screen().width();
        seenH = e.screen().height();
    };
    ASSERT_EQ(backend::runDesktop(*engine, o), 0);
    EXPECT_EQ(seenW, desktopW);
    EXPECT_EQ(seenH, desktopH);
    expectWholePicture(o.screenshot, desktopW, desktopH);
    std::filesystem::remove_all(dir);
}

TEST_F(RenderTest, F11FullscreenAndBackTheGameScreenFollowsTheDrawableEachTime) {
    if (!onPath("Xvfb")) GTEST_SKIP() << "needs Xvfb: the offscreen driver has no fullscreen";
    ManagedDisplay x;  // no window manager: the game resizes its window itself
    std::string why;
    ASSERT_TRUE(x.start(why, false)) << why;
    ::unsetenv("SDL_VIDEODRIVER");
    KR_REQUIRE_GL();
    checkFullscreenRoundTrip();
}

TEST_F(RenderTest, StartedFullscreenF11GivesTheAskedWindowAndBack) {
    if (!onPath("Xvfb")) GTEST_SKIP() << "needs Xvfb: the offscreen driver has no fullscreen";
    ManagedDisplay x;
    std::string why;
    ASSERT_TRUE(x.start(why, false)) << why;
    ::unsetenv("SDL_VIDEODRIVER");
    KR_REQUIRE_GL();
    checkFullscreenRoundTrip(true);
}

TEST_F(RenderTest, StartedFullscreenWithoutAWindowManagerFillsTheScreen) {
    if (!onPath("Xvfb")) GTEST_SKIP() << "needs Xvfb: the offscreen driver has no fullscreen";
    ManagedDisplay x;
    std::string why;
    ASSERT_TRUE(x.start(why, false)) << why;
    ::unsetenv("SDL_VIDEODRIVER");
    KR_REQUIRE_GL();
    checkStartedFullscreenFillsTheScreen();
}

TEST_F(RenderTest, F11FullscreenAndBackUnderAWindowManager) {
    if (!onPath("Xvfb") || !onPath("jwm")) GTEST_SKIP() << "needs Xvfb and the jwm window manager installed";
    ManagedDisplay x;
    std::string why;
    ASSERT_TRUE(x.start(why)) << why;
    ::unsetenv("SDL_VIDEODRIVER");
    KR_REQUIRE_GL();
    checkFullscreenRoundTrip();
    checkFullscreenRoundTrip(true);
}

}  // namespace
}  // namespace kr::test
