#include "platform/sdl/art_check.h"

#include "platform/clip_art.h"
#include "platform/sdl/data_paths.h"

namespace rinkside::sdl {

std::set<std::string> artNames(const std::vector<const platform::ScreenLayout *> &layouts) {
    std::set<std::string> names;
    for (const platform::ScreenLayout *l : layouts) {
        if (!l->background.empty())
            names.insert(l->background);
        for (const platform::ControlSpec &c : l->controls)
            if (!c.art.empty())
                names.insert(c.art);
    }
    for (const std::string &cls : platform::clipArtClasses())
        if (const platform::ClipArt *clip = platform::findClipArt(cls))
            for (const platform::SpriteTrack &t : clip->tracks)
                names.insert(t.art);
    return names;
}

std::vector<std::string> missingArtFiles(const std::set<std::string> &names) {
    std::vector<std::string> missing;
    for (const std::string &n : names)
        if (!fileExists(artFile(n)))
            missing.push_back(artFile(n));
    return missing;
}

} // namespace rinkside::sdl
