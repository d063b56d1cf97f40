/*
 * Checks text by drawing it and by looking at the layout behind it. Labels go into a scene, the
 * scene is painted into a picture, and the bounds of the ink or single pixels are compared with
 * the box, outline or shadow that was asked for. Where ink can't tell, as with the font chosen for
 * a script, a TextBlock is built from the same style and its Pango layout is read. The last test
 * needs no scene: it traces letters on one thread, paints them on four others and expects the very
 * pixels of painting at once.
 */
#include "engine/text/label.h"

#include <pango/pangofc-font.h>

#include <algorithm>
#include <set>
#include <thread>

#include "engine/render/coverage.h"
#include "engine/render/render_texture.h"
#include "engine/text/text_block.h"
#include "engine/text/text_image.h"
#include "engine/text/text_language.h"
#include "support/drawing.h"

namespace engine {
namespace {

constexpr const char* kFont = "sans-serif-black";

class Labels : public DrawingTest {
protected:
    // The position is the middle of a box set later: a box of 200 by 60 at (200, 200) starts at
    // 200 - 100 = 100 and 200 - 30 = 170.
    Label* addLabel(std::string text, float fontSize = 40) {
        Label* label = scene->add<Label>(std::move(text), kFont, fontSize);
        label->setPosition({200, 200});
        return label;
    }
    Image photograph() {
        // A new canvas for each picture, so that no ink of an earlier text is left to widen the
        // bounds.
        auto* canvas = make<RenderTexture>(Size{kSide, kSide});
        canvas->paint(*scene);
        return canvas->read();
    }
    /// From the top-left corner.
    Rect ink() { return coverageOf(photograph()).bounds; }
};

TEST_F(Labels, ShrinkIntoTheirBoxInEveryScript) {
    Label* label = addLabel("", 80);
    label->setBox({200, 60});
    label->setShrinksToFit(true);
    label->setAlignment(HAlign::Center, VAlign::Center);
    for (const char* text : {"Do you want to start over with a new food?", "هل تريد أن تبدأ من جديد؟",
                             "क्या आप फिर से शुरू करना चाहते हैं?", "คุณต้องการเริ่มใหม่หรือไม่", "ပြန်စချင်ပါသလား",
                             "你想重新开始做新的食物吗", "Wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"}) {
        SCOPED_TRACE(text);
        label->setText(text);
        EXPECT_EQ(label->box(), (Rect{100, 170, 200, 60}));
        const Rect drawn = ink();
        // A rectangle equals its intersection with another only if it lies wholly inside. The 3
        // extra pixels leave room for soft edges.
        EXPECT_EQ(drawn.intersection(label->box().grown(3)), drawn);
        // Keeps the check above from passing on a text that shrank to almost nothing.
        EXPECT_GT(drawn.width, 100);
        EXPECT_NEAR(drawn.center().x, 200, 6);
        const TextBlock block(text, label->style());
        // The box drawn in place of a missing glyph is ink too, so the bounds alone would not
        // notice a script without a font.
        EXPECT_EQ(pango_layout_get_unknown_glyphs_count(block.lines().at(0).glyphs->layout), 0);
    }
}

/// The family of the font file that draws each run holding letters of a script.
std::set<std::string> familiesDrawing(const std::string& text, const TextStyle& style) {
    const TextBlock block(text, style);
    PangoLayout* layout = block.lines().at(0).glyphs->layout;
    const char* start = pango_layout_get_text(layout);
    std::set<std::string> families;
    const Owned<PangoLayoutIter, pango_layout_iter_free> runs(pango_layout_get_iter(layout));
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(runs.get());
        // Pango ends each line with a null run. In a do-while loop, continue still goes through
        // the condition below, so the iterator moves on.
        if (!run) continue;
        const PangoItem* item = run->item;
        bool hasLetters = false;
        // An item's offset and length count bytes, not characters, so the walk starts from the
        // layout's own text and steps by whole UTF-8 characters.
        for (const char* at = start + item->offset; at < start + item->offset + item->length;
             at = g_utf8_next_char(at)) {
            const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(at));
            // Spaces and punctuation belong to the common script and many combining marks to the
            // inherited one. A run of nothing else may come from another font without harm, so it
            // doesn't count.
            hasLetters |= script != G_UNICODE_SCRIPT_COMMON && script != G_UNICODE_SCRIPT_INHERITED;
        }
        if (!hasLetters) continue;
        FcPattern* pattern = pango_fc_font_get_pattern(PANGO_FC_FONT(item->analysis.font));
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        // The pattern stays the font's and the strings stay the pattern's: neither is freed here,
        // and the set keeps copies.
        FcPatternGetString(pattern, FC_FILE, 0, &file);
        FcPatternGetString(pattern, FC_FAMILY, 0, &family);
        families.insert(std::string(reinterpret_cast<const char*>(family)) + " in " +
                        reinterpret_cast<const char*>(file));
    } while (pango_layout_iter_next_run(runs.get()));
    return families;
}

TEST_F(Labels, DrawEveryScriptInTheFontTheGameNames) {
    struct Case {
        const char* text;
        const char* family;
    };
    for (const Case& sample : {
             Case{"Bắt đầu lại với món mới", "Noto Sans"},
             {"Ξεκινήστε ξανά", "Noto Sans"},
             {"Почати знову", "Noto Sans"},
             {"هل تريد أن تبدأ من جديد؟", "Noto Sans Arabic"},
             {"دوباره شروع کنید", "Noto Sans Arabic"},
             {"क्या आप फिर से शुरू करना चाहते हैं?", "Noto Sans Devanagari"},
             {"ਦੁਬਾਰਾ ਸ਼ੁਰੂ ਕਰੋ", "Noto Sans Gurmukhi"},
             {"আবার শুরু করুন", "Noto Sans Bengali"},
             {"மீண்டும் தொடங்கு", "Noto Sans Tamil"},
             {"మళ్ళీ ప్రారంభించండి", "Noto Sans Telugu"},
             {"คุณต้องการเริ่มใหม่หรือไม่", "Noto Sans Thai"},
             {"ပြန်စချင်ပါသလား", "Noto Sans Myanmar"},
             {"你想重新开始做新的食物吗", "Noto Sans CJK SC"},
             {"もう一度つくりますか", "Noto Sans CJK JP"},
             {"다시 시작할까요", "Noto Sans CJK SC"},
         }) {
        for (const char* font : {"sans-serif", kFont}) {
            SCOPED_TRACE(std::string(sample.text) + " in " + font);
            const auto families = familiesDrawing(sample.text, {.font = font, .fontSize = 40});
            // One entry means that no letter fell back to a second font file. It has to be an
            // ASSERT, as the next line reads the first entry.
            ASSERT_EQ(families.size(), 1u) << testing::PrintToString(families);
            // The " in " closes the family's name: without it, "Noto Sans" would also accept "Noto
            // Sans Arabic in ...".
            EXPECT_TRUE(families.begin()->starts_with(std::string(sample.family) + " in "))
                << *families.begin();
        }
    }
}

TEST_F(Labels, ShrinkSoonerThanBreakAWord) {
    TextStyle style{.font = kFont, .fontSize = 40, .box = {150, 300}};
    EXPECT_GT(TextBlock("Einstellungen", style).lines().size(), 1u);
    style.shrinksToFit = true;
    EXPECT_EQ(TextBlock("Einstellungen", style).lines().size(), 1u);
    // Text that can wrap at its spaces does so before it shrinks: the three words get the same
    // scale as "Hot" alone.
    EXPECT_EQ(TextBlock("Hot pizza now", style).scale(), TextBlock("Hot", style).scale());
}

TEST_F(Labels, AlignAndMeasure) {
    Label* label = addLabel("HH\nHH");
    const float height = label->height();
    const float inkHeight = ink().height;
    label->setLineSpacing(-10);
    // Two lines have one gap between them, so a spacing of -10 takes 10 off the height once.
    EXPECT_EQ(label->height(), height - 10);
    EXPECT_NEAR(ink().height, inkHeight - 10, 1);

    label->setBox({300, 300});
    EXPECT_LT(distance(ink().origin(), {50, 50}), 20);
    label->setAlignment(HAlign::Right, VAlign::Bottom);
    // The picture's rows count downwards, so top(), the larger y, is the lowest row of ink here.
    EXPECT_LT(distance({ink().right(), ink().top()}, {350, 350}), 20);
}

TEST_F(Labels, OutlineSurroundsTheLettersAndTheShadowFallsWithYUp) {
    Label* label = addLabel("I", 100);
    label->setTextColor(kRed);
    // Measured before the outline and shadow are set, as both would stretch the bounds that the
    // rows below are counted from.
    const Rect plain = ink();
    label->setOutline(kBlue, 5);
    label->setShadow(kGreen, {0, -10});
    const Image image = photograph();
    const int middle = static_cast<int>(plain.center().x);
    // The first row below the bare letter. The outline, 5 wide, covers about foot to foot + 4, and
    // the letter's last row, foot - 1, casts its shadow 10 lower, on foot + 9.
    const int foot = static_cast<int>(plain.y + plain.height);
    EXPECT_EQ(image.at(middle, foot - 6), kRed);
    EXPECT_EQ(image.at(middle, foot + 1), kBlue);
    EXPECT_EQ(image.at(middle, foot + 9), kGreen);
}

TEST_F(Labels, StaySharpOnADenseScreen) {
    const auto softPixels = [](const Image& frame) {
        // Counts the greys at the letters' edges, neither nearly black nor nearly white. Letters
        // stretched from a smaller painting would have far more of them.
        return std::ranges::count_if(frame.pixels, [](Color color) { return color.r > 20 && color.r < 235; });
    };
    Label* label = addLabel("HELLO", 80);
    const auto atOnePixelAPoint = softPixels(shot());
    // Size and position drop to about a quarter, 80 to 20 and 200 to 50.1, and the last shot takes
    // in a view of 100 by 100.
    label->setFontSize(20);
    label->setPosition({50.1f, 50.1f});
    // Draws the small label at the ordinary density first, so the next shot would show it if those
    // letters were kept and stretched.
    shot();
    EXPECT_LT(softPixels(shot({100, 100})), atOnePixelAPoint * 3 / 2);
}

TEST_F(Labels, DrawSharedCharactersInTheFormsOfTheTextLanguage) {
    // The language is shared by the whole program, so a destructor puts it back however the test
    // ends.
    struct BackToEnglish {
        ~BackToEnglish() { setTextLanguage("en"); }
    } restore;
    // Each of these is drawn differently in simplified and in traditional Chinese.
    addLabel("骨直", 100);
    const auto drawnIn = [this](const char* tag) {
        // The label is not touched between pictures: it has to notice the new language by itself.
        setTextLanguage(tag);
        return photograph().pixels;
    };
    const auto simplified = drawnIn("zh-Hans");
    const auto traditional = drawnIn("zh-Hant");
    EXPECT_NE(traditional, simplified);
    EXPECT_EQ(drawnIn("zh-TW"), traditional);
    EXPECT_NE(drawnIn("ja"), simplified);
    EXPECT_NE(drawnIn("ja"), traditional);
    // Languages that write no Han characters leave them as they were.
    for (const char* tag : {"en", "fr", "ar", ""}) EXPECT_EQ(drawnIn(tag), simplified) << tag;
    EXPECT_EQ(drawnIn("zh-Hans"), simplified);
}

TEST_F(Labels, SurviveAnyBytesAndBadFonts) {
    Label* label = addLabel("");
    // The length is given because the bytes hold a zero, at which a plain C string would end after
    // three. 0xff never occurs in UTF-8, and 0xc3 lacks the byte that must follow it.
    for (const std::string& text :
         {std::string("a\xff\xc3\0b\x01", 6), std::string(100'000, 'W'), std::string(" \n")}) {
        // The "x" gives even the text of a space and a line break something to measure.
        label->setText(text + "x");
        EXPECT_GT(label->width(), 0);
        shot();
    }
    folder.write("damaged.ttf", "no font");
    label->setText("Hello");
    for (const char* font : {"damaged.ttf", "absent.ttf"}) {
        label->setFont(font);
        // A font that can't be loaded draws nothing, rather than falling back to another.
        EXPECT_TRUE(ink().isEmpty());
    }
}

/// Texts whose letters are traced on the frame thread and painted on others, with what painting them
/// at once gives.
std::vector<std::pair<TracedText, Image>> tracedTexts() {
    TextStyle outlined{
        .font = kFont, .fontSize = 40, .color = kRed, .outlineColor = kBlue, .outlineWidth = 3};
    TextStyle fitted = outlined;
    fitted.box = {120, 50};
    fitted.shrinksToFit = true;
    fitted.hAlign = HAlign::Right;
    TextStyle shadowed = fitted;
    shadowed.shadowColor = {0, 0, 0, 120};
    shadowed.shadowOffset = {3, -4};
    std::vector<std::pair<TracedText, Image>> texts;
    // Four styles, three texts and two densities make 24 pairs.
    for (const TextStyle& style : {outlined, fitted, shadowed, TextStyle{.font = kFont, .fontSize = 25}}) {
        for (const std::string& text : {std::string("Hello"), std::string("هل تريد"), std::string(60, 'W')}) {
            for (const float density : {1.0f, 2.5f})
                texts.emplace_back(TracedText(text, style, density),
                                   rasterizeText(text, style, density).image);
        }
    }
    return texts;
}

TEST(LabelThreads, LettersPaintedOnAnyThreadLookAsThoughPaintedAtOnce) {
    const std::vector<std::pair<TracedText, Image>> texts = tracedTexts();
    // Sized before the threads start: each painter writes only to its own elements and the vector
    // never grows, so no lock is needed.
    std::vector<Image> painted(texts.size());
    {
        std::vector<std::jthread> painters;
        for (std::size_t first = 0; first < 4; ++first) {
            // The start is captured by value, as the loop changes its variable while the threads
            // run. Painter 1 takes texts 1, 5, 9 and so on up to 21. The block's end joins the
            // threads, so painting is over before the comparison.
            painters.emplace_back([&, first] {
                for (std::size_t i = first; i < texts.size(); i += 4) painted[i] = texts[i].first.paint();
            });
        }
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].first.imageSize(), (Size{texts[i].second.width, texts[i].second.height})) << i;
        EXPECT_EQ(painted[i].pixels, texts[i].second.pixels) << i;
    }
}

}  // namespace
}  // namespace engine
