// The <svg> tag of an artwork file is read by a scanner that takes any
// text: well formed and sized in range, or refused with the reason.
#include <gtest/gtest.h>

#include "platform/sdl/art_files.h"

namespace {

using namespace rinkside;

TEST(ArtFiles, AMalformedSvgTagIsRefusedWithTheReason) {
    struct Case {
        std::string svg;
        const char *reason;
    };
    // Each reason is the start of the expected message. The 390 nines exceed what a double can
    // hold, and the message shows the value cut short. 1e3 would be 1000, inside the range, so it
    // is refused for its form and not its size. The last case never closes its quote.
    const Case cases[] = {
        {"<html></html>", "no <svg> tag"},
        {"<svgfoo width=\"1\">", "no <svg> tag"},
        {"<svg width=\"10\" height=\"10\"", "the <svg> tag is not closed"},
        {"<svg width=\"10\" height=\"10>", "malformed <svg> tag: attribute height has no quoted value"},
        {"<svg width=10>", "malformed <svg> tag: attribute width has no quoted value"},
        {"<svg width>", "malformed <svg> tag: attribute \"width\" has no value"},
        {"<svg width=\"1\"height=\"1\">", "malformed <svg> tag: no space before an attribute"},
        {"<svg width=\"" + std::string(390, '9') + "\">",
         "malformed <svg> tag: width=\"99999999999999999999999999999999...\" is not a size from 0 to 2048"},
        {"<svg width=\"1e3\">", "malformed <svg> tag: width=\"1e3\" is not a size from 0 to 2048"},
        {"<svg height=\"0\">", "malformed <svg> tag: height=\"0\" is not a size"},
        {"<svg height=\"2049\">", "malformed <svg> tag: height=\"2049\" is not a size"},
        {"<svg height=\"-4\">", "malformed <svg> tag: height=\"-4\" is not a size"},
        {"<svg width=\"4\" width=\"5\">", "malformed <svg> tag: width is given twice"},
        // The attribute a regular expression once recursed on, character
        // by character, until the stack ran out.
        {"<svg width=\"1\" height=\"1\" d=\"" + std::string(2000000, 'a') + ">", "malformed <svg> tag: attribute d"},
    };
    for (const Case &c : cases) {
        sdl::ArtFile file;
        std::string error;
        // Only the first 60 characters go into a failure message, as one case is two million long.
        EXPECT_FALSE(sdl::parseArt(c.svg, file, error)) << c.svg.substr(0, 60);
        EXPECT_FALSE(file.found);
        // Searching backwards from position 0 can match at the start only, which makes this a
        // prefix test.
        EXPECT_EQ(error.rfind(c.reason, 0), 0u) << error;
    }
}

TEST(ArtFiles, SizingReplacesTheSizeAndAFramesViewBoxOnly) {
    sdl::ArtFile picture, frame;
    std::string error;
    // The tag mixes the accepted forms: an XML declaration in front, a fraction with px, single
    // quotes and a line break between attributes.
    ASSERT_TRUE(sdl::parseArt("<?xml version=\"1.0\"?>\n<svg xmlns=\"x\" width=\"80.5px\"\n height='40' "
                              "viewBox=\"0 0 80 40\"><rect width=\"80\"/></svg>",
                              picture, error))
        << error;
    EXPECT_DOUBLE_EQ(picture.w, 80.5);
    EXPECT_DOUBLE_EQ(picture.h, 40);
    EXPECT_FALSE(picture.stretch);
    // The new size goes first in the tag and the old one is dropped. The viewBox stays, since this
    // picture does not stretch, and the width of the inner rect is left alone.
    EXPECT_EQ(sdl::sizedSvg(picture, 161, 80, 80.5, 40),
              "<?xml version=\"1.0\"?>\n<svg width=\"161\" height=\"80\" xmlns=\"x\" viewBox=\"0 0 80 "
              "40\"><rect width=\"80\"/></svg>");

    // With preserveAspectRatio none the art stretches, so its viewBox is rewritten too, from the
    // last two arguments: 200 by 50 inside a tag sized 300 by 100.
    ASSERT_TRUE(sdl::parseArt("<svg width=\"128\" height=\"52\" viewBox=\"0 0 128 52\" preserveAspectRatio=\"none\"/>",
                              frame, error))
        << error;
    EXPECT_TRUE(frame.stretch);
    EXPECT_EQ(sdl::sizedSvg(frame, 300, 100, 200, 50),
              "<svg width=\"300\" height=\"100\" viewBox=\"0 0 200 50\" preserveAspectRatio=\"none\"/>");
}

} // namespace
