// The line reader of automation scripts on any text: never a crash, and every word it returns
// quotes and reads back as the same word.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/scripting/script_line.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto line = dw::script::parseLine(1, text, why);
    if (!line) return 0;
    for (std::size_t i = 0; i < line->size(); ++i) {
        const std::string& word = line->word(i);
        dw::script::parseInt(word);
        dw::script::parseDouble(word);
        const auto quoted = dw::script::parseLine(1, dw::script::quote(word), why);
        if (!quoted || quoted->size() != 1 || quoted->word(0) != word) fuzz::broken("a quoted word does not read back", word);
    }
    return 0;
}
