#pragma once
// Pictures and sounds of the splash and the main menu, all generated.
namespace kr {
class Audio;
class Resources;
}  // namespace kr

namespace kr::scenes::menu {

inline constexpr const char* kBlack = "splashBlack";
inline constexpr const char* kSplashTexture = "splashLogo";  // kept on the splash, not drawn
inline constexpr const char* kBackground = "menuBackground";
inline constexpr const char* kPanel = "menuPanel";
inline constexpr const char* kPlayPicture = "menuPlayButton";
inline constexpr const char* kButton = "menuButton";
inline constexpr const char* kSmallButton = "menuSmallButton";
inline constexpr const char* kQuitBackground = "quitMenuTexture";
inline constexpr const char* kBottomBar = "quitBottomBar";
inline constexpr const char* kYesPicture = "quitYes";
inline constexpr const char* kNoPicture = "quitNo";
inline constexpr const char* kTransparent = "loadingTransparent";
inline constexpr const char* kEmptyBar = "loadingEmptyBar";
inline constexpr const char* kFullBar = "loadingFullBar";
inline constexpr const char* kHelp = "menuHelp";
// The sound switch's pictures are looked up by these names (MainMenuScript).
inline constexpr const char* kSoundOn = "Sound-On";
inline constexpr const char* kSoundOff = "Sound-Off";

inline constexpr const char* kMusic = "menuMusic";
inline constexpr const char* kClick = "btnclickSound";

void registerMenuTextures(Resources& r);
void registerMenuSounds(Audio& a);

}  // namespace kr::scenes::menu
