/*
 * Fills a list page with one row per language, keeps one row ticked and applies the choice when
 * Done is tapped. A tap on a row only moves the tick through select(), which also reveals Done.
 * confirm() then takes one of three ways: on to the age picker, back to what lies beneath, or to a
 * newly built home screen. The stored first-run keys and the current LanguageID decide which.
 */
#include "screens/language_picker.h"

#include <array>

#include "host/demo_class.h"
#include "screens/age_picker.h"
#include "screens/change_of_scene.h"
#include "screens/home_screen.h"
#include "screens/settings_popup.h"

namespace wembleton {
namespace {

/// In the order of the translation table. They read the same in every language.
constexpr std::array<const char*, kLanguageCount> kLanguageNames{
    "English(English)",
    "French(Français)",
    "German(Deutsch)",
    "Dutch(Nederlands)",
    "Chinese(中文)",
    "Italian(Italiano)",
    "Indonesian(Bahasa Indonesia)",
    "Korean(한국어)",
    "Arabic(العربية)",
    "Vietnamese(Tiếng Việt)",
    "Spanish(Español)",
    "Persian(فارسی)",
    "Portuguese(Português)",
    "Japanese(日本語)",
    "Russian(Русский)",
    "Hindi(हिंदी)",
    "Greek(Ελληνικά)",
    "Turkish(Türkçe)",
    "Thai(ไทย)",
    "Hungarian(Magyar)",
    "Malay(Bahasa Melayu)",
    "Filipino(Filipino)",
    "Tagalog(Tagalog)",
    "Punjabi(ਪੰਜਾਬੀ)",
    "Hausa(Hausa)",
    "Myanmar(မြန်မာ)",
    "Ukrainian(Українська)",
    "Romanian(Română)",
    "Tamil(தமிழ்)",
    "Bengali(বাংলা)",
    "Telugu(తెలుగు)",
    "Polish(Polski)",
};

constexpr float kPageGlobalZ = 10;
constexpr int kAgePickerZ = 1000;

}  // namespace

void LanguageSelection::init() {
    const bool showsBanner = keys::isGamePlayFirstTime.get() || keys::showadonlanguage.get();
    buildPage(kLanguageCount, showsBanner);
    page_->after(0.1f, [this, showsBanner] {
        if (showsBanner) demoClass::showSQBannerAd(this);
    });

    HW1CreatePopup(showsBanner);
    // The banner's place would stand empty under a host that has none.
    if (showsBanner) decorate("LS_Globe.png", NotchPixel + 610, nearTop(IPAD_HEIGHT));
    for (int row = 0; row < kLanguageCount; ++row) fillRow(row);
    // On the first run no row is ticked, so Done stays hidden until a language is picked. Later
    // the current language is ticked from the start.
    if (!keys::isLanguageFirstTime.get()) select(LanguageID);
    // Runs last so that the heading, the button and the rows built above are raised with the page.
    setGlobalZOfTree(page_, kPageGlobalZ);
}

void LanguageSelection::HW1CreatePopup(bool showsBanner) {
    addHeading("Select Language", showsBanner ? Vec2{225, NotchPixel + 555} : Vec2{270, topHeadingY()});
    done_ = page_->add<SC9Sprite>("LS_DoneBtn.png");
    done_->setPosition({616, showsBanner ? NotchPixel + 560 : topHeadingY()});
    done_->hide();
    ContinuesScaleInOut(done_);
    createLabelTTF(done_, "Done", 55, {160, 55}, done_->size().center() + Vec2{0, 4});
}

void LanguageSelection::fillRow(int row) {
    Button* button = rows_[row];
    const Vec2 boxPosition{button->width() - 55, button->height() / 2};
    createSprite(button, numbered("LS_Flag%d.png", row), {50, boxPosition.y});
    // tick() looks up both sprites by these names and gives the box its picture, so the names must
    // match there.
    createSprite(button, "", boxPosition)->setName("Box");
    createSprite(button, "LS_TickSign.png", boxPosition)->setName("Tick");
    addRowLabel(row, kLanguageNames[row], "Arial Bold", 40, {360, 37}, kBlack);
    tick(row, false);
}

void LanguageSelection::LangBTNPressed(int row) {
    TapSound();
    select(row);
}

void LanguageSelection::select(int row) {
    // The old row is cleared before the new one is set. In the other order, a second tap on the
    // same row would leave it without a tick.
    if (selected_) tick(*selected_, false);
    selected_ = row;
    tick(row, true);
    done_->show();
}

void LanguageSelection::tick(int row, bool isTicked) {
    highlight(row, isTicked);
    rows_[row]->childByName<Sprite>("Box")->setPicture(isTicked ? "LS_BoxSelected.png" : "LS_BoxNormal.png");
    rows_[row]->childByName("Tick")->setVisible(isTicked);
}

void LanguageSelection::onPageTouched(Vec2 world) {
    if (isTapped(done_, world)) confirm();
}

void LanguageSelection::confirm() {
    TapSound();
    TapEffect(done_);
    keys::isLanguageFirstTime.set(false);

    // The home screen sets this key when it arrives, so until then the picker belongs to the first
    // run and leads on to the age picker.
    if (!keys::isGamePlayFirstTime.get()) {
        applyLanguage();
        // The wait hangs on `page_`, and the picker stays in place until it ends.
        page_->after(0.25f, [this] { handOverToAgePicker(); });
    } else if (selected_ == LanguageID) {
        close();
    } else {
        // A label keeps the language it was made in, so the home screen is built anew.
        applyLanguage();
        // Captures nothing of the picker, which the new scene replaces.
        page_->after(0.2f, [] { startAfresh(createScene<MainScreen>); });
    }
}

void LanguageSelection::applyLanguage() {
    // value() throws if nothing is selected. confirm() relies on Done being hidden until select()
    // has run.
    useLanguage(selected_.value());
    SetMultilanguage(LanguageID);
    demoClass::hideSQBannerAd();
}

void LanguageSelection::handOverToAgePicker() {
    // The age picker goes in first, because parent() is no longer there to ask once this node has
    // been removed.
    parent()->addChild(make<AgeSelectPopup>(), kAgePickerZ);
    removeFromParent();
}

void LanguageSelection::close() {
    // Opened from Setting, the picker leaves the banner up for it; under any other parent it takes
    // the banner down. The ways through applyLanguage() hide it regardless.
    const bool bannerStillWanted = dynamic_cast<Setting*>(parent()) != nullptr;
    if (!bannerStillWanted) demoClass::hideSQBannerAd();
    page_->after(0.1f, [this] { NEW_popupExit(page_, background_, this); });
}

}  // namespace wembleton
