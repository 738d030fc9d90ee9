// rinkside-sounds DIR: writes every sound of the game as DIR/NAME.wav
// (mono 16-bit PCM at the game's sample rate), NAME as the game names it,
// to listen to and to measure.
#include <filesystem>
#include <iostream>

#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sound_synth.h"
#include "wav_file.h"

int main(int argc, char **argv) {
    using namespace rinkside;
    if (argc != 2) {
        std::cerr << "usage: rinkside-sounds DIR\n";
        return 2;
    }
    std::string dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::cerr << "rinkside-sounds: cannot make " << dir << ": " << ec.message() << "\n";
        return 1;
    }
    for (const std::string &name : sdl::soundNames()) {
        std::string path = dir + "/" + name + ".wav", error;
        if (!sounds::writeWav(path, sdl::synthesizeSound(name, sdl::SdlPlatform::kSampleRate),
                              sdl::SdlPlatform::kSampleRate, error)) {
            std::cerr << "rinkside-sounds: cannot write " << path << ": " << error << "\n";
            return 1;
        }
    }
    return 0;
}
