// libFuzzer target for the progress-file loader: any bytes must be rejected with a reason
// or give entries that write out and load back unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/store/store_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    kr::store_format::ParseResult r = kr::store_format::parse(bytes);
    if (!r.ok) {
        if (r.error.empty()) __builtin_trap();  // a rejection must say why
        return 0;
    }
    kr::store_format::ParseResult again = kr::store_format::parse(kr::store_format::serialise(r.entries));
    if (!again.ok || again.entries != r.entries) __builtin_trap();
    return 0;
}
