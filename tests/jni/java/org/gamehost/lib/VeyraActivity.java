package org.gamehost.lib;

import check.Calls;

public class VeyraActivity {
    static boolean isRewardVideoAvailable() { Calls.note(); return true; }
    static void showInterstitialAd() { Calls.note(); }
    static void showISInterstitialAd() { Calls.note(); }
    static void showVideoAd() { Calls.note(); }
    static void showISVideoAd() { Calls.note(); }
    static void loadAppOpenAdsWhenNeeded() { Calls.note(); }
    static void showAppOpenAds() { Calls.note(); }
    static void showBannerAdds() { Calls.note(); }
    static void hideBannerAdds() { Calls.note(); }
    static void showNativeAdds() { Calls.note(); }
    static void hideNativeAdds() { Calls.note(); }
    static void loadNativeAdsWhenNeeded() { Calls.note(); }
    static void loadBannerAdsWhenNeeded(boolean load) { Calls.note(load); }
    static void sendGameAnalyticsEventRewardClick(String item) { Calls.note(item); }
    static void openMoreAppUrl(String url) { Calls.note(url); }
    static void sendBBEvent(String name, String[] keys, String[] values) { Calls.note(name, keys, values); }
    static void sendBBEvent(String name, String[] keys, int[] values) { Calls.note(name, keys, values); }
    static void sendBBProgressionEvent(String a, String b, String c) { Calls.note(a, b, c); }
}
