package com.quillmere.gamehost.jni;

import check.Calls;

public class AndroidJNI {
    public static native void getReward(int amount);
    public static native void FullAdClosedCallback();
    public static native void videoFailCallback();
    public static native void ScaleMyView(String percent);
    public static native void GetNotchPixel(float inset);
    public static native void PauseView();
    public static native void ResumeView();
    public static native boolean isSoundFIleExist(String file);
    public static native void getMorePath(String picture);
    public static native void isMoreAppShowFromService(boolean shown);
    public static native void isshowFullAdAtLevelScreenFromService(boolean shown);
    public static native void AssetPackSearchPath(String folder);
    public static native void AssetPackState(String state);
    public static native void getDownloadPercentage(String percent);
    public static native void downLoadCancelCallback(boolean cancelled);

    static void rateThisApp() { Calls.note(); }
}
