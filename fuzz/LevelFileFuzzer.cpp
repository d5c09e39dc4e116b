// A level file, read the way the catalogue reads it.
#include <string>

#include "catalogue/LevelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LevelFile file;
    file.parse(std::string(reinterpret_cast<const char*>(data), size));
    size_t total = 0;
    for (int entry = -1; entry <= file.entryCount(); ++entry) {
        total += file.stringField(entry, "answer").size() + file.isOrdered(entry);
        for (int i = -1; i <= file.imageCount(entry); ++i) total += std::string(file.image(entry, i)).size();
        for (int number : file.excludedDecoys(entry)) total += static_cast<size_t>(number);
    }
    // An empty asm that takes the total keeps the reads from being optimised away.
    asm volatile("" : : "r"(total) : "memory");
    return 0;
}
