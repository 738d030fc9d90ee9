/*
 * Builds the whole WAV image in memory, then writes it in one call. The helpers append integers
 * low byte first by shifting, so the output is little-endian on any host. A fixed 44-byte header
 * precedes the samples.
 */
#include "wav_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace rinkside::sounds {

namespace {

void put32(std::vector<std::uint8_t> &b, std::uint32_t v) {
    for (int k = 0; k < 4; ++k)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}

void put16(std::vector<std::uint8_t> &b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

void putTag(std::vector<std::uint8_t> &b, const char *tag) {
    for (int k = 0; k < 4; ++k)
        b.push_back(static_cast<std::uint8_t>(tag[k]));
}

} // namespace

std::vector<std::uint8_t> wavBytes(std::span<const std::int16_t> samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> b;
    b.reserve(44 + dataBytes);
    putTag(b, "RIFF");
    // Counts what follows this field: 36 more header bytes plus the samples, so 100 samples give
    // 236 in a 244-byte file.
    put32(b, 36 + dataBytes);
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    put32(b, 16);
    put16(b, 1); // PCM
    put16(b, 1); // mono
    put32(b, static_cast<std::uint32_t>(sampleRate));
    put32(b, static_cast<std::uint32_t>(sampleRate) * 2); // bytes a second
    put16(b, 2);                                          // bytes a frame
    put16(b, 16);                                         // bits a sample
    putTag(b, "data");
    put32(b, dataBytes);
    // The unsigned cast keeps the two's complement bits: -2 becomes 0xFFFE, stored as FE FF.
    for (std::int16_t s : samples)
        put16(b, static_cast<std::uint16_t>(s));
    return b;
}

bool writeWav(const std::string &path, std::span<const std::int16_t> samples, int sampleRate, std::string &error) {
    std::vector<std::uint8_t> bytes = wavBytes(samples, sampleRate);
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        error = std::strerror(errno);
        return false;
    }
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (!written)
        error = std::strerror(errno);
    // Closing flushes buffered bytes, so a full disk may show only here. fclose comes first in the
    // test so that the file is closed even after a short write, whose earlier error is then kept.
    if (std::fclose(f) != 0 && written) {
        error = std::strerror(errno);
        written = false;
    }
    return written;
}

} // namespace rinkside::sounds
