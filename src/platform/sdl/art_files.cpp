/*
 * Checks the opening <svg> tag of an artwork file and later rewrites that tag for a wanted pixel
 * size. readArtFile() limits the file's length and passes the text to parseArt(), which keeps it
 * together with the byte positions of the attributes that set its size. sizedSvg() cuts the text
 * at those positions, so svg and the recorded spans must not be changed apart from each other.
 * Only the first <svg> tag is examined; the picture after it is carried along as it stands.
 */
#include "platform/sdl/art_files.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "platform/bounded_file.h"

namespace rinkside::sdl {

namespace {

bool space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A value as it may appear in a message: short, printable ASCII.
std::string shown(const std::string &value) {
    std::string s;
    for (std::size_t i = 0; i < value.size() && i < 32; ++i) {
        auto c = static_cast<unsigned char>(value[i]);
        s += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
    }
    return value.size() > 32 ? s + "..." : s;
}

// A size in canvas units: digits with an optional fraction and "px".
bool parseSize(std::string value, double &v) {
    // The unit is optional. A bare "px" is too short to be stripped and then fails the digit test.
    if (value.size() > 2 && value.compare(value.size() - 2, 2, "px") == 0)
        value.resize(value.size() - 2);
    std::size_t dot = value.find('.');
    auto digits = [&](std::size_t from, std::size_t to) {
        if (from >= to)
            return false;
        for (std::size_t i = from; i < to; ++i)
            if (value[i] < '0' || value[i] > '9')
                return false;
        return true;
    };
    // A dot needs digits on both sides: "12.5" passes, while ".5", "5.", "-3", "1e3" and "1.2.3"
    // are refused.
    bool wellFormed =
        dot == std::string::npos ? digits(0, value.size()) : digits(0, dot) && digits(dot + 1, value.size());
    // Longer than any size in range can be written: refused before conversion.
    if (!wellFormed || value.size() > 16)
        return false;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
    // Zero is made of digits but is refused here, which leaves 0 in w and h free to mean that no
    // size was given.
    return ec == std::errc() && end == value.data() + value.size() && v > 0 && v <= kMaxArtSize;
}

} // namespace

// Fills a local ArtFile and moves it into `file` only once the whole tag has passed, so a failure
// leaves `file` blank. `error` must be empty on entry, because the check for repeated attributes
// reads it to tell success from failure.
bool parseArt(std::string svg, ArtFile &file, std::string &error) {
    file = ArtFile{};
    std::size_t open = 0;
    for (;;) {
        open = svg.find("<svg", open);
        if (open == std::string::npos) {
            error = "no <svg> tag";
            return false;
        }
        // The match may be the start of a longer tag name, such as "<svgx", so the name has to end
        // here; otherwise the search goes on.
        if (open + 4 < svg.size() && (space(svg[open + 4]) || svg[open + 4] == '>' || svg[open + 4] == '/'))
            break;
        open += 4;
    }
    ArtFile f;
    f.tagNameEnd = open + 4;
    bool hasWidth = false, hasHeight = false, hasBox = false, hasAspect = false;
    std::size_t i = f.tagNameEnd;
    for (;;) {
        // The span starts before the white space, so cutting an attribute takes its leading gap
        // too. In <svg width="10"> the tag name ends at 4 and the width span is [4, 15).
        std::size_t attrBegin = i;
        while (i < svg.size() && space(svg[i]))
            ++i;
        if (i >= svg.size()) {
            error = "the <svg> tag is not closed";
            return false;
        }
        if (svg[i] == '>' || svg.compare(i, 2, "/>") == 0)
            break;
        // No white space was skipped, so this character touches the tag name or the previous
        // closing quote.
        if (i == attrBegin) {
            error = "malformed <svg> tag: no space before an attribute";
            return false;
        }
        std::size_t nameBegin = i;
        while (i < svg.size() && !space(svg[i]) && svg[i] != '=' && svg[i] != '>' && svg[i] != '/' && svg[i] != '"' &&
               svg[i] != '\'')
            ++i;
        std::string name = svg.substr(nameBegin, i - nameBegin);
        while (i < svg.size() && space(svg[i]))
            ++i;
        if (name.empty() || i >= svg.size() || svg[i] != '=') {
            error = "malformed <svg> tag: attribute \"" + shown(name) + "\" has no value";
            return false;
        }
        ++i;
        while (i < svg.size() && space(svg[i]))
            ++i;
        char quote = i < svg.size() ? svg[i] : '\0';
        // Only the same kind of quote closes the value, so the other kind may appear inside it.
        std::size_t close = quote == '"' || quote == '\'' ? svg.find(quote, i + 1) : std::string::npos;
        if (close == std::string::npos) {
            error = "malformed <svg> tag: attribute " + shown(name) + " has no quoted value";
            return false;
        }
        std::string value = svg.substr(i + 1, close - i - 1);
        if (value.find('<') != std::string::npos) { // ran on into the picture
            error = "malformed <svg> tag: attribute " + shown(name) + " has no closing quote";
            return false;
        }
        i = close + 1;
        std::pair<std::size_t, std::size_t> span{attrBegin, i};
        // Returns false on the second sighting of an attribute. Each of the four names has its own
        // flag, so width and height do not count against each other.
        auto once = [&](bool &seen) {
            if (seen)
                error = "malformed <svg> tag: " + name + " is given twice";
            seen = true;
            return error.empty();
        };
        if (name == "width" || name == "height") {
            if (!once(name == "width" ? hasWidth : hasHeight))
                return false;
            if (!parseSize(value, name == "width" ? f.w : f.h)) {
                error = "malformed <svg> tag: " + name + "=\"" + shown(value) + "\" is not a size from 0 to " +
                        std::to_string(static_cast<int>(kMaxArtSize));
                return false;
            }
            f.sizeAttributes.push_back(span);
        } else if (name == "viewBox") {
            if (!once(hasBox))
                return false;
            f.boxAttributes.push_back(span);
        } else if (name == "preserveAspectRatio") {
            if (!once(hasAspect))
                return false;
            // Any other value is accepted and simply means the artwork keeps its aspect.
            f.stretch = value == "none";
        }
    }
    // Nine-slicing needs the frame's own size.
    if (f.w <= 0 || f.h <= 0)
        f.stretch = false;
    f.found = true;
    f.svg = std::move(svg);
    file = std::move(f);
    return true;
}

bool readArtFile(const std::string &path, ArtFile &file, std::string &error) {
    file = ArtFile{};
    std::string text;
    if (!platform::readBoundedFile(path, kMaxArtFileBytes, text, error))
        return false;
    // Tested before parsing, so that an empty file is reported as empty and not as lacking an
    // <svg> tag.
    if (text.empty()) {
        error = "the file is empty";
        return false;
    }
    return parseArt(std::move(text), file, error);
}

// The new attributes go right after the tag name and the old ones are cut, since XML forbids
// giving an attribute twice. For 64 x 32 pixels, <svg width="10" id="a"> becomes <svg width="64"
// height="32" id="a">.
std::string sizedSvg(const ArtFile &file, int pw, int ph, double cw, double ch) {
    std::vector<std::pair<std::size_t, std::size_t>> drop = file.sizeAttributes;
    std::ostringstream attrs;
    attrs << " width=\"" << pw << "\" height=\"" << ph << "\"";
    if (file.stretch) {
        drop.insert(drop.end(), file.boxAttributes.begin(), file.boxAttributes.end());
        attrs << " viewBox=\"0 0 " << cw << " " << ch << "\"";
    }
    // The viewBox span was appended last but may stand before width in the text. The copying below
    // only moves forward, so it needs the spans in order; they cannot overlap, as parsing starts
    // each one at or after the end of the one before.
    std::sort(drop.begin(), drop.end());
    std::string out = file.svg.substr(0, file.tagNameEnd) + attrs.str();
    std::size_t at = file.tagNameEnd;
    for (const auto &[begin, end] : drop) {
        out.append(file.svg, at, begin - at);
        at = end;
    }
    out.append(file.svg, at, std::string::npos);
    return out;
}

} // namespace rinkside::sdl
