// What the activity hands the game through SDL, on the stand-ins of the Android API and the real native
// library: the back key under predictive back, memory running short, and audio outputs coming or going;
// and the threads the advertisement SDK is called on.
//   java -Dstandin.sdk=LEVEL PhoneEventsTest LIBRARY ASSET_DIR
package com.cookaboo.kitchen;

import android.app.Activity;
import android.content.ComponentCallbacks2;
import android.media.AudioDeviceCallback;
import android.media.AudioDeviceInfo;
import android.media.AudioManager;
import android.os.Build;
import android.view.KeyEvent;
import android.window.OnBackInvokedCallback;
import android.window.OnBackInvokedDispatcher;

import java.util.Arrays;
import java.util.List;

import com.google.android.gms.ads.MobileAds;
import com.google.android.gms.ads.interstitial.InterstitialAd;

import org.libsdl.app.SDLActivity;

public final class PhoneEventsTest {
    private static final List<String> BACK_KEY =
        List.of("key down " + KeyEvent.KEYCODE_BACK, "key up " + KeyEvent.KEYCODE_BACK);

    private static void check(String name, boolean ok, Object detail) {
        Checks.check(name + " (API " + Build.VERSION.SDK_INT + ")", ok, detail);
    }

    private static CookabooActivity created(boolean brokenLibraries) {
        SDLActivity.mBrokenLibraries = brokenLibraries;
        SDLActivity.standinCalls.clear();
        CookabooActivity activity = new CookabooActivity();
        activity.onCreate(null);
        return activity;
    }

    // --- The back key ---------------------------------------------------------------

    private static void backKey() {
        CookabooActivity activity = created(false);
        if (Build.VERSION.SDK_INT < 33) {
            check("before Android 13 no back callback: the key comes as a key", activity.standinBackCallbacks.isEmpty(),
                activity.standinBackCallbacks);
        } else {
            check("one back callback, at the default priority",
                activity.standinBackCallbacks.size() == 1
                    && activity.standinBackCallbacks.containsValue(OnBackInvokedDispatcher.PRIORITY_DEFAULT),
                activity.standinBackCallbacks);
            OnBackInvokedCallback callback = activity.standinBackCallbacks.keySet().iterator().next();
            callback.onBackInvoked();
            check("the back gesture hands SDL the back key, down then up", SDLActivity.standinCalls.equals(BACK_KEY),
                SDLActivity.standinCalls);
            callback.onBackInvoked();
            check("every time it comes (the quit dialog opens and closes)",
                SDLActivity.standinCalls.size() == 2 * BACK_KEY.size(), SDLActivity.standinCalls);
        }
        activity.onDestroy();
        check("the callback goes with the activity", activity.standinBackCallbacks.isEmpty(),
            activity.standinBackCallbacks);

        CookabooActivity broken = created(true);
        check("without the native library no callback: back leaves SDL's error", broken.standinBackCallbacks.isEmpty(),
            broken.standinBackCallbacks);
        broken.onDestroy();
    }

    // --- Memory running short ---------------------------------------------------------

    // Each row: the trim level and whether the game lets its pictures not on screen go.
    private static final Object[][] TRIM_CASES = {
        {ComponentCallbacks2.TRIM_MEMORY_RUNNING_MODERATE, false},
        {ComponentCallbacks2.TRIM_MEMORY_RUNNING_LOW, true},
        {ComponentCallbacks2.TRIM_MEMORY_RUNNING_CRITICAL, true},
        {ComponentCallbacks2.TRIM_MEMORY_UI_HIDDEN, true},
        {ComponentCallbacks2.TRIM_MEMORY_BACKGROUND, true},
        {ComponentCallbacks2.TRIM_MEMORY_COMPLETE, true},
    };

    private static void memoryTrim() {
        CookabooActivity activity = created(false);
        for (Object[] row : TRIM_CASES) {
            SDLActivity.standinCalls.clear();
            activity.onTrimMemory((int) row[0]);
            boolean told = SDLActivity.standinCalls.equals(List.of("low memory"));
            check("trim level " + row[0] + (((boolean) row[1]) ? " is" : " is not") + " SDL's low memory",
                told == (boolean) row[1], SDLActivity.standinCalls);
        }
        activity.onDestroy();
    }

    // --- Audio outputs ------------------------------------------------------------------

    private static void audioDevices() {
        AudioManager audio = new AudioManager();
        AudioDeviceInfo speaker = new AudioDeviceInfo(1, true), microphone = new AudioDeviceInfo(2, false);
        AudioDeviceInfo headphones = new AudioDeviceInfo(3, true);
        audio.standinDevices = new AudioDeviceInfo[] {speaker, microphone};
        AudioDeviceWatch watch = new AudioDeviceWatch(audio);
        CookabooPlatform.audioDeviceChanged(true);
        WindowlessGame.startSdlEvents();
        check("a change before SDL's events are up is dropped", WindowlessGame.takeAudioDeviceEvents().length == 0, "");
        watch.start();
        AudioDeviceCallback callback = audio.standinCallbacks.get(0);
        check("the outputs there at the start are no change", WindowlessGame.takeAudioDeviceEvents().length == 0, "");
        callback.onAudioDevicesAdded(new AudioDeviceInfo[] {headphones});
        callback.onAudioDevicesAdded(new AudioDeviceInfo[] {headphones});
        callback.onAudioDevicesRemoved(new AudioDeviceInfo[] {microphone});
        callback.onAudioDevicesRemoved(new AudioDeviceInfo[] {headphones});
        int[] events = WindowlessGame.takeAudioDeviceEvents();
        check("headphones plugged in and out reach SDL as one added and one removed, and nothing else",
            Arrays.equals(events, new int[] {1, -1}), Arrays.toString(events));
        watch.stop();
        check("the watch stops with the activity", audio.standinCallbacks.isEmpty(), audio.standinCallbacks);
    }

    // --- The advertisement SDK's threads ------------------------------------------------

    // Called from the game's thread as the native library calls it: the child-directed configuration set on
    // the UI thread first, the SDK started on a thread of its own, the load made on the UI thread.
    private static void advertisementThreads() throws InterruptedException {
        MobileAds.standinCalls.clear();
        InterstitialAd.standinLoads.clear();
        AdMobAds ads = new AdMobAds(new Activity());
        ads.init();
        ads.cache("home");
        for (Thread t : Thread.getAllStackTraces().keySet())
            if (t.getName().equals(AdMobAds.STARTER_THREAD)) t.join();
        List<String> expected = List.of(
            "configure child 1 under age 1 rating G on the UI thread", "initialize on " + AdMobAds.STARTER_THREAD);
        check("the configuration on the UI thread, then the start on its own thread",
            MobileAds.standinCalls.equals(expected), MobileAds.standinCalls);
        check("the load on the UI thread", InterstitialAd.standinLoads.equals(List.of("load on the UI thread")),
            InterstitialAd.standinLoads);
    }

    public static void main(String[] args) throws InterruptedException {
        if (args.length != 2) {
            System.err.println("usage: PhoneEventsTest LIBRARY ASSET_DIR");
            System.exit(2);
        }
        WindowlessGame.startAtHome(args[0], args[1]);
        backKey();
        memoryTrim();
        audioDevices();
        advertisementThreads();
        WindowlessGame.stop();
        Checks.finish();
    }
}
