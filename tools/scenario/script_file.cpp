/*
 * Chooses the source of a script: an empty path means standard input, and both sources share one
 * size limit.
 */
#include "script_file.h"

#include <unistd.h>

#include "platform/bounded_file.h"

namespace rinkside::scenario {

bool readScript(const std::string &path, std::string &text, std::string &error) {
    if (path.empty())
        return platform::readBoundedStream(STDIN_FILENO, kMaxScriptBytes, text, error);
    return platform::readBoundedFile(path, kMaxScriptBytes, text, error);
}

} // namespace rinkside::scenario
