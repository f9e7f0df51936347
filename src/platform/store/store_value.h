#pragma once
// What the progress store holds: flat keys, each an int or a string.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace kr {

static_assert(sizeof(int) == 4, "stored ints are 32-bit signed");

using StoreValue = std::variant<int32_t, std::string>;
// Sorted by key bytes, which is also the order of the file and of the checksum.
using StoreEntries = std::map<std::string, StoreValue>;

// The kind the game always keeps under a key. A file that holds the other kind under one
// of these keys is damaged, not a value to read as the default and save over.
enum class StoreKeyKind { Int, String };
using StoreKeyKinds = std::map<std::string, StoreKeyKind>;

// Bounds shared by the writer and the loader, so that anything the game can write the
// game can read back, and a hostile or damaged file cannot make the loader balloon.
namespace store_limits {
inline constexpr size_t kMaxFileBytes = 1u << 20;  // 1 MiB
inline constexpr size_t kMaxKeyBytes = 256;
inline constexpr size_t kMaxValueBytes = 64u << 10;  // 64 KiB of text per string
inline constexpr size_t kMaxKeys = 4096;
}  // namespace store_limits

}  // namespace kr
