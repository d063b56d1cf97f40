package org.gamehost.cpp;

import check.Calls;

public class MediaManager {
    static float getTotalDuration(String path) { Calls.note(path); return 1.5f; }
}
