#pragma once
// The fixed set of commands the host application understands. A request with any other
// command is logged and dropped, so a typo never reaches the host.
#include <array>
#include <string_view>

namespace kr::ad_commands {

inline constexpr std::string_view kShowNative = "ADShowNative";
inline constexpr std::string_view kTestShowNative = "TestADShowNative";
inline constexpr std::string_view kTestInterstitial = "TestADInterstitial";
inline constexpr std::string_view kTestShowVideo = "TestADShowVideo";
inline constexpr std::string_view kShowQuit = "ADShowQuit";
inline constexpr std::string_view kLogout = "onLogout";
inline constexpr std::string_view kPrivacyPolicy = "YinSiZhengCe";
inline constexpr std::string_view kShowMoreExciting = "ADShowMoreExciting";
inline constexpr std::string_view kShowAlert = "ADShowAlert";
inline constexpr std::string_view kChannelInfo = "onChannelInfo";
inline constexpr std::string_view kShowIconNative = "showIconNavtive";

inline constexpr std::array<std::string_view, 11> kAll = {
    kShowNative,    kTestShowNative,   kTestInterstitial, kTestShowVideo, kShowQuit,       kLogout,
    kPrivacyPolicy, kShowMoreExciting, kShowAlert,        kChannelInfo,   kShowIconNative,
};

// Exact, case-sensitive match against kAll.
bool isKnown(std::string_view command);

}  // namespace kr::ad_commands
