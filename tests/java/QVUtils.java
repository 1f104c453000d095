package qv.utils;

/** A tiny host for the tests. */
public final class QVUtils {
    private static String told = "";
    private static java.lang.ref.WeakReference<String> lastPayload;

    static {
        System.loadLibrary("vellora");
    }

    private static native void cppcallback(int result, String data, int action);

    public static void cpp_actionvoid(int action, String payload) {
        if (action < 0) {
            throw new IllegalStateException("asked to fail");
        }
        told = action + ":" + payload + ":" + payload.codePointCount(0, payload.length());
        lastPayload = new java.lang.ref.WeakReference<>(payload);
    }

    public static void cpp_actionvoid_callback(int action, int number, String payload) {
        cppcallback(number, payload + "公主", action);
    }

    public static String cpp_action_retstring(int action, String payload) {
        switch (payload) {
        case "told":
            return told;
        case "leaked":
            System.gc();
            return lastPayload.get() == null ? "no" : "yes";
        default:
            return null;
        }
    }
}
