/*
 * Finds the running program's folder on Linux by reading the /proc/self/exe link and cutting it at
 * its last slash. On other systems, or when the link cannot be read, it returns an empty string.
 */
#include "os/ProgramDir.h"

#include <unistd.h>

#include <vector>

namespace taldrin {

std::string ProgramDirectory() {
#if defined(__linux__)
    std::vector<char> buffer(4096);
    for (;;) {
        ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) return {};
        // readlink adds no terminator and cuts long results to the buffer size, so only a length
        // strictly below the size counts as whole. Otherwise the buffer doubles (4096, 8192, ...)
        // until it reaches 1 MiB.
        if (static_cast<size_t>(length) < buffer.size()) {
            std::string path(buffer.data(), static_cast<size_t>(length));
            size_t slash = path.rfind('/');
            // A program at /prog gives slash 0, which is kept as "/" rather than an empty folder.
            return slash == std::string::npos ? std::string()
                                              : path.substr(0, slash == 0 ? 1 : slash);
        }
        if (buffer.size() >= (1u << 20)) return {}; // no real path is this long
        buffer.resize(buffer.size() * 2);
    }
#else
    return {};
#endif
}

} // namespace taldrin
