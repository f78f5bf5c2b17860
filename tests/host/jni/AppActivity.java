package com.qrx.vornhale.gl.kr;

/** Just enough of an activity to cross the bridge. It lacks isGooglePlaySigned on purpose. */
public class AppActivity {
    public static void main(String[] arguments) {
        for (String library : arguments) System.load(library);
        GcmIntentService.nativeReceiveMessageOnActivate("\uc804\uc0ac \ud83d\udc09");
        GcmIntentService.nativeReceiveMessageOnActivate(null);
        probe();
    }

    static native void probe();

    static void submitScore(String leaderboard, long score) {
        System.out.println("Java was told: " + leaderboard + " " + score);
    }

    static String getAdID() {
        return "\u00c6gir";
    }
}

class GcmIntentService {
    static native void nativeReceiveMessageOnActivate(String message);
}
