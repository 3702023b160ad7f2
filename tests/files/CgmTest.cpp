/*
 * Builds small binary CGM files from words and bytes and compares what the reader makes of them
 * with a short text of the shapes, with pens or with a fault. Element encodes one element, and
 * Read puts the given ones into a complete picture, so a case holds only what it is about. Because
 * they come after the default set-up, a case can also replace the extent or scaling.
 */
#include "Images.h"

namespace {

/// An element whose parameters are 16-bit words, then raw bytes.
std::string Element(int elementClass, int id, std::initializer_list<int> words = {}, const std::string& more = "")
{
    // Only the low 16 bits are kept, high byte first, so a negative parameter comes out in two's
    // complement: -5 becomes FF FB.
    const auto word = [](std::size_t value) {
        return std::string{static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    std::string parameters;
    for (const int value : words)
        parameters += word(value);
    parameters += more;
    const std::size_t length = parameters.size();
    // The header packs class, id and length. For class 4, id 1 and 8 bytes it is 0x4028. A length
    // field of 31 means that the real length follows in a word of its own, so that word is added
    // from 31 bytes on.
    const std::string header = word(elementClass << 12 | id << 5 | std::min<std::size_t>(length, 31));
    // An odd length is padded with one zero byte, which the length does not count; without it the
    // next header would start on an odd byte.
    return header + (length < 31 ? "" : word(length)) + parameters + std::string(length % 2, '\0');
}

/// A picture of 100 x 100 units of one millimetre.
KOVVectorImage Read(const std::string& elements)
{
    // The words 0x3F80 and 0 are the two halves of the floating-point number 1.0, the millimetres
    // per unit.
    return KOVReadCgm(Element(0, 1) + Element(0, 3) + Element(2, 1, {1, 0x3F80, 0}) + Element(2, 6, {0, 0, 100, 100}) +
                      elements + Element(0, 5) + Element(0, 2));
}

const std::string Solid = Element(5, 22, {1});

TEST(Cgm, PrimitivesDrawTheirShapes)
{
    // Fills are compared by area, so the 10 by 5 rectangle gives 50. In fixed point a number is a
    // whole word and a fraction word: 1, 0x8000 is 1.5 and -2, 0x4000 is -1.75. With 32-bit
    // integers two words make one number, so 1, 0 is 65536.
    const std::pair<std::string, const char*> cases[] = {
        {Element(4, 1, {0, 0, 10, 0, 10, -5}), "polyline 0,0 10,0 10,-5"},
        {Element(4, 2, {0, 0, 1, 0, 2, 0, 3, 0}), "line 0,0 1,0; line 2,0 3,0"},
        {Element(4, 7, {0, 0, 10, 0, 10, 5}), "polygon 0,0 10,0 10,5"},
        {Solid + Element(5, 30, {1}) + Element(4, 11, {0, 0, 10, 5}), "fill 50; polygon 0,0 10,0 10,5 0,5"},
        {Solid + Element(5, 30, {1}) + Element(4, 8, {0, 0, 1, 20, 0, 0, 20, 20, 2, 9, 1, 0, 13, 1, 0, 13, 5, 3}),
         "fill 200 8; line 0,0 20,0; line 13,5 9,1"},
        {Element(4, 12, {20, 20, 5}), "circle 20,20 r5"},
        {Element(4, 13, {0, 0, 10, 10, 20, 0}), "arc 10,0 r10 0..180"},
        {Element(4, 15, {20, 20, 1, 0, 0, 7, 5}), "arc 20,20 r5 0..90"},
        {Element(4, 20, {20, 20, 1, 0, 0, 7, 5}), "arc 20,20 r5 90..360"},
        {Element(4, 16, {20, 20, 1, 0, 0, 7, 5, 0}), "arc 20,20 r5 0..90; polyline 20,25 20,20 25,20"},
        {Element(4, 17, {20, 20, 30, 20, 20, 25}), "ellipse 20,20 r10x5"},
        {Element(4, 19, {20, 20, 30, 20, 20, 25, 1, 0, 0, 1, 1}), "ellipse 20,20 r10x5 30,20 20,25; line 20,25 30,20"},
        {Element(4, 26, {2, 0, 0, 0, 9, 9, 9, 9, 0, 9, -9, 18, -9, 18, 0}), "bezier 0,0 0,9 9,9 9,0 9,-9 18,-9 18,0"},
        {Element(4, 24, {2, 2, 0, 0, 9, 9, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 0}), "nurbs 0,0 9,9"},
        {Solid + Element(0, 8) + Element(4, 1, {0, 0, 9, 0}) + Element(4, 1, {9, 9, 0, 9}) + Element(0, 9), "fill 81"},
        {Element(4, 9, {0, 0, 20, 10, 20, 0, 2, 1}), "bitmap 0,0 20,10"},
        {Element(5, 15, {18}) + Element(5, 16, {-1, 0, 0, 1}) + Element(4, 4, {5, 6, 0}, "\1\xD8") +
             Element(4, 6, {1}, "\00212"),
         "'\u00D812' 5,6 h25.07 90"},
        {Element(2, 6, {0, 100, 100, 0}) + Element(4, 1, {0, 0, 10, 0}), "line 0,100 10,100"},
        {Element(2, 1, {0, 0, 0}) + Element(4, 1, {0, 0, 100, 0}), "line 0,0 297,0"},
        {Element(1, 12, {}, Element(3, 1, {32})) + Element(4, 1, {0, 0, 0, 0, 1, 0, -1, -1}), "line 0,0 65536,-1"},
        {Element(1, 3, {1}) + Element(4, 12, {1, 0x8000, -2, 0x4000, 3, 0}), "circle 1.5,-1.75 r3"},
        {Element(1, 3, {1}) + Element(3, 2, {0, 9, 23}) + Element(4, 12, {0, 0, 0x3FC0, 0, 0x4040, 0}),
         "circle 0,1.5 r3"}};
    for (const auto& [elements, shapes] : cases)
        EXPECT_EQ(Shapes(Read(elements)), shapes);
}

TEST(Cgm, ColoursAreIndexedOrDirectAndWidthsScaledOrAbsolute)
{
    const std::string line = Element(4, 1, {0, 0, 1, 1});
    // The colour table starts at index 2, so its second entry, 16, 32, 48, is the index 3 that was
    // selected before the table came. The first width is a factor, 2 giving 0.5; after the switch
    // to absolute widths, 2 is taken as it stands. The marker is not drawn but listed as skipped.
    const KOVVectorImage image =
        Read(Element(5, 4, {}, "\3") + Element(5, 34, {}, "\2\1\1\1\x10\x20\x30") + Element(5, 3, {2, 0}) + line +
             Element(2, 2, {1}) + Element(5, 4, {}, "\xFF\1\2") + Element(2, 3, {0}) + Element(5, 3, {2}) +
             Element(5, 2, {2}) + line + Element(4, 3, {5, 5}));
    const auto strokes = All<KOVVectorImage::Stroke>(image);
    ASSERT_EQ(strokes.size(), 2u);
    // The first stroke keeps its pen although colour, width and style change afterwards.
    EXPECT_EQ(strokes[0].pen.color, (KOVColor{16, 32, 48}));
    EXPECT_EQ(strokes[0].pen.width, 0.5);
    EXPECT_EQ(strokes[1].pen.color, (KOVColor{255, 1, 2}));
    EXPECT_EQ(strokes[1].pen.width, 2);
    EXPECT_EQ(strokes[1].pen.style, KOVPrintLineAttribute::Dashed);
    EXPECT_THAT(image.skipped, testing::ElementsAre("POLYMARKER"));
}

TEST(Cgm, BadContentIsRefused)
{
    using enum KOVFileFault;
    // Among the cases are a point without its y, a text said to have 127 characters but holding 5,
    // and an extent with no width. The raw bytes are a header announcing 32767 bytes that do not
    // follow. In the last case 0x7FC0, 0 is a floating-point NaN, which must not reach the
    // geometry.
    const std::pair<std::string, KOVFileFault> cases[] = {
        {"", NothingToDraw},
        {Element(4, 1, {0, 0, 1}), Corrupt},
        {Element(4, 4, {5, 6, 1}, "\x7Fshort"), Corrupt},
        {Element(4, 24, {2, 30000, 0, 0}), Corrupt},
        {Element(3, 1, {12}), Corrupt},
        {Element(2, 6, {5, 5, 5, 9}), Corrupt},
        {"\x40\x3F\x7F\xFF", Truncated},
        {Element(1, 3, {1}) + Element(3, 2, {0, 9, 23}) + Element(4, 12, {0x7FC0, 0, 0, 0, 0x4040, 0}), BadNumber}};
    for (const auto& [elements, fault] : cases)
        EXPECT_EQ(FaultOf([&] { Read(elements); }), fault) << testing::PrintToString(elements);
}

} // namespace
