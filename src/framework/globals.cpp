/*
 * Holds the single definition of each variable that the screens, popups and hints share, and can
 * put them all back to their starting values. The reset repeats the initial values by hand, so a
 * variable added or changed above has to be added or changed there too.
 */
#include "framework/globals.h"

#include "engine/text/text_language.h"

namespace wembleton {
namespace {

constexpr int kLanguageBeforeSplash = 13;

}  // namespace

// Until the launch fits the canvas, the device size equals the design size and the margins are 0.
float IPAD_WIDTH1 = IPAD_WIDTH;
float IPAD_HEIGHT1 = IPAD_HEIGHT;
float WidthAdjust = 0;
float HeightAdjust = 0;
float NotchPixel = 0;

int LanguageID = kLanguageBeforeSplash;
std::shared_ptr<const Property> towerPositions;
int music = 1;
int effects = 1;
SoundId TagVocal = kNoSound;

std::vector<int> ViewSequence;
int LevelSelection = 0;
std::vector<std::string> AssetPackNameList;
std::array<std::vector<std::string>, 10> LvlNMMarrowdene;
bool IsLevelVideoJsonParsed = false;
bool isLevelOrderApplied = false;

double GamePlayStartTime = 0;
double LevelPlayStartTime = 0;
double GreateJobTime = 0;
bool isLevelStartTimeSet = false;

bool isShare = false;
bool isBallonDisable = false;
bool isNewFlowKeybackStop = false;
bool isNativeNotHideOnPopup = false;
int RateUSCounter = 0;
bool hasShownLevelList = false;
bool hasAskedForNotifications = false;
bool isStikerInUse = false;
bool isStikerTap = false;

int itemDoneCTR = 0;
std::array<FinishedTreat, 5> itemDone;
std::array<bool, 5> isItemDone{};
int choise_no_item_show = 0;

std::map<std::string, std::shared_ptr<const ParticleDefinition>> ParticleMAP;
std::array<std::shared_ptr<const SkeletonData>, 200> mydata;
std::map<const Node*, int> ActionMAP;
int SpriteUniqueID = 0;
std::map<int, std::map<int, Vec2>> SpriteUniqueDetail;

void resetFrameworkGlobals() {
    IPAD_WIDTH1 = IPAD_WIDTH;
    IPAD_HEIGHT1 = IPAD_HEIGHT;
    WidthAdjust = HeightAdjust = NotchPixel = 0;

    LanguageID = kLanguageBeforeSplash;
    // The text language is kept by the engine, not here, so it has to be reset beside LanguageID.
    engine::setTextLanguage("en");
    towerPositions.reset();
    music = effects = 1;
    TagVocal = kNoSound;

    ViewSequence.clear();
    LevelSelection = 0;
    AssetPackNameList.clear();
    LvlNMMarrowdene = {};
    IsLevelVideoJsonParsed = isLevelOrderApplied = false;

    GamePlayStartTime = LevelPlayStartTime = GreateJobTime = 0;
    isLevelStartTimeSet = false;

    isShare = isBallonDisable = isNewFlowKeybackStop = isNativeNotHideOnPopup = false;
    RateUSCounter = 0;
    hasShownLevelList = hasAskedForNotifications = false;
    isStikerInUse = isStikerTap = false;

    itemDoneCTR = choise_no_item_show = 0;
    itemDone = {};
    isItemDone = {};

    ParticleMAP.clear();
    // This drops only the table's own references; skeleton data that something else still shares
    // lives on.
    mydata = {};
    ActionMAP.clear();
    // Ids start again from 0, so the scales stored by id go as well; otherwise a new sprite's id
    // could match an old entry.
    SpriteUniqueID = 0;
    SpriteUniqueDetail.clear();
}

}  // namespace wembleton
