package org.gamehost.lib;

import check.Calls;

public class GameSurfaceView {
    public static native void openFolders(String resources, String data);
    public static native void putBool(String key, boolean value);
    public static native void putInt(String key, int value);
    public static native void putString(String key, String value);
    public static native String getString(String key);
    public static native boolean launch(int width, int height);
    public static native void step();
    public static native boolean draw();
    public static native void touchDown(int finger, float x, float y);
    public static native void touchMove(int finger, float x, float y);
    public static native void touchUp(int finger);
    public static native void back();
    public static native void tilt(float x, float y);
    public static native void setHidden(boolean hidden);

    static void multitouchon() { Calls.note(); }
    static void multitouchoff() { Calls.note(); }
    static boolean openLink(String url) { Calls.note(url); return true; }
}
