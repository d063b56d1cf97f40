package org.gamehost.cpp;

import check.Calls;

public class AppActivity {
    public static String packState = "done";
    public static AppActivity ad = new AppActivity();

    int isBoxLoaded() { return 2; }

    static boolean isInternetConnected() { Calls.failIfAsked(); return true; }
    static boolean CheckInstalledAppVersion() { Calls.note(); return true; }
    static boolean isShowRevokeConsentPrivacy() { Calls.note(); return true; }
    static boolean isAssetDownloading() { Calls.note(); return true; }
    static String getAssetPackState() { Calls.note(); return packState; }
    static AppActivity getAd() { Calls.note(); return ad; }
    static void getInstance() { Calls.note(); }
    static void mainScreenTrue() { Calls.note(); }
    static void mainScreenFalse() { Calls.note(); }
    static void MoreAppBTNOnClickListenerF() { Calls.note(); }
    static void showRevokeConsentMSG() { Calls.note(); }
    static void ExitApp() { Calls.note(); }
    static void SetNotificationDetails(String title, String body, int delay) { Calls.note(title, body, delay); }
    static void CancelNotification(int id) { Calls.note(id); }
    static void AskForNotificationPermission() { Calls.note(); }
    static void InAppReviewApp() { Calls.note(); }
    static void SetupAppUpdate() { Calls.note(); }
    static void downloadFilesFromURL1(String url, int kind) { Calls.note(url, kind); }
    static void downloadAssetPack(String[] packs) { Calls.note((Object) packs); }
    static void DeleteAssetPack(String pack) { Calls.note(pack); }
    static void sendFirebaseEventStar(String name, int value) { Calls.note(name, value); }
    static void addDynamicShortcut(String label, int id) { Calls.note(label, id); }
    static void removeDynamicShortcut(int id) { Calls.note(id); }
}
