package check;

import com.quillmere.gamehost.jni.AndroidJNI;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;
import java.util.List;
import java.util.Objects;
import org.gamehost.cpp.AppActivity;
import org.gamehost.lib.GameSurfaceView;

/** Runs the check that the first argument names; the second is the folder of the game's assets. */
public class Checks {
    static Path folder;
    static String assets;

    /** Runs the function of that name in probe.cpp. */
    static native String probe(String name);

    public static void main(String[] arguments) throws Exception {
        folder = Files.createTempDirectory("wembleton");
        assets = arguments[1];
        try {
            Checks.class.getDeclaredMethod(arguments[0]).invoke(null);
        } finally {
            try (var paths = Files.walk(folder)) {
                paths.sorted(Comparator.reverseOrder()).forEach(path -> path.toFile().delete());
            }
        }
    }

    static void load() {
        System.loadLibrary("wembleton");
        System.loadLibrary("jni_probe");
    }

    static void expect(Object expected, Object actual) {
        if (!Objects.equals(expected, actual)) {
            throw new AssertionError("\nexpected " + expected + "\n but got " + actual);
        }
    }

    static void methods() throws Exception {
        System.setProperty("wembleton.promotionService", "https://promotion.example");
        System.setProperty("wembleton.promotionId", "abc");
        load();
        Path sound = Files.createFile(folder.resolve("tap.mp3"));
        GameSurfaceView.openFolders(folder.toString(), folder.toString());

        expect("yes yes yes yes yes 1.5 done", probe("everything"));
        expect(List.of(
            "loadAppOpenAdsWhenNeeded", "showAppOpenAds",
            "showISInterstitialAd", "sendGameAnalyticsEventRewardClick[Straw]", "showISVideoAd",
            "multitouchon", "mainScreenTrue",
            "showInterstitialAd", "sendGameAnalyticsEventRewardClick[Straw]", "showVideoAd",
            "multitouchoff", "mainScreenFalse",
            "showBannerAdds", "loadBannerAdsWhenNeeded[true]", "hideBannerAdds", "showNativeAdds",
            "hideNativeAdds", "loadNativeAdsWhenNeeded",
            "sendBBEvent[Texts, [a, b], [1, 2]]", "sendBBEvent[Ints, [a, b], [3, -4]]",
            "sendBBProgressionEvent[Complete, Levels, Level_01]", "sendFirebaseEventStar[Star, 5]",
            "SetNotificationDetails[Title, Body, 60]", "CancelNotification[7]",
            "AskForNotificationPermission", "addDynamicShortcut[More Games, 3]", "removeDynamicShortcut[6]",
            "InAppReviewApp", "rateThisApp", "SetupAppUpdate", "showRevokeConsentMSG",
            "openMoreAppUrl[https://promotion.example/promotion/abc]", "MoreAppBTNOnClickListenerF",
            "downloadFilesFromURL1[https://files.example, 8]", "downloadAssetPack[[One, Two]]",
            "DeleteAssetPack[One]", "getInstance", "ExitApp", "showInterstitialAd",
            "openLink[https://link.example]",
            "CheckInstalledAppVersion", "isShowRevokeConsentPrivacy", "isRewardVideoAvailable",
            "isAssetDownloading", "getAd", "getTotalDuration[" + sound + "]", "getAssetPackState"),
            Calls.noted);
    }

    static void entries() throws Exception {
        load();
        Path pack = Files.createDirectory(folder.resolve("pack"));
        Files.createFile(pack.resolve("voice.mp3"));
        GameSurfaceView.putString("TempItem", "Straw");
        String untouched = probe("game");

        Thread hostThread = new Thread(() -> {
            AndroidJNI.getReward(1);
            AndroidJNI.ScaleMyView("89.5");
            AndroidJNI.GetNotchPixel(44.5f);
            AndroidJNI.PauseView();
            AndroidJNI.getMorePath("more.png");
            AndroidJNI.isMoreAppShowFromService(true);
            AndroidJNI.AssetPackSearchPath(pack.toString());
            AndroidJNI.AssetPackState("busy");
            AndroidJNI.getDownloadPercentage("42%");
            AndroidJNI.downLoadCancelCallback(true);
        });
        hostThread.start();
        hostThread.join();
        expect(untouched, probe("game"));
        expect(false, AndroidJNI.isSoundFIleExist("voice.mp3"));

        GameSurfaceView.step();
        expect("scale=89 notch=44.5 paused=1 praise=1 more=more.png,1,0 pack=busy,42,1 straw=1", probe("game"));
        expect(true, AndroidJNI.isSoundFIleExist("voice.mp3"));

        AndroidJNI.ResumeView();
        AndroidJNI.getMorePath(null);
        AndroidJNI.isshowFullAdAtLevelScreenFromService(true);
        GameSurfaceView.step();
        expect("scale=89 notch=44.5 paused=0 praise=1 more=,1,1 pack=busy,42,1 straw=1", probe("game"));
    }

    /** The two lines that this writes to the log are checked in CMakeLists.txt. */
    static void adEndings() {
        load();
        GameSurfaceView.putBool("isVeyraStoreInstalled", true);
        GameSurfaceView.putString("TempItem", "Straw");
        String untouched = probe("game");

        AndroidJNI.videoFailCallback();
        GameSurfaceView.step();
        expect(untouched, probe("game"));

        AndroidJNI.FullAdClosedCallback();
        GameSurfaceView.step();
        expect(untouched.replace("praise=0", "praise=1"), probe("game"));
        expect(true, untouched.contains("praise=0"));
    }

    static void failures() {
        load();
        expect("no", probe("missingMethod"));
        expect("done", probe("packState"));

        Calls.failing = true;
        expect("offline", probe("online"));
        expect("offline", probe("onlineFromNewThread"));
        expect("no", probe("smallAd"));
        expect("done", probe("packState"));

        Calls.failing = false;
        AppActivity.ad = null;
        AppActivity.packState = null;
        expect("online", probe("onlineFromNewThread"));
        expect("no", probe("smallAd"));
        expect("done", probe("packState"));
    }

    static void text() {
        load();
        AndroidJNI.getMorePath("🍔é\uD83C!");
        GameSurfaceView.step();
        expect("intact", probe("awkwardText"));
        expect(List.of("SetNotificationDetails[Pizza 🍕 für dich, cut \uFFFD\uFFFD, bad \uFFFD, zero \0, 1]"),
            Calls.noted);
    }

    static void missingClass() {
        System.setProperty("wembleton.surfaceViewClass", "no/such/View");
        load();
        expect("online", probe("multiTouch"));
        expect(List.of(), Calls.noted);
    }

    static void launch() {
        load();
        GameSurfaceView.openFolders(assets, folder.toString());
        GameSurfaceView.putBool("startadflow", true);
        GameSurfaceView.putInt("IsBannerLoaded", 2);
        GameSurfaceView.putString("CurAppVersion", "2.0");
        expect(true, GameSurfaceView.launch(720, 1280));
        expect("768x1365", probe("screen"));
        expect("2.0", GameSurfaceView.getString("CurAppVersion"));

        GameSurfaceView.touchDown(0, 10, 10);
        GameSurfaceView.touchMove(0, 20, 20);
        GameSurfaceView.touchUp(0);
        GameSurfaceView.back();
        GameSurfaceView.tilt(0, -1);
        GameSurfaceView.step();
        GameSurfaceView.draw();
        GameSurfaceView.setHidden(true);
        expect(true, probe("game").contains("paused=1"));
    }
}
