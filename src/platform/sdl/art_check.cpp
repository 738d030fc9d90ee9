/*
 * Collects the names of the artwork that layouts and clip looks draw, then tries to read the file
 * behind each one. dataProblem() runs the chain: it settles the data folder first, lets
 * gameArtNames() build the layouts and pass them to artNames(), and hands the names to
 * artProblem(). Names and paths are kept in ordered sets, so shared artwork is read once and files
 * are tried in sorted order. A problem comes back as text, and an empty string means none was
 * found.
 */
#include "platform/sdl/art_check.h"

#include <filesystem>

#include "platform/clip_art.h"
#include "platform/headless.h"
#include "platform/scheduler.h"
#include "platform/sdl/art_files.h"
#include "platform/sdl/data_paths.h"
#include "shell/game_shell.h"

namespace rinkside::sdl {

std::set<std::string> artNames(const std::vector<const platform::ScreenLayout *> &layouts) {
    std::set<std::string> names;
    for (const platform::ScreenLayout *l : layouts) {
        if (!l->background.empty())
            names.insert(l->background);
        for (const platform::ControlSpec &c : l->controls) {
            // A registered look is drawn from its sprites, listed below.
            if (!c.art.empty() && platform::findClipArt(c.art) == nullptr)
                names.insert(c.art);
            for (const platform::TintArt &t : c.tintArts)
                names.insert(t.art);
            for (const platform::StateLook &look : c.looks)
                if (!look.art.empty())
                    names.insert(look.art);
        }
    }
    // Looks come from the whole registry, so a clip class that no layout mentions still has its
    // sprites checked.
    for (const std::string &cls : platform::clipArtClasses())
        if (const platform::ClipArt *clip = platform::findClipArt(cls))
            for (const platform::SpriteTrack &t : clip->tracks)
                names.insert(t.art);
    return names;
}

std::set<std::string> gameArtNames() {
    // The layouts are made with the shell; a headless one is enough.
    platform::HeadlessPlatform platform;
    platform::Scheduler scheduler;
    GameShell shell(platform, scheduler);
    std::vector<const platform::ScreenLayout *> layouts;
    for (const ScreenInfo &info : screenTable())
        layouts.push_back(&shell.layoutOf(info.number));
    // artNames() copies the names into its own strings, so the result outlives the shell and its
    // layouts.
    return artNames(layouts);
}

std::string artProblem(const std::set<std::string> &names) {
    std::set<std::string> paths;
    for (const std::string &n : names)
        paths.insert(artFile(n));
    // Run-time pictures are drawn from files named by their class: every
    // artwork file in the folder is checked too.
    std::error_code ec;
    // With the error code, a folder that cannot be listed ends the loop instead of throwing; the
    // named files are still checked. These paths are spelled as artFile() spells them, so a file
    // found both ways is one entry.
    for (std::filesystem::directory_iterator it(dataDir() + "/art", ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".svg")
            paths.insert(it->path().string());
    for (const std::string &path : paths) {
        ArtFile file;
        std::string error;
        if (!readArtFile(path, file, error))
            return "cannot read artwork file " + path + ": " + error;
    }
    return {};
}

std::string dataProblem() {
    const DataFolder &data = dataFolder();
    // The folder comes first because without it the message would blame a single artwork file.
    if (!data.error.empty())
        return data.error;
    return artProblem(gameArtNames());
}

} // namespace rinkside::sdl
